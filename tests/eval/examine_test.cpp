// Position examination: attack words, stages and weights, the per-position
// square tables and the development and wing flags.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/fen.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/eval/eval_fixture.h"

namespace {

// Gives white t of non-pawn material and black a bare king, then recomputes.
void SetNonPawnMaterial(int16_t t) {
    StartQuietGame(game);
    game.material[WHITE] = static_cast<int16_t>(KING_VALUE + t);
    game.material[BLACK] = KING_VALUE;
    game.pawnMaterial[WHITE] = game.pawnMaterial[BLACK] = 0;
    game.gameStage = -1;
    SetStageWeights(game);
}

TEST(AttackTable, StartPositionWords) {
    PrepareFromFen(START_FEN);
    struct Case {
        int16_t side;
        const char* square;
        int16_t word;
    } cases[] = {
        {WHITE, "f3", 0x4000 | 0x2800 | 3},                    // pawns e2, g2 and knight g1
        {WHITE, "d2", 0x2800 | 0x1800 | 0x0200 | 0x0100 | 4},  // knight, bishop, queen, king
        {WHITE, "b1", 0x0400 | 1},                             // rook a1 stops at the first piece
        {WHITE, "e4", 0},
        {BLACK, "d6", 0x4000 | 2},           // pawns c7 and e7
        {BLACK, "h6", 0x4000 | 0x2800 | 2},  // pawn g7 and knight g8
    };
    for (const Case& c : cases) EXPECT_EQ(game.attackTable[c.side][Sq(c.square)], c.word) << c.square;
}

TEST(StageWeights, EveryStageMatchesTheWeightTable) {
    struct Row {
        int16_t pawnStage, bishopStage, rookStage, knightProximity, outposts, kingZone, shelter, noOwn, noEnemy,
            kingSafety, kingMoved;
    };
    const Row table[11] = {
        {0, 0, 0, 0, 3, 5, 10, -15, -7, 16, -40}, {1, 2, 6, 1, 3, 4, 9, -13, -6, 14, -20},
        {2, 4, 12, 1, 4, 4, 8, -12, -6, 12, -13}, {3, 6, 18, 1, 4, 3, 7, -10, -5, 10, -10},
        {4, 8, 24, 2, 5, 3, 6, -9, -4, 8, -8},    {5, 10, 30, 2, 5, 2, 5, -7, -3, 6, -6},
        {6, 12, 36, 2, 6, 2, 4, -6, -3, 4, -5},   {7, 14, 42, 3, 6, 1, 3, -4, -2, 2, -5},
        {8, 16, 48, 3, 7, 1, 2, -3, -1, 0, -4},   {9, 18, 54, 3, 7, 0, 1, -1, 0, 0, -4},
        {10, 20, 60, 4, 8, 0, 0, 0, 0, 0, -3},
    };
    for (int16_t g = 0; g <= 10; g++) {
        SetNonPawnMaterial(static_cast<int16_t>(OPENING_MATERIAL - STAGE_MATERIAL_STEP * g));
        ASSERT_EQ(game.gameStage, g);
        const Row& row = table[g];
        EXPECT_EQ(game.pawnStageBonus, row.pawnStage) << g;
        EXPECT_EQ(game.bishopStageBonus, row.bishopStage) << g;
        EXPECT_EQ(game.rookStageBonus, row.rookStage) << g;
        EXPECT_EQ(game.knightProximityBonus, row.knightProximity) << g;
        EXPECT_EQ(game.knightOutpostBonus, row.outposts) << g;
        EXPECT_EQ(game.bishopOutpostBonus, row.outposts) << g;
        EXPECT_EQ(game.kingZoneWeight, row.kingZone) << g;
        EXPECT_EQ(game.pawnShelterBonus, row.shelter) << g;
        EXPECT_EQ(game.castledBonus, row.shelter) << g;
        EXPECT_EQ(game.kingFileNoOwnPawnPenalty, row.noOwn) << g;
        EXPECT_EQ(game.kingFileNoEnemyPawnPenalty, row.noEnemy) << g;
        EXPECT_EQ(game.kingSafetyWeight, row.kingSafety) << g;
        EXPECT_EQ(game.kingMovedPenalty, row.kingMoved) << g;
    }
}

TEST(StageWeights, StageThresholdsOfBothMeasures) {
    struct Case {
        int16_t total, stage, endgame;
    } cases[] = {
        {7220, 0, 0}, {6600, 0, 0},   {6080, 1, 0},   {3600, 5, 0},
        {3380, 6, 1}, {1400, 10, 10}, {1399, 10, 10}, {0, 10, 10},
    };
    for (const Case& c : cases) {
        SetNonPawnMaterial(c.total);
        EXPECT_EQ(game.totalNonPawnMaterial, c.total);
        EXPECT_EQ(game.gameStage, c.stage) << c.total;
        EXPECT_EQ(game.endgameStage, c.endgame) << c.total;
    }
}

TEST(StageWeights, EndgameStageFollowsOnlyAChangeOfStage) {
    SetNonPawnMaterial(3480);  // stage 6, endgame stage 0
    ASSERT_EQ(game.gameStage, 6);
    ASSERT_EQ(game.endgameStage, 0);
    game.material[WHITE] = KING_VALUE + 2970;  // still stage 6; afresh this would be endgame stage 2
    SetStageWeights(game);
    EXPECT_EQ(game.totalNonPawnMaterial, 2970);
    EXPECT_EQ(game.gameStage, 6);
    EXPECT_EQ(game.endgameStage, 0);
}

TEST(PrepareEvaluation, StartPositionTables) {
    PrepareFromFen(START_FEN);
    EXPECT_EQ(game.totalNonPawnMaterial, 7220);
    EXPECT_EQ(game.gameStage, 0);
    EXPECT_EQ(game.endgameStage, 0);
    EXPECT_EQ(Mwpawn(game)[Sq("e2")], 0);
    EXPECT_EQ(Mwpawn(game)[Sq("e4")], 16);
    EXPECT_EQ(Mwpawn(game)[Sq("b2")], 9);  // 4 + half the shelter bonus of an unmoved king
    EXPECT_EQ(Mbpawn(game)[Sq("e7")], 0);
    EXPECT_EQ(Mbpawn(game)[Sq("e5")], 16);
    EXPECT_EQ(Mbpawn(game)[Sq("b7")], 9);
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(game.kingTable[WHITE][s], kingOpeningTable[s]) << s;
        EXPECT_EQ(game.kingTable[BLACK][s], kingOpeningTable[s]) << s;
    }
    // Knight f3: table 24, (5 - 5) + (5 - 2) for the king distances, no
    // outpost (black pawns e7, g7 guard f6), 5 for the pair.
    EXPECT_EQ(Mwknight(game)[Sq("f3")], 32);
    // Bishop c4: table 22, no outpost (b7, d7 guard c6), 8 for the pair.
    EXPECT_EQ(Mwbishop(game)[Sq("c4")], 30);
    EXPECT_EQ(game.kingZoneBonus[BLACK][Sq("d1")], 5);
    EXPECT_EQ(game.kingZoneBonus[BLACK][Sq("e3")], 0);
    EXPECT_EQ(game.kingZoneBonus[WHITE][Sq("f7")], 5);
    EXPECT_EQ(game.knightCount[WHITE], 2);
    EXPECT_EQ(game.bishopCount[BLACK], 2);
    EXPECT_EQ(game.rookCount[WHITE], 2);
    EXPECT_EQ(game.queenCount[BLACK], 1);
}

