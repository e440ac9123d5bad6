// Pawn and king scoring: structure, passed pawns, king files, king threats
// and the en-prise variants of pawns and kings.
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/move_gen.h"
#include "search/search.h"
#include "tests/eval/eval_fixture.h"

namespace {

// All positions without castling rights: both kings count as moved.
TEST(ScorePawn, HandComputedPawns) {
    struct Case {
        const char* what;
        const char* fen;
        const char* square;
        int16_t score;
    } cases[] = {
        // Stage 10. Table 24 x 7 / 10 + 10 = 26; isolated -24; weak -6, no
        // enemy pawn on the file -4; black to move, king h1 outside the
        // square (5 - 1 > 0), black has no pieces: unstoppable 200. 192.
        {"unstoppable passed pawn", "8/p7/8/4P3/8/8/8/K6k b - - 0 1", "e5", 192},
        // King a8 at distance 4: in the square only with the tempo (4 < 8 - 3),
        // then hindered 50 instead of unstoppable 200.
        {"king in the square, its side to move", "k7/p7/8/4P3/8/8/8/K7 b - - 0 1", "e5", 42},
        {"king one tempo outside the square", "k7/p7/8/4P3/8/8/8/K7 w - - 0 1", "e5", 192},
        // A knight on e6 blocks the pawn: weak and blocked -4, path hindered 50.
        {"blocked passed pawn", "8/p7/4n3/4P3/8/8/8/K6k w - - 0 1", "e5", 38},
        // The same with a black knight that covers none of e6..e8: free 100 x 10 / 10.
        {"free passed pawn", "8/p7/8/4P3/8/8/8/Kn5k b - - 0 1", "e5", 92},
        // Black d7 guards e6: pawn-guarded 20 x 10 / 10. 26 - 24 - 6 - 4 + 20.
        {"pawn-guarded passed pawn", "7k/3p4/8/4P3/8/8/8/K7 w - - 0 1", "e5", 12},
        // Black b2 has advanced q = 6: table (g7) 16 x 7 / 10 + 10 = 21;
        // isolated -16; weak -6 - 4; unstoppable 600. 595.
        {"black pawn on its seventh rank", "k6K/8/8/8/8/8/1p6/8 w - - 0 1", "b2", 595},
        // e4 of the isolated pair e3, e4: table 11 + 10, isolated -24, weak -6; not also doubled.
        {"isolated doubled pawn", "4k3/4p3/8/8/4P3/4P3/8/4K3 w - - 0 1", "e4", -9},
        // With f2 beside them: table 16 + 10, doubled -14, weak -6.
        {"doubled pawn", "4k3/4p3/8/8/4P3/4P3/5P2/4K3 w - - 0 1", "e4", 6},
    };
    for (const Case& c : cases) {
        const int16_t side = PrepareFromFen(c.fen);
        const int16_t s = Sq(c.square);
        ScoreAs(game.color[s]);
        EXPECT_EQ(ScorePawn(game, s, side), c.score) << c.what;
    }
}

TEST(ScorePawn, BlockedCentrePawnAtHome) {
    // Only the bishop's square differs; e2 covers d3 and d7 holds the file.
    PrepareFromFen("4k3/3p4/8/8/8/3B4/3PP3/4K3 w - - 0 1");
    ScoreAs(WHITE);
    const int16_t blocked = ScorePawn(game, Sq("d2"), WHITE);
    PrepareFromFen("4k3/3p4/8/8/8/7B/3PP3/4K3 w - - 0 1");
    ScoreAs(WHITE);
    EXPECT_EQ(blocked - ScorePawn(game, Sq("d2"), WHITE), blockedCentrePawnPenalty);
}

TEST(ScorePawn, EnPriseVariant) {
    // Pawn e5 defended by d4, with e7 on its file and not weak, so only the
    // en-prise step reads the attack on its square.
    struct Case {
        const char* what;
        const char* fen;
        int16_t term;
        int16_t hung;
    } cases[] = {
        {"attacked and defended by one pawn", "7k/4p3/3p4/4P3/3P4/8/8/K7 w - - 0 1", 0, 0},
        {"attacked by a pawn and a knight", "7k/4p3/2np4/4P3/3P4/8/8/K7 w - - 0 1", hungPenalty, 1},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        const int16_t s = Sq("e5");
        ScoreAs(WHITE);
        const int16_t attacked = ScorePawn(game, s, WHITE);
        EXPECT_EQ(game.hungCount[WHITE], c.hung) << c.what;
        game.attackTable[BLACK][s] = 0;
        EXPECT_EQ(attacked - ScorePawn(game, s, WHITE), c.term) << c.what;
    }
}

TEST(ScoreKing, FilesWithoutPawnsAtTheKing) {
    // Early stages. The file counts are set by hand; nothing else in the king's
    // score reads them.
    const char* kingG1 = "rnbq1rk1/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1RK1 w - - 0 1";
    const char* kingD1 = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBK1BNR w kq - 0 1";
    struct Case {
        const char* what;
        const char* fen;
        const char* king;
        std::initializer_list<int16_t> ownEmpty, enemyEmpty;
        int16_t ownTimes, enemyTimes;
    } cases[] = {
        {"g1 without g and h pawns", kingG1, "g1", {6, 7}, {}, 2, 0},
        {"g1 without any pawn", kingG1, "g1", {0, 1, 2, 3, 4, 5, 6, 7}, {}, 2, 0},
        {"g1 does not look at f", kingG1, "g1", {5}, {5}, 0, 0},
        {"d1 without c and d pawns", kingD1, "d1", {2, 3}, {}, 2, 0},
        {"d1 does not look at e", kingD1, "d1", {4}, {4}, 0, 0},
        {"d1 without enemy pawns", kingD1, "d1", {}, {0, 1, 2, 3, 4, 5, 6, 7}, 0, 2},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        ASSERT_LT(game.kingFileNoEnemyPawnPenalty, 0);
        ScoreAs(WHITE);
        for (int f = 0; f < 8; f++) game.pawnsOnFile[WHITE][f] = game.pawnsOnFile[BLACK][f] = 1;
        const int16_t covered = ScoreKing(game, Sq(c.king));
        for (int16_t f : c.ownEmpty) game.pawnsOnFile[WHITE][f] = 0;
        for (int16_t f : c.enemyEmpty) game.pawnsOnFile[BLACK][f] = 0;
        EXPECT_EQ(ScoreKing(game, Sq(c.king)) - covered,
                  c.ownTimes * game.kingFileNoOwnPawnPenalty + c.enemyTimes * game.kingFileNoEnemyPawnPenalty)
            << c.what;
    }
}

TEST(ScoreKing, EnPriseVariant) {
    struct Case {
        const char* what;
        const char* fen;
    } cases[] = {
        // A = 0x0801 > 0x0101 although the rook a1 defends e1.
        {"checked by a knight, defended by a rook", "7k/8/8/8/8/5n2/8/R3K3 w - - 0 1"},
        {"checked by a pawn, defended by a rook", "7k/8/8/8/8/8/5p2/R3K3 w - - 0 1"},
        {"checked by an undefended bishop line", "7k/8/8/b7/8/8/8/4K3 w - - 0 1"},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        const int16_t s = Sq("e1");
        ScoreAs(WHITE);
        const int16_t attacked = ScoreKing(game, s);
        EXPECT_EQ(game.hungCount[WHITE], 1) << c.what;
        game.attackTable[BLACK][s] = 0;
        EXPECT_EQ(attacked - ScoreKing(game, s), hungPenalty) << c.what;
    }
}

TEST(ScoreKing, NoThreatTermFromStageEight) {
    // Stage 8: the rook b2 and the queen a8 bear on the squares around g1,
    // which KingThreatScore would count, but the king's score leaves it out.
    PrepareFromFen("q6k/8/8/8/8/2R5/1r6/6K1 w - - 0 1");
    ASSERT_EQ(game.gameStage, 8);
    ASSERT_EQ(game.kingSafetyWeight, 0);
    ScoreAs(WHITE);
    for (int f = 0; f < 8; f++) game.pawnsOnFile[WHITE][f] = game.pawnsOnFile[BLACK][f] = 1;
    const int16_t s = Sq("g1");
    EXPECT_NE(KingThreatScore(game, s), 0);
    EXPECT_EQ(ScoreKing(game, s), game.kingTable[WHITE][s] + game.kingMovedPenalty);
}

TEST(ScoreKing, ThreatsWaitForTheOpponentsDevelopmentAtStageZero) {
    // Stage 0, no pawn beside the white king: KingThreatScore is not zero,
    // and it counts only once black has developed its minor pieces.
    PrepareFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPP3PP/RNBQKBNR w KQkq - 0 1");
    ASSERT_EQ(game.gameStage, 0);
    ScoreAs(WHITE);
    const int16_t s = Sq("e1");
    const int16_t threat = KingThreatScore(game, s);
    ASSERT_NE(threat, 0);
    game.minorsDeveloped[BLACK] = 0;
    const int16_t waiting = ScoreKing(game, s);
    game.minorsDeveloped[BLACK] = 1;
    EXPECT_EQ(ScoreKing(game, s) - waiting, threat);
}

TEST(ScoreKing, CastledOrMovedWithoutCastling) {
    // Stage 0 king on g1; castling outweighs the count of e1.
    PrepareFromFen("rnbq1rk1/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1RK1 w - - 0 1");
    ScoreAs(WHITE);
    const int16_t s = Sq("g1");
    struct Case {
        const char* what;
        int16_t castled, e1Moves, term;
    } cases[] = {
        {"castled", 1, 1, game.castledBonus},
        {"moved without castling", 0, 1, game.kingMovedPenalty},
        {"at home", 0, 0, 0},
    };
    game.hasCastled[WHITE] = 0;
    game.squareMoveCount[kingStartSquare[WHITE]] = 0;
    const int16_t home = ScoreKing(game, s);
    for (const Case& c : cases) {
        game.hasCastled[WHITE] = c.castled;
        game.squareMoveCount[kingStartSquare[WHITE]] = c.e1Moves;
        EXPECT_EQ(ScoreKing(game, s) - home, c.term) << c.what;
    }
    game.hasCastled[WHITE] = 0;
}

TEST(KingThreatScore, NeighbourhoodOfTheKing) {
    struct Case {
        const char* what;
        const char* fen;
        const char* king;
        int16_t weight;
        int16_t score;
    } cases[] = {
        // Stage 5. Black has only pawns, so no scan runs. Around e1 no pawn
        // stands (-6) and the pawns d3, e3, f3 take d2, e2 and f2 (-6).
        {"bare king under a pawn wall", "4k3/8/8/8/RNBQ1BNR/3ppp2/8/4K3 w - - 0 1", "e1", 6, -12},
        // The pawn e2 stands beside the king; d1, e2 and f1 are lost (-6).
        {"pawn beside the king", "4k3/8/8/8/RNBQ1BNR/3p1p2/4p3/4K3 w - - 0 1", "e1", 6, -6},
        // Stage 6. Queen h3 and knight f4 against g1 with pawns f2, g2, h2:
        // h2 is a defended square with one attacker (-3); g2 has two
        // attackers and e2 is undefended: n = 2, -20 x 4 / 16 = -5; the queen
        // with company on g2, defended only by the king: -16; g2 and h2 lost: -4.
        {"queen with a knight at the king", "7k/QR6/8/8/5n2/7q/5PPP/6K1 w - - 0 1", "g1", 4, -28},
        // Stage 7 without the knight: h2 and g2 single attackers (-3 twice),
        // no queen company, g2 and h2 lost: -2.
        {"lone queen at the king", "7k/QR6/8/8/8/7q/5PPP/6K1 w - - 0 1", "g1", 2, -8},
    };
    for (const Case& c : cases) {
        PrepareFromFen(c.fen);
        ASSERT_EQ(game.kingSafetyWeight, c.weight) << c.what;
        ScoreAs(WHITE);
        EXPECT_EQ(KingThreatScore(game, Sq(c.king)), c.score) << c.what;
    }
}

TEST(KingThreatScore, CountsThreatenedSquares) {
    // Stage 6 (kingSafetyWeight 4): white king g1, rook f1, pawns f2, g2,
    // h2 and a queen a8 (only for the stage); black queen d4, rook e8.
    // Diagonal scan: f2 is attacked by the queen alone and defended: -3;
    // h2 is not attacked. Straight scan: h1, g2 and f1 are not attacked, so
    // n = 0. Around the king pawns stand near and nowhere does the enemy
    // outnumber the defence. Score -3.
    PrepareFromFen("Q3r2k/8/8/8/3q4/8/5PPP/5RK1 w - - 0 1");
    ASSERT_EQ(game.kingSafetyWeight, 4);
    ScoreAs(WHITE);
    EXPECT_EQ(KingThreatScore(game, Sq("g1")), -3);
}

}  // namespace
