// The command line: language choice, options and time control.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/version.h"
#include "driver/program.h"
#include "search/search.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "tests/driver/program_end.h"
#include "tests/support/test_support.h"
#include "ui/game_files.h"

namespace {

// An argument vector with the program name in front.
class Arguments {
public:
    // The strings are all in place before the first pointer is taken, because a growing vector
    // moves its strings and would leave earlier pointers behind. The program name takes index 0,
    // so the first real argument is at index 1, as in main.
    Arguments(std::initializer_list<const char*> arguments) : texts_{"zembrook"} {
        for (const char* argument : arguments) texts_.emplace_back(argument);
        for (std::string& text : texts_) pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
    }
    // The closing null pointer is not counted: for {"-T", "10"} this gives 3, while pointers_
    // holds 4 entries.
    int count() const { return static_cast<int>(texts_.size()); }
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    // Points into texts_. A copied Arguments keeps pointers to the strings of the object it was
    // copied from, so that object has to outlive the copy, as the case tables here do during each
    // call.
    std::vector<char*> pointers_;
};

// Start-up values as the program has them before it reads its command line.
class CommandLine : public testing::Test {
protected:
    // The options write to globals, so every test begins by putting them back. The -1 in
    // rehashLimit stands for no limit given yet; reading the options turns it into the default 5.
    void SetUp() override {
        LoadTestLanguage();
        optionNoPonder = 1;
        optionHash = 1;
        optionBoardColors = false;
        transTableSize = 2048;
        rehashLimit = -1;
        lazyMarginGiven = false;
        lazyMarginValue = 0;
        saveFileName[0] = '\0';
        listFileName[0] = '\0';
        timeControlOn = tcMoves = tcMinutes = tcSeconds = 0;
        fixedMoveTime = 0;
        extraPeriodCount = 0;
    }
    // Puts the option globals back so that tests of other fixtures in the same process do not
    // inherit them.
    void TearDown() override {
        transTableSize = 2048;
        rehashLimit = -1;
        optionNoPonder = 1;
        optionHash = 1;
        optionBoardColors = false;
        lazyMarginGiven = false;
        saveFileName[0] = '\0';
        listFileName[0] = '\0';
    }
    // Runs the two reading steps in order. The first moves firstOption past a language choice, 3
    // after "-L eng", and the second starts scanning there.
    static void Read(Arguments arguments) {
        int firstOption = 1;
        ReadLanguageChoice(arguments.count(), arguments.values(), firstOption);
        ReadOptionsAndTimeControl(arguments.count(), arguments.values(), firstOption);
    }
    // Read runs in a forked child, so the globals it changes there stay unchanged in the test.
    // Only the exit code and the two output texts can be checked afterwards.
    static ProgramEnd ReadToEnd(Arguments arguments) {
        return RunToProgramEnd([&] { Read(arguments); });
    }
    static std::string Usage() {
        char usage[512];
        FormatMessage(usage, sizeof usage, MSG_USAGE);
        return std::string(usage) + Message(MSG_USAGE_STRONG);
    }
};

// The code is taken only when -L is argument 1 and another argument follows. With "-L deu -a" the
// options start at 3, the index of "-a"; a lone "-L" gives no code and leaves the start at 1, so
// the option scan meets it next.
TEST_F(CommandLine, LanguageChoiceOnlyAsFirstArgumentWithACodeAfterIt) {
    struct Case {
        Arguments arguments;
        const char* code;
        int firstOption;
    };
    Case cases[] = {
        {{"-L", "deu", "-a"}, "deu", 3},   {{"-L", "eng"}, "eng", 3}, {{"-L"}, nullptr, 1},
        {{"-a", "-L", "eng"}, nullptr, 1}, {{}, nullptr, 1},
    };
    for (Case& c : cases) {
        // Starts at 0, a value no case expects, so that a call which leaves firstOption unset is
        // noticed.
        int firstOption = 0;
        const char* code = ReadLanguageChoice(c.arguments.count(), c.arguments.values(), firstOption);
        EXPECT_EQ(firstOption, c.firstOption);
        if (c.code == nullptr) {
            EXPECT_EQ(code, nullptr);
        } else {
            EXPECT_STREQ(code, c.code);
        }
    }
}

TEST_F(CommandLine, TableSizeOption) {
    struct Case {
        Arguments arguments;
        int32_t size;
    };
    // The value is a power of two: 10 gives 1024 and 23 gives 1 << 23. The edge cases put the
    // accepted range at 1 to 23; 0, 24, -1 and a missing value leave 2048. "9x" is read as 9,
    // giving 512, and the sign before T makes no difference.
    Case cases[] = {
        {{"-T", "0"}, 2048},  {{"-T", "24"}, 2048},    {{"-T", "-1"}, 2048}, {{"-T"}, 2048},
        {{"-T", "10"}, 1024}, {{"-T", "11"}, 2048},    {{"-T", "1"}, 2},     {{"+T", "10"}, 1024},
        {{"-T", "12"}, 4096}, {{"-T", "23"}, 1 << 23}, {{"-T", "9x"}, 512},
    };
    for (Case& c : cases) {
        transTableSize = 2048;
        Read(c.arguments);
        // For the case with "-T" alone, index 2 is the closing null pointer, which gtest prints as
        // (null).
        EXPECT_EQ(transTableSize, c.size) << c.arguments.values()[2];
    }
    // Without the option the size is the default, whatever stood before.
    transTableSize = 1;
    Read({});
    EXPECT_EQ(transTableSize, 2048);
}

TEST_F(CommandLine, OptionArgumentsAreConsumedEvenWhenTheyLookLikeOptions) {
    // "-T" takes "-a" as its value, which is no valid size, so the size stays 2048 and pondering
    // is untouched. "-r" takes "-h", which reads as 0, so the limit is 0 and the table stays on.
    // "-x7" carries its value in the same argument and takes nothing after it.
    Read({"-T", "-a", "-r", "-h", "-x7"});
    EXPECT_EQ(optionNoPonder, 1);
    EXPECT_EQ(optionHash, 1);
    EXPECT_EQ(transTableSize, 2048);
    EXPECT_EQ(rehashLimit, 0);
    EXPECT_TRUE(lazyMarginGiven);
}

TEST_F(CommandLine, RehashLimitOption) {
    struct Case {
        Arguments arguments;
        int16_t limit;
    };
    // Values above 6 are cut to 6, while a negative or missing value falls back to the default 5.
    // Zero is a valid limit and is not mistaken for a missing one.
    Case cases[] = {{{"-r", "9"}, 6}, {{}, 5}, {{"-r", "0"}, 0}, {{"-r", "3"}, 3}, {{"-r"}, 5}, {{"-r", "-2"}, 5}};
    for (Case& c : cases) {
        rehashLimit = -1;
        Read(c.arguments);
        EXPECT_EQ(rehashLimit, c.limit);
    }
}

TEST_F(CommandLine, TheSignMattersForPonderingAndTheTable) {
    struct Case {
        Arguments arguments;
        int16_t noPonder;
        int16_t hash;
    };
    // Minus clears the variable and plus sets it, so "-a" turns pondering on by clearing
    // optionNoPonder, whereas "-h" turns the table off. The last mention wins: "-a -h +a" ends
    // with 1 and 0.
    Case cases[] = {
        {{"-a"}, 0, 1}, {{"+a"}, 1, 1}, {{"-h"}, 1, 0}, {{"+h"}, 1, 1}, {{"-a", "-h", "+a"}, 1, 0},
    };
    for (Case& c : cases) {
        optionNoPonder = 1;
        optionHash = 1;
        Read(c.arguments);
        EXPECT_EQ(optionNoPonder, c.noPonder);
        EXPECT_EQ(optionHash, c.hash);
    }
}

TEST_F(CommandLine, TheColourOptionAsksForTheBoardInColour) {
    struct Case {
        Arguments arguments;
        bool colors;
    };
    Case cases[] = {
        {{"-C"}, true}, {{"+C"}, false}, {{"-C", "+C"}, false}, {{"-a", "-C", "-h"}, true}, {{"-a"}, false},
    };
    for (Case& c : cases) {
        optionBoardColors = false;
        Read(c.arguments);
        EXPECT_EQ(optionBoardColors, c.colors);
    }
    // The time control still follows it.
    Read({"-C", "30"});
    EXPECT_TRUE(optionBoardColors);
    EXPECT_EQ(fixedMoveTime, 3000);
}

TEST_F(CommandLine, FileNameOptions) {
    // One character less than the buffer size, which leaves room for the terminating zero.
    const std::string longest(FILE_NAME_OPTION_SIZE - 1, 'n');
    Read({"-l", "game.lst", "+s", longest.c_str()});
    EXPECT_STREQ(listFileName, "game.lst");
    EXPECT_EQ(saveFileName, longest);

    // With no argument after it the option changes nothing, so the name from the read above is
    // still there.
    Read({"-s"});
    EXPECT_EQ(saveFileName, longest);
}

TEST_F(CommandLine, FileNamesThatDoNotFitAreRefused) {
    // A name as long as the whole buffer leaves no room for the terminating zero. It is refused
    // with the usage text and not cut short.
    const std::string tooLong(FILE_NAME_OPTION_SIZE, 'n');
    for (const char* option : {"-l", "-s"}) {
        ProgramEnd end = ReadToEnd({option, tooLong.c_str()});
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.code, 1);
        EXPECT_EQ(end.err, Usage());
    }
}

