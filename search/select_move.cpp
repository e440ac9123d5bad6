// Stand-in until the search subsystem lands.
#include "search/search.h"

int16_t rootScore;
int16_t rootAlpha, rootBeta;
int16_t rootRepetitions;
int16_t previousRootScore;
int16_t initialRootScore;
int16_t alphaWindowWhite = 90, betaWindowWhite = 90, alphaWindowBlack = 90, betaWindowBlack = 90;
int16_t searchDepth;
int16_t plyLimit;
int16_t maxSearchDepth;
int16_t principalVariation[MAX_PLY];
MoveNode bestNode;
MoveNode* rootNode = &moveTree[0];
int16_t hintMove;
const char* drawMessage = "";
int16_t quietSearch;
uint32_t nodeCount;

void SelectMove(int16_t, int16_t) {}
