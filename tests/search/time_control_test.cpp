/*
 * Tests how the thinking time of a move is set up, allotted, measured and charged, with times in
 * centiseconds. The functions under test work on shared globals: SetTimeControl loads clockLeft
 * and movesLeft, AllotMoveTime turns one side's share into responseTime and its extensions, and
 * UpdateElapsedTime and CheckNodeTime compare the time since clockStart with that allotment and
 * raise flags.searchTimeout. ChargeComputerClock then takes the move off the clock and starts the
 * next period when the moves run out. The tests place clockStart in the past instead of waiting.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"

namespace {

// A quiet search state with no time setting; each test sets what it needs.
class TimeControlTest : public testing::Test {
protected:
    void SetUp() override {
        game.quietSearch = 1;
        timeControlOn = 0;
        fixedMoveTime = 0;
        moveOverhead = 0;
        extraPeriodCount = 0;
        nextPeriod = 0;
        responseTime = extraTime = 0;
        timeExtensions = extensionStep = 0;
        game.searchDepth = 0;
        game.nodeCount = 0;
        flags.searchTimeout = 0;
        flags.keyInterrupt = 0;
        // Starts the measurement at the present, so a test that leaves clockStart alone sees
        // almost no elapsed time.
        clockStart = platform::ClockCentiseconds();
    }
    // The globals outlive the fixture, so a time control, depth or stop flag left set here would
    // reach whatever test runs next.
    void TearDown() override {
        timeControlOn = 0;
        game.searchDepth = 0;
        flags.searchTimeout = 0;
        flags.keyInterrupt = 0;
    }
    // timeControlOn has to be set before SetTimeControl runs, because with it off the clocks are
    // loaded with zero. The clock becomes (60 * minutes + seconds) * 100, so 5 minutes 30 seconds
    // gives 33000.
    void StartPeriod(int16_t moves, int16_t minutes, int16_t seconds) {
        timeControlOn = 1;
        tcMoves = moves;
        tcMinutes = minutes;
        tcSeconds = seconds;
        SetTimeControl(game);
    }
};

TEST_F(TimeControlTest, SetTimeControlLoadsBothClocks) {
    StartPeriod(40, 5, 30);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(movesLeft[c], 40);
        EXPECT_EQ(clockLeft[c], 33000);
    }
    EXPECT_EQ(elapsedTime, 0);
    timeControlOn = 0;
    SetTimeControl(game);
    EXPECT_EQ(movesLeft[BLACK], 0);
    EXPECT_EQ(clockLeft[WHITE], 0);
}

// The first two fields are the input for one side; the other three are the values expected after
// the allotment.
struct AllotmentCase {
    int16_t movesLeft;
    int32_t clockLeft;
    int32_t responseTime;
    int16_t extensionStep;
    int16_t timeExtensions;
};

TEST_F(TimeControlTest, AllotmentRows) {
    // With several moves left the expected time is half an even share: 30000 / 40 = 750, halved to
    // 375, and the extension step is half of that again, 187. On the last move it is the whole
    // clock less a second, 6000 - 100 = 5900. timeExtensions counts extensions already used, so
    // starting at 4 leaves one and starting at 5 leaves none.
    const AllotmentCase cases[] = {
        {40, 30000, 375, 187, 0},  // 40 moves in 5 minutes
        {3, 900, 150, 75, 4},      // few moves left: one capped extension
        {10, 3000, 150, 75, 4},    // under two seconds: one capped extension
        {1, 150, 100, 0, 5},       // all but a second is 50, raised to a second
        {1, 6000, 5900, 0, 0},     // the last move of the period
        {0, 6000, 5900, 0, 0},     // no moves left counts as one
    };
    for (const AllotmentCase& row : cases) {
        timeControlOn = 1;
        game.quietSearch = 1;
        movesLeft[BLACK] = row.movesLeft;
        clockLeft[BLACK] = row.clockLeft;
        // No row expects -1, so a step of 0 in the result must have been written by the call.
        extensionStep = -1;
        AllotMoveTime(game, BLACK);
        SCOPED_TRACE(testing::Message() << row.movesLeft << " moves, " << row.clockLeft);
        EXPECT_EQ(responseTime, row.responseTime);
        EXPECT_EQ(extensionStep, row.extensionStep);
        EXPECT_EQ(timeExtensions, row.timeExtensions);
        EXPECT_EQ(game.quietSearch, 0);
    }
}

TEST_F(TimeControlTest, ChargeSubtractsTheMoveAndItsOverhead) {
    StartPeriod(40, 5, 0);
    elapsedTime = 500;
    moveOverhead = 50;
    ChargeComputerClock(game, BLACK);
    EXPECT_EQ(clockLeft[BLACK], 30000 - 550);
    EXPECT_EQ(movesLeft[BLACK], 39);
    EXPECT_EQ(clockLeft[WHITE], 30000);
}

TEST_F(TimeControlTest, EndOfPeriodReloadsBothClocksWithTheSameSettings) {
    StartPeriod(2, 1, 0);
    // Black's last move of the period: the charge brings the count to zero, which triggers the
    // reload. White's 1234 is discarded, not carried over into the new period.
    movesLeft[BLACK] = 1;
    clockLeft[WHITE] = 1234;
    elapsedTime = 300;
    ChargeComputerClock(game, BLACK);
    EXPECT_EQ(tcMoves, 2);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(movesLeft[c], 2);
        EXPECT_EQ(clockLeft[c], 6000);
    }
}

TEST_F(TimeControlTest, EndOfPeriodSwitchesToTheFurtherPeriodsThenRepeatsTheLast) {
    StartPeriod(2, 1, 0);
    extraPeriodCount = 1;
    periodMoves[0] = 20;
    periodMinutes[0] = 10;
    periodSeconds[0] = 15;
    movesLeft[WHITE] = 1;
    ChargeComputerClock(game, WHITE);
    EXPECT_EQ(nextPeriod, 1);
    EXPECT_EQ(tcMoves, 20);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(movesLeft[c], 20);
        // 10 minutes 15 seconds are 615 seconds, so 61500.
        EXPECT_EQ(clockLeft[c], 61500);
    }
    // nextPeriod now equals extraPeriodCount, so no further period is left and the same one is
    // loaded again.
    movesLeft[WHITE] = 1;
    ChargeComputerClock(game, WHITE);
    EXPECT_EQ(nextPeriod, 1);
    EXPECT_EQ(movesLeft[BLACK], 20);
    EXPECT_EQ(clockLeft[BLACK], 61500);
}

TEST_F(TimeControlTest, UpdateElapsedTimeMeasuresSinceTheLastReset) {
    const int32_t now = platform::ClockCentiseconds();
    clockStart = now - 300;
    game.nodeCount = 5000;
    UpdateElapsedTime(game, 2);
    EXPECT_EQ(elapsedTime, 300);
    // The next clock reading is put 1000 nodes after the present count: 5000 + 1000.
    EXPECT_EQ(nextTimeCheck, 6000u);
    EXPECT_EQ(clockStart, now - 300);
    // A reset restarts the clock.
    UpdateElapsedTime(game, 1);
    EXPECT_EQ(clockStart, now);
    // A clock that went back reads as no time.
    clockStart = now + 500;
    UpdateElapsedTime(game, 2);
    EXPECT_EQ(elapsedTime, 0);
}

TEST_F(TimeControlTest, ResetStopsTheSearchOnlyPastTheAllotmentFromDepthFour) {
    const int32_t now = platform::ClockCentiseconds();
    responseTime = 200;
    // The allotment is 200 + 100 = 300, so the 400 elapsed below is past it, yet depth 3 must
    // still go on.
    extraTime = 100;
    for (int16_t depth : {3, 4}) {
        flags.searchTimeout = 0;
        game.searchDepth = depth;
        clockStart = now - 400;
        UpdateElapsedTime(game, 1);
        EXPECT_EQ(flags.searchTimeout, depth == 4 ? 1 : 0) << depth;
    }
    // Depth is still 4 from the loop. Exactly 300 elapsed is not past the allotment, so a reset
    // does not stop the search.
    flags.searchTimeout = 0;
    clockStart = now - 300;
    UpdateElapsedTime(game, 1);
    EXPECT_EQ(flags.searchTimeout, 0);
}

TEST_F(TimeControlTest, KeyInterruptStopsTheSearchFromDepthFourWithoutATimeSetting) {
    flags.keyInterrupt = 1;
    game.searchDepth = 3;
    CheckNodeTime(game);
    EXPECT_EQ(flags.searchTimeout, 0);
    // Below depth four the interrupt stays pending; it is cleared once it has been turned into a
    // timeout.
    EXPECT_EQ(flags.keyInterrupt, 1);
    game.searchDepth = 4;
    CheckNodeTime(game);
    EXPECT_EQ(flags.searchTimeout, 1);
    EXPECT_EQ(flags.keyInterrupt, 0);
}

TEST_F(TimeControlTest, NodeCheckReadsTheClockOncePerThousandNodes) {
    const int32_t now = platform::ClockCentiseconds();
    fixedMoveTime = 500;
    responseTime = 500;
    game.searchDepth = 5;
    clockStart = now - 600;
    game.nodeCount = 1;
    // A check is due when the node count exceeds nextTimeCheck, so node 1 is too early and node 2
    // reads the clock, setting the next check to 2 + 1000.
    nextTimeCheck = 1;
    CheckNodeTime(game);  // not yet due
    EXPECT_EQ(flags.searchTimeout, 0);
    game.nodeCount = 2;
    CheckNodeTime(game);
    EXPECT_EQ(nextTimeCheck, 1002u);
    EXPECT_EQ(flags.searchTimeout, 1);
}

TEST_F(TimeControlTest, UnderATimeControlTheNodeCheckGrantsOneSecondWhileExtensionsAreLeft) {
    const int32_t now = platform::ClockCentiseconds();
    timeControlOn = 1;
    responseTime = 500;
    game.searchDepth = 5;
    timeExtensions = 4;
    // The elapsed time has just reached responseTime. The fourth extension is used, the fifth is
    // granted as 100 more, and the search goes on.
    clockStart = now - 500;
    game.nodeCount = 1;
    nextTimeCheck = 0;
    CheckNodeTime(game);
    EXPECT_EQ(flags.searchTimeout, 0);
    EXPECT_EQ(timeExtensions, 5);
    EXPECT_EQ(extraTime, 100);
    // 600 reaches 500 + 100 with no extension left. The node count must pass the 1001 set by the
    // first check, or the clock would not be read.
    clockStart = now - 600;
    game.nodeCount = 2000;
    CheckNodeTime(game);
    EXPECT_EQ(flags.searchTimeout, 1);
}

TEST_F(TimeControlTest, AWaitingKeyInterruptsAndEndsThePlayOfBothSides) {
    // A search that has already timed out needs no interrupt, so the key then ends just the play
    // of both sides.
    for (int16_t timedOut : {0, 1}) {
        flags.searchTimeout = timedOut;
        flags.keyInterrupt = 0;
        flags.bothSides = 1;
        platform::PushKey('x');
        UpdateElapsedTime(game, 2);
        EXPECT_EQ(flags.keyInterrupt, timedOut ? 0 : 1);
        EXPECT_EQ(flags.bothSides, 0);
        EXPECT_TRUE(platform::KeyWaiting());  // the key is left for the command line
        // The key was not consumed, so it must be removed before the next round and the tests that
        // follow.
        platform::ClearKeys();
    }
}

// The first period of the time control in force comes back with every
// restart, also after play moved on to a further period; without a time
// control the clocks are left alone.
TEST(RestartClocks, SetsUpTheKeptTimeControlAgain) {
    timeControlOn = 1;
    tcMoves = 40;
    tcMinutes = 5;
    tcSeconds = 30;
    KeepTimeControl();
    tcMoves = 20;  // a further period reached in the last game
    tcMinutes = 1;
    tcSeconds = 0;
    nextPeriod = 1;
    clockLeft[WHITE] = 100;
    clockLeft[BLACK] = 200;
    movesLeft[WHITE] = movesLeft[BLACK] = 3;
    RestartClocks(game);
    EXPECT_EQ(tcMoves, 40);
    EXPECT_EQ(tcMinutes, 5);
    EXPECT_EQ(tcSeconds, 30);
    EXPECT_EQ(nextPeriod, 0);
    for (int side : {WHITE, BLACK}) {
        EXPECT_EQ(clockLeft[side], 33000) << side;
        EXPECT_EQ(movesLeft[side], 40) << side;
    }
    EXPECT_EQ(elapsedTime, 0);

    timeControlOn = 0;
    clockLeft[WHITE] = 100;
    RestartClocks(game);
    EXPECT_EQ(clockLeft[WHITE], 100);
    // This test has no fixture to tidy up after it, so it zeroes the period and keeps that in
    // place of the 40-move one.
    tcMoves = tcMinutes = tcSeconds = 0;
    KeepTimeControl();
}

}  // namespace
