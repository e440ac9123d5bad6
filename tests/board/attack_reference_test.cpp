// The attack test against a plain one that looks outwards from the square by
// file and rank steps: on every square, for both sides, in every position
// within a few plies of the set-up and edited positions.
#include <gtest/gtest.h>

#include "board/attack.h"
#include "search/search.h"
#include "tests/board/plain_offsets.h"
#include "tests/board/position_walk.h"

namespace {

constexpr int WALK_DEPTH = 2;

using namespace plain_offsets;

// Does a man of side and kind stand one offset away from the square?
bool StepHolds(int file, int rank, const Offset& offset, int16_t side, int16_t kind) {
    const int f = file + offset.file, r = rank + offset.rank;
    return OnBoard(f, r) && game.color[8 * r + f] == side && game.board[8 * r + f] == kind;
}

// Is the first occupied square along one of the offsets a slider of side of
// kind or a queen?
bool RayHolds(int file, int rank, const Offset* offsets, int16_t side, int16_t kind) {
    for (int i = 0; i < 4; i++) {
        int f = file + offsets[i].file, r = rank + offsets[i].rank;
        while (OnBoard(f, r) && game.color[8 * r + f] == NEUTRAL) {
            f += offsets[i].file;
            r += offsets[i].rank;
        }
        if (OnBoard(f, r) && game.color[8 * r + f] == side &&
            (game.board[8 * r + f] == kind || game.board[8 * r + f] == QUEEN))
            return true;
    }
    return false;
}

bool PlainAttacked(int square, int16_t side) {
    const int file = square & 7, rank = square >> 3;
    // A pawn of side stands one rank behind the square, as side moves.
    const int behind = side == WHITE ? -1 : 1;
    if (StepHolds(file, rank, {-1, behind}, side, PAWN) || StepHolds(file, rank, {1, behind}, side, PAWN)) return true;
    for (const Offset& offset : KNIGHT_OFFSETS)
        if (StepHolds(file, rank, offset, side, KNIGHT)) return true;
    for (const Offset& offset : KING_OFFSETS)
        if (StepHolds(file, rank, offset, side, KING)) return true;
    return RayHolds(file, rank, DIAGONAL_OFFSETS, side, BISHOP) || RayHolds(file, rank, LINE_OFFSETS, side, ROOK);
}

TEST(SquareAttacked, AgreesWithAPlainWalkOnManyPositions) {
    position_walk::ForEachPosition(WALK_DEPTH, [](const char* origin) {
        if (::testing::Test::HasFailure()) return;
        for (int16_t side = WHITE; side <= BLACK; side++) {
            for (int16_t s = 0; s < 64; s++) {
                ASSERT_EQ(SquareAttacked(game, s, side), PlainAttacked(s, side) ? 1 : 0)
                    << "from " << origin << ", game ply " << game.gameCount << ", side " << side << ", square " << s;
            }
        }
    });
}

}  // namespace
