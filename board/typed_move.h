// Typed moves: the move of a side that a typed word names, found among the
// moves the generator gives, in the forms the program writes (board/move_text.h)
// and in standard notation (exd5, Nxe5, e8=Q, e8Q, O-O, Qxf7+).
#pragma once

#include <cstdint>

#include "board/position.h"

// How many of the side's generated moves the word names (a move is taken
// only when exactly one is), and the last of them.
struct TypedMoveMatch {
    int count = 0;
    MoveNode move{};
};

// The side's moves, generated at the given move-tree ply (whose treeStart
// entry must be set), that the typed word names.
TypedMoveMatch FindTypedMove(Board& pos, int16_t side, int16_t ply, const char* text);
