// The command line: language choice, options and time control.
#include "driver/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/language.h"
#include "core/typed_text.h"
#include "core/version.h"
#include "driver/program.h"
#include "platform/platform.h"
#include "search/hash_file.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "strong/strong_search.h"
#include "ui/game_files.h"

bool lazyMarginGiven;
int16_t lazyMarginValue;

namespace {

constexpr int CONSOLE_TEXT_SIZE = 512;

constexpr int32_t DEFAULT_TRANS_TABLE_SIZE = 2048;
constexpr long LARGEST_TABLE_POWER = 23;
constexpr int16_t NO_REHASH_LIMIT = -1;
constexpr int16_t DEFAULT_REHASH_LIMIT = 5;
constexpr int16_t LARGEST_REHASH_LIMIT = 6;
// A single time argument or up to three further periods after the first.
constexpr int FIRST_PERIOD_ARGUMENTS = 2;
constexpr int MOST_TIME_ARGUMENTS = FIRST_PERIOD_ARGUMENTS + 2 * MAX_EXTRA_PERIODS;
constexpr int64_t CENTISECONDS_PER_SECOND = 100;
constexpr int64_t SECONDS_PER_MINUTE = 60;

// Decimal value with the usual sign and leading-digit rules; trailing text
// is ignored, and no number reads as 0.
long ReadDecimal(const char* text) {
    long long value = 0;
    ParseNumber(text, LONG_MIN, LONG_MAX, value);
    return static_cast<long>(value);
}

int16_t ToShort(long value) {
    return static_cast<int16_t>(
        std::clamp<long>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t ToCentiseconds(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

[[noreturn]] void ExitWithUsage() {
    char text[CONSOLE_TEXT_SIZE];
    FormatMessage(text, sizeof text, MSG_USAGE);
    std::fputs(text, stderr);
    std::fputs(Message(MSG_USAGE_STRONG), stderr);
    std::fflush(stderr);
    platform::Exit(1);
}

[[noreturn]] void ExitWithVersion() {
    char text[CONSOLE_TEXT_SIZE];
    FormatMessage(text, sizeof text, MSG_VERSION_OPTION, versionText, patchText);
    std::fputs(text, stderr);
    std::fflush(stderr);
    platform::Exit(1);
}

[[noreturn]] void ExitWithBadTimeControl(bool addLineFeed) {
    std::fputs(Message(MSG_BAD_TIME_CONTROL), stdout);
    if (addLineFeed) std::fputc('\n', stdout);
    std::fflush(stdout);
    platform::Exit(1);
}

// 2 to the power n for n from 1 to 23, else the default size.
int32_t TransTableSizeFor(long n) {
    if (n < 1 || n > LARGEST_TABLE_POWER) return DEFAULT_TRANS_TABLE_SIZE;
    return int32_t{1} << n;
}

// Copies a file name option; names that do not fit the buffer are refused.
void CopyFileNameOption(char* target, const char* name) {
    if (std::strlen(name) >= FILE_NAME_OPTION_SIZE) ExitWithUsage();
    std::strcpy(target, name);
}

// Carries out the option at argv[i]; returns the index of the next argument
// to scan (past a consumed argument).
int ReadOption(int argc, char** argv, int i) {
    const char* option = argv[i];
    bool plus = option[0] == '+';
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    switch (option[1]) {
        case 'a': optionNoPonder = plus ? 1 : 0; return i + 1;
        case 'h': optionHash = plus ? 1 : 0; return i + 1;
        case 'C': optionBoardColors = !plus; return i + 1;
        case 'S': gameSearch = plus ? Search : StrongSearchOfGame; return i + 1;
        case 'T': transTableSize = TransTableSizeFor(next != nullptr ? ReadDecimal(next) : 0); return i + 2;
        case 'r':
            if (next != nullptr) rehashLimit = std::min(ToShort(ReadDecimal(next)), LARGEST_REHASH_LIMIT);
            return i + 2;
        case 'l':
            if (next != nullptr) CopyFileNameOption(listFileName, next);
            return i + 2;
        case 's':
            if (next != nullptr) CopyFileNameOption(saveFileName, next);
            return i + 2;
        case 'x':
            lazyMarginGiven = true;
            lazyMarginValue = ToShort(ReadDecimal(option + 2));
            return i + 1;
        case 'c': CreateHashFile(next != nullptr, next != nullptr ? ReadDecimal(next) : 0);
        case 't': ReportHashFile();
        case 'v': ExitWithVersion();
        default: ExitWithUsage();
    }
}

// Minutes and seconds of an argument "minutes" or "minutes:seconds".
void ReadMinutesAndSeconds(const char* text, long& minutes, long& seconds) {
    minutes = ReadDecimal(text);
    const char* colon = std::strchr(text, ':');
    seconds = colon != nullptr ? ReadDecimal(colon + 1) : 0;
}

// One argument: a fixed time per move, "seconds" or "minutes:seconds".
void ReadFixedMoveTime(const char* text) {
    long minutes = 0;
    long seconds = ReadDecimal(text);
    if (std::strchr(text, ':') != nullptr) ReadMinutesAndSeconds(text, minutes, seconds);
    fixedMoveTime = ToCentiseconds((int64_t{minutes} * CENTISECONDS_PER_SECOND) * SECONDS_PER_MINUTE +
                                   int64_t{seconds} * CENTISECONDS_PER_SECOND);
    timeControlOn = 0;
    tcMoves = 0;
    tcMinutes = 0;
    tcSeconds = 0;
}

// Two to eight arguments: the first period, then further periods in pairs.
void ReadTimeControlPeriods(int count, char** arguments) {
    long minutes = 0;
    long seconds = 0;
    tcMoves = ToShort(ReadDecimal(arguments[0]));
    ReadMinutesAndSeconds(arguments[1], minutes, seconds);
    tcMinutes = ToShort(minutes);
    tcSeconds = ToShort(seconds);
    timeControlOn = 1;
    for (int k = 0; FIRST_PERIOD_ARGUMENTS + 2 * k < count; k++) {
        int16_t moves = ToShort(ReadDecimal(arguments[FIRST_PERIOD_ARGUMENTS + 2 * k]));
        ReadMinutesAndSeconds(arguments[FIRST_PERIOD_ARGUMENTS + 2 * k + 1], minutes, seconds);
        periodMoves[k] = moves;
        periodMinutes[k] = ToShort(minutes);
        periodSeconds[k] = ToShort(seconds);
        if (moves == 0 || (periodMinutes[k] == 0 && periodSeconds[k] == 0)) ExitWithBadTimeControl(false);
        extraPeriodCount = static_cast<int16_t>(k + 1);
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number's start: a digit, or a sign and a digit. What follows the digits
// is not read.
bool StartsWithNumber(const char* text) {
    if (*text == '+' || *text == '-') text++;
    return IsDigit(*text);
}

// Every argument must start with a number: a fixed time per move, or pairs
// of a move count and a time.
void CheckTimeArguments(int count, char** arguments) {
    for (int i = 0; i < count; i++)
        if (!StartsWithNumber(arguments[i])) ExitWithBadTimeControl(true);
}

void ReadTimeControl(int count, char** arguments) {
    fixedMoveTime = 0;
    extraPeriodCount = 0;
    timeControlOn = 0;
    moveOverhead = 0;
    if (count == 0) return;
    CheckTimeArguments(count, arguments);
    if (count == 1) {
        ReadFixedMoveTime(arguments[0]);
        return;
    }
    if (count > MOST_TIME_ARGUMENTS || (count - FIRST_PERIOD_ARGUMENTS) % 2 != 0) ExitWithBadTimeControl(true);
    ReadTimeControlPeriods(count, arguments);
}

bool IsOption(const char* argument) { return argument[0] == '-' || argument[0] == '+'; }

}  // namespace

const char* ReadLanguageChoice(int argc, char** argv, int& firstOption) {
    firstOption = 1;
    if (argc <= 2 || std::strncmp(argv[1], "-L", 2) != 0) return nullptr;
    firstOption = 3;
    return argv[2];
}

void ReadOptionsAndTimeControl(int argc, char** argv, int firstOption) {
    // The table sizes the options may change; a rehash limit that no option
    // set, or set below 0, is the default.
    transTableSize = DEFAULT_TRANS_TABLE_SIZE;
    rehashLimit = NO_REHASH_LIMIT;
    int i = firstOption;
    while (i < argc && IsOption(argv[i])) i = ReadOption(argc, argv, i);
    if (rehashLimit < 0) rehashLimit = DEFAULT_REHASH_LIMIT;
    i = std::min(i, argc);
    ReadTimeControl(argc - i, argv + i);
}
