// Taking moves back, the board editor and the speed tests.
#include "ui/editing.h"

#include <cstdio>
#include <cstring>

#include "board/board_check.h"
#include "board/legal_moves.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "board/move_text.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/typed_text.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"

namespace {

constexpr int16_t otherColor[2] = {1, 0};
constexpr int EDIT_WORD_SIZE = 80;  // 79 characters and the terminator
constexpr int16_t GENERATOR_TEST_CALLS = 20000;
constexpr int16_t CAPTURE_TEST_CALLS = 30000;
constexpr int16_t SCORING_TEST_CALLS = 15000;

// The editor's panel: key letters in rows 3 to 5, the colour being placed
// in row 6 (the status line), the prompt and the answer in row 7.
constexpr int PANEL_COLUMN = 43;
constexpr int PLACING_ROW = 6;
constexpr int PROMPT_ROW = 7;
constexpr int EDIT_ANSWER_COLUMN = 67;

// A king that went two or more files along has castled.
bool IsCastling(int16_t f, int16_t t) { return game.board[t] == KING && distance[t][f] > 1; }

// King and rook stand where the castling put them, and the rook's start
// square is empty again.
bool CastlingFits(const GameRecordEntry& e, int16_t f, int16_t t) {
    int16_t side = game.color[t];
    if (e.capturedColor != side || f != kingStartSquare[side]) return false;
    int16_t rookTo, rookFrom;
    if (t == f + 2) {
        rookTo = static_cast<int16_t>(t - 1);
        rookFrom = static_cast<int16_t>(f + 3);
    } else if (t == f - 2) {
        rookTo = static_cast<int16_t>(t + 1);
        rookFrom = static_cast<int16_t>(f - 4);
    } else {
        return false;
    }
    return game.board[rookTo] == ROOK && game.color[rookTo] == side && game.color[rookFrom] == NEUTRAL;
}

// A pawn on the capturing rank, and the taken pawn's square empty.
bool EnPassantFits(int16_t f, int16_t t) {
    constexpr int16_t captureRank[2] = {5, 2};
    int16_t side = game.color[t];
    if (game.board[t] != PAWN || t / 8 != captureRank[side]) return false;
    int16_t taken = static_cast<int16_t>(f < t ? t - 8 : t + 8);
    return game.color[taken] == NEUTRAL;
}

// Whether the last record can be taken back on this board: the moved piece
// stands on its to-square and its from-square is empty. A record read from a
// file may not fit; the squares it names are never trusted beyond this.
bool RecordFitsBoard(const GameRecordEntry& e, int16_t f, int16_t t) {
    if (f == t || game.color[t] == NEUTRAL || game.color[f] != NEUTRAL) return false;
    if (IsCastling(f, t)) return CastlingFits(e, f, t);
    if (e.flags & MOVE_EN_PASSANT) return EnPassantFits(f, t);
    return true;
}

// Moves the piece of an ordinary move (or a promotion) back and restores
// what it captured. A result without one king per colour (a damaged record)
// is undone, and the answer is false.
bool MovePieceBack(const GameRecordEntry& e, int16_t f, int16_t t) {
    const Position before = game;
    if (e.flags & MOVE_PROMOTION) game.board[t] = PAWN;
    game.board[f] = game.board[t];
    game.color[f] = game.color[t];
    bool captured = e.capturedKind > EMPTY && e.capturedKind <= KING && e.capturedColor != NEUTRAL;
    game.board[t] = captured ? e.capturedKind : EMPTY;
    game.color[t] = captured ? static_cast<int16_t>(e.capturedColor & 1) : NEUTRAL;
    if (captured) game.squareMoveCount[t] -= 1;
    game.squareMoveCount[f] -= 1;
    if (HasOneKingEach(game)) return true;
    static_cast<Position&>(game) = before;
    return false;
}

// The editor's square word: a piece letter, a file letter and a rank digit.
void PlacePiece(const char* word, int16_t editColor) {
    if (word[0] == '\0' || word[1] < 'a' || word[1] > 'h' || word[2] < '1' || word[2] > '8') return;
    int16_t square = static_cast<int16_t>(8 * (word[2] - '1') + (word[1] - 'a'));
    int16_t kind = PieceKindOfLetter(word[0]);
    game.board[square] = kind;
    game.color[square] = kind == EMPTY ? NEUTRAL : editColor;
    DrawPiece(square);
}

void ClearBoard() {
    for (int16_t s = 0; s < 64; s++) {
        game.board[s] = EMPTY;
        game.color[s] = NEUTRAL;
        DrawPiece(s);
    }
}

void ShowEditorKeys() {
    const int rows[] = {3, 4, 5, PROMPT_ROW};
    const Msg messages[] = {MSG_EDITOR_END_KEY, MSG_EDITOR_CLEAR_KEY, MSG_EDITOR_SWITCH_KEY, MSG_EDITOR_PROMPT};
    for (int i = 0; i < 4; i++) {
        GotoXY(PANEL_COLUMN, rows[i]);
        ScreenPuts(Message(messages[i]));
    }
}

// Reads the editor's next word at column 67 of row 7, cut at 79 characters.
void ReadEditorWord(char* word) {
    GotoXY(EDIT_ANSWER_COLUMN, PROMPT_ROW);
    ClearToEol();
    FlushOutput();
    char line[EDIT_WORD_SIZE];
    ReadAnswerLine(line, sizeof line);
    FirstWord(line, word, EDIT_WORD_SIZE);
}

}  // namespace

