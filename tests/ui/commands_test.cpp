// The user's turn driven by scripted keys: the line reader, the command
// table, moves, force mode, thinking on the user's time and Alt-X.
#include "ui/commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "board/attack.h"
#include "board/make_move.h"
#include "book/book.h"
#include "core/reports.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "driver/program.h"
#include "eval/evaluation.h"
#include "search/hash_file.h"
#include "search/search.h"
#include "search/time_control.h"
#include "tests/board/board_helpers.h"
#include "tests/ui/screen_reading.h"
#include "ui/game_files.h"
#include "ui/notation.h"

namespace {

using board_test::Snapshot;

// A keyword followed by Enter.
std::string Line(Msg message) { return std::string(Message(message)) + "\n"; }

class Commands : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        flags.ponderOff = 1;
        bookUses = 0;  // no book in the tests
        quit = Line(MSG_KEYWORD_QUIT);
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
        {"e2e4\n", "e2e4"},   {"e2,e4.\n", "e2e4"},  {"o-o\n", "o-o"},
        {"ab\bc\n", "ac"},    {"\b\bx\n", "x"},      {"set 12 3\n", "set 12 3"},
        {"\n", ""},           {"e8=Q+\n", "e8=Q+"},  {"Nf3!?\n", "Nf3!?"},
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
    EXPECT_EQ(game.gameCount, 0);
}

// Alt-X ends the program at once at every prompt, not only at the command
// line: the file names, the FEN, the editor, the number prompts, the level
// menu, the piece-square view, the help screen and the break question.
TEST_F(Commands, AltXAtEveryPromptEndsTheProgram) {
    const struct {
        const char* what;
        std::string before;  // what is typed before Alt-X
    } cases[] = {
        {"load", Line(MSG_KEYWORD_LOAD) + "name"},
        {"position", Line(MSG_KEYWORD_POSITION)},
        {"save", Line(MSG_KEYWORD_SAVE) + "x"},
        {"pgn", Line(MSG_KEYWORD_PGN) + "x"},
        {"fen", Line(MSG_KEYWORD_SET_FEN) + "8/8"},
        {"editor", Line(MSG_KEYWORD_EDIT) + "Ke1\n"},
        {"contempt", Line(MSG_KEYWORD_CONTEMPT) + "5"},
        {"depth", Line(MSG_KEYWORD_DEPTH)},
        {"level menu", Line(MSG_KEYWORD_LEVEL)},
        {"piece on every square", Line(MSG_KEYWORD_PIECE_MAP) + "w"},
        {"help", Line(MSG_KEYWORD_HELP)},
    };
    saveFileName[0] = '\0';
    platform::SetKeyWaitingHook([] { return false; });  // the help screen keeps the keys typed ahead
    for (const auto& c : cases) {
        StartInterfaceTest();
        flags.ponderOff = 1;
        const Snapshot before = Snapshot::Take();
        platform::PushText(c.before.c_str());
        platform::PushKey(platform::KEY_ALT_X);
        platform::PushText(("e2e4\n" + quit).c_str());
        try {
            ReadCommand();
            ADD_FAILURE() << c.what << ": the program went on";
        } catch (const platform::ProgramExit& exit) {
            EXPECT_EQ(exit.code, 0) << c.what;
        }
        EXPECT_EQ(platform::ReadKey() & 0xFF, 'e') << c.what;  // nothing after Alt-X was read
        if (std::string(c.what) != "editor") {
            EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "") << c.what;
        }
        platform::ClearKeys();
    }
    platform::SetKeyWaitingHook(nullptr);

    StartInterfaceTest();
    InstallBreakHandler();
    platform::BreakSignalHandler(SIGINT);
    platform::PushText("ye");
    platform::PushKey(platform::KEY_ALT_X);
    platform::PushText("x");
    EXPECT_THROW(platform::ReadKey(), platform::ProgramExit);
    EXPECT_TRUE(platform::KeyWaiting());  // Alt-X ended it, not the end of the keys
    platform::ClearKeys();
    platform::SetBreakCallback(nullptr);
}

TEST_F(Commands, AMovePlayedEndsTheTurn) {
    Turn("e2e5\n\ne2e4\n");
    EXPECT_EQ(game.gameCount, 1);
    EXPECT_EQ(game.board[28], PAWN);
    EXPECT_EQ(game.searchDepth, 0);
    EXPECT_EQ(flags.quitRequested, 0);
    EXPECT_EQ(RowFrom(43, 19).substr(0, std::strlen(Message(MSG_MOVE_PROMPT))), Message(MSG_MOVE_PROMPT));
}

