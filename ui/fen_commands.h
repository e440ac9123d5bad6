// FEN at the keyboard: showing the position's FEN and starting a game from a
// typed one; and the start of a new game from a set-up position, which the
// PGN reader shares.
#pragma once

#include <cstdint>

#include "search/search.h"

// Sets up the FEN's position; true when the FEN reads and the side not to
// move is not in check. The board may change also when false: callers keep
// a snapshot of the game.
bool SetUpLegalPosition(const char* fen, int16_t& side);
// A new game from the position of a FEN known to be legal (from the start
// position when fen is null); returns the side to move.
int16_t StartGameFrom(const char* fen);
// The user plays the side to move, the computer the other; the board is
// drawn anew.
void ContinueGameWithUser(int16_t side);

// Shows the FEN of the current position on one line, the screen's last
// row, where it fits; a longer one goes on the status line and the rows
// below it, broken between its fields.
void ShowFen();
// Takes the FEN shown on the last row away.
void ClearShownFen();
// Asks for a FEN and starts a game from it; a FEN that is not a legal
// position is refused with a message and the game goes on.
void EnterFen();
