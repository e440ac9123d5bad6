/*
 * Tests change cells of the platform's screen, place the cursor and compare the exact bytes that
 * RenderChanges produces. The renderer remembers what the terminal already shows, so each call
 * sends only the differences and also becomes the starting point for the next. Screen positions
 * are column, row from 0, while the escape sequences carry row, column from 1: cell (10, 4) is
 * addressed as 5;11.
 */
#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

constexpr uint8_t NORMAL = 0x07;
constexpr uint8_t REVERSE = 0x70;

// Starts every test from a terminal that shows the blank screen.
class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        platform::ResetScreen();
        platform::InvalidateRendering();
        // This output is thrown away; it brings the renderer's memory level with the blank screen,
        // so that a test sees only its own changes.
        Render();
    }

    static std::string Render(int columns = platform::COLUMNS, int rows = platform::ROWS) {
        std::string out;
        platform::RenderChanges(out, columns, rows);
        return out;
    }

    // Moves the cursor to the cell, so a test that compares whole output places the cursor again
    // before rendering.
    static void Write(int column, int row, uint8_t ch, uint8_t attribute = NORMAL) {
        platform::SetCursor(column, row);
        platform::WriteCharAttribute(ch, attribute, 1);
    }
};

TEST_F(RendererTest, AnUnchangedScreenSendsNothing) { EXPECT_EQ(Render(), ""); }

TEST_F(RendererTest, OnlyTheChangedCellsAreSentThenTheCursor) {
    Write(10, 4, 'K');
    Write(11, 4, 'Q');
    platform::SetCursor(0, 24);
    EXPECT_EQ(Render(), "\x1b[5;11HKQ\x1b[25;1H");
    Write(11, 4, 'R');
    // Sending the R leaves the terminal's cursor at this very cell, so no closing move is
    // expected.
    platform::SetCursor(12, 4);
    EXPECT_EQ(Render(), "\x1b[5;12HR");
}

TEST_F(RendererTest, HighBytesGoOutAsTheirCodePageCharactersInUtf8) {
    const uint8_t cells[] = {0xB0, 0xB2, 0xDB, 0x84, 0xE1, 0x82, 0x90, 0x80, 0x01, 0x7F};
    for (int i = 0; i < 10; i++) Write(i, 2, cells[i]);
    // Just after the tenth cell: no move follows, because the position advances by cells and not
    // by the UTF-8 bytes sent.
    platform::SetCursor(10, 2);
    const std::string shown = "\u2591\u2593\u2588\u00e4\u00df\u00e9\u00c9\u00c7??";
    EXPECT_EQ(Render(), "\x1b[3;1H" + shown);
    EXPECT_EQ(platform::RowText(2).substr(0, shown.size() + 1), shown + " ");
}

TEST_F(RendererTest, ReverseVideoIsSwitchedOnAndOffWhereTheAttributeChanges) {
    Write(5, 2, 'a', REVERSE);
    Write(6, 2, 'b', REVERSE);
    Write(7, 2, 'c');
    platform::SetCursor(8, 2);
    EXPECT_EQ(Render(), "\x1b[3;6H\x1b[7mab\x1b[0mc");
}

TEST_F(RendererTest, AnAttributeChangeAloneIsAChange) {
    Write(5, 2, ' ', REVERSE);
    platform::SetCursor(6, 2);
    EXPECT_EQ(Render(), "\x1b[3;6H\x1b[7m ");
}

