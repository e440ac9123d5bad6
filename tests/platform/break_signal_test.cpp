// The break signal, driven by calling the handler as the signal would.
#include <gtest/gtest.h>

#include <csignal>

#include "core/game_state.h"
#include "platform/platform.h"
#include "search/search.h"

namespace {

// Breaks are raised here by plain calls to BreakSignalHandler, and their effect is read back
// through counters, the global flags, CurrentBreakMode and BreakPending. In Normal mode a break is
// only noted, and the next ReadKey runs the break callback. In a search mode the handler itself
// runs the search callback, if one is set, and drops the mode to Normal. Mode, callbacks, queued
// keys and flags outlive a test, so the fixture sets them before each one and clears them again
// afterwards.
int callbackRuns;
int searchCallbackRuns;
// Column, then row, as the callback found them before it moved the cursor.
int positionWhileAnswering[2];

void CountingSearchCallback() { searchCallbackRuns++; }

void CountingCallback() {
    callbackRuns++;
    platform::GetCursor(positionWhileAnswering[0], positionWhileAnswering[1]);
    platform::SetCursor(0, 23);            // the question goes on the status line
    platform::BreakSignalHandler(SIGINT);  // ignored while answering
}

class BreakSignalTest : public testing::Test {
protected:
    void SetUp() override {
        platform::ResetScreen();
        platform::ClearKeys();
        platform::SetBreakMode(platform::BreakMode::Normal);
        platform::SetBreakCallback(CountingCallback);
        platform::SetSearchBreakCallback(nullptr);  // whatever search ran before
        callbackRuns = 0;
        searchCallbackRuns = 0;
        flags.searchTimeout = 0;
        flags.keyInterrupt = 0;
        flags.bothSides = 0;
    }
    void TearDown() override {
        platform::ClearKeys();
        platform::SetBreakMode(platform::BreakMode::Normal);
        platform::SetBreakCallback(nullptr);
        platform::SetSearchBreakCallback(nullptr);
        flags.searchTimeout = 0;
        flags.keyInterrupt = 0;
        flags.bothSides = 0;
    }
};

TEST_F(BreakSignalTest, DuringASearchItCallsTheSearchCallbackOnceThenTheNextBreakAsks) {
    platform::SetSearchBreakCallback(CountingSearchCallback);
    platform::SetBreakMode(platform::BreakMode::Search);
    platform::BreakSignalHandler(SIGINT);
    EXPECT_EQ(searchCallbackRuns, 1);
    EXPECT_EQ(platform::CurrentBreakMode(), platform::BreakMode::Normal);
    EXPECT_FALSE(platform::BreakPending());

    // The first break used up the search mode, so this one arrives in Normal mode: it stays
    // pending and leaves the search counter at 1.
    platform::BreakSignalHandler(SIGINT);
    EXPECT_EQ(searchCallbackRuns, 1);
    EXPECT_TRUE(platform::BreakPending());
    // The break is answered inside ReadKey, which also needs a key to return.
    platform::PushText("\n");
    platform::ReadKey();
    EXPECT_EQ(callbackRuns, 1);
}

TEST_F(BreakSignalTest, DuringASearchWithoutASearchCallbackItOnlyReturnsToNormal) {
    flags.bothSides = 1;
    // The mode is set directly, without a SearchBreakHold, so no search callback is in place and
    // the flags must keep their values.
    platform::SetBreakMode(platform::BreakMode::Search);
    platform::BreakSignalHandler(SIGINT);
    EXPECT_EQ(platform::CurrentBreakMode(), platform::BreakMode::Normal);
    EXPECT_FALSE(platform::BreakPending());
    EXPECT_EQ(flags.bothSides, 1);
    EXPECT_EQ(flags.keyInterrupt, 0);
}

TEST_F(BreakSignalTest, DuringASearchItStopsTheSearchAndReturnsToNormal) {
    struct Case {
        int16_t searchTimeout;
        int16_t expectedKeyInterrupt;
    };
    // A break sets keyInterrupt only if the search has not already timed out: searchTimeout 0
    // gives 1, searchTimeout 1 leaves 0. bothSides is cleared in both cases.
    for (Case c : {Case{0, 1}, Case{1, 0}}) {
        flags.searchTimeout = c.searchTimeout;
        // The first case leaves this at 1, which would make the second case fail.
        flags.keyInterrupt = 0;
        flags.bothSides = 1;
        // The hold lives for one pass of the loop, so each case gets a newly armed search mode
        // although the break before it dropped the mode to Normal.
        const SearchBreakHold hold(platform::BreakMode::Search);
        platform::BreakSignalHandler(SIGINT);
        EXPECT_EQ(flags.keyInterrupt, c.expectedKeyInterrupt) << "searchTimeout " << c.searchTimeout;
        EXPECT_EQ(flags.bothSides, 0);
        EXPECT_EQ(platform::CurrentBreakMode(), platform::BreakMode::Normal);
        EXPECT_FALSE(platform::BreakPending());
    }
    EXPECT_EQ(callbackRuns, 0);
}

TEST_F(BreakSignalTest, OutsideASearchItIsAnsweredAtTheNextKeyWait) {
    flags.bothSides = 1;
    platform::BreakSignalHandler(SIGINT);
    EXPECT_TRUE(platform::BreakPending());
    EXPECT_EQ(callbackRuns, 0);
    EXPECT_EQ(flags.bothSides, 1);
    EXPECT_EQ(flags.keyInterrupt, 0);

    // The callback moves the cursor to column 0, row 23, so finding 7 and 3 again below shows that
    // ReadKey puts the position back after the answer.
    platform::SetCursor(7, 3);
    platform::PushKey(platform::KEY_ENTER);
    // Answering the break does not use up the queued key.
    EXPECT_EQ(platform::ReadKey(), platform::KEY_ENTER);
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_FALSE(platform::BreakPending());  // the break inside the answer was ignored

    int column, row;
    platform::GetCursor(column, row);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(positionWhileAnswering[0], 7);
}

TEST_F(BreakSignalTest, ABreakInTheFirstSearchOnlyStopsItTheSecondAsks) {
    const SearchBreakHold hold(platform::BreakMode::Search);
    platform::BreakSignalHandler(SIGINT);
    // The hold is still alive, but the first break has already returned the mode to Normal, so
    // this one waits for ReadKey instead of reaching the search.
    platform::BreakSignalHandler(SIGINT);
    platform::PushText("\n");
    platform::ReadKey();
    EXPECT_EQ(flags.keyInterrupt, 1);
    EXPECT_EQ(callbackRuns, 1);
}

// What one break does in each mode: the search's callback stops a search,
// and the answer comes at the next key wait.
TEST_F(BreakSignalTest, EachModeStopsTheSearchOrAsksOrBoth) {
    struct Case {
        platform::BreakMode mode;
        int searchCallbackRuns;
        bool answered;
    };
    const Case cases[] = {
        {platform::BreakMode::Normal, 0, true},
        {platform::BreakMode::Search, 1, false},
        {platform::BreakMode::SearchThenAnswer, 1, true},
    };
    platform::SetSearchBreakCallback(CountingSearchCallback);
    for (const Case& c : cases) {
        const int mode = static_cast<int>(c.mode);
        searchCallbackRuns = 0;
        callbackRuns = 0;
        // The handler leaves the mode at Normal, so every case has to set its own.
        platform::SetBreakMode(c.mode);
        platform::BreakSignalHandler(SIGINT);
        EXPECT_EQ(searchCallbackRuns, c.searchCallbackRuns) << "mode " << mode;
        EXPECT_EQ(platform::CurrentBreakMode(), platform::BreakMode::Normal) << "mode " << mode;
        EXPECT_EQ(platform::BreakPending(), c.answered) << "mode " << mode;
        // The key wait also runs for the case with nothing pending, to show that the callback
        // stays unused there; in the others it clears the pending break before the next case.
        platform::PushText("x");
        platform::ReadKey();
        EXPECT_EQ(callbackRuns, c.answered ? 1 : 0) << "mode " << mode;
    }
}

// A search holds the break key for exactly its own length: the mode found
// before comes back however the search ends, by returning, by a break that
// stopped it, or by an exception passing through it.
TEST_F(BreakSignalTest, ASearchHoldsTheBreakUntilItEndsOnEveryWayOut) {
    enum class End { Return, AfterABreak, Exception };
    const platform::BreakMode heldModes[] = {platform::BreakMode::Search, platform::BreakMode::SearchThenAnswer};
    const platform::BreakMode keptModes[] = {platform::BreakMode::Normal, platform::BreakMode::Search};
    for (platform::BreakMode held : heldModes) {
        for (platform::BreakMode kept : keptModes) {
            for (End end : {End::Return, End::AfterABreak, End::Exception}) {
                SCOPED_TRACE(testing::Message() << "held " << static_cast<int>(held) << ", kept "
                                                << static_cast<int>(kept) << ", end " << static_cast<int>(end));
                platform::SetBreakMode(kept);
                flags.keyInterrupt = 0;
                // The block ends the hold's life before the checks below. For End::Exception the
                // hold is destroyed during unwinding, before the handler is entered.
                try {
                    const SearchBreakHold hold(held);
                    EXPECT_EQ(platform::CurrentBreakMode(), held);
                    if (end == End::AfterABreak) platform::BreakSignalHandler(SIGINT);
                    if (end == End::Exception) throw platform::ProgramExit{0};
                } catch (const platform::ProgramExit&) {}
                // A break has by then dropped the mode to Normal, so with kept Search this passes
                // only if the hold's destructor sets the saved mode again.
                EXPECT_EQ(platform::CurrentBreakMode(), kept);
                EXPECT_EQ(flags.keyInterrupt, end == End::AfterABreak ? 1 : 0);
                // Clearing the keys must not drop a pending break, because the final count of
                // callbackRuns relies on it being answered below.
                platform::ClearKeys();
                platform::PushText("x");
                platform::ReadKey();  // answers the break of a search on the user's time
            }
        }
    }
    EXPECT_EQ(callbackRuns, 2);  // SearchThenAnswer after a break, once for each kept mode
}

// The answer leaves ReadKey by an exception. If the handler still believed an answer was in
// progress, it would ignore the next break, as it does for the one raised inside CountingCallback.
TEST_F(BreakSignalTest, AnAnswerThatEndsTheProgramLeavesBreaksWorking) {
    platform::SetBreakCallback([] { platform::Exit(0); });
    platform::BreakSignalHandler(SIGINT);
    platform::PushText("a");
    EXPECT_THROW(platform::ReadKey(), platform::ProgramExit);
    platform::BreakSignalHandler(SIGINT);
    EXPECT_TRUE(platform::BreakPending());
    // The exiting callback would throw again, so the counting one takes its place before the
    // pending break is answered.
    platform::SetBreakCallback(CountingCallback);
    platform::ReadKey();
    EXPECT_EQ(callbackRuns, 1);
}

TEST_F(BreakSignalTest, WithoutACallbackABreakEndsTheProgram) {
    platform::SetBreakCallback(nullptr);
    platform::BreakSignalHandler(SIGINT);
    platform::PushText("a");
    // Caught by hand because the exit code matters too: 128 plus the signal number, the shell's
    // convention, which gives 130 where SIGINT is 2.
    try {
        platform::ReadKey();
        FAIL() << "expected the program to end";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 128 + SIGINT);
    }
}

}  // namespace
