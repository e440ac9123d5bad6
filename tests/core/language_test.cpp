// The language file reader, the message accessors and the format check.
#include "core/language.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "tests/driver/program_end.h"
#include "tests/platform/data_places_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Each test writes its own zembrook.lan into a scratch directory and reads it
// there; the program's own language file is loaded again afterwards.
class LanguageFileReader : public testing::Test {
protected:
    void SetUp() override {
        // The starting directory is kept because TearDown must return to it; the scratch path is
        // relative, so it is created below that directory.
        ASSERT_NE(getcwd(previousDir_, sizeof previousDir_), nullptr);
        // One directory per test, since ctest runs tests side by side.
        const std::string scratch =
            std::string("language_") + testing::UnitTest::GetInstance()->current_test_info()->name();
        // The result goes unchecked because the directory may remain from an earlier run, which
        // makes mkdir fail harmlessly. The chdir below is the real test that it exists.
        mkdir(scratch.c_str(), 0755);
        ASSERT_EQ(chdir(scratch.c_str()), 0);
        // A file left by an earlier run would otherwise be found by AMissingFileEndsTheProgram,
        // which writes none itself.
        std::remove("zembrook.lan");
    }
    void TearDown() override {
        // The name is relative, so the file has to go before the working directory changes back.
        std::remove("zembrook.lan");
        ASSERT_EQ(chdir(previousDir_), 0);
        // The message table is shared by the whole process, so tests that run later would
        // otherwise see the few entries loaded here.
        LoadTestLanguage();
    }
    static void WriteLanguageFile(const std::string& contents) { WriteFile("zembrook.lan", contents); }
    // Loading must return normally; the table then holds the chosen language.
    static void Load(const std::string& contents, const char* code) {
        WriteLanguageFile(contents);
        LoadLanguageFile(code);
    }

private:
    char previousDir_[4096] = {};
};

// Messages by their numbers in the file: these tests write their own files.
Msg Numbered(int number) { return static_cast<Msg>(number); }

// Builds one line of the file: Entry("001", "eng", "Hello") gives "001:eng:{Hello}" and a newline.
// The number is passed as text so that tests can choose its padding, sign or stray letters, and
// the text goes in unescaped, so "a}b" puts two closing braces on the line.
std::string Entry(const char* number, const char* code, const std::string& text) {
    return std::string(number) + ":" + code + ":{" + text + "}\n";
}

TEST_F(LanguageFileReader, DecodesTextsOfTheChosenLanguage) {
    struct Case {
        const char* numberField;
        std::string rawText;
        int number;
        const char* expected;
    };
    // The file holds single backslashes where these literals show two. A backslash before n
    // becomes a newline, before another character it is dropped, and at the end of the text it
    // vanishes; two backslashes and an n therefore still give one newline. The number field is
    // read up to the first character that is no digit, so "7ab" is 7, while leading blanks and a
    // plus sign are accepted. The last closing brace on the line ends the text, which keeps the
    // inner one of "a}b".
    const Case cases[] = {
        {"017", "abc\\n", 17, "abc\n"},
        {"001", "a}b", 1, "a}b"},
        {" 12", "\\t", 12, "t"},
        {"7ab", "\\\\n", 7, "\n"},
        {"020", "", 20, ""},
        {"021", "x\\", 21, "x"},
        {"224", "last", 224, "last"},
        {"+30", "{braces}", 30, "{braces}"},
    };
    // Nothing after the exclamation mark may be parsed: this line has no closing brace, and an
    // entry like that ends the program.
    std::string file = "! a comment line: 999:eng:{ignored\n";
    for (const Case& c : cases) file += Entry(c.numberField, "eng", c.rawText);
    file += "040:eng:{kept} after the brace\n";
    Load(file, "eng");
    for (const Case& c : cases) {
        // The table is read directly because Message returns "" for a missing entry too. Entry 20
        // has an empty text and must still be stored as a non-null string.
        ASSERT_NE(messageTable[c.number], nullptr) << c.number;
        EXPECT_STREQ(messageTable[c.number], c.expected) << c.number;
    }
    EXPECT_STREQ(Message(Numbered(40)), "kept");
    EXPECT_EQ(messageTable[2], nullptr);
}

