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
constexpr uint8_t NORMAL_ATTRIBUTE = 0x07;
constexpr uint8_t REVERSE_ATTRIBUTE = 0x70;

struct Shown {
    Cell cells[ROWS][COLUMNS];
    bool valid = false;    // cells mirror the terminal
    int column = UNKNOWN;  // terminal cursor
    int row = UNKNOWN;
    int attribute = UNKNOWN;  // terminal attribute, as a cell's
    int noticeColumns = 0;    // terminal size the notice was shown for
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

// The terminal numbers red 1 and blue 4, the video service blue 1 and red 4;
// bit 3 makes a colour bright.
constexpr int BRIGHT = 8;
constexpr int HUE_BITS = 7;
// The select-graphic-rendition numbers of the colours of black (hue 0).
constexpr int LETTER_COLORS = 30;
constexpr int BRIGHT_LETTER_COLORS = 90;
constexpr int BACKGROUNDS = 40;
constexpr int BRIGHT_BACKGROUNDS = 100;
int TerminalColor(int color) { return (color & 2) | (color & 1) << 2 | (color & 4) >> 2; }

// The number of a colour: base + its hue, or brightBase + its hue for a
// bright one.
int ColorCode(int color, int base, int brightBase) {
    return (color & BRIGHT ? brightBase : base) + TerminalColor(color & HUE_BITS);
}

// Every attribute but the two plain ones: its letter and background colours,
// from normal video on.
void SendColors(std::string& out, uint8_t attribute) {
    char sequence[32];
    std::snprintf(sequence, sizeof sequence, "\x1b[0;%d;%dm",
                  ColorCode(attribute & 0x0F, LETTER_COLORS, BRIGHT_LETTER_COLORS),
                  ColorCode(attribute >> 4, BACKGROUNDS, BRIGHT_BACKGROUNDS));
    out += sequence;
}

// Reverse video after colours turns them off first.
void SetAttribute(std::string& out, uint8_t attribute) {
    if (shown.attribute == attribute) return;
    if (attribute == NORMAL_ATTRIBUTE) {
        out += "\x1b[0m";
    } else if (attribute == REVERSE_ATTRIBUTE) {
        out += shown.attribute == NORMAL_ATTRIBUTE ? "\x1b[7m" : "\x1b[0;7m";
    } else {
        SendColors(out, attribute);
    }
    shown.attribute = attribute;
}

// Blanks the terminal; the copy then holds blank normal cells.
void ClearTerminal(std::string& out) {
    out += "\x1b[0m\x1b[2J";
    shown.attribute = NORMAL_ATTRIBUTE;
    for (auto& row : shown.cells)
        for (auto& cell : row) cell = Cell{' ', NORMAL_ATTRIBUTE};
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
    SetAttribute(out, cell.attribute);
    AppendGlyph(out, cell.ch);
    shown.cells[row][column] = cell;
    // After the last column the terminal cursor is in a pending-wrap state
    // that terminals treat differently, so the next cell repositions.
    if (column + 1 < COLUMNS) shown.column = column + 1;
    else shown.column = shown.row = UNKNOWN;
}

bool SameCell(const Cell& a, const Cell& b) { return a.ch == b.ch && a.attribute == b.attribute; }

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
