// A validator for tests and debugging: recomputes the derived state from
// board and color and compares it with what is kept incrementally. Never
// called on the hot path.
#pragma once

#include <cstddef>

// True when piece lists, indices, counts, square sets, material and pawn
// counts agree with the board; otherwise false with the first difference
// described in why.
bool BoardIsOk(char* why, size_t size);

// True when each colour has exactly one king on the board (what the derived
// state and every search assume); used to refuse loaded and edited boards.
bool HasOneKingEach();
