// The renderer keeps a copy of what the terminal shows and sends the
// difference: cursor moves only where the next changed cell is not where
// the terminal cursor already is, an attribute change only where it differs.
#include "platform/renderer.h"

#include <cstdio>

#include "platform/glyphs.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr int UNKNOWN = -1;
constexpr uint8_t REVERSE_BITS = 0x70;  // any background makes a cell reverse video

struct Shown {
    Cell cells[ROWS][COLUMNS];
    bool valid = false;    // cells mirror the terminal
    int column = UNKNOWN;  // terminal cursor
    int row = UNKNOWN;
    int reverse = UNKNOWN;  // terminal attribute: 1 reverse, 0 normal
    int noticeColumns = 0;  // terminal size the notice was shown for
    int noticeRows = 0;
} shown;

void MoveTo(std::string& out, int column, int row) {
    if (shown.column == column && shown.row == row) return;
    char sequence[32];
    std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dH", row + 1, column + 1);
    out += sequence;
    shown.column = column;
    shown.row = row;
}

void SetReverse(std::string& out, int reverse) {
    if (shown.reverse == reverse) return;
    out += reverse ? "\x1b[7m" : "\x1b[0m";
    shown.reverse = reverse;
}

// Blanks the terminal; the copy then holds blank normal cells.
void ClearTerminal(std::string& out) {
    out += "\x1b[0m\x1b[2J";
    shown.reverse = 0;
    for (auto& row : shown.cells)
        for (auto& cell : row) cell = Cell{' ', 0x07};
    shown.valid = true;
}

// The notice's words come from the language file; the size alone stands
// until the program has set them.
std::string sizeNotice;

void ShowSizeNotice(std::string& out, int terminalColumns, int terminalRows) {
    if (shown.noticeColumns == terminalColumns && shown.noticeRows == terminalRows) return;
    char notice[160];
    std::snprintf(notice, sizeof notice, "%.120s %dx%d", sizeNotice.c_str(), COLUMNS, ROWS);
    out += "\x1b[0m\x1b[2J\x1b[H";
    size_t width = terminalColumns > 0 ? static_cast<size_t>(terminalColumns) : 0;
    out.append(notice, Utf8PrefixBytes(notice, width));
    shown = Shown{};
    shown.noticeColumns = terminalColumns;
    shown.noticeRows = terminalRows;
}

void SendCell(std::string& out, int column, int row, const Cell& cell) {
    MoveTo(out, column, row);
    SetReverse(out, (cell.attribute & REVERSE_BITS) != 0);
    AppendGlyph(out, cell.ch);
    shown.cells[row][column] = cell;
    // After the last column the terminal cursor is in a pending-wrap state
    // that terminals treat differently, so the next cell repositions.
    if (column + 1 < COLUMNS) shown.column = column + 1;
    else shown.column = shown.row = UNKNOWN;
}

bool SameCell(const Cell& a, const Cell& b) {
    return a.ch == b.ch && ((a.attribute & REVERSE_BITS) != 0) == ((b.attribute & REVERSE_BITS) != 0);
}

}  // namespace

void SetSizeNotice(const char* text) { sizeNotice = text != nullptr ? text : ""; }

void InvalidateRendering() { shown = Shown{}; }

void RenderChanges(std::string& out, int terminalColumns, int terminalRows) {
    for (int bells = TakePendingBells(); bells > 0; bells--) out += '\a';
    if (terminalColumns < COLUMNS || terminalRows < ROWS) {
        ShowSizeNotice(out, terminalColumns, terminalRows);
        return;
    }
    if (!shown.valid) ClearTerminal(out);
    shown.noticeColumns = shown.noticeRows = 0;
    for (int row = 0; row < ROWS; row++)
        for (int column = 0; column < COLUMNS; column++) {
            const Cell& cell = CellAt(column, row);
            if (!SameCell(cell, shown.cells[row][column])) SendCell(out, column, row, cell);
        }
    int column, row;
    GetCursor(column, row);
    MoveTo(out, column, row < ROWS ? row : ROWS - 1);
}

}  // namespace platform
