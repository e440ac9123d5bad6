// The user's typed moves played: a word is a move when it names exactly one
// generated move (board/typed_move.h) and leaves the user's king safe.
#include "ui/notation.h"

#include "board/attack.h"
#include "board/move_text.h"
#include "board/typed_move.h"
#include "core/language.h"
#include "display/board_display.h"
#include "search/search.h"
#include "search/time_control.h"

namespace {

constexpr int USER_MOVE_PLY = 2;  // the user's moves are generated at this ply

// Shows the played move and books its time and irreversibility.
void RecordPlayedMove(const MoveNode& move) {
    const int from = move.from;
    const int to = move.to;
    UpdateDisplay(from, to, 0, move.flags);
    if (game.board[to] == PAWN || (move.flags & (MOVE_CAPTURE | MOVE_CASTLE))) {
        game.fiftyMoveBase = game.gameCount;
        ClearPositionCounts(game);
    }
    GameRecordEntry& entry = game.gameRecord[game.gameCount];
    entry.score = 0;
    entry.depth = 0;
    entry.nodes = 0;
    UpdateElapsedTime(game, 1);
    // After thinking on the user's time the search output is off; the
    // user's clock is shown all the same, before the move is charged to it.
    if (game.quietSearch) ShowClock();
    entry.time = static_cast<int16_t>(elapsedTime);
    if (timeControlOn) {
        clockLeft[opponentColor] -= elapsedTime;
        movesLeft[opponentColor] -= 1;
    }
}

}  // namespace

int16_t PlayTypedMove(const char* text) {
    // The game record ends at the length limit: no further move fits.
    if (game.gameCount >= MAX_GAME_PLIES) {
        ShowMessage(Message(MSG_GAME_LENGTH_LIMIT));
        return 0;
    }
    // Exactly one generated move must carry the text among its forms.
    const TypedMoveMatch match = FindTypedMove(game, opponentColor, USER_MOVE_PLY, text);
    if (match.count != 1) {
        ShowMessage(Message(MSG_MOVE_NOT_ACCEPTED));
        if (match.count > 1) ShowMessage(Message(MSG_MOVE_AMBIGUOUS));
        return 0;
    }
    // Play it; a move that leaves the own king attacked is taken back.
    const MoveNode& move = match.move;
    MoveUndo undo;
    int16_t scoreChange = 0;
    MakeMove(game, opponentColor, move, undo, scoreChange);
    if (SquareAttacked(game, game.pieceList[opponentColor][0], computerColor)) {
        UnmakeMove(game, opponentColor, move, undo);
        ShowMessage(Message(MSG_KING_LEFT_IN_CHECK));
        return 0;
    }
    // The user's move: show it, book it, charge the clock.
    RecordPlayedMove(move);
    FormatMove(game, move.from, move.to, 0, moveTexts);
    return MoveWord(move.from, move.to);
}