TEST_F(Commands, RejectedWordsShowTheirMessageAndTheTurnGoesOn) {
    Turn("e2e5\n" + quit);
    EXPECT_EQ(StatusLine(), Message(MSG_MOVE_NOT_ACCEPTED));
    EXPECT_EQ(game.gameCount, 0);
}

TEST_F(Commands, QuitWordsEndTheTurnWithQuitRequested) {
    for (Msg message : {MSG_KEYWORD_QUIT, MSG_KEYWORD_EXIT}) {
        StartInterfaceTest();
        Turn(Line(message));
        EXPECT_EQ(flags.quitRequested, 1) << message;
        EXPECT_EQ(game.gameCount, 0);
    }
}

TEST_F(Commands, SwitchesFlipWithTheirWord) {
    const struct {
        Msg message;
        int16_t* flag;
    } cases[] = {
        {MSG_KEYWORD_SHOW_THINKING, &flags.showThinking},
        {MSG_KEYWORD_DRAW_CHECK, &flags.materialDrawCheck},
        {MSG_KEYWORD_HASH, &flags.ttEnabled},
        {MSG_KEYWORD_BEEP, &flags.beepOn},
        {MSG_KEYWORD_RECAPTURE, &flags.captureExtensionOn},
        {MSG_KEYWORD_EASY, &flags.ponderOff},
        {MSG_KEYWORD_REVERSE, &flags.boardReversed},
        {MSG_KEYWORD_SHADE, &flags.pieceShading},
        {MSG_KEYWORD_COORDINATES, &flags.showCoordinates},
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
    std::string upper = Message(MSG_KEYWORD_QUIT);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Turn(upper + "\n" + Message(MSG_KEYWORD_QUIT) + "x\n" + quit);
    EXPECT_EQ(StatusLine(), Message(MSG_MOVE_NOT_ACCEPTED));
    EXPECT_EQ(flags.quitRequested, 1);  // only the exact word quit
}

TEST_F(Commands, CommandsAreTriedBeforeMoves) {
    char* saved = messageTable[MSG_KEYWORD_SKIP];
    char word[] = "e4";
    messageTable[MSG_KEYWORD_SKIP] = word;
    Turn("e4\n" + quit);
    messageTable[MSG_KEYWORD_SKIP] = saved;
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.board[12], PAWN);
}

TEST_F(Commands, TableWordsShowTheirTablesInTheCells) {
    const struct {
        const char* word;
        const int16_t* table;
    } cases[] = {{"Mwpawn", Mwpawn(game)},     {"Mbpawn", Mbpawn(game)},     {"Mwknight", Mwknight(game)},
                 {"Mbknight", Mbknight(game)}, {"Mwbishop", Mwbishop(game)}, {"Mbbishop", Mbbishop(game)}};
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
    char* saved = messageTable[MSG_KEYWORD_SKIP];
    char word[] = "Mwpawn";
    messageTable[MSG_KEYWORD_SKIP] = word;
    UpdateDisplay(0, 0, 1, 0);
    Turn("Mwpawn\n" + quit);
    messageTable[MSG_KEYWORD_SKIP] = saved;
    EXPECT_EQ(TextAt(7, 16, 3), std::string(3, static_cast<char>(0xB2)));  // b3 keeps its shade
}

TEST_F(Commands, ColorCommandsHandTheTurnOverOrNot) {
    const struct {
        Msg message;
        int16_t computerBefore;
        int16_t computerAfter;
        bool endsTurn;
    } cases[] = {
        {MSG_KEYWORD_CHANGE, BLACK, WHITE, true}, {MSG_KEYWORD_CHANGE, WHITE, BLACK, true},
        {MSG_KEYWORD_SWITCH, BLACK, WHITE, true}, {MSG_KEYWORD_SWITCH, WHITE, BLACK, true},
        {MSG_KEYWORD_BLACK, WHITE, BLACK, false}, {MSG_KEYWORD_WHITE, BLACK, WHITE, true},
        {MSG_KEYWORD_GO, BLACK, BLACK, true},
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
        if (c.message != MSG_KEYWORD_CHANGE && c.message != MSG_KEYWORD_GO) {
            EXPECT_EQ(lazyEvalMargin, 90) << c.message;
        }
        // The labels beside the board name the roles after the command.
        if (c.message != MSG_KEYWORD_GO) {
            const auto label = [](int row) {
                std::string text = TextAt(43, row, 17);  // the clock follows at column 60
                return text.erase(text.find_last_not_of(' ') + 1);
            };
            EXPECT_EQ(label(c.computerAfter == WHITE ? 23 : 2), Message(MSG_COMPUTER_LABEL)) << c.message;
            EXPECT_EQ(label(c.computerAfter == WHITE ? 2 : 23), Message(MSG_USER_WORD)) << c.message;
        }
    }
}

