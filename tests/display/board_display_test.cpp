// The board cells, the coordinates and the rows of the status panel.
#include "display/board_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "board/move_text.h"
#include "book/book.h"
#include "core/reports.h"
#include "core/score.h"
#include "core/version.h"
#include "display/screen.h"
#include "platform/renderer.h"
#include "search/search.h"
#include "search/time_control.h"
#include "strong/strong_search.h"
#include "tests/ui/screen_reading.h"
#include "ui/level_menu.h"

namespace {

constexpr unsigned char LIGHT = 0xB0;
constexpr unsigned char DARK = 0xB2;
constexpr uint8_t NORMAL = 0x07;
constexpr uint8_t REVERSE = 0x70;
// The board in colour: the squares' backgrounds and the men's letter colours.
constexpr uint8_t LIGHT_SQUARE = 0x60;  // brown
constexpr uint8_t DARK_SQUARE = 0x20;   // green
constexpr uint8_t WHITE_LETTER = 0x0F;  // bright white
constexpr uint8_t BLACK_LETTER = 0x00;  // black

// Kings on d1 and d8 only: a1, h1, a8 and h8 are empty.
const char* const KINGS_FEN = "3k4/8/8/8/8/8/8/3K4 w - - 0 1";

class BoardDisplay : public testing::Test {
protected:
    void SetUp() override { StartInterfaceTest(); }
    void Redraw(bool reversed, bool shading, bool coordinates) {
        flags.boardReversed = reversed;
        flags.pieceShading = shading;
        flags.showCoordinates = coordinates;
        platform::ResetScreen();
        UpdateDisplay(0, 0, 1, 0);
    }
};

struct CellCase {
    bool reversed;
    bool shading;
    const char* square;
    int left;  // first column of the cell
    int top;   // first row of the cell
    unsigned char shade;
};

TEST_F(BoardDisplay, EmptyCellsSitByOrientationAndShadeByParity) {
    StartInterfaceTest(KINGS_FEN);
    const CellCase cases[] = {
        {false, false, "a1", 1, 22, LIGHT}, {false, false, "h1", 36, 22, DARK}, {false, false, "h8", 36, 1, LIGHT},
        {false, false, "a8", 1, 1, DARK},   {true, false, "a1", 36, 1, LIGHT},  {true, false, "h8", 1, 22, LIGHT},
        {true, false, "h1", 1, 1, DARK},    {false, true, "a1", 1, 22, DARK},   {false, true, "h1", 36, 22, LIGHT},
        {true, true, "a8", 36, 22, LIGHT},
    };
    for (const CellCase& c : cases) {
        Redraw(c.reversed, c.shading, false);
        for (int row = c.top; row < c.top + 3; row++) {
            for (int column = c.left; column < c.left + 5; column++) {
                EXPECT_EQ(CharAt(column, row), c.shade) << c.square << " " << column << "," << row;
                EXPECT_EQ(AttributeAt(column, row), NORMAL);
            }
        }
    }
}

struct PieceCase {
    bool reversed;
    bool shading;
    int column;  // of the letter
    int row;
    char letter;
    uint8_t attribute;
};

TEST_F(BoardDisplay, PiecesShowTheirLetterInTheMiddleOfTheCell) {
    // White rook a1 and black rook a8 of the start position.
    const PieceCase cases[] = {
        {false, false, 3, 23, 'R', REVERSE},  {false, false, 3, 2, 'R', NORMAL},  {false, true, 3, 23, 'R', NORMAL},
        {false, true, 3, 2, 'R', REVERSE},    {true, false, 38, 2, 'R', REVERSE}, {true, false, 38, 23, 'R', NORMAL},
        {false, false, 23, 23, 'K', REVERSE}, {true, false, 18, 2, 'K', REVERSE},
    };
    for (const PieceCase& c : cases) {
        Redraw(c.reversed, c.shading, false);
        EXPECT_EQ(CharAt(c.column, c.row), c.letter);
        for (int column = c.column - 1; column <= c.column + 1; column++) {
            EXPECT_EQ(AttributeAt(column, c.row), c.attribute) << column << "," << c.row;
        }
        EXPECT_EQ(CharAt(c.column - 1, c.row), ' ');
        EXPECT_EQ(CharAt(c.column + 1, c.row), ' ');
    }
}

TEST_F(BoardDisplay, CoordinatesSitInTheCornerCells) {
    Redraw(false, false, true);
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(CharAt(1, 22 - 3 * k), '1' + k);
        EXPECT_EQ(AttributeAt(1, 22 - 3 * k), REVERSE);
        EXPECT_EQ(CharAt(5 * k + 5, 24), MessageChar(MSG_FILE_LETTERS, k));
        EXPECT_EQ(AttributeAt(5 * k + 5, 24), REVERSE);
    }
    Redraw(true, false, true);
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(CharAt(40, 3 * k + 3), '1' + k);
        EXPECT_EQ(CharAt(5 * (7 - k) + 1, 1), MessageChar(MSG_FILE_LETTERS, k));
    }
    Redraw(false, false, false);
    EXPECT_EQ(CharAt(1, 22), LIGHT);  // without coordinates a1's corner keeps its shade
}