TEST_F(LanguageFileReader, WithoutACodeTheFirstEntryChoosesTheLanguage) {
    const std::string file =
        "!comment first\n" + Entry("001", "deu", "Hallo") + Entry("001", "eng", "Hello") + Entry("002", "deu", "Welt");
    Load(file, nullptr);
    EXPECT_STREQ(Message(Numbered(1)), "Hallo");
    EXPECT_STREQ(Message(Numbered(2)), "Welt");

    // Message 2 exists in "deu" alone, so the null below also proves that a new load clears what
    // the previous one stored.
    Load(file, "eng");
    EXPECT_STREQ(Message(Numbered(1)), "Hello");
    EXPECT_EQ(messageTable[2], nullptr);
}

TEST_F(LanguageFileReader, ACodeThatMatchesNoLanguageLeavesEveryMessageMissing) {
    const std::string file = Entry("001", "eng", "Hello") + Entry("002", "eng", "World");
    // The code is compared whole and with case: neither the prefix "en" nor the longer "engl"
    // matches. An empty code counts as a given code, unlike nullptr, which takes the language of
    // the first entry. The load itself still returns normally.
    for (const char* code : {"fra", "en", "engl", "ENG", ""}) {
        Load(file, code);
        for (int n = 0; n < MESSAGE_COUNT; n++) EXPECT_EQ(messageTable[n], nullptr) << code;
    }
}

TEST_F(LanguageFileReader, ALaterEntryReplacesAnEarlierOne) {
    // "005" and "  5" are the same number, so the second entry wins. The "deu" entry comes last
    // but does not count, since its language was not chosen.
    Load(Entry("005", "eng", "first") + Entry("  5", "eng", "second") + Entry("005", "deu", "x"), "eng");
    EXPECT_STREQ(Message(Numbered(5)), "second");
}

TEST_F(LanguageFileReader, BadNumbersOfOtherLanguagesAreSkipped) {
    // The language is compared before the number is checked; the same sort of number in the chosen
    // language ends the program with "Langfile number error".
    Load(Entry("999", "deu", "x") + Entry("-01", "deu", "y") + Entry("003", "eng", "ok"), "eng");
    EXPECT_STREQ(Message(Numbered(3)), "ok");
}

TEST_F(LanguageFileReader, ALineOver255CharactersIsReadAsTwoLines) {
    // The first 255 characters end in "}y"; the rest is an entry of its own.
    const std::string longText(244, 'x');
    // The lengths add up as 9 for the prefix, 244 for the text and 2 for "}y", which makes 255.
    // The y is dropped as text behind the closing brace, and the next read starts exactly at
    // "002:eng:{second}".
    const std::string firstPart = "001:eng:{" + longText + "}y";
    ASSERT_EQ(firstPart.size(), 255u);
    Load(firstPart + Entry("002", "eng", "second"), "eng");
    EXPECT_EQ(Message(Numbered(1)), longText);
    EXPECT_STREQ(Message(Numbered(2)), "second");
}

TEST_F(LanguageFileReader, ErrorsEndTheProgramWithTheirTexts) {
    struct Case {
        const char* name;
        std::string file;
        const char* code;
        std::string output;
    };
    // The expected texts fix the order of the checks. A line too short for its fields is a format
    // error even without a brace, as "abc" shows. Next comes the closing brace, which must lie
    // behind the start of the text, and then the colons and the opening brace, in lines of other
    // languages too. The number comes last. The line is already cut at its closing brace when it
    // is printed, so "001:eng:(abc}" appears as "001:eng:(abc". Each control character becomes one
    // question mark, and the printable rest of an escape sequence stays.
    const Case cases[] = {
        {"no closing brace", Entry("001", "eng", "ok") + "002:eng:{abc\n", "eng", "{ error in cinstfile\n"},
        {"brace only before the text", "001:eng}{abc\n", "eng", "{ error in cinstfile\n"},
        {"second colon missing", "001:eng {abc}\n", "eng", "Langfile format error 001:eng {abc\n"},
        {"first colon missing in another language", Entry("001", "eng", "ok") + "001-deu:{x}\n", "eng",
         "Langfile format error 001-deu:{x\n"},
        {"opening brace missing", "001:eng:(abc}\n", "eng", "Langfile format error 001:eng:(abc\n"},
        {"short line", "abc\n", nullptr, "Langfile format error abc\n"},
        {"empty line", Entry("001", "eng", "ok") + "\n", "eng", "Langfile format error \n"},
        // A damaged line is shown with its control characters replaced.
        {"an escape sequence in the code field", "001:eng\x1b[2J{abc}\n", "eng",
         "Langfile format error 001:eng?[2J{abc\n"},
        {"a bell, a delete and a carriage return", "001:eng:(a\ab\x7f\r}\n", "eng",
         "Langfile format error 001:eng:(a?b??\n"},
        {"a short line of an escape sequence", "\x1b]0;x\x07\n", nullptr, "Langfile format error ?]0;x?\n"},
        {"the number past the last", Entry(std::to_string(MESSAGE_COUNT).c_str(), "eng", "x"), "eng",
         "Langfile number error\n"},
        {"negative number", Entry(" -1", "eng", "x"), nullptr, "Langfile number error\n"},
    };
    for (const Case& c : cases) {
        // The file is written without Load, because Load would call the reader outside
        // RunToProgramEnd, where the end of the program could not be observed.
        WriteLanguageFile(c.file);
        ProgramEnd end = RunToProgramEnd([&] { LoadLanguageFile(c.code); });
        EXPECT_TRUE(end.ended) << c.name;
        EXPECT_EQ(end.code, 1) << c.name;
        EXPECT_EQ(end.out, c.output) << c.name;
        EXPECT_EQ(end.err, "") << c.name;
    }
}