TEST_F(CommandLine, EvaluationMarginOption) {
    Read({"-x150"});
    EXPECT_TRUE(lazyMarginGiven);
    EXPECT_EQ(lazyMarginValue, 150);
    // A bare "-x" still counts as given, with margin 0, and replaces the 150 read before.
    Read({"-x"});
    EXPECT_TRUE(lazyMarginGiven);
    EXPECT_EQ(lazyMarginValue, 0);
}

TEST_F(CommandLine, UnknownOptionsShowTheUsageText) {
    ASSERT_NE(Usage(), "");
    // "-L" is no option for the scan itself, so it fails when it is not first or has no code after
    // it. A sign without a letter fails too.
    for (Arguments arguments :
         {Arguments{"-q"}, Arguments{"-a", "-L", "eng"}, Arguments{"-L"}, Arguments{"-"}, Arguments{"+"}}) {
        ProgramEnd end = ReadToEnd(arguments);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.code, 1);
        EXPECT_EQ(end.err, Usage());
        EXPECT_EQ(end.out, "");
    }
}

TEST_F(CommandLine, VersionOptionShowsBothVersionTexts) {
    // The lengths are checked first because find succeeds at once for an empty string, which would
    // make the checks below pass without any version text shown.
    ASSERT_EQ(std::strlen(versionText), 4u);
    ASSERT_EQ(std::strlen(patchText), 2u);
    // The scan gets past "-a" and ends the program at "-v", with exit code 1 just as for the usage
    // text.
    ProgramEnd end = ReadToEnd({"-a", "-v", "-q"});
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.code, 1);
    EXPECT_NE(end.err.find(versionText), std::string::npos) << end.err;
    EXPECT_NE(end.err.find(patchText), std::string::npos) << end.err;
}

