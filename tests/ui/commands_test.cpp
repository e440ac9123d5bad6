// The user's turn driven by scripted keys: the line reader, the command
// table, moves, force mode, thinking on the user's time and Alt-X.
#include "ui/commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "book/book.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "eval/evaluation.h"
#include "search/hash_file.h"
#include "search/search.h"
#include "search/time_control.h"
#include "tests/ui/screen_reading.h"
#include "ui/notation.h"

namespace {

// A keyword followed by Enter.
std::string Line(int message) { return std::string(Message(message)) + "\n"; }

class Commands : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        flags.ponderOff = 1;
        bookUses = 0;  // no book in the tests
        quit = Line(180);
    }
    // Runs one user turn on the typed text; the turn must end by itself.
    void Turn(const std::string& keys) {
        platform::PushText(keys.c_str());
        ReadCommand();
    }
    std::string quit;
};

// The signs of standard notation are kept too; other punctuation is not.
TEST_F(Commands, ReadLineKeepsLettersDigitsHyphensBlanksAndMoveSigns) {
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"e2e4\n", "e2e4"}, {"e2,e4.\n", "e2e4"}, {"o-o\n", "o-o"},
        {"ab\bc\n", "ac"},  {"\b\bx\n", "x"},     {"set 12 3\n", "set 12 3"},
        {"\n", ""},         {"e8=Q+\n", "e8=Q+"},  {"Nf3!?\n", "Nf3!?"},
        {"Qxf7#\n", "Qxf7#"}, {"a*b/c;d\n", "abcd"},
    };
    for (const auto& c : cases) {
        platform::ResetScreen();
        GotoXY(43, 19);
        platform::PushText(c.typed);
        char line[COMMAND_LINE_SIZE];
        EXPECT_EQ(ReadLine(line), 0) << c.typed;
        EXPECT_STREQ(line, c.line);
        EXPECT_EQ(RowFrom(43, 19), c.line);  // echoed as kept
    }
}

TEST_F(Commands, ReadLineStopsTakingCharactersAtSeventyNine) {
    std::string typed(100, 'a');
    platform::PushText((typed + "\b\n").c_str());
    char line[COMMAND_LINE_SIZE];
    GotoXY(1, 1);
    EXPECT_EQ(ReadLine(line), 0);
    EXPECT_EQ(std::string(line), std::string(78, 'a'));
}

// Near the right edge the echo stops at the row's last column but one, so
// typing never runs on into the row below (the board's cells). A command
// line still takes its whole length; prompt answers end with the row.
TEST_F(Commands, TypingStaysOnTheCursorsRow) {
    const struct {
        const char* typed;
        const char* line;
        const char* echo;
    } cases[] = {{"abcdefghij\n", "abcdefghij", "abcd "},
                 {"abcdefghij\b\b\b\b\b\bxy\n", "abcdxy", "abcd "},
                 {"abcdefghij\b\b\b\b\b\b\bxy\n", "abcxy", "abcx "}};
    for (const auto& c : cases) {
        platform::ResetScreen();
        GotoXY(1, 20);
        ScreenPuts("board");
        GotoXY(76, 19);
        platform::PushText(c.typed);
        char line[COMMAND_LINE_SIZE];
        EXPECT_EQ(ReadLine(line), 0);
        EXPECT_STREQ(line, c.line);
        EXPECT_EQ(TextAt(76, 19, 5), c.echo) << c.line;
        EXPECT_EQ(RowFrom(1, 20), "board") << c.line;
    }

    int32_t number = 0;
    GotoXY(75, 6);
    platform::PushText("123456789\n");
    ReadNumberAnswer(number);
    EXPECT_EQ(number, 12345);
    char word[COMMAND_LINE_SIZE];
    GotoXY(78, 6);
    platform::PushText("wQueen\n");
    ReadWordAnswer(word, sizeof word);
    EXPECT_STREQ(word, "wQ");
    EXPECT_EQ(RowFrom(1, 7), "");
}

