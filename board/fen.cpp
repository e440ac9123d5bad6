// Stand-in until the board subsystem lands.
#include "board/fen.h"

#include <cstdio>

bool SetupFen(const char*, int16_t& sideToMoveOut, char* error, size_t errorSize) {
    sideToMoveOut = 0;
    std::snprintf(error, errorSize, "not available yet");
    return false;
}
void WriteFen(int16_t, char* out, size_t outSize) {
    if (outSize) out[0] = '\0';
}
