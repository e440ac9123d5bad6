// The board on the left half of the screen and the status panel on the
// right.
#include "display/board_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "board/move_text.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/reports.h"
#include "core/score.h"
#include "core/version.h"
#include "display/answers.h"
#include "display/screen.h"
#include "platform/glyphs.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "strong/strong_search.h"

namespace {

// Panel rows, all at PANEL_COLUMN unless said otherwise.
constexpr int PANEL_COLUMN = 43;
constexpr int CLOCK_COLUMN = 60;
constexpr int TOP_LABEL_ROW = 2;
constexpr int BOTTOM_LABEL_ROW = 23;
constexpr int DEPTH_ROW = 4;
constexpr int SCORE_ROW = 5;
constexpr int STATUS_ROW = 6;
constexpr int CURRENT_MOVE_ROW = 7;
constexpr int FIRST_LINE_ROW = 8;
constexpr int LAST_LINE_ROW = 13;
constexpr int VERSION_ROW = 10;
constexpr int SIDE_TO_MOVE_ROW = 14;
constexpr int COMPUTER_MOVE_ROW = 17;
constexpr int PROMPT_ROW = 19;
constexpr int NODE_RATE_ROW = 21;
constexpr int TREE_USE_ROW = 22;
constexpr int GAME_END_ROW = 24;
constexpr int GAME_END_TEXT_SIZE = 80;  // a text of one screen row
constexpr int LINE_MOVES_PER_ROW = 4;

constexpr char BELL = 7;
constexpr int32_t CENTISECONDS_PER_MINUTE = 6000;
constexpr int32_t CENTISECONDS_PER_SECOND = 100;
constexpr int32_t RATE_MIN_ELAPSED = 100;  // the rate needs more than one second

// The board in colour, and its cell attributes: the squares' backgrounds,
// and the letter colours of the men on them (platform/platform.h).
bool boardInColor = false;
constexpr uint8_t LIGHT_SQUARE_COLORS = 0x60;  // brown
constexpr uint8_t DARK_SQUARE_COLORS = 0x20;   // green
constexpr uint8_t WHITE_MAN_LETTER = 0x0F;     // bright white
constexpr uint8_t BLACK_MAN_LETTER = 0x00;     // black

// Status texts end before the row's last column, so that a long one never
// wraps onto the board and the cursor stays on the row for a prompt's answer.
constexpr int STATUS_WIDTH = platform::COLUMNS - PANEL_COLUMN;

void ClearPanelRow(int row) {
    GotoXY(PANEL_COLUMN, row);
    ClearToEol();
}

// The status text's rows below the status line, while a long one stands.
StatusTextRest statusTextRest;
static_assert(StatusTextRest::MAX_ROWS == LAST_LINE_ROW - STATUS_ROW);
static_assert(StatusTextRest::WIDTH == STATUS_WIDTH);

const platform::Cell& StatusAreaCell(int column, int row) {
    return platform::CellAt(PANEL_COLUMN - 1 + column, STATUS_ROW + row);
}

// Row n below the status line shows the long status text as it left it.
bool ShowsStatusTextRest(int n) {
    for (int column = 0; column < StatusTextRest::WIDTH; column++) {
        const platform::Cell& cell = StatusAreaCell(column, n + 1);
        const platform::Cell& kept = statusTextRest.cells[n][column];
        if (cell.ch != kept.ch || cell.attribute != kept.attribute) return false;
    }
    return true;
}

// Clears the rows below the status line that still show the long status
// text; what was drawn over them since (the search's lines, another screen)
// stays.
void ClearStatusTextRest() {
    for (int n = 0; n < statusTextRest.rows; n++)
        if (ShowsStatusTextRest(n)) ClearPanelRow(STATUS_ROW + 1 + n);
    statusTextRest.rows = 0;
}

// Row of white's label and clock, and of black's.
int ColorRow(int16_t side) {
    bool bottom = (side == WHITE) != (flags.boardReversed != 0);
    return bottom ? BOTTOM_LABEL_ROW : TOP_LABEL_ROW;
}

// Last used move-tree entry, found by bisection; a free entry has from and to 0.
int16_t TreeEntriesInUse() {
    auto isFree = [](int index) { return game.moveTree[index].from == 0 && game.moveTree[index].to == 0; };
    int low = 0;
    int high = MOVE_TREE_SIZE;
    int middle = high / 2;
    do {
        if (isFree(middle)) {
            high = middle;
        } else {
            low = middle;
        }
        middle = (low + high) / 2;
    } while (middle != low);
    return static_cast<int16_t>(middle);
}

// The text of the game's end as bestNode carries it: drawn with drawMessage,
// or a mate's score; empty otherwise.
void WriteGameEndText(char* text, size_t size) {
    text[0] = '\0';
    if (game.bestNode.flags & MOVE_DRAW) {
        FormatMessage(text, size, MSG_GAME_DRAWN, game.drawMessage ? game.drawMessage : "");
    } else if (game.bestNode.score == MATED_SCORE) {
        std::snprintf(text, size, "%s", Message(MSG_COMPUTER_MATED));
    } else if (game.bestNode.score == MATE_IN_ONE) {
        std::snprintf(text, size, "%s", Message(MSG_COMPUTER_MATES));
    }
}

void ShowGameEndRow(const char* text) {
    GotoXY(PANEL_COLUMN, GAME_END_ROW);
    ScreenPuts(text);
    ClearToEol();
}

}  // namespace

