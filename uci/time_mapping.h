// Maps the limits of a "go" command onto the program's own time control:
// the clocks become movesLeft and clockLeft so that the program's allotment
// and stop rules decide how long it thinks; a fixed move time becomes
// fixedMoveTime; searches that end only on "stop" get a move time too large to
// be reached, so that the clock (and with it the input poll) is still read.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/game_state.h"

namespace uci {

constexpr int32_t UNREACHABLE_MOVE_TIME = 1 << 30;           // centiseconds
constexpr int MOVES_LEFT_EARLY = 30;                         // assumed moves to go in sudden death, early
constexpr int MOVES_LEFT_LATE = 15;                          // and at the latest
constexpr int MOVES_LEFT_EARLY_UNTIL = 20;                   // move number up to which the early figure holds
constexpr int MAX_MOVES_TO_GO = 100;                         // movestogo beyond this counts as this
constexpr int64_t SAFETY_MS_PER_MOVE = 30;                   // kept back per move for pipes and scheduling
constexpr int64_t HARD_SAFETY_MS = 50;                       // never think closer than this to the flag
constexpr int64_t MAX_CLOCK_MS = 1000LL * 60 * 60 * 24 * 7;  // longer clocks count as a week
constexpr int64_t NO_LIMIT = -1;

// The numbers of one "go" command; times in milliseconds, -1 = not given.
struct GoParameters {
    int64_t time[2] = {NO_LIMIT, NO_LIMIT};
    int64_t increment[2] = {0, 0};
    int movesToGo = 0;
    int64_t moveTime = NO_LIMIT;
    int depth = 0;
    int mate = 0;
    int64_t nodes = 0;
    bool infinite = false;
    bool ponder = false;
};

// What one search is set up with.
struct SearchPlan {
    int16_t timeControlOn = 0;
    int16_t movesLeft = 0;
    int32_t clockLeft = 0;        // centiseconds
    int32_t fixedMoveTime = 0;    // centiseconds, 0 = no limit
    int32_t responseCeiling = 0;  // centiseconds; the allotment without its one-second floor
    int16_t maxDepth = MAX_SEARCH_DEPTH;
    int64_t nodeLimit = 0;  // 0 = none
    int64_t hardLimitMs = NO_LIMIT;
    bool waitForStop = false;  // infinite or ponder: bestmove only after stop or ponderhit
};

inline int EstimateMovesLeft(int moveNumber) {
    int late = std::max(0, moveNumber - MOVES_LEFT_EARLY_UNTIL) / 2;
    return std::max(MOVES_LEFT_LATE, MOVES_LEFT_EARLY - late);
}

inline int64_t ClampMs(int64_t ms) { return std::clamp<int64_t>(ms, 0, MAX_CLOCK_MS); }

// Clock time of the side to move as the program's period: movesLeft moves in
// clockLeft, the increments of those moves counted in, less a safety margin.
inline void PlanClock(const GoParameters& go, int16_t side, int moveNumber, SearchPlan& plan) {
    const int64_t time = ClampMs(go.time[side]);
    const int64_t increment = ClampMs(go.increment[side]);
    const int movesLeft = go.movesToGo > 0 ? std::min(go.movesToGo, MAX_MOVES_TO_GO) : EstimateMovesLeft(moveNumber);
    int64_t budgetMs = time + increment * movesLeft - SAFETY_MS_PER_MOVE * movesLeft;
    budgetMs = std::max(budgetMs, time / 2);
    plan.timeControlOn = 1;
    plan.movesLeft = static_cast<int16_t>(movesLeft);
    plan.clockLeft = static_cast<int32_t>(std::min<int64_t>(budgetMs / 10, UNREACHABLE_MOVE_TIME));
    int32_t ceiling =
        movesLeft == 1 ? plan.clockLeft - static_cast<int32_t>(HARD_SAFETY_MS / 10) : plan.clockLeft / (2 * movesLeft);
    plan.responseCeiling = std::max<int32_t>(ceiling, 1);
    int64_t hard = movesLeft == 1 ? time - HARD_SAFETY_MS : std::min(time / 4 + increment, time - HARD_SAFETY_MS);
    plan.hardLimitMs = std::max<int64_t>(hard, std::max<int64_t>(time / 4, 1));
}

// moveNumber: the full-move number of the position searched.
inline SearchPlan PlanSearch(const GoParameters& go, int16_t side, int moveNumber) {
    SearchPlan plan;
    if (go.depth > 0) plan.maxDepth = static_cast<int16_t>(std::min(go.depth, MAX_SEARCH_DEPTH));
    else if (go.mate > 0) plan.maxDepth = static_cast<int16_t>(std::min(2 * go.mate, MAX_SEARCH_DEPTH));
    plan.nodeLimit = std::max<int64_t>(go.nodes, 0);
    if (go.infinite || go.ponder) {
        plan.waitForStop = true;
        plan.fixedMoveTime = UNREACHABLE_MOVE_TIME;
    } else if (go.moveTime >= 0) {
        int64_t moveTime = ClampMs(go.moveTime);
        plan.fixedMoveTime = static_cast<int32_t>(std::max<int64_t>(moveTime / 10, 1));
        plan.hardLimitMs = std::max<int64_t>(moveTime, 1);
    } else if (go.time[side] >= 0) {
        PlanClock(go, side, moveNumber, plan);
    } else {
        // No time given: the search runs to its depth or node limit, and
        // "stop" can still end it.
        plan.fixedMoveTime = UNREACHABLE_MOVE_TIME;
    }
    return plan;
}

}  // namespace uci
