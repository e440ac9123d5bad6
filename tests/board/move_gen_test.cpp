/*
 * Pins down what GenerateMoves and GenerateCaptures write into the move tree: the moves, their
 * exact order, scores and flags, and the bounds of a ply's slice. The tests set up a position in
 * the shared global game, usually fetch the list through RootMoves, and compare it as coordinate
 * text. Two tests call the generators directly because they need another ply or a start index near
 * the end of the tree. Order matters as much as content, since PickNextMove takes the earliest of
 * equal scores. Changes to searchDepth and treeStart[1] are put back, because game outlives each
 * test.
 */
#include "board/move_gen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/make_move.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

using board_test::MoveText;
using board_test::PlayMoves;
using board_test::RootMoves;

// Joining the moves into one string lets a single comparison check their number, identity and
// order. An empty list gives an empty string.
std::string Texts(const std::vector<MoveNode>& moves) {
    std::string out;
    for (const MoveNode& node : moves) {
        if (!out.empty()) out += ' ';
        out += MoveText(node);
    }
    return out;
}

// The result points into the caller's vector, so that vector must stay alive and unchanged while
// the pointer is used. Callers therefore keep the list in a named local instead of passing
// RootMoves(...) directly.
const MoveNode* Find(const std::vector<MoveNode>& moves, const std::string& text) {
    for (const MoveNode& node : moves)
        if (MoveText(node) == text) return &node;
    return nullptr;
}

// Twenty moves: 16 by pawns from the h-file to the a-file, the single step before the double, then
// two for each knight, g1 before b1. Quiet moves all carry the base score -20000, so this order
// alone ranks them.
TEST(GenerateMoves, StartPositionOrder) {
    StartQuietGame(game);
    std::vector<MoveNode> moves = RootMoves(WHITE);
    EXPECT_EQ(Texts(moves),
              "h2h3 h2h4 g2g3 g2g4 f2f3 f2f4 e2e3 e2e4 d2d3 d2d4 c2c3 c2c4 b2b3 b2b4 a2a3 a2a4 "
              "g1f3 g1h3 b1a3 b1c3");
    for (const MoveNode& node : moves) {
        EXPECT_EQ(node.score, -20000) << MoveText(node);
        EXPECT_EQ(node.flags, 0) << MoveText(node);
        EXPECT_EQ(node.reply, 0) << MoveText(node);
    }
    // The moves of ply p fill moveTree from treeStart[p] up to, but not including, treeStart[p +
    // 1]. With 20 root moves, ply 2 therefore begins at index 20.
    EXPECT_EQ(game.treeStart[1], 0);
    EXPECT_EQ(game.treeStart[2], 20);
    EXPECT_EQ(game.treeEndPointer, &game.treeStart[2]);
}

