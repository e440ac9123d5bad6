// Screen primitives: 1-based positions on the 80x25 screen of the platform
// layer, and character output that behaves as the video service's teletype.
#include "display/screen.h"

#include <cstdarg>
#include <cstdio>

#include "platform/glyphs.h"
#include "platform/platform.h"

// Formatted text goes from ScreenPrintf through ScreenPuts to PutChar, which hands each character
// to the platform layer with the attribute kept here. Of these routines only the two that clear
// flush the output themselves, so a caller that prints a prompt flushes before it waits for a key.
uint8_t textAttribute = NORMAL_VIDEO;
char screenBuffer[SCREEN_BUFFER_SIZE];

namespace {

constexpr int BELL = 7;
constexpr int BACKSPACE = 8;
constexpr int LINE_FEED = 10;
constexpr int EXIT_ROW = 24;

void FlushStandardOutput() {
    std::fflush(stdout);
    platform::Flush();
}

}  // namespace

void SetTextAttribute(uint8_t attribute) {
    textAttribute = attribute;
    platform::SetConsoleAttribute(attribute);
}

// The platform counts from 0: GotoXY(1, 24) sets column 0, row 23.
void GotoXY(int column, int row) { platform::SetCursor(column - 1, row - 1); }

void ClearScreen() {
    platform::BlankWindow(0, 0, platform::ROWS - 1, platform::COLUMNS - 1, NORMAL_VIDEO);
    platform::SetCursor(0, 0);
    FlushStandardOutput();
}

void ClearToEol() {
    int column, row;
    platform::GetCursor(column, row);
    // The column is 0-based, so from column 42 this blanks 80 - 42 = 38 cells, in normal video
    // whatever textAttribute holds.
    platform::WriteCharAttribute(' ', NORMAL_VIDEO, platform::COLUMNS - column);
    FlushStandardOutput();
}

void SetReverseVideo() { SetTextAttribute(REVERSE_VIDEO); }
void SetNormalVideo() { SetTextAttribute(NORMAL_VIDEO); }

int PutChar(int ch) {
    switch (ch) {
        case BELL: platform::Bell(); break;
        case BACKSPACE: platform::EraseBackward(textAttribute); break;
        case LINE_FEED: {
            int column, row;
            platform::GetCursor(column, row);
            // A line feed also returns to the first column, so '\n' needs no carriage return.
            platform::SetCursor(0, row + 1);
            break;
        }
        default: platform::WriteCharAdvance(static_cast<uint8_t>(ch), textAttribute);
    }
    return ch;
}

int ScreenPrintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(screenBuffer, sizeof screenBuffer, format, arguments);
    va_end(arguments);
    if (length < 0) return 0;
    // The length may exceed the buffer when the text was cut, so the count returned comes from
    // ScreenPuts.
    return ScreenPuts(screenBuffer);
}

// Texts are UTF-8: each character takes one cell, as its code page 437 byte.
int ScreenPuts(const char* text) {
    int count = 0;
    // NextCellByte moves text on; the loop has no other step.
    for (; *text != '\0'; count++) PutChar(platform::NextCellByte(text));
    return count;
}

void ExitProgram() {
    GotoXY(1, EXIT_ROW);
    platform::Exit(0);
}
