// The FEN commands. A FEN is longer than the status line: it is shown, and
// its answer echoed, over the panel's rows from the status line down, so that
// nothing runs onto the board.
#include "ui/fen_commands.h"

#include <cstring>

#include "board/fen.h"
#include "board/legal_moves.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "ui/new_game.h"

namespace {

// The panel's text area: columns 43 to 79 (the last column stays free, as
// for every echo) of the status line and the rows below it.
constexpr int PANEL_COLUMN = 43;
constexpr int PANEL_WIDTH = 37;
constexpr int FIRST_TEXT_ROW = 6;
constexpr int LAST_TEXT_ROW = 9;
constexpr int FEN_TEXT_SIZE = 128;  // a FEN, as written or typed, and its terminator
constexpr int FEN_ERROR_SIZE = 128;
// The screen's last row, below the board and the panel: a FEN stands there
// on one line when it fits (the last column stays free).
constexpr int FEN_ROW = 25;
constexpr int FEN_ROW_WIDTH = 79;

constexpr int KEY_CHARACTER_MASK = 0x7F;
constexpr char BACKSPACE = 8;
constexpr char LINE_FEED = 10;
constexpr char CARRIAGE_RETURN = 13;

void ClearPanelRows(int first, int last) {
    for (int row = first; row <= last; row++) {
        GotoXY(PANEL_COLUMN, row);
        ClearToEol();
    }
}

// Characters of text that go on one row: all when they fit, else up to the
// last blank that fits (a FEN breaks between its fields); a field longer
// than the row fills it.
int RowPart(const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    if (length <= PANEL_WIDTH) return length;
    for (int n = PANEL_WIDTH; n > 0; n--) {
        if (text[n] == ' ') return n;
    }
    return PANEL_WIDTH;
}

void ShowPanelText(const char* text) {
    int row = FIRST_TEXT_ROW;
    for (; row <= LAST_TEXT_ROW && *text != '\0'; row++) {
        const int part = RowPart(text);
        GotoXY(PANEL_COLUMN, row);
        for (int i = 0; i < part; i++) PutChar(text[i]);
        ClearToEol();
        text += part;
        while (*text == ' ') text++;
    }
    ClearPanelRows(row, LAST_TEXT_ROW);
    NoteLongStatusText(row - FIRST_TEXT_ROW);
}

// Cell n of the text area, counted row by row from its start.
void GotoPanelCell(int cell) { GotoXY(PANEL_COLUMN + cell % PANEL_WIDTH, FIRST_TEXT_ROW + cell / PANEL_WIDTH); }

// Reads an answer at the cursor (which stands in the text area) whose echo
// goes on at the start of the next row instead of running onto the board:
// printable characters are kept, Backspace edits, Enter ends, and Alt-X
// ends the program, as at every prompt; at most size - 1 characters, and no
// more than the area holds.
void ReadPanelAnswer(char* answer, int size) {
    int column = 0, row = 0;
    platform::GetCursor(column, row);  // 0-based
    const int first = (row + 1 - FIRST_TEXT_ROW) * PANEL_WIDTH + (column + 1 - PANEL_COLUMN);
    const int room = (LAST_TEXT_ROW - FIRST_TEXT_ROW + 1) * PANEL_WIDTH - first;
    const int limit = room < size - 1 ? room : size - 1;
    int length = 0;
    for (;;) {
        const uint16_t key = platform::ReadKey();
        if (key == platform::KEY_ALT_X) ExitProgram();
        const char ch = static_cast<char>(key & KEY_CHARACTER_MASK);
        if (ch == CARRIAGE_RETURN || ch == LINE_FEED) break;
        if (ch == BACKSPACE) {
            if (length == 0) continue;
            length--;
            GotoPanelCell(first + length);
            PutChar(' ');
            GotoPanelCell(first + length);
        } else if (ch >= ' ' && ch < KEY_CHARACTER_MASK && length < limit) {
            GotoPanelCell(first + length);
            PutChar(ch);
            answer[length++] = ch;
        }
    }
    answer[length] = '\0';
}

bool IsBlank(const char* text) {
    for (; *text != '\0'; text++)
        if (*text != ' ') return false;
    return true;
}

}  // namespace

bool SetUpLegalPosition(const char* fen, int16_t& side) {
    char error[FEN_ERROR_SIZE];
    return SetupFen(game, fen, side, error, sizeof error) && PositionProblem(game, side) == MSG_NONE;
}

int16_t StartGameFrom(const char* fen) {
    NewGame();
    RestartClocks(game);
    if (fen == nullptr) return WHITE;
    int16_t side = WHITE;
    char error[FEN_ERROR_SIZE];
    SetupFen(game, fen, side, error, sizeof error);  // known to read
    SetColorOnMove(game, side);
    // A set-up position is outside the opening book.
    flags.fromStartPosition = 0;
    bookUses = 0;
    return side;
}

void ContinueGameWithUser(int16_t side) {
    opponentColor = side;
    computerColor = static_cast<int16_t>(side ^ 1);
    FullRedraw();
    game.searchDepth = 0;
    hintMove = 0;
}

void ShowFen() {
    char fen[FEN_TEXT_SIZE];
    WriteFen(game, ColorOnMove(game), fen, sizeof fen);
    if (std::strlen(fen) > FEN_ROW_WIDTH) {
        ShowPanelText(fen);
        return;
    }
    GotoXY(1, FEN_ROW);
    ScreenPuts(fen);
    ClearToEol();
}

void ClearShownFen() {
    GotoXY(1, FEN_ROW);
    ClearToEol();
}

void EnterFen() {
    ClearPanelRows(FIRST_TEXT_ROW + 1, LAST_TEXT_ROW);
    ShowMessage(Message(MSG_FEN_PROMPT));
    FlushOutput();
    char fen[FEN_TEXT_SIZE];
    ReadPanelAnswer(fen, sizeof fen);
    ClearPanelRows(FIRST_TEXT_ROW, LAST_TEXT_ROW);
    if (IsBlank(fen)) return;
    // The position is tried out first; the game in progress stays until the
    // FEN is known to be good.
    const Position kept = game;
    int16_t side = WHITE;
    const bool legal = SetUpLegalPosition(fen, side);
    static_cast<Position&>(game) = kept;
    if (!legal) {
        ShowMessage(Message(MSG_FEN_REFUSED));
        return;
    }
    ContinueGameWithUser(StartGameFrom(fen));
}
