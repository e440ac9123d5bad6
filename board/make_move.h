// Making and unmaking moves with all derived state kept in step.
#pragma once

#include <cstdint>

#include "board/position.h"
#include "core/game_state.h"

// What MakeMove hands out and UnmakeMove needs back.
struct MoveUndo {
    int16_t capturedKind;     // board[to] before the move
    int16_t capturedColor;    // color[to] before the move
    int16_t fromSquareScore;  // squareScore[from] before the move
    int16_t toSquareScore;    // squareScore[to] before the move
};

// scoreChange receives the incremental positional change for the mover.
void MakeMove(Position& pos, int16_t side, const MoveNode& node, MoveUndo& undo, int16_t& scoreChange);
void UnmakeMove(Position& pos, int16_t side, const MoveNode& node, const MoveUndo& undo);
