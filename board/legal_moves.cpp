// Legal moves: the generator's moves that leave the mover's king unattacked,
// each tried and taken back with the position restored exactly.
#include "board/legal_moves.h"

#include "board/attack.h"
#include "board/board_check.h"
#include "board/move_gen.h"

void PositionSnapshot::Exchange(CopyDirection direction) {
    CopyState(enPassant, enPassantSquare, direction);
    CopyState(lastFrom, lastMoveFrom, direction);
    CopyState(lastTo, lastMoveTo, direction);
    CopyState(lists, pieceList, direction);
    CopyState(indexes, pieceIndex, direction);
    CopyState(counts, pieceCount, direction);
    CopyState(key, hashKey, direction);
    CopyState(lock, hashLock, direction);
}

void PositionSnapshot::Take() { Exchange(CopyDirection::IntoSnapshot); }
void PositionSnapshot::Restore() { Exchange(CopyDirection::BackToState); }

TrialMove::TrialMove(int16_t side, const MoveNode& move) : side_(side), move_(move) {
    before_.Take();
    int16_t scoreChange = 0;
    MakeMove(side_, move_, undo_, scoreChange);
}

TrialMove::~TrialMove() {
    UnmakeMove(side_, move_, undo_);
    before_.Restore();
}

bool KingInCheck(int16_t side) { return SquareAttacked(pieceList[side][0], static_cast<int16_t>(side ^ 1)) != 0; }

Msg PositionProblem(int16_t side) {
    if (!HasOneKingEach()) return MSG_NEEDS_ONE_KING_EACH;
    constexpr int LAST_RANK_START = 56;
    for (int f = 0; f < 8; f++)
        if (board[f] == PAWN || board[LAST_RANK_START + f] == PAWN) return MSG_PAWN_ON_END_RANK;
    // The derived state follows the board; the en-passant square that the
    // board was set up with is no part of it and stays.
    const int16_t enPassant = enPassantSquare;
    RebuildDerivedState();
    enPassantSquare = enPassant;
    return KingInCheck(static_cast<int16_t>(side ^ 1)) ? MSG_SIDE_NOT_TO_MOVE_IN_CHECK : MSG_NONE;
}

namespace {

// Whether the move, made for side, leaves side's king unattacked.
bool IsLegalMove(int16_t side, const MoveNode& move) {
    TrialMove trial(side, move);
    return !KingInCheck(side);
}

// The same move: squares and, for a promotion, the piece.
bool SameMove(const MoveNode& a, const MoveNode& b) {
    const int16_t kindMask = MOVE_PROMOTION | MOVE_PROMOTE_KIND;
    return a.from == b.from && a.to == b.to && (a.flags & kindMask) == (b.flags & kindMask);
}

}  // namespace

void ListLegalMoves(int16_t side, int16_t ply, LegalMoveList& list) {
    GenerateMoves(side, ply);
    // The trials below generate nothing, so the generated list stays put.
    list.count = 0;
    for (int i = treeStart[ply]; i < treeStart[ply + 1] && list.count < MOVES_PER_PLY; i++) {
        if (IsLegalMove(side, moveTree[i])) list.moves[list.count++] = moveTree[i];
    }
}

void ListRootLegalMoves(int16_t side, LegalMoveList& list) {
    treeStart[1] = 0;
    ListLegalMoves(side, 1, list);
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
