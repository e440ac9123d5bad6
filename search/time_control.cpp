// Chess clocks: reading the clock, loading a period, the allotment for a
// computer move and charging its clock afterwards.
#include "search/time_control.h"

#include "core/game_state.h"
#include "core/reports.h"
#include "platform/platform.h"
#include "search/search.h"

int16_t timeControlOn;
int16_t tcMoves, tcMinutes, tcSeconds;
int16_t movesLeft[2];
int32_t clockLeft[2];
int32_t fixedMoveTime;
int16_t moveOverhead;
int16_t extraPeriodCount;
int16_t nextPeriod;
int16_t periodMoves[MAX_EXTRA_PERIODS];
int16_t periodMinutes[MAX_EXTRA_PERIODS];
int16_t periodSeconds[MAX_EXTRA_PERIODS];
int32_t clockStart;
int32_t elapsedTime;
int32_t responseTime;
int32_t extraTime;
int16_t timeExtensions;
int16_t extensionStep;
uint32_t nextTimeCheck;
bool keyStoppedSearch;

namespace {

constexpr int32_t CENTISECONDS_PER_MINUTE = 6000;
constexpr int32_t CENTISECONDS_PER_SECOND = 100;
constexpr uint32_t NODES_PER_TIME_CHECK = 1000;

// The first period of the time control in force.
struct Period {
    int16_t moves, minutes, seconds;
};
Period keptPeriod;

// Time from the last reset to the clock reading now; a clock that went back
// reads as 0.
int32_t ElapsedAt(int32_t now) {
    const int32_t elapsed = now - clockStart;
    return elapsed < 0 ? 0 : elapsed;
}

}  // namespace

void ReadElapsedTime() { elapsedTime = ElapsedAt(platform::ClockCentiseconds()); }

void UpdateElapsedTime(Worker& w, int16_t mode) {
    // A waiting key stops the search as the break key does.
    if (platform::KeyWaiting()) SearchBreakHandler();
    const int32_t now = platform::ClockCentiseconds();
    elapsedTime = ElapsedAt(now);
    nextTimeCheck = w.nodeCount + NODES_PER_TIME_CHECK;
    // A reset tests the allotment and restarts the clock.
    if (mode == 1) {
        if (responseTime + extraTime < elapsedTime && w.searchDepth >= FIRST_TIMED_DEPTH) flags.searchTimeout = 1;
        clockStart = now;
    }
    // A search that is shown shows the clocks.
    if (!w.quietSearch) ReportClock();
}

void SetTimeControl(Worker& w) {
    const int32_t periodTime = tcMinutes * CENTISECONDS_PER_MINUTE + tcSeconds * CENTISECONDS_PER_SECOND;
    for (int c = 0; c < 2; ++c) {
        movesLeft[c] = timeControlOn ? tcMoves : 0;
        clockLeft[c] = timeControlOn ? periodTime : 0;
    }
    elapsedTime = 0;
    UpdateElapsedTime(w, 1);
}

void KeepTimeControl() { keptPeriod = {tcMoves, tcMinutes, tcSeconds}; }

void RestartClocks(Worker& w) {
    tcMoves = keptPeriod.moves;
    tcMinutes = keptPeriod.minutes;
    tcSeconds = keptPeriod.seconds;
    nextPeriod = 0;
    if (timeControlOn) SetTimeControl(w);
}

void AllotMoveTime(Worker& w, int16_t c) {
    constexpr int16_t LAST_CAPPED_EXTENSION = 4;  // one capped extension left
    constexpr int16_t NO_CAPPED_EXTENSION = 5;
    constexpr int16_t FEW_MOVES_LEFT = 5;
    constexpr int32_t SHORTEST_ALLOTMENT = 100;
    constexpr int32_t SHORT_ALLOTMENT = 200;

    timeExtensions = 0;
    w.quietSearch = 0;
    if (movesLeft[c] < 1) movesLeft[c] = 1;
    if (movesLeft[c] == 1) {
        // The last move of the period may use all but one second.
        responseTime = clockLeft[c] - CENTISECONDS_PER_SECOND;
        extensionStep = 0;
    } else {
        responseTime = clockLeft[c] / (2 * static_cast<int32_t>(movesLeft[c]));
        extensionStep = static_cast<int16_t>(responseTime / 2);
        if (movesLeft[c] < FEW_MOVES_LEFT) timeExtensions = LAST_CAPPED_EXTENSION;
    }
    if (responseTime < SHORTEST_ALLOTMENT) {
        responseTime = SHORTEST_ALLOTMENT;
        timeExtensions = NO_CAPPED_EXTENSION;
    } else if (responseTime < SHORT_ALLOTMENT) {
        timeExtensions = LAST_CAPPED_EXTENSION;
    }
}

void ChargeComputerClock(Worker& w, int16_t c) {
    clockLeft[c] -= elapsedTime + static_cast<int32_t>(moveOverhead);
    movesLeft[c] = static_cast<int16_t>(movesLeft[c] - 1);
    if (movesLeft[c] != 0) return;
    // End of the period: the next further period, if any, else the same again;
    // both clocks start full.
    if (extraPeriodCount != 0 && extraPeriodCount > nextPeriod && nextPeriod < MAX_EXTRA_PERIODS) {
        tcMoves = periodMoves[nextPeriod];
        tcMinutes = periodMinutes[nextPeriod];
        tcSeconds = periodSeconds[nextPeriod];
        ++nextPeriod;
    }
    SetTimeControl(w);
}

void NoteKeyThatStoppedSearch() { keyStoppedSearch = platform::KeyWaiting(); }

void GrantTimeExtension() {
    ++timeExtensions;
    extraTime += extensionStep;
}

void CheckNodeTime(Worker& w) {
    constexpr int32_t LAST_SECOND_EXTENSION = 100;
    const bool timeLimited = timeControlOn || fixedMoveTime;
    if (timeLimited) {
        if (w.nodeCount <= nextTimeCheck) return;
        UpdateElapsedTime(w, 2);
    }
    if (w.searchDepth < FIRST_TIMED_DEPTH) return;
    if (flags.keyInterrupt) {
        flags.searchTimeout = 1;
        flags.keyInterrupt = 0;
        NoteKeyThatStoppedSearch();
    } else if (timeLimited && elapsedTime >= responseTime + extraTime) {
        // Out of time: one more second while extensions are left, else stop.
        if (timeControlOn && timeExtensions < TIME_EXTENSION_CAP) {
            ++timeExtensions;
            extraTime += LAST_SECOND_EXTENSION;
        } else {
            flags.searchTimeout = 1;
        }
    }
}

bool HalfAllotmentUsed() { return 4 * elapsedTime > 2 * responseTime + extraTime; }