TEST_F(Commands, NumberPromptsReadTheirVariables) {
    const struct {
        Msg message;
        const char* answers;
        int16_t* first;
        int16_t* second;
        int16_t firstValue;
        int16_t secondValue;
        Msg lastPrompt;
    } cases[] = {
        {MSG_KEYWORD_ALPHA, "-5\n7\n", &alphaWindowWhite, &alphaWindowBlack, -5, 7, MSG_LOWER_WINDOW_BLACK_PROMPT},
        {MSG_KEYWORD_BETA, "120\n+33\n", &betaWindowWhite, &betaWindowBlack, 120, 33, MSG_UPPER_WINDOW_BLACK_PROMPT},
        {MSG_KEYWORD_HASH_FILE, "6\n50\n", &hashFileMinDepth, &hashFileMoveLimit, 6, 50,
         MSG_HASH_FILE_MOVE_LIMIT_PROMPT},
        {MSG_KEYWORD_CONTEMPT, "-25\n", &contempt, nullptr, -25, 0, MSG_CONTEMPT_PROMPT},
        {MSG_KEYWORD_MARGIN, "150\n", &lazyEvalMargin, nullptr, 150, 0, MSG_EVALUATION_MARGIN_PROMPT},
        {MSG_KEYWORD_DEPTH, "8\n", &maxSearchDepth, nullptr, 8, 0, MSG_DEPTH_LIMIT_PROMPT},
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
    Turn(Line(MSG_KEYWORD_CONTEMPT) + "abc\n" + quit);
    EXPECT_EQ(contempt, 17);
    Turn(Line(MSG_KEYWORD_CONTEMPT) + "99999\n" + quit);
    EXPECT_EQ(contempt, INT16_MAX);
}

TEST_F(Commands, DepthCommandTurnsTheTimeControlOffForAPositiveDepth) {
    timeControlOn = 1;
    Turn(Line(MSG_KEYWORD_DEPTH) + "5\n" + quit);
    EXPECT_EQ(timeControlOn, 0);
    Turn(Line(MSG_KEYWORD_DEPTH) + "0\n" + quit);
    EXPECT_EQ(timeControlOn, 1);
    maxSearchDepth = MAX_SEARCH_DEPTH;
    timeControlOn = 0;
}

TEST_F(Commands, SetClockTakesItsNumbersFromTheLine) {
    const struct {
        const char* rest;
        int32_t clock;
        int16_t moves;
    } cases[] = {{" 12345 17", 12345, 17},       {"", 500, 9},         {" 0 5", 500, 5},   {" 800", 800, 9},
                 {" 100 70000", 100, INT16_MAX}, {" -500 -3", 500, 9}, {" -500 4", 500, 4}};
    for (const auto& c : cases) {
        clockLeft[computerColor] = 500;
        movesLeft[computerColor] = 9;
        Turn(std::string(Message(MSG_KEYWORD_SET_CLOCK)) + c.rest + "\n" + quit);
        EXPECT_EQ(clockLeft[computerColor], c.clock) << c.rest;
        EXPECT_EQ(movesLeft[computerColor], c.moves) << c.rest;
    }
    // The computer's clock on the screen shows the new time at once.
    timeControlOn = 1;
    FullRedraw();
    Turn(std::string(Message(MSG_KEYWORD_SET_CLOCK)) + " 12000 20\n" + quit);
    EXPECT_EQ(RowFrom(60, computerColor == WHITE ? 23 : 2).substr(0, 4), "2:00");
    timeControlOn = 0;
}

TEST_F(Commands, SettingsCommands) {
    bookUses = 20000;
    Turn(Line(MSG_KEYWORD_BOOK) + quit);
    EXPECT_EQ(bookUses, 0);
    Turn(Line(MSG_KEYWORD_BOOK) + quit);
    EXPECT_EQ(bookUses, 20000);
    randomRange = 0;
    Turn(Line(MSG_KEYWORD_RANDOM) + quit);
    EXPECT_EQ(randomRange, 1);
    Turn(Line(MSG_KEYWORD_LEVEL) + "5\n" + quit);
    EXPECT_EQ(tcMoves, 40);
    EXPECT_EQ(tcMinutes, 60);
    Turn(Line(MSG_KEYWORD_MENU) + "2\n" + quit);
    EXPECT_EQ(tcMinutes, 15);
    timeControlOn = 0;
}

// With too few moves to take back the status line says so, in words of its own.
TEST_F(Commands, UndoAndRemoveNeedMovesToTakeBack) {
    Turn(Line(MSG_KEYWORD_UNDO) + quit);
    EXPECT_EQ(StatusLine(), Message(MSG_NOTHING_TO_TAKE_BACK));
    Turn("e4\n");
    platform::ResetScreen();
    Turn(Line(MSG_KEYWORD_REMOVE) + quit);
    EXPECT_EQ(StatusLine(), Message(MSG_NOTHING_TO_TAKE_BACK));
    EXPECT_EQ(game.gameCount, 1);
    platform::ResetScreen();
    Turn(Line(MSG_KEYWORD_UNDO) + quit);
    EXPECT_NE(StatusLine(), Message(MSG_NOTHING_TO_TAKE_BACK));
    EXPECT_EQ(game.gameCount, 0);
}

TEST_F(Commands, HintCommandShowsThePredictedMove) {
    hintMove = MoveWord(12, 20);
    Turn(Line(MSG_KEYWORD_HINT) + quit);
    EXPECT_EQ(StatusLine(), std::string(Message(MSG_HINT)) + "e2e3");
}

TEST_F(Commands, RedrawCommandsDrawTheBoard) {
    for (Msg message : {MSG_KEYWORD_REDRAW, MSG_KEYWORD_REFRESH, MSG_KEYWORD_SHADE, MSG_KEYWORD_COORDINATES}) {
        platform::ResetScreen();
        Turn(Line(message) + quit);
        EXPECT_EQ(CharAt(3, 23), 'R') << message;
    }
    // The full clear also removes what was written beside the board.
    GotoXY(70, 15);
    ScreenPuts("stray");
    Turn(Line(MSG_KEYWORD_REDRAW) + quit);
    EXPECT_EQ(RowFrom(70, 15), "");
}

TEST_F(Commands, NewGameCommandStartsAgain) {
    Turn("e4\n");
    Turn(Line(MSG_KEYWORD_NEW) + quit);
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.board[12], PAWN);
    EXPECT_EQ(CharAt(23, 20), 'P');  // e2 drawn again
}

