// Program entry: command line, start-up and the first game, main loop, break
// handling.
#pragma once

#include <cstdint>

#include "search/search.h"

extern int16_t optionNoPonder;  // 'a' option, copied into flags.ponderOff
extern int16_t optionHash;      // 'h' option, copied into flags.ttEnabled
extern bool optionBoardColors;  // 'C' option: the board in colour

// Runs the whole program; returns the exit code of an orderly end.
int RunProgram(int argc, char** argv);
// One pass of the main loop: the user's turn (or, playing both sides, the
// computer's for the user's colour), then the computer's move.
void PlayOneRound();

// The normal break handling is in force: a break outside a search asks
// whether to quit, at the main thread's next key wait.
void InstallBreakHandler();
