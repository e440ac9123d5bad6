// The help screen and the evaluation views that write numbers into the
// board's cells.
#include "display/views.h"

#include <cstdio>

#include "board/move_text.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "strong/strong_search.h"

namespace {

constexpr int SUMMARY_COLUMN = 43;
constexpr int SUMMARY_ROW = 5;
constexpr int HELP_HYPHENS = 64;
constexpr int32_t CENTISECONDS_PER_SECOND = 100;
constexpr int CARRIAGE_RETURN = 13;
constexpr int LINE_FEED = 10;
constexpr int KEY_CHARACTER_MASK = 0x7F;

const char* OnOff(bool set) { return Message(set ? MSG_ON : MSG_OFF); }
// The lines that name a switch by its absence show the words the other way round.
const char* OffOn(bool set) { return Message(set ? MSG_OFF : MSG_ON); }

// The help lines from the top of the screen, one after the other; the line
// feeds in the messages make the lines.
void ShowHelpLines() {
    ScreenPrintMessage(MSG_HELP_TITLE);
    for (int i = 0; i < HELP_HYPHENS; i++) PutChar('-');
    PutChar('\n');
    ScreenPrintMessage(MSG_HELP_MOVES);
    ScreenPrintMessage(MSG_HELP_BEEP, OnOff(flags.beepOn));
    ScreenPrintMessage(MSG_HELP_DRAW_CHECK, OnOff(flags.materialDrawCheck));
    ScreenPrintMessage(MSG_HELP_EASY, OnOff(flags.ponderOff));
    ScreenPrintMessage(MSG_HELP_HASH_TABLE, OnOff(flags.ttEnabled));
    ScreenPrintMessage(MSG_HELP_GAME_COMMANDS);
    ScreenPrintMessage(MSG_HELP_BOOK, OnOff(bookUses != 0), static_cast<int>(bookEntryCount), BOOK_SIZE);
    ScreenPrintMessage(MSG_HELP_BOARD_COMMANDS);
    ScreenPrintMessage(MSG_HELP_COLOR_COMMANDS);
    ScreenPrintMessage(MSG_HELP_SIDE_COMMANDS);
    ScreenPrintMessage(MSG_HELP_TAKE_BACK_COMMANDS);
    ScreenPrintMessage(MSG_HELP_VALUE_COMMANDS);
    ScreenPrintMessage(MSG_HELP_SHOW_THINKING, OnOff(flags.showThinking));
    ScreenPrintMessage(MSG_HELP_PLAY_COMMANDS);
    ScreenPrintMessage(MSG_HELP_SCREEN_COMMANDS);
    ScreenPrintMessage(MSG_HELP_VIEW_COMMANDS);
}

// The settings at fixed places below the help lines, in two columns.
constexpr int HELP_LEFT_COLUMN = 10;
constexpr int HELP_RIGHT_COLUMN = 40;
constexpr int HELP_SETTINGS_ROW = 20;

void ShowHelpSettings() {
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW);
    ScreenPrintMessage(MSG_HELP_COMPUTER_COLOR, ColorName(computerColor));
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 1);
    ScreenPrintMessage(MSG_HELP_USER_COLOR, ColorName(opponentColor));
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 2);
    ScreenPrintMessage(MSG_HELP_MOVE_TIME, static_cast<long>(fixedMoveTime / CENTISECONDS_PER_SECOND));
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 3);
    ScreenPrintMessage(MSG_HELP_PONDER, OffOn(flags.ponderOff));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW);
    ScreenPrintMessage(MSG_HELP_DEPTH_LIMIT, static_cast<int>(maxSearchDepth));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW + 1);
    ScreenPrintMessage(MSG_HELP_RANDOM, OffOn(randomRange != 0));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW + 2);
    ScreenPrintMessage(MSG_HELP_NO_HASH_TABLE, OffOn(flags.ttEnabled));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW + 3);
    ScreenPrintMessage(MSG_HELP_BACK);
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 4);
    // A fixed time per move is a limit too: untimed is only a game with neither.
    const bool timed = timeControlOn || fixedMoveTime != 0;
    ScreenPrintMessage(MSG_HELP_TIME_CONTROL, OffOn(timed), static_cast<int>(movesLeft[WHITE]),
                       static_cast<long>(clockLeft[WHITE] / CENTISECONDS_PER_SECOND), static_cast<int>(moveOverhead),
                       static_cast<int>(maxSearchDepth));
}

// The board in colour: on, off, or off for want of colours.
const char* BoardColorSetting() {
    if (BoardInColor()) return Message(MSG_ON);
    return Message(platform::TerminalShowsColors() ? MSG_OFF : MSG_OFF_WITHOUT_COLORS);
}

// The screen's last row, below the settings.
constexpr int HELP_LAST_ROW = platform::ROWS;

void ShowBoardColorSetting() {
    GotoXY(HELP_LEFT_COLUMN, HELP_LAST_ROW);
    ScreenPrintMessage(MSG_HELP_BOARD_COLORS, BoardColorSetting());
}

// Which search the computer plays with, the strong one or the classic one:
// beside the hash table's line, which is short in every language.
constexpr int STRONG_SEARCH_COLUMN = 44;
constexpr int STRONG_SEARCH_ROW = 7;

