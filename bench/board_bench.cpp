// Board speed: perft nodes per second, move generation and make/unmake on a
// middlegame position.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "board/fen.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "board/perft.h"
#include "core/game_state.h"
#include "search/search.h"
#include "search/start_up.h"

namespace {

// White to move has both wings clear for castling, so the position offers castling besides
// captures and quiet moves.
constexpr const char* MIDDLEGAME_FEN = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
// The moves of a ply lie in moveTree from treeStart[ply] up to, but not including, treeStart[ply +
// 1]; for ply 1 the list ends at treeStart[2].
constexpr int16_t ROOT_PLY = 1;

// Tables and codes as at program start-up, once per run.
struct Tables {
    Tables() { StartEngineTables(game); }
};

int16_t SetUp(const char* fen) {
    // A local static is built on the first call only, so the tables exist before SetupFen runs,
    // and later calls do not build them again.
    static Tables tables;
    int16_t side = WHITE;
    char error[128];
    if (!SetupFen(game, fen, side, error, sizeof error)) std::fprintf(stderr, "bad bench FEN: %s\n", error);
    // With the list starting at index 0, treeStart[ROOT_PLY + 1] is the number of moves as well as
    // the end index; BM_GenerateMoves relies on this for its rate.
    game.treeStart[ROOT_PLY] = 0;
    return side;
}

void BM_PerftStartPosition(benchmark::State& state) {
    const int16_t side = SetUp(START_FEN);
    const int depth = static_cast<int>(state.range(0));
    uint64_t nodes = 0;
    // The position is not set up again between rounds, so the rounds count the same tree only if
    // Perft leaves the board as it found it.
    for (auto _ : state) nodes += Perft(game, side, depth, ROOT_PLY);
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    // The sum covers all rounds, so the division gives the size of one tree, a figure that does
    // not depend on the machine's speed.
    state.counters["nodes"] = static_cast<double>(nodes / state.iterations());
}
BENCHMARK(BM_PerftStartPosition)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_GenerateMoves(benchmark::State& state) {
    const int16_t side = SetUp(MIDDLEGAME_FEN);
    for (auto _ : state) {
        GenerateMoves(game, side, ROOT_PLY);
        benchmark::DoNotOptimize(game.treeStart[ROOT_PLY + 1]);
    }
    state.counters["moves/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * game.treeStart[ROOT_PLY + 1], benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateMoves);

void BM_GenerateCaptures(benchmark::State& state) {
    const int16_t side = SetUp(MIDDLEGAME_FEN);
    for (auto _ : state) {
        GenerateCaptures(game, side, ROOT_PLY);
        benchmark::DoNotOptimize(game.treeStart[ROOT_PLY + 1]);
    }
}
BENCHMARK(BM_GenerateCaptures);

// Every generated move made and taken back; the en-passant square is put
// back after each take-back as the search would have it.
void BM_MakeUnmakeAllMoves(benchmark::State& state) {
    const int16_t side = SetUp(MIDDLEGAME_FEN);
    GenerateMoves(game, side, ROOT_PLY);
    const int16_t first = game.treeStart[ROOT_PLY], last = game.treeStart[ROOT_PLY + 1];
    const int16_t enPassant = game.enPassantSquare;
    for (auto _ : state) {
        for (int16_t i = first; i < last; i++) {
            MoveUndo undo;
            int16_t scoreChange;
            MakeMove(game, side, game.moveTree[i], undo, scoreChange);
            benchmark::DoNotOptimize(game.hashKey);
            UnmakeMove(game, side, game.moveTree[i], undo);
            game.enPassantSquare = enPassant;
        }
    }
    // A round handles last - first moves: 40 moves over 1000 rounds count as 40000 pairs.
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (last - first), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MakeUnmakeAllMoves);

}  // namespace