TEST_F(BoardDisplay, AMoveRedrawsOnlyTheSquaresItTouched) {
    StartInterfaceTest("4k3/8/8/3pP3/8/8/8/4K2R w K d6 0 1");
    Redraw(false, false, false);
    // Castling king side: king e1-g1, rook h1-f1.
    game.board[4] = EMPTY, game.color[4] = NEUTRAL;
    game.board[6] = KING, game.color[6] = WHITE;
    game.board[7] = EMPTY, game.color[7] = NEUTRAL;
    game.board[5] = ROOK, game.color[5] = WHITE;
    UpdateDisplay(4, 6, 0, MOVE_CASTLE);
    EXPECT_EQ(CharAt(23, 23), LIGHT);  // e1 empty
    EXPECT_EQ(CharAt(28, 23), 'R');    // f1
    EXPECT_EQ(CharAt(33, 23), 'K');    // g1
    EXPECT_EQ(CharAt(38, 23), DARK);   // h1 empty
}

TEST_F(BoardDisplay, EnPassantRedrawsTheCapturedPawnsSquare) {
    StartInterfaceTest("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    Redraw(false, false, false);
    game.board[36] = EMPTY, game.color[36] = NEUTRAL;  // e5
    game.board[43] = PAWN, game.color[43] = WHITE;     // d6
    game.board[35] = EMPTY, game.color[35] = NEUTRAL;  // d5, taken
    UpdateDisplay(36, 43, 0, MOVE_CAPTURE | MOVE_EN_PASSANT);
    EXPECT_EQ(CharAt(18, 8), 'P');     // d6
    EXPECT_EQ(CharAt(18, 11), DARK);   // d5, the taken pawn's square, empty
    EXPECT_EQ(CharAt(23, 11), LIGHT);  // e5 empty
}

// What the terminal is sent for the whole screen.
std::string Repaint() {
    platform::InvalidateRendering();
    std::string out;
    platform::RenderChanges(out, platform::COLUMNS, platform::ROWS);
    return out;
}

TEST_F(BoardDisplay, InColourTheSquaresAreBackgroundsAndTheMenLettersInTheirSidesColours) {
    ColorEnvironment colors(nullptr, "xterm");
    ASSERT_TRUE(SetBoardColors(true));
    Redraw(false, false, false);
    // a1 looks dark as its light shade did, h1 light; a white rook on each.
    const struct {
        int column;
        int row;
        unsigned char ch;
        uint8_t attribute;
    } cells[] = {
        // a1: its corners, the white rook's field and the cell beside it.
        {1, 22, ' ', DARK_SQUARE},
        {5, 24, ' ', DARK_SQUARE},
        {2, 23, ' ', DARK_SQUARE | WHITE_LETTER},
        {3, 23, 'R', DARK_SQUARE | WHITE_LETTER},
        {4, 23, ' ', DARK_SQUARE | WHITE_LETTER},
        {5, 23, ' ', DARK_SQUARE},
        {38, 23, 'R', LIGHT_SQUARE | WHITE_LETTER},  // the white rook on h1
        {36, 22, ' ', LIGHT_SQUARE},
        {3, 2, 'R', LIGHT_SQUARE | BLACK_LETTER},    // black rook a8
        {8, 2, 'N', DARK_SQUARE | BLACK_LETTER},     // black knight b8
        {23, 20, 'P', LIGHT_SQUARE | WHITE_LETTER},  // e2
        {23, 17, ' ', DARK_SQUARE},                  // e3 empty
        {22, 17, ' ', DARK_SQUARE},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(CharAt(c.column, c.row), c.ch) << c.column << "," << c.row;
        EXPECT_EQ(AttributeAt(c.column, c.row), c.attribute) << c.column << "," << c.row;
    }
    // Every cell of every square, in both orientations and both shadings:
    // the square's background, and in the three middle cells of a man's row
    // the letter colour of its side.
    for (bool reversed : {false, true}) {
        for (bool shading : {false, true}) {
            Redraw(reversed, shading, false);
            for (int16_t square = 0; square < 64; square++) {
                const bool dark = (SquareParity(square) == 0) != shading;
                for (int row = 0; row < CELL_HEIGHT; row++) {
                    for (int column = 0; column < CELL_WIDTH; column++) {
                        const bool field = row == 1 && column >= 1 && column <= PIECE_FIELD_WIDTH;
                        uint8_t expected = dark ? DARK_SQUARE : LIGHT_SQUARE;
                        if (field && game.color[square] != NEUTRAL) {
                            expected |= game.color[square] == WHITE ? WHITE_LETTER : BLACK_LETTER;
                        }
                        const int x = CellLeftColumn(square) + column;
                        const int y = CellTopRow(square) + row;
                        EXPECT_EQ(AttributeAt(x, y), expected) << SquareName(square) << " " << x << "," << y;
                        if (!(field && column == 2 && game.color[square] != NEUTRAL)) {
                            EXPECT_EQ(CharAt(x, y), ' ');
                        }
                    }
                }
            }
        }
    }
    // The coordinates keep their reverse video.
    Redraw(false, false, true);
    EXPECT_EQ(CharAt(1, 22), '1');
    EXPECT_EQ(AttributeAt(1, 22), REVERSE);
}

TEST_F(BoardDisplay, ColourTurnedOffAgainSendsTheShadedScreenByteForByte) {
    ColorEnvironment colors(nullptr, "xterm");
    Redraw(false, false, true);
    const std::string shaded = Repaint();
    const platform::ScreenCells shadedCells = platform::CopyOfScreen();
    ASSERT_TRUE(SetBoardColors(true));
    UpdateDisplay(0, 0, 1, 0);
    const std::string colored = Repaint();
    EXPECT_NE(colored.find("\x1b[0;97;42m R \x1b[0;30;42m"), std::string::npos);  // the white rook on a1
    EXPECT_EQ(colored.find("\u2591"), std::string::npos);                         // no shade is left
    EXPECT_EQ(colored.find("\u2593"), std::string::npos);
    EXPECT_TRUE(SetBoardColors(false));
    UpdateDisplay(0, 0, 1, 0);
    EXPECT_EQ(Repaint(), shaded);
    const platform::ScreenCells cells = platform::CopyOfScreen();
    EXPECT_EQ(std::memcmp(&cells, &shadedCells, sizeof cells), 0);
}

TEST_F(BoardDisplay, ColourIsRefusedWhereTheTerminalShowsNone) {
    const struct {
        const char* noColor;
        const char* term;
        bool shown;
    } cases[] = {
        {nullptr, "xterm-256color", true},
        {"", "xterm", true},  // an empty NO_COLOR asks nothing
        {"1", "xterm", false},
        {"no", "linux", false},
        {nullptr, "dumb", false},
        {nullptr, "", false},
        {nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        ColorEnvironment colors(c.noColor, c.term);
        EXPECT_EQ(SetBoardColors(true), c.shown)
            << (c.noColor ? c.noColor : "unset") << " " << (c.term ? c.term : "unset");
        EXPECT_EQ(BoardInColor(), c.shown);
        Redraw(false, false, false);
        EXPECT_EQ(CharAt(1, 22), c.shown ? ' ' : LIGHT);
        EXPECT_EQ(AttributeAt(1, 22), c.shown ? DARK_SQUARE : NORMAL);
        EXPECT_TRUE(SetBoardColors(false));
    }
}

TEST_F(BoardDisplay, PrincipalVariationFillsFourMovesARow) {
    flags.showThinking = 1;
    for (int row = 8; row <= 13; row++) {
        GotoXY(43, row);
        ScreenPuts("old text");
    }
    const int16_t line[] = {0, MoveWord(12, 28), MoveWord(52, 36), MoveWord(6, 21), MoveWord(57, 42), MoveWord(5, 33),
                            0};
    game.searchDepth = 3;
    ReportPrincipalVariation(25, line, '.');
    EXPECT_EQ(RowFrom(43, 8), " e2e4  e7e5  g1f3  b8c6");
    EXPECT_EQ(RowFrom(43, 9), " f1b5");
    for (int row = 10; row <= 13; row++) EXPECT_EQ(RowFrom(43, row), "") << row;
    EXPECT_EQ(RowFrom(43, 4), Formatted(MSG_SEARCH_DEPTH, 3, static_cast<int>('.')));
    EXPECT_EQ(RowFrom(43, 5), Formatted(MSG_SCORE, 25));
}

TEST_F(BoardDisplay, PrincipalVariationStaysInItsRows) {
    flags.showThinking = 1;
    int16_t line[MAX_PLY] = {};
    for (int i = 1; i < 30; i++) line[i] = MoveWord(12, 28);
    GotoXY(43, 14);
    ScreenPuts("kept");
    ReportPrincipalVariation(0, line, ' ');
    EXPECT_EQ(RowFrom(43, 13), " e2e4  e2e4  e2e4  e2e4");
    EXPECT_EQ(RowFrom(43, 14), "kept");
}

TEST_F(BoardDisplay, PrincipalVariationIsHiddenWithoutShowThinking) {
    flags.showThinking = 0;
    const int16_t line[] = {0, MoveWord(12, 28), 0};
    ReportPrincipalVariation(25, line, '.');
    EXPECT_EQ(RowFrom(43, 8), "");
    EXPECT_EQ(RowFrom(43, 4), "");
}

// Full moves count from the colour that was on move first: Black first
// (an edited position) makes White's first reply move 2.
TEST_F(BoardDisplay, MoveNumberCountsFullMoves) {
    const struct {
        int16_t first;
        int16_t plies;
        int16_t side;
        const char* number;
    } cases[] = {{WHITE, 0, WHITE, " 1:   "},  {WHITE, 1, BLACK, " 1:   "}, {WHITE, 2, WHITE, " 2:   "},
                 {WHITE, 41, BLACK, "21:   "}, {BLACK, 0, BLACK, " 1:   "}, {BLACK, 1, WHITE, " 2:   "},
                 {BLACK, 2, BLACK, " 2:   "}};
    for (const auto& c : cases) {
        game.startingColor = c.first;
        game.gameCount = c.plies;
        sideToMove = c.side;
        ShowSideToMove();
        EXPECT_EQ(RowFrom(43, 14), std::string(c.number) + colorNames[c.side]);
    }
    game.gameCount = 0;
    game.startingColor = WHITE;
}

TEST_F(BoardDisplay, NodeRateNeedsMoreThanOneSecond) {
    const struct {
        int32_t elapsed;
        uint32_t nodes;
        long rate;
    } cases[] = {{0, 5000, 0},
                 {100, 5000, 0},
                 {200, 5000, 2500},
                 {1000, 12345, 1234},
                 {100000, 3000000000u, 3000000}};  // past 2^31 nodes
    for (const auto& c : cases) {
        elapsedTime = c.elapsed;
        ShowNodeRate(static_cast<int32_t>(c.nodes));
        EXPECT_EQ(RowFrom(43, 21), Formatted(MSG_NODE_RATE, static_cast<long>(c.nodes), c.rate)) << c.elapsed;
    }
}

TEST_F(BoardDisplay, ClockShowsTimeUsedOrTimeLeftBesideTheLabel) {
    const struct {
        int16_t control;
        int32_t left;
        int32_t elapsed;
        int16_t side;
        bool reversed;
        int row;
        const char* shown;
    } cases[] = {
        {0, 0, 6500, WHITE, false, 23, "1:05"},     {0, 0, 0, BLACK, false, 2, "0:00"},
        {1, 30000, 1000, WHITE, false, 23, "4:50"}, {1, 500, 1000, BLACK, false, 2, "0:00"},
        {0, 0, 100, WHITE, true, 2, "0:01"},        {1, 60000, 0, BLACK, true, 23, "10:00"},
    };
    for (const auto& c : cases) {
        platform::ResetScreen();
        timeControlOn = c.control;
        clockLeft[c.side] = c.left;
        elapsedTime = c.elapsed;
        sideToMove = c.side;
        flags.boardReversed = c.reversed;
        ShowClock();
        EXPECT_EQ(RowFrom(60, c.row), c.shown) << c.shown;
    }
    timeControlOn = 0;
}

// A full redraw shows both clocks: the one of the side on move as it runs
// now, the other as it stands (without a time control, the time its side's
// last move took).
TEST_F(BoardDisplay, FullRedrawShowsBothClocks) {
    const struct {
        int16_t control;
        int16_t side;
        bool reversed;
        const char* white;  // at row 23, or row 2 when reversed
        const char* black;
    } cases[] = {
        {1, WHITE, false, "4:50", "4:10"}, {1, BLACK, false, "5:00", "4:00"}, {1, WHITE, true, "4:50", "4:10"},
        {0, WHITE, false, "0:10", "0:07"}, {0, BLACK, false, "0:03", "0:10"},
    };
    for (const auto& c : cases) {
        platform::ResetScreen();
        timeControlOn = c.control;
        clockLeft[WHITE] = 30000;
        clockLeft[BLACK] = 25000;
        game.gameCount = 1;
        game.gameRecord[1].time = c.side == WHITE ? 700 : 300;  // the other side's last move
        sideToMove = c.side;
        flags.boardReversed = c.reversed;
        clockStart = 0;
        platform::SetClockCentiseconds(1000);  // ten seconds into the move
        elapsedTime = 0;                       // as last read, before the move began
        UpdateDisplay(0, 0, 1, 0);
        EXPECT_EQ(RowFrom(60, c.reversed ? 2 : 23), c.white) << c.control << " " << c.side;
        EXPECT_EQ(RowFrom(60, c.reversed ? 23 : 2), c.black) << c.control << " " << c.side;
    }
    game.gameCount = 0;
    timeControlOn = 0;
    flags.boardReversed = 0;
    platform::SetClockCentiseconds(0);
}

// The labels take the columns up to the clocks and leave the clocks as
// they are.
TEST_F(BoardDisplay, LabelsLeaveTheClocksStanding) {
    timeControlOn = 1;
    clockLeft[WHITE] = clockLeft[BLACK] = 30000;
    elapsedTime = 0;
    UpdateDisplay(0, 0, 1, 0);
    computerColor = WHITE;
    opponentColor = BLACK;
    ShowPlayers();
    EXPECT_EQ(TextAt(43, 23, 21), std::string(Message(MSG_COMPUTER_LABEL)) +
                                      std::string(17 - std::strlen(Message(MSG_COMPUTER_LABEL)), ' ') + "5:00");
    EXPECT_EQ(TextAt(43, 2, 21), std::string(Message(MSG_USER_WORD)) +
                                     std::string(17 - std::strlen(Message(MSG_USER_WORD)), ' ') + "5:00");
    char* saved = messageTable[MSG_COMPUTER_LABEL];
    char longLabel[] = "A label far too long for its field";
    messageTable[MSG_COMPUTER_LABEL] = longLabel;
    ShowPlayers();
    messageTable[MSG_COMPUTER_LABEL] = saved;
    EXPECT_EQ(TextAt(43, 23, 21), "A label far too l5:00");
    timeControlOn = 0;
}

TEST_F(BoardDisplay, PlayersLabelsFollowTheColorsAndTheOrientation) {
    ShowPlayers();
    EXPECT_EQ(RowFrom(43, 2), Message(MSG_COMPUTER_LABEL));  // the computer plays black
    EXPECT_EQ(RowFrom(43, 23), Message(MSG_USER_WORD));
    flags.boardReversed = 1;
    ShowPlayers();
    EXPECT_EQ(RowFrom(43, 2), Message(MSG_USER_WORD));
    EXPECT_EQ(RowFrom(43, 23), Message(MSG_COMPUTER_LABEL));
}

TEST_F(BoardDisplay, HintNamesThePredictedMove) {
    hintMove = 0;
    ShowHint();
    EXPECT_EQ(StatusLine(), Message(MSG_NO_HINT));
    hintMove = MoveWord(12, 20);
    ShowHint();
    EXPECT_EQ(StatusLine(), std::string(Message(MSG_HINT)) + "e2e3");
}

TEST_F(BoardDisplay, StatusLineIsOverwrittenAndItsRestCleared) {
    ShowMessage("a long first text on the line");
    ShowMessage("short");
    EXPECT_EQ(StatusLine(), "short");
    int column = 0, row = 0;
    platform::GetCursor(column, row);
    EXPECT_EQ(column, 42 + 5);
    EXPECT_EQ(row, 5);
}

// A status text longer than the row (a book line's title can be) ends
// before the row's last column: nothing runs on into the board below, and
// the cursor stays on the row. A line feed ends the text too.
TEST_F(BoardDisplay, StatusLineKeepsLongTextsOnItsRow) {
    UpdateDisplay(0, 0, 1, 0);
    const std::string below = TextAt(1, 7, 80);
    const std::string text(100, 'x');
    ShowMessage(text.c_str());
    EXPECT_EQ(TextAt(43, 6, 38), std::string(37, 'x') + " ");
    EXPECT_EQ(TextAt(1, 7, 80), below);
    int column = 0, row = 0;
    platform::GetCursor(column, row);
    EXPECT_EQ(row, 5);
    ShowMessage("first row\nsecond row");
    EXPECT_EQ(StatusLine(), "first row");
    EXPECT_EQ(TextAt(1, 7, 80), below);
}

// A long status text drawn from the status line over the rows below it, as
// the FEN is shown: rows rows in all, each filled with its letter.
void DrawLongStatusText(int rows, char letter) {
    for (int row = 6; row < 6 + rows; row++) {
        GotoXY(43, row);
        ScreenPuts(std::string(37, letter).c_str());
    }
    NoteLongStatusText(rows);
}

// The next status text replaces a long one whole: its rows below the status
// line are cleared, the board beside them and the rows below it stay.
TEST_F(BoardDisplay, AStatusTextClearsTheRowsALongOneWentOnOver) {
    for (int rows : {2, 4}) {
        platform::ResetScreen();
        UpdateDisplay(0, 0, 1, 0);
        GotoXY(43, 6 + rows);
        ScreenPuts("below");
        ClearToEol();
        const std::string board = TextAt(1, 7, 40);
        DrawLongStatusText(rows, 'f');
        ShowMessage("short");
        EXPECT_EQ(StatusLine(), "short") << rows;
        for (int row = 7; row < 6 + rows; row++) EXPECT_EQ(RowFrom(43, row), "") << rows << " rows, row " << row;
        EXPECT_EQ(RowFrom(43, 6 + rows), "below") << rows;
        EXPECT_EQ(TextAt(1, 7, 40), board) << rows;
    }
}

// What has been drawn over the long text's rows since (a search's panel)
// stays; and once replaced, the long text is forgotten.
TEST_F(BoardDisplay, AStatusTextKeepsWhatWasDrawnOverTheLongOnesRows) {
    DrawLongStatusText(3, 'f');
    ReportSearchStarted();
    ReportCurrentMove(3, 12, 28);
    ShowMessage("short");
    EXPECT_EQ(RowFrom(43, 7), "( 3) e2e4");

    DrawLongStatusText(2, 'f');
    ShowMessage("first");
    DrawLongStatusText(1, 'g');  // a one-row text has nothing below
    GotoXY(43, 7);
    ScreenPuts("ffff");
    ShowMessage("second");
    EXPECT_EQ(RowFrom(43, 7), "ffff");
}

// The screen kept before a question and put back after it holds the long
// text's rows as the status line knows them: the next status text still
// clears them.
TEST_F(BoardDisplay, AKeptScreenComesBackWithItsLongStatusText) {
    DrawLongStatusText(3, 'f');
    const std::string first = RowFrom(43, 7);
    const KeptScreen kept;
    ShowMessage("question?");
    EXPECT_EQ(RowFrom(43, 7), "");
    kept.PutBack();
    EXPECT_EQ(RowFrom(43, 6), std::string(37, 'f'));
    EXPECT_EQ(RowFrom(43, 7), first);
    ShowMessage("short");
    EXPECT_EQ(RowFrom(43, 7), "");
    EXPECT_EQ(RowFrom(43, 8), "");
}

TEST_F(BoardDisplay, ComputerMoveShowsTheMoveAndTheGameEnd) {
    flags.beepOn = 0;
    const struct {
        int16_t score;
        int16_t moveFlags;
        std::string end;
    } cases[] = {
        {30, 0, ""},
        {9998, 0, Message(MSG_COMPUTER_MATES)},
        {-9999, 0, Message(MSG_COMPUTER_MATED)},
        {0, MOVE_DRAW, Formatted(MSG_GAME_DRAWN, Message(MSG_STALEMATE))},
    };
    for (const auto& c : cases) {
        GotoXY(43, 24);
        ScreenPuts("old");
        // The game's end stands in the game's last result, as the console
        // plays it.
        game.bestNode = MoveNode{12, 28, c.score, 0, 0, c.moveFlags};
        game.drawMessage = Message(MSG_STALEMATE);
        SearchResult result{};
        result.move = game.bestNode;
        result.drawReason = game.drawMessage;
        std::snprintf(result.moveText, sizeof result.moveText, "e2e4");
        ReportComputerMove(result);
        EXPECT_EQ(RowFrom(43, 17), Formatted(MSG_COMPUTER_MOVE, "e2e4"));
        EXPECT_EQ(RowFrom(43, 24), c.end);
    }
}

TEST_F(BoardDisplay, ComputerMoveShowsNodesAndTreeUseWhenThinkingIsShown) {
    flags.beepOn = 0;
    SearchResult result{};
    result.move = MoveNode{12, 28, 30, 0, 0, 0};
    result.drawReason = "";
    std::snprintf(result.moveText, sizeof result.moveText, "e2e4");
    result.nodes = 5000;
    elapsedTime = 500;
    std::fill(std::begin(game.moveTree), std::end(game.moveTree), MoveNode{});
    for (int i = 0; i < 100; i++) game.moveTree[i] = MoveNode{12, 28, 0, 0, 0, 0};
    flags.showThinking = 0;
    ReportComputerMove(result);
    EXPECT_EQ(RowFrom(43, 21), "");
    EXPECT_EQ(RowFrom(43, 22), "");
    flags.showThinking = 1;
    ReportComputerMove(result);
    EXPECT_EQ(RowFrom(43, 21), Formatted(MSG_NODE_RATE, 5000L, 1000L));
    EXPECT_EQ(RowFrom(43, 22), Formatted(MSG_TREE_USE, 99));  // the last entry in use
    std::fill(std::begin(game.moveTree), std::end(game.moveTree), MoveNode{});
    flags.showThinking = 0;
    game.nodeCount = 0;
}

TEST_F(BoardDisplay, CurrentMoveAndVersionLeaveTheRestOfTheirRow) {
    for (int row : {7, 10}) {
        GotoXY(43, row);
        ScreenPuts("................................");
    }
    ReportCurrentMove(3, 12, 28);
    FullRedraw();
    EXPECT_EQ(RowFrom(43, 7), "( 3) e2e4.......................");
    std::string version = Formatted(MSG_PANEL_VERSION, versionText, patchText);
    EXPECT_EQ(RowFrom(43, 10), version + std::string(32 - version.size(), '.'));
}

// A new search clears its panel from the depth to the last line row, and
// names the colour on move below it.
TEST_F(BoardDisplay, SearchPanelIsClearedFromDepthToTheLastLineRow) {
    for (int row = 3; row <= 14; row++) {
        GotoXY(43, row);
        ScreenPuts("x");
    }
    ReportSearchStarted();
    EXPECT_EQ(RowFrom(43, 3), "x");
    for (int row = 4; row <= 13; row++) EXPECT_EQ(RowFrom(43, row), "") << row;
    EXPECT_EQ(RowFrom(43, 14), std::string(" 1:   ") + Message(MSG_WHITE_NAME));
}

// Installed, the panel shows what a search reports: the colour on move, the
// depth and line of the last iteration, the root move being searched and the
// move played.
TEST_F(BoardDisplay, InstalledReportsShowTheSearchOnThePanel) {
    flags.beepOn = 0;
    flags.showThinking = 1;
    bookUses = 0;
    maxSearchDepth = 2;
    SelectMove(game, ColorOnMove(game), SEARCH_PLAY);
    EXPECT_EQ(RowFrom(43, 14), std::string(" 1:   ") + Message(MSG_WHITE_NAME));
    EXPECT_EQ(RowFrom(43, 4), Formatted(MSG_SEARCH_DEPTH, 2, '.'));
    EXPECT_EQ(RowFrom(43, 7).substr(0, 1), "(");
    EXPECT_FALSE(RowFrom(43, 8).empty());  // the best line
    ASSERT_STRNE(moveTexts[0], "");
    EXPECT_EQ(RowFrom(43, 17), Formatted(MSG_COMPUTER_MOVE, static_cast<const char*>(moveTexts[0])));
    flags.showThinking = 0;
    maxSearchDepth = 0;
}

// --- The strong search's lines ----------------------------------------------------

// A line of the strong search at a depth: its moves step from square k to
// k + 1 (a1b1, b1c1, ...), so that each one shows where it stands.
StrongLine StrongLineOf(int length, int rank = 1) {
    StrongLine line{};
    line.depth = 7;
    line.selDepth = 9;
    line.rank = rank;
    line.score = 25;
    line.nodes = 1234;
    line.length = length;
    for (int k = 0; k < STRONG_MAX_PLY; k++)
        line.moves[k] = MoveNode{static_cast<int16_t>(k % 63), static_cast<int16_t>(k % 63 + 1), 0, 0, 0, 0};
    return line;
}

// The text of the line's move k as the panel writes it.
std::string StrongMoveText(int k) {
    const int from = k % 63, to = from + 1;
    char text[16];
    std::snprintf(text, sizeof text, " %c%c%c%c ", 'a' + from % 8, '1' + from / 8, 'a' + to % 8, '1' + to / 8);
    return text;
}

// The panel's line rows as they would read holding the moves first to last.
std::string StrongRowText(int first, int last) {
    std::string row;
    for (int k = first; k <= last; k++) row += StrongMoveText(k);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

void FillLineRows(const char* text) {
    for (int row = 4; row <= 14; row++) {
        GotoXY(43, row);
        ScreenPuts(text);
        ClearToEol();
    }
}

// The best line of a depth stands where the classic search's stands at the
// end of an iteration: the depth with its '.', the score, four moves a row.
TEST_F(BoardDisplay, StrongLineShowsOnTheClassicSearchsRows) {
    flags.showThinking = 1;
    FillLineRows("old text");
    strongLineReport(StrongLineOf(5));
    EXPECT_EQ(RowFrom(43, 4), Formatted(MSG_SEARCH_DEPTH, 7, static_cast<int>('.')));
    EXPECT_EQ(RowFrom(43, 5), Formatted(MSG_SCORE, 25));
    EXPECT_EQ(RowFrom(43, 8), StrongRowText(0, 3));
    EXPECT_EQ(RowFrom(43, 9), StrongRowText(4, 4));
    for (int row = 10; row <= 13; row++) EXPECT_EQ(RowFrom(43, row), "") << row;
    EXPECT_EQ(RowFrom(43, 14), "old text");
    flags.showThinking = 0;
}

// Only the best line is shown; without the thinking shown only its depth
// is, as the classic search's depth.
TEST_F(BoardDisplay, StrongLineShowsTheBestLineOnly) {
    const struct {
        int rank;
        int16_t showThinking;
        bool depthShown;
        bool lineShown;
    } cases[] = {{1, 1, true, true}, {2, 1, false, false}, {3, 0, false, false}, {1, 0, true, false}};
    for (const auto& c : cases) {
        flags.showThinking = c.showThinking;
        FillLineRows("old");
        strongLineReport(StrongLineOf(2, c.rank));
        const std::string trace = "rank " + std::to_string(c.rank) + ", shown " + std::to_string(c.showThinking);
        EXPECT_EQ(RowFrom(43, 4), c.depthShown ? Formatted(MSG_SEARCH_DEPTH, 7, static_cast<int>('.')) : "old")
            << trace;
        EXPECT_EQ(RowFrom(43, 5), c.lineShown ? Formatted(MSG_SCORE, 25) : "old") << trace;
        EXPECT_EQ(RowFrom(43, 8), c.lineShown ? StrongRowText(0, 1) : "old") << trace;
    }
    flags.showThinking = 0;
}

// The strong search's lines run longer than the classic search's line
// holds: the panel shows the first 24 moves, and nothing past the last line
// row; an empty line clears the rows.
TEST_F(BoardDisplay, LongStrongLineIsCutToTheLineRows) {
    flags.showThinking = 1;
    for (int length : {25, MAX_PLY - 1, MAX_PLY, STRONG_MAX_PLY}) {
        FillLineRows("kept");
        strongLineReport(StrongLineOf(length));
        for (int row = 8; row <= 13; row++)
            EXPECT_EQ(RowFrom(43, row), StrongRowText(4 * (row - 8), 4 * (row - 8) + 3)) << length << " row " << row;
        EXPECT_EQ(RowFrom(43, 14), "kept") << length;
    }
    FillLineRows("kept");
    strongLineReport(StrongLineOf(0));
    for (int row = 8; row <= 13; row++) EXPECT_EQ(RowFrom(43, row), "") << row;
    flags.showThinking = 0;
}

// A search of the strong search that is shown fills the panel: its last
// depth, its score on the classic scale (a mate in one as the classic
// search scores it), its line, and while it runs its own node count, not
// the game's from before. A quiet search and a ponder show nothing.
TEST_F(BoardDisplay, StrongSearchShowsItsDepthScoreLineAndNodes) {
    const struct {
        bool quiet;
        bool ponder;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    gameSearch = StrongSearchOfGame;
    for (const auto& c : cases) {
        StartInterfaceTest("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");  // Ra8 mates
        flags.showThinking = 1;
        ClearStrongTable();
        game.nodeCount = 7;  // a count of an earlier search
        SearchRequest request;
        request.side = WHITE;
        request.quiet = c.quiet;
        request.ponder = c.ponder;
        request.depthLimit = 3;
        request.useBook = false;
        const SearchResult result = StrongSearch(game, request);
        const std::string trace = "quiet " + std::to_string(c.quiet) + ", ponder " + std::to_string(c.ponder);
        ASSERT_EQ(result.score, MATE_IN_ONE) << trace;
        if (c.quiet || c.ponder) {
            for (int row = 4; row <= 13; row++) EXPECT_EQ(RowFrom(43, row), "") << trace << " row " << row;
            EXPECT_EQ(RowFrom(43, 21), "") << trace;
            continue;
        }
        EXPECT_EQ(RowFrom(43, 4), Formatted(MSG_SEARCH_DEPTH, static_cast<int>(result.depth), static_cast<int>('.')));
        EXPECT_EQ(RowFrom(43, 5), Formatted(MSG_SCORE, static_cast<int>(MATE_IN_ONE)));
        EXPECT_EQ(RowFrom(43, 8), " a1a8");
        EXPECT_EQ(RowFrom(43, 21), Formatted(MSG_NODE_RATE, static_cast<long>(result.nodes), 0L));
    }
    gameSearch = Search;
    flags.showThinking = 0;
    game.nodeCount = 0;
}

// The console's game with the strong search: the panel shows its search as
// it shows the classic one's, but for the move tree's use, which is the
// classic search's.
TEST_F(BoardDisplay, InstalledReportsShowTheStrongSearchOnThePanel) {
    flags.beepOn = 0;
    flags.showThinking = 1;
    bookUses = 0;
    maxSearchDepth = 3;
    gameSearch = StrongSearchOfGame;
    ClearStrongTable();
    GotoXY(43, 22);
    ScreenPuts("old");
    SelectMove(game, ColorOnMove(game), SEARCH_PLAY);
    EXPECT_EQ(RowFrom(43, 14), std::string(" 1:   ") + Message(MSG_WHITE_NAME));
    EXPECT_EQ(RowFrom(43, 4), Formatted(MSG_SEARCH_DEPTH, 3, '.'));
    ASSERT_STRNE(moveTexts[0], "");
    EXPECT_EQ(RowFrom(43, 8).substr(0, 5), " " + std::string(moveTexts[0]));  // the line begins with the move
    EXPECT_EQ(RowFrom(43, 17), Formatted(MSG_COMPUTER_MOVE, static_cast<const char*>(moveTexts[0])));
    ASSERT_GT(game.nodeCount, 0u);
    EXPECT_EQ(RowFrom(43, 21), Formatted(MSG_NODE_RATE, static_cast<long>(game.nodeCount), 0L));
    EXPECT_EQ(RowFrom(43, 22), "");  // the move tree is the classic search's
    gameSearch = Search;
    flags.showThinking = 0;
    maxSearchDepth = 0;
}

TEST_F(BoardDisplay, LevelMenuListsTheTenLevels) {
    // With no answer typed the program ends at the prompt; the menu is up.
    EXPECT_THROW(SelectLevel(), platform::ProgramExit);
    EXPECT_TEXT_AT(32, 2, Message(MSG_LEVEL_TITLE));
    for (int i = 0; i < 10; i++) EXPECT_TEXT_AT(20, 4 + i, Message(LEVEL_MENU_LINES[i]));
    EXPECT_TEXT_AT(20, 17, Message(MSG_LEVEL_PROMPT));
}

TEST_F(BoardDisplay, LevelAnswerSetsTheTimeControl) {
    const struct {
        const char* answer;
        int16_t moves;
        int16_t minutes;
    } cases[] = {{"1\n", 60, 5},  {"4\n", 40, 30}, {"7\n", 40, 240}, {"10\n", 1, 600},
                 {"11\n", 60, 5}, {"0\n", 60, 5},  {"x\n", 60, 5},   {"\n", 60, 5}};
    for (const auto& c : cases) {
        tcMoves = 0;
        tcMinutes = 0;
        platform::PushText(c.answer);
        SelectLevel();
        EXPECT_EQ(tcMoves, c.moves) << c.answer;
        EXPECT_EQ(tcMinutes, c.minutes) << c.answer;
        EXPECT_EQ(tcSeconds, 0);
        EXPECT_EQ(timeControlOn, 1);
        EXPECT_EQ(movesLeft[WHITE], c.moves);
        EXPECT_EQ(clockLeft[BLACK], c.minutes * 6000);
    }
    // The board is drawn after the menu.
    EXPECT_EQ(CharAt(3, 23), 'R');
    timeControlOn = 0;
}

}  // namespace
