// Piece scoring: the en-prise rule, pins and discoveries, the material rules
// of StaticScore and its random term.
#include <gtest/gtest.h>

#include "search/search.h"
#include "tests/eval/eval_fixture.h"

namespace {

int16_t ScoreOn(int16_t s) {
    switch (game.board[s]) {
        case KNIGHT: return ScoreKnight(game, s);
        case BISHOP: return ScoreBishop(game, s);
        case ROOK: return ScoreRook(game, s);
        default: return ScoreQueen(game, s);
    }
}

// The en-prise part of a piece's score: its score minus the score it gets
// when nothing attacks its square (no other term reads that word).
int16_t EnPriseTerm(int16_t s) {
    ScoreAs(game.color[s]);
    const int16_t attacked = ScoreOn(s);
    const int16_t hung = game.hungCount[game.scoringSide];
    const int16_t saved = game.attackTable[game.scoringOpponent][s];
    game.attackTable[game.scoringOpponent][s] = 0;
    const int16_t quiet = ScoreOn(s);
    game.attackTable[game.scoringOpponent][s] = saved;
    game.hungCount[game.scoringSide] = hung;
    return static_cast<int16_t>(attacked - quiet);
}

TEST(EnPriseRule, AttackedPieces) {
    struct Case {
        const char* what;
        const char* fen;
        const char* square;
        int16_t term;
        int16_t hung;
    } cases[] = {
        // A = 0x0801 > 0x0401: a rook attacked by a bishop is en prise even when defended.
        {"rook attacked by a bishop, defended by the king", "7k/8/5b2/8/3R4/4K3/8/8 w - - 0 1", "d4", hungPenalty, 1},
        {"boxed-in rook attacked by a knight", "7k/8/8/8/8/1n6/PP6/RN2K3 w - - 0 1", "a1", hungPenalty, 2},
        // A = 0x0401 < B = 0x0800 and a pawn defends: nothing.
        {"bishop attacked by a rook, defended by a pawn", "3r3k/8/8/8/3B4/4P3/8/K7 w - - 0 1", "d4", 0, 0},
        {"bishop attacked by a rook, defended by a knight", "3r3k/8/8/8/3B4/5N2/8/K7 w - - 0 1", "d4", attackedPenalty,
         0},
        // One attacker of its own class against a pawn-defended piece.
        {"knight attacked by a knight, defended by a pawn", "7k/8/5n2/3N4/4P3/8/8/K7 w - - 0 1", "d5", attackedPenalty,
         0},
        {"bishop attacked by a pawn, defended by a pawn", "7k/8/4p3/3B4/4P3/8/8/K7 w - - 0 1", "d5", hungPenalty, 1},
        {"undefended queen attacked by a knight", "7k/8/4n3/8/3Q4/8/8/K7 w - - 0 1", "d4", hungPenalty, 1},
        {"black knight attacked by a rook, undefended", "7k/8/8/3n4/8/8/8/K2R4 b - - 0 1", "d5", hungPenalty, 1},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        const int16_t s = Sq(c.square);
        EXPECT_EQ(EnPriseTerm(s), c.term) << c.what;
        EXPECT_EQ(game.hungCount[game.color[s]], c.hung) << c.what;
    }
}

TEST(HasNoSafeMove, WaysOutOfAnAttackedSquare) {
    struct Case {
        const char* what;
        const char* fen;
        const char* square;
        int16_t trapped;
    } cases[] = {
        // Pawns: a push that the enemy does not outnumber, a double step past
        // a square a piece covers, or a capture.
        {"pawn with a free push", "7k/8/8/8/4P3/8/8/K7 w - - 0 1", "e4", 0},
        {"pawn pushing into a pawn's attack", "7k/8/3p4/8/4P3/8/8/K7 w - - 0 1", "e4", 1},
        {"double step past a square a knight covers", "7k/8/8/3n4/8/8/4P3/K7 w - - 0 1", "e2", 0},
        {"both push squares covered by knights", "7k/8/5n2/3n4/8/8/4P3/K7 w - - 0 1", "e2", 1},
        {"blocked pawn with a capture", "7k/8/8/3nn3/4P3/8/8/K7 w - - 0 1", "e4", 0},
        {"blocked pawn without a capture", "7k/8/8/4n3/4P3/8/8/K7 w - - 0 1", "e4", 1},
        {"black pawn pushing into a pawn's attack", "7k/8/8/3p4/8/4P3/8/K7 b - - 0 1", "d5", 1},
        {"black pawn pushing to a square its own pawn defends", "7k/8/8/2pp4/8/4P3/8/K7 b - - 0 1", "d5", 0},
        // Pieces: an unattacked square, or a capture of a kind at least their own.
        {"knight a1 with b3 and c2 covered", "7k/8/8/8/p7/3p4/8/N6K w - - 0 1", "a1", 1},
        {"knight a1 with c2 free", "7k/8/8/8/p7/8/8/N6K w - - 0 1", "a1", 0},
        {"knight a1 taking a defended rook", "7k/8/8/8/p7/3p4/2r5/N6K w - - 0 1", "a1", 0},
        {"knight a1 with only a defended pawn to take", "7k/8/8/8/p7/3p4/2p5/N6K w - - 0 1", "a1", 1},
        {"knight a1 hemmed in by its own pawns", "7k/8/8/8/8/1P6/2P5/N6K w - - 0 1", "a1", 1},
        {"bishop a1 with d4 free", "8/7k/8/8/1p6/p7/8/B6K w - - 0 1", "a1", 0},
        {"bishop a1 whose diagonal ends at a defended pawn", "8/7k/5p2/4p3/1p6/p7/8/B6K w - - 0 1", "a1", 1},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        const int16_t s = Sq(c.square);
        ScoreAs(game.color[s]);
        EXPECT_EQ(HasNoSafeMove(game, s), c.trapped) << c.what;
    }
}

TEST(ScanSlider, PinsAndDiscoveries) {
    // Bishop b2: rays a1, a3, c1 and c3-d4 with the look through d4 to e5
    // and the target on f6; no square lies next to the black king on h8.
    struct Case {
        const char* what;
        const char* fen;
        int16_t score;
        int16_t mobility;
        int16_t blackHung;
    } cases[] = {
        {"knight pinned against an undefended rook", "7k/8/5r2/8/3n4/8/1B6/7K w - - 0 1", pinBonus, 5, 1},
        {"own knight in front of an undefended rook", "7k/8/5r2/8/3N4/8/1B6/7K w - - 0 1", discoveryBonus, 5, 0},
        {"a pawn ends the ray", "7k/8/5r2/8/3p4/8/1B6/7K w - - 0 1", 0, 4, 0},
        {"target of a lower kind and defended", "7k/6p1/5n2/8/3n4/8/1B6/7K w - - 0 1", 0, 5, 0},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        ScoreAs(WHITE);
        int16_t score = 0, mobility = -1;
        ScanSlider(game, Sq("b2"), score, mobility);
        EXPECT_EQ(score, c.score) << c.what;
        EXPECT_EQ(mobility, c.mobility) << c.what;
        EXPECT_EQ(game.hungCount[BLACK], c.blackHung) << c.what;
    }
}

TEST(ScanSlider, KingZoneSquaresOnTheRays) {
    // Rook a1, black king c2: of the rook's squares b1..g1 (the white king
    // on h1 ends the rank) and a2..a8, only b1, c1 and d1 touch the king.
    // The queens and the black rook keep the stage at 6 (kingZoneWeight 2).
    PrepareFromFen("6rq/8/8/8/7Q/8/2k5/R6K w - - 0 1");
    ASSERT_GT(game.kingZoneWeight, 0);
    ScoreAs(WHITE);
    int16_t score = 0, mobility = 0;
    ScanSlider(game, Sq("a1"), score, mobility);
    EXPECT_EQ(score, 3 * game.kingZoneWeight);
    EXPECT_EQ(mobility, 6 + 7);
}

TEST(PieceScorers, HandComputedPiecesAtStageTen) {
    // One piece against a bare king: stage 10, no king-zone weight, every
    // square an outpost (no pawns).
    struct Case {
        const char* what;
        const char* fen;
        const char* square;
        int16_t score;
    } cases[] = {
        // Rook stage bonus 60; b1..g1 and a2..a8: mobility 13 -> 14; no pawns
        // on the file 10 + 4; 14 - taxicab 14 to h8 = 0.
        {"rook a1", "7k/8/8/8/8/8/8/R6K w - - 0 1", "a1", 60 + 14 + 10 + 4},
        // Rook a7 with g7, h7 ahead: b7..f7, a8, a6..a1: mobility 12 -> 14;
        // files 10 + 4; seventh rank 10; 14 - 8 = 6.
        {"rook on the seventh", "7k/R5pp/8/8/8/8/8/7K w - - 0 1", "a7", 60 + 14 + 10 + 4 + 10 + 6},
        // Table 14 + stage 20 + outpost 8; b2..g7 (h8 holds the king): 6 -> 10.
        {"bishop a1", "7k/8/8/8/8/8/8/B6K w - - 0 1", "a1", 14 + 20 + 8 + 10},
        // Table 32 + (5 - 4) + (5 - 4) for the kings + outpost 8.
        {"knight d4", "7k/8/8/8/3N4/8/8/7K w - - 0 1", "d4", 32 + 2 + 8},
        // King distance 2: 12; 14 - taxicab 3 = 11.
        {"queen near the king", "7k/5Q2/8/8/8/8/8/7K w - - 0 1", "f7", 12 + 11},
        // King distance 6: 0; 14 - 8 = 6.
        {"queen far from the king", "7k/8/8/8/8/8/5Q2/7K w - - 0 1", "f2", 6},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        ASSERT_EQ(game.gameStage, 10) << c.what;
        const int16_t s = Sq(c.square);
        ScoreAs(WHITE);
        EXPECT_EQ(ScoreOn(s), c.score) << c.what;
    }
}

TEST(StaticScore, SymmetricStartPositionIsTheMoveBonus) {
    PrepareFromFen(START_FEN);
    EXPECT_EQ(StaticScore(game, WHITE), movingSideBonus);
    EXPECT_EQ(game.pieceScoreSum[WHITE], game.pieceScoreSum[BLACK]);
    EXPECT_EQ(StaticScore(game, BLACK), movingSideBonus);
}

TEST(StaticScore, StoresEachPieceScoreOnItsSquare) {
    PrepareFromFen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1");
    StaticScore(game, WHITE);
    ScoreAs(WHITE);
    EXPECT_EQ(game.squareScore[Sq("f3")], ScoreKnight(game, Sq("f3")));
    EXPECT_EQ(game.squareScore[Sq("e4")], ScorePawn(game, Sq("e4"), WHITE));
    ScoreAs(BLACK);
    EXPECT_EQ(game.squareScore[Sq("c6")], ScoreKnight(game, Sq("c6")));
    EXPECT_EQ(game.squareScore[Sq("e8")], ScoreKing(game, Sq("e8")));
}

// The score before the material rules: piece sums, material and the move.
int16_t PlainScore(int16_t side) {
    const int16_t x = static_cast<int16_t>(side ^ 1);
    return static_cast<int16_t>(game.pieceScoreSum[side] - game.pieceScoreSum[x] + game.material[side] -
                                game.material[x] + movingSideBonus);
}

TEST(StaticScore, MaterialRulesForEndings) {
    enum Rule { ZERO, HALVED, KEPT, PLUS_BARE_KING, MINUS_BARE_KING };
    struct Case {
        const char* what;
        const char* fen;
        Rule rule;
    } cases[] = {
        {"lone bishop against pawns", "7k/6pp/8/8/8/8/8/B6K w - - 0 1", ZERO},
        {"lone bishop against pawns, the pawns to move", "7k/6pp/8/8/8/8/8/B6K b - - 0 1", ZERO},
        {"rook against two pawns", "7k/6pp/8/8/8/8/8/R6K w - - 0 1", HALVED},
        {"rook against two pawns, the pawns to move", "7k/6pp/8/8/8/8/8/R6K b - - 0 1", HALVED},
        {"queen against a knight", "7k/6n1/8/8/8/8/8/Q6K w - - 0 1", KEPT},
        {"queen against a bare king", "7k/8/8/8/8/8/8/Q6K w - - 0 1", PLUS_BARE_KING},
        {"bare king against a queen", "7k/8/8/8/8/8/8/Q6K b - - 0 1", MINUS_BARE_KING},
        {"bishop against a bare king", "7k/8/8/8/8/8/8/B6K w - - 0 1", ZERO},
    };
    for (const Case& c : cases) {
        const int16_t side = PrepareFromFen(c.fen);
        const int16_t score = StaticScore(game, side);
        const int16_t plain = PlainScore(side);
        switch (c.rule) {
            case ZERO: EXPECT_EQ(score, 0) << c.what; break;
            case HALVED:
                EXPECT_LT(plain > 0 ? plain : -plain, drawishMaterial) << c.what;
                EXPECT_EQ(score, plain / 2) << c.what;
                break;
            case KEPT: EXPECT_EQ(score, plain) << c.what; break;
            case PLUS_BARE_KING: EXPECT_EQ(score, plain + bareKingBonus) << c.what; break;
            case MINUS_BARE_KING: EXPECT_EQ(score, plain - bareKingBonus) << c.what; break;
        }
    }
}

TEST(StaticScore, SeveralPiecesEnPriseCostTheSideMore) {
    // Undefended black knights: d5 hangs to the rook a5, f5 to the bishop h3.
    PrepareFromFen("7k/8/8/R2n1n2/8/7B/8/K7 w - - 0 1");
    StaticScore(game, WHITE);
    EXPECT_GE(game.hungCount[BLACK], 2);
    int16_t sum = 0;
    for (int16_t i = 0; i <= game.pieceCount[BLACK]; i++)
        sum = static_cast<int16_t>(sum + game.squareScore[game.pieceList[BLACK][i]]);
    EXPECT_EQ(game.pieceScoreSum[BLACK], sum + multipleHungPenalty);
}

TEST(StaticScore, RandomTermRepeatsPerPositionWithTheTable) {
    PrepareFromFen(START_FEN);
    randomRange = 7;
    flags.ttEnabled = 1;
    const int16_t first = StaticScore(game, WHITE);
    NextRandom(game);
    const int16_t second = StaticScore(game, WHITE);
    randomRange = 0;
    EXPECT_EQ(first, second);
    EXPECT_GE(first, movingSideBonus);
    EXPECT_LT(first, movingSideBonus + 7);
    EXPECT_EQ(StaticScore(game, WHITE), movingSideBonus);
}

}  // namespace
