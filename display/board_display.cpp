// Stand-ins until the board display lands: nothing is drawn.
#include "display/board_display.h"

int16_t sideToMove;

void UpdateDisplay(int16_t, int16_t, int16_t, int16_t) {}
void DrawSquare(int16_t) {}
void DrawPiece(int16_t) {}
void DrawCoordinates() {}
void ShowPlayers() {}
void ShowVersion() {}
void ShowDepth(char) {}
void ShowScore(int16_t) {}
void ShowMessage(const char*) {}
void ShowCurrentMove(int16_t, int16_t, int16_t) {}
void ShowPrincipalVariation(int16_t, const int16_t*, char) {}
void ClearSearchPanel() {}
void ShowSideToMove() {}
void ShowComputerMove() {}
void ShowPrompt() {}
void ShowNodeRate(int32_t) {}
void ShowClock() {}
void ShowHint() {}
void SelectLevel() {}