// Any other attribute goes out as its letter and background colours, the
// video service's colour numbers turned into the terminal's.
TEST_F(RendererTest, ColoursGoOutAsTheTerminalsColourNumbers) {
    // The low four bits are the letter, the high four the background, with red and blue swapped in
    // the terminal's numbering. For 0x9B the letter is 8+3, cyan, which is 6 there, so 90+6=96;
    // the background is 8+1, blue, which is 4, so 100+4=104.
    const struct {
        uint8_t attribute;
        const char* sequence;
    } cases[] = {
        {0x60, "\x1b[0;30;43m"},   // black on brown
        {0x2F, "\x1b[0;97;42m"},   // bright white on green
        {0x14, "\x1b[0;31;44m"},   // red on blue
        {0x0E, "\x1b[0;93;40m"},   // bright brown (yellow) on black
        {0x9B, "\x1b[0;96;104m"},  // bright cyan on bright blue
        {0x0F, "\x1b[0;97;40m"},   // bright white on black is a colour too
    };
    for (const auto& c : cases) {
        Write(5, 2, 'x', c.attribute);
        platform::SetCursor(6, 2);
        EXPECT_EQ(Render(), std::string("\x1b[3;6H") + c.sequence + "x") << int{c.attribute};
        // Back to a normal blank, so the next case again starts without colours and with one
        // changed cell.
        Write(5, 2, ' ');
        platform::SetCursor(0, 0);
        Render();
    }
}

TEST_F(RendererTest, ColoursEndWhereTheAttributeChangesAndReverseVideoStartsAfresh) {
    Write(5, 2, 'a', 0x20);
    Write(6, 2, 'b', 0x20);
    Write(7, 2, 'c', 0x2F);
    Write(8, 2, 'd', REVERSE);
    Write(9, 2, 'e', 0x60);
    Write(10, 2, 'f');
    platform::SetCursor(11, 2);
    // Reverse video after colours needs the leading 0, or it would swap the colours still in
    // force.
    EXPECT_EQ(Render(), "\x1b[3;6H\x1b[0;30;42mab\x1b[0;97;42mc\x1b[0;7md\x1b[0;30;43me\x1b[0mf");
    // A cell whose colours alone change is sent again.
    Write(5, 2, 'a', 0x60);
    platform::SetCursor(6, 2);
    EXPECT_EQ(Render(), "\x1b[3;6H\x1b[0;30;43ma");
}

TEST_F(RendererTest, TheLastColumnIsFollowedByAnExplicitMove) {
    Write(79, 0, 'x');
    Write(0, 1, 'y');
    // Where a terminal's cursor stands after column 80 is filled varies, so y gets its own move
    // although it is the next cell.
    platform::SetCursor(1, 1);
    EXPECT_EQ(Render(), "\x1b[1;80Hx\x1b[2;1Hy");
}

TEST_F(RendererTest, ASmallTerminalGetsANoticeUntilItIsLargeEnough) {
    Write(3, 3, 'p');
    std::string notice = Render(60, 20);
    EXPECT_NE(notice.find("80x25"), std::string::npos);
    EXPECT_EQ(notice.find('p'), std::string::npos);
    EXPECT_EQ(Render(60, 20), "");
    std::string repaint = Render();
    EXPECT_EQ(repaint.rfind("\x1b[0m\x1b[2J", 0), 0u);
    EXPECT_NE(repaint.find("\x1b[4;4Hp"), std::string::npos);
}

// The notice is cut to the terminal's width in characters, never inside one.
TEST_F(RendererTest, TheNoticeIsCutToTheWidthByCharacters) {
    platform::SetSizeNotice("Agrandissez \u00e0 au moins");
    EXPECT_EQ(Render(13, 20), "\x1b[0m\x1b[2J\x1b[HAgrandissez \u00e0");
    EXPECT_EQ(Render(12, 20), "\x1b[0m\x1b[2J\x1b[HAgrandissez ");
    platform::SetSizeNotice("");
}

TEST_F(RendererTest, AfterInvalidationTheWholeScreenIsRepainted) {
    Write(1, 1, 'm');
    // Makes m already shown; only the invalidation can then cause it to be sent again.
    Render();
    platform::InvalidateRendering();
    platform::SetCursor(0, 0);
    EXPECT_EQ(Render(), "\x1b[0m\x1b[2J\x1b[2;2Hm\x1b[1;1H");
}

}  // namespace
