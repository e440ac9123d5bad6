// The user's move input.
#pragma once

#include <cstdint>

#include "board/make_move.h"
#include "core/game_state.h"

constexpr int16_t MOVE_INPUT_PLAY = 0;
constexpr int16_t MOVE_INPUT_TRY = 1;
// Unmakes enteredMove from enteredUndo, so it must still be the last move made.
constexpr int16_t MOVE_INPUT_RETRACT = 2;

extern MoveNode enteredMove;
extern int16_t enteredMatchCount;
extern MoveUndo enteredUndo;

// Returns 1 for an accepted move; a try still leaves *outMove 0.
int16_t ParseUserMove(const char* text, int16_t mode, int16_t* outMove);
