// The help screen and the evaluation views that write numbers into the
// board's cells.
#include "display/views.h"

#include <cstdio>

#include "book/book.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "driver/game_state.h"
#include "driver/language.h"
#include "driver/program.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "ui/commands.h"
#include "ui/notation.h"

namespace {

constexpr int MSG_COLOUR_LETTERS = 9;
constexpr int MSG_PIECE_PROMPT = 65;
constexpr int MSG_ON = 92;
constexpr int MSG_OFF = 93;
constexpr int MSG_SUMMARY = 103;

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

const char* ColourName(int16_t colour) {
    const char* name = (colour == WHITE || colour == BLACK) ? colorNames[colour] : nullptr;
    return name ? name : "";
}

// The help lines from the top of the screen, one after the other; the line
// feeds in the messages make the lines.
void ShowHelpLines() {
    ScreenPrintMessage(40);
    for (int i = 0; i < HELP_HYPHENS; i++) PutChar('-');
    PutChar('\n');
    ScreenPrintMessage(158);
    ScreenPrintMessage(86, OnOff(flags.beepOn));
    ScreenPrintMessage(128, OnOff(flags.materialDrawCheck));
    ScreenPrintMessage(173, OnOff(flags.ponderOff));
    ScreenPrintMessage(174, OnOff(flags.ttEnabled));
    ScreenPrintMessage(130);
    ScreenPrintMessage(170, OnOff(bookUses != 0), static_cast<int>(bookEntryCount), BOOK_SIZE);
    ScreenPrintMessage(200);
    ScreenPrintMessage(153);
    ScreenPrintMessage(194);
    ScreenPrintMessage(202);
    ScreenPrintMessage(149);
    ScreenPrintMessage(177, OnOff(flags.showThinking));
    ScreenPrintMessage(188);
    ScreenPrintMessage(181);
    ScreenPrintMessage(144);
}

// The settings at fixed places below the help lines, in two columns.
constexpr int HELP_LEFT_COLUMN = 10;
constexpr int HELP_RIGHT_COLUMN = 40;
constexpr int HELP_SETTINGS_ROW = 20;

void ShowHelpSettings() {
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW);
    ScreenPrintMessage(47, ColourName(computerColor));
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 1);
    ScreenPrintMessage(97, ColourName(opponentColor));
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 2);
    ScreenPrintMessage(79, static_cast<long>(fixedMoveTime / CENTISECONDS_PER_SECOND));
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 3);
    ScreenPrintMessage(59, OffOn(flags.ponderOff));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW);
    ScreenPrintMessage(52, static_cast<int>(maxSearchDepth));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW + 1);
    ScreenPrintMessage(100, OffOn(randomRange != 0));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW + 2);
    ScreenPrintMessage(112, OffOn(flags.ttEnabled));
    GotoXY(HELP_RIGHT_COLUMN, HELP_SETTINGS_ROW + 3);
    ScreenPrintMessage(73);
    GotoXY(HELP_LEFT_COLUMN, HELP_SETTINGS_ROW + 4);
    ScreenPrintMessage(110, OffOn(timeControlOn), static_cast<int>(movesLeft[WHITE]),
                       static_cast<long>(clockLeft[WHITE] / CENTISECONDS_PER_SECOND),
                       static_cast<int>(moveOverhead), static_cast<int>(maxSearchDepth));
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
    int16_t score = StaticScore(opponentColor);
    GotoXY(SUMMARY_COLUMN, SUMMARY_ROW);
    ScreenPrintMessage(MSG_SUMMARY, static_cast<int>(score), static_cast<int>(material[computerColor]),
                       static_cast<int>(pieceScoreSum[computerColor]),
                       static_cast<int>(material[opponentColor]),
                       static_cast<int>(pieceScoreSum[opponentColor]));
    ClearToEol();
}

// Colour named by a colour letter of message 9, or NEUTRAL; black wins when
// the letter is in both halves.
int16_t ColourOfLetter(char letter) {
    int16_t colour = NEUTRAL;
    if (letter == MessageChar(MSG_COLOUR_LETTERS, 0) || letter == MessageChar(MSG_COLOUR_LETTERS, 1)) {
        colour = WHITE;
    }
    if (letter == MessageChar(MSG_COLOUR_LETTERS, 2) || letter == MessageChar(MSG_COLOUR_LETTERS, 3)) {
        colour = BLACK;
    }
    return colour;
}

// Piece kind named by a letter of either letter set, king first; 0 if none.

// Puts the piece on every square in turn and shows the score it would have.
void ShowPieceOnEverySquare(int16_t colour, int16_t kind) {
    for (int16_t square = 0; square < 64; square++) {
        int16_t savedKind = board[square];
        int16_t savedColour = color[square];
        int16_t savedEntry = pieceList[colour][1];
        board[square] = kind;
        color[square] = colour;
        pieceList[colour][1] = square;
        // The scoring finds the men by the square sets: they follow the board.
        if (savedColour != NEUTRAL) ToggleSquareSets(savedColour, savedKind, square);
        ToggleSquareSets(colour, kind, square);
        ShowSquareScore(square);
        ToggleSquareSets(colour, kind, square);
        if (savedColour != NEUTRAL) ToggleSquareSets(savedColour, savedKind, square);
        board[square] = savedKind;
        color[square] = savedColour;
        pieceList[colour][1] = savedEntry;
    }
}

}  // namespace

void ShowHelp() {
    ClearScreen();
    ShowHelpLines();
    ShowHelpSettings();
    WaitForEnter();
    ClearScreen();
    UpdateDisplay(0, 0, 1, 0);
}

void ShowSquareScore(int16_t square) {
    if (!IsBoardSquare(square)) return;
    GotoNumberPosition(square);
    if (color[square] == WHITE || color[square] == BLACK) {
        StaticScore(color[square]);
        ScreenPrintf("%3d", squareScore[square]);
    } else {
        WriteShades(square, PIECE_FIELD_WIDTH);
    }
    SetNormalVideo();
}

void ShowPositionScores() {
    PrepareEvaluation();
    for (int16_t square = 0; square < 64; square++) ShowSquareScore(square);
    ShowSummary();
}

void ShowPieceSquareScores() {
    PrepareEvaluation();
    ShowMessage(Message(MSG_PIECE_PROMPT));
    std::fflush(stdout);
    platform::Flush();
    char word[COMMAND_LINE_SIZE];
    ReadWordAnswer(word, sizeof word);
    // Without a valid colour nothing is placed; only the summary is shown.
    int16_t colour = word[0] ? ColourOfLetter(word[0]) : NEUTRAL;
    int16_t kind = word[0] ? PieceKindOfLetter(word[1]) : EMPTY;
    if (colour != NEUTRAL && kind != EMPTY) ShowPieceOnEverySquare(colour, kind);
    ShowSummary();
}

void ShowSquareTable(const int16_t* table) {
    PrepareEvaluation();
    for (int16_t square = 0; square < 64; square++) {
        GotoNumberPosition(square);
        ScreenPrintf("%3d", table[square]);
    }
    SetNormalVideo();
}
