#include "ui/record_replay.h"

#include <cstring>

#include "board/legal_moves.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"
#include "search/search.h"

namespace {

// The legal move of side that a game-record entry names, if there is one.
bool FindRecordedMove(int16_t side, const GameRecordEntry& entry, MoveNode& move) {
    const int16_t from = MoveFrom(entry.move);
    const int16_t to = MoveTo(entry.move);
    const int16_t promotion = (entry.flags & MOVE_PROMOTION) ? (entry.flags & MOVE_PROMOTE_KIND) : EMPTY;
    LegalMoveList legal;
    ListLegalMoves(game, side, SAN_PLY, legal);
    for (int i = 0; i < legal.count; i++) {
        const MoveNode& node = legal.moves[i];
        const int16_t kind = (node.flags & MOVE_PROMOTION) ? (node.flags & MOVE_PROMOTE_KIND) : EMPTY;
        if (node.from == from && node.to == to && kind == promotion) {
            move = node;
            return true;
        }
    }
    return false;
}

// Whether the record's last entry, a move of mover, can be taken back on
// this board without leaving it broken: the piece stands on its to-square,
// its from-square is empty, and a castling rook, a pawn taken en passant, a
// promotion and a captured piece fit where they go. A record read from a
// game file may not fit; its squares are never trusted beyond this.
bool RecordedMoveFits(const GameRecordEntry& e, int16_t mover) {
    const int16_t from = MoveFrom(e.move);
    const int16_t to = MoveTo(e.move);
    const int16_t other = static_cast<int16_t>(mover ^ 1);
    if (from == to || game.color[to] != mover || game.color[from] != NEUTRAL) return false;
    if (e.flags & MOVE_CASTLE) {
        const bool kingSide = to == from + 2;
        if (game.board[to] != KING || from != kingStartSquare[mover] || (!kingSide && to != from - 2)) return false;
        const int16_t rookTo = kingSide ? to - 1 : to + 1;
        const int16_t rookFrom = kingSide ? from + 3 : from - 4;
        return game.board[rookTo] == ROOK && game.color[rookTo] == mover && game.color[rookFrom] == NEUTRAL;
    }
    if (e.flags & MOVE_PROMOTION) {
        const int16_t kind = e.flags & MOVE_PROMOTE_KIND;
        if (kind < KNIGHT || kind > QUEEN || game.board[to] != kind || (from >> 3) != seventhRank[mover]) return false;
    }
    // Room in the piece list for a piece put back.
    const bool putsBack = e.capturedColor != NEUTRAL || (e.flags & MOVE_EN_PASSANT);
    if (putsBack && game.pieceCount[other] >= 15) return false;
    if (e.flags & MOVE_EN_PASSANT) {
        const int16_t taken = mover == WHITE ? to - 8 : to + 8;
        return game.board[to] == PAWN && (to >> 3) == (mover == WHITE ? 5 : 2) && game.color[taken] == NEUTRAL;
    }
    if (e.capturedColor == NEUTRAL) return true;
    return e.capturedColor == other && e.capturedKind >= PAWN && e.capturedKind <= QUEEN;
}

// Takes back the record's last entry, a move of mover, when it fits.
bool TakeBackRecordedMove(int16_t mover) {
    const GameRecordEntry& e = game.gameRecord[game.gameCount];
    if (!RecordedMoveFits(e, mover)) return false;
    MoveNode node{};
    node.from = MoveFrom(e.move);
    node.to = MoveTo(e.move);
    node.flags = e.flags;
    // A castling or an en-passant capture puts nothing back on its to-square.
    const bool captured = !(e.flags & (MOVE_CASTLE | MOVE_EN_PASSANT)) && e.capturedColor != NEUTRAL;
    MoveUndo undo{};
    undo.capturedKind = captured ? e.capturedKind : EMPTY;
    undo.capturedColor = captured ? e.capturedColor : NEUTRAL;
    UnmakeMove(game, mover, node, undo);
    return true;
}

}  // namespace

int16_t TakeBackRecord(int16_t side) {
    for (int taken = 0; game.gameCount > 0 && taken < MAX_GAME_PLIES; taken++) {
        if (!TakeBackRecordedMove(static_cast<int16_t>(side ^ 1))) break;
        side ^= 1;
    }
    return side;
}

bool ReplayRecord(const Position& kept, int16_t side, char (*notation)[SAN_SIZE]) {
    for (int ply = game.gameCount + 1, index = 0; ply <= kept.gameCount; ply++, index++) {
        MoveNode move;
        if (!FindRecordedMove(side, kept.gameRecord[ply], move)) return false;
        if (notation != nullptr) WriteSan(game, side, move, notation[index]);
        MoveUndo undo;
        int16_t scoreChange = 0;
        MakeMove(game, side, move, undo, scoreChange);
        side ^= 1;
    }
    return std::memcmp(game.board, kept.board, sizeof game.board) == 0 &&
           std::memcmp(game.color, kept.color, sizeof game.color) == 0;
}