void ShowStrongSearchSetting() {
    GotoXY(STRONG_SEARCH_COLUMN, STRONG_SEARCH_ROW);
    ScreenPrintMessage(MSG_HELP_STRONG_SEARCH, OnOff(StrongSearchPlaysGame()));
}

// Discards the keys typed so far, then waits for Enter; Alt-X ends the
// program here too.
void WaitForEnter() {
    std::fflush(stdout);
    platform::Flush();
    while (platform::KeyWaiting()) platform::ReadKey();
    for (;;) {
        uint16_t key = platform::ReadKey();
        if (key == platform::KEY_ALT_X) ExitProgram();
        int ch = key & KEY_CHARACTER_MASK;
        if (ch == CARRIAGE_RETURN || ch == LINE_FEED) return;
    }
}

// A number goes into the top row of the cell, or the bottom row when the
// board is reversed, so that the piece letter stays visible.
void GotoNumberPosition(int16_t square) {
    int row = CellTopRow(square) + (flags.boardReversed ? CELL_HEIGHT - 1 : 0);
    GotoXY(CellLeftColumn(square) + 1, row);
}

void ShowSummary() {
    int16_t score = StaticScore(game, opponentColor);
    GotoXY(SUMMARY_COLUMN, SUMMARY_ROW);
    ScreenPrintMessage(MSG_SCORE_SUMMARY, static_cast<int>(score), static_cast<int>(game.material[computerColor]),
                       static_cast<int>(game.pieceScoreSum[computerColor]),
                       static_cast<int>(game.material[opponentColor]),
                       static_cast<int>(game.pieceScoreSum[opponentColor]));
    ClearToEol();
}

// Colour named by one of MSG_COLOR_LETTERS, or NEUTRAL; black wins when
// the letter is in both halves.
int16_t ColorOfLetter(char letter) {
    int16_t side = NEUTRAL;
    if (letter == MessageChar(MSG_COLOR_LETTERS, 0) || letter == MessageChar(MSG_COLOR_LETTERS, 1)) {
        side = WHITE;
    }
    if (letter == MessageChar(MSG_COLOR_LETTERS, 2) || letter == MessageChar(MSG_COLOR_LETTERS, 3)) {
        side = BLACK;
    }
    return side;
}

// The score of the man on a square, in the square's cell; shades on an empty one.
void ShowSquareScore(int16_t square) {
    if (!IsBoardSquare(square)) return;
    GotoNumberPosition(square);
    if (game.color[square] == WHITE || game.color[square] == BLACK) {
        StaticScore(game, game.color[square]);
        ScreenPrintf("%3d", game.squareScore[square]);
    } else {
        WriteShades(square, PIECE_FIELD_WIDTH);
    }
    SetNormalVideo();
}

// Puts the piece on every square in turn and shows the score it would have.
void ShowPieceOnEverySquare(int16_t side, int16_t kind) {
    for (int16_t square = 0; square < 64; square++) {
        int16_t savedKind = game.board[square];
        int16_t savedColor = game.color[square];
        int16_t savedEntry = game.pieceList[side][1];
        game.board[square] = kind;
        game.color[square] = side;
        game.pieceList[side][1] = square;
        // The scoring finds the men by the square sets: they follow the board.
        if (savedColor != NEUTRAL) ToggleSquareSets(game, savedColor, savedKind, square);
        ToggleSquareSets(game, side, kind, square);
        ShowSquareScore(square);
        ToggleSquareSets(game, side, kind, square);
        if (savedColor != NEUTRAL) ToggleSquareSets(game, savedColor, savedKind, square);
        game.board[square] = savedKind;
        game.color[square] = savedColor;
        game.pieceList[side][1] = savedEntry;
    }
}

}  // namespace

void ShowHelp() {
    ClearScreen();
    ShowHelpLines();
    ShowHelpSettings();
    ShowBoardColorSetting();
    ShowStrongSearchSetting();
    WaitForEnter();
    ClearScreen();
    UpdateDisplay(0, 0, 1, 0);
}

void ShowPositionScores() {
    PrepareEvaluation(game);
    for (int16_t square = 0; square < 64; square++) ShowSquareScore(square);
    ShowSummary();
}

void ShowPieceSquareScores() {
    PrepareEvaluation(game);
    ShowMessage(Message(MSG_PIECE_VIEW_PROMPT));
    std::fflush(stdout);
    platform::Flush();
    char word[ANSWER_LINE_SIZE];
    ReadWordAnswer(word, sizeof word);
    // Without a valid colour nothing is placed; only the summary is shown.
    int16_t side = word[0] ? ColorOfLetter(word[0]) : NEUTRAL;
    int16_t kind = word[0] ? PieceKindOfLetter(word[1]) : EMPTY;
    if (side != NEUTRAL && kind != EMPTY) ShowPieceOnEverySquare(side, kind);
    ShowSummary();
}

void ShowSquareTable(const int16_t* table) {
    PrepareEvaluation(game);
    for (int16_t square = 0; square < 64; square++) {
        GotoNumberPosition(square);
        ScreenPrintf("%3d", table[square]);
    }
    SetNormalVideo();
}
