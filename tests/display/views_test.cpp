// The help screen and the evaluation numbers written into the board cells.
#include "display/views.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "book/book.h"
#include "display/board_display.h"
#include "eval/evaluation.h"
#include "search/search.h"
#include "search/time_control.h"
#include "tests/ui/screen_reading.h"

namespace {

// Drives the display's views through the emulated screen: each test sets globals such as flags,
// game and the clocks, calls a view, then reads text back by column and row. The Views fixture
// draws a fresh board for the tests of the number views, and NumberColumn and NumberRow turn a
// square into the place its number should have. HelpScreen builds on that fixture and ends each
// help screen through the exit taken when no key is left. Expected texts are mostly built from the
// message table, so screen and expectation share their wording. The settings are globals, so
// several tests put them back at their end.
constexpr unsigned char LIGHT = 0xB0;
constexpr unsigned char DARK = 0xB2;

// Column and row where a square's number goes: top row of its cell, or the
// bottom row when the board is reversed.
int NumberColumn(int square, bool reversed) {
    // Squares count from a1 = 0 along the rank, so the low three bits are the file and the rest is
    // the rank. Cells are five columns wide and the number takes the middle three: e4 = 28 has
    // file 4 and starts in column 22, or in column 17 on a reversed board.
    int file = reversed ? 7 - (square & 7) : (square & 7);
    return 5 * file + 2;
}
int NumberRow(int square, bool reversed) {
    // Cells are three rows high and row numbers grow downwards. Square 28 has rank 3, so its
    // number is in row 22 - 9 = 13. Reversed, the rank becomes 4 and the row is 22 - 12 + 2 = 12.
    int rank = reversed ? 7 - (square >> 3) : (square >> 3);
    return 22 - 3 * rank + (reversed ? 2 : 0);
}

class Views : public testing::Test {
protected:
    void SetUp() override {
        // The position must be set up before the drawing, and the orientation too, since the
        // number views write into cells that are already on the screen.
        StartInterfaceTest();
        flags.boardReversed = 0;
        UpdateDisplay(0, 0, 1, 0);
    }
};

TEST_F(Views, SquareTableNumbersSitInTheTopRowOrTheBottomRowWhenReversed) {
    int16_t table[64];
    // Gives every square a different value from -20 to 169. All of them fit the three columns that
    // are read back, and the negative ones check the sign as well.
    for (int16_t square = 0; square < 64; square++) table[square] = static_cast<int16_t>(square * 3 - 20);
    for (bool reversed : {false, true}) {
        // The orientation has to be set before the redraw. The reset removes the numbers of the
        // previous round, which could otherwise stand in for missing ones.
        flags.boardReversed = reversed;
        platform::ResetScreen();
        UpdateDisplay(0, 0, 1, 0);
        ShowSquareTable(table);
        for (int square = 0; square < 64; square++) {
            char expected[8];
            std::snprintf(expected, sizeof expected, "%3d", table[square]);
            EXPECT_EQ(TextAt(NumberColumn(square, reversed), NumberRow(square, reversed), 3), expected)
                << square << (reversed ? " reversed" : "");
        }
        // The piece letters stay visible in the middle row.
        EXPECT_EQ(CharAt(reversed ? 38 : 3, reversed ? 2 : 23), 'R');
    }
}

// An empty square must keep its shading, which shows that the view left the cell alone. An
// occupied one must show its entry of game.squareScore as the view left it.
TEST_F(Views, PositionScoresNumberTheOccupiedCellsAndSummariseInRowFive) {
    ShowPositionScores();
    for (int square = 0; square < 64; square++) {
        std::string field = TextAt(NumberColumn(square, false), NumberRow(square, false), 3);
        if (game.color[square] == NEUTRAL) {
            // File plus rank is even on a1 (0 + 0), which is drawn with LIGHT, and odd on b1 (1 +
            // 0), drawn with DARK.
            unsigned char shade = ((square & 7) + (square >> 3)) % 2 ? DARK : LIGHT;
            EXPECT_EQ(field, std::string(3, static_cast<char>(shade))) << square;
        } else {
            char expected[8];
            std::snprintf(expected, sizeof expected, "%3d", game.squareScore[square]);
            EXPECT_EQ(field, expected) << square;
        }
    }
    // Computed after the cells are compared, so that the squareScore values checked above are
    // those of the view and not of this call. The material and piece sums below are read after it.
    int16_t score = StaticScore(game, opponentColor);
    EXPECT_EQ(
        RowFrom(43, 5),
        Formatted(MSG_SCORE_SUMMARY, static_cast<int>(score), static_cast<int>(game.material[computerColor]),
                  static_cast<int>(game.pieceScoreSum[computerColor]), static_cast<int>(game.material[opponentColor]),
                  static_cast<int>(game.pieceScoreSum[opponentColor])));
}

// Answers to the piece-on-every-square prompt.
std::string PieceAnswer(int colorIndex, Msg letters, int kind) {
    // The answer is a colour letter, a piece letter and Enter. Both letters come from the message
    // table, so they follow the loaded language. In the cases below, colour indices 0 and 1 go
    // with White and 2 and 3 with Black.
    std::string answer;
    answer += MessageChar(MSG_COLOR_LETTERS, colorIndex);
    answer += MessageChar(letters, kind);
    return answer + "\n";
}

TEST_F(Views, PieceOnEverySquareNumbersEveryCellAndRestoresTheBoard) {
    // Pawns and kings go on every square too, the first and last ranks included.
    // With bare kings the placed piece is the side's only one besides its king.
    const char* const BARE_KINGS_FEN = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";
    const struct {
        const char* fen;
        std::string answer;
    } cases[] = {
        {START_FEN, PieceAnswer(0, MSG_PIECE_LETTERS, QUEEN)},
        {START_FEN, PieceAnswer(3, MSG_SECOND_PIECE_LETTERS, KNIGHT)},
        {START_FEN, PieceAnswer(1, MSG_PIECE_LETTERS, PAWN)},
        {START_FEN, PieceAnswer(2, MSG_SECOND_PIECE_LETTERS, PAWN)},
        {START_FEN, PieceAnswer(0, MSG_SECOND_PIECE_LETTERS, KING)},
        {START_FEN, PieceAnswer(2, MSG_PIECE_LETTERS, KING)},
        {BARE_KINGS_FEN, PieceAnswer(0, MSG_PIECE_LETTERS, QUEEN)},
        {BARE_KINGS_FEN, PieceAnswer(2, MSG_PIECE_LETTERS, PAWN)},
    };
    for (const auto& [fen, answer] : cases) {
        // Each case starts from its own position and a freshly shaded board, so a number left by
        // the case before cannot hide a cell that was skipped.
        StartInterfaceTest(fen);
        UpdateDisplay(0, 0, 1, 0);
        int16_t boardBefore[64];
        // Copies as many bytes as game.board has, so boardBefore must be at least that large.
        std::memcpy(boardBefore, game.board, sizeof game.board);
        // The keys must be queued before the call, because the view reads its prompt's answer
        // while it runs.
        platform::PushText(answer.c_str());
        ShowPieceSquareScores();
        for (int square = 0; square < 64; square++) {
            std::string field = TextAt(NumberColumn(square, false), NumberRow(square, false), 3);
            // A number of any length padded to three columns covers the whole field, so one
            // remaining shade character means that the square got no number.
            EXPECT_EQ(field.find(static_cast<char>(LIGHT)), std::string::npos) << answer << square;
            EXPECT_EQ(field.find(static_cast<char>(DARK)), std::string::npos) << answer << square;
        }
        EXPECT_EQ(std::memcmp(boardBefore, game.board, sizeof game.board), 0);
        EXPECT_NE(RowFrom(43, 5), "");
    }
}

// The number on each square is the score the scorer of the piece's kind
// gives it there, the rest of the position unchanged.
TEST_F(Views, PieceOnEverySquareShowsThePiecesOwnScore) {
    const char* const MIDDLEGAME_FEN = "r2q1rk1/pp1b1ppp/2n1pn2/3p4/1bPP4/2NBPN2/PP1B1PPP/R2Q1RK1 w - - 0 1";
    const struct {
        const char* fen;
        int colorIndex;
        Msg letters;
        int16_t color, kind;
    } cases[] = {{START_FEN, 0, MSG_PIECE_LETTERS, WHITE, KNIGHT},
                 {MIDDLEGAME_FEN, 2, MSG_SECOND_PIECE_LETTERS, BLACK, BISHOP},
                 {MIDDLEGAME_FEN, 0, MSG_PIECE_LETTERS, WHITE, ROOK},
                 {MIDDLEGAME_FEN, 3, MSG_SECOND_PIECE_LETTERS, BLACK, PAWN},
                 {MIDDLEGAME_FEN, 1, MSG_PIECE_LETTERS, WHITE, KING}};
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        UpdateDisplay(0, 0, 1, 0);
        platform::PushText(PieceAnswer(c.colorIndex, c.letters, c.kind).c_str());
        ShowPieceSquareScores();
        // Repeats by hand what the scorers need: stage weights for this position and the two
        // sides. The opponent is found by flipping the lowest bit, which relies on WHITE and BLACK
        // being 0 and 1.
        SetStageWeights(game);
        game.scoringSide = c.color;
        game.scoringOpponent = static_cast<int16_t>(c.color ^ 1);
        for (int16_t square = 0; square < 64; square++) {
            const int16_t savedKind = game.board[square], savedColor = game.color[square];
            game.board[square] = c.kind;
            game.color[square] = c.color;
            // Takes the old piece out of the square sets before the new one goes in. An empty
            // square has nothing to take out. With a white knight tried on b1 of the start
            // position the two toggles cancel, leaving the sets as they should be.
            if (savedColor != NEUTRAL) ToggleSquareSets(game, savedColor, savedKind, square);
            ToggleSquareSets(game, c.color, c.kind, square);
            // clang-format off
            const int16_t scores[] = {0, ScorePawn(game, square, c.color), ScoreKnight(game, square), ScoreBishop(game, square),
                                      ScoreRook(game, square), ScoreQueen(game, square), ScoreKing(game, square)};
            // clang-format on
            ToggleSquareSets(game, c.color, c.kind, square);
            // The same toggles again undo the change, in reverse order. Without this the next
            // square would be scored with a stray piece on the board.
            if (savedColor != NEUTRAL) ToggleSquareSets(game, savedColor, savedKind, square);
            game.board[square] = savedKind;
            game.color[square] = savedColor;
            char expected[8];
            // The width is the printed length, so a score such as -105 is compared with all its
            // four characters and not cut to three.
            const int width = std::snprintf(expected, sizeof expected, "%3d", scores[c.kind]);
            EXPECT_EQ(TextAt(NumberColumn(square, false), NumberRow(square, false), width), expected)
                << c.fen << " kind " << c.kind << " square " << square;
        }
    }
}

