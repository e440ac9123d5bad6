// Stand-in until move input lands.
#include "ui/notation.h"

char moveTexts[4][MOVE_TEXT_SIZE];
MoveNode enteredMove;
int16_t enteredMatchCount;
MoveUndo enteredUndo;

void FormatMove(int16_t, int16_t, int16_t) {
    for (auto& text : moveTexts) text[0] = '\0';
}
int16_t ParseUserMove(const char*, int16_t, int16_t* outMove) {
    if (outMove) *outMove = 0;
    return 0;
}
