// Setting up a position from a FEN string, and writing one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/position.h"

// The position every game starts from.
inline constexpr char START_FEN[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Sets board, colours, castling availability (through squareMoveCount of the
// king and rook start squares: a missing right marks its rook's square as
// moved from, no right at all the king's square too), then
// RebuildDerivedState, so the keys are the full XOR of the position. The
// en-passant square is kept only when a pawn of the side to move can take
// there. The game record starts anew (gameCount 0, fiftyMoveBase 1), the
// repetition counts and square scores are cleared; the FEN's move counters
// are kept as the record's start (recordStartHalfmoves and
// recordStartFullmove; 0 and 1 for a FEN of four fields).
// Returns true and the side to move in sideToMoveOut; on a bad FEN (one
// that does not read, or a board no game can reach: not one king a side,
// pawns on the first or last rank, more than 16 men or 8 pawns a side, more
// men than promotions allow)
// returns false with a reason in error and leaves the position untouched.
bool SetupFen(Position& pos, const char* fen, int16_t& sideToMoveOut, char* error, size_t errorSize);
// True when a pawn of side stands beside square on its rank (on the board
// given by kinds and colors): a pawn of the other side that has just stepped
// two squares to square can then be taken en passant.
bool PawnBesideCanTakeEnPassant(const int16_t (&kinds)[64], const int16_t (&colors)[64], int16_t side, int16_t square);
// The halfmove clock of the position on the board: the plies since the
// record's last pawn move or capture (castling does not restart it), or
// when there was none the record's plies on top of its start's clock.
int HalfmoveClock(Position& pos);
// Writes the current position as FEN for the given side to move. Castling
// rights come from squareMoveCount and hasCastled; the halfmove clock is
// HalfmoveClock(); the fullmove number counts on from the record's start.
void WriteFen(Position& pos, int16_t side, char* out, size_t outSize);
