// Is a square attacked by a side?
#pragma once

#include <cstdint>

int16_t SquareAttacked(int16_t square, int16_t side);
