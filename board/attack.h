// Is a square attacked by a side?
#pragma once
#include "board/position.h"

#include <cstdint>

int16_t SquareAttacked(const Position& pos, int16_t square, int16_t side);
