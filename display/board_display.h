// The board, the status panel and the level menu.
#pragma once

#include <cstdint>

extern int16_t sideToMove;  // the side whose move number, name and clock the panel shows

void UpdateDisplay(int16_t from, int16_t to, int16_t redrawAll, int16_t flags);
void DrawSquare(int16_t square);
void DrawPiece(int16_t square);
void DrawCoordinates();
void ShowPlayers();
void ShowVersion();
void ShowDepth(char marker);
void ShowScore(int16_t score);
void ShowMessage(const char* text);
void ShowCurrentMove(int16_t number, int16_t from, int16_t to);
void ShowPrincipalVariation(int16_t score, const int16_t* line, char marker);
void ClearSearchPanel();
void ShowSideToMove();
void ShowComputerMove();
void ShowPrompt();
void ShowNodeRate(int32_t nodes);
void ShowClock();
void ShowHint();
void SelectLevel();
