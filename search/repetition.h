// Repetition detection over the game record.
#pragma once

#include <cstdint>

// [colour to move][hashKey & 255]: positions on the path left by a reversible move.
extern int16_t positionCount[2][256];

void CountRepetitions(int16_t& count);
void ClearPositionCounts();
