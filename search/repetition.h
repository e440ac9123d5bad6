// Repetition detection over the game record. The counters that tell the
// search where a repetition may be are kept with the shared state
// (positionCount in core/game_state.h).
#pragma once
#include "board/position.h"

#include <cstdint>

void CountRepetitions(Position& pos, int16_t& count);
