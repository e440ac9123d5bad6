// Stand-in until the board subsystem lands.
#include "board/attack.h"

int16_t SquareAttacked(int16_t, int16_t) { return 0; }
