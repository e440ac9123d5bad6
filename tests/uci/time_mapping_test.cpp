// The mapping of "go" limits onto the program's time control.
#include "uci/time_mapping.h"
#include "search/search.h"

#include <gtest/gtest.h>

#include "search/time_control.h"

namespace {

using uci::GoParameters;
using uci::SearchPlan;

// Both sides get the same increment; a movesToGo of 0 stands for a limit that was not given.
GoParameters Clocks(int64_t white, int64_t black, int64_t increment, int movesToGo = 0) {
    GoParameters go;
    go.time[WHITE] = white;
    go.time[BLACK] = black;
    go.increment[WHITE] = go.increment[BLACK] = increment;
    go.movesToGo = movesToGo;
    return go;
}

// The side picks which clock the plan is made from, and the move number matters where the moves
// left must be estimated.
struct PlanCase {
    const char* name;
    GoParameters go;
    int16_t side;
    int moveNumber;
    SearchPlan expected;
};

SearchPlan Plan(int16_t timeControlOn, int16_t movesLeft, int32_t clockLeft, int32_t fixedMoveTime, int32_t ceiling,
                int64_t hardMs, bool waitForStop = false, int16_t maxDepth = MAX_SEARCH_DEPTH) {
    SearchPlan plan;
    plan.timeControlOn = timeControlOn;
    plan.movesLeft = movesLeft;
    plan.clockLeft = clockLeft;
    plan.fixedMoveTime = fixedMoveTime;
    plan.responseCeiling = ceiling;
    plan.hardLimitMs = hardMs;
    plan.waitForStop = waitForStop;
    plan.maxDepth = maxDepth;
    return plan;
}

TEST(UciTimeMapping, PlansFollowTheGoLimits) {
    GoParameters moveTime;
    moveTime.moveTime = 500;
    GoParameters infinite;
    infinite.infinite = true;
    // The clocks are filled in on purpose: the plan expected below must leave them out of account
    // while pondering.
    GoParameters ponder = Clocks(10000, 10000, 100);
    ponder.ponder = true;
    GoParameters depth;
    depth.depth = 7;
    // Clocks go in as milliseconds and come out as hundredths of a second. In the first row 10000
    // + 30 * 100 - 30 * 30 = 12100 ms, so clockLeft is 1210; for black 9000 + 3000 - 900 gives
    // 1110. The ceiling of 20 is half of 1210 / 30, and the hard limit of 2600 ms is a quarter of
    // the clock plus one increment. With an empty clock the reserve would take the sum below zero,
    // so clockLeft is held at 0 and both limits at 1.
    const PlanCase cases[] = {
        // 10 s + 0.1 s: 30 moves assumed, their increments counted, 30 ms a move kept back.
        {"sudden death with increment", Clocks(10000, 9000, 100), WHITE, 1, Plan(1, 30, 1210, 0, 20, 2600)},
        {"black's clock for black", Clocks(10000, 9000, 100), BLACK, 1, Plan(1, 30, 1110, 0, 18, 2350)},
        {"fewer moves assumed late", Clocks(60000, 60000, 0), WHITE, 60, Plan(1, 15, 5955, 0, 198, 15000)},
        {"moves to go", Clocks(300000, 300000, 0, 40), WHITE, 1, Plan(1, 40, 29880, 0, 373, 75000)},
        {"last move of the period", Clocks(5000, 5000, 0, 1), WHITE, 30, Plan(1, 1, 497, 0, 492, 4950)},
        {"flag about to fall", Clocks(0, 0, 0), WHITE, 1, Plan(1, 30, 0, 0, 1, 1)},
        {"fixed move time", moveTime, WHITE, 1, Plan(0, 0, 0, 50, 0, 500)},
        {"infinite", infinite, WHITE, 1, Plan(0, 0, 0, uci::UNREACHABLE_MOVE_TIME, 0, uci::NO_LIMIT, true)},
        {"ponder", ponder, WHITE, 1, Plan(0, 0, 0, uci::UNREACHABLE_MOVE_TIME, 0, uci::NO_LIMIT, true)},
        {"depth only", depth, WHITE, 1, Plan(0, 0, 0, uci::UNREACHABLE_MOVE_TIME, 0, uci::NO_LIMIT, false, 7)},
    };
    for (const PlanCase& c : cases) {
        SearchPlan plan = uci::PlanSearch(c.go, c.side, c.moveNumber);
        // Compared field by field, so that a failure names the value that differs as well as the
        // case.
        EXPECT_EQ(plan.timeControlOn, c.expected.timeControlOn) << c.name;
        EXPECT_EQ(plan.movesLeft, c.expected.movesLeft) << c.name;
        EXPECT_EQ(plan.clockLeft, c.expected.clockLeft) << c.name;
        EXPECT_EQ(plan.fixedMoveTime, c.expected.fixedMoveTime) << c.name;
        EXPECT_EQ(plan.responseCeiling, c.expected.responseCeiling) << c.name;
        EXPECT_EQ(plan.hardLimitMs, c.expected.hardLimitMs) << c.name;
        EXPECT_EQ(plan.waitForStop, c.expected.waitForStop) << c.name;
        EXPECT_EQ(plan.maxDepth, c.expected.maxDepth) << c.name;
    }
}

TEST(UciTimeMapping, MovesLeftShrinkLateInTheGame) {
    // The estimate is still 30 at move 20, has come down to 20 by move 40, and does not fall under
    // 15 however long the game; the plan table above already has 15 at move 60.
    EXPECT_EQ(uci::EstimateMovesLeft(1), 30);
    EXPECT_EQ(uci::EstimateMovesLeft(20), 30);
    EXPECT_EQ(uci::EstimateMovesLeft(40), 20);
    EXPECT_EQ(uci::EstimateMovesLeft(100), 15);
}

TEST(UciTimeMapping, TheProgramsAllotmentMeetsTheCeiling) {
    // At a second or more the program's own allotment is the ceiling; below
    // a second it rises to its one-second floor, which the ceiling undoes.
    struct Case {
        GoParameters go;
        int32_t responseTime;
    } cases[] = {{Clocks(300000, 300000, 0, 40), 373}, {Clocks(10000, 10000, 100), 100}};
    for (const Case& c : cases) {
        SearchPlan plan = uci::PlanSearch(c.go, WHITE, 1);
        // AllotMoveTime takes its input from these globals and leaves its result in responseTime,
        // so the plan has to be copied in before the call.
        movesLeft[WHITE] = plan.movesLeft;
        clockLeft[WHITE] = plan.clockLeft;
        AllotMoveTime(game, WHITE);
        EXPECT_EQ(responseTime, c.responseTime);
        // In the first case both values are 373. In the second the allotment is 100 and the
        // ceiling 20, so the smaller one, 20, is what counts.
        EXPECT_EQ(std::min(responseTime, plan.responseCeiling), plan.responseCeiling);
    }
}

}  // namespace
