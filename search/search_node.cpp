// Stand-in until the search subsystem lands.
#include "search/search.h"

int16_t pvMove;
int16_t captureAtPly[MAX_PLY];
int16_t pawnThreatAtPly[MAX_PLY];
int16_t checkerAtPly[MAX_PLY];
int16_t plyScore[MAX_PLY];
int16_t contempt;

int16_t SearchNode(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t*, int16_t*) { return 0; }
void PickNextMove(int16_t, int16_t) {}