TEST_F(Commands, ReadLineEndsWithMinusOneOnAltX) {
    platform::PushText("ab");
    platform::PushKey(platform::KEY_ALT_X);
    char line[COMMAND_LINE_SIZE];
    EXPECT_EQ(ReadLine(line), -1);
    EXPECT_STREQ(line, "ab");
}

TEST_F(Commands, AltXAtThePromptEndsTheProgramAtOnce) {
    platform::PushKey(platform::KEY_ALT_X);
    platform::PushText("e2e4\n");
    try {
        ReadCommand();
        FAIL() << "the program went on";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(gameCount, 0);
}

TEST_F(Commands, AMovePlayedEndsTheTurn) {
    Turn("e2e5\n\ne2e4\n");
    EXPECT_EQ(gameCount, 1);
    EXPECT_EQ(board[28], PAWN);
    EXPECT_EQ(searchDepth, 0);
    EXPECT_EQ(flags.quitRequested, 0);
    EXPECT_EQ(RowFrom(43, 19).substr(0, std::strlen(Message(121))), Message(121));
}

TEST_F(Commands, RejectedWordsShowTheirMessageAndTheTurnGoesOn) {
    Turn("e2e5\n" + quit);
    EXPECT_EQ(StatusLine(), Message(76));
    EXPECT_EQ(gameCount, 0);
}

TEST_F(Commands, QuitWordsEndTheTurnWithQuitRequested) {
    for (int message : {180, 216}) {
        StartInterfaceTest();
        Turn(Line(message));
        EXPECT_EQ(flags.quitRequested, 1) << message;
        EXPECT_EQ(gameCount, 0);
    }
}

TEST_F(Commands, SwitchesFlipWithTheirWord) {
    const struct {
        int message;
        int16_t* flag;
    } cases[] = {
        {178, &flags.showThinking},      {221, &flags.materialDrawCheck}, {165, &flags.ttEnabled},
        {132, &flags.beepOn},            {183, &flags.captureExtensionOn}, {152, &flags.ponderOff},
        {185, &flags.boardReversed},     {186, &flags.pieceShading},      {145, &flags.showCoordinates},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        flags.ponderOff = 1;
        int16_t before = *c.flag;
        Turn(Line(c.message) + quit);
        EXPECT_EQ(*c.flag, before ? 0 : 1) << c.message;
        StartInterfaceTest();
        flags.ponderOff = 1;
        before = *c.flag;
        Turn(Line(c.message) + Line(c.message) + quit);
        EXPECT_EQ(*c.flag, before) << c.message;
    }
}

TEST_F(Commands, KeywordsAreComparedExactly) {
    std::string upper = Message(180);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Turn(upper + "\n" + Message(180) + "x\n" + quit);
    EXPECT_EQ(StatusLine(), Message(76));
    EXPECT_EQ(flags.quitRequested, 1);  // only the exact word quit
}

TEST_F(Commands, CommandsAreTriedBeforeMoves) {
    char* saved = messageTable[129];
    char word[] = "e4";
    messageTable[129] = word;
    Turn("e4\n" + quit);
    messageTable[129] = saved;
    EXPECT_EQ(gameCount, 0);
    EXPECT_EQ(board[12], PAWN);
}

TEST_F(Commands, TableWordsShowTheirTablesInTheCells) {
    const struct {
        const char* word;
        const int16_t* table;
    } cases[] = {{"Mwpawn", Mwpawn},     {"Mbpawn", Mbpawn},     {"Mwknight", Mwknight},
                 {"Mbknight", Mbknight}, {"Mwbishop", Mwbishop}, {"Mbbishop", Mbbishop}};
    for (const auto& c : cases) {
        platform::ResetScreen();
        Turn(std::string(c.word) + "\n" + quit);
        for (int square = 0; square < 64; square++) {
            char expected[8];
            std::snprintf(expected, sizeof expected, "%3d", c.table[square]);
            int column = 5 * (square & 7) + 2;
            int row = 22 - 3 * (square >> 3);
            ASSERT_EQ(TextAt(column, row, 3), expected) << c.word << " " << square;
        }
    }
}

TEST_F(Commands, TableWordsComeAfterEveryMessageKeyword) {
    char* saved = messageTable[129];
    char word[] = "Mwpawn";
    messageTable[129] = word;
    UpdateDisplay(0, 0, 1, 0);
    Turn("Mwpawn\n" + quit);
    messageTable[129] = saved;
    EXPECT_EQ(TextAt(7, 16, 3), std::string(3, static_cast<char>(0xB2)));  // b3 keeps its shade
}

TEST_F(Commands, ColourCommandsHandTheTurnOverOrNot) {
    const struct {
        int message;
        int16_t computerBefore;
        int16_t computerAfter;
        bool endsTurn;
    } cases[] = {
        {162, BLACK, WHITE, true},  {162, WHITE, BLACK, true},  {195, BLACK, WHITE, true},
        {195, WHITE, BLACK, true},  {203, WHITE, BLACK, false}, {133, BLACK, WHITE, false},
        {156, BLACK, BLACK, true},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        flags.ponderOff = 1;
        computerColor = c.computerBefore;
        opponentColor = static_cast<int16_t>(c.computerBefore ^ 1);
        flags.forceMode = 0;
        lazyEvalMargin = 40;
        Turn(Line(c.message) + quit);
        EXPECT_EQ(computerColor, c.computerAfter) << c.message;
        EXPECT_EQ(opponentColor, c.computerAfter ^ 1) << c.message;
        EXPECT_EQ(flags.quitRequested, c.endsTurn ? 0 : 1) << c.message;
        if (c.message != 162 && c.message != 156) {
            EXPECT_EQ(lazyEvalMargin, 90) << c.message;
        }
        // The labels beside the board name the roles after the command.
        if (c.message != 156) {
            const auto label = [](int row) {
                std::string text = TextAt(43, row, 17);  // the clock follows at column 60
                return text.erase(text.find_last_not_of(' ') + 1);
            };
            EXPECT_EQ(label(c.computerAfter == WHITE ? 23 : 2), Message(218)) << c.message;
            EXPECT_EQ(label(c.computerAfter == WHITE ? 2 : 23), Message(74)) << c.message;
        }
    }
}

TEST_F(Commands, NumberPromptsReadTheirVariables) {
    const struct {
        int message;
        const char* answers;
        int16_t* first;
        int16_t* second;
        int16_t firstValue;
        int16_t secondValue;
        int lastPrompt;
    } cases[] = {
        {33, "-5\n7\n", &alphaWindowWhite, &alphaWindowBlack, -5, 7, 34},
        {39, "120\n+33\n", &betaWindowWhite, &betaWindowBlack, 120, 33, 35},
        {164, "6\n50\n", &hashFileMinDepth, &hashFileMoveLimit, 6, 50, 82},
        {143, "-25\n", &contempt, nullptr, -25, 0, 142},
        {209, "150\n", &lazyEvalMargin, nullptr, 150, 0, 208},
        {151, "8\n", &maxSearchDepth, nullptr, 8, 0, 150},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        flags.ponderOff = 1;
        Turn(Line(c.message) + c.answers + quit);
        EXPECT_EQ(*c.first, c.firstValue) << c.message;
        if (c.second) {
            EXPECT_EQ(*c.second, c.secondValue) << c.message;
        }
        EXPECT_EQ(StatusLine().substr(0, std::strlen(Message(c.lastPrompt))), Message(c.lastPrompt));
    }
}

TEST_F(Commands, NumberPromptKeepsTheValueWhenTheAnswerIsNoNumber) {
    contempt = 17;
    Turn(Line(143) + "abc\n" + quit);
    EXPECT_EQ(contempt, 17);
    Turn(Line(143) + "99999\n" + quit);
    EXPECT_EQ(contempt, INT16_MAX);
}

TEST_F(Commands, DepthCommandTurnsTheTimeControlOffForAPositiveDepth) {
    timeControlOn = 1;
    Turn(Line(151) + "5\n" + quit);
    EXPECT_EQ(timeControlOn, 0);
    Turn(Line(151) + "0\n" + quit);
    EXPECT_EQ(timeControlOn, 1);
    maxSearchDepth = MAX_SEARCH_DEPTH;
    timeControlOn = 0;
}

TEST_F(Commands, SetClockTakesItsNumbersFromTheLine) {
    const struct {
        const char* rest;
        int32_t clock;
        int16_t moves;
    } cases[] = {{" 12345 17", 12345, 17}, {"", 500, 9}, {" 0 5", 500, 5}, {" 800", 800, 9},
                 {" 100 70000", 100, INT16_MAX}};
    for (const auto& c : cases) {
        clockLeft[computerColor] = 500;
        movesLeft[computerColor] = 9;
        Turn(std::string(Message(197)) + c.rest + "\n" + quit);
        EXPECT_EQ(clockLeft[computerColor], c.clock) << c.rest;
        EXPECT_EQ(movesLeft[computerColor], c.moves) << c.rest;
    }
}

TEST_F(Commands, SettingsCommands) {
    bookUses = 20000;
    Turn(Line(134) + quit);
    EXPECT_EQ(bookUses, 0);
    Turn(Line(134) + quit);
    EXPECT_EQ(bookUses, 20000);
    randomRange = 0;
    Turn(Line(182) + quit);
    EXPECT_EQ(randomRange, 1);
    Turn(Line(169) + "5\n" + quit);
    EXPECT_EQ(tcMoves, 40);
    EXPECT_EQ(tcMinutes, 60);
    Turn(Line(217) + "2\n" + quit);
    EXPECT_EQ(tcMinutes, 15);
    timeControlOn = 0;
}

TEST_F(Commands, UndoAndRemoveNeedMovesToTakeBack) {
    Turn(Line(201) + quit);
    EXPECT_EQ(StatusLine(), Message(76));
    Turn("e4\n");
    platform::ResetScreen();
    Turn(Line(184) + quit);
    EXPECT_EQ(StatusLine(), Message(76));
    platform::ResetScreen();
    Turn(Line(201) + quit);
    EXPECT_NE(StatusLine(), Message(76));
}

TEST_F(Commands, HintCommandShowsThePredictedMove) {
    hintMove = MoveWord(12, 20);
    Turn(Line(168) + quit);
    EXPECT_EQ(StatusLine(), std::string(Message(198)) + "e2e3");
}

TEST_F(Commands, RedrawCommandsDrawTheBoard) {
    for (int message : {131, 193, 186, 145}) {
        platform::ResetScreen();
        Turn(Line(message) + quit);
        EXPECT_EQ(CharAt(3, 23), 'R') << message;
    }
    // The full clear also removes what was written beside the board.
    GotoXY(70, 15);
    ScreenPuts("stray");
    Turn(Line(131) + quit);
    EXPECT_EQ(RowFrom(70, 15), "");
}

TEST_F(Commands, NewGameCommandStartsAgain) {
    Turn("e4\n");
    Turn(Line(172) + quit);
    EXPECT_EQ(gameCount, 0);
    EXPECT_EQ(board[12], PAWN);
    EXPECT_EQ(CharAt(23, 20), 'P');  // e2 drawn again
}

TEST_F(Commands, HelpCommandShowsTheHelpScreen) {
    // The help screen discards the keys typed so far and waits for Enter.
    platform::PushText((Line(166) + quit).c_str());
    EXPECT_THROW(ReadCommand(), platform::ProgramExit);
    EXPECT_EQ(RowFrom(40, 23), Formatted(73));
}

TEST_F(Commands, EvaluationViewCommands) {
    UpdateDisplay(0, 0, 1, 0);
    Turn(Line(179) + quit);
    EXPECT_NE(RowFrom(43, 5), "");
    platform::ResetScreen();
    UpdateDisplay(0, 0, 1, 0);
    std::string answer = std::string(1, MessageChar(9, 0)) + MessageChar(2, QUEEN) + "\n";
    Turn(Line(148) + answer + quit);
    EXPECT_NE(TextAt(2, 13, 3), std::string(3, static_cast<char>(0xB2)));  // a4 numbered
}

TEST_F(Commands, ForceModeHandsTheColoursOverAfterEachMove) {
    flags.forceMode = 1;
    Turn("e4\n");
    EXPECT_EQ(opponentColor, BLACK);
    EXPECT_EQ(computerColor, WHITE);
    Turn("e5\n");
    EXPECT_EQ(opponentColor, WHITE);
    EXPECT_EQ(computerColor, BLACK);
    EXPECT_EQ(gameCount, 2);
    EXPECT_EQ(board[36], PAWN);
    Turn(Line(157) + quit);
    EXPECT_EQ(flags.forceMode, 0);
}

TEST_F(Commands, BothSidesCommandHandsTheUsersSideToTheComputer) {
    maxSearchDepth = 1;
    Turn(Line(135));
    EXPECT_EQ(flags.bothSides, 1);
    EXPECT_EQ(flags.quitRequested, 0);
    EXPECT_EQ(gameCount, 1);  // the computer played white's move
    EXPECT_EQ(color[(gameRecord[1].move >> 8) & 0xFF], NEUTRAL);
    flags.bothSides = 0;
    maxSearchDepth = MAX_SEARCH_DEPTH;
}

// Pondering shows the hint first when showThinking is on, so the status
// line tells whether it ran.
TEST_F(Commands, ThinkingOnTheUsersTimeLeavesThePositionAsItWas) {
    flags.ponderOff = 0;
    flags.showThinking = 1;
    maxSearchDepth = 1;
    hintMove = MoveWord(12, 28);
    int16_t boardBefore[64];
    std::memcpy(boardBefore, board, sizeof board);
    platform::PushText(quit.c_str());
    ReadCommand();
    maxSearchDepth = MAX_SEARCH_DEPTH;
    EXPECT_EQ(StatusLine(), std::string(Message(198)) + "e2e4");
    EXPECT_EQ(std::memcmp(boardBefore, board, sizeof board), 0);
    EXPECT_EQ(gameCount, 0);
    EXPECT_EQ(enPassantSquare, -1);
}

// While the program thinks on the user's time the predicted reply is on the
// board, but the panel shows the user's own move number.
TEST_F(Commands, ThinkingOnTheUsersTimeShowsTheUsersMoveNumber) {
    const struct {
        int16_t user;
        const char* userMove;  // played first, or null
        int16_t hint;
        int number;
    } cases[] = {{WHITE, nullptr, MoveWord(12, 28), 1}, {BLACK, "e4", MoveWord(52, 36), 1}};
    for (const auto& c : cases) {
        StartInterfaceTest();
        int16_t move = 0;
        if (c.userMove) {
            ASSERT_EQ(ParseUserMove(c.userMove, MOVE_INPUT_PLAY, &move), 1);
        }
        opponentColor = c.user;
        computerColor = static_cast<int16_t>(c.user ^ 1);
        flags.ponderOff = 0;
        maxSearchDepth = 1;
        hintMove = c.hint;
        Turn(quit);
        maxSearchDepth = MAX_SEARCH_DEPTH;
        char expected[40];
        std::snprintf(expected, sizeof expected, "%2d:   %s", c.number, colorNames[c.user]);
        EXPECT_EQ(RowFrom(43, 14), expected);
    }
}

TEST_F(Commands, ThinkingOnTheUsersTimeIsSkippedInItsFourCases) {
    const struct {
        const char* fen;
        int16_t hint;
        int16_t ponderOff;
        int16_t force;
    } cases[] = {
        {START_FEN, 0, 0, 0},
        {START_FEN, MoveWord(12, 28), 1, 0},
        {START_FEN, MoveWord(12, 28), 0, 1},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", MoveWord(48, 56), 0, 0},
    };
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        flags.showThinking = 1;
        flags.ponderOff = c.ponderOff;
        flags.forceMode = c.force;
        hintMove = c.hint;
        Turn(quit);
        EXPECT_EQ(StatusLine(), "") << c.hint << " " << c.ponderOff << " " << c.force;
        flags.forceMode = 0;
    }
}

}  // namespace
