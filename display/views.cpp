// Stand-ins until the help screen and evaluation views land.
#include "display/views.h"

void ShowHelp() {}
void ShowSquareScore(int16_t) {}
void ShowPositionScores() {}
void ShowPieceSquareScores() {}
void ShowSquareTable(const int16_t*) {}
