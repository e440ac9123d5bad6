// Stand-in until undo, the editor and the speed tests land.
#include "ui/editing.h"

void TakeBack() {}
void EditBoard() {}
void RunGeneratorTest(void (*)(int16_t, int16_t), int16_t) {}
void RunScoringTest(int16_t (*)(int16_t), int16_t) {}
void RunSpeedTests() {}
