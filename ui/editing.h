// Taking moves back, the board editor and the speed tests.
#pragma once

#include <cstdint>

void TakeBack();
void EditBoard();
void RunGeneratorTest(void (*generator)(int16_t side, int16_t ply), int16_t count);
void RunScoringTest(int16_t (*scorer)(int16_t side), int16_t count);
void RunSpeedTests();