TEST_F(CommandLine, ScanningStopsAtTheFirstArgumentThatIsNoOption) {
    Read({"-a", "40", "5"});
    EXPECT_EQ(optionNoPonder, 0);
    EXPECT_EQ(timeControlOn, 1);
    EXPECT_EQ(tcMoves, 40);
    EXPECT_EQ(tcMinutes, 5);
    // An option after the time control is a time argument, and not a number.
    ProgramEnd end = ReadToEnd({"-a", "40", "-h"});
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.code, 1);
    // This message goes to standard output, unlike the usage text, which goes to standard error.
    EXPECT_EQ(end.out, std::string(Message(MSG_BAD_TIME_CONTROL)) + "\n");
}

TEST_F(CommandLine, FixedTimePerMove) {
    struct Case {
        const char* argument;
        int32_t centiseconds;
    };
    // A single argument is seconds, or minutes and seconds around a colon, stored in hundredths:
    // "1:30" is 90 seconds, so 9000. Nothing after the colon counts as zero seconds, so "2:" is
    // 12000.
    const Case cases[] = {{"30", 3000}, {"1:30", 9000}, {"0:05", 500}, {"2:", 12000}};
    for (const Case& c : cases) {
        // Left-over values of another time control, which a fixed time per move has to clear.
        timeControlOn = 1;
        tcMoves = 40;
        moveOverhead = 7;
        Read({c.argument});
        EXPECT_EQ(fixedMoveTime, c.centiseconds) << c.argument;
        EXPECT_EQ(timeControlOn, 0);
        EXPECT_EQ(tcMoves, 0);
        EXPECT_EQ(moveOverhead, 0);
    }
}

