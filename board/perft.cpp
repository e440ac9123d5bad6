#include "board/perft.h"

#include "board/attack.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "driver/game_state.h"

namespace {

// Moves are generated right after the parent move is made, while its
// en-passant square is valid; a take-back clears that square, so it is put
// back for each sibling.
uint64_t PerftNode(int16_t side, int depth, int16_t ply) {
    GenerateMoves(side, ply);
    const int16_t enPassant = enPassantSquare;
    const int16_t first = treeStart[ply], last = treeStart[ply + 1];
    const int16_t opponent = side ^ 1;
    uint64_t count = 0;
    for (int16_t i = first; i < last; i++) {
        const MoveNode& node = moveTree[i];
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(side, node, undo, scoreChange);
        if (!SquareAttacked(pieceList[side][0], opponent)) {
            count += depth == 1 ? 1 : PerftNode(opponent, depth - 1, static_cast<int16_t>(ply + 1));
        }
        UnmakeMove(side, node, undo);
        enPassantSquare = enPassant;
    }
    return count;
}

}  // namespace

uint64_t Perft(int16_t side, int depth, int16_t ply) {
    if (depth <= 0) return 1;
    // Each level uses one ply of treeStart (plus the next entry) and one game record entry.
    if (ply < 1 || ply + depth + 1 > MAX_PLY || gameCount + depth >= GAME_RECORD_SIZE) return 0;
    return PerftNode(side, depth, ply);
}
