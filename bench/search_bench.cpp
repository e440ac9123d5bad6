// Search speed: a fixed-depth search over a fixed set of positions (the node
// total is the same on every run of the same build), and a fixed-time search
// of the same positions for comparison with other programs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "board/fen.h"
#include "board/move_tables.h"
#include "book/book.h"
#include "driver/game_state.h"
#include "platform/platform.h"
#include "search/search.h"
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

// Openings, middlegames and endings, both colours to move.
const char* const BENCH_POSITIONS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/pp3k2/2p5/3p1p2/3P1P2/2P5/PP3K2/8 b - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
};
constexpr int16_t BENCH_DEPTH = 5;
constexpr int32_t BENCH_SECONDS_PER_POSITION = 2;

void StartProgramTables() {
    static bool done = false;
    if (done) return;
    InitDistanceTables();
    InitMoveTables();
    SeedRandom(1);
    FillHashCodes();
    AllocateTransTable();
    rehashLimit = 5;
    done = true;
}

// A new game on the position, with the book out of the way.
int16_t SetUpPosition(const char* fen) {
    firstGameDone = 1;
    NewGame();
    int16_t side = WHITE;
    char error[128] = "";
    if (!SetupFen(fen, side, error, sizeof error)) {
        std::fprintf(stderr, "bad bench position %s: %s\n", fen, error);
        std::exit(1);
    }
    flags.fromStartPosition = 0;
    bookUses = 0;
    computerColor = side;
    opponentColor = side ^ 1;
    return side;
}

// The move chosen, from-square and to-square as in "e2e4".
std::string MoveText(const MoveNode& node) {
    std::string text;
    for (int square : {node.from & 0x3F, node.to & 0x3F}) {
        text += static_cast<char>('a' + (square & 7));
        text += static_cast<char>('1' + (square >> 3));
    }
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
        for (const char* fen : BENCH_POSITIONS) {
            const int16_t side = SetUpPosition(fen);
            timeControlOn = 0;
            fixedMoveTime = 0;
            maxSearchDepth = BENCH_DEPTH;
            const uint64_t allocationsBefore = allocationCount;
            SelectMove(side, SEARCH_PONDER);
            allocations += allocationCount - allocationsBefore;
            searchDepth = 0;
            total += nodeCount;
            moves += (moves.empty() ? "" : " ") + MoveText(bestNode);
        }
    }
    state.SetLabel(moves);
    state.counters["nodes"] = static_cast<double>(total);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["nps"] = benchmark::Counter(static_cast<double>(total) * state.iterations(),
                                               benchmark::Counter::kIsRate);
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
        for (const char* fen : BENCH_POSITIONS) {
            const int16_t side = SetUpPosition(fen);
            timeControlOn = 0;
            fixedMoveTime = BENCH_SECONDS_PER_POSITION * 100;
            maxSearchDepth = MAX_SEARCH_DEPTH;
            SelectMove(side, SEARCH_PLAY);
            total += nodeCount;
        }
    }
    fixedMoveTime = 0;
    state.counters["nodes"] = static_cast<double>(total);
    state.counters["seconds_per_position"] = BENCH_SECONDS_PER_POSITION;
    state.counters["nps"] = benchmark::Counter(static_cast<double>(total) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(SearchFixedTime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