TEST_F(Views, PieceOnEverySquareWithoutColorOrPieceShowsOnlyTheSummary) {
    // No colour letter, no piece letter, nothing at all.
    const std::string answers[] = {std::string("#") + MessageChar(MSG_PIECE_LETTERS, QUEEN) + "\n",
                                   std::string(1, MessageChar(MSG_COLOR_LETTERS, 0)) + "#\n", "\n"};
    // The board is redrawn for each answer, so a number written for one answer cannot be taken for
    // the next one's. Square 28 has file 4 and rank 3, an odd sum, hence the DARK cell.
    for (const std::string& answer : answers) {
        platform::ResetScreen();
        UpdateDisplay(0, 0, 1, 0);
        platform::PushText(answer.c_str());
        ShowPieceSquareScores();
        // e4 stays an empty shaded cell.
        EXPECT_EQ(TextAt(NumberColumn(28, false), NumberRow(28, false), 3), std::string(3, static_cast<char>(DARK)))
            << answer;
        EXPECT_NE(RowFrom(43, 5), "") << answer;
    }
}

class HelpScreen : public Views {
protected:
    // The help screen waits for Enter; with no key left the program ends
    // there, leaving the screen to read. The move overhead the clocks' line
    // shows is the default's.
    void ShowUntilItWaits() {
        moveOverhead = 0;
        // The expected exception is caught here, so the test goes on and can read the screen. A
        // help screen that returned, for instance because an Enter was still queued, would fail
        // this check.
        EXPECT_THROW(ShowHelp(), platform::ProgramExit);
    }
};

