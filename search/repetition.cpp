// Stand-in until the search subsystem lands.
#include "search/repetition.h"

int16_t positionCount[2][256];

void CountRepetitions(int16_t& count) { count = 0; }
void ClearPositionCounts() {}
