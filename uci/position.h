// The position of the "position" command: kept as its base (start position
// or FEN) and the list of moves that were legal, and replayed from the start
// each time, so that the game record holds the repetition history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uci {

// The game record keeps the moves since the last irreversible move; a
// longer game is set up afresh from there once it reaches this many plies.
constexpr int16_t REPLAY_REBASE_PLIES = 200;
constexpr size_t MAX_FEN_LENGTH = 100;

// words: the command split at blanks, words[0] = "position". A FEN's
// castling rights without their king and rook, and its en-passant square when
// no pawn can take there, are dropped. At an illegal move the position is the
// one before that move. A malformed command or a FEN that cannot be used
// leaves no position at all, and false is returned. notes: what the
// interface is told (the reason for false, the fields dropped, an illegal
// move).
bool SetPosition(const std::vector<std::string>& words, std::vector<std::string>& notes);
// Whether the last position command set up a position.
bool HasPosition();
int16_t CurrentSide();
int CurrentMoveNumber();
// The FEN of the game as it stands, with its half-move clock and full-move
// number counted from the position command's base.
std::string CurrentFen();
// Checks what the program's position needs beyond a FEN that sets up (whose
// men the set-up has checked): the side that has just moved not in check.
// Empty when the position is fine.
std::string CheckPositionSound(int16_t sideToMove);

}  // namespace uci
