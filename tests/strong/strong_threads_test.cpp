// The strong search with helper threads: the shared table never mixes two
// positions' entries, the nodes of every thread are counted and reported,
// the helpers have ended when the search returns, a depth limit holds for
// every thread, and zembrook-uci's stop ends a four-thread infinite search,
// its quit the engine.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/legal_moves.h"
#include "board/long_algebraic.h"
#include "platform/platform.h"
#include "search/bench_positions.h"
#include "search/search_threads.h"
#include "strong/strong_search.h"
#include "strong/strong_table.h"
#include "tests/search/search_fixture.h"
#include "tests/support/engine_process.h"
#include "tests/support/test_support.h"

namespace {

using search_test::SearchFixture;

constexpr uint64_t HELPER_NODES_BEFORE_STOP = 200000;
// A bound on waiting for the engine's answer, generous for the sanitizer
// builds on a loaded machine: it only keeps a broken engine from hanging
// the test.
constexpr int64_t ANSWER_BOUND_MS = 15000;

// A reported line's nodes, with the helpers' count when it was reported.
struct ReportedNodes {
    uint64_t line;
    uint64_t helpers;
};
std::vector<ReportedNodes> reported;

void KeepReportedNodes(const StrongLine& line) { reported.push_back({line.nodes, StrongHelperNodeCount()}); }

// The key-waiting hook, which runs at the playing thread's clock readings:
// stops the search once the helpers have searched a good many nodes.
bool StopOnceTheHelpersSearched() {
    if (StrongHelperNodeCount() >= HELPER_NODES_BEFORE_STOP) flags.searchTimeout = 1;
    return false;
}

class StrongThreads : public SearchFixture {
protected:
    void SetUp() override {
        reported.clear();
        ClearStrongTable();
    }
    void TearDown() override {
        searchThreads = 1;
        strongLineReport = nullptr;
        platform::SetKeyWaitingHook(nullptr);
        SearchFixture::TearDown();
    }

    // A search that the depth limit or the hook ends, its lines reported.
    SearchResult Run(int16_t side, int16_t depthLimit) {
        SearchRequest request;
        request.side = side;
        request.depthLimit = depthLimit;
        request.fixedMoveTime = 1 << 30;  // the clock is read, and never runs out
        request.useBook = false;
        strongLineReport = KeepReportedNodes;
        return StrongSearch(game, request);
    }

