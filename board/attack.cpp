// The attack test: cheapest attackers first, each along the precomputed rays.
#include "board/attack.h"

#include "board/move_tables.h"
#include "driver/game_state.h"

namespace {

// Does a piece of side, of kind a or b, stand at the first occupied square
// of one of the rays of moveKind from square?
inline bool SliderAttacks(int16_t square, int16_t side, int moveKind, int16_t a, int16_t b) {
    const uint8_t* step = stepTable[moveKind][square];
    const uint8_t* skip = skipTable[moveKind][square];
    int u = step[square];
    while (u != square) {
        if (color[u] == NEUTRAL) {
            u = step[u];
            continue;
        }
        if (color[u] == side && (board[u] == a || board[u] == b)) return true;
        u = skip[u];
    }
    return false;
}

}  // namespace

int16_t SquareAttacked(int16_t square, int16_t side) {
    // 1. Pawns: the capture squares of an enemy pawn on square are the
    //    squares from which a pawn of side captures onto it.
    const uint8_t* pawnSkip = skipTable[moveKindOf[side ^ 1][PAWN]][square];
    int u = pawnSkip[square];
    if (u != square) {
        if (board[u] == PAWN && color[u] == side) return 1;
        u = pawnSkip[u];
        if (u != square && board[u] == PAWN && color[u] == side) return 1;
    }
    // 2. King.
    if (distance[square][pieceList[side][0]] == 1) return 1;
    // 3. Diagonals, 4. lines.
    if (SliderAttacks(square, side, BISHOP, QUEEN, BISHOP)) return 1;
    if (SliderAttacks(square, side, ROOK, QUEEN, ROOK)) return 1;
    // 5. Knights.
    const uint8_t* knightSkip = skipTable[KNIGHT][square];
    for (u = knightSkip[square]; u != square; u = knightSkip[u]) {
        if (color[u] == side && board[u] == KNIGHT) return 1;
    }
    return 0;
}