void ShowGameEnd() {
    char text[GAME_END_TEXT_SIZE];
    WriteGameEndText(text, sizeof text);
    // The end stands on its own row, and the status line says it too.
    if (text[0] != '\0') ShowMessage(text);
    ShowGameEndRow(text);
}

namespace {

// What a colour's clock shows. The clock of sideToMove runs: with a time
// control the time left less the move in progress, without one the time of
// that move. The other clock stands: the time left, or without a time
// control the time its side's last move took.
int32_t ClockTime(int16_t side) {
    const bool running = side == sideToMove;
    if (timeControlOn && (side == WHITE || side == BLACK)) {
        return clockLeft[side] - (running ? elapsedTime : 0);
    }
    if (running) return elapsedTime;
    return game.gameCount > 0 ? game.gameRecord[game.gameCount].time : 0;
}

void WriteClock(int16_t side) {
    const int32_t shown = ClockTime(side);
    int32_t minutes = shown / CENTISECONDS_PER_MINUTE;
    int32_t seconds = (shown - CENTISECONDS_PER_MINUTE * minutes) / CENTISECONDS_PER_SECOND;
    if (minutes < 0) minutes = 0;
    if (seconds < 0) seconds = 0;
    GotoXY(CLOCK_COLUMN, ColorRow(side));
    ScreenPrintf("%d:%02d   ", static_cast<int>(minutes), static_cast<int>(seconds));
}

// Both clocks as they stand now: the clock is read first, so that the
// running one includes the time since its move began.
void ShowBothClocks() {
    UpdateElapsedTime(game, 2);
    WriteClock(WHITE);
    WriteClock(BLACK);
}

}  // namespace

// The board's cells and the panel routines that the engine's reports run,
// defined below.
static void DrawSquare(int16_t square);
static void DrawCoordinates();
static void ShowVersion();
static void ShowDepth(int depth, char marker);
static void ShowCurrentMove(int16_t number, int16_t from, int16_t to);
static void ShowIterationDepth(char marker);
static void ShowSearchLine(int depth, int16_t score, const int16_t* line, char marker);
static void ShowPrincipalVariation(int16_t score, const int16_t* line, char marker);
static void ShowStrongLine(const StrongLine& strong);
static void ClearSearchPanel();
static void ShowComputerMove(const SearchResult& result);

void InstallScreenReports() {
    engineReports = EngineReports{
        .message = ShowMessage,
        // The panel of a new search: the colour on move, and no line yet.
        .searchStarted =
            [] {
                ShowSideToMove();
                ClearSearchPanel();
            },
        .depth = ShowIterationDepth,
        .currentMove = ShowCurrentMove,
        .principalVariation = ShowPrincipalVariation,
        .computerMove = ShowComputerMove,
        .clock = ShowClock,
    };
    strongLineReport = ShowStrongLine;
}

void FlushOutput() {
    std::fflush(stdout);
    platform::Flush();
}

void FullRedraw() { UpdateDisplay(0, 0, 1, 0); }

bool SetBoardColors(bool on) {
    boardInColor = on && platform::TerminalShowsColors();
    return boardInColor == on;
}

bool BoardInColor() { return boardInColor; }

static bool HasLightShade(int16_t square) {
    bool lightFirst = flags.pieceShading == 0;
    bool evenParity = SquareParity(square) == 0;
    return evenParity == lightFirst;
}

