// Search speed: a fixed-depth search over a fixed set of positions (the node
// total is the same on every run of the same build), and a fixed-time search
// of the same positions for comparison with other programs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "board/fen.h"
#include "board/long_algebraic.h"
#include "book/book.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "search/bench_positions.h"
#include "search/search.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "search/trans_table.h"

// Every allocation of the bench process is counted, so that the benchmark
// can show that a search allocates nothing. The replaced operators pair
// malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
uint64_t allocationCount = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

constexpr int32_t BENCH_SECONDS_PER_POSITION = 2;

void StartProgramTables() {
    static bool done = false;
    if (done) return;
    StartEngineTables(game);
    rehashLimit = 5;
    done = true;
}

// A new game on the position, with the book out of the way.
int16_t SetUpPosition(const char* fen) {
    StartQuietGame(game);
    int16_t side = WHITE;
    char error[128] = "";
    if (!SetupFen(game, fen, side, error, sizeof error)) {
        std::fprintf(stderr, "bad bench position %s: %s\n", fen, error);
        std::exit(1);
    }
    flags.fromStartPosition = 0;
    bookUses = 0;
    computerColor = side;
    opponentColor = side ^ 1;
    return side;
}

// The move chosen, as in "e2e4".
std::string MoveText(const MoveNode& node) {
    char text[LONG_MOVE_TEXT_SIZE];
    WriteLongMove(node, text);
    return text;
}

// Searches every position silently to BENCH_DEPTH without a time limit. The
// label lists the moves chosen, which like the node total stay the same for
// as long as the search plays the same.
void SearchFixedDepth(benchmark::State& state) {
    StartProgramTables();
    uint64_t total = 0;
    uint64_t allocations = 0;
    std::string moves;
    for (auto _ : state) {
        total = 0;
        allocations = 0;
        moves.clear();
        for (const char* fen : FIXED_DEPTH_BENCH_POSITIONS) {
            const int16_t side = SetUpPosition(fen);
            timeControlOn = 0;
            fixedMoveTime = 0;
            maxSearchDepth = BENCH_DEPTH;
            const uint64_t allocationsBefore = allocationCount;
            SelectMove(game, side, SEARCH_PONDER);
            allocations += allocationCount - allocationsBefore;
            game.searchDepth = 0;
            total += game.nodeCount;
            if (!moves.empty()) moves += ' ';
            moves += MoveText(game.bestNode);
        }
    }
    state.SetLabel(moves);
    state.counters["nodes"] = static_cast<double>(total);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["nps"] =
        benchmark::Counter(static_cast<double>(total) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchFixedDepth)->Unit(benchmark::kMillisecond);

// Searches every position for BENCH_SECONDS_PER_POSITION, as a computer move
// with a fixed time per move, on a clock with millisecond steps.
void SearchFixedTime(benchmark::State& state) {
    StartProgramTables();
    platform::UseMillisecondClock();
    uint64_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const char* fen : FIXED_DEPTH_BENCH_POSITIONS) {
            const int16_t side = SetUpPosition(fen);
            timeControlOn = 0;
            fixedMoveTime = BENCH_SECONDS_PER_POSITION * 100;
            maxSearchDepth = MAX_SEARCH_DEPTH;
            SelectMove(game, side, SEARCH_PLAY);
            total += game.nodeCount;
        }
    }
    fixedMoveTime = 0;
    state.counters["nodes"] = static_cast<double>(total);
    state.counters["seconds_per_position"] = BENCH_SECONDS_PER_POSITION;
    state.counters["nps"] =
        benchmark::Counter(static_cast<double>(total) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(SearchFixedTime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