TEST_F(HelpScreen, ShowsTheSummaryLinesUnderAHyphenLine) {
    flags.beepOn = 1;
    flags.materialDrawCheck = 0;
    flags.showThinking = 1;
    bookUses = 0;
    ShowUntilItWaits();
    // The messages one after the other, with their on/off words, make the lines.
    const char* on = Message(MSG_ON);
    const char* off = Message(MSG_OFF);
    // The title brings its own line break, which puts the hyphens on row 2. It is added
    // unformatted, so this expectation holds only while the title has no percent sign.
    std::string text = Message(MSG_HELP_TITLE) + std::string(64, '-') + "\n";
    char line[256];
    // Adds no line break of its own: the breaks in the messages alone decide where rows end, and
    // the loop below splits the text at them.
    const auto add = [&](Msg message, auto... args) {
        FormatMessage(line, sizeof line, message, args...);
        text += line;
    };
    add(MSG_HELP_MOVES);
    add(MSG_HELP_BEEP, on);
    add(MSG_HELP_DRAW_CHECK, off);
    add(MSG_HELP_EASY, flags.ponderOff ? on : off);
    add(MSG_HELP_HASH_TABLE, flags.ttEnabled ? on : off);
    add(MSG_HELP_GAME_COMMANDS);
    add(MSG_HELP_BOOK, off, static_cast<int>(bookEntryCount), 16000);
    add(MSG_HELP_BOARD_COMMANDS);
    add(MSG_HELP_COLOR_COMMANDS);
    add(MSG_HELP_SIDE_COMMANDS);
    add(MSG_HELP_TAKE_BACK_COMMANDS);
    add(MSG_HELP_VALUE_COMMANDS);
    add(MSG_HELP_SHOW_THINKING, on);
    add(MSG_HELP_PLAY_COMMANDS);
    add(MSG_HELP_SCREEN_COMMANDS);
    add(MSG_HELP_VIEW_COMMANDS);
    constexpr int STRONG_SEARCH_ROW = 7;
    constexpr size_t STRONG_SEARCH_COLUMN = 44;
    FormatMessage(line, sizeof line, MSG_HELP_STRONG_SEARCH, off);
    const std::string strongSearchLine = line;
    const auto FitTo = [](std::string row, size_t width) {
        // Pads only, never cuts: a row already longer than the width keeps its text. Padding row 7
        // to 43 characters makes the strong search setting start in column 44.
        row.resize(std::max(row.size(), width), ' ');
        return row;
    };
    int row = 1;
    // Stops after row 19, since the settings checked by the next test begin on row 20.
    for (size_t start = 0; start < text.size() && row <= 19; row++) {
        size_t end = text.find('\n', start);
        std::string expected = text.substr(start, end - start);
        // Trailing blanks are dropped to match what RowFrom gives. For a blank line the search
        // yields npos, and npos + 1 wraps to 0, so the whole line is erased.
        expected.erase(expected.find_last_not_of(' ') + 1);
        // The hash table's row has the strong search's setting beside it.
        if (row == STRONG_SEARCH_ROW) expected = FitTo(expected, STRONG_SEARCH_COLUMN - 1) + strongSearchLine;
        EXPECT_EQ(RowFrom(1, row), expected) << "row " << row;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Makes sure that at least 18 rows were really compared, so a text that ended early cannot
    // pass.
    EXPECT_GT(row, 18);
}

TEST_F(HelpScreen, ShowsTheSettingsAtTheirPlaces) {
    flags.ponderOff = 1;
    flags.ttEnabled = 1;
    randomRange = 0;
    timeControlOn = 1;
    movesLeft[WHITE] = 37;
    // Clock and move times are kept in hundredths of a second and shown in whole seconds: 12300
    // appears as 123, and 4500 below as 45.
    clockLeft[WHITE] = 12300;
    maxSearchDepth = 12;
    fixedMoveTime = 4500;
    ShowUntilItWaits();
    EXPECT_TEXT_AT(10, 20, Formatted(MSG_HELP_COMPUTER_COLOR, colorNames[computerColor]));
    EXPECT_TEXT_AT(10, 21, Formatted(MSG_HELP_USER_COLOR, colorNames[opponentColor]));
    EXPECT_TEXT_AT(10, 22, Formatted(MSG_HELP_MOVE_TIME, 45L));
    // The words of these lines are inverted: "off" for a set switch.
    EXPECT_TEXT_AT(10, 23, Formatted(MSG_HELP_PONDER, Message(MSG_OFF)));
    EXPECT_EQ(RowFrom(40, 20), Formatted(MSG_HELP_DEPTH_LIMIT, 12));
    EXPECT_EQ(RowFrom(40, 21), Formatted(MSG_HELP_RANDOM, Message(MSG_ON)));
    EXPECT_EQ(RowFrom(40, 22), Formatted(MSG_HELP_NO_HASH_TABLE, Message(MSG_OFF)));
    EXPECT_EQ(RowFrom(40, 23), Formatted(MSG_HELP_BACK));
    EXPECT_EQ(RowFrom(10, 24), Formatted(MSG_HELP_TIME_CONTROL, Message(MSG_OFF), 37, 123L, 0, 12));
    // Both are globals that outlive the test, and either one changes the "untimed" word on row 24.
    timeControlOn = 0;
    fixedMoveTime = 0;
}

// The settings in German and French, as the screen shows them: thinking on
// the user's time off, the table on, best moves only, clocks running.
TEST_F(HelpScreen, SettingsReadInGermanAndFrenchAsTheirLabelsSay) {
    const struct {
        const char* language;
        const char* easy;    // row 6, from column 1
        const char* ponder;  // row 23, column 10
        const char* random;  // row 21, column 40
        const char* table;   // row 22, column 40
        const char* clocks;  // row 24, column 10
    } cases[] = {
        {"deu", "leicht     leichter Modus: an (", "Mitdenken in Ihrer Zeit: aus", "Nur die besten Züge: an",
         "Option -h: aus", "Unbegrenzte Zeit: aus  37 Züge in 123 s  Zeitpuffer: 0  Tiefe: 12"},
        {"fra", "facile     mode facile : oui (", "Réflexion permanente : non", "Meilleurs coups seuls : oui",
         "Option -h : non", "Illimité : non  37 coups en 123 s  marge de temps : 0  prof. : 12"},
    };
    for (const auto& c : cases) {
        LoadTestLanguage(c.language);
        platform::ResetScreen();
        flags.ponderOff = 1;
        flags.ttEnabled = 1;
        randomRange = 0;
        timeControlOn = 1;
        movesLeft[WHITE] = 37;
        clockLeft[WHITE] = 12300;
        maxSearchDepth = 12;
        ShowUntilItWaits();
        EXPECT_TEXT_AT(1, 6, CellBytes(c.easy)) << c.language;
        const std::string ponder = CellBytes(c.ponder);
        // The field runs from column 10 to 39, right up to the next setting in column 40, so it is
        // read with its padding. The German text has 28 characters and gets two blanks. A text
        // over 30 would make the subtraction wrap around.
        EXPECT_EQ(TextAt(10, 23, 30), ponder + std::string(30 - ponder.size(), ' ')) << c.language;
        EXPECT_EQ(RowFrom(40, 21), CellBytes(c.random)) << c.language;
        EXPECT_EQ(RowFrom(40, 22), CellBytes(c.table)) << c.language;
        EXPECT_EQ(RowFrom(10, 24), CellBytes(c.clocks)) << c.language;
    }
    // Goes back to the default test language. The checks above are EXPECTs, which do not leave the
    // test when they fail, so this line is still reached.
    LoadTestLanguage();
    timeControlOn = 0;
}

// The last row: the board in colour on, off, or off for want of colours.
TEST_F(HelpScreen, ShowsTheBoardInColourOnTheLastRow) {
    const struct {
        const char* noColor;
        bool asked;
        Msg setting;
    } cases[] = {
        {nullptr, true, MSG_ON},
        {nullptr, false, MSG_OFF},
        {"1", true, MSG_OFF_WITHOUT_COLORS},
        {"1", false, MSG_OFF_WITHOUT_COLORS},
    };
    for (const auto& c : cases) {
        // Lives until the end of the round, so both SetBoardColors and the help screen run under
        // these variables. Its destructor then restores them before the next case starts.
        ColorEnvironment colors(c.noColor, "xterm");
        SetBoardColors(c.asked);
        platform::ResetScreen();
        ShowUntilItWaits();
        EXPECT_EQ(RowFrom(10, 25), Formatted(MSG_HELP_BOARD_COLORS, Message(c.setting))) << c.asked;
    }
}

// "Untimed" is on only when neither a time control nor a fixed time per
// move limits the computer.
TEST_F(HelpScreen, UntimedIsOnlyAGameWithoutAnyTimeLimit) {
    const struct {
        int16_t timeControl;
        int32_t moveTime;
        Msg untimed;
    } cases[] = {{1, 0, MSG_OFF}, {0, 4500, MSG_OFF}, {0, 0, MSG_ON}};
    for (const auto& c : cases) {
        timeControlOn = c.timeControl;
        fixedMoveTime = c.moveTime;
        // Row 24 also shows the moves and the clock, so they are set to 0 here to leave the
        // "untimed" word as the only part that differs between the cases.
        movesLeft[WHITE] = 0;
        clockLeft[WHITE] = 0;
        maxSearchDepth = 12;
        moveOverhead = 0;
        ShowUntilItWaits();
        EXPECT_EQ(RowFrom(10, 24), Formatted(MSG_HELP_TIME_CONTROL, Message(c.untimed), 0, 0L, 0, 12))
            << c.timeControl << " " << c.moveTime;
    }
    timeControlOn = 0;
    fixedMoveTime = 0;
}

TEST_F(HelpScreen, TitleIsAFormatLikeTheOtherHelpLines) {
    char* saved = messageTable[MSG_HELP_TITLE];
    char title[] = "Help, 100%% of it\n";
    // The table points at a local array until the saved pointer is put back. That happens before
    // the checks and before the array goes out of scope. The doubled percent sign shows as a
    // single one only if the title passes through the formatter.
    messageTable[MSG_HELP_TITLE] = title;
    ShowUntilItWaits();
    messageTable[MSG_HELP_TITLE] = saved;
    EXPECT_EQ(RowFrom(1, 1), "Help, 100% of it");
    EXPECT_EQ(RowFrom(1, 2), std::string(64, '-'));
}

TEST_F(HelpScreen, DiscardsKeysTypedBeforeItAppeared) {
    // Holds two Enters, either of which could close the help screen. The expected exit comes only
    // if these keys are dropped before the screen starts waiting.
    platform::PushText("abc\n\n");
    ShowUntilItWaits();
    EXPECT_EQ(RowFrom(40, 23), Formatted(MSG_HELP_BACK));
}

}  // namespace