// A quiet promotion adds 800, 600, 550 or 500 to -20000 for queen, knight, rook or bishop. Taking
// the rook on d8 adds another 549 to each, its value 550 less 1 for the pawn: -19200 + 549 =
// -18651 for the queen.
TEST(GenerateMoves, PromotionsComeInFourKindsWithTheirScores) {
    SetupTestPosition("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
    std::vector<MoveNode> moves = RootMoves(WHITE);
    const struct {
        const char* move;
        int16_t score;
        int16_t flags;
    } expected[] = {
        {"e7e8q", -19200, MOVE_PROMOTION + QUEEN},
        {"e7e8n", -19400, MOVE_PROMOTION + KNIGHT},
        {"e7e8r", -19450, MOVE_PROMOTION + ROOK},
        {"e7e8b", -19500, MOVE_PROMOTION + BISHOP},
        {"e7d8q", -18651, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN},
        {"e7d8n", -18851, MOVE_CAPTURE + MOVE_PROMOTION + KNIGHT},
        {"e7d8r", -18901, MOVE_CAPTURE + MOVE_PROMOTION + ROOK},
        {"e7d8b", -18951, MOVE_CAPTURE + MOVE_PROMOTION + BISHOP},
    };
    // The loop indexes eight entries, so a shorter list has to end the test here. The king's moves
    // may follow them.
    ASSERT_GE(moves.size(), 8u);
    for (size_t i = 0; i < 8; i++) {
        EXPECT_EQ(MoveText(moves[i]), expected[i].move);
        EXPECT_EQ(moves[i].score, expected[i].score) << expected[i].move;
        EXPECT_EQ(moves[i].flags, expected[i].flags) << expected[i].move;
    }
}

// The capture list puts e7d8q ahead of e7e8q, the reverse of the full list, and leaves out
// underpromotions. Both queen promotions score 1100; the captured rook adds nothing. No -20000
// base is applied here.
TEST(GenerateCaptures, OnlyQueenPromotionsAndCapturesScoredByValue) {
    SetupTestPosition("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
    std::vector<MoveNode> moves = RootMoves(WHITE, true);
    ASSERT_EQ(Texts(moves), "e7d8q e7e8q");
    EXPECT_EQ(moves[0].flags, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
    EXPECT_EQ(moves[1].flags, MOVE_PROMOTION + QUEEN);
    EXPECT_EQ(moves[0].score, 1100);
    EXPECT_EQ(moves[1].score, 1100);

    // Ordinary captures: squareScore of the victim + its value - the attacker's kind.
    SetupTestPosition("k7/8/8/3p4/8/4N3/8/K2Q4 w - - 0 1");
    // A distinctive value on the victim's square shows that squareScore enters the sum: the
    // queen's capture gets 7 + 100 - 5 = 102.
    game.squareScore[Sq("d5")] = 7;
    moves = RootMoves(WHITE, true);
    ASSERT_EQ(Texts(moves), "d1d5 e3d5");
    EXPECT_EQ(moves[0].score, 7 + 100 - QUEEN);
    EXPECT_EQ(moves[1].score, 7 + 100 - KNIGHT);
    EXPECT_EQ(moves[1].flags, MOVE_CAPTURE);
}

// In the full list a capture scores -20000 plus the victim's value less the attacker's kind, with
// 500 more for taking on the square the last move went to. Pawn takes queen gives 1100 - 1 - 20000
// = -18901, or -18401 with that bonus.
TEST(GenerateMoves, CaptureScores) {
    const struct {
        const char* fen;
        const char* lastTo;
        const char* move;
        int16_t score;
    } cases[] = {
        {"k7/8/8/3q4/4P3/8/8/K7 w - - 0 1", "d5", "e4d5", 500 + 1100 - 1 - 20000},
        {"k7/8/8/3q4/4P3/8/8/K7 w - - 0 1", "a2", "e4d5", 1100 - 1 - 20000},
        {"k7/8/8/3p4/8/8/8/K2Q4 w - - 0 1", "a2", "d1d5", 100 - 5 - 20000},
    };
    for (const auto& c : cases) {
        SetupTestPosition(c.fen);
        // Set by hand because no move has been played. The a2 cases aim it away from the capture,
        // so the bonus must not appear.
        game.lastMoveTo = Sq(c.lastTo);
        std::vector<MoveNode> moves = RootMoves(WHITE);
        const MoveNode* node = Find(moves, c.move);
        ASSERT_NE(node, nullptr) << c.move;
        EXPECT_EQ(node->score, c.score) << c.fen << " " << c.move;
        EXPECT_EQ(node->flags, MOVE_CAPTURE) << c.move;
    }
}

// A flagged pawn step scores 400 above the base, or 600 when it reaches the rank before promotion.
// That last kind is flagged even at ply 1 with depth 1. The other steps depend on ply and depth:
// at depth 5, plies 4 and 7 qualify while 3 and 8 do not, and at depth 1 ply 4 does not. The
// double step e2e4 stays unflagged.
TEST(GenerateMoves, PawnThreatRules) {
    const char* endgame = "k7/8/8/4P3/8/8/4P3/K7 w - - 0 1";  // kings and pawns only
    // Knights to queens of both sides, 2961 together is the limit.
    const char* heavy = "kq6/8/8/4P3/8/8/4P3/KRRRB3 w - - 0 1";  // 3105
    // One rook of the heavy position becomes a knight, which lowers the total by 200 and takes it
    // from above the limit to below it.
    const char* light = "kq6/8/8/4P3/8/8/4P3/KRRBN3 w - - 0 1";  // 2905
    const struct {
        const char* fen;
        int16_t side;
        int16_t ply;
        int16_t depth;
        const char* move;
        bool threat;
        int16_t score;
    } cases[] = {
        {endgame, WHITE, 1, 1, "e2e3", false, -20000},
        {endgame, WHITE, 3, 5, "e2e3", false, -20000},
        {endgame, WHITE, 4, 5, "e2e3", true, -19600},
        {endgame, WHITE, 4, 1, "e2e3", false, -20000},
        {endgame, WHITE, 7, 5, "e2e3", true, -19600},
        {endgame, WHITE, 8, 5, "e2e3", false, -20000},
        {endgame, WHITE, 4, 5, "e5e6", true, -19600},
        {endgame, WHITE, 4, 5, "e2e4", false, -20000},
        {heavy, WHITE, 4, 5, "e2e3", false, -20000},
        {light, WHITE, 4, 5, "e2e3", true, -19600},
        {"k7/8/8/8/8/4p3/8/K7 b - - 0 1", BLACK, 1, 1, "e3e2", true, -19400},
        {"k7/8/4P3/8/8/8/8/K7 w - - 0 1", WHITE, 1, 1, "e6e7", true, -19400},
    };
    for (const auto& c : cases) {
        SetupTestPosition(c.fen);
        game.searchDepth = c.depth;
        // The ply under test gets its own slice from index 0, so no moves need to be generated for
        // the plies before it. GenerateMoves then sets the end in treeStart[ply + 1].
        game.treeStart[c.ply] = 0;
        GenerateMoves(game, c.side, c.ply);
        const MoveNode* found = nullptr;
        for (int i = game.treeStart[c.ply]; i < game.treeStart[c.ply + 1]; i++)
            if (MoveText(game.moveTree[i]) == c.move) found = &game.moveTree[i];
        ASSERT_NE(found, nullptr) << c.move;
        EXPECT_EQ((found->flags & MOVE_PAWN_THREAT) != 0, c.threat) << c.fen << " ply " << c.ply << " " << c.move;
        EXPECT_EQ(found->score, c.score) << c.fen << " ply " << c.ply << " " << c.move;
    }
    game.searchDepth = 0;
}

// Requires the flag to be exactly MOVE_CASTLE, so the mere presence of a move with the right
// squares is not enough.
bool CanCastle(int16_t side, const char* move) {
    const std::vector<MoveNode> moves = RootMoves(side);
    const MoveNode* node = Find(moves, move);
    return node != nullptr && node->flags == MOVE_CASTLE;
}

// Each refusal is tested for both wings, which shows that it blocks only the wing it should. The
// king may not start on, cross or land on an attacked square; b1 lies on the rook's path only, so
// it must be empty but may be attacked.
TEST(Castle, TestRefusals) {
    const char* both = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    const struct {
        const char* fen;
        std::vector<const char*> moves;  // played first
        bool kingSide;
        bool queenSide;
        const char* why;
    } cases[] = {
        {both, {}, true, true, "allowed"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Kkq - 0 1", {}, true, false, "no queen-side right"},
        {both, {"e1f1", "e8f8", "f1e1", "f8e8"}, false, false, "king moved and came back"},
        {both, {"h1h2", "e8f8", "h2h1", "f8e8"}, false, true, "king's rook moved and came back"},
        {both, {"a1a2", "e8f8", "a2a1", "f8e8"}, true, false, "queen's rook moved and came back"},
        {"r3k2r/8/8/8/4r3/8/8/R3K2R w KQkq - 0 1", {}, false, false, "in check"},
        {"r3k2r/8/8/8/5r2/8/8/R3K2R w KQkq - 0 1", {}, false, true, "f1 attacked"},
        {"r3k2r/8/8/8/6r1/8/8/R3K2R w KQkq - 0 1", {}, false, true, "g1 attacked"},
        {"r3k2r/8/8/8/3r4/8/8/R3K2R w KQkq - 0 1", {}, true, false, "d1 attacked"},
        {"r3k2r/8/8/8/2r5/8/8/R3K2R w KQkq - 0 1", {}, true, false, "c1 attacked"},
        {"r3k2r/8/8/8/1r6/8/8/R3K2R w KQkq - 0 1", {}, true, true, "b1 attacked is no matter"},
        {"r3k2r/8/8/8/7r/8/8/R3K2R w KQkq - 0 1", {}, true, true, "h1 attacked is no matter"},
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", {}, true, false, "b1 occupied"},
        {"r3k2r/8/8/8/8/8/8/R3KN1R w KQkq - 0 1", {}, false, true, "f1 occupied"},
    };
    for (const auto& c : cases) {
        SetupTestPosition(c.fen);
        int16_t side = WHITE;
        // PlayMoves returns the side to move next, which feeds the following call. The four-move
        // sequences end with White to move and the pieces back where they began, so only
        // remembered rook or king moves can explain a refusal.
        for (const char* move : c.moves) side = PlayMoves({move}, side);
        EXPECT_EQ(CanCastle(WHITE, "e1g1"), c.kingSide) << c.why;
        EXPECT_EQ(CanCastle(WHITE, "e1c1"), c.queenSide) << c.why;
    }
    SetupTestPosition("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1");
    EXPECT_TRUE(CanCastle(BLACK, "e8g8"));
    EXPECT_TRUE(CanCastle(BLACK, "e8c8"));
    // The rights and the board are unchanged from the two successful checks above, so this flag
    // alone must block both wings.
    game.hasCastled[BLACK] = 1;
    EXPECT_FALSE(CanCastle(BLACK, "e8g8"));
    EXPECT_FALSE(CanCastle(BLACK, "e8c8"));
}

// Covers the edge files, two pawns able to take the same one (b4 before d4), and a pawn with enemy
// pawns on both sides, where only the en-passant square counts.
TEST(GenerateMoves, EnPassantCaptures) {
    const struct {
        const char* fen;
        int16_t side;
        const char* expected;  // the en-passant captures, in order
    } cases[] = {
        {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", WHITE, "e5f6"},
        {"4k3/8/8/8/Pp6/8/8/4K3 b - a3 0 1", BLACK, "b4a3"},
        {"4k3/8/8/8/6pP/8/8/4K3 b - h3 0 1", BLACK, "g4h3"},
        {"4k3/8/8/8/1pPp4/8/8/4K3 b - c3 0 1", BLACK, "b4c3 d4c3"},
        {"4k3/8/8/3pPp2/8/8/8/4K3 w - f6 0 1", WHITE, "e5f6"},
    };
    for (const auto& c : cases) {
        SetupTestPosition(c.fen);
        std::vector<MoveNode> enPassant;
        for (const MoveNode& node : RootMoves(c.side)) {
            if (!(node.flags & MOVE_EN_PASSANT)) continue;
            EXPECT_EQ(node.flags, MOVE_CAPTURE + MOVE_EN_PASSANT);
            EXPECT_EQ(node.score, -20000) << "no capture score: the to-square is empty";
            enPassant.push_back(node);
        }
        EXPECT_EQ(Texts(enPassant), c.expected) << c.fen;
        // GenerateCaptures leaves en passant out altogether, so code that relies on it alone will
        // not see these captures.
        for (const MoveNode& node : RootMoves(c.side, true)) EXPECT_FALSE(node.flags & MOVE_EN_PASSANT) << c.fen;
    }
    // After a real two-square step.
    StartQuietGame(game);
    // Here the en-passant square comes from making d7d5, not from a FEN. The move a7a6 only passes
    // the turn so that the e-pawn can reach e5.
    PlayMoves({"e2e4", "a7a6", "e4e5", "d7d5"});
    const std::vector<MoveNode> moves = RootMoves(WHITE);
    const MoveNode* capture = Find(moves, "e5d6");
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->flags, MOVE_CAPTURE + MOVE_EN_PASSANT);
}

TEST(GenerateMoves, PiecesFromTheEndOfTheListThenCastlingThenEnPassant) {
    SetupTestPosition("4k3/8/8/3pP3/8/8/8/R3K2R w KQ d6 0 1");
    const std::vector<MoveNode> moves = RootMoves(WHITE);
    // Stops before n - 4 below, which would wrap round to a huge index on a shorter list because
    // size_t is unsigned.
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(MoveText(moves.front()), "e5e6") << "the pawn is last in the list, so it comes first";
    EXPECT_EQ(MoveText(moves[1]), "h1h2") << "then the rook on h1, whose first ray on the board goes up";
    const size_t n = moves.size();
    EXPECT_EQ(MoveText(moves[n - 4]), "e1f2") << "the king's own moves end the pieces";
    EXPECT_EQ(MoveText(moves[n - 3]), "e1g1");
    EXPECT_EQ(moves[n - 3].flags, MOVE_CASTLE);
    EXPECT_EQ(MoveText(moves[n - 2]), "e1c1");
    EXPECT_EQ(moves[n - 2].flags, MOVE_CASTLE);
    EXPECT_EQ(MoveText(moves[n - 1]), "e5d6");
    EXPECT_EQ(moves[n - 1].flags, MOVE_CAPTURE + MOVE_EN_PASSANT);
}

// Only 40 entries are left, yet the start position's 20 moves must be cut short: the generator
// stops with room to spare instead of filling the tree to its last slot.
TEST(GenerateMoves, StopsBeforeTheTreeRunsOut) {
    StartQuietGame(game);
    game.treeStart[1] = MOVE_TREE_SIZE - 40;
    GenerateMoves(game, WHITE, 1);
    EXPECT_GT(game.treeStart[2], game.treeStart[1]);
    EXPECT_LE(game.treeStart[2], MOVE_TREE_SIZE);
    EXPECT_LT(game.treeStart[2] - game.treeStart[1], 20);
    game.treeStart[1] = MOVE_TREE_SIZE - 40;
    GenerateCaptures(game, WHITE, 1);
    EXPECT_LE(game.treeStart[2], MOVE_TREE_SIZE);
    game.treeStart[1] = 0;
}

}  // namespace