static char ShadeOf(int16_t square) { return static_cast<char>(HasLightShade(square) ? LIGHT_SHADE : DARK_SHADE); }

// The light shade lights few dots and looks dark, the dark shade looks
// light; in colour the squares look the same way (a1 dark, h1 light, until
// the shading is changed).
static uint8_t SquareColors(int16_t square) { return HasLightShade(square) ? DARK_SQUARE_COLORS : LIGHT_SQUARE_COLORS; }

// In colour a square is blanks on its background, shaded it is its shade.
void WriteShades(int16_t square, int count) {
    if (boardInColor) SetTextAttribute(SquareColors(square));
    const unsigned char fill = boardInColor ? ' ' : static_cast<unsigned char>(ShadeOf(square));
    for (int i = 0; i < count; i++) PutChar(fill);
    if (boardInColor) SetNormalVideo();
}

// A man's three cells: in colour the letter's colour of its side on the
// square's background; shaded, reverse video for white, or for black when
// the shading is changed.
static void SetManVideo(int16_t square) {
    if (boardInColor) {
        SetTextAttribute(SquareColors(square) | (game.color[square] == WHITE ? WHITE_MAN_LETTER : BLACK_MAN_LETTER));
    } else if ((game.color[square] == WHITE) == (flags.pieceShading == 0)) {
        SetReverseVideo();
    }
}

void UpdateDisplay(int16_t from, int16_t to, int16_t redrawAll, int16_t moveFlags) {
    if (redrawAll) {
        ShowVersion();
        ShowPlayers();
        ShowBothClocks();
        // A game that is over keeps its end on the screen; a game going on
        // has none.
        char end[GAME_END_TEXT_SIZE] = "";
        if (flags.gameOver) WriteGameEndText(end, sizeof end);
        ShowGameEndRow(end);
        for (int16_t square = 0; square < 64; square++) {
            DrawSquare(square);
            DrawPiece(square);
        }
        if (flags.showCoordinates) DrawCoordinates();
    } else {
        DrawPiece(from);
        DrawPiece(to);
        if (moveFlags & MOVE_CASTLE) {
            if (from < to) {
                DrawPiece(static_cast<int16_t>(from + 3));
                DrawPiece(static_cast<int16_t>(to - 1));
            } else {
                DrawPiece(static_cast<int16_t>(from - 4));
                DrawPiece(static_cast<int16_t>(to + 1));
            }
        } else if (moveFlags & MOVE_EN_PASSANT) {
            DrawPiece(static_cast<int16_t>(to - 8));
            DrawPiece(static_cast<int16_t>(to + 8));
        }
    }
    FlushOutput();
}

static void DrawSquare(int16_t square) {
    if (!IsBoardSquare(square)) return;
    for (int row = 0; row < CELL_HEIGHT; row++) {
        GotoXY(CellLeftColumn(square), CellTopRow(square) + row);
        WriteShades(square, CELL_WIDTH);
    }
}

void DrawPiece(int16_t square) {
    if (!IsBoardSquare(square)) return;
    GotoXY(CellLeftColumn(square) + 1, CellTopRow(square) + 1);
    char letter = MessageChar(MSG_PIECE_LETTERS, game.board[square]);
    switch (game.color[square]) {
        case WHITE:
        case BLACK:
            SetManVideo(square);
            ScreenPrintf(" %c ", letter);
            SetNormalVideo();
            break;
        case NEUTRAL: WriteShades(square, PIECE_FIELD_WIDTH); break;
        default: ShowMessage(Message(MSG_BAD_SQUARE_COLOR)); break;
    }
}

static void DrawCoordinates() {
    // Rank numbers in the a-file cells, file letters in the first-rank cells:
    // top left corner and bottom right corner, swapped when reversed.
    auto gotoCorner = [](int16_t square, bool topLeft) {
        if (topLeft) {
            GotoXY(CellLeftColumn(square), CellTopRow(square));
        } else {
            GotoXY(CellLeftColumn(square) + CELL_WIDTH - 1, CellTopRow(square) + CELL_HEIGHT - 1);
        }
    };
    bool reversed = flags.boardReversed != 0;
    SetReverseVideo();
    for (int16_t k = 0; k < 8; k++) {
        gotoCorner(static_cast<int16_t>(8 * k), !reversed);
        ScreenPrintf("%d", k + 1);
    }
    for (int16_t i = 0; i < 8; i++) {
        gotoCorner(i, reversed);
        ScreenPrintf("%c", MessageChar(MSG_FILE_LETTERS, i));
    }
    SetNormalVideo();
}

