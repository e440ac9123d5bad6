// The user's move input.
#pragma once

#include <cstdint>

#include "board/make_move.h"
#include "core/game_state.h"

// Plays the user's typed move: the one move of the user's colour that the
// text names, when it leaves the user's king safe and the game record has
// room; it is shown, booked in the record and charged to the user's clock.
// Returns its move word, or 0 (with the reason on the status line) when the
// text names no such move.
int16_t PlayTypedMove(const char* text);