    bool IsLegal(int16_t side, const MoveNode& move) {
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        return FindMove(legal, move) >= 0;
    }
};

// Threads storing the entries of different positions into one slot at once,
// while another probes it: whatever the probe finds is the entry of the
// position probed, never a mix of two.
TEST(StrongThreadsTable, ASlotWrittenByThreadsAtOnceNeverMixesTwoPositions) {
    constexpr int WRITERS = 3;
    constexpr int STORES = 100000;
    ASSERT_TRUE(ResizeStrongTable(1));
    // Keys that differ above the slot index only: they share slot 5. Each
    // position's entry carries its own number as score and move.
    const auto key = [](int position) { return (static_cast<uint64_t>(position) << 40) | 5; };
    std::atomic<int> running{WRITERS};
    std::vector<std::thread> writers;
    for (int position = 1; position <= WRITERS; ++position) {
        writers.emplace_back([&, position] {
            for (int i = 0; i < STORES; ++i)
                StoreStrongTable(key(position), position, 5, StrongBound::Exact, static_cast<int16_t>(position), 0);
            --running;
        });
    }
    int hits = 0, mixed = 0;
    while (running > 0) {
        for (int position = 1; position <= WRITERS; ++position) {
            const StrongProbe probe = ProbeStrongTable(key(position));
            if (!probe.hit) continue;
            ++hits;
            if (probe.score != position || probe.move != position || probe.depth != 5) ++mixed;
        }
    }
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(mixed, 0) << "of " << hits << " hits";
    EXPECT_TRUE(ResizeStrongTable(16));
}

// Four threads stopped once the helpers have searched: the result and the
// lines count the playing thread's nodes on top of the helpers', and no
// helper searches on after the search returns. One thread again: no helper
// nodes.
TEST_F(StrongThreads, TheNodesOfEveryThreadAreCountedAndNoHelperOutlivesTheSearch) {
    const int16_t side = SetUpPosition(UCI_BENCH_POSITIONS[1], 0);
    searchThreads = 4;
    platform::SetKeyWaitingHook(StopOnceTheHelpersSearched);
    const SearchResult result = Run(side, 0);
    EXPECT_TRUE(IsLegal(side, result.move));
    const uint64_t helperNodes = StrongHelperNodeCount();
    EXPECT_GE(helperNodes, HELPER_NODES_BEFORE_STOP);
    EXPECT_GT(result.nodes, helperNodes);
    EXPECT_EQ(StrongNodeCount(), result.nodes);
    ASSERT_FALSE(reported.empty());
    EXPECT_GT(reported.back().line, reported.back().helpers);
    EXPECT_LE(reported.back().line, result.nodes);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(StrongHelperNodeCount(), helperNodes);

    platform::SetKeyWaitingHook(nullptr);
    searchThreads = 1;
    const SearchResult alone = Run(side, 5);
    EXPECT_EQ(StrongHelperNodeCount(), 0u);
    EXPECT_EQ(StrongNodeCount(), alone.nodes);
}

// The helpers a ply deeper stop at the depth limit too: the result and the
// last line are of that depth, whichever thread completed it first.
TEST_F(StrongThreads, TheDepthLimitHoldsForEveryThread) {
    for (const char* fen : {UCI_BENCH_POSITIONS[0], UCI_BENCH_POSITIONS[7]}) {
        SCOPED_TRACE(fen);
        const int16_t side = SetUpPosition(fen, 0);
        searchThreads = 4;
        reported.clear();
        const SearchResult result = Run(side, 6);
        EXPECT_EQ(result.depth, 6);
        EXPECT_TRUE(IsLegal(side, result.move));
        EXPECT_GT(StrongHelperNodeCount(), 0u);
    }
}

// zembrook-uci with four threads: an infinite search goes on until stop,
// which ends it with a legal best move, and nothing of it comes after.
const std::string ENGINE_PATH = ZEMBROOK_BINARY_DIR "/zembrook-uci";

TEST(StrongThreadsSession, StopEndsAFourThreadInfiniteSearch) {
    using Clock = std::chrono::steady_clock;
    if (access(ENGINE_PATH.c_str(), X_OK) != 0) GTEST_SKIP() << "zembrook-uci is not built";
    match::EngineProcess engine;
    ASSERT_TRUE(engine.Start({ENGINE_PATH}));
    // The lines up to the first that starts with prefix.
    auto linesUpTo = [&engine](const std::string& prefix) {
        std::vector<std::string> lines;
        std::string line;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ANSWER_BOUND_MS);
        while (lines.empty() || lines.back().compare(0, prefix.size(), prefix) != 0) {
            const int64_t left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || engine.ReadLine(line, left) != match::ReadStatus::Line) {
                ADD_FAILURE() << "no line starting with \"" << prefix << "\"";
                break;
            }
            lines.push_back(line);
        }
        return lines;
    };
    const char* fen = UCI_BENCH_POSITIONS[2];
    const std::vector<std::string> commands = {"setoption name Search value strong", "setoption name Threads value 4",
                                               std::string("position fen ") + fen, "go infinite", "isready"};
    for (const std::string& command : commands) EXPECT_TRUE(engine.Send(command));
    for (const std::string& line : linesUpTo("readyok")) EXPECT_NE(line.compare(0, 8, "bestmove"), 0) << line;
    usleep(300000);
    EXPECT_TRUE(engine.Send("stop"));
    const std::vector<std::string> answer = linesUpTo("bestmove");
    ASSERT_FALSE(answer.empty());
    std::istringstream words(answer.back());
    std::string bestmove, move;
    words >> bestmove >> move;
    const int16_t side = SetupTestPosition(fen);
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    EXPECT_GE(FindMoveByText(legal, move.c_str()), 0) << answer.back();
    EXPECT_TRUE(engine.Send("isready"));
    EXPECT_EQ(linesUpTo("readyok"), std::vector<std::string>{"readyok"});
}

// quit during a four-thread search ends the engine normally, the helpers
// stopped first: a helper thread still running at the exit would abort it.
TEST(StrongThreadsSession, QuitDuringAFourThreadSearchEndsTheEngineNormally) {
    if (access(ENGINE_PATH.c_str(), X_OK) != 0) GTEST_SKIP() << "zembrook-uci is not built";
    const std::string command =
        "(printf 'setoption name Search value strong\\nsetoption name Threads value 4\\n"
        "position startpos\\ngo infinite\\n'; sleep 0.5; echo quit) | '" +
        ENGINE_PATH + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