// Each label fills the columns up to its clock and no more, so that the
// clocks stay as they are.
void ShowPlayers() {
    constexpr int LABEL_WIDTH = CLOCK_COLUMN - PANEL_COLUMN;
    for (int16_t side = WHITE; side <= BLACK; side++) {
        GotoXY(PANEL_COLUMN, ColorRow(side));
        const char* label = Message(side == computerColor ? MSG_COMPUTER_LABEL : MSG_USER_WORD);
        ScreenPrintf("%-*.*s", LABEL_WIDTH, LABEL_WIDTH, label);
    }
}

static void ShowVersion() {
    GotoXY(PANEL_COLUMN, VERSION_ROW);
    ScreenPrintMessage(MSG_PANEL_VERSION, versionText, patchText);
}

static void ShowDepth(int depth, char marker) {
    GotoXY(PANEL_COLUMN, DEPTH_ROW);
    ScreenPrintMessage(MSG_SEARCH_DEPTH, depth, static_cast<int>(marker));
    ClearToEol();
}

// The classic search searches the game itself: its iteration's depth is
// the game's.
static void ShowIterationDepth(char marker) { ShowDepth(game.searchDepth, marker); }

static void ShowScore(int16_t score) {
    GotoXY(PANEL_COLUMN, SCORE_ROW);
    ScreenPrintMessage(MSG_SCORE, static_cast<int>(score));
    ClearToEol();
}

void ShowMessage(const char* text) {
    ClearStatusTextRest();
    GotoXY(PANEL_COLUMN, STATUS_ROW);
    // One character a cell, up to the row's end or the first line feed.
    const char* shown = text ? text : "";
    for (int i = 0; i < STATUS_WIDTH && *shown != '\0' && *shown != '\n'; i++) PutChar(platform::NextCellByte(shown));
    ClearToEol();
}

void NoteLongStatusText(int rows) {
    int below = rows - 1;
    if (below < 0) below = 0;
    if (below > StatusTextRest::MAX_ROWS) below = StatusTextRest::MAX_ROWS;
    statusTextRest.rows = below;
    for (int n = 0; n < below; n++)
        for (int column = 0; column < StatusTextRest::WIDTH; column++)
            statusTextRest.cells[n][column] = StatusAreaCell(column, n + 1);
}

KeptScreen::KeptScreen() : screen_(platform::CopyOfScreen()), statusTextRest_(statusTextRest) {}

void KeptScreen::PutBack() const {
    platform::PutBackScreen(screen_);
    statusTextRest = statusTextRest_;
}

static void ShowCurrentMove(int16_t number, int16_t from, int16_t to) {
    MoveTexts texts;
    FormatMove(game, from, to, 0, texts);
    GotoXY(PANEL_COLUMN, CURRENT_MOVE_ROW);
    ScreenPrintf("(%2d) %4s", number, texts[0]);
}

static void ShowSearchLine(int depth, int16_t score, const int16_t* line, char marker) {
    if (!flags.showThinking) return;
    ShowDepth(depth, marker);
    ShowScore(score);
    // Four moves a row from row 8; a line longer than the rows hold is cut.
    int row = FIRST_LINE_ROW - 1;
    for (int i = 1; i < MAX_PLY && line[i] != 0; i++) {
        if (i % LINE_MOVES_PER_ROW == 1) {
            if (row == LAST_LINE_ROW) break;
            ClearPanelRow(++row);
        }
        MoveTexts texts;
        FormatMove(game, MoveFrom(line[i]), MoveTo(line[i]), 0, texts);
        ScreenPrintf("%5s ", texts[0]);
    }
    if (row >= FIRST_LINE_ROW) ClearToEol();
    while (row < LAST_LINE_ROW) ClearPanelRow(++row);
}

static void ShowPrincipalVariation(int16_t score, const int16_t* line, char marker) {
    ShowSearchLine(game.searchDepth, score, line, marker);
}

