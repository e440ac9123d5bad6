// Chess clocks, time allotment and the clock reading routine. All times are
// centiseconds.
#pragma once
#include "search/search.h"

#include <cstdint>

constexpr int MAX_EXTRA_PERIODS = 3;
constexpr int16_t FIRST_TIMED_DEPTH = 4;   // the program's clock and keys stop no iteration below this depth
constexpr int16_t TIME_EXTENSION_CAP = 5;  // extensions are granted while timeExtensions is below

extern int16_t timeControlOn;
extern int16_t tcMoves, tcMinutes, tcSeconds;  // the current period
extern int16_t movesLeft[2];
extern int32_t clockLeft[2];
extern int32_t fixedMoveTime;  // per move without a time control, 0 = no limit
extern int16_t moveOverhead;   // charged per computer move on top of the elapsed time
extern int16_t extraPeriodCount;
extern int16_t nextPeriod;
extern int16_t periodMoves[MAX_EXTRA_PERIODS];
extern int16_t periodMinutes[MAX_EXTRA_PERIODS];
extern int16_t periodSeconds[MAX_EXTRA_PERIODS];
extern int32_t clockStart;    // clock reading at the last reset (centiseconds)
extern int32_t elapsedTime;   // time since clockStart
extern int32_t responseTime;  // allotted to the current computer move
extern int32_t extraTime;     // added during the move
extern int16_t timeExtensions;
extern int16_t extensionStep;
extern uint32_t nextTimeCheck;  // nodeCount at which the search reads the clock next
// A key typed during the computer's search for its move stopped it (or the
// play of both sides) and still waits to be read. SelectMove clears it at
// its start, and after thinking on the user's time, where the key that ends
// the search begins the user's line.
extern bool keyStoppedSearch;

// mode 1 = reset (measure, test the allotment, restart); other = read only.
void UpdateElapsedTime(Worker& w, int16_t mode);
// elapsedTime = the time since the last reset, read and nothing else: no
// key is looked for and nothing is reported.
void ReadElapsedTime();
// A key or a break stopped the search: keyStoppedSearch says whether a key
// still waits.
void NoteKeyThatStoppedSearch();
void SetTimeControl(Worker& w);
// Keeps the first period of the time control now in force (from the command
// line or the level menu) for the games that follow: playing on moves the
// period values on to the further periods.
void KeepTimeControl();
// Fresh clocks for a new game: the kept first period again, and with a time
// control both clocks full, as at start-up.
void RestartClocks(Worker& w);
// Allotment at the start of a computer move for colour c (time control on).
void AllotMoveTime(Worker& w, int16_t c);
// Clock charge and period switch after the computer's move for colour c;
// elapsedTime holds the move's time (UpdateElapsedTime(1) measured it).
void ChargeComputerClock(Worker& w, int16_t c);
// One extension of the allotment: timeExtensions += 1, extraTime += extensionStep.
void GrantTimeExtension();
// The time check at every search node: reads the clock once per 1000 nodes
// when a time limit is in force, and sets flags.searchTimeout on a key press
// or when the time is used up (granting the one-second extensions first).
void CheckNodeTime(Worker& w);
// Between iterations: about half of the allotment is used, so no new
// iteration is started.
bool HalfAllotmentUsed();
// The clock the request brings and the time for this move: the time control
// or the fixed time, or for a ponder a time that is never reached, and
// whether the search is shown.
void AllotTime(Worker& w, const SearchRequest& request);