// The board in colour by its word, on and off again, through a new game;
// where the terminal shows no colours the board stays shaded and the status
// line says so.
TEST_F(Commands, TheColourWordTurnsTheBoardToColoursAndBack) {
    constexpr uint8_t DARK_SQUARE = 0x20;
    constexpr uint8_t WHITE_LETTER = 0x0F;
    {
        ColorEnvironment colors(nullptr, "xterm");
        Turn(Line(MSG_KEYWORD_COLORS) + quit);
        EXPECT_TRUE(BoardInColor());
        EXPECT_EQ(CharAt(2, 22), ' ');  // a1's top row
        EXPECT_EQ(AttributeAt(2, 22), DARK_SQUARE);
        Turn(Line(MSG_KEYWORD_NEW) + quit);
        EXPECT_TRUE(BoardInColor());
        EXPECT_EQ(AttributeAt(3, 23), DARK_SQUARE | WHITE_LETTER);  // the rook on a1
        Turn(Line(MSG_KEYWORD_COLORS) + quit);
        EXPECT_FALSE(BoardInColor());
        EXPECT_EQ(CharAt(2, 22), 0xB0);
        EXPECT_EQ(AttributeAt(2, 22), 0x07);
        EXPECT_EQ(StatusLine(), "");
    }
    ColorEnvironment noColors("1", "xterm");
    Turn(Line(MSG_KEYWORD_COLORS) + quit);
    EXPECT_FALSE(BoardInColor());
    EXPECT_EQ(StatusLine(), Message(MSG_NO_COLORS));
    EXPECT_EQ(CharAt(2, 22), 0xB0);
    EXPECT_EQ(AttributeAt(2, 22), 0x07);
}

