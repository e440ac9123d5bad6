// The 80x25 cell buffer and its cursor: what the video service holds.
#include <atomic>

#include "platform/glyphs.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr uint8_t BLANK = ' ';
constexpr uint8_t NORMAL_ATTRIBUTE = 0x07;

ScreenCells screen;
int cursorColumn = 0;
int cursorRow = 0;
std::atomic<int> pendingBells{0};

// The blank cells of a fresh screen.
struct BlankAtStart {
    BlankAtStart() { BlankWindow(0, 0, ROWS - 1, COLUMNS - 1, NORMAL_ATTRIBUTE); }
} blankAtStart;

bool OnScreen(int column, int row) { return column >= 0 && column < COLUMNS && row >= 0 && row < ROWS; }

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

// The cursor may sit one row below the screen (after the last line feed);
// writes there are dropped.
void SetCursor(int column, int row) {
    cursorColumn = Clamp(column, 0, COLUMNS - 1);
    cursorRow = Clamp(row, 0, ROWS);
}

void GetCursor(int& column, int& row) {
    column = cursorColumn;
    row = cursorRow;
}

void BlankWindow(int top, int left, int bottom, int right, uint8_t attribute) {
    top = Clamp(top, 0, ROWS - 1);
    bottom = Clamp(bottom, 0, ROWS - 1);
    left = Clamp(left, 0, COLUMNS - 1);
    right = Clamp(right, 0, COLUMNS - 1);
    for (int row = top; row <= bottom; row++)
        for (int column = left; column <= right; column++) screen.cells[row][column] = Cell{BLANK, attribute};
}

// Like the video service, a count longer than the row goes on into the
// following rows; the end of the screen ends it.
void WriteCharAttribute(uint8_t ch, uint8_t attribute, int count) {
    if (!OnScreen(cursorColumn, cursorRow)) return;
    int index = cursorRow * COLUMNS + cursorColumn;
    for (int i = 0; i < count && index < ROWS * COLUMNS; i++, index++)
        screen.cells[index / COLUMNS][index % COLUMNS] = Cell{ch, attribute};
}

void WriteCharAdvance(uint8_t ch, uint8_t attribute) {
    WriteCharAttribute(ch, attribute, 1);
    if (cursorColumn + 1 < COLUMNS) SetCursor(cursorColumn + 1, cursorRow);
    else SetCursor(0, cursorRow + 1);
}

void EraseBackward(uint8_t attribute) {
    if (cursorColumn > 0) SetCursor(cursorColumn - 1, cursorRow);
    WriteCharAttribute(BLANK, attribute, 1);
}

ScreenCells CopyOfScreen() { return screen; }

void PutBackScreen(const ScreenCells& kept) { screen = kept; }

void Bell() { pendingBells.fetch_add(1); }

int TakePendingBells() { return pendingBells.exchange(0); }

const Cell& CellAt(int column, int row) { return screen.cells[Clamp(row, 0, ROWS - 1)][Clamp(column, 0, COLUMNS - 1)]; }

std::string RowText(int row) {
    std::string text;
    for (int column = 0; column < COLUMNS; column++) AppendGlyph(text, CellAt(column, row).ch);
    return text;
}

void ResetScreen() {
    BlankWindow(0, 0, ROWS - 1, COLUMNS - 1, NORMAL_ATTRIBUTE);
    SetCursor(0, 0);
    TakePendingBells();
}

}  // namespace platform