TEST_F(LanguageFileReader, AMissingFileEndsTheProgram) {
    ProgramEnd end = RunToProgramEnd([] { LoadLanguageFile(nullptr); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.code, 1);
    EXPECT_EQ(end.out, "NO LANGFILE\n");
}

TEST_F(LanguageFileReader, MissingMessagesAndCharactersPastTheEndAreSafe) {
    // Index 0 of this text is a blank, 1 is P and 2 is N. Index 3 is the terminator, for which
    // MessageChar must return a blank rather than a zero character. Message 1 has no entry and
    // stands for the missing case.
    Load(Entry("002", "eng", " PN"), "eng");
    EXPECT_STREQ(Message(Numbered(1)), "");
    EXPECT_STREQ(Message(Numbered(-1)), "");
    EXPECT_STREQ(Message(Numbered(MESSAGE_COUNT)), "");
    EXPECT_EQ(MessageChar(Numbered(2), 1), 'P');
    EXPECT_EQ(MessageChar(Numbered(2), 2), 'N');
    EXPECT_EQ(MessageChar(Numbered(2), 3), ' ');
    EXPECT_EQ(MessageChar(Numbered(2), 200), ' ');
    EXPECT_EQ(MessageChar(Numbered(2), -1), ' ');
    EXPECT_EQ(MessageChar(Numbered(1), 0), ' ');
    EXPECT_EQ(MessageChar(Numbered(MESSAGE_COUNT), 0), ' ');
}

TEST_F(LanguageFileReader, TextsThatDoNotFitTheirValuesAreShownUnformatted) {
    // The value passed below is an int, which suits %d alone. With %s the formatter would take 42
    // for a pointer, and %n would write through it, so those two texts must come out as they
    // stand.
    Load(Entry("001", "eng", "Score %d") + Entry("002", "eng", "Name %s") + Entry("003", "eng", "Bad %n"), "eng");
    char out[64];
    FormatMessage(out, sizeof out, Numbered(1), 42);
    EXPECT_STREQ(out, "Score 42");
    FormatMessage(out, sizeof out, Numbered(2), 42);
    EXPECT_STREQ(out, "Name %s");
    FormatMessage(out, sizeof out, Numbered(3), 42);
    EXPECT_STREQ(out, "Bad %n");
    // Six bytes hold five characters and the terminator, so "Score 42" is cut to "Score".
    FormatMessage(out, 6, Numbered(1), 42);
    EXPECT_STREQ(out, "Score");
}

// The English part of the program's language file, line by line: the lines
// before the first entry of another language.
std::vector<std::string> EnglishLines() {
    std::ifstream in(std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.lan", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // An empty line is no error here: line[0] is then the terminating zero, and the loop ends.
        // The size test must come first, because compare throws when its start lies past the end
        // of the string.
        const bool english = line[0] == '!' || (line.size() >= 7 && line.compare(4, 3, "eng") == 0);
        if (!english) break;
        // getline removes the newline; putting it back lets joined lines form a valid file again.
        lines.push_back(line + "\n");
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < lines.size(); i++) text += lines[i];
    return text;
}

// The file without the entries of the given numbers.
std::string EnglishWithout(std::initializer_list<const char*> numbers) {
    std::string text;
    for (const std::string& line : EnglishLines()) {
        bool dropped = false;
        // rfind with position 0 tests for a prefix. The numbers are given with their colon, as in
        // "012:", and comment lines stay because they begin with an exclamation mark.
        for (const char* number : numbers) dropped = dropped || line.rfind(number, 0) == 0;
        if (!dropped) text += line;
    }
    return text;
}

// An entry line cut after the first character of its text, so that its
// closing brace is gone.
std::string TextCutShort(const std::string& line) { return line.substr(0, line.find('{') + 2); }

// " n" for each required message that the first lines of the file lack.
std::string MissingFromFirstLines(const std::vector<std::string>& lines, size_t count) {
    // Unlike Joined, this does not limit count, which must not exceed the number of lines. Numbers
    // are compared as integers, so "012" is reported as " 12", in the order of REQUIRED_MESSAGES.
    std::set<int> present;
    for (size_t i = 0; i < count; i++)
        if (lines[i][0] != '!') present.insert(std::atoi(lines[i].substr(0, 3).c_str()));
    std::string missing;
    for (int n : REQUIRED_MESSAGES) {
        if (present.count(n)) continue;
        missing += ' ';
        missing += std::to_string(n);
    }
    return missing;
}

// Reading the language at start-up: the file is looked for in the data
// places, and it must hold every text the program uses.
class StartUpLanguage : public DataPlacesTest {
protected:
    void TearDown() override {
        DataPlacesTest::TearDown();
        LoadTestLanguage();
    }
    // Both steps run inside RunToProgramEnd because either may end the program: the reader on a
    // damaged file, the second call on a language that was read without error but lacks texts.
    static ProgramEnd LoadForProgram(const char* code) {
        return RunToProgramEnd([code] {
            LoadLanguageFile(code);
            RequireProgramMessages(code);
        });
    }
};

TEST_F(StartUpLanguage, ALanguageWithoutEveryTextTheProgramUsesIsRefused) {
    const std::vector<std::string> lines = EnglishLines();
    const std::string english = Joined(lines, lines.size());
    const size_t half = lines.size() / 2;
    // The search stops at the last line even if that is a comment. The lines before cut are
    // written whole and line cut is shortened, so the damage is at the very end of the file.
    size_t cut = half;  // the first text from the middle on, to cut inside it
    while (cut + 1 < lines.size() && lines[cut][0] == '!') ++cut;
    // Held in a variable because the table below keeps just the pointer from c_str(). Fifty
    // characters go in and the message shows the first 40.
    const std::string longCode(50, 'x');
    struct Case {
        const char* name;
        std::string file;
        const char* code;
        std::string output;  // empty: the file is taken
    };
    // Without any entry of the language, the message depends on the code: a given code is named,
    // while nullptr yields "Langfile has no texts". A language with some entries gets the list of
    // missing numbers instead. The last case fails earlier, in the reader, so no list appears.
    const Case cases[] = {
        {"the English file", english, "eng", ""},
        {"the English file, first language", english, nullptr, ""},
        {"a language the file lacks", english, "xyz", "Langfile has no language xyz\n"},
        {"a code in the wrong case", english, "ENG", "Langfile has no language ENG\n"},
        {"a long code", english, longCode.c_str(), "Langfile has no language " + longCode.substr(0, 40) + "\n"},
        {"a code holding an escape sequence", english, "\x1b[2J", "Langfile has no language ?[2J\n"},
        {"an empty file", "", nullptr, "Langfile has no texts\n"},
        {"an empty file, code given", "", "eng", "Langfile has no language eng\n"},
        {"comments only", "! nothing\n! here\n", nullptr, "Langfile has no texts\n"},
        {"two texts left out", EnglishWithout({"012:", "220:"}), "eng", "Langfile misses messages 12 220\n"},
        {"cut after half its lines", Joined(lines, half), nullptr,
         "Langfile misses messages" + MissingFromFirstLines(lines, half) + "\n"},
        {"cut inside a text", Joined(lines, cut) + TextCutShort(lines[cut]), nullptr, "{ error in cinstfile\n"},
    };
    for (const Case& c : cases) {
        WriteIn(CURRENT, LANGUAGE_FILE_NAME, c.file);
        ProgramEnd end = LoadForProgram(c.code);
        EXPECT_EQ(end.ended, !c.output.empty()) << c.name;
        if (!c.output.empty()) {
            EXPECT_EQ(end.code, 1) << c.name;
        }
        EXPECT_EQ(end.out, c.output) << c.name;
        EXPECT_EQ(end.err, "") << c.name;
    }
}

TEST_F(StartUpLanguage, TheFileOfTheFirstDataPlaceHoldingOneIsRead) {
    const std::string english = Joined(EnglishLines(), EnglishLines().size());
    struct Case {
        std::vector<Place> holders;
        const char* expected;
    };
    const Case cases[] = {
        {{VARIABLE}, "variable"},
        {{INSTALLED}, "installed"},
        {{VARIABLE, INSTALLED}, "variable"},
        {{CURRENT, VARIABLE, INSTALLED}, "current"},
    };
    // Indexed by Place, so the order must match the values of CURRENT, VARIABLE and INSTALLED.
    const char* const names[] = {"current", "variable", "installed"};
    for (const Case& c : cases) {
        // Files of the previous case must go first: the one written to VARIABLE in the first case
        // would otherwise be read in the second, which expects "installed".
        for (Place place : {CURRENT, VARIABLE, INSTALLED}) std::remove(PathIn(place, LANGUAGE_FILE_NAME).c_str());
        // The added entry 220 replaces the one in the English text, since a later entry wins, and
        // so tells which file was read.
        for (Place place : c.holders) WriteIn(place, LANGUAGE_FILE_NAME, english + "220:eng:{" + names[place] + "}\n");
        LoadLanguageFile(nullptr);
        EXPECT_STREQ(Message(Numbered(220)), c.expected);
    }
}

TEST_F(StartUpLanguage, WithoutAFileThePlacesSearchedAreNamed) {
    ProgramEnd end = LoadForProgram(nullptr);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.code, 1);
    EXPECT_EQ(end.out, "NO LANGFILE\n");
    EXPECT_NE(end.err.find(LANGUAGE_FILE_NAME), std::string::npos) << end.err;
    for (const std::string& directory : {Dir(VARIABLE), Dir(INSTALLED)})
        EXPECT_NE(end.err.find(directory), std::string::npos) << end.err;
}

