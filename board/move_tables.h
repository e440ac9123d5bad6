// Precomputed move and distance tables, filled once at start-up.
#pragma once

#include <cstdint>

// Move kind by colour and piece kind: kind itself for knight..king, 1 for a
// white pawn, 7 for a black pawn, 0 for none.
extern const int16_t moveKindOf[2][8];
constexpr int WHITE_PAWN_MOVES = 1;  // the pawns' move kinds in moveKindOf
constexpr int BLACK_PAWN_MOVES = 7;
extern const int16_t pieceDirections[8][8];  // mailbox steps per move kind
extern const int16_t pieceMaxSteps[8];       // squares per direction per move kind
extern const int16_t mailbox[120];           // 10x12 mailbox: square number or -1

// [move kind][from][square]: next square after an empty square (pawns: next
// push), and first square of the next ray (pawns: next capture square).
// A walk ends when the next square is the from-square itself.
extern uint8_t stepTable[8][64][64];
extern uint8_t skipTable[8][64][64];

extern int16_t distance[64][64];         // king distance
extern int16_t taxicabDistance[64][64];  // file difference + rank difference

void InitDistanceTables();
void InitMoveTables();
