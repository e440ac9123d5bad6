// The strong search: a second search over the same board and evaluation as
// the classic one, chosen by the user instead of it. Principal-variation
// alpha-beta with iterative deepening and aspiration windows, a quiescence
// search of the captures, a transposition table of its own with 32-bit
// scores, null-move pruning, late-move reductions, history
// ordering, static exchange evaluation, futility pruning and mate-distance
// pruning, over move lists of its own reaching STRONG_MAX_PLY plies.
//
// It answers the classic search's request with the classic search's result,
// its scores on the classic scale (core/score.h), and keeps the same clock,
// stop signal (flags.searchTimeout), book, contempt and root-move filter.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/reports.h"
#include "search/search.h"

constexpr int STRONG_MAX_PLY = 128;  // the deepest ply the strong search reaches
constexpr int STRONG_MAX_LINES = 8;  // the most lines it can report at once

// One line of the search at a completed depth, for whoever shows it: the
// depth, the deepest ply reached, its rank among the lines (1 = best), its
// score on the classic scale from the side to move's point of view, the
// nodes so far and the moves of the line.
struct StrongLine {
    int depth;
    int selDepth;
    int rank;
    int score;
    uint64_t nodes;
    int length;
    MoveNode moves[STRONG_MAX_PLY];
};

// Called with every line once per completed depth of a search that is
// shown (none by default, as in the tests and the bench).
extern void (*strongLineReport)(const StrongLine& line);

// The lines each depth searches and reports: 1 (the best only) to
// STRONG_MAX_LINES. The move played is always the first line's.
extern int strongLineCount;

// Sizes the strong search's table to at most megabytes (at least 1) and
// clears it; false when the memory cannot be had, the old table then kept.
bool ResizeStrongTable(long megabytes);
void ClearStrongTable();

// Nodes of the search in progress, or of the last one when none runs, of
// every thread that searches it.
uint64_t StrongNodeCount();
// Of those, the nodes of the helper threads (0 with one thread).
uint64_t StrongHelperNodeCount();

// Searches the worker's position as asked and returns what it found, as
// Search does; the worker's board is left as it was. With searchThreads
// above 1 (search/search_threads.h), helper threads search the same root
// moves beside it, each on a worker of its own, sharing the table and the
// stop signal; they are stopped and joined before it returns, and the
// result is that of the thread that completed the deepest depth (the
// calling thread's when none is deeper).
SearchResult StrongSearch(const Worker& w, const SearchRequest& request);

// The strong search as the console's game search (gameSearch in
// search/search.h): StrongSearch, and then the worker's fields that the
// play of the move reads set as the classic search sets them, with the
// move marked drawn when it repeats the position a third time, reaches the
// fifty-move limit or stalemates, or when the root itself is stalemate or
// repeated.
SearchResult StrongSearchOfGame(Worker& w, const SearchRequest& request);

// Whether the console's game is played with the strong search rather than
// the classic one.
inline bool StrongSearchPlaysGame() { return gameSearch == StrongSearchOfGame; }
