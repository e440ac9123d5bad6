// Setting up a position from a FEN string, and writing one.
#pragma once

#include <cstddef>
#include <cstdint>

// Sets board, colours, castling availability (through squareMoveCount of the
// king and rook start squares), enPassantSquare, then RebuildDerivedState.
// Returns true and the side to move in sideToMoveOut; on a bad FEN returns
// false with a reason in error and leaves the position untouched.
bool SetupFen(const char* fen, int16_t& sideToMoveOut, char* error, size_t errorSize);
// Writes the current position as FEN for the given side to move.
void WriteFen(int16_t sideToMove, char* out, size_t outSize);
