// The helper threads of a parallel search: beside the thread that plays the
// move, searchThreads - 1 helpers search the same root position, each on its
// own copy of the playing thread's worker, sharing only the transposition table and the
// stop signal (flags.searchTimeout). What one thread stores in the table
// saves the others work, and the playing thread goes deeper in the same
// time. The playing thread alone keeps the clock, reads the input, shows
// the search and plays the move; a helper's result is played only when it
// completed a deeper iteration.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "search/search.h"

constexpr int16_t MAX_SEARCH_THREADS = 256;

// Threads that search each position, the playing thread included: 1 (no
// helpers) to MAX_SEARCH_THREADS. Changed between searches only.
extern int16_t searchThreads;

// Starts the helpers of the search that SelectMove is about to deepen, each
// on a copy of the playing thread's worker; none when searchThreads is 1,
// when the search is already stopped, or when the table cannot be made.
void StartHelperSearches(const Worker& w, int16_t side, int16_t alphaMargin, int16_t betaMargin);
// Sets the stop signal and waits until every helper has ended. Nothing to do
// when no helper runs.
void StopHelperSearches();
// After StopHelperSearches: the playing thread takes the result of the
// helper that completed the deepest iteration, when it is at least as deep
// as its own (a helper one ply ahead often completes an iteration the clock
// stopped the playing thread in). Nothing changes without helpers.
void TakeDeeperHelperResult(Worker& w);
// Takes the helper's completed iteration of the given depth (its best move,
// score, line and depth) when it is at least as deep as w's own last
// iteration and its move is a root move w searches. Returns whether it did.
bool TakeHelperResult(Worker& w, const Worker& helper, int16_t completedDepth);
// Nodes the helpers of the search searched so far (0 without helpers); kept
// until the next search starts.
uint64_t HelperNodeCount();
// Nodes of all threads of the search.
inline uint64_t SearchedNodeCount(const Worker& w) { return w.nodeCount + HelperNodeCount(); }

// Depth pacing: where the threads of a search stand among its depths, so that
// the helpers keep pace with the playing thread and spread over the depths
// ahead of it, filling the table for the playing thread's next depths.
// Cleared as a search starts its helpers.
void ResetDepthPacing();
// A thread starts searching depth (the playing thread says so), and ends it.
void EnterDepth(int depth, bool playing);
void LeaveDepth(int depth);
// The depth a helper searches after depth (0 for its first): at least the
// next one, and at least the playing thread's depth in progress plus ahead
// (a helper left behind catches up), passing over the depths that half the
// threads or more search already; never beyond depthLimit.
int NextHelperDepth(int depth, int ahead, int depthLimit);

// In a helper: publishes its node count for the playing thread.
inline void PublishHelperNodeCount(Worker& w) { w.helperNodeSlot->store(w.nodeCount, std::memory_order_relaxed); }
