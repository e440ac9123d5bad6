#include "core/game_state.h"

const int16_t initialBoard[64] = {
    4, 2, 3, 5, 6, 3, 2, 4,  //
    1, 1, 1, 1, 1, 1, 1, 1,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    1, 1, 1, 1, 1, 1, 1, 1,  //
    4, 2, 3, 5, 6, 3, 2, 4,
};

const int16_t initialColor[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    1, 1, 1, 1, 1, 1, 1, 1,  //
    1, 1, 1, 1, 1, 1, 1, 1,
};

const int16_t pieceValue[7] = {0, 100, 350, 355, 550, 1100, 1200};

HashCode hashCodes[2][7][64];

int16_t computerColor = BLACK;
int16_t opponentColor = WHITE;
const char* colorNames[2] = {"", ""};
int16_t sideToMove;

ProgramFlags flags;

MoveTexts moveTexts;

int16_t startupSeed;

void FillHashCodes() {
    uint32_t state = 1;
    for (int side = WHITE; side <= BLACK; side++) {
        for (int kind = PAWN; kind <= KING; kind++) {
            for (int square = 0; square < 64; square++) {
                uint32_t r1 = NextRandomOf(state), r2 = NextRandomOf(state);
                uint32_t r3 = NextRandomOf(state), r4 = NextRandomOf(state);
                hashCodes[side][kind][square].key = r1 + 65536u * r2;
                hashCodes[side][kind][square].lock = r3 + 65536u * r4;
            }
        }
    }
}
