// The user's turn: thinking on the user's time, then reading command lines
// until a move is played, a command hands the turn over or quit is asked.
#include "ui/commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/move_text.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/score.h"
#include "core/typed_text.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "display/views.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/hash_file.h"
#include "search/repetition.h"
#include "search/search.h"
#include "search/time_control.h"
#include "strong/strong_search.h"
#include "ui/editing.h"
#include "ui/fen_commands.h"
#include "ui/game_files.h"
#include "ui/level_menu.h"
#include "ui/loading.h"
#include "ui/new_game.h"
#include "ui/notation.h"
#include "ui/pgn.h"
#include "ui/take_back.h"

namespace {

constexpr char BACKSPACE = 8;
constexpr char CARRIAGE_RETURN = 13;
constexpr int KEY_CHARACTER_MASK = 0x7F;

constexpr int16_t DEFAULT_LAZY_MARGIN = 90;  // lazyEvalMargin after a change of sides
constexpr int FIFTY_MOVE_RULE_PLIES = 100;   // plies without a capture or a pawn move that draw
constexpr int CLOCK_TICK_MS = 1000;          // the running clock is shown again after this wait

// Keys were waiting already when the last command line had been read.
bool keysTypedAhead = false;

// What a command did with the turn.
enum class CommandResult { NotTaken, TurnGoesOn, TurnEnds };

void Flip(int16_t& value) { value = value ? 0 : 1; }

// Shows a prompt on the status line and reads the answer into a number.
template <typename Number>
void PromptNumber(Msg prompt, Number& variable) {
    ShowMessage(Message(prompt));
    FlushOutput();
    ReadNumberAnswer(variable);
}

// The computer plays colour. When that is the colour on move, it moves: the
// turn ends.
CommandResult SetComputerColor(int16_t side) {
    computerColor = side;
    opponentColor = static_cast<int16_t>(side ^ 1);
    lazyEvalMargin = DEFAULT_LAZY_MARGIN;
    flags.forceMode = 0;
    game.searchDepth = 0;
    ShowPlayers();  // the labels name the new roles
    return computerColor == ColorOnMove(game) ? CommandResult::TurnEnds : CommandResult::TurnGoesOn;
}

// --- Command actions. `rest` is the line after the command word. ------------

CommandResult Redraw(const char*) {
    ClearScreen();
    FullRedraw();
    return CommandResult::TurnGoesOn;
}
CommandResult Nothing(const char*) { return CommandResult::TurnGoesOn; }
CommandResult Quit(const char*) {
    flags.quitRequested = 1;
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleThinking(const char*) {
    Flip(flags.showThinking);
    return CommandResult::TurnGoesOn;
}
CommandResult Edit(const char*) {
    EditBoard();
    return CommandResult::TurnGoesOn;
}
// The commands that hand the turn to the computer end force mode; the main
// loop then gives the computer the colour on move.
CommandResult ComputersTurn(const char*) {
    flags.forceMode = 0;
    return CommandResult::TurnEnds;
}
CommandResult ChangeColor(const char*) {
    flags.forceMode = 0;
    if (computerColor == WHITE) {
        computerColor = BLACK;
        opponentColor = WHITE;
    } else {
        computerColor = WHITE;
        opponentColor = BLACK;
    }
    ShowPlayers();
    return CommandResult::TurnEnds;
}
CommandResult Help(const char*) {
    ShowHelp();
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleMaterialDraw(const char*) {
    Flip(flags.materialDrawCheck);
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleStrongSearch(const char*) {
    gameSearch = StrongSearchPlaysGame() ? Search : StrongSearchOfGame;
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleForce(const char*) {
    Flip(flags.forceMode);
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleBook(const char*) {
    bookUses = bookUses == 0 ? BOOK_USES_FULL : 0;
    return CommandResult::TurnGoesOn;
}
CommandResult StartNewGame(const char*) {
    NewGame();
    RestartClocks(game);
    FullRedraw();
    return CommandResult::TurnGoesOn;
}
CommandResult List(const char*) {
    ListGame();
    return CommandResult::TurnGoesOn;
}
CommandResult Level(const char*) {
    SelectLevel();
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleHash(const char*) {
    Flip(flags.ttEnabled);
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleBeep(const char*) {
    Flip(flags.beepOn);
    return CommandResult::TurnGoesOn;
}
// Two numbers after the command word: the computer's clock time and its
// moves to the next time control; 0, a negative number or nothing leaves a
// value as it is. The clocks are drawn again with the new time.
CommandResult SetClock(const char* rest) {
    int32_t time = 0;
    int32_t moves = 0;
    const char* end = rest;
    if (ParseNumber(rest, time, &end)) ParseNumber(end, moves);
    if (time > 0) clockLeft[computerColor] = time;
    if (moves > 0) movesLeft[computerColor] = static_cast<int16_t>(std::min<int32_t>(moves, INT16_MAX));
    if (time > 0 || moves > 0) FullRedraw();
    return CommandResult::TurnGoesOn;
}
CommandResult LowerWindows(const char*) {
    PromptNumber(MSG_LOWER_WINDOW_WHITE_PROMPT, alphaWindowWhite);
    PromptNumber(MSG_LOWER_WINDOW_BLACK_PROMPT, alphaWindowBlack);
    return CommandResult::TurnGoesOn;
}
CommandResult UpperWindows(const char*) {
    PromptNumber(MSG_UPPER_WINDOW_WHITE_PROMPT, betaWindowWhite);
    PromptNumber(MSG_UPPER_WINDOW_BLACK_PROMPT, betaWindowBlack);
    return CommandResult::TurnGoesOn;
}
CommandResult ToggleRecapture(const char*) {
    Flip(flags.captureExtensionOn);
    return CommandResult::TurnGoesOn;
}
CommandResult Hint(const char*) {
    ShowHint();
    return CommandResult::TurnGoesOn;
}
// The computer plays the colour on move (the user's) at once, and the main
// loop goes on with the other.
CommandResult BothSides(const char*) {
    if (flags.gameOver) return CommandResult::NotTaken;
    flags.bothSides = flags.bothSides ? 0 : 1;
    flags.forceMode = 0;
    game.searchDepth = 0;
    UpdateElapsedTime(game, 1);
    SelectMove(game, ColorOnMove(game), SEARCH_PLAY);
    return CommandResult::TurnEnds;
}
CommandResult Reverse(const char*) {
    Flip(flags.boardReversed);
    ClearScreen();
    FullRedraw();
    return CommandResult::TurnGoesOn;
}
CommandResult SwitchSides(const char*) {
    opponentColor ^= 1;
    computerColor ^= 1;
    lazyEvalMargin = DEFAULT_LAZY_MARGIN;
    flags.forceMode = 0;
    game.searchDepth = 0;
    ShowPlayers();
    return CommandResult::TurnEnds;
}
CommandResult ComputerBlack(const char*) { return SetComputerColor(BLACK); }
CommandResult ComputerWhite(const char*) { return SetComputerColor(WHITE); }
// Takes back the last moves, or says that the game has fewer.
CommandResult TakeBackMoves(int moves) {
    if (game.gameCount < moves) {
        ShowMessage(Message(MSG_NOTHING_TO_TAKE_BACK));
        return CommandResult::TurnGoesOn;
    }
    for (int i = 0; i < moves; i++) TakeBack();
    return CommandResult::TurnGoesOn;
}
CommandResult Undo(const char*) { return TakeBackMoves(1); }
CommandResult Remove(const char*) { return TakeBackMoves(2); }
CommandResult Load(const char*) {
    LoadGame();
    return CommandResult::TurnGoesOn;
}
CommandResult LoadPositionFile(const char*) {
    LoadPosition();
    return CommandResult::TurnGoesOn;
}
CommandResult Save(const char*) {
    SaveGame();
    return CommandResult::TurnGoesOn;
}
CommandResult SavePgn(const char*) {
    SavePgnGame();
    return CommandResult::TurnGoesOn;
}
CommandResult ShowPositionFen(const char*) {
    ShowFen();
    return CommandResult::TurnGoesOn;
}
CommandResult StartFromTypedFen(const char*) {
    EnterFen();
    return CommandResult::TurnGoesOn;
}
CommandResult Depth(const char*) {
    PromptNumber(MSG_DEPTH_LIMIT_PROMPT, maxSearchDepth);
    timeControlOn = maxSearchDepth <= 0 ? 1 : 0;
    return CommandResult::TurnGoesOn;
}
CommandResult HashFileLimits(const char*) {
    PromptNumber(MSG_HASH_FILE_MIN_DEPTH_PROMPT, hashFileMinDepth);
    PromptNumber(MSG_HASH_FILE_MOVE_LIMIT_PROMPT, hashFileMoveLimit);
    return CommandResult::TurnGoesOn;
}
CommandResult Random(const char*) {
    randomRange = 1;
    return CommandResult::TurnGoesOn;
}
CommandResult Easy(const char*) {
    Flip(flags.ponderOff);
    return CommandResult::TurnGoesOn;
}
CommandResult Contempt(const char*) {
    PromptNumber(MSG_CONTEMPT_PROMPT, contempt);
    return CommandResult::TurnGoesOn;
}
CommandResult EvaluationMargin(const char*) {
    PromptNumber(MSG_EVALUATION_MARGIN_PROMPT, lazyEvalMargin);
    return CommandResult::TurnGoesOn;
}
CommandResult Shading(const char*) {
    Flip(flags.pieceShading);
    FullRedraw();
    return CommandResult::TurnGoesOn;
}
// Where the terminal shows no colours the board stays shaded, and the
// status line says why.
CommandResult ToggleBoardColors(const char*) {
    if (!SetBoardColors(!BoardInColor())) ShowMessage(Message(MSG_NO_COLORS));
    FullRedraw();
    return CommandResult::TurnGoesOn;
}
CommandResult Coordinates(const char*) {
    Flip(flags.showCoordinates);
    FullRedraw();
    return CommandResult::TurnGoesOn;
}
CommandResult RedrawBoard(const char*) {
    FullRedraw();
    return CommandResult::TurnGoesOn;
}
CommandResult SpeedTests(const char*) {
    RunSpeedTests();
    return CommandResult::TurnGoesOn;
}
CommandResult PositionScores(const char*) {
    ShowPositionScores();
    return CommandResult::TurnGoesOn;
}
CommandResult PieceOnEverySquare(const char*) {
    ShowPieceSquareScores();
    return CommandResult::TurnGoesOn;
}
template <SquareTable& (*table)(Evaluation&)>
CommandResult Table(const char*) {
    ShowSquareTable(table(game));
    return CommandResult::TurnGoesOn;
}

// A keyword is a message of the language file, or one of the six fixed
// words of the table views (whose message is MSG_NONE).
struct Command {
    Msg keyword;
    const char* fixedWord;
    CommandResult (*action)(const char* rest);
};

// In the order in which a word is compared.
const Command commandTable[] = {
    {MSG_KEYWORD_REDRAW, nullptr, Redraw},
    {MSG_KEYWORD_SKIP, nullptr, Nothing},
    {MSG_KEYWORD_QUIT, nullptr, Quit},
    {MSG_KEYWORD_EXIT, nullptr, Quit},
    {MSG_KEYWORD_SHOW_THINKING, nullptr, ToggleThinking},
    {MSG_KEYWORD_EDIT, nullptr, Edit},
    {MSG_KEYWORD_SETUP, nullptr, Edit},
    {MSG_KEYWORD_GO, nullptr, ComputersTurn},
    {MSG_KEYWORD_CHANGE, nullptr, ChangeColor},
    {MSG_KEYWORD_HELP, nullptr, Help},
    {MSG_KEYWORD_DRAW_CHECK, nullptr, ToggleMaterialDraw},
    {MSG_KEYWORD_FORCE, nullptr, ToggleForce},
    {MSG_KEYWORD_STRONG, nullptr, ToggleStrongSearch},
    {MSG_KEYWORD_BOOK, nullptr, ToggleBook},
    {MSG_KEYWORD_NEW, nullptr, StartNewGame},
    {MSG_KEYWORD_LIST, nullptr, List},
    {MSG_KEYWORD_LEVEL, nullptr, Level},
    {MSG_KEYWORD_MENU, nullptr, Level},
    {MSG_KEYWORD_HASH, nullptr, ToggleHash},
    {MSG_KEYWORD_BEEP, nullptr, ToggleBeep},
    {MSG_KEYWORD_SET_CLOCK, nullptr, SetClock},
    {MSG_KEYWORD_ALPHA, nullptr, LowerWindows},
    {MSG_KEYWORD_BETA, nullptr, UpperWindows},
    {MSG_KEYWORD_RECAPTURE, nullptr, ToggleRecapture},
    {MSG_KEYWORD_HINT, nullptr, Hint},
    {MSG_KEYWORD_BOTH, nullptr, BothSides},
    {MSG_KEYWORD_REVERSE, nullptr, Reverse},
    {MSG_KEYWORD_SWITCH, nullptr, SwitchSides},
    {MSG_KEYWORD_BLACK, nullptr, ComputerBlack},
    {MSG_KEYWORD_WHITE, nullptr, ComputerWhite},
    {MSG_KEYWORD_UNDO, nullptr, Undo},
    {MSG_KEYWORD_REMOVE, nullptr, Remove},
    {MSG_KEYWORD_LOAD, nullptr, Load},
    {MSG_KEYWORD_POSITION, nullptr, LoadPositionFile},
    {MSG_KEYWORD_SAVE, nullptr, Save},
    {MSG_KEYWORD_PGN, nullptr, SavePgn},
    {MSG_KEYWORD_SHOW_FEN, nullptr, ShowPositionFen},
    {MSG_KEYWORD_SET_FEN, nullptr, StartFromTypedFen},
    {MSG_KEYWORD_DEPTH, nullptr, Depth},
    {MSG_KEYWORD_HASH_FILE, nullptr, HashFileLimits},
    {MSG_KEYWORD_RANDOM, nullptr, Random},
    {MSG_KEYWORD_EASY, nullptr, Easy},
    {MSG_KEYWORD_CONTEMPT, nullptr, Contempt},
    {MSG_KEYWORD_MARGIN, nullptr, EvaluationMargin},
    {MSG_KEYWORD_SHADE, nullptr, Shading},
    {MSG_KEYWORD_COLORS, nullptr, ToggleBoardColors},
    {MSG_KEYWORD_COORDINATES, nullptr, Coordinates},
    {MSG_KEYWORD_REFRESH, nullptr, RedrawBoard},
    {MSG_KEYWORD_SPEED, nullptr, SpeedTests},
    {MSG_KEYWORD_SCORES, nullptr, PositionScores},
    {MSG_KEYWORD_PIECE_MAP, nullptr, PieceOnEverySquare},
    {MSG_NONE, "Mwpawn", Table<Mwpawn>},
    {MSG_NONE, "Mbpawn", Table<Mbpawn>},
    {MSG_NONE, "Mwknight", Table<Mwknight>},
    {MSG_NONE, "Mbknight", Table<Mbknight>},
    {MSG_NONE, "Mwbishop", Table<Mwbishop>},
    {MSG_NONE, "Mbbishop", Table<Mbbishop>},
};

// Carries out the first command whose keyword equals the word exactly.
CommandResult RunCommand(const char* word, const char* rest) {
    for (const Command& command : commandTable) {
        const char* keyword = command.fixedWord ? command.fixedWord : Message(command.keyword);
        if (std::strcmp(word, keyword) != 0) continue;
        CommandResult result = command.action(rest);
        if (result != CommandResult::NotTaken) return result;
    }
    return CommandResult::NotTaken;
}

// Letters, digits, "-" and the blank, and the signs of standard move
// notation (e8=Q, Qxf7+, Qf7#, Nf3!?); every other key is ignored.
bool IsLineCharacter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == ' ' ||
           ch == '=' || ch == '+' || ch == '#' || ch == '!' || ch == '?';
}

// A word that is no command is the user's move. None is taken once the game
// is over, nor while the colour on move is not the user's: the computer has
// no move there (it is mated), and the user's side must not move twice.
bool PlayUsersMove(const char* word) {
    bool played = false;
    if (!flags.gameOver && opponentColor == ColorOnMove(game)) {
        played = PlayTypedMove(word) != 0;
    } else {
        ShowMessage(Message(MSG_MOVE_NOT_ACCEPTED));
    }
    game.searchDepth = 0;
    return played;
}

// A pawn's move to the first or last rank: not played for thinking ahead.
bool IsPromotionMove(int16_t move) {
    int from = MoveFrom(move);
    int rank = MoveTo(move) >> 3;
    return IsBoardSquare(from) && game.board[from] == PAWN && (rank == 0 || rank == 7);
}

// Plays the predicted reply, searches the position after it silently
// until a key ends the search, and takes the reply back. True when it ran
// (the prompt is then on the screen already).
bool ThinkOnUsersTime() {
    if (hintMove == 0 || flags.ponderOff || flags.forceMode || IsPromotionMove(hintMove)) {
        return false;
    }
    FlushOutput();
    clockStart = platform::ClockCentiseconds();
    if (flags.showThinking) ShowHint();
    // The prompt goes up before the predicted reply is made, so that the
    // panel shows the user's own move number while the search runs.
    ShowSideToMove();
    ShowPrompt();
    // The reply must be a legal move of the user's, and the record must have
    // room for it.
    LegalMoveList legal;
    ListRootLegalMoves(game, opponentColor, legal);
    const int reply = FindMoveByWord(legal, hintMove);
    if (reply < 0 || game.gameCount >= MAX_GAME_PLIES) return false;
    {
        const TrialMove predicted(game, opponentColor, legal.moves[reply]);
        game.searchDepth = 0;
        SelectMove(game, computerColor, SEARCH_PONDER);
    }
    game.searchDepth = 0;
    return true;
}

// What ends the game in the position on the board with side on move, found
// without a search: mate, stalemate, threefold repetition, the fifty-move
// rule, the game's length limit or the men left. It is put into bestNode as
// a search puts it (the mate's score, or MOVE_DRAW with drawMessage), for
// the game-end line. False while the game goes on.
bool RecogniseGameEnd(int16_t side) {
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    int16_t repetitions = 0;
    CountRepetitions(game, repetitions);
    Msg draw = MaterialDraw(game);
    if (legal.count == 0 && KingInCheck(game, side)) draw = MSG_NONE;
    else if (legal.count == 0) draw = MSG_STALEMATE;
    else if (repetitions >= 2) draw = MSG_REPETITION;
    else if (HalfmoveClock(game) >= FIFTY_MOVE_RULE_PLIES) draw = MSG_FIFTY_MOVE_RULE;
    else if (game.gameCount >= MAX_GAME_PLIES) draw = MSG_GAME_LENGTH_LIMIT;
    const bool mated = legal.count == 0 && draw == MSG_NONE;
    if (!mated && draw == MSG_NONE) return false;
    game.bestNode = MoveNode{};
    game.bestNode.score = MATED_SCORE;
    if (draw != MSG_NONE) {
        game.bestNode.flags = MOVE_DRAW;
        game.drawMessage = Message(draw);
        game.gameRecord[game.gameCount].flags |= MOVE_DRAW;
    }
    return true;
}

// A typed move that ends the game ends it as the computer's move would: in
// force mode no search follows to find the end, and in play the computer
// has nothing to answer.
void EndGameAfterTypedMove() {
    if (!RecogniseGameEnd(ColorOnMove(game))) return;
    flags.gameOver = 1;
    hintMove = 0;
    ShowGameEnd();
}

// Until a key comes, the clock of the side on move runs on the screen, once
// a second, while the game goes on.
void WaitShowingClock() {
    while (!platform::WaitForKey(CLOCK_TICK_MS))
        if (!flags.gameOver) ShowRunningClock();
}

}  // namespace

int16_t ReadLine(char* buffer) {
    int length = 0;
    buffer[0] = '\0';
    // The line holds up to 79 characters; only those that fit on the rest of
    // the cursor's row are echoed, so a long line never runs onto the board.
    const int echoRoom = platform::EchoRoom();
    for (;;) {
        WaitShowingClock();
        uint16_t key = platform::ReadKey();
        char ch = static_cast<char>(key & KEY_CHARACTER_MASK);
        if (IsLineCharacter(ch)) {
            // A full line takes no further characters.
            if (length < COMMAND_LINE_SIZE - 1) {
                if (length < echoRoom) PutChar(ch);
                buffer[length++] = ch;
            }
        } else if (ch == BACKSPACE) {
            if (length > 0) {
                buffer[--length] = '\0';
                if (length < echoRoom) PutChar(BACKSPACE);
            }
        } else if (key == platform::KEY_ALT_X) {
            buffer[length] = '\0';
            return -1;
        } else if (ch == CARRIAGE_RETURN) {
            buffer[length] = '\0';
            return 0;
        }
    }
}

void ReadCommand() {
    // The panel names the colour on move (the user's, unless the game is over).
    flags.quitRequested = 0;
    bool turnDone = false;
    bool movePlayed = false;
    // A key pressed during the computer's search (or its play of both
    // sides) stopped it and did its work there: it is no part of the next
    // line. Keys typed ahead before the search are the user's next line.
    if (keyStoppedSearch && !keysTypedAhead && platform::KeyWaiting()) platform::ReadKey();
    keyStoppedSearch = false;
    sideToMove = ColorOnMove(game);
    // Think on the user's time while the predicted reply waits.
    bool skipPrompt = ThinkOnUsersTime();
    // Read command lines until one ends the turn.
    char line[COMMAND_LINE_SIZE];
    char word[COMMAND_LINE_SIZE];
    while (!turnDone && !flags.quitRequested) {
        sideToMove = ColorOnMove(game);
        if (!skipPrompt) {
            ShowSideToMove();
            ShowPrompt();
        }
        skipPrompt = false;
        FlushOutput();
        int16_t status = ReadLine(line);
        keysTypedAhead = platform::KeyWaiting();
        ClearShownFen();  // a FEN shown stands until the next command
        const char* rest = FirstWord(line, word, sizeof word);
        if (status < 0) ExitProgram();
        if (word[0] == '\0') continue;
        CommandResult result = RunCommand(word, rest);
        if (result == CommandResult::NotTaken) {
            movePlayed = PlayUsersMove(word);
            turnDone = movePlayed;
        } else {
            turnDone = result == CommandResult::TurnEnds;
        }
    }
    // Book the turn's time; in force mode the user plays the other colour
    // after a move, and the labels follow.
    UpdateElapsedTime(game, 1);
    if (flags.forceMode && movePlayed) {
        computerColor = opponentColor;
        opponentColor ^= 1;
        ShowPlayers();
    }
    if (movePlayed) EndGameAfterTypedMove();
}
