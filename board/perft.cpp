#include "board/perft.h"

#include "board/attack.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"

namespace {

inline int Sign(int v) { return (v > 0) - (v < 0); }

// A move of a piece other than the king, made while the king is not in
// check, exposes the king only when the piece is pinned: it stands on a line
// from the king with nothing in between, the first piece beyond it on that
// line is an enemy slider that moves along such lines, and the move leaves
// the line. En-passant captures, which take a second piece off the board,
// are left to the full test.
bool LeavesPin(Position& pos, const MoveNode& node, int king, int16_t opponent) {
    const int df = (node.from & 7) - (king & 7), dr = (node.from >> 3) - (king >> 3);
    if (!(df == 0 || dr == 0 || df == dr || df == -dr)) return false;
    const int stepFile = Sign(df), stepRank = Sign(dr);
    int file = (king & 7) + stepFile, rank = (king >> 3) + stepRank;
    for (; 8 * rank + file != node.from; file += stepFile, rank += stepRank)
        if (pos.color[8 * rank + file] != NEUTRAL) return false;
    for (file += stepFile, rank += stepRank; file >= 0 && file < 8 && rank >= 0 && rank < 8;
         file += stepFile, rank += stepRank) {
        const int s = 8 * rank + file;
        if (pos.color[s] == NEUTRAL) continue;
        const int16_t lineMover = (stepFile == 0 || stepRank == 0) ? ROOK : BISHOP;
        if (pos.color[s] != opponent || (pos.board[s] != QUEEN && pos.board[s] != lineMover)) return false;
        // Pinned: legal only along the line, up to and including the pinner.
        const int tf = (node.to & 7) - (king & 7), tr = (node.to >> 3) - (king >> 3);
        return !(Sign(tf) == stepFile && Sign(tr) == stepRank && (tf * stepRank == tr * stepFile));
    }
    return false;
}

// Whether the move must be made and the king tested to know it is legal.
inline bool NeedsKingTest(const MoveNode& node, int king, bool inCheck) {
    return inCheck || node.from == king || (node.flags & MOVE_EN_PASSANT);
}

// Moves are generated right after the parent move is made, while its
// en-passant square is valid; a take-back clears that square, so it is put
// back for each sibling. At the last ply the moves that need no king test
// are counted without being made (bulk counting).
uint64_t PerftNode(Board& pos, int16_t side, int depth, int16_t ply) {
    GenerateMoves(pos, side, ply);
    const int16_t enPassant = pos.enPassantSquare;
    const int16_t first = pos.treeStart[ply], last = pos.treeStart[ply + 1];
    const int16_t opponent = side ^ 1;
    const int king = pos.pieceList[side][0];
    const bool inCheck = SquareAttacked(pos, static_cast<int16_t>(king), opponent) != 0;
    uint64_t count = 0;
    for (int16_t i = first; i < last; i++) {
        const MoveNode& node = pos.moveTree[i];
        const bool test = NeedsKingTest(node, king, inCheck);
        if (!test && LeavesPin(pos, node, king, opponent)) continue;
        if (depth == 1 && !test) {
            count++;
            continue;
        }
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(pos, side, node, undo, scoreChange);
        if (!test || !SquareAttacked(pos, pos.pieceList[side][0], opponent)) {
            count += depth == 1 ? 1 : PerftNode(pos, opponent, depth - 1, static_cast<int16_t>(ply + 1));
        }
        UnmakeMove(pos, side, node, undo);
        pos.enPassantSquare = enPassant;
    }
    return count;
}

}  // namespace

uint64_t Perft(Board& pos, int16_t side, int depth, int16_t ply) {
    if (depth <= 0) return 1;
    // Each level uses one ply of treeStart (plus the next entry) and one game record entry.
    if (ply < 1 || ply + depth + 1 > MAX_PLY || pos.gameCount + depth >= GAME_RECORD_SIZE) return 0;
    return PerftNode(pos, side, depth, ply);
}
