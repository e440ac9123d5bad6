// Speed of the evaluation on a middlegame position: full static scores and
// node evaluations (estimate and full paths) per second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "board/fen.h"
#include "core/game_state.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/start_up.h"

namespace {

constexpr const char* MIDDLEGAME = "r2q1rk1/pp1b1ppp/2n1pn2/3p4/1bPP4/2NBPN2/PP1B1PPP/R2Q1RK1 w - - 0 1";
constexpr int16_t DEPTH = 4;

// Tables, codes and the position, once; then the examination before a search.
int16_t SetUpMiddlegame() {
    static bool started = false;
    if (!started) {
        platform::StartTestMode();
        StartEngineTables(game);
        started = true;
    }
    StartQuietGame(game);
    int16_t side = WHITE;
    char error[128];
    if (!SetupFen(game, MIDDLEGAME, side, error, sizeof error)) std::fprintf(stderr, "bad position: %s\n", error);
    PrepareEvaluation(game);
    game.searchDepth = DEPTH;
    return side;
}

void BM_StaticScore(benchmark::State& state) {
    const int16_t side = SetUpMiddlegame();
    ComputeAttackTable(game, WHITE, game.attackTable[WHITE]);
    ComputeAttackTable(game, BLACK, game.attackTable[BLACK]);
    for (auto _ : state) benchmark::DoNotOptimize(StaticScore(game, side));
    state.counters["calls/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StaticScore);

// ply 1 always scores fully; ply DEPTH + 3 outside the window estimates.
void BM_EvaluateNode(benchmark::State& state) {
    const int16_t side = SetUpMiddlegame();
    const int16_t ply = static_cast<int16_t>(state.range(0));
    int16_t loneKing = 0, inCheck = 0;
    for (auto _ : state) {
        game.positionalScore[ply - 1] = 0;
        benchmark::DoNotOptimize(EvaluateNode(game, side, ply, 5000, 5001, 0, loneKing, inCheck));
    }
    state.counters["calls/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluateNode)->ArgName("ply")->Arg(1)->Arg(DEPTH + 3);

}  // namespace
