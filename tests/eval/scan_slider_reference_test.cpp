// The slider scan against a plain walk: each ray stepped square by square on
// file and rank numbers, for every bishop and rook of both sides on a walk
// of positions.
#include <gtest/gtest.h>

#include "search/search.h"
#include "tests/board/plain_offsets.h"
#include "tests/board/position_walk.h"
#include "tests/eval/eval_fixture.h"

namespace {

// Recomputes each bishop's and rook's scan with a slow ray walk and demands the same score,
// mobility and hung count from ScanSlider. The test prepares the shared game state for each
// position and picks the scoring side; PlainScan then walks four rays and passes any second man it
// meets to NoteSecondMan. Both scans read the same attack tables and king-zone bonuses, so those
// must be ready first.
constexpr int WALK_DEPTH = 2;

using namespace plain_offsets;

struct Scan {
    int16_t score = 0, mobility = 0, opponentHung = 0;
};

// A second man worth aiming at behind the first one: a pin of an enemy man,
// or a discovered attack through our own.
void NoteSecondMan(int16_t kind, int behind, int u, Scan& scan) {
    const int16_t own = game.scoringSide, enemy = game.scoringOpponent;
    // The target must be an enemy of a higher kind than the slider, or undefended (attack word
    // zero).
    if (game.color[u] != enemy || (game.board[u] <= kind && game.attackTable[enemy][u] != 0)) return;
    if (game.color[behind] == enemy) {
        scan.score = static_cast<int16_t>(scan.score + pinBonus);
        if (game.attackTable[enemy][behind] == 0 ||
            pieceControlBit[game.board[behind]] + 1 < game.attackTable[own][behind])
            scan.opponentHung++;
    } else {
        scan.score = static_cast<int16_t>(scan.score + discoveryBonus);
    }
}

Scan PlainScan(int16_t s) {
    const int16_t kind = game.board[s];
    const Offset* offsets = kind == BISHOP ? DIAGONAL_OFFSETS : LINE_OFFSETS;
    Scan scan;
    for (int i = 0; i < 4; i++) {
        int behind = -1;
        // File and rank step separately, so a ray leaving the h-file fails OnBoard instead of
        // wrapping onto the next rank.
        for (int f = (s & 7) + offsets[i].file, r = (s >> 3) + offsets[i].rank; OnBoard(f, r);
             f += offsets[i].file, r += offsets[i].rank) {
            const int u = 8 * r + f;
            // Added before the occupancy test, so squares holding the first or second man earn the
            // bonus too.
            scan.score = static_cast<int16_t>(scan.score + game.kingZoneBonus[game.scoringSide][u]);
            if (game.board[u] == EMPTY) {
                scan.mobility++;
                continue;
            }
            if (behind >= 0) {
                NoteSecondMan(kind, behind, u, scan);
                break;
            }
            // A pawn or king ends the ray only as first man; as second man it was handled above.
            if (game.board[u] == PAWN || game.board[u] == KING) break;
            behind = u;
        }
    }
    return scan;
}

TEST(ScanSlider, AgreesWithAPlainWalkOnManyPositions) {
    int scans = 0;
    position_walk::ForEachPosition(WALK_DEPTH, [&scans](const char* origin) {
        // A failed ASSERT leaves only this lambda, so later positions are skipped here.
        if (::testing::Test::HasFailure()) return;
        // The flag would otherwise carry over from the previous position.
        game.kingsOnOppositeWings = 0;
        PrepareEvaluation(game);
        for (int16_t side = WHITE; side <= BLACK; side++) {
            for (int16_t s = 0; s < 64; s++) {
                if (game.color[s] != side || (game.board[s] != BISHOP && game.board[s] != ROOK)) continue;
                ScoreAs(side);
                const Scan expected = PlainScan(s);
                // Starting at -1 shows that ScanSlider sets mobility itself, even to 0.
                int16_t score = 0, mobility = -1;
                ScanSlider(game, s, score, mobility);
                ASSERT_EQ(score, expected.score) << origin << ", game ply " << game.gameCount << ", square " << s;
                ASSERT_EQ(mobility, expected.mobility) << origin << ", game ply " << game.gameCount << ", square " << s;
                ASSERT_EQ(game.hungCount[game.scoringOpponent], expected.opponentHung) << origin << ", square " << s;
                scans++;
            }
        }
    });
    // Guards against passing on a walk that compared few sliders.
    EXPECT_GT(scans, 10000);
}

}  // namespace
