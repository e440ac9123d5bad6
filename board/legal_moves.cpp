// Legal moves: the generator's moves that leave the mover's king unattacked,
// each tried and taken back with the position restored exactly.
#include "board/legal_moves.h"

#include "board/attack.h"
#include "board/board_check.h"
#include "board/move_gen.h"

TrialMove::TrialMove(Position& pos, int16_t side, const MoveNode& move) : pos_(pos), before_(pos) {
    MoveUndo undo;
    int16_t scoreChange = 0;
    MakeMove(pos_, side, move, undo, scoreChange);
}

TrialMove::~TrialMove() { pos_ = before_; }

bool KingInCheck(const Position& pos, int16_t side) {
    return SquareAttacked(pos, pos.pieceList[side][0], static_cast<int16_t>(side ^ 1)) != 0;
}

Msg PositionProblem(Position& pos, int16_t side) {
    if (!HasOneKingEach(pos)) return MSG_NEEDS_ONE_KING_EACH;
    constexpr int LAST_RANK_START = 56;
    for (int f = 0; f < 8; f++)
        if (pos.board[f] == PAWN || pos.board[LAST_RANK_START + f] == PAWN) return MSG_PAWN_ON_END_RANK;
    // The derived state follows the board; the en-passant square that the
    // board was set up with is no part of it and stays.
    const int16_t enPassant = pos.enPassantSquare;
    RebuildDerivedState(pos);
    pos.enPassantSquare = enPassant;
    return KingInCheck(pos, static_cast<int16_t>(side ^ 1)) ? MSG_SIDE_NOT_TO_MOVE_IN_CHECK : MSG_NONE;
}

namespace {

// Whether the move, made for side, leaves side's king unattacked.
bool IsLegalMove(Position& pos, int16_t side, const MoveNode& move) {
    TrialMove trial(pos, side, move);
    return !KingInCheck(pos, side);
}

// The same move: squares and, for a promotion, the piece.
bool SameMove(const MoveNode& a, const MoveNode& b) {
    const int16_t kindMask = MOVE_PROMOTION | MOVE_PROMOTE_KIND;
    return a.from == b.from && a.to == b.to && (a.flags & kindMask) == (b.flags & kindMask);
}

}  // namespace

void ListLegalMoves(Board& pos, int16_t side, int16_t ply, LegalMoveList& list) {
    GenerateMoves(pos, side, ply);
    // The trials below generate nothing, so the generated list stays put.
    list.count = 0;
    for (int i = pos.treeStart[ply]; i < pos.treeStart[ply + 1] && list.count < MOVES_PER_PLY; i++) {
        if (IsLegalMove(pos, side, pos.moveTree[i])) list.moves[list.count++] = pos.moveTree[i];
    }
}

void ListRootLegalMoves(Board& pos, int16_t side, LegalMoveList& list) {
    pos.treeStart[1] = 0;
    ListLegalMoves(pos, side, 1, list);
}

int FindMove(const LegalMoveList& list, const MoveNode& move) {
    for (int i = 0; i < list.count; i++)
        if (SameMove(list.moves[i], move)) return i;
    return -1;
}

int FindMoveByWord(const LegalMoveList& list, int16_t word) {
    for (int i = 0; i < list.count; i++)
        if (MoveWord(list.moves[i]) == word) return i;
    return -1;
}
