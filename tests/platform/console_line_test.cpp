// Console line input and the key queue of the test doubles.
#include <gtest/gtest.h>

#include <string>

#include "display/screen.h"
#include "platform/platform.h"

namespace {

class ConsoleLineTest : public testing::Test {
protected:
    void SetUp() override {
        platform::ResetScreen();
        platform::ClearKeys();
        SetNormalVideo();
        // GotoXY counts from 1 while the platform calls count from 0, so this is column 9, row 21
        // in GetCursor, CellAt and RowText.
        GotoXY(10, 22);
    }
    void TearDown() override {
        platform::ClearKeys();
        SetNormalVideo();
    }

    // Reads one line and checks that the returned length matches the text. Size must not exceed
    // the 32 bytes of the buffer. Alt-X returns -1, which would fail the length check, so that
    // test calls ReadConsoleLine directly.
    static std::string Line(int size) {
        char buffer[32] = "unchanged";
        int length = platform::ReadConsoleLine(buffer, size);
        EXPECT_EQ(length, static_cast<int>(std::string(buffer).size()));
        return buffer;
    }

    static std::string EchoedText(int width) { return platform::RowText(21).substr(9, width); }
};

TEST_F(ConsoleLineTest, EchoesAtTheCursorAndEndsAtEnter) {
    platform::PushText("e2e4\nnext");
    EXPECT_EQ(Line(32), "e2e4");
    EXPECT_EQ(EchoedText(6), "e2e4  ");
    int column, row;
    platform::GetCursor(column, row);
    // Column 9 plus four characters. Enter ends the line without moving the cursor to the next
    // row.
    EXPECT_EQ(column, 13);
    EXPECT_EQ(row, 21);
    EXPECT_EQ(platform::ReadKey() & 0xFF, 'n');  // the rest stays queued
}

TEST_F(ConsoleLineTest, BackspaceRemovesTheLastCharacterFromLineAndScreen) {
    // The line goes ab, a, ac, a, empty; the third backspace in a row finds nothing to remove, and
    // d is then the first character again.
    platform::PushText("ab\bc\b\b\bd\n");
    EXPECT_EQ(Line(32), "d");
    EXPECT_EQ(EchoedText(4), "d   ");
}

TEST_F(ConsoleLineTest, KeepsAtMostSizeMinusOneCharactersAndIgnoresTheRest) {
    // Size 4 leaves room for three characters, so d, e and f are dropped. The backspace then
    // removes the c, not a dropped letter, and g takes its place.
    platform::PushText("abcdef\bg\n");
    EXPECT_EQ(Line(4), "abg");
    EXPECT_EQ(EchoedText(5), "abg  ");
    platform::ResetScreen();
    GotoXY(10, 22);
    platform::PushText("xyz\n");
    // Size 1 has room for the terminator only, so nothing is kept or echoed.
    EXPECT_EQ(Line(1), "");
    EXPECT_EQ(EchoedText(1), " ");
}

TEST_F(ConsoleLineTest, KeysWithoutAPrintableCharacterAreNotEchoed) {
    // The low byte of a key word is its character. Here it is 0, 0x1B and 0x09, none of them
    // printable.
    for (uint16_t key : {uint16_t{0x4800}, uint16_t{0x011B}, uint16_t{0x0F09}}) platform::PushKey(key);
    platform::PushText("5 0\n");
    EXPECT_EQ(Line(32), "5 0");
    EXPECT_EQ(EchoedText(4), "5 0 ");
}

TEST_F(ConsoleLineTest, AltXEndsTheLineWithMinusOne) {
    platform::PushText("ab");
    platform::PushKey(platform::KEY_ALT_X);
    platform::PushText("cd\n");
    char buffer[16] = "unchanged";
    // The -1 tells this apart from an empty line, which returns 0. What was typed before stays in
    // the buffer, terminated.
    EXPECT_EQ(platform::ReadConsoleLine(buffer, sizeof buffer), -1);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(platform::ReadKey() & 0xFF, 'c');  // the keys after it stay queued
}

// Near the right edge the echo stops before the row's last column, so that
// typing never runs on into the row below; the line keeps what was typed.
TEST_F(ConsoleLineTest, OnlyWhatFitsOnTheRowIsEchoed) {
    // Column 76 leaves five cells, of which four may be used, so ten letters show as "abcd ". Six
    // backspaces leave abcd in the line, and x and y no longer fit on screen. Seven leave abc, so
    // x takes the fourth cell and only y goes unseen. At column 80 nothing is shown.
    const struct {
        int column;  // 1-based, where the line is read
        const char* typed;
        const char* line;
        const char* echo;  // from the column to the end of the row
    } cases[] = {
        {76, "abcdefghij\n", "abcdefghij", "abcd "},
        {76, "abcdefghij\b\b\b\b\b\bxy\n", "abcdxy", "abcd "},
        {76, "abcdefghij\b\b\b\b\b\b\bxy\n", "abcxy", "abcx "},
        {80, "abc\n", "abc", " "},
        {70, "0123456789\b\n", "012345678", "012345678  "},
    };
    for (const auto& c : cases) {
        platform::ResetScreen();
        GotoXY(1, 23);
        // Text on the row below, so an echo running over the edge would overwrite it and be
        // noticed.
        ScreenPuts("board");
        GotoXY(c.column, 22);
        platform::PushText(c.typed);
        EXPECT_EQ(Line(32), c.line);
        EXPECT_EQ(platform::RowText(21).substr(c.column - 1), c.echo) << c.typed;
        EXPECT_EQ(platform::RowText(22).substr(0, 6), "board ") << c.typed;
    }
}

TEST_F(ConsoleLineTest, EchoUsesTheCurrentTextAttribute) {
    SetReverseVideo();
    platform::PushText("ok\b\n");
    EXPECT_EQ(Line(32), "o");
    EXPECT_EQ(platform::CellAt(9, 21).attribute, REVERSE_VIDEO);
    EXPECT_EQ(platform::CellAt(10, 21).attribute, REVERSE_VIDEO);  // blanked by the backspace
}

// The queue runs dry before Enter. The half-typed text is not returned as a line; the call leaves
// by ProgramExit with code 0.
TEST_F(ConsoleLineTest, EndOfInputEndsTheProgramInAnOrderlyWay) {
    platform::PushText("half");
    char buffer[8];
    try {
        platform::ReadConsoleLine(buffer, sizeof buffer);
        FAIL() << "expected the program to end";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
}

TEST_F(ConsoleLineTest, KeyWaitingPollsWithoutConsuming) {
    EXPECT_FALSE(platform::KeyWaiting());
    platform::PushKey(platform::KEY_ENTER);
    EXPECT_TRUE(platform::KeyWaiting());
    // Asked twice, because a first poll that took the key would answer false here.
    EXPECT_TRUE(platform::KeyWaiting());
    EXPECT_EQ(platform::ReadKey(), platform::KEY_ENTER);
    EXPECT_FALSE(platform::KeyWaiting());
}

}  // namespace
