// The language file reader, the message accessors and the format check.
#include "driver/language.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "tests/driver/program_end.h"
#include "tests/support/test_support.h"

namespace {

// Each test writes its own zembrook.lan into a scratch directory and reads it
// there; the program's own language file is loaded again afterwards.
class LanguageFileReader : public testing::Test {
protected:
    void SetUp() override {
        // The old directory is saved before anything changes, because TearDown needs it to get
        // back.
        ASSERT_NE(getcwd(previousDir_, sizeof previousDir_), nullptr);
        // One directory per test, since ctest runs tests side by side.
        const std::string scratch =
            std::string("language_") + testing::UnitTest::GetInstance()->current_test_info()->name();
        // The result is ignored on purpose: the directory may be left from an earlier run. If it
        // could not be made at all, the chdir below fails the test.
        mkdir(scratch.c_str(), 0755);
        ASSERT_EQ(chdir(scratch.c_str()), 0);
        // Clears a file left by an interrupted run; AMissingFileEndsTheProgram depends on there
        // being none.
        std::remove("zembrook.lan");
    }
    // The order matters: the scratch file is removed while its directory is still current, and the
    // usual language is loaded only after the return to the old one.
    void TearDown() override {
        std::remove("zembrook.lan");
        ASSERT_EQ(chdir(previousDir_), 0);
        LoadTestLanguage();
    }
    static void WriteLanguageFile(const std::string& contents) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is loaded. Binary mode writes the bytes unchanged.
        std::ofstream("zembrook.lan", std::ios::binary) << contents;
    }
    // Loading must return normally; the table then holds the chosen language.
    static void Load(const std::string& contents, const char* code) {
        WriteLanguageFile(contents);
        LoadLanguageFile(code);
    }

private:
    char previousDir_[4096] = {};
};

// Entry("017", "eng", "abc") gives "017:eng:{abc}" and a newline. The number is passed as text so
// that tests can write fields such as " 12" or "7ab".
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
    // The raw texts are C++ literals, so "\\n" is a backslash and an n in the file and is decoded
    // to a newline. Before a t the backslash is simply dropped, and so is one at the end of the
    // text. The text runs to the last closing brace of the line, which is why "a}b" stays whole.
    // Number fields may have a leading blank or plus sign and end at the first other character.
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
    // The number 999 would be an error in an entry of the chosen language, so this also shows that
    // a line starting with '!' is not parsed.
    std::string file = "! a comment line: 999:eng:{ignored\n";
    for (const Case& c : cases) file += Entry(c.numberField, "eng", c.rawText);
    file += "040:eng:{kept} after the brace\n";
    Load(file, "eng");
    for (const Case& c : cases) {
        ASSERT_NE(messageTable[c.number], nullptr) << c.number;
        EXPECT_STREQ(messageTable[c.number], c.expected) << c.number;
    }
    EXPECT_STREQ(Message(40), "kept");
    EXPECT_EQ(messageTable[2], nullptr);
}

TEST_F(LanguageFileReader, WithoutACodeTheFirstEntryChoosesTheLanguage) {
    const std::string file = "!comment first\n" + Entry("001", "deu", "Hallo") +
                             Entry("001", "eng", "Hello") + Entry("002", "deu", "Welt");
    Load(file, nullptr);
    EXPECT_STREQ(Message(1), "Hallo");
    EXPECT_STREQ(Message(2), "Welt");

    Load(file, "eng");
    EXPECT_STREQ(Message(1), "Hello");
    // Message 2 was filled by the load before this one, so a null here shows that each load starts
    // from an empty table.
    EXPECT_EQ(messageTable[2], nullptr);
}

TEST_F(LanguageFileReader, ACodeThatMatchesNoLanguageLeavesEveryMessageMissing) {
    const std::string file = Entry("001", "eng", "Hello") + Entry("002", "eng", "World");
    // The code must match in full and in case: neither a shorter nor a longer word will do.
    for (const char* code : {"fra", "en", "engl", "ENG", ""}) {
        Load(file, code);
        for (int n = 0; n < MESSAGE_COUNT; n++) EXPECT_EQ(messageTable[n], nullptr) << code;
    }
}

TEST_F(LanguageFileReader, ALaterEntryReplacesAnEarlierOne) {
    // "005" and "  5" are the same number, so the second replaces the first. The later German
    // entry has that number too but is passed over.
    Load(Entry("005", "eng", "first") + Entry("  5", "eng", "second") + Entry("005", "deu", "x"),
         "eng");
    EXPECT_STREQ(Message(5), "second");
}

