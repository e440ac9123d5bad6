// The whole start-up, the main loop's way out and the break question, on the
// platform's test doubles.
#include "driver/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/language.h"
#include "display/board_display.h"
#include "driver/command_line.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/hash_file.h"
#include "search/search.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "tests/display/color_environment.h"
#include "tests/support/test_support.h"

namespace {

constexpr int STATUS_COLUMN = 42;  // 0-based column of the status line
constexpr int STATUS_ROW = 5;      // 0-based row of the status line
constexpr int STATUS_WIDTH = 38;   // to the row's end

std::string StatusLine() { return platform::RowText(STATUS_ROW).substr(STATUS_COLUMN); }

// Runs code that must end the program; gives its exit code.
template <typename Body>
int ExitCodeOf(Body body) {
    try {
        body();
    } catch (const platform::ProgramExit& end) {
        return end.code;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
}

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        platform::ResetScreen();
        platform::ClearKeys();
        LoadTestLanguage();
    }
    void TearDown() override {
        platform::ClearKeys();
        platform::SetBreakMode(platform::BreakMode::Normal);
        platform::SetBreakCallback(nullptr);
    }
};

// The program in a directory that holds only the language file: no book and
// no hash file.
class StartUpTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_NE(getcwd(previousDir_, sizeof previousDir_), nullptr);
        // One directory per test, since ctest runs tests side by side.
        const std::string scratch =
            std::string("program_") + testing::UnitTest::GetInstance()->current_test_info()->name();
        mkdir(scratch.c_str(), 0755);
        ASSERT_EQ(chdir(scratch.c_str()), 0);
        WriteFile("zembrook.lan", ReadFile(std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.lan"));
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previousDir_), 0);
        optionNoPonder = 1;
        optionHash = 1;
        optionBoardColors = false;
        lazyMarginGiven = false;
        transTableSize = 2048;
        rehashLimit = -1;
        StartQuietGame(game);
        ProgramTest::TearDown();
    }

private:
    char previousDir_[4096] = {};
};

TEST_F(StartUpTest, OptionsReachTheGameAfterTheFirstNewGame) {
    platform::SetCalendarSeconds(0x12345678);
    platform::PushText("quit\n");
    char* argv[] = {const_cast<char*>("zembrook"), const_cast<char*>("-h"), const_cast<char*>("+a"),
                    const_cast<char*>("-x150"),    const_cast<char*>("30"), nullptr};
    EXPECT_EQ(ExitCodeOf([&] { RunProgram(5, argv); }), 0);
    EXPECT_EQ(startupSeed, 0x5678);
    EXPECT_EQ(flags.ttEnabled, 0);
    EXPECT_EQ(flags.ponderOff, 1);
    EXPECT_EQ(lazyEvalMargin, 150);
    EXPECT_EQ(fixedMoveTime, 3000);
    EXPECT_EQ(rehashLimit, 5);
    EXPECT_STREQ(colorNames[WHITE], Message(MSG_WHITE_NAME));
    EXPECT_STREQ(colorNames[BLACK], Message(MSG_BLACK_NAME));
    // No hash file in the directory: play went on and the status line said so.
    EXPECT_EQ(hashFile, nullptr);
    EXPECT_NE(StatusLine().find(Message(MSG_NO_HASH_FILE)), std::string::npos) << StatusLine();
    int column, row;
    platform::GetCursor(column, row);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 23);
}

// The first board is drawn in colour, or shaded where colours may not show.
TEST_F(StartUpTest, TheColourOptionDrawsTheFirstBoardInColourWhereColoursShow) {
    for (const char* noColor : {static_cast<const char*>(nullptr), "1"}) {
        ColorEnvironment colors(noColor, "xterm");
        optionBoardColors = false;
        platform::PushText("quit\n");
        char* argv[] = {const_cast<char*>("zembrook"), const_cast<char*>("-C"), const_cast<char*>("30"), nullptr};
        EXPECT_EQ(ExitCodeOf([&] { RunProgram(3, argv); }), 0);
        EXPECT_EQ(BoardInColor(), noColor == nullptr);
        const platform::Cell& cell = platform::CellAt(1, 21);  // a1's top row
        EXPECT_EQ(cell.ch, noColor ? 0xB0 : ' ');
        EXPECT_EQ(cell.attribute, noColor ? 0x07 : 0x20);
    }
}

