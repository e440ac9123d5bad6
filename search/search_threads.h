// The helper threads of a parallel search: beside the thread that plays the
// move, searchThreads - 1 helpers search the same root position, each on its
// own copy of the search state, sharing only the transposition table and the
// stop signal (flags.searchTimeout). What one thread stores in the table
// saves the others work, and the playing thread goes deeper in the same
// time. The playing thread alone keeps the clock, reads the input, shows
// the search and plays its own result.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "search/search.h"

constexpr int16_t MAX_SEARCH_THREADS = 256;

// Threads that search each position, the playing thread included: 1 (no
// helpers) to MAX_SEARCH_THREADS. Changed between searches only.
extern int16_t searchThreads;

// A copy of the state that each search thread keeps for itself (the
// variables marked PER_THREAD that VisitThreadGameState,
// VisitThreadEvaluationState and VisitThreadSearchState name): taken in one
// thread, it sets another thread up to search the same position.
class SearchStateCopy {
public:
    // This thread's state into the copy.
    void Take();
    // The copy into this thread's state.
    void Restore() const;

private:
    std::vector<unsigned char> bytes_;
};

// Starts the helpers of the search that SelectMove is about to deepen, on
// a copy of this thread's state; none in a library built for one thread,
// when searchThreads is 1, when the search is already stopped, or when the
// table cannot be made.
void StartHelperSearches(int16_t side, int16_t alphaMargin, int16_t betaMargin);
// Sets the stop signal and waits until every helper has ended. Nothing to do
// when no helper runs.
void StopHelperSearches();
// Nodes the helpers of the search searched so far (0 without helpers); kept
// until the next search starts.
uint64_t HelperNodeCount();
// Nodes of all threads of the search.
inline uint64_t SearchedNodeCount() { return nodeCount + HelperNodeCount(); }

// In a helper: where its node count is published for the playing thread.
extern PER_THREAD std::atomic<uint32_t>* helperNodeSlot;
inline void PublishHelperNodeCount() { helperNodeSlot->store(nodeCount, std::memory_order_relaxed); }