TEST_F(CommandLine, TimeControlPeriods) {
    Read({"40", "5"});
    EXPECT_EQ(timeControlOn, 1);
    EXPECT_EQ(tcMoves, 40);
    EXPECT_EQ(tcMinutes, 5);
    EXPECT_EQ(tcSeconds, 0);
    EXPECT_EQ(extraPeriodCount, 0);
    EXPECT_EQ(fixedMoveTime, 0);

    // Arguments go in pairs of moves and time. The first pair fills the tc variables, and the
    // later ones go to the period arrays from index 0.
    Read({"40", "5:30", "20", "10"});
    EXPECT_EQ(tcSeconds, 30);
    EXPECT_EQ(extraPeriodCount, 1);
    EXPECT_EQ(periodMoves[0], 20);
    EXPECT_EQ(periodMinutes[0], 10);
    EXPECT_EQ(periodSeconds[0], 0);

    // Four pairs are one main period and three extra ones, so index 2 holds the last pair, 1 move
    // in 1:15.
    Read({"40", "120", "20", "60", "10", "0:30", "1", "1:15"});
    EXPECT_EQ(extraPeriodCount, 3);
    EXPECT_EQ(periodMoves[2], 1);
    EXPECT_EQ(periodMinutes[2], 1);
    EXPECT_EQ(periodSeconds[2], 15);
    EXPECT_EQ(periodSeconds[1], 30);
}

TEST_F(CommandLine, BadTimeControlsEndTheProgram) {
    struct Case {
        Arguments arguments;
        // Whether a line feed follows the message. It does for an odd number of arguments and for
        // more than four pairs, but not for a zero in a later pair.
        bool lineFeed;
    };
    Case cases[] = {
        {{"40", "5", "20"}, true},
        {{"40", "5", "20", "10", "20"}, true},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, true},
        {{"40", "5", "0", "10"}, false},
        {{"40", "5", "20", "0"}, false},
        {{"40", "5", "20", "10", "0", "5"}, false},
    };
    const std::string message = Message(MSG_BAD_TIME_CONTROL);
    ASSERT_NE(message, "");
    for (Case& c : cases) {
        ProgramEnd end = ReadToEnd(c.arguments);
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.code, 1);
        EXPECT_EQ(end.out, c.lineFeed ? message + "\n" : message);
        EXPECT_EQ(end.err, "");
    }
}

// Numbers are read with a leading sign and with text after the digits, as
// decimal numbers are: 30s is 30 and +5 is 5.
TEST_F(CommandLine, TimeArgumentsAreReadAsFarAsTheyAreNumbers) {
    Read({"30s"});
    EXPECT_EQ(fixedMoveTime, 3000);
    Read({"1:30s"});
    EXPECT_EQ(fixedMoveTime, 9000);
    struct Case {
        Arguments arguments;
        int16_t moves, minutes, seconds;
    };
    // A colon part counts only in the time, so "40:30" as a number of moves is 40.
    Case cases[] = {
        {{"40", "+5"}, 40, 5, 0},     {{"40", "5x"}, 40, 5, 0},   {{"40moves", "5min"}, 40, 5, 0},
        {{"40", "5:30s"}, 40, 5, 30}, {{"40:30", "5"}, 40, 5, 0},
    };
    for (Case& c : cases) {
        Read(c.arguments);
        EXPECT_EQ(timeControlOn, 1);
        EXPECT_EQ(tcMoves, c.moves) << c.arguments.values()[2];
        EXPECT_EQ(tcMinutes, c.minutes) << c.arguments.values()[2];
        EXPECT_EQ(tcSeconds, c.seconds) << c.arguments.values()[2];
    }
    Read({"40", "5", "20x", "+10"});
    EXPECT_EQ(extraPeriodCount, 1);
    EXPECT_EQ(periodMoves[0], 20);
    EXPECT_EQ(periodMinutes[0], 10);
}

// Only an argument that does not start with a number is refused.
TEST_F(CommandLine, TimeControlsThatAreNotNumbersEndTheProgram) {
    // Reading does not skip leading blanks, so " 30" is refused, and a sign needs a digit after
    // it. The rule holds for moves and time, in the first pair and in later ones.
    Arguments cases[] = {
        {"abc"},     {":30"}, {""}, {" 30"}, {"40", "abc"}, {"x40", "5"}, {"40", "5", "abc", "10"}, {"40", "5", "abc"},
        {"40", "+"},
    };
    const std::string message = Message(MSG_BAD_TIME_CONTROL);
    ASSERT_NE(message, "");
    for (Arguments& arguments : cases) {
        ProgramEnd end = ReadToEnd(arguments);
        std::string shown;
        // The quotes make an empty argument or a leading blank visible in a failure message.
        for (int i = 1; i < arguments.count(); i++) shown += std::string("'") + arguments.values()[i] + "' ";
        EXPECT_TRUE(end.ended) << shown;
        EXPECT_EQ(end.code, 1) << shown;
        EXPECT_EQ(end.out, message + "\n") << shown;
        EXPECT_EQ(end.err, "") << shown;
    }
}

}  // namespace
