// Static exchange evaluation over the square sets of the position.
#include "strong/exchange.h"

#include <algorithm>

#include "board/bit_sets.h"
#include "board/move_tables.h"

namespace {

// The men of both colours that attack the square on a board with only the
// occupied squares given.
SquareSet AttackersOf(const Position& pos, int square, SquareSet occupied) {
    const auto& men = pos.pieceSquares;
    const SquareSet diagonal = men[WHITE][BISHOP] | men[BLACK][BISHOP] | men[WHITE][QUEEN] | men[BLACK][QUEEN];
    const SquareSet straight = men[WHITE][ROOK] | men[BLACK][ROOK] | men[WHITE][QUEEN] | men[BLACK][QUEEN];
    SquareSet attackers = (leaperTargets[BLACK_PAWN_MOVES][square].reach & men[WHITE][PAWN]) |
                          (leaperTargets[WHITE_PAWN_MOVES][square].reach & men[BLACK][PAWN]) |
                          (leaperTargets[KNIGHT][square].reach & (men[WHITE][KNIGHT] | men[BLACK][KNIGHT])) |
                          (leaperTargets[KING][square].reach & (men[WHITE][KING] | men[BLACK][KING])) |
                          (DiagonalAttacks(square, occupied) & diagonal) |
                          (StraightAttacks(square, occupied) & straight);
    return attackers & occupied;
}

}  // namespace

int ExchangeValue(const Position& pos, const MoveNode& move) {
    if (move.flags & (MOVE_EN_PASSANT | MOVE_PROMOTION)) return 0;
    constexpr int MAX_EXCHANGES = 32;
    int gain[MAX_EXCHANGES];
    const int to = move.to;
    SquareSet occupied = OccupiedSquares(pos) ^ SquareBit(move.from);
    int side = pos.color[move.from] ^ 1;  // the side to take next
    int onSquare = pos.board[move.from];  // the man that would be taken next
    gain[0] = pieceValue[pos.board[to]];
    int d = 0;
    SquareSet attackers = AttackersOf(pos, to, occupied);
    while (d + 1 < MAX_EXCHANGES) {
        SquareSet own = attackers & pos.colorSquares[side];
        if (own == 0) break;
        int kind = PAWN;
        while ((own & pos.pieceSquares[side][kind]) == 0) ++kind;
        // The king takes only when nothing of the other side attacks the square any more.
        if (kind == KING && (attackers & pos.colorSquares[side ^ 1]) != 0) break;
        ++d;
        gain[d] = pieceValue[onSquare] - gain[d - 1];
        const int from = __builtin_ctzll(own & pos.pieceSquares[side][kind]);
        occupied ^= SquareBit(from);
        attackers = AttackersOf(pos, to, occupied);
        onSquare = kind;
        side ^= 1;
    }
    while (d > 0) {
        gain[d - 1] = -std::max(-gain[d - 1], gain[d]);
        --d;
    }
    return gain[0];
}
