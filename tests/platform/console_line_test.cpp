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
        GotoXY(10, 22);
    }
    void TearDown() override {
        platform::ClearKeys();
        SetNormalVideo();
    }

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
    EXPECT_EQ(column, 13);
    EXPECT_EQ(row, 21);
    EXPECT_EQ(platform::ReadKey() & 0xFF, 'n');  // the rest stays queued
}

TEST_F(ConsoleLineTest, BackspaceRemovesTheLastCharacterFromLineAndScreen) {
    platform::PushText("ab\bc\b\b\bd\n");
    EXPECT_EQ(Line(32), "d");
    EXPECT_EQ(EchoedText(4), "d   ");
}

TEST_F(ConsoleLineTest, KeepsAtMostSizeMinusOneCharactersAndIgnoresTheRest) {
    platform::PushText("abcdef\bg\n");
    EXPECT_EQ(Line(4), "abg");
    EXPECT_EQ(EchoedText(5), "abg  ");
    platform::ResetScreen();
    GotoXY(10, 22);
    platform::PushText("xyz\n");
    EXPECT_EQ(Line(1), "");
    EXPECT_EQ(EchoedText(1), " ");
}

TEST_F(ConsoleLineTest, KeysWithoutAPrintableCharacterAreNotEchoed) {
    for (uint16_t key : {uint16_t{0x4800}, platform::KEY_ALT_X, uint16_t{0x011B}, uint16_t{0x0F09}}) platform::PushKey(key);
    platform::PushText("5 0\n");
    EXPECT_EQ(Line(32), "5 0");
    EXPECT_EQ(EchoedText(4), "5 0 ");
}

TEST_F(ConsoleLineTest, EchoUsesTheCurrentTextAttribute) {
    SetReverseVideo();
    platform::PushText("ok\b\n");
    EXPECT_EQ(Line(32), "o");
    EXPECT_EQ(platform::CellAt(9, 21).attribute, REVERSE_VIDEO);
    EXPECT_EQ(platform::CellAt(10, 21).attribute, REVERSE_VIDEO);  // blanked by the backspace
}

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
    EXPECT_TRUE(platform::KeyWaiting());
    EXPECT_EQ(platform::ReadKey(), platform::KEY_ENTER);
    EXPECT_FALSE(platform::KeyWaiting());
}

}  // namespace