TEST_F(Commands, HelpCommandShowsTheHelpScreen) {
    // The help screen discards the keys typed so far and waits for Enter.
    platform::PushText((Line(MSG_KEYWORD_HELP) + quit).c_str());
    EXPECT_THROW(ReadCommand(), platform::ProgramExit);
    EXPECT_EQ(RowFrom(40, 23), Formatted(MSG_HELP_BACK));
}

TEST_F(Commands, EvaluationViewCommands) {
    UpdateDisplay(0, 0, 1, 0);
    Turn(Line(MSG_KEYWORD_SCORES) + quit);
    EXPECT_NE(RowFrom(43, 5), "");
    platform::ResetScreen();
    UpdateDisplay(0, 0, 1, 0);
    std::string answer =
        std::string(1, MessageChar(MSG_COLOR_LETTERS, 0)) + MessageChar(MSG_PIECE_LETTERS, QUEEN) + "\n";
    Turn(Line(MSG_KEYWORD_PIECE_MAP) + answer + quit);
    EXPECT_NE(TextAt(2, 13, 3), std::string(3, static_cast<char>(0xB2)));  // a4 numbered
}

TEST_F(Commands, ForceModeHandsTheColorsOverAfterEachMove) {
    flags.forceMode = 1;
    Turn("e4\n");
    EXPECT_EQ(opponentColor, BLACK);
    EXPECT_EQ(computerColor, WHITE);
    Turn("e5\n");
    EXPECT_EQ(opponentColor, WHITE);
    EXPECT_EQ(computerColor, BLACK);
    EXPECT_EQ(game.gameCount, 2);
    EXPECT_EQ(game.board[36], PAWN);
    Turn(Line(MSG_KEYWORD_FORCE) + quit);
    EXPECT_EQ(flags.forceMode, 0);
}

TEST_F(Commands, BothSidesCommandHandsTheUsersSideToTheComputer) {
    maxSearchDepth = 1;
    Turn(Line(MSG_KEYWORD_BOTH));
    EXPECT_EQ(flags.bothSides, 1);
    EXPECT_EQ(flags.quitRequested, 0);
    EXPECT_EQ(game.gameCount, 1);  // the computer played white's move
    EXPECT_EQ(game.color[MoveFrom(game.gameRecord[1].move)], NEUTRAL);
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
    std::memcpy(boardBefore, game.board, sizeof game.board);
    platform::PushText(quit.c_str());
    ReadCommand();
    maxSearchDepth = MAX_SEARCH_DEPTH;
    EXPECT_EQ(StatusLine(), std::string(Message(MSG_HINT)) + "e2e4");
    EXPECT_EQ(std::memcmp(boardBefore, game.board, sizeof game.board), 0);
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.enPassantSquare, -1);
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
            move = PlayTypedMove(c.userMove);
            ASSERT_NE(move, 0);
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

// --- Who plays which colour, through the main loop ---------------------------

