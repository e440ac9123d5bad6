// Stand-in until the board subsystem lands.
#include "board/move_tables.h"

const int16_t moveKindOf[2][8] = {{0, 1, 2, 3, 4, 5, 6, 0}, {0, 7, 2, 3, 4, 5, 6, 0}};
const int16_t pieceDirections[8][8] = {};
const int16_t pieceMaxSteps[8] = {0, 2, 1, 7, 7, 7, 1, 2};
const int16_t mailbox[120] = {};
uint8_t stepTable[8][64][64];
uint8_t skipTable[8][64][64];
int16_t distance[64][64];
int16_t taxicabDistance[64][64];
void InitDistanceTables() {}
void InitMoveTables() {}
