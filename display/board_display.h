// The board, the status panel, the level menu, and the panel routines that
// show what the engine reports.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "platform/platform.h"

// Makes the panel show what the engine reports (core/reports.h): status
// texts, the search's depth, current move and best lines, the computer's
// move and the clocks; and the strong search's best line of each depth
// (strongLineReport), on the classic search's rows.
void InstallScreenReports();

// Flushes standard output and sends the changed screen cells to the terminal.
void FlushOutput();
// Redraws the whole board and the fixed labels.
void FullRedraw();
// The board in colour (on) or shaded: in colour the squares are two
// background colours and the men's letters two colours of their own, in the
// cells of the shades and the reverse video. Colour asked for where the
// terminal shows none (platform::TerminalShowsColors) leaves the board
// shaded, and false is returned. The setting outlasts a new game; the next
// redraw shows it.
bool SetBoardColors(bool on);
bool BoardInColor();

void UpdateDisplay(int16_t from, int16_t to, int16_t redrawAll, int16_t flags);
void DrawPiece(int16_t square);
void ShowPlayers();
// The status line (row 6 of the panel). A status text replaces the one
// before it whole, the rows below the status line that a long one went on
// over included (where they still show it).
void ShowMessage(const char* text);
// Tells the status line that the text just drawn from it took rows rows of
// the panel in all, the status line and the rows below it.
void NoteLongStatusText(int rows);
void ShowSideToMove();
// How the game ended, as bestNode carries it (drawn with drawMessage, or a
// mate's score), on the game-end row and the status line; an empty
// game-end row while the game goes on.
void ShowGameEnd();
void ShowPrompt();
void ShowNodeRate(int32_t nodes);
void ShowClock();
// The clock of sideToMove as it runs now, the cursor left where it was (the
// user's typing goes on there); the time charged is not touched.
void ShowRunningClock();
void ShowHint();

// What the status line holds of a long status text: the rows below it that
// the text went on over, as the text left them.
struct StatusTextRest {
    static constexpr int MAX_ROWS = 7;  // down to the panel's last line row
    static constexpr int WIDTH = 37;    // the panel's columns but the last
    int rows = 0;
    platform::Cell cells[MAX_ROWS][WIDTH];
};

// The screen as it stands, with what the status line holds of it: kept
// before a question is drawn over the screen, and put back after it.
class KeptScreen {
public:
    KeptScreen();
    void PutBack() const;

private:
    platform::ScreenCells screen_;
    StatusTextRest statusTextRest_;
};

// --- Board geometry (1-based screen columns and rows) ------------------------
// Each square is a cell of five columns and three rows; white is at the
// bottom unless the board is reversed.
constexpr int CELL_WIDTH = 5;
constexpr int CELL_HEIGHT = 3;
constexpr int PIECE_FIELD_WIDTH = 3;  // the middle of the cell's middle row
constexpr int BOTTOM_CELL_TOP_ROW = 22;
constexpr unsigned char LIGHT_SHADE = 0xB0;
constexpr unsigned char DARK_SHADE = 0xB2;

inline bool IsBoardSquare(int square) { return square >= 0 && square < 64; }
inline int SquareParity(int square) { return ((square & 7) + (square >> 3)) & 1; }
inline int OrientedFile(int square) { return flags.boardReversed ? 7 - (square & 7) : (square & 7); }
inline int OrientedRank(int square) { return flags.boardReversed ? 7 - (square >> 3) : (square >> 3); }
inline int CellLeftColumn(int square) { return CELL_WIDTH * OrientedFile(square) + 1; }
inline int CellTopRow(int square) { return BOTTOM_CELL_TOP_ROW - CELL_HEIGHT * OrientedRank(square); }

// Writes count shade characters of the square at the cursor.
void WriteShades(int16_t square, int count);