namespace {

// The game record replayed from the position given: each move must be a
// generated move of the colour on move that keeps its king safe, the colours
// taking turns, and the replay must reach the board in play. Returns the
// first fault, or an empty text. The game in play is replaced by the replay.
std::string RecordFault(const char* fen = START_FEN) {
    std::vector<int16_t> moves;
    for (int ply = 1; ply <= game.gameCount; ply++) moves.push_back(game.gameRecord[ply].move);
    int16_t boardInPlay[64], colorInPlay[64];
    std::memcpy(boardInPlay, game.board, sizeof game.board);
    std::memcpy(colorInPlay, game.color, sizeof game.color);
    int16_t side = SetupTestPosition(fen);
    for (size_t ply = 1; ply <= moves.size(); ply++, side ^= 1) {
        bool made = false;
        for (const MoveNode& node : board_test::RootMoves(side)) {
            if (MoveWord(node.from, node.to) != moves[ply - 1]) continue;
            MoveUndo undo;
            int16_t scoreChange = 0;
            MakeMove(game, side, node, undo, scoreChange);
            if (SquareAttacked(game, game.pieceList[side][0], static_cast<int16_t>(side ^ 1)))
                return "ply " + std::to_string(ply) + " leaves its king attacked";
            made = true;
            break;
        }
        if (!made) return "ply " + std::to_string(ply) + " is no move of " + colorNames[side];
    }
    if (std::memcmp(game.board, boardInPlay, sizeof game.board) != 0 ||
        std::memcmp(game.color, colorInPlay, sizeof game.color) != 0)
        return "the replay does not reach the board in play";
    return "";
}

// The panel's move number and colour name of the colour on move.
std::string SideLine() {
    char text[40];
    std::snprintf(text, sizeof text, "%2d:   %s", (game.gameCount + game.startingColor) / 2 + 1,
                  colorNames[ColorOnMove(game)]);
    return text;
}

// The label beside a colour's row, up to its clock.
std::string LabelOf(int16_t side) {
    std::string text = TextAt(43, side == WHITE ? 23 : 2, 17);
    return text.erase(text.find_last_not_of(' ') + 1);
}

class ColorCommands : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        maxSearchDepth = 1;  // the computer's moves are found at once
    }
    void TearDown() override {
        maxSearchDepth = MAX_SEARCH_DEPTH;
        flags.bothSides = 0;
        flags.forceMode = 0;
    }
    // The typed lines through the main loop, ended by the quit keyword.
    void Play(const std::string& lines) {
        platform::PushText((lines + quit).c_str());
        do PlayOneRound();
        while (!flags.quitRequested);
    }
};

}  // namespace

// Whenever the computer is asked to move it plays the colour on move; white
// and black hand it the turn when they give it that colour. In every case the
// record is a legal game, the user is on move afterwards, and the panel names
// the colour on move and who plays which.
TEST_F(ColorCommands, TheComputerAlwaysPlaysTheColorOnMove) {
    const struct {
        const char* lines;
        int plies;
        int16_t computer;
    } cases[] = {
        {"go\n", 1, WHITE},
        {"e4\ngo\n", 3, WHITE},
        {"force\ne4\nforce\ngo\n", 2, BLACK},
        {"force\ne4\ngo\n", 2, BLACK},
        {"force\ne4\ne5\nforce\ngo\n", 3, WHITE},
        {"change\n", 1, WHITE},
        {"e4\nchange\n", 3, WHITE},
        {"force\ne4\nchange\n", 2, BLACK},
        {"switch\n", 1, WHITE},
        {"e4\nswitch\n", 3, WHITE},
        {"force\ne4\nswitch\n", 2, BLACK},
        {"white\n", 1, WHITE},
        {"black\n", 0, BLACK},
        {"e4\nwhite\n", 3, WHITE},
        {"e4\nblack\n", 2, BLACK},
        {"force\ne4\ne5\nforce\nwhite\n", 3, WHITE},
        {"force\ne4\ne5\nforce\nblack\n", 2, BLACK},
        {"force\ne4\nblack\n", 2, BLACK},
        {"force\ne4\nwhite\ne5\n", 3, WHITE},
        {"both\n", 2, BLACK},
        {"e4\nboth\n", 4, BLACK},
        {"force\ne4\nboth\n", 3, WHITE},
        {"force\ne4\ne5\nd4\n", 3, WHITE},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        flags.ponderOff = 1;
        FullRedraw();
        Play(c.lines);
        EXPECT_EQ(game.gameCount, c.plies) << c.lines;
        EXPECT_EQ(computerColor, c.computer) << c.lines;
        EXPECT_EQ(opponentColor, ColorOnMove(game)) << c.lines;
        EXPECT_EQ(flags.forceMode, std::string(c.lines) == "force\ne4\ne5\nd4\n") << c.lines;
        EXPECT_EQ(RowFrom(43, 14), SideLine()) << c.lines;
        EXPECT_EQ(LabelOf(c.computer), Message(MSG_COMPUTER_LABEL)) << c.lines;
        EXPECT_EQ(LabelOf(static_cast<int16_t>(c.computer ^ 1)), Message(MSG_USER_WORD)) << c.lines;
        EXPECT_EQ(RecordFault(), "") << c.lines;
    }
}