TEST(PrepareEvaluation, PawnTargetsOfTheKingTables) {
    // Stage 10, endgame stage 10: the king tables lose the pawn distances.
    // White pawn e7 aims at e8 and is free: king on a1 pays 4 + 7 = 11, x5.
    // Black pawn b7 on its home rank aims at b5 (blocked by nothing,
    // unguarded: free): a1 to b5 is 1 + 4 = 5, x5. P = 80, d = 80.
    PrepareFromFen("4k3/1p2P3/8/8/8/8/8/4K3 w - - 0 1");
    ASSERT_EQ(game.endgameStage, 10);
    EXPECT_EQ(game.kingTable[WHITE][Sq("a1")], kingEndingTable[Sq("a1")] - 80);
    EXPECT_EQ(game.kingTable[BLACK][Sq("a1")], kingEndingTable[Sq("a1")] - 80);
}

TEST(PrepareEvaluation, DevelopmentLooksAtKindsOnTheHomeSquares) {
    struct Case {
        const char* fen;
        int16_t white, black;
    } cases[] = {
        {START_FEN, 0, 0},
        {"r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1", 0, 0},
        {"r2qk2r/pppp1ppp/2n2n2/2b1p3/2B1P1b1/2N2N2/PPPP1PPP/R1BQK2R w KQkq - 0 1", 0, 1},
        {"r2qk2r/pppp1ppp/2n2n2/2b1p3/2B1P1b1/2N1BN2/PPPP1PPP/R2QK2R w KQkq - 0 1", 1, 1},
        // A black knight on b1 keeps white undeveloped.
        {"r1bqkb1r/pppppppp/5n2/8/8/2NBBN2/PPPPPPPP/Rn1QK2R w KQkq - 0 1", 0, 0},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        EXPECT_EQ(game.minorsDeveloped[WHITE], c.white) << c.fen;
        EXPECT_EQ(game.minorsDeveloped[BLACK], c.black) << c.fen;
    }
}

TEST(PrepareEvaluation, DevelopmentStaysUntilANewGame) {
    PrepareFromFen("r2qk2r/pppp1ppp/2n2n2/2b1p3/2B1P1b1/2N1BN2/PPPP1PPP/R2QK2R w KQkq - 0 1");
    ASSERT_EQ(game.minorsDeveloped[WHITE], 1);
    int16_t side = WHITE;
    char error[128];
    ASSERT_TRUE(SetupFen(game, START_FEN, side, error, sizeof error));
    PrepareEvaluation(game);
    EXPECT_EQ(game.minorsDeveloped[WHITE], 1);
    StartQuietGame(game);
    EXPECT_EQ(game.minorsDeveloped[WHITE], 0);
}

