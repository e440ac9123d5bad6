// The board editor and the speed tests.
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
        if (word[0] == MessageChar(MSG_EDITOR_SWITCH_KEY, 0)) editColor = static_cast<int16_t>(editColor ^ 1);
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
