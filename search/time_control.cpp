// Stand-in until the search subsystem lands.
#include "search/time_control.h"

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

void UpdateElapsedTime(int16_t) {}
void SetTimeControl() {}
void AllotMoveTime(int16_t) {}
void ChargeComputerClock(int16_t) {}