TEST(PrepareEvaluation, KingsOnOppositeWingsSurviveANewGame) {
    const char* wings = "r5k1/3qbppp/8/8/8/8/PPPQB3/2K4R w - - 0 1";  // kings c1, g8, stage 4
    PrepareFromFen(wings);
    ASSERT_EQ(game.gameStage, 4);
    EXPECT_EQ(game.kingsOnOppositeWings, 1);
    // Both kings back on the e-file, in a new game: the flag stays.
    SetupTestPosition(START_FEN);
    PrepareEvaluation(game);
    EXPECT_EQ(game.kingsOnOppositeWings, 1);
    game.kingsOnOppositeWings = 0;
}

TEST(PrepareEvaluation, KingsOnOppositeWingsNeedAnEarlyStage) {
    PrepareFromFen("r5k1/5ppp/8/8/8/8/PPP5/2K4R w - - 0 1");  // stage 10
    EXPECT_EQ(game.kingsOnOppositeWings, 0);
    PrepareFromFen("r5k1/3qbppp/8/8/8/8/PPPQB3/4K2R w - - 0 1");  // kings e1, g8
    EXPECT_EQ(game.kingsOnOppositeWings, 0);
}

TEST(PrepareEvaluation, PawnStormOnceTheKingsAreOnOppositeWings) {
    // Stage 4, kings c1 and g8 (both counted as moved: no castling rights).
    // White g2: table 4 x 7 / 10 (no pawn on f or h) + 4 for the stage, no
    // shelter (4 from the king), storm 3 x (1 - 7): 2 + 4 - 18 = -12.
    // Black b7: the same from black's side with storm -3 x 6: -12.
    // White b2 is on its king's wing: 4 x 10 / 10 + 4, shelter 6, no storm: 14.
    PrepareFromFen("r5k1/1p1qbppp/8/8/8/8/PPPQB1P1/2K4R w - - 0 1");
    ASSERT_EQ(game.gameStage, 4);
    ASSERT_EQ(game.kingsOnOppositeWings, 1);
    EXPECT_EQ(Mwpawn(game)[Sq("g2")], -12);
    EXPECT_EQ(Mbpawn(game)[Sq("b7")], -12);
    EXPECT_EQ(Mwpawn(game)[Sq("b2")], 14);
    game.kingsOnOppositeWings = 0;
}

TEST(PrepareEvaluation, OutpostsLookAtTheSquareAndAheadOfIt) {
    // Stage 10, one black pawn within king distance 2 of d5 (+4 for the
    // knight) and the kings four squares away (+1 +1). Knight d5: 32 + 2 + 4,
    // bishop d5: 22 + 20, each + 8 as an outpost.
    struct Case {
        const char* what;
        const char* fen;
        bool outpost;
    } cases[] = {
        {"pawn c7 guards d6, ahead of d5", "7k/2p5/8/8/8/8/8/K7 w - - 0 1", false},
        {"pawn e6 guards d5 itself", "7k/8/4p3/8/8/8/8/K7 w - - 0 1", false},
        {"pawn b4 guards only squares behind", "7k/8/8/8/1p6/8/8/K7 w - - 0 1", true},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        ASSERT_EQ(game.gameStage, 10) << c.what;
        ASSERT_EQ(game.knightOutpostBonus, 8);
        EXPECT_EQ(Mwknight(game)[Sq("d5")], 38 + (c.outpost ? game.knightOutpostBonus : 0)) << c.what;
        EXPECT_EQ(Mwbishop(game)[Sq("d5")], 42 + (c.outpost ? game.bishopOutpostBonus : 0)) << c.what;
    }
}

TEST(PrepareEvaluation, PairsRaiseEverySquareOfTheirTable) {
    // Same squares and stage; only the second minor piece of white changes.
    struct Case {
        const char* pair;
        const char* single;
        const int16_t* table;
        int16_t bonus;
    } cases[] = {
        {"4k3/8/2nb4/8/8/8/8/1N2KN2 w - - 0 1", "4k3/8/2nb4/8/8/8/8/1N2KB2 w - - 0 1", Mwknight(game), knightPairBonus},
        {"4k3/8/2nb4/8/8/8/8/2B1KB2 w - - 0 1", "4k3/8/2nb4/8/8/8/8/2B1KN2 w - - 0 1", Mwbishop(game), bishopPairBonus},
    };
    for (const Case& c : cases) {
        int16_t withPair[64];
        PrepareFromFen(c.pair);
        const int16_t stage = game.gameStage;
        std::copy_n(c.table, 64, withPair);
        PrepareFromFen(c.single);
        ASSERT_EQ(game.gameStage, stage);
        for (int s = 0; s < 64; s++) EXPECT_EQ(withPair[s] - c.table[s], c.bonus) << c.pair << " " << s;
    }
}

}  // namespace
