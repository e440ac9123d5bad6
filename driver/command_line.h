// Reading the command line: the language choice, the options and the time
// control. Options that end the program (c, t, v, unknown ones) and bad time
// controls end it here, before the terminal is started.
#pragma once

#include <cstdint>

// The x option's value, applied to lazyEvalMargin after the first NewGame.
extern bool lazyMarginGiven;
extern int16_t lazyMarginValue;

// The language code chosen with "-L code" as the first argument, or null.
// firstOption is set to the index of the first argument after the choice.
const char* ReadLanguageChoice(int argc, char** argv, int& firstOption);
// Scans the options from argv[firstOption] on, then reads the time control
// from the arguments left after them.
void ReadOptionsAndTimeControl(int argc, char** argv, int firstOption);