// When the computer is mated it has no move; the user's side may not move
// again, and taking the mating move back gives the user that move again.
TEST_F(ColorCommands, AfterTheComputerIsMatedTheUserCannotMoveTwice) {
    const char* fen = "k7/7Q/1K6/8/8/8/8/8 w - - 0 1";
    StartInterfaceTest(fen);
    flags.ponderOff = 1;
    Play("h7b7\nb6c6\n");
    EXPECT_EQ(flags.gameOver, 1);
    EXPECT_EQ(game.gameCount, 1);
    EXPECT_EQ(StatusLine(), Message(MSG_MOVE_NOT_ACCEPTED));
    EXPECT_EQ(RowFrom(43, 14), SideLine());  // Black, mated, is on move
    EXPECT_EQ(ColorOnMove(game), BLACK);

    Play(Line(MSG_KEYWORD_UNDO) + "h7h1\n");  // check, but not mate
    EXPECT_EQ(game.gameCount, 2);
    EXPECT_EQ(opponentColor, WHITE);
    EXPECT_EQ(computerColor, BLACK);
    EXPECT_EQ(RecordFault(fen), "");
}

// --- Clocks ------------------------------------------------------------------

namespace {

// Stands for the thinking of each computer move: ten seconds pass on the
// test clock when the move is shown.
void (*showComputerMove)(const SearchResult& result) = nullptr;
void TenSecondsPerComputerMove(const SearchResult& result) {
    platform::SetClockCentiseconds(platform::ClockCentiseconds() + 1000);
    if (showComputerMove != nullptr) showComputerMove(result);
}

}  // namespace

