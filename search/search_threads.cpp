// The helper threads of a parallel search: each helper's worker is a copy of
// the playing thread's before its first iteration; the helpers are stopped
// and joined after its last.
#include "search/search_threads.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

#include "core/game_state.h"
#include "core/reports.h"
#include "core/score.h"
#include "eval/evaluation.h"
#include "search/trans_table.h"

int16_t searchThreads = 1;

namespace {

// Each helper's published node count on a cache line of its own, so that
// the counting threads do not slow one another.
struct alignas(64) NodeSlot {
    std::atomic<uint32_t> nodes{0};
};

NodeSlot helperNodes[MAX_SEARCH_THREADS - 1];
int helperCount = 0;  // helpers of the search that runs or ran last
std::vector<std::thread> helperThreads;
// The helpers' workers, made when first needed and kept for later searches.
std::vector<std::unique_ptr<Worker>> helperWorkers;

// Odd helpers keep a ply ahead of the playing thread, so that not every
// thread searches the same iteration at the same time.
int16_t DepthAhead(int number) { return static_cast<int16_t>(number & 1); }

void RunHelper(Worker& helper, int number, int16_t side, int16_t alphaMargin, int16_t betaMargin) {
    DeepenHelperSearch(helper, side, alphaMargin, betaMargin, DepthAhead(number));
    PublishHelperNodeCount(helper);
}

// The helper's worker, a copy of the playing thread's as it starts its
// first iteration.
Worker& HelperWorker(int number, const Worker& playing) {
    while (static_cast<int>(helperWorkers.size()) < number) helperWorkers.push_back(std::make_unique<Worker>());
    Worker& helper = *helperWorkers[number - 1];
    helper = playing;
    helper.searchHelper = true;
    helper.quietSearch = 1;
    helper.rootNode = &helper.moveTree[0];
    helper.helperNodeSlot = &helperNodes[number - 1].nodes;
    return helper;
}

constexpr int MAX_PACED_DEPTH = 128;                // deeper depths count as this one
std::atomic<int> playingDepth{0};                   // the depth the playing thread searches
std::atomic<int> searchersAt[MAX_PACED_DEPTH + 1];  // the threads searching each depth now

std::atomic<int>& SearchersAt(int depth) { return searchersAt[std::clamp(depth, 0, MAX_PACED_DEPTH)]; }

}  // namespace

void ResetDepthPacing() {
    playingDepth.store(0, std::memory_order_relaxed);
    for (std::atomic<int>& searchers : searchersAt) searchers.store(0, std::memory_order_relaxed);
}

void EnterDepth(int depth, bool playing) {
    if (playing) playingDepth.store(depth, std::memory_order_relaxed);
    SearchersAt(depth).fetch_add(1, std::memory_order_relaxed);
}

void LeaveDepth(int depth) { SearchersAt(depth).fetch_sub(1, std::memory_order_relaxed); }

int NextHelperDepth(int depth, int ahead, int depthLimit) {
    int next = std::max(depth + 1, std::min(playingDepth.load(std::memory_order_relaxed) + ahead, depthLimit));
    while (next < depthLimit && 2 * SearchersAt(next).load(std::memory_order_relaxed) >= searchThreads) ++next;
    return next;
}

void StartHelperSearches(const Worker& w, int16_t side, int16_t alphaMargin, int16_t betaMargin) {
    helperCount = 0;
    if (searchThreads <= 1 || flags.searchTimeout) return;
    // The table is made before the threads use it: none of them may make it.
    if (flags.ttEnabled && !AllocateTransTable()) return;
    ResetDepthPacing();
    for (int number = 1; number < searchThreads && number < MAX_SEARCH_THREADS; ++number) {
        helperNodes[number - 1].nodes.store(0, std::memory_order_relaxed);
        try {
            Worker& helper = HelperWorker(number, w);
            helperThreads.emplace_back(RunHelper, std::ref(helper), number, side, alphaMargin, betaMargin);
        } catch (const std::exception&) {
            break;  // no more threads or memory to be had: the search goes on with those it has
        }
        helperCount = number;
    }
}
void StopHelperSearches() {
    if (helperThreads.empty()) return;
    flags.searchTimeout = 1;
    for (std::thread& thread : helperThreads) thread.join();
    helperThreads.clear();
}

bool TakeHelperResult(Worker& w, const Worker& helper, int16_t completedDepth) {
    const int16_t move = MoveWord(helper.bestNode);
    if (completedDepth <= 0 || completedDepth < w.searchDepth || move == 0 || helper.principalVariation[1] != move)
        return false;
    for (int16_t i = w.treeStart[1]; i < w.treeStart[2]; ++i) {
        if (MoveWord(w.moveTree[i]) != move || w.moveTree[i].score == NOT_SEARCHED) continue;
        w.bestNode = helper.bestNode;
        w.rootScore = helper.rootScore;
        w.searchDepth = completedDepth;
        std::memcpy(w.principalVariation, helper.principalVariation, sizeof w.principalVariation);
        std::memcpy(w.previousLine, helper.principalVariation, sizeof w.previousLine);
        return true;
    }
    return false;
}

void TakeDeeperHelperResult(Worker& w) {
    // A helper's worker holds its last completed iteration once it has ended.
    const Worker* deepest = nullptr;
    for (int i = 0; i < helperCount; ++i)
        if (deepest == nullptr || helperWorkers[i]->searchDepth > deepest->searchDepth)
            deepest = helperWorkers[i].get();
    if (deepest == nullptr || !TakeHelperResult(w, *deepest, deepest->searchDepth)) return;
    if (!w.quietSearch) ReportPrincipalVariation(w.rootScore, w.principalVariation, '.');
}

uint64_t HelperNodeCount() {
    uint64_t total = 0;
    for (int i = 0; i < helperCount; ++i) total += helperNodes[i].nodes.load(std::memory_order_relaxed);
    return total;
}