TEST_F(LanguageFileReader, BadNumbersOfOtherLanguagesAreSkipped) {
    // The range of a number matters only in the chosen language; compare the case "number 225"
    // below, where the same kind of mistake ends the program.
    Load(Entry("999", "deu", "x") + Entry("-01", "deu", "y") + Entry("003", "eng", "ok"), "eng");
    EXPECT_STREQ(Message(3), "ok");
}

TEST_F(LanguageFileReader, ALineOver255CharactersIsReadAsTwoLines) {
    // The first 255 characters end in "}y"; the rest is an entry of its own.
    const std::string longText(244, 'x');
    // The prefix has 9 characters, the text 244 and the ending 2, together 255. No newline
    // follows, so the entry for message 2 starts at character 256 of the same physical line.
    const std::string firstPart = "001:eng:{" + longText + "}y";
    ASSERT_EQ(firstPart.size(), 255u);
    Load(firstPart + Entry("002", "eng", "second"), "eng");
    EXPECT_EQ(Message(1), longText);
    EXPECT_STREQ(Message(2), "second");
}

TEST_F(LanguageFileReader, ErrorsEndTheProgramWithTheirTexts) {
    struct Case {
        const char* name;
        std::string file;
        const char* code;
        std::string output;
    };
    // A format error shows the line up to its last closing brace, which is itself left out:
    // "001:eng {abc}" is reported as "001:eng {abc". Such an error ends the program even in an
    // entry of another language, unlike a number out of range.
    const Case cases[] = {
        {"no closing brace", Entry("001", "eng", "ok") + "002:eng:{abc\n", "eng",
         "{ error in cinstfile\n"},
        {"brace only before the text", "001:eng}{abc\n", "eng", "{ error in cinstfile\n"},
        {"second colon missing", "001:eng {abc}\n", "eng", "Langfile format error 001:eng {abc\n"},
        {"first colon missing in another language", Entry("001", "eng", "ok") + "001-deu:{x}\n",
         "eng", "Langfile format error 001-deu:{x\n"},
        {"opening brace missing", "001:eng:(abc}\n", "eng", "Langfile format error 001:eng:(abc\n"},
        {"short line", "abc\n", nullptr, "Langfile format error abc\n"},
        {"empty line", Entry("001", "eng", "ok") + "\n", "eng", "Langfile format error \n"},
        {"number 225", Entry("225", "eng", "x"), "eng", "Langfile number error\n"},
        {"negative number", Entry(" -1", "eng", "x"), nullptr, "Langfile number error\n"},
    };
    for (const Case& c : cases) {
        WriteLanguageFile(c.file);
        // The load runs in a child process, so neither the exit nor a half-filled message table
        // reaches the next case.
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
    // The text has three characters, at positions 0 to 2. Position 3 is the first one past the end
    // and reads as a blank.
    Load(Entry("002", "eng", " PN"), "eng");
    EXPECT_STREQ(Message(1), "");
    EXPECT_STREQ(Message(-1), "");
    EXPECT_STREQ(Message(MESSAGE_COUNT), "");
    EXPECT_EQ(MessageChar(2, 1), 'P');
    EXPECT_EQ(MessageChar(2, 2), 'N');
    EXPECT_EQ(MessageChar(2, 3), ' ');
    EXPECT_EQ(MessageChar(2, 200), ' ');
    EXPECT_EQ(MessageChar(2, -1), ' ');
    EXPECT_EQ(MessageChar(1, 0), ' ');
    EXPECT_EQ(MessageChar(MESSAGE_COUNT, 0), ' ');
}

TEST_F(LanguageFileReader, TextsThatDoNotFitTheirValuesAreShownUnformatted) {
    Load(Entry("001", "eng", "Score %d") + Entry("002", "eng", "Name %s") +
             Entry("003", "eng", "Bad %n"),
         "eng");
    char out[64];
    FormatMessage(out, sizeof out, 1, 42);
    EXPECT_STREQ(out, "Score 42");
    FormatMessage(out, sizeof out, 2, 42);
    // The int does not fit %s, so the text is shown as it stands instead of 42 being used as a
    // pointer.
    EXPECT_STREQ(out, "Name %s");
    FormatMessage(out, sizeof out, 3, 42);
    EXPECT_STREQ(out, "Bad %n");
    // Six bytes hold five characters and the terminator, so "Score 42" is cut to "Score".
    FormatMessage(out, 6, 1, 42);
    EXPECT_STREQ(out, "Score");
}

TEST(MessageFormatFits, AcceptsExactlyTheListedConversions) {
    struct Case {
        const char* text;
        const char* signature;
        bool fits;
    };
    // Conversions and signature must agree in number, order and type, so a value left unused is
    // refused as well. The short forms %hd and %hhx count as int, because smaller integers are
    // passed as int. Width and precision may have up to three digits: 999 passes and 1000 does
    // not. A '*' is refused even when an int is there to fill it, and %n is refused with any
    // length.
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
