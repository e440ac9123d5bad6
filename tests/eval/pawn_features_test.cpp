// The pawns' features, found for all pawns at once from the square sets,
// against the file counts and the attack words, pawn by pawn, on a walk of
// positions (the edited ones put pawns on the first and last ranks).
#include <gtest/gtest.h>

#include "search/search.h"
#include "tests/board/position_walk.h"
#include "tests/eval/eval_fixture.h"

namespace {

constexpr int WALK_DEPTH = 2;

bool Has(SquareSet set, int16_t s) { return (set & SquareBit(s)) != 0; }

// The square in front of a pawn, or its own square on its last rank.
int16_t Ahead(int16_t side, int16_t s) {
    const int16_t u = static_cast<int16_t>(s + (side == WHITE ? 8 : -8));
    return u >= 0 && u < 64 ? u : s;
}

bool GuardedByOwnPawn(int16_t side, int16_t s) { return game.attackTable[side][s] >= PAWN_ATTACK_BIT; }

TEST(PawnFeatures, AgreeWithTheFileCountsAndTheAttackWordsOnManyPositions) {
    int pawns = 0;
    position_walk::ForEachPosition(WALK_DEPTH, [&pawns](const char* origin) {
        if (::testing::Test::HasFailure()) return;
        ComputeAttackTable(game, WHITE, game.attackTable[WHITE]);
        ComputeAttackTable(game, BLACK, game.attackTable[BLACK]);
        for (int16_t side = WHITE; side <= BLACK; side++) {
            const PawnFeatures features = PawnFeaturesOf(game, side);
            for (int16_t s = 0; s < 64; s++) {
                if (game.color[s] != side || game.board[s] != PAWN) continue;
                const int16_t f = s & 7;
                const bool isolated = !HasPawnOnNeighbourFile(game, side, f);
                ASSERT_EQ(Has(features.isolated, s), isolated) << origin << ", square " << s;
                ASSERT_EQ(Has(features.doubled, s), !isolated && game.pawnsOnFile[side][f] > 1)
                    << origin << ", square " << s;
                ASSERT_EQ(Has(features.weak, s), !GuardedByOwnPawn(side, s) && !GuardedByOwnPawn(side, Ahead(side, s)))
                    << origin << ", square " << s;
                ASSERT_EQ(Has(features.passed, s), game.pawnsOnFile[side ^ 1][f] == 0) << origin << ", square " << s;
                const bool blocked = game.board[Ahead(side, s)] != EMPTY;
                ASSERT_EQ(Has(features.blocked, s), blocked) << origin << ", square " << s;
                const bool homeRank = (s >> 3) == (side == WHITE ? 1 : 6);
                ASSERT_EQ(Has(features.blockedCentre, s), blocked && homeRank && (f == 3 || f == 4))
                    << origin << ", square " << s;
                pawns++;
            }
            // Only pawns have features.
            const SquareSet all = features.isolated | features.doubled | features.weak | features.passed |
                                  features.blocked | features.blockedCentre;
            ASSERT_EQ(all & ~game.pieceSquares[side][PAWN], 0u) << origin;
        }
    });
    EXPECT_GT(pawns, 10000);
}

}  // namespace