// With a fixed time per move and no time control, the computer playing both
// sides gives every move its whole time: a move that starts with the time of
// the one before is cut short at the first depth the clock can stop.
TEST_F(ColorCommands, EveryMoveOfBothSidesHasItsOwnTime) {
    StartInterfaceTest("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    flags.ponderOff = 1;
    const int32_t savedMoveTime = fixedMoveTime;
    timeControlOn = 0;
    fixedMoveTime = 500;  // five seconds
    maxSearchDepth = FIRST_TIMED_DEPTH + 1;
    showComputerMove = engineReports.computerMove;
    engineReports.computerMove = TenSecondsPerComputerMove;
    flags.bothSides = 1;
    PlayOneRound();
    PlayOneRound();
    engineReports.computerMove = showComputerMove;
    fixedMoveTime = savedMoveTime;
    ASSERT_EQ(game.gameCount, 4);
    for (int ply = 1; ply <= game.gameCount; ply++) EXPECT_EQ(game.gameRecord[ply].depth, maxSearchDepth) << ply;
}

namespace {

// The clock field beside a colour's label, the board not turned: white's at
// row 23, black's at row 2.
std::string ClockOf(int16_t side) { return RowFrom(60, side == WHITE ? 23 : 2); }

}  // namespace

// Every command that draws the whole board again draws both clocks too.
TEST_F(Commands, FullRedrawsShowBothClocks) {
    saveFileName[0] = '\0';
    const struct {
        const char* what;
        std::string lines;
        const char* white;
        const char* black;
    } cases[] = {
        {"redraw", Line(MSG_KEYWORD_REDRAW), "5:00", "4:00"},
        {"redraw without clearing", Line(MSG_KEYWORD_REFRESH), "5:00", "4:00"},
        {"shading", Line(MSG_KEYWORD_SHADE), "5:00", "4:00"},
        {"coordinates", Line(MSG_KEYWORD_COORDINATES), "5:00", "4:00"},
        {"reverse", Line(MSG_KEYWORD_REVERSE), "4:00", "5:00"},  // turned: black's clock at the bottom
        {"help", Line(MSG_KEYWORD_HELP) + "\n", "5:00", "4:00"},
        {"remove", "e4\ne5\n" + Line(MSG_KEYWORD_REMOVE), "5:00", "4:00"},
        {"load", Line(MSG_KEYWORD_SAVE) + "clocks.sav\n" + Line(MSG_KEYWORD_LOAD) + "clocks.sav\n", "5:00", "4:00"},
        {"level menu", Line(MSG_KEYWORD_LEVEL) + "3\n", "30:00", "30:00"},
        {"editor", Line(MSG_KEYWORD_EDIT) + "e\n", "5:00", "4:00"},
    };
    platform::SetKeyWaitingHook([] { return false; });  // the help screen keeps the keys typed ahead
    for (const auto& c : cases) {
        StartInterfaceTest();
        flags.ponderOff = 1;
        bookUses = 0;
        timeControlOn = 1;
        clockLeft[WHITE] = 30000;
        clockLeft[BLACK] = 24000;
        flags.forceMode = 1;  // the moves typed here are answered by nobody
        platform::ResetScreen();
        platform::PushText((c.lines + quit).c_str());
        do ReadCommand();
        while (!flags.quitRequested);
        EXPECT_EQ(ClockOf(WHITE), c.white) << c.what;
        EXPECT_EQ(ClockOf(BLACK), c.black) << c.what;
    }
    platform::SetKeyWaitingHook(nullptr);
    flags.forceMode = 0;
    flags.boardReversed = 0;
    timeControlOn = 0;
}

// A new game, and a game from a typed FEN, start with the clocks of the time
// control in force, as at start-up, both shown; play had moved them on to a
// further period.
TEST_F(Commands, NewGamesStartWithFreshClocks) {
    const std::string commands[] = {Line(MSG_KEYWORD_NEW),
                                    Line(MSG_KEYWORD_SET_FEN) + "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\n"};
    for (const std::string& command : commands) {
        StartInterfaceTest();
        flags.ponderOff = 1;
        bookUses = 0;
        timeControlOn = 1;
        tcMoves = 40;
        tcMinutes = 5;
        tcSeconds = 0;
        KeepTimeControl();
        SetTimeControl(game);
        Turn("e4\n");
        clockLeft[WHITE] = 1234;
        movesLeft[WHITE] = 2;
        tcMoves = 20;
        tcMinutes = 1;
        platform::ResetScreen();
        Turn(command + quit);
        for (int16_t side : {WHITE, BLACK}) {
            EXPECT_EQ(clockLeft[side], 30000) << command << side;
            EXPECT_EQ(movesLeft[side], 40) << command << side;
            EXPECT_EQ(ClockOf(side), "5:00") << command << side;
        }
        EXPECT_EQ(tcMoves, 40) << command;
    }
    timeControlOn = 0;
    tcMoves = tcMinutes = 0;
    KeepTimeControl();
}

// A typed move that ends the game ends it where no search follows (force
// mode) as in play: the end is shown on the game-end row and the status
// line, the game is over, and a further move is refused. The position is
// given, then the moves typed.
TEST_F(ColorCommands, ATypedMoveThatEndsTheGameEndsItInForceModeAndInPlay) {
    const std::string repetition = "Kb1\nKb7\nKa1\nKa8\nKb1\nKb7\nKa1\nKa8\n";
    const struct {
        const char* fen;
        std::string moves;
        bool force;
        Msg end;  // the draw reason, or the mate's announcement
    } cases[] = {
        {"k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", "Qc8\n", true, MSG_COMPUTER_MATED},
        {"k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", "Qc7\n", true, MSG_STALEMATE},
        {"k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", "Qc7\n", false, MSG_STALEMATE},
        {"8/8/8/4k3/8/8/1q6/K7 w - - 0 1", "Kxb2\n", true, MSG_BARE_KINGS},
        {"8/8/8/4k3/8/8/1q6/K7 w - - 0 1", "Kxb2\n", false, MSG_BARE_KINGS},
        {"k7/7p/8/8/8/8/7P/K7 w - - 0 1", repetition, true, MSG_REPETITION},
        {"k7/7p/8/8/8/8/7P/K7 w - - 99 60", "Kb1\n", true, MSG_FIFTY_MOVE_RULE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen + (" " + c.moves));
        StartInterfaceTest(c.fen);
        flags.ponderOff = 1;
        flags.materialDrawCheck = 0;  // bare kings are named as such
        LoadTestLanguage();
        std::string expected = Message(c.end);
        if (c.end != MSG_COMPUTER_MATED) {
            char text[80];
            FormatMessage(text, sizeof text, MSG_GAME_DRAWN, Message(c.end));
            expected = text;
        }
        Play(std::string(c.force ? Line(MSG_KEYWORD_FORCE) : "") + c.moves);
        const int plies = game.gameCount;
        EXPECT_EQ(flags.gameOver, 1);
        EXPECT_EQ(RowFrom(43, 24), expected);
        EXPECT_EQ(StatusLine(), expected);
        Play("Kb2\n");
        EXPECT_EQ(game.gameCount, plies);
        EXPECT_EQ(StatusLine(), Message(MSG_MOVE_NOT_ACCEPTED));
    }
}
