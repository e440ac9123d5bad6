// Move selection by iterative deepening, the alpha-beta node search and the
// break key during a search.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/game_state.h"
#include "eval/evaluation.h"

constexpr int16_t SEARCH_PLAY = 1;    // choose and play the move
constexpr int16_t SEARCH_PONDER = 2;  // search silently, play nothing

extern int16_t alphaWindowWhite, betaWindowWhite, alphaWindowBlack, betaWindowBlack;
extern int16_t maxSearchDepth;  // depth limit (34 when 0 at a new game)
extern int16_t hintMove;        // move suggested to the user, 0 = none
// When set, SelectMove searches only the root moves it accepts (the others
// get NOT_SEARCHED, core/score.h). At least one legal root move must be accepted.
extern bool (*rootMoveFilter)(const MoveNode& node);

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
void InstallSearchBreakHandler();
void SearchBreakHandler();  // async-signal-safe: lock-free atomics only

void SelectMove(Worker& w, int16_t side, int16_t mode);
// A helper's iterative deepening from the playing thread's start (its state
// copied into the helper's): the same iterations, skip plies deeper, until
// the stop signal or the depth limit; the first thread to complete the
// iteration at the depth limit stops the search. Returns the depth of the
// last iteration it completed (0 for none), whose best move, score and line
// the worker holds.
int16_t DeepenHelperSearch(Worker& w, int16_t side, int16_t alphaMargin, int16_t betaMargin, int16_t skip);
int16_t SearchNode(Worker& w, int16_t side, int16_t ply, int16_t depth, int16_t alpha, int16_t beta, int16_t* bestLine,
                   int16_t* repetitions);

// The console's game: its board, and the worker that searches it and plays
// the computer's moves.
extern Worker game;