TEST_F(StartUpTest, WithoutTheLanguageFileNothingElseHappens) {
    std::remove("zembrook.lan");
    char* argv[] = {const_cast<char*>("zembrook"), nullptr};
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitCodeOf([&] { RunProgram(1, argv); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "NO LANGFILE\n");
}

// Faults of the command line and the language file end the program before
// the terminal is taken over, with their fixed texts.
TEST_F(StartUpTest, ABadLanguageOrTimeControlEndsTheProgramAtOnce) {
    struct Case {
        std::vector<const char*> arguments;
        std::string output;
    };
    const Case cases[] = {
        {{"-L", "xyz"}, "Langfile has no language xyz\n"},
        {{"-L", "ENG", "30"}, "Langfile has no language ENG\n"},
        {{"40", "abc"}, std::string(Message(MSG_BAD_TIME_CONTROL)) + "\n"},
        {{"-a", ":30"}, std::string(Message(MSG_BAD_TIME_CONTROL)) + "\n"},
        {{"abc"}, std::string(Message(MSG_BAD_TIME_CONTROL)) + "\n"},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv = {const_cast<char*>("zembrook")};
        for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
        argv.push_back(nullptr);
        testing::internal::CaptureStdout();
        EXPECT_EQ(ExitCodeOf([&] { RunProgram(static_cast<int>(argv.size()) - 1, argv.data()); }), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
        LoadTestLanguage();
    }
}

TEST_F(ProgramTest, TheBreakQuestionEndsTheProgramOnlyForTheQuitWord) {
    struct Case {
        std::string answer;
        bool quits;
    };
    const Case cases[] = {
        {"yes\n", true}, {"  yes  and more\n", true},           {"no\n", false}, {"YES\n", false}, {"yess\n", false},
        {"\n", false},   {std::string(120, 'y') + "\n", false},
    };
    ASSERT_STREQ(Message(MSG_QUIT_WORD), "yes");
    for (const Case& c : cases) {
        platform::ResetScreen();
        InstallBreakHandler();
        platform::BreakSignalHandler(SIGINT);
        // The answer, then a key for the interrupted wait: a quit ends the
        // program before that key is read.
        platform::PushText((c.answer + "x").c_str());
        // Any other answer takes the question off the screen again.
        if (c.quits) {
            EXPECT_EQ(ExitCodeOf(platform::ReadKey), 0) << c.answer;
            EXPECT_TRUE(platform::KeyWaiting()) << c.answer;
            EXPECT_EQ(StatusLine().rfind(Message(MSG_QUIT_QUESTION), 0), 0u) << StatusLine();
        } else {
            EXPECT_EQ(platform::ReadKey() & 0xFF, 'x') << c.answer;
            EXPECT_EQ(StatusLine(), std::string(STATUS_WIDTH, ' ')) << c.answer;
        }
        platform::ClearKeys();
    }
}

TEST_F(ProgramTest, ABreakBetweenSearchesIsAnsweredAtTheNextKeyWait) {
    InstallBreakHandler();
    platform::BreakSignalHandler(SIGINT);
    platform::PushText("no\nx");
    EXPECT_EQ(platform::ReadKey() & 0xFF, 'x');
    EXPECT_EQ(StatusLine(), std::string(STATUS_WIDTH, ' '));

    platform::BreakSignalHandler(SIGINT);
    platform::PushText("yes\n");
    EXPECT_EQ(ExitCodeOf(platform::ReadKey), 0);
}

TEST_F(ProgramTest, TheFirstBreakInASearchOnlyStopsItTheSecondAsks) {
    InstallBreakHandler();
    flags.searchTimeout = 0;
    flags.keyInterrupt = 0;
    flags.bothSides = 1;
    {
        const SearchBreakHold hold(platform::BreakMode::Search);
        platform::BreakSignalHandler(SIGINT);
        EXPECT_EQ(flags.keyInterrupt, 1);
        EXPECT_EQ(flags.bothSides, 0);
        EXPECT_FALSE(platform::BreakPending());

        platform::BreakSignalHandler(SIGINT);
        EXPECT_TRUE(platform::BreakPending());
    }
    platform::PushText("yes\n");
    EXPECT_EQ(ExitCodeOf(platform::ReadKey), 0);
    flags.keyInterrupt = 0;
}

// The computer's move is searched and played; the first break at the prompt
// after it asks whether to quit.
TEST_F(ProgramTest, TheFirstBreakAfterAComputerMoveAsks) {
    InstallBreakHandler();
    const int16_t side = SetupTestPosition(START_FEN);
    flags.fromStartPosition = 0;
    timeControlOn = 0;
    fixedMoveTime = 0;
    computerColor = side;
    opponentColor = static_cast<int16_t>(side ^ 1);
    maxSearchDepth = 2;
    SelectMove(game, side, SEARCH_PLAY);
    maxSearchDepth = 0;
    EXPECT_EQ(sideToMove, side ^ 1);  // the move was played
    EXPECT_EQ(platform::CurrentBreakMode(), platform::BreakMode::Normal);

    platform::BreakSignalHandler(SIGINT);
    EXPECT_TRUE(platform::BreakPending());
    platform::PushText("yes\n");
    EXPECT_EQ(ExitCodeOf(platform::ReadKey), 0);
    EXPECT_EQ(StatusLine().rfind(Message(MSG_QUIT_QUESTION), 0), 0u) << StatusLine();
    StartQuietGame(game);
}

}  // namespace
