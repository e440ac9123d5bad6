// Move selection by iterative deepening, the alpha-beta node search and the
// break key during a search.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/messages.h"

constexpr int16_t SEARCH_PLAY = 1;    // choose and play the move
constexpr int16_t SEARCH_PONDER = 2;  // search silently, play nothing

// Move selection.
extern PER_THREAD int16_t rootScore;
extern PER_THREAD int16_t rootAlpha, rootBeta;
extern PER_THREAD int16_t rootRepetitions;
extern PER_THREAD int16_t previousRootScore;
extern PER_THREAD int16_t initialRootScore;
extern int16_t alphaWindowWhite, betaWindowWhite, alphaWindowBlack, betaWindowBlack;
extern PER_THREAD int16_t plyLimit;                     // deepest ply at which moves are generated
extern int16_t maxSearchDepth;                          // depth limit (34 when 0 at a new game)
extern PER_THREAD int16_t principalVariation[MAX_PLY];  // root's best line by ply, ended by 0
extern PER_THREAD int16_t previousLine[MAX_PLY];        // principalVariation after the previous iteration
extern PER_THREAD MoveNode bestNode;                    // copy of the root entry that is played
extern PER_THREAD MoveNode* rootNode;                   // &moveTree[0], set by each search
extern int16_t hintMove;                                // move suggested to the user, 0 = none
extern PER_THREAD const char* drawMessage;              // text naming why the game or line is drawn
extern PER_THREAD int16_t quietSearch;                  // nothing of the search is shown
extern PER_THREAD uint32_t nodeCount;
// When set, SelectMove searches only the root moves it accepts (the others
// get NOT_SEARCHED, core/score.h). At least one legal root move must be accepted.
extern bool (*rootMoveFilter)(const MoveNode& node);

// Node search.
extern PER_THREAD int16_t captureAtPly[MAX_PLY];
extern PER_THREAD int16_t pawnThreatAtPly[MAX_PLY];
extern PER_THREAD int16_t plyScore[MAX_PLY];
// per ply p: the score change MakeMove handed out for the move made at ply p,
// which EvaluateNode receives at ply p + 1
extern PER_THREAD int16_t moveScoreChange[MAX_PLY];
extern int16_t contempt;  // score of a draw for computerColor

// The break key during a search: the platform's signal handler calls
// SearchBreakHandler, which stops the search and ends the play of both
// sides (unless the search timed out already, the stop counts as a key).
// The next break asks whether to quit as usual. A key typed during the
// search stops it the same way.
void InstallSearchBreakHandler();
void SearchBreakHandler();  // async-signal-safe: lock-free atomics only

// Set in the helper threads of a parallel search (search/search_threads.h),
// which search the root position beside the playing thread: a helper keeps
// no clock, reads no input, shows nothing and leaves the hash file alone.
extern PER_THREAD bool searchHelper;

void SelectMove(int16_t side, int16_t mode);
// The draw that the men on the board make whoever is on move: too little
// material to mate (when flags.materialDrawCheck is on) or bare kings; the
// reason's message, or MSG_NONE.
Msg MaterialDraw();
// A helper's iterative deepening from the playing thread's start (its state
// copied into the helper's): the same iterations, skip plies deeper, until
// the stop signal or the depth limit.
void DeepenHelperSearch(int16_t side, int16_t alphaMargin, int16_t betaMargin, int16_t skip);
int16_t SearchNode(int16_t side, int16_t ply, int16_t depth, int16_t alpha, int16_t beta, int16_t* bestLine,
                   int16_t* repetitions);

// Calls visit(variable) for every variable of the search that each search
// thread keeps for itself (those marked PER_THREAD above but rootNode, which
// points into the thread's own tree, and searchHelper); see
// VisitThreadGameState in core/game_state.h.
template <typename Visit>
void VisitThreadSearchState(Visit&& visit) {
    visit(rootScore);
    visit(rootAlpha);
    visit(rootBeta);
    visit(rootRepetitions);
    visit(previousRootScore);
    visit(initialRootScore);
    visit(plyLimit);
    visit(principalVariation);
    visit(previousLine);
    visit(bestNode);
    visit(drawMessage);
    visit(quietSearch);
    visit(nodeCount);
    visit(captureAtPly);
    visit(pawnThreatAtPly);
    visit(plyScore);
    visit(moveScoreChange);
}
