// The help screen and the evaluation views over the board.
#pragma once

#include <cstdint>

void ShowHelp();
void ShowSquareScore(int16_t square);
void ShowPositionScores();
void ShowPieceSquareScores();
void ShowSquareTable(const int16_t* table);
