// The engine's start-up and the start of a game without the screen, shared
// by the console program, the engine protocol, the tools, the benchmarks and
// the tests.
#pragma once
#include "search/search.h"

// The engine's fixed tables, once per run: the move and distance tables, the
// position codes (filled from seed 1) and the transposition table for
// transTableSize. False when the transposition table could not be
// allocated; every other table is ready then.
bool StartEngineTables(Board& pos);

// A new game at the start position with no screen, no level menu and no
// book loading: the shared state (ResetGameState), the evaluation's and the
// search's settings, an empty transposition table, the clock started again
// and the book in use. The time control's periods are the caller's.
void StartQuietGame(Worker& w);
