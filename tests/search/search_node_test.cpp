#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/score.h"
#include "search/hash_file.h"
#include "search/search.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "tests/search/search_fixture.h"

namespace search_test {
namespace {

using SearchNodeTest = SearchFixture;

constexpr int16_t FULL = 9999;

int16_t SearchRoot(int16_t side, int16_t depth, int16_t alpha = -FULL, int16_t beta = FULL) {
    int16_t repetitions = 0;
    return SearchNode(game, side, 1, depth, alpha, beta, game.principalVariation, &repetitions);
}

// A node one ply below the root, as the search reaches it.
int16_t SearchBelowRoot(int16_t side, int16_t depth, int16_t alpha, int16_t beta, int16_t* line) {
    int16_t repetitions = 0;
    return SearchNode(game, side, 2, depth, alpha, beta, line, &repetitions);
}

// An empty hash file, opened as at start-up, with the default reach of the
// search into it; closed and removed at the end of the test.
class WithHashFile : public SearchFixture {
protected:
    void SetUp() override {
        hashFileMinDepth = 4;
        hashFileMoveLimit = 40;
        std::FILE* file = std::fopen("zembrook.has", "wb");
        ASSERT_NE(file, nullptr);
        const uint8_t empty[HASH_RECORD_SIZE] = {};
        for (int r = 0; r < 2054; ++r) std::fwrite(empty, sizeof empty, 1, file);
        std::fclose(file);
        OpenHashFile();
        ASSERT_NE(hashFile, nullptr);
    }
    void TearDown() override {
        CloseHashFile();
        std::remove("zembrook.has");
        SearchFixture::TearDown();
    }
};

std::vector<int16_t> RootOrder() {
    std::vector<int16_t> words;
    for (int i = game.treeStart[1]; i < game.treeStart[2]; ++i)
        words.push_back(MoveWord(game.moveTree[i].from, game.moveTree[i].to));
    return words;
}

// Keeps only the given root moves, in this order, all with the same ordering score.
void RestrictRoot(const std::vector<const char*>& moves) {
    std::vector<MoveNode> kept;
    for (const char* text : moves) {
        const int index = RootIndex(Mv(text));
        ASSERT_GE(index, 0) << text;
        kept.push_back(game.moveTree[index]);
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        game.moveTree[i] = kept[i];
        game.moveTree[i].score = 0;
    }
    game.treeStart[2] = static_cast<int16_t>(kept.size());
}

TEST_F(SearchNodeTest, AKingCaptureReturnsAtOnceWithAnEmptyLine) {
    const int16_t side = SetUpPosition("4k3/8/8/8/8/8/8/4RK2 w - - 0 1", 4);
    PrepareRoot(side, 2);
    game.principalVariation[1] = 1234;
    EXPECT_EQ(SearchRoot(side, 2), 10000);
    EXPECT_EQ(game.principalVariation[1], 0);
    EXPECT_EQ(game.nodeCount, 1u);
}

TEST_F(SearchNodeTest, MateAndLostKingScores) {
    // Mate in one at the root scores 9998.
    int16_t side = SetUpPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 4);
    PrepareRoot(side, 2);
    EXPECT_EQ(SearchRoot(side, 2), 9998);
    EXPECT_EQ(game.principalVariation[1], Mv("c1c8"));
    EXPECT_TRUE(game.moveTree[0].flags & MOVE_EXACT);
    // Every move of a stalemated king loses it: the root result is -9999.
    side = SetUpPosition("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", 4);
    PrepareRoot(side, 2);
    EXPECT_EQ(SearchRoot(side, 2), -9999);
}

TEST_F(SearchNodeTest, ANewBestRootMoveGoesToTheFrontAndTheEarlierEntriesMoveUp) {
    // The rook can take the queen (d1d5), keep safe (d1e1) or hang (d1d4).
    const int16_t side = SetUpPosition("k7/8/8/3q4/8/8/2K5/3R4 w - - 0 1", 4);
    PrepareRoot(side, 2);
    RestrictRoot({"d1d4", "d1e1", "d1d5"});
    SearchRoot(side, 2);
    EXPECT_EQ(RootOrder(), (std::vector<int16_t>{Mv("d1d5"), Mv("d1e1"), Mv("d1d4")}));
    EXPECT_EQ(game.principalVariation[1], Mv("d1d5"));
    EXPECT_GT(game.moveTree[0].score, game.moveTree[1].score);
    EXPECT_GT(game.moveTree[1].score, game.moveTree[2].score);
}

TEST_F(SearchNodeTest, OfEqualScoresTheMoveWithMoreRepliesBecomesBest) {
    const int16_t side = SetUpPosition(nullptr, 4);
    PrepareRoot(side, 2);
    RestrictRoot({"g1f3", "b1c3", "e2e4"});
    // Final scores are not searched again: only the tie-break decides.
    const int16_t replies[] = {3, 7, 7};
    for (int i = 0; i < 3; ++i) {
        game.moveTree[i].score = 25;
        game.moveTree[i].replyCount = replies[i];
        game.moveTree[i].flags |= MOVE_EXACT;
    }
    EXPECT_EQ(SearchRoot(side, 2), 25);
    EXPECT_EQ(game.principalVariation[1], Mv("b1c3"));
    EXPECT_EQ(RootOrder(), (std::vector<int16_t>{Mv("b1c3"), Mv("g1f3"), Mv("e2e4")}));
}

TEST_F(SearchNodeTest, ReplyCountIsTheNumberOfRepliesAtOddPlies) {
    const int16_t side = SetUpPosition(nullptr, 4);
    PrepareRoot(side, 2);
    SearchRoot(side, 2);
    for (int i = game.treeStart[1]; i < game.treeStart[2]; ++i) EXPECT_EQ(game.moveTree[i].replyCount, 20) << i;
}

TEST_F(SearchNodeTest, AStalematingMoveIsADrawScoredWithContempt) {
    LoadTestLanguage();
    for (int16_t computer : {WHITE, BLACK}) {
        const int16_t side = SetUpPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 4);
        computerColor = computer;
        contempt = 30;
        PrepareRoot(side, 2);
        RestrictRoot({"c1c7"});
        game.drawMessage = "";
        SearchRoot(side, 2);
        const MoveNode& node = game.moveTree[0];
        EXPECT_EQ(node.score, computer == side ? 30 : -30);
        EXPECT_EQ(node.flags & (MOVE_DRAW | MOVE_EXACT), MOVE_DRAW | MOVE_EXACT);
        EXPECT_STREQ(game.drawMessage, Message(MSG_DRAWN_LINE));
    }
}

