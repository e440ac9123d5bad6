/*
 * Writes through the screen functions, then reads the platform's cells and cursor back to see what
 * landed where. The screen counts columns and rows from 1 and the platform from 0, so the helpers
 * subtract one, while direct calls to CellAt and RowText use the lower numbers. All output shares
 * one cursor and one current attribute, which the fixture resets before each test.
 */
#include "display/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/renderer.h"

namespace {

class ScreenTest : public testing::Test {
protected:
    void SetUp() override {
        platform::ResetScreen();
        SetNormalVideo();
    }

    static void ExpectCursor(int column, int row) {
        int c, r;
        platform::GetCursor(c, r);
        EXPECT_EQ(c, column - 1);
        EXPECT_EQ(r, row - 1);
    }

    static char CharAt(int column, int row) { return static_cast<char>(platform::CellAt(column - 1, row - 1).ch); }

    // Filling the last column moves the cursor on to the next row, so callers position it again
    // afterwards.
    static void FillRow(int row, char ch) {
        GotoXY(1, row);
        for (int i = 0; i < platform::COLUMNS; i++) PutChar(ch);
    }
};

TEST_F(ScreenTest, GotoXYReachesBothCorners) {
    GotoXY(1, 1);
    ExpectCursor(1, 1);
    PutChar('A');
    GotoXY(80, 25);
    ExpectCursor(80, 25);
    PutChar('Z');
    EXPECT_EQ(CharAt(1, 1), 'A');
    EXPECT_EQ(CharAt(80, 25), 'Z');
}

TEST_F(ScreenTest, ClearToEolBlanksToTheRowEndAndKeepsTheCursor) {
    struct Case {
        int column;
        int firstBlank;
    };
    for (Case c : {Case{1, 1}, Case{80, 80}, Case{40, 40}}) {
        FillRow(3, 'x');
        FillRow(4, 'y');
        // Clearing runs under reverse video, so the normal attribute found in the blanked cells
        // shows that the current one is not used.
        SetReverseVideo();
        GotoXY(c.column, 3);
        ClearToEol();
        ExpectCursor(c.column, 3);
        for (int column = 1; column <= 80; column++) {
            bool blank = column >= c.firstBlank;
            EXPECT_EQ(CharAt(column, 3), blank ? ' ' : 'x') << "from " << c.column << " at " << column;
            if (blank) {
                EXPECT_EQ(platform::CellAt(column - 1, 2).attribute, NORMAL_VIDEO);
            }
        }
        EXPECT_EQ(CharAt(1, 4), 'y');
        SetNormalVideo();
    }
}

TEST_F(ScreenTest, ClearScreenBlanksEverythingAndHomesTheCursor) {
    SetReverseVideo();
    GotoXY(10, 12);
    ScreenPuts("text");
    ClearScreen();
    ExpectCursor(1, 1);
    EXPECT_EQ(CharAt(10, 12), ' ');
    EXPECT_EQ(platform::CellAt(9, 11).attribute, NORMAL_VIDEO);
}

TEST_F(ScreenTest, BackspaceBlanksTheCellToTheLeftButNeverLeavesTheRow) {
    GotoXY(5, 2);
    // 'a' goes to column 5 and 'b' to column 6; the backspace returns from column 7 to 6 and
    // blanks the 'b'.
    ScreenPuts("ab\b");
    ExpectCursor(6, 2);
    EXPECT_EQ(CharAt(5, 2), 'a');
    EXPECT_EQ(CharAt(6, 2), ' ');

    FillRow(7, 'q');
    GotoXY(1, 8);
    PutChar('w');
    // In column 1 there is no cell to the left: the 'w' itself is blanked, and the end of row 7
    // must survive.
    GotoXY(1, 8);
    PutChar('\b');
    ExpectCursor(1, 8);
    EXPECT_EQ(CharAt(1, 8), ' ');
    EXPECT_EQ(CharAt(80, 7), 'q');
}

TEST_F(ScreenTest, The80thCharacterContinuesOnTheNextRow) {
    GotoXY(79, 4);
    ScreenPuts("abc");
    EXPECT_EQ(CharAt(79, 4), 'a');
    EXPECT_EQ(CharAt(80, 4), 'b');
    EXPECT_EQ(CharAt(1, 5), 'c');
    ExpectCursor(2, 5);
}

TEST_F(ScreenTest, LineFeedGoesToTheStartOfTheNextRowAndCarriageReturnIsACharacter) {
    GotoXY(30, 6);
    // The line feed also resets the column, so 'b' lands in column 1 of row 7 and the carriage
    // return fills column 2.
    ScreenPuts("a\nb\r");
    EXPECT_EQ(CharAt(30, 6), 'a');
    EXPECT_EQ(CharAt(1, 7), 'b');
    EXPECT_EQ(platform::CellAt(1, 6).ch, '\r');
    ExpectCursor(3, 7);
}

// A text's letters outside ASCII take one cell each, so that what follows
// them stays in its column.
TEST_F(ScreenTest, EachUtf8CharacterOfATextTakesOneCell) {
    GotoXY(5, 8);
    // The result counts characters, not bytes: 11 characters from column 5 end at column 16,
    // though the text has 14 bytes.
    EXPECT_EQ(ScreenPuts("Weiß: é, Ä!"), 11);
    ExpectCursor(16, 8);
    EXPECT_EQ(platform::CellAt(7, 7).ch, 0xE1);   // ß
    EXPECT_EQ(platform::CellAt(10, 7).ch, 0x82);  // é
    EXPECT_EQ(platform::CellAt(13, 7).ch, 0x8E);  // Ä
    EXPECT_EQ(platform::RowText(7).substr(4, 14), "Weiß: é, Ä!");
}

TEST_F(ScreenTest, CharactersWithoutACellByteShowAsQuestionMarks) {
    GotoXY(1, 9);
    EXPECT_EQ(ScreenPuts("n\xC5\x93ud \xE2\x82\xAC \xC3"), 8);  // "nœud €" and a cut-off letter
    EXPECT_EQ(platform::RowText(8).substr(0, 9), "n?ud ? ? ");
}

TEST_F(ScreenTest, BellMovesNothingAndWritesNothing) {
    GotoXY(12, 9);
    // The first rendering uses up all pending output, so the second holds just what the bell
    // caused.
    platform::InvalidateRendering();
    std::string out;
    platform::RenderChanges(out, 80, 25);
    PutChar(7);
    ExpectCursor(12, 9);
    EXPECT_EQ(CharAt(12, 9), ' ');
    out.clear();
    platform::RenderChanges(out, 80, 25);
    EXPECT_EQ(out, "\a");
}

TEST_F(ScreenTest, WritingBelowTheLastRowIsDropped) {
    GotoXY(80, 25);
    // The 'z' fills the last cell and pushes the cursor below the screen, where the rest is
    // dropped without scrolling or wrapping to the top.
    ScreenPuts("zyx\n\nw");
    EXPECT_EQ(CharAt(80, 25), 'z');
    EXPECT_EQ(CharAt(1, 1), ' ');
    int column, row;
    platform::GetCursor(column, row);
    EXPECT_EQ(row, platform::ROWS);
    GotoXY(3, 3);
    PutChar('k');
    EXPECT_EQ(CharAt(3, 3), 'k');
}

TEST_F(ScreenTest, PrintfUsesTheCurrentAttributeAndCountsCharacters) {
    GotoXY(1, 10);
    EXPECT_EQ(ScreenPrintf("%d-", 42), 3);
    SetReverseVideo();
    ScreenPrintf("%s", "on");
    SetNormalVideo();
    EXPECT_EQ(platform::RowText(9).substr(0, 6), "42-on ");
    EXPECT_EQ(platform::CellAt(2, 9).attribute, NORMAL_VIDEO);
    EXPECT_EQ(platform::CellAt(3, 9).attribute, REVERSE_VIDEO);
    EXPECT_EQ(platform::CellAt(4, 9).attribute, REVERSE_VIDEO);
}

TEST_F(ScreenTest, PrintfCutsLongTextsAt255Characters) {
    std::string longText(400, 'm');
    GotoXY(1, 1);
    EXPECT_EQ(ScreenPrintf("%s", longText.c_str()), SCREEN_BUFFER_SIZE - 1);
    // With a buffer of 256, 255 characters fill three rows and 15 cells, leaving the cursor at
    // column 16 of row 4.
    ExpectCursor(1 + (SCREEN_BUFFER_SIZE - 1) % 80, 1 + (SCREEN_BUFFER_SIZE - 1) / 80);
}

}  // namespace
