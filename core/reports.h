// What the engine reports while it works, for whoever shows it: the search's
// progress, the computer's move, the clocks, and the status texts of the
// book and the hash file. The console's screen installs its panel routines
// here at start-up (InstallScreenReports), the engine protocol its info
// lines. A report that nobody installed does nothing, as in the tests and
// the benchmarks.
#pragma once

#include <cstdint>

struct EngineReports {
    void (*message)(const char* text);  // a status text
    void (*searchStarted)();            // a shown search begins for sideToMove
    void (*depth)(char marker);         // searchDepth's iteration starts (' ') or is searched again ('-', '+')
    void (*currentMove)(int16_t number, int16_t from, int16_t to);                // the root move being searched
    void (*principalVariation)(int16_t score, const int16_t* line, char marker);  // a new best line
    void (*computerMove)();  // the computer's move (bestNode) was played, or none was
    void (*clock)();         // the clocks were read
};

extern EngineReports engineReports;

inline void ReportMessage(const char* text) {
    if (engineReports.message != nullptr) engineReports.message(text);
}
inline void ReportSearchStarted() {
    if (engineReports.searchStarted != nullptr) engineReports.searchStarted();
}
inline void ReportDepth(char marker) {
    if (engineReports.depth != nullptr) engineReports.depth(marker);
}
inline void ReportCurrentMove(int16_t number, int16_t from, int16_t to) {
    if (engineReports.currentMove != nullptr) engineReports.currentMove(number, from, to);
}
inline void ReportPrincipalVariation(int16_t score, const int16_t* line, char marker) {
    if (engineReports.principalVariation != nullptr) engineReports.principalVariation(score, line, marker);
}
inline void ReportComputerMove() {
    if (engineReports.computerMove != nullptr) engineReports.computerMove();
}
inline void ReportClock() {
    if (engineReports.clock != nullptr) engineReports.clock();
}
