// Taking the last move of the game record back on the board.
#include "ui/take_back.h"

#include "board/board_check.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "display/board_display.h"
#include "search/search.h"
#include "search/time_control.h"
#include "ui/editing.h"

namespace {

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
    if (!castling && (e.flags & MOVE_EN_PASSANT))
        EnPassantCapture(game, static_cast<int16_t>(mover ^ 1), f, t, EP_RESTORE);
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