TEST_F(SearchNodeTest, WithoutTheCaptureExtensionRecapturesAreNotExtended) {
    const char* fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    uint32_t nodes[2] = {};
    for (int16_t on : {0, 1}) {
        const int16_t side = SetUpPosition(fen, 4);
        flags.captureExtensionOn = on;
        PrepareRoot(side, 3);
        SearchRoot(side, 3);
        nodes[on] = game.nodeCount;
    }
    EXPECT_LT(nodes[0], nodes[1]);
}

TEST_F(SearchNodeTest, TheFirstNodeReadsTheClockThenEveryThousandNodes) {
    const int16_t side = SetUpPosition(nullptr, 4);
    PrepareRoot(side, 1);
    fixedMoveTime = 100000;
    responseTime = 100000;
    SearchRoot(side, 1);
    ASSERT_LT(game.nodeCount, 1000u);
    EXPECT_EQ(nextTimeCheck, 1001u);
}

TEST_F(SearchNodeTest, ATimeoutUnwindsWithTheOrderingScoresAndKeepsTheLine) {
    const int16_t side = SetUpPosition(nullptr, 6);
    PrepareRoot(side, 4);
    for (int16_t i = game.treeStart[1]; i < game.treeStart[2]; ++i)
        PickNextMove(game, i, static_cast<int16_t>(game.treeStart[2] - 1));
    const int16_t firstOrderingScore = game.moveTree[0].score;
    game.principalVariation[1] = Mv("a2a3");
    game.principalVariation[2] = 0;
    // A key pressed earlier stops the search at its first node from depth 4 on.
    flags.keyInterrupt = 1;
    EXPECT_EQ(SearchRoot(side, 4), firstOrderingScore);
    EXPECT_TRUE(flags.searchTimeout);
    EXPECT_FALSE(flags.keyInterrupt);
    EXPECT_EQ(game.principalVariation[1], Mv("a2a3"));
    EXPECT_EQ(game.gameCount, 0);
}

TEST_F(SearchNodeTest, AnExactTableEntryEndsTheNodeWithItsScoreAndMove) {
    const int16_t side = SetUpPosition(nullptr, 4);
    PrepareRoot(side, 3);
    StoreTransTable(game, side, 37, 9, 2, Bound::Exact, Mv("e2e4"));
    int16_t line[MAX_PLY] = {};
    line[3] = Mv("e7e5");
    EXPECT_EQ(SearchBelowRoot(side, 3, -100, 100, line), 37);
    EXPECT_EQ(line[2], Mv("e2e4"));
    EXPECT_EQ(line[3], 0);
    EXPECT_EQ(game.nodeCount, 1u);
}

TEST_F(SearchNodeTest, ALowerBoundAboveBetaClosesTheWindowJustBelowIt) {
    const int16_t side = SetUpPosition(nullptr, 4);
    PrepareRoot(side, 3);
    StoreTransTable(game, side, 80, 9, 2, Bound::Lower, Mv("d2d4"));  // above beta: a lower bound
    int16_t line[MAX_PLY] = {};
    EXPECT_EQ(SearchBelowRoot(side, 3, -100, 60, line), 79);
    EXPECT_EQ(line[2], Mv("d2d4"));
    EXPECT_EQ(game.nodeCount, 1u);
}

using SearchNodeHashFileTest = WithHashFile;

