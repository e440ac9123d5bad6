// The helper threads of a parallel search, and the copy of a worker that
// they start from.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "board/legal_moves.h"
#include "core/score.h"
#include "platform/platform.h"
#include "search/bench_positions.h"
#include "search/search.h"
#include "search/search_threads.h"
#include "tests/board/board_helpers.h"
#include "tests/search/search_fixture.h"

namespace {

using search_test::SearchFixture;

// What a search that plays nothing found.
struct SearchOutcome {
    uint32_t nodes;
    int16_t move;
    int16_t score;
    int16_t depth;
    std::vector<int16_t> line;
};

SearchOutcome PonderOver(Worker& w, int16_t side) {
    ClearTransTable();
    SelectMove(w, side, SEARCH_PONDER);
    SearchOutcome outcome{w.nodeCount, MoveWord(w.bestNode), w.rootScore, w.searchDepth, {}};
    for (int ply = 1; ply < MAX_PLY && w.principalVariation[ply] != 0; ++ply)
        outcome.line.push_back(w.principalVariation[ply]);
    return outcome;
}

class SearchThreads : public SearchFixture {
protected:
    void TearDown() override {
        searchThreads = 1;
        platform::SetKeyWaitingHook(nullptr);
        SearchFixture::TearDown();
    }
};

// A copied worker has the whole of the original: anything the copy left out
// would leave its search, in a thread of its own, on other ground, with
// other nodes. The game has moves on its record, and the knights came home,
// so that the record and the repetition counters count.
TEST_F(SearchThreads, ACopiedWorkerSearchesExactlyAsTheOriginal) {
    SetUpPosition(nullptr, 6);
    const int16_t side = board_test::PlayMoves({"g1f3", "g8f6", "f3g1", "f6g8", "e2e4", "e7e5"});
    computerColor = side;
    opponentColor = side ^ 1;
    static Worker copy;  // large: kept out of the stack
    copy = game;
    const SearchOutcome here = PonderOver(game, side);

    SearchOutcome there{};
    std::thread([&] { there = PonderOver(copy, side); }).join();
    EXPECT_GT(here.nodes, 1000u);
    EXPECT_EQ(there.nodes, here.nodes);
    EXPECT_EQ(there.move, here.move);
    EXPECT_EQ(there.score, here.score);
    EXPECT_EQ(there.depth, here.depth);
    EXPECT_EQ(there.line, here.line);
}

// The bench positions with four threads (the thread-sanitizer build runs
// this one): each search ends with its helpers joined and plays a legal
// move, and the nodes the game record keeps for the move are those of all
// threads. (A mate found at once can end a search before a helper has
// searched a node.)
TEST_F(SearchThreads, FourThreadsSearchTheBenchPositionsAndPlayALegalMove) {
    uint64_t recordedNodes = 0, playingThreadNodes = 0;
    for (const char* fen : UCI_BENCH_POSITIONS) {
        SCOPED_TRACE(fen);
        const int16_t side = SetUpPosition(fen, 5);
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        searchThreads = 4;
        SelectMove(game, side, SEARCH_PLAY);
        recordedNodes += static_cast<uint32_t>(game.gameRecord[game.gameCount].nodes);
        playingThreadNodes += game.nodeCount;
        EXPECT_GE(FindMove(legal, game.bestNode), 0);
        EXPECT_TRUE(flags.searchTimeout);
    }
    EXPECT_GT(recordedNodes, playingThreadNodes + 100000u);
}

// Stops the search once the helpers have searched a few thousand nodes.
bool StopOnceTheHelpersSearched() {
    if (HelperNodeCount() >= 5000) flags.searchTimeout = 1;
    return false;
}

// With one thread nothing runs beside the search and no helper nodes are
// counted, also after a search with helpers. (The search with helpers goes
// on until they have searched, however late they start.)
TEST_F(SearchThreads, OneThreadSearchesAlone) {
    const int16_t side = SetUpPosition(nullptr, 0);
    fixedMoveTime = 1 << 30;  // the clock is read, and never runs out
    platform::SetKeyWaitingHook(StopOnceTheHelpersSearched);
    searchThreads = 3;
    SelectMove(game, side, SEARCH_PONDER);
    EXPECT_GE(HelperNodeCount(), 5000u);
    platform::SetKeyWaitingHook(nullptr);
    searchThreads = 1;
    SetUpPosition(nullptr, 4);
    SelectMove(game, side, SEARCH_PONDER);
    EXPECT_EQ(HelperNodeCount(), 0u);
    EXPECT_EQ(SearchedNodeCount(game), game.nodeCount);
}

// What a helper's iterative deepening left in its worker.
struct HelperOutcome {
    int16_t completedDepth;
    int16_t depth;
    int16_t move;
    int16_t score;
    std::vector<int16_t> line;
};

HelperOutcome OutcomeOf(const Worker& w, int16_t completedDepth) {
    HelperOutcome outcome{completedDepth, w.searchDepth, MoveWord(w.bestNode), w.rootScore, {}};
    for (int ply = 1; ply < MAX_PLY && w.principalVariation[ply] != 0; ++ply)
        outcome.line.push_back(w.principalVariation[ply]);
    return outcome;
}

// A helper stopped in the middle of an iteration leaves the result of the
// last one it completed, exactly as a helper that ends at that depth; the
// first thread through the iteration at the depth limit stops the search.
TEST_F(SearchThreads, AStoppedHelperLeavesItsLastCompletedIteration) {
    const int16_t side = SetUpPosition(nullptr, 1);
    SelectMove(game, side, SEARCH_PONDER);  // the root list, as a search starts it
    static Worker start, stopped, ended;    // large: kept out of the stack
    std::atomic<uint32_t> helperNodes{0};
    start = game;
    start.searchDepth = 0;
    start.searchHelper = true;
    start.helperNodeSlot = &helperNodes;

    ClearTransTable();
    flags.searchTimeout = 0;
    stopped = start;
    stopped.depthLimit = MAX_SEARCH_DEPTH;  // only the stop ends it
    int16_t stoppedDepth = 0;
    std::thread helper([&] { stoppedDepth = DeepenHelperSearch(stopped, side, 90, 90, 0); });
    while (helperNodes.load() < 300000) std::this_thread::yield();
    flags.searchTimeout = 1;
    helper.join();
    ASSERT_GE(stoppedDepth, 3);

    ClearTransTable();
    flags.searchTimeout = 0;
    ended = start;
    ended.depthLimit = stoppedDepth;
    const int16_t endedDepth = DeepenHelperSearch(ended, side, 90, 90, 0);
    EXPECT_TRUE(flags.searchTimeout);
    const HelperOutcome there = OutcomeOf(stopped, stoppedDepth);
    const HelperOutcome here = OutcomeOf(ended, endedDepth);
    EXPECT_EQ(there.completedDepth, here.completedDepth);
    EXPECT_EQ(there.depth, stoppedDepth);
    EXPECT_EQ(here.depth, stoppedDepth);
    EXPECT_EQ(there.move, here.move);
    EXPECT_EQ(there.score, here.score);
    EXPECT_EQ(there.line, here.line);
    ASSERT_FALSE(here.line.empty());
    EXPECT_EQ(here.line.front(), here.move);
}

// The playing thread takes a helper's completed iteration only when it is
// at least as deep as its own and heads with a move it searches.
TEST_F(SearchThreads, AHelperResultIsTakenWhenDeepEnoughAndARootMoveOfThePlayingThread) {
    const char* fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    static Worker playing, helper, w, h;  // large: kept out of the stack
    int16_t side = SetUpPosition(fen, 5);
    SelectMove(game, side, SEARCH_PONDER);
    helper = game;
    side = SetUpPosition(fen, 3);
    SelectMove(game, side, SEARCH_PONDER);
    playing = game;
    ASSERT_EQ(helper.searchDepth, 5);
    ASSERT_EQ(playing.searchDepth, 3);
    const int16_t helperMove = MoveWord(helper.bestNode);
    // Another legal move of the position than the helper's.
    const int16_t otherMove = MoveWord(playing.moveTree[MoveWord(playing.moveTree[0]) == helperMove ? 1 : 0]);

    const struct {
        const char* name;
        int16_t completedDepth;
        void (*change)(Worker& playing, Worker& helper, int16_t helperMove, int16_t otherMove);
        bool taken;
    } cases[] = {
        {"deeper", 5, [](Worker&, Worker&, int16_t, int16_t) {}, true},
        {"as deep", 3, [](Worker&, Worker&, int16_t, int16_t) {}, true},
        {"shallower", 2, [](Worker&, Worker&, int16_t, int16_t) {}, false},
        {"none completed", 0, [](Worker& p, Worker&, int16_t, int16_t) { p.searchDepth = 0; }, false},
        {"the move passed over by the playing thread", 5,
         [](Worker& p, Worker&, int16_t move, int16_t) {
             for (int16_t i = p.treeStart[1]; i < p.treeStart[2]; ++i)
                 if (MoveWord(p.moveTree[i]) == move) p.moveTree[i].score = NOT_SEARCHED;
         },
         false},
        {"a move not in the playing thread's list", 5,
         [](Worker&, Worker& hw, int16_t, int16_t) {
             hw.bestNode.from = 0;  // a1a3: the rook cannot go through its pawn
             hw.bestNode.to = 16;
             hw.principalVariation[1] = MoveWord(hw.bestNode);
         },
         false},
        {"a line that another move heads", 5,
         [](Worker&, Worker& hw, int16_t, int16_t other) { hw.principalVariation[1] = other; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = playing;
        h = helper;
        c.change(w, h, helperMove, otherMove);
        const HelperOutcome before = OutcomeOf(w, w.searchDepth);
        const HelperOutcome offered = OutcomeOf(h, c.completedDepth);
        EXPECT_EQ(TakeHelperResult(w, h, c.completedDepth), c.taken);
        const HelperOutcome after = OutcomeOf(w, w.searchDepth);
        const HelperOutcome& expected = c.taken ? offered : before;
        EXPECT_EQ(after.depth, c.taken ? c.completedDepth : before.depth);
        EXPECT_EQ(after.move, expected.move);
        EXPECT_EQ(after.score, expected.score);
        EXPECT_EQ(after.line, expected.line);
        if (c.taken) {
            EXPECT_EQ(w.previousLine[2], h.principalVariation[2]);  // the hint follows the line
        }
    }
}

// A search stopped before it starts (a book move, no move at all) starts no
// helper.
TEST_F(SearchThreads, ASearchWithNoMoveToSearchStartsNoHelper) {
    // White's men block each other: the generator finds no move at all.
    const int16_t side = SetUpPosition("7k/8/8/8/1p6/pPp5/PRP5/KB6 w - - 0 1", 4);
    searchThreads = 4;
    SelectMove(game, side, SEARCH_PONDER);
    EXPECT_EQ(HelperNodeCount(), 0u);
}

// Depth pacing: a helper goes on at least a depth past its own, catches up
// with the playing thread's depth (plus the plies it keeps ahead), passes
// over the depths half the threads search already, and never goes beyond
// the limit. Four threads; the playing thread searches depth 6, and two
// threads search depth 7.
TEST_F(SearchThreads, HelpersKeepPaceAndSpreadOverTheDepthsAhead) {
    searchThreads = 4;
    ResetDepthPacing();
    EnterDepth(6, true);
    EnterDepth(7, false);
    EnterDepth(7, false);
    struct Case {
        const char* what;
        int depth, ahead, limit, next;
    } const cases[] = {
        {"behind: catches up with the playing thread", 2, 0, 30, 6},
        {"behind, a ply ahead: passes over crowded depth 7", 2, 1, 30, 8},
        {"ahead already: the next depth", 9, 0, 30, 10},
        {"at the playing depth: crowded 7 passed over", 6, 0, 30, 8},
        {"the limit is never passed", 2, 1, 7, 7},
        {"a first depth", 0, 0, 30, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(NextHelperDepth(c.depth, c.ahead, c.limit), c.next) << c.what;
    // Once one of the two leaves depth 7 it is no longer crowded.
    LeaveDepth(7);
    EXPECT_EQ(NextHelperDepth(6, 0, 30), 7);
    ResetDepthPacing();
    EXPECT_EQ(NextHelperDepth(0, 1, 30), 1);
}

}  // namespace
