// The helper threads of a parallel search, and the copy of a worker that
// they start from.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "board/legal_moves.h"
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
// this one): each search ends with its helpers joined, counts their nodes,
// and plays a legal move of its own. (A mate found at once can end a search
// before a helper has searched a node.)
TEST_F(SearchThreads, FourThreadsSearchTheBenchPositionsAndPlayALegalMove) {
    uint64_t helperNodes = 0;
    for (const char* fen : UCI_BENCH_POSITIONS) {
        SCOPED_TRACE(fen);
        const int16_t side = SetUpPosition(fen, 5);
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        searchThreads = 4;
        SelectMove(game, side, SEARCH_PONDER);
        helperNodes += HelperNodeCount();
        EXPECT_EQ(SearchedNodeCount(game), game.nodeCount + HelperNodeCount());
        EXPECT_GE(FindMove(legal, game.bestNode), 0);
        EXPECT_TRUE(flags.searchTimeout);
    }
    EXPECT_GT(helperNodes, 100000u);
}

// With one thread nothing runs beside the search and no helper nodes are
// counted, also after a search with helpers.
TEST_F(SearchThreads, OneThreadSearchesAlone) {
    const int16_t side = SetUpPosition(nullptr, 4);
    searchThreads = 3;
    SelectMove(game, side, SEARCH_PONDER);
    EXPECT_GT(HelperNodeCount(), 0u);
    searchThreads = 1;
    SetUpPosition(nullptr, 4);
    SelectMove(game, side, SEARCH_PONDER);
    EXPECT_EQ(HelperNodeCount(), 0u);
    EXPECT_EQ(SearchedNodeCount(game), game.nodeCount);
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

}  // namespace