void TakeBack() {
    if (game.gameCount < 1) return;
    const GameRecordEntry& e = game.gameRecord[game.gameCount];
    int16_t f = MoveFrom(e.move);
    int16_t t = MoveTo(e.move);
    if (!RecordFitsBoard(e, f, t)) {
        ShowMessage(Message(MSG_MOVE_NOT_ACCEPTED));
        return;
    }
    // The pieces go back; the derived state follows the board.
    int16_t mover = game.color[t];
    bool castling = IsCastling(f, t);
    if (castling) {
        TakeBackCastling(game, mover, f, t);
    } else if (!MovePieceBack(e, f, t)) {
        ShowMessage(Message(MSG_MOVE_NOT_ACCEPTED));
        return;
    }
    if (!castling && (e.flags & MOVE_EN_PASSANT)) EnPassantCapture(game, otherColor[mover], f, t, EP_RESTORE);
    else RebuildDerivedState(game);
    // The move counts again on the clock; the keys before the move.
    if (timeControlOn && tcMoves > 1) movesLeft[mover] += 1;
    game.hashKey = e.hashKey;
    game.hashLock = e.hashLock;
    game.gameCount -= 1;
    // The side whose move was taken back is on move again, and the user
    // plays it (the computer's move as a rule; the user's own when the
    // computer had no reply).
    SetColorOnMove(game, mover);
    opponentColor = mover;
    computerColor = static_cast<int16_t>(mover ^ 1);
    CheckBoard(game, "TakeBack");
    flags.gameOver = 0;
    game.searchDepth = 0;
    sideToMove = mover;
    ShowSideToMove();
    FullRedraw();
    if (flags.fromStartPosition) bookUses = BOOK_USES_FULL;
}

void EditBoard() {
    flags.fromStartPosition = 0;
    bookUses = 0;
    ClearScreen();
    FullRedraw();
    ShowEditorKeys();
    int16_t editColor = WHITE;
    char word[EDIT_WORD_SIZE];
    bool showColor = true;  // false while the refusal stands on the status line
    for (;;) {
        if (showColor) {
            GotoXY(PANEL_COLUMN, PLACING_ROW);
            ScreenPrintMessage(MSG_EDITOR_PLACING_COLOR, colorNames[editColor]);
            ClearToEol();
        }
        ReadEditorWord(word);
        if (word[0] == '\0') continue;
        showColor = true;
        if (word[0] == MessageChar(MSG_EDITOR_CLEAR_KEY, 0)) ClearBoard();
        if (word[0] == MessageChar(MSG_EDITOR_SWITCH_KEY, 0)) editColor = otherColor[editColor];
        PlacePiece(word, editColor);
        if (word[0] == MessageChar(MSG_EDITOR_END_KEY, 0)) {
            // The user moves first in the edited position.
            const Msg problem = PositionProblem(game, opponentColor);
            if (problem == MSG_NONE) break;
            ShowMessage(Message(problem));  // stay in the editor
            showColor = false;
        }
    }
    for (int s = 0; s < 64; s++) game.squareMoveCount[s] = game.board[s] == initialBoard[s] ? 0 : MOVED_SQUARE_COUNT;
    // The edited position starts a record of its own, with the user on move.
    game.gameCount = 0;
    SetColorOnMove(game, opponentColor);
    game.fiftyMoveBase = 1;
    ClearPositionCounts(game);
    game.searchDepth = 0;
    RebuildDerivedState(game);
    CheckBoard(game, "EditBoard");
    ClearScreen();
    FullRedraw();
}

void RunGeneratorTest(void (*generator)(Board& pos, int16_t side, int16_t ply), int16_t count) {
    int64_t t0 = platform::CalendarSeconds();
    for (int i = 0; i < count; i++) generator(game, opponentColor, 2);
    int64_t t1 = platform::CalendarSeconds();
    int32_t work = static_cast<int32_t>(count) * (game.treeStart[3] - game.treeStart[2]);
    elapsedTime = t1 == t0 ? 1 : static_cast<int32_t>((t1 - t0) * 100);
    ShowNodeRate(work);
}

namespace {

void RunScoringTest(int16_t (*scorer)(Evaluation& ev, int16_t side), int16_t count) {
    int64_t t0 = platform::CalendarSeconds();
    for (int i = 0; i < count; i++) scorer(game, opponentColor);
    int64_t t1 = platform::CalendarSeconds();
    elapsedTime = t1 == t0 ? 1 : static_cast<int32_t>((t1 - t0) * 100);
    ShowNodeRate(count);
}

}  // namespace

void RunSpeedTests() {
    ShowMessage(Message(MSG_SPEED_TEST_MOVES));
    RunGeneratorTest(GenerateMoves, GENERATOR_TEST_CALLS);
    ShowMessage(Message(MSG_SPEED_TEST_CAPTURES));
    RunGeneratorTest(GenerateCaptures, CAPTURE_TEST_CALLS);
    ShowMessage(Message(MSG_SPEED_TEST_EVALUATION));
    RunScoringTest(StaticScore, SCORING_TEST_CALLS);
}
