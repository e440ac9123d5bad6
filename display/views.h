// The help screen and the evaluation views over the board.
#pragma once

#include <cstdint>

void ShowHelp();
void ShowPositionScores();
void ShowPieceSquareScores();
void ShowSquareTable(const int16_t* table);
