// Stand-in until the board subsystem lands.
#include "board/move_gen.h"

const int16_t kingStartSquare[2] = {4, 60};
const int16_t seventhRank[2] = {6, 1};
const int16_t isSlider[7] = {0, 0, 0, 1, 1, 1, 0};
const int16_t epCapturerLeft[64] = {};
const int16_t epCapturerRight[64] = {};
void AddMove(int16_t, int16_t, int16_t, int16_t) {}
void GeneratePieceMoves(int16_t, int16_t, int16_t, int16_t) {}
void GenerateMoves(int16_t, int16_t) {}
void GenerateCaptures(int16_t, int16_t) {}
int16_t Castle(int16_t, int16_t, int16_t, int16_t) { return 0; }
void EnPassantCapture(int16_t, int16_t, int16_t, int16_t) {}
