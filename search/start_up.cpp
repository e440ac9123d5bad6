// The engine's start-up and the start of a game without the screen.
#include "search/start_up.h"

#include "board/board_check.h"
#include "board/move_tables.h"
#include "book/book.h"
#include "core/game_state.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "search/trans_table.h"

namespace {

// The evaluation's and the search's settings and counters a game starts
// from; a depth limit that was set stays for the next game.
void ResetSearchSettings(Worker& w) {
    w.gameStage = -1;
    w.endgameStage = -1;
    w.nodeCount = 0;
    randomRange = 0;
    nextPeriod = 0;
    alphaWindowWhite = betaWindowWhite = alphaWindowBlack = betaWindowBlack = 90;
    lazyEvalMargin = 90;
    if (maxSearchDepth == 0) maxSearchDepth = MAX_SEARCH_DEPTH;
    contempt = 0;
    hintMove = MoveWord(12, 20);  // e2-e3
    w.positionalScore[0] = 12000;
    w.plyScore[0] = 12000;
    w.minorsDeveloped[WHITE] = w.minorsDeveloped[BLACK] = 0;
    w.captureAtPly[0] = 0;
    w.pawnThreatAtPly[0] = 0;
}

}  // namespace

bool StartEngineTables(Board& pos) {
    InitDistanceTables();
    InitMoveTables();
    SeedRandom(pos, 1);
    FillHashCodes();
    return AllocateTransTable();
}

void StartQuietGame(Worker& w) {
    ResetGameState(w);
    ResetSearchSettings(w);
    ClearTransTable();
    clockStart = platform::ClockCentiseconds();
    UpdateElapsedTime(w, 1);
    bookUses = BOOK_USES_FULL;
    CheckBoard(w, "StartQuietGame");
}
