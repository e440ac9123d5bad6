// Move selection by iterative deepening, the alpha-beta node search and the
// break key during a search.
#pragma once

#include <atomic>
#include <cstdint>

#include "board/position.h"
#include "core/game_state.h"
#include "core/messages.h"
#include "core/reports.h"
#include "eval/evaluation.h"
#include "platform/platform.h"

constexpr int16_t SEARCH_PLAY = 1;    // choose and play the move
constexpr int16_t SEARCH_PONDER = 2;  // search silently, play nothing

extern int16_t alphaWindowWhite, betaWindowWhite, alphaWindowBlack, betaWindowBlack;
extern int16_t maxSearchDepth;  // depth limit (34 when 0 at a new game)
extern int16_t hintMove;        // move suggested to the user, 0 = none

extern int16_t contempt;  // score of a draw for computerColor

// A search worker: a board with its evaluation, and the search's own
// variables (the root values, the lines, the per-ply arrays and the node
// count). The console's game is one; each helper thread of a parallel search
// has its own, started as a copy of the playing thread's.
struct Worker : Evaluation {
    // Move selection.
    int16_t rootScore;
    int16_t rootAlpha, rootBeta;
    int16_t rootRepetitions;
    int16_t previousRootScore;
    int16_t initialRootScore;
    int16_t plyLimit;                     // deepest ply at which moves are generated
    int16_t depthLimit;                   // deepest iteration of the search in progress
    int16_t principalVariation[MAX_PLY];  // root's best line by ply, ended by 0
    int16_t previousLine[MAX_PLY];        // principalVariation after the previous iteration
    MoveNode bestNode;                    // copy of the root entry that is played
    MoveNode* rootNode;                   // &moveTree[0], set by each search
    const char* drawMessage = "";         // text naming why the game or line is drawn
    int16_t quietSearch;                  // nothing of the search is shown
    uint32_t nodeCount;
    // Node search.
    int16_t captureAtPly[MAX_PLY];
    int16_t pawnThreatAtPly[MAX_PLY];
    int16_t plyScore[MAX_PLY];
    // per ply p: the score change MakeMove handed out for the move made at ply p,
    // which EvaluateNode receives at ply p + 1
    int16_t moveScoreChange[MAX_PLY];
    // Set in the helper threads of a parallel search (search/search_threads.h),
    // which search the root position beside the playing thread: a helper keeps
    // no clock, reads no input, shows nothing and leaves the hash file alone.
    bool searchHelper = false;
    // In a helper: where its node count is published for the playing thread.
    std::atomic<uint32_t>* helperNodeSlot = nullptr;
};

// The break key during a search: the platform's signal handler calls
// SearchBreakHandler, which stops the search and ends the play of both
// sides (unless the search timed out already, the stop counts as a key).
// The next break asks whether to quit as usual. A key typed during the
// search stops it the same way.
void SearchBreakHandler();  // async-signal-safe: lock-free atomics only

// Holds the break key for one search, from its start to its end on whichever
// way the search returns, and then puts back the break mode it found: a
// break calls SearchBreakHandler meanwhile. Mode Search for a search the
// user waits for, where a break only stops it; SearchThenAnswer for a search
// on the user's time, at the prompt, where a break stops it and asks
// whether to quit as any break at the prompt does.
class SearchBreakHold {
public:
    explicit SearchBreakHold(platform::BreakMode mode);
    ~SearchBreakHold();
    SearchBreakHold(const SearchBreakHold&) = delete;
    SearchBreakHold& operator=(const SearchBreakHold&) = delete;

private:
    platform::BreakMode keptMode_;
};

// What a search is asked for: the side to move, whether to ponder (search
// silently until stopped, with no time of its own), whether to show
// nothing, the deepest iteration (0 or more than MAX_SEARCH_DEPTH: the
// program's limit), the side's clock (with a time control: the centiseconds
// left and the moves to go; without one, the fixed time a move), the root
// moves to search (when the filter is set, only those it accepts; the others
// get NOT_SEARCHED, core/score.h; it must accept at least one legal root
// move) and whether the opening book may answer.
struct SearchRequest {
    int16_t side = WHITE;
    bool ponder = false;
    bool quiet = false;
    int16_t depthLimit = 0;
    bool timeControlOn = false;
    int32_t clockLeft = 0;
    int16_t movesToGo = 0;
    int32_t fixedMoveTime = 0;
    bool (*rootMoveFilter)(const MoveNode& node) = nullptr;
    bool useBook = true;
};

// Searches the worker's position as asked, plays nothing, and returns what
// it found. The worker's board is left as it was, but for the order of its
// piece lists.
SearchResult Search(Worker& w, const SearchRequest& request);
// The search that the console's game plays with: Search unless the user
// chose another; changed between searches only. Another search leaves in the
// worker what the play of its move reads, as Search does: the move
// (bestNode, the root list's first entry), the root score, the repetitions
// of the root and the draw message.
extern SearchResult (*gameSearch)(Worker& w, const SearchRequest& request);
// The console's turn for the computer: a search of the game under its own
// clock and depth limit, and then (unless mode is SEARCH_PONDER) the move
// played on the board with its bookkeeping: the record, the clock, the hint,
// the repetition window and the game's end.
void SelectMove(Worker& w, int16_t side, int16_t mode);
// The draw that the men on the board make whoever is on move: too little
// material to mate (when flags.materialDrawCheck is on) or bare kings; the
// reason's message, or MSG_NONE.
Msg MaterialDraw(const Position& pos);
// A helper's iterative deepening from the playing thread's start (its state
// copied into the helper's): iterations at the depths that depth pacing
// gives it (search/search_threads.h; ahead plies ahead of the playing
// thread), until the stop signal or the depth limit; the first thread to
// complete the iteration at the depth limit stops the search. Returns the
// depth of the last iteration it completed (0 for none), whose best move,
// score and line the worker holds.
int16_t DeepenHelperSearch(Worker& w, int16_t side, int16_t alphaMargin, int16_t betaMargin, int16_t ahead);
int16_t SearchNode(Worker& w, int16_t side, int16_t ply, int16_t depth, int16_t alpha, int16_t beta, int16_t* bestLine,
                   int16_t* repetitions);

// The console's game: its board, and the worker that searches it and plays
// the computer's moves.
extern Worker game;
