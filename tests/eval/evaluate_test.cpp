// The evaluation entry: full scoring or estimate, king capture, check, and
// the endings against a bare king.
#include <gtest/gtest.h>

#include "core/score.h"
#include "eval/evaluation.h"
#include "search/search.h"
#include "tests/eval/eval_fixture.h"

namespace {

constexpr int16_t DEPTH = 4;
constexpr int16_t WIDE = 20000;
// Equal material, white better placed: the full score is not the balance.
constexpr const char* MIDDLEGAME = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1";

struct NodeResult {
    int16_t score;
    int16_t loneKing;
    int16_t inCheck;
};

// Evaluates with positionalScore of the parent set to 0 and no incremental
// change, so the estimate is the material balance.
NodeResult Evaluate(int16_t side, int16_t ply, int16_t alpha, int16_t beta) {
    game.searchDepth = DEPTH;
    game.positionalScore[ply - 1] = 0;
    NodeResult r{0, -1, -1};
    r.score = EvaluateNode(game, side, ply, alpha, beta, 0, r.loneKing, r.inCheck);
    return r;
}

TEST(EvaluateNode, FullOrEstimateByPlyAndWindow) {
    PrepareFromFen(MIDDLEGAME);
    const int16_t full = Evaluate(WHITE, 1, -WIDE, WIDE).score;
    const int16_t estimate = 0;  // equal material
    ASSERT_NE(full, estimate);
    const int16_t m = lazyEvalMargin;
    const int16_t e = ESTIMATE_MARGIN;
    struct Case {
        const char* what;
        int16_t ply, alpha, beta;
        bool fullScore;
    } cases[] = {
        {"root, far outside the window", 1, 5000, 6000, true},
        {"nominal depth, far outside the window", DEPTH, 5000, 6000, true},
        {"depth + 1, estimate at alpha - margin", DEPTH + 1, static_cast<int16_t>(estimate + m), WIDE, false},
        {"depth + 1, estimate just above alpha - margin", DEPTH + 1, static_cast<int16_t>(estimate + m - 1), WIDE,
         true},
        {"depth + 2, estimate at beta + margin", DEPTH + 2, -WIDE, static_cast<int16_t>(estimate - m), false},
        {"depth + 2, estimate just below beta + margin", DEPTH + 2, -WIDE, static_cast<int16_t>(estimate - m + 1),
         true},
        {"depth + 3, estimate at alpha - 10", DEPTH + 3, static_cast<int16_t>(estimate + e), WIDE, true},
        {"depth + 3, estimate below alpha - 10", DEPTH + 3, static_cast<int16_t>(estimate + e + 1), WIDE, false},
        {"depth + 3, estimate at beta + 10", DEPTH + 3, -WIDE, static_cast<int16_t>(estimate - e), true},
        {"depth + 3, estimate above beta + 10", DEPTH + 3, -WIDE, static_cast<int16_t>(estimate - e - 1), false},
    };
    for (const Case& c : cases) {
        const NodeResult r = Evaluate(WHITE, c.ply, c.alpha, c.beta);
        EXPECT_EQ(r.score, c.fullScore ? full : estimate) << c.what;
        EXPECT_EQ(r.loneKing, 0) << c.what;
        EXPECT_EQ(r.inCheck, 0) << c.what;
        EXPECT_EQ(game.positionalScore[c.ply], r.score) << c.what;  // balance 0
    }
}

TEST(EvaluateNode, EstimateUsesParentScoreAndIncrement) {
    // White is a knight up; the parent stored -30 from its own side, and the
    // move took 12 off: 350 - (-30) - 12.
    PrepareFromFen("r1bqkb1r/pppp1ppp/5n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1");
    game.searchDepth = DEPTH;
    game.positionalScore[DEPTH + 4] = -30;
    int16_t loneKing = 0, inCheck = 0;
    const int16_t score = EvaluateNode(game, WHITE, DEPTH + 5, -WIDE, -WIDE + 1, 12, loneKing, inCheck);
    EXPECT_EQ(score, 350 + 30 - 12);
    EXPECT_EQ(game.positionalScore[DEPTH + 5], 30 - 12);
}

TEST(EvaluateNode, KingCaptureReturnsWithoutStoringAScore) {
    // The rook e2 attacks the black king with white to move.
    PrepareFromFen("4k3/p7/8/8/8/8/P3R3/4K3 w - - 0 1");
    for (int16_t ply : {int16_t{1}, int16_t{DEPTH + 5}}) {
        game.positionalScore[ply] = 1234;
        game.checkerAtPly[ply - 1] = 77;
        const NodeResult r = Evaluate(WHITE, ply, -WIDE, -WIDE + 1);
        EXPECT_EQ(r.score, KING_CAPTURE_SCORE - ply) << ply;
        EXPECT_EQ(game.positionalScore[ply], 1234) << ply;
        EXPECT_EQ(game.checkerAtPly[ply - 1], 77) << ply;
    }
}

TEST(EvaluateNode, CheckNamesTheCheckingPiece) {
    const int16_t side = PrepareFromFen("4k3/p7/8/8/8/8/P3R3/4K3 b - - 0 1");
    game.lastMoveTo = Sq("e2");
    for (int16_t ply : {int16_t{1}, int16_t{DEPTH + 5}}) {
        game.checkerAtPly[ply - 1] = 0;
        const NodeResult r = Evaluate(side, ply, -WIDE, -WIDE + 1);
        EXPECT_EQ(r.inCheck, 1) << ply;
        EXPECT_EQ(game.checkerAtPly[ply - 1], game.pieceIndex[Sq("e2")]) << ply;
        EXPECT_NE(game.checkerAtPly[ply - 1], 0) << ply;
    }
}

TEST(EvaluateNode, BareKingEndings) {
    struct Case {
        const char* what;
        const char* fen;
        int16_t loneKing;
        int16_t score;
    } cases[] = {
        // Winner white, m = 700: 500 - 2 x 4 (e1-d5) - 72 (centrality d5) + 700.
        {"two knights, winner to move", "8/8/8/3k4/8/8/8/NN2K3 w - - 0 1", 1, 1120},
        {"two knights, bare king to move", "8/8/8/3k4/8/8/8/NN2K3 b - - 0 1", 1, -1120},
        {"bare kings", "8/8/8/3k4/8/8/8/4K3 w - - 0 1", 1, 0},
        {"bare kings, black to move", "8/8/8/3k4/8/8/8/4K3 b - - 0 1", 1, 0},
        // Light bishop f1, knight a8, king h1: 405 + 99 (a1 mirrored) - 2 - 7 - 4.
        {"bishop and knight, light bishop", "N7/8/8/8/8/5K2/8/5B1k w - - 0 1", 1, 491},
        // Dark bishop e1: 405 + 40 (h1 itself) - 3 - 7 - 4.
        {"bishop and knight, dark bishop", "N7/8/8/8/8/5K2/8/4B2k w - - 0 1", 1, 431},
        // One pawn e4, king e8 in its square: 50 + 30; target e6: 8 x (2 - 5).
        {"king catches the pawn", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", 1, 56},
        {"king catches the pawn, its side to move", "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1", 1, -56},
        // Two pawns, base 120: e4 as above 150 - 24; a2 caught (6 < 7):
        // 130, target a4: 8 x (8 - 7).
        {"king against two pawns", "4k3/8/8/8/4P3/8/P7/4K3 w - - 0 1", 1, 126 + 138},
        // a5 runs from the king on h8: (4 + 10) x 50; target a7: 8 x (8 - 10).
        {"running pawn", "7k/8/8/P7/8/8/8/4K3 w - - 0 1", 1, 684},
        // The bare side's opponent has pawns and pieces: ordinary scoring.
        {"king against rook and pawns", "4k3/8/8/8/8/8/p7/r3K3 w - - 0 1", 0, 0},
    };
    for (const Case& c : cases) {
        const int16_t side = PrepareFromFen(c.fen);
        const NodeResult r = Evaluate(side, 2, -WIDE, WIDE);
        EXPECT_EQ(r.loneKing, c.loneKing) << c.what;
        if (c.loneKing) {
            EXPECT_EQ(r.score, c.score) << c.what;
        }
    }
}

TEST(EvaluateNode, LoneKingIsScoredEvenAtTheRoot) {
    // Ply 1 takes the bare-king path and not the full scoring: the score of
    // two knights against the king, as deeper in the tree.
    const int16_t side = PrepareFromFen("8/8/8/3k4/8/8/8/NN2K3 w - - 0 1");
    const NodeResult r = Evaluate(side, 1, -WIDE, WIDE);
    EXPECT_EQ(r.score, 1120);
    EXPECT_EQ(game.positionalScore[1], r.score - (game.material[side] - game.material[side ^ 1]));
}

}  // namespace