TEST(MessageFormatFits, AcceptsExactlyTheListedConversions) {
    struct Case {
        const char* text;
        const char* signature;
        bool fits;
    };
    // The signature has one letter per value: i for int, l for long, s for a string. Conversions
    // must match it in number, order and type, and %% uses up no value. The h and hh integer forms
    // go with i because such values are passed as int anyway. A star is refused since it would
    // take a value of its own, and %lld since no letter stands for long long. Width and precision
    // may have three digits at most: 999 passes, 1000 does not.
    const Case cases[] = {
        {"plain text", "", true},
        {"100%% sure", "", true},
        {"%d", "i", true},
        {"%i %o %u %x %X %c", "iiiiii", true},
        {"%hd %hhx", "ii", true},
        {"%-05d|%+d|% d|%#x", "iiii", true},
        {"%7ld %lx %#08lX %li %lo %lu", "llllll", true},
        {"%s and %-10.5s", "ss", true},
        {"%d %s %ld", "isl", true},
        {"%999d", "i", true},
        {"%.d", "i", true},
        {"%s %d", "is", false},
        {"%d", "", false},
        {"", "i", false},
        {"%d", "l", false},
        {"%ld", "i", false},
        {"%s", "i", false},
        {"%n", "i", false},
        {"%hn", "i", false},
        {"%*d", "ii", false},
        {"%.*s", "is", false},
        {"%f", "i", false},
        {"%p", "s", false},
        {"%ls", "s", false},
        {"%hs", "s", false},
        {"%lc", "l", false},
        {"%hc", "i", false},
        {"%hhc", "i", false},
        {"%lld", "l", false},
        {"%1000d", "i", false},
        {"%.1000s", "s", false},
        {"%1$d", "i", false},
        {"ends with %", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageFormatFits(c.text, c.signature), c.fits)
            << "\"" << c.text << "\" with \"" << c.signature << "\"";
}

}  // namespace
