// The helper threads of a parallel search: started on a copy of the playing
// thread's state before its first iteration, stopped and joined after its
// last.
#include "search/search_threads.h"

#include <cstring>
#include <system_error>
#include <thread>
#include <type_traits>

#include "core/game_state.h"
#include "eval/evaluation.h"
#include "search/trans_table.h"

int16_t searchThreads = 1;
PER_THREAD bool searchHelper;
PER_THREAD std::atomic<uint32_t>* helperNodeSlot;

namespace {

// Each helper's published node count on a cache line of its own, so that
// the counting threads do not slow one another.
struct alignas(64) NodeSlot {
    std::atomic<uint32_t> nodes{0};
};

NodeSlot helperNodes[MAX_SEARCH_THREADS - 1];
int helperCount = 0;  // helpers of the search that runs or ran last
std::vector<std::thread> helperThreads;
SearchStateCopy startState;  // the playing thread's state before its first iteration

template <typename Visit>
void VisitThreadState(Visit&& visit) {
    VisitThreadGameState(visit);
    VisitThreadEvaluationState(visit);
    VisitThreadSearchState(visit);
}

// Odd helpers start one ply deeper than the playing thread, so that not
// every thread searches the same iteration at the same time.
int16_t DepthSkip(int number) { return static_cast<int16_t>(number & 1); }

void RunHelper(int number, int16_t side, int16_t alphaMargin, int16_t betaMargin) {
    startState.Restore();
    searchHelper = true;
    quietSearch = 1;
    rootNode = &moveTree[0];
    helperNodeSlot = &helperNodes[number - 1].nodes;
    DeepenHelperSearch(side, alphaMargin, betaMargin, DepthSkip(number));
    PublishHelperNodeCount();
}

}  // namespace

void SearchStateCopy::Take() {
    size_t size = 0;
    VisitThreadState([&size](const auto& variable) {
        static_assert(std::is_trivially_copyable_v<std::remove_reference_t<decltype(variable)>>);
        size += sizeof variable;
    });
    bytes_.resize(size);
    size_t at = 0;
    VisitThreadState([this, &at](const auto& variable) {
        std::memcpy(bytes_.data() + at, &variable, sizeof variable);
        at += sizeof variable;
    });
}

void SearchStateCopy::Restore() const {
    size_t at = 0;
    VisitThreadState([this, &at](auto& variable) {
        std::memcpy(&variable, bytes_.data() + at, sizeof variable);
        at += sizeof variable;
    });
}

void StartHelperSearches(int16_t side, int16_t alphaMargin, int16_t betaMargin) {
    helperCount = 0;
    if (!THREADED_SEARCH || searchThreads <= 1 || flags.searchTimeout) return;
    // The table is made before the threads use it: none of them may make it.
    if (flags.ttEnabled && !AllocateTransTable()) return;
    startState.Take();
    for (int number = 1; number < searchThreads && number < MAX_SEARCH_THREADS; ++number) {
        helperNodes[number - 1].nodes.store(0, std::memory_order_relaxed);
        try {
            helperThreads.emplace_back(RunHelper, number, side, alphaMargin, betaMargin);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the search goes on with those it has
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

uint64_t HelperNodeCount() {
    uint64_t total = 0;
    for (int i = 0; i < helperCount; ++i) total += helperNodes[i].nodes.load(std::memory_order_relaxed);
    return total;
}
