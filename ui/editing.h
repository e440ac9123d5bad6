// The board editor and the speed tests.
#pragma once

#include <cstdint>

#include "board/position.h"
// squareMoveCount the board editor gives a square whose piece is not the
// start position's.
constexpr int16_t MOVED_SQUARE_COUNT = 10;

void EditBoard();
// Calls the generator count times at ply 2 for opponentColor and shows the
// moves generated per second. Exported for its test: the speed tests show
// each rate on the same row, so only the last one can be read afterwards.
void RunGeneratorTest(void (*generator)(Board& pos, int16_t side, int16_t ply), int16_t count);
// The generator tests and the scoring test, one after the other.
void RunSpeedTests();
