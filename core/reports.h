// What the engine reports while it works, for whoever shows it: the search's
// progress, the computer's move, the clocks, and the status texts of the
// book and the hash file. The console's screen installs its panel routines
// here at start-up (InstallScreenReports), the engine protocol its info
// lines. A report that nobody installed does nothing, as in the tests and
// the benchmarks.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// What a search found: the move to play (from 0 and to 0, with the score,
// when there is none), the reply it expects, its score, the depth of its
// last iteration, the nodes of all its threads, its line, and why the game
// or the line is drawn ("" when nothing is). Once the console has played the
// move, moveText holds its coordinate text ("" when none was played).
struct SearchResult {
    MoveNode move;
    int16_t ponderMove;  // move word, 0 for none
    int16_t score;
    int16_t depth;
    uint64_t nodes;
    int16_t line[MAX_PLY];  // by ply from 1, ended by 0
    const char* drawReason;
    bool fromBook;   // the move came from the opening book
    bool stalemate;  // the side on move has no legal move and is not in check
    char moveText[MOVE_TEXT_SIZE];
};

struct EngineReports {
    void (*message)(const char* text);  // a status text
    void (*searchStarted)();            // a shown search begins for sideToMove
    void (*depth)(char marker);         // searchDepth's iteration starts (' ') or is searched again ('-', '+')
    void (*currentMove)(int16_t number, int16_t from, int16_t to);                // the root move being searched
    void (*principalVariation)(int16_t score, const int16_t* line, char marker);  // a new best line
    void (*computerMove)(const SearchResult& result);  // the computer's move was played, or none was
    void (*clock)();                                   // the clocks were read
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
inline void ReportComputerMove(const SearchResult& result) {
    if (engineReports.computerMove != nullptr) engineReports.computerMove(result);
}
inline void ReportClock() {
    if (engineReports.clock != nullptr) engineReports.clock();
}