TEST_F(SearchNodeHashFileTest, ARecordWhoseMoveIsInTheListEndsTheNodeAndEntersTheTable) {
    const int16_t side = SetUpPosition(nullptr, 8);
    PrepareRoot(side, 5);
    StoreHashFile(game, side, 37, 8, 2, 0, 100, Sq("e2"), Sq("e4"));  // an exact score
    GenerateMoves(game, side, 2);                                     // the list last generated at ply 2 holds e2e4
    int16_t line[MAX_PLY] = {};
    EXPECT_EQ(SearchBelowRoot(side, 5, -100, 100, line), 37);
    EXPECT_EQ(line[2], Mv("e2e4"));
    EXPECT_EQ(game.nodeCount, 1u);
    const ProbeResult entry = ProbeTransTable(game, side, 5, 2);
    ASSERT_TRUE(entry.hit);
    EXPECT_EQ(entry.bound, Bound::Lower) << "the table keeps the record's exact score as a lower bound";
    EXPECT_EQ(entry.score, 37);
    EXPECT_EQ(entry.move, Mv("e2e4"));
}

// A record whose move is not in the list is not taken: the node is searched
// in its own window, whatever the record's bound. An exact record used to
// leave the window shut, so that the node came back with a score beyond
// every mate.
TEST_F(SearchNodeHashFileTest, ARecordWhoseMoveIsNotInTheListIsNotTaken) {
    struct Case {
        const char* what;
        int16_t score, storeAlpha, storeBeta;
    };
    const Case cases[] = {
        {"exact", 37, 0, 100},
        {"lower bound above beta", 80, 0, 50},
        {"upper bound below alpha", -80, -50, 0},
    };
    for (const Case& c : cases) {
        const int16_t side = SetUpPosition(nullptr, 8);
        PrepareRoot(side, 5);
        StoreHashFile(game, side, c.score, 8, 2, c.storeAlpha, c.storeBeta, Sq("e2"), Sq("e4"));
        GenerateMoves(game, side ^ 1, 2);  // the list last generated at ply 2 is Black's
        int16_t line[MAX_PLY] = {};
        int16_t repetitions = 0;
        const int16_t withRecord = SearchNode(game, side, 2, 5, -60, 60, line, &repetitions);
        EXPECT_GT(game.nodeCount, 1u) << c.what;
        // The same search without the record.
        const int16_t withoutRecord = [&] {
            CloseHashFile();
            SetUpPosition(nullptr, 8);
            PrepareRoot(side, 5);
            GenerateMoves(game, side ^ 1, 2);
            const int16_t result = SearchNode(game, side, 2, 5, -60, 60, line, &repetitions);
            OpenHashFile();
            return result;
        }();
        EXPECT_EQ(withRecord, withoutRecord) << c.what;
        EXPECT_LT(withRecord, MATE_THRESHOLD) << c.what;
    }
}

TEST_F(SearchNodeHashFileTest, ARecordWhoseMoveIsNoMoveOfTheBoardIsNotTaken) {
    // A damaged record: e2 to a byte beyond the board whose low six bits are e4.
    const int16_t side = SetUpPosition(nullptr, 8);
    PrepareRoot(side, 5);
    StoreHashFile(game, side, 37, 8, 2, 0, 100, Sq("e2"), static_cast<int16_t>(Sq("e4") + 64));
    GenerateMoves(game, side, 2);  // the list last generated at ply 2 holds e2e4
    int16_t line[MAX_PLY] = {};
    SearchBelowRoot(side, 5, -60, 60, line);
    EXPECT_GT(game.nodeCount, 1u);
    EXPECT_NE(line[2], MoveWord(Sq("e2"), Sq("e4") + 64));
}

// Records of the positions after each of White's first moves whose score no
// search gives (stored as "Black takes the king", beyond it): they are not
// taken, and the computer plays its move. Taken, they made every move look
// lost beyond a mate, so that no move was played and none was ever again.
TEST_F(SearchNodeHashFileTest, RecordsWithScoresNoSearchGivesLeaveTheComputerItsMove) {
    const int16_t side = SetUpPosition(nullptr, 6);
    PrepareRoot(side, 1);
    for (int i = game.treeStart[1]; i < game.treeStart[2]; i++) {
        MoveUndo undo;
        int16_t scoreChange = 0;
        MakeMove(game, side, game.moveTree[i], undo, scoreChange);
        StoreHashFile(game, side ^ 1, 20000, 30, 0, 20000, 20000, Sq("e7"), Sq("e5"));
        UnmakeMove(game, side, game.moveTree[i], undo);
    }
    for (int round = 0; round < 2; round++) {
        SetUpPosition(nullptr, 6);
        SelectMove(game, side, SEARCH_PLAY);
        EXPECT_EQ(game.gameCount, 1) << "game " << round;
        EXPECT_FALSE(flags.gameOver) << "game " << round;
        EXPECT_GT(game.gameRecord[1].score, -MATE_THRESHOLD) << "game " << round;
    }
}

}  // namespace
}  // namespace search_test