namespace {

// The strong search's line as the classic search's line array holds it:
// move words by ply from 1, ended by 0; a longer line is cut to the array.
void WriteClassicLine(const StrongLine& strong, int16_t (&line)[MAX_PLY]) {
    static_assert(MAX_PLY - 2 <= STRONG_MAX_PLY);
    const int length = std::clamp(strong.length, 0, MAX_PLY - 2);
    line[0] = 0;
    for (int k = 0; k < length; k++) line[k + 1] = MoveWord(strong.moves[k]);
    line[length + 1] = 0;
}

// The strong search gives its scores on the classic scale already, in an
// int: the clamp to the scale keeps the narrowing exact.
int16_t ClassicLineScore(const StrongLine& strong) {
    return static_cast<int16_t>(std::clamp<int>(strong.score, -KING_CAPTURE_SCORE, KING_CAPTURE_SCORE));
}

}  // namespace

// The strong search's best line at each depth it completes, shown as the
// classic search's line at the end of an iteration; the further lines of a
// depth are for the engine protocol. The depth stands also while the
// thinking is not shown, as the classic search's depth does.
static void ShowStrongLine(const StrongLine& strong) {
    if (strong.rank != 1) return;
    int16_t line[MAX_PLY];
    WriteClassicLine(strong, line);
    ShowDepth(strong.depth, '.');
    ShowSearchLine(strong.depth, ClassicLineScore(strong), line, '.');
}

static void ClearSearchPanel() {
    for (int row = DEPTH_ROW; row <= LAST_LINE_ROW; row++) ClearPanelRow(row);
}

void ShowSideToMove() {
    GotoXY(PANEL_COLUMN, SIDE_TO_MOVE_ROW);
    // Move numbers count on from the record's start (a FEN's move number)
    // and from the colour that was on move first.
    ScreenPrintf("%2d:   %s", game.recordStartFullmove + (game.gameCount + game.startingColor) / 2,
                 ColorName(sideToMove));
    ClearToEol();
}

static void ShowComputerMove(const SearchResult& result) {
    UpdateDisplay(result.move.from, result.move.to, 0, result.move.flags);
    GotoXY(PANEL_COLUMN, COMPUTER_MOVE_ROW);
    ScreenPrintMessage(MSG_COMPUTER_MOVE, static_cast<const char*>(result.moveText));
    if (flags.beepOn) PutChar(BELL);
    ClearToEol();
    ShowGameEnd();
    if (flags.showThinking) {
        ShowNodeRate(static_cast<int32_t>(result.nodes));
        // The move tree's use is the classic search's figure: the strong
        // search keeps its move lists outside the tree.
        GotoXY(PANEL_COLUMN, TREE_USE_ROW);
        if (!StrongSearchPlaysGame()) ScreenPrintMessage(MSG_TREE_USE, static_cast<int>(TreeEntriesInUse()));
        ClearToEol();
    }
}

void ShowPrompt() {
    GotoXY(PANEL_COLUMN, PROMPT_ROW);
    ScreenPuts(Message(MSG_MOVE_PROMPT));
    ClearToEol();
}

void ShowNodeRate(int32_t nodes) {
    // The count never goes negative: a long search passes 2^31 nodes.
    const uint32_t count = static_cast<uint32_t>(nodes);
    uint32_t rate =
        elapsedTime > RATE_MIN_ELAPSED ? count / static_cast<uint32_t>(elapsedTime / CENTISECONDS_PER_SECOND) : 0;
    GotoXY(PANEL_COLUMN, NODE_RATE_ROW);
    ScreenPrintMessage(MSG_NODE_RATE, static_cast<long>(count), static_cast<long>(rate));
    ClearToEol();
}

// The nodes of the console's search in progress, or of its last one: the
// classic search counts them on the game, the strong one on a worker of its
// own.
static uint64_t GameSearchNodes() { return StrongSearchPlaysGame() ? StrongNodeCount() : game.nodeCount; }

void ShowClock() {
    WriteClock(sideToMove);
    if (flags.showThinking) ShowNodeRate(static_cast<int32_t>(GameSearchNodes()));
    FlushOutput();
}

void ShowRunningClock() {
    int column = 0, row = 0;
    platform::GetCursor(column, row);
    ReadElapsedTime();
    WriteClock(sideToMove);
    platform::SetCursor(column, row);
    FlushOutput();
}

void ShowHint() {
    if (hintMove == 0) {
        ShowMessage(Message(MSG_NO_HINT));
        return;
    }
    MoveTexts texts;
    FormatMove(game, MoveFrom(hintMove), MoveTo(hintMove), 0, texts);
    char text[SCREEN_BUFFER_SIZE + MOVE_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%s%s", Message(MSG_HINT), texts[0]);
    ShowMessage(text);
}
