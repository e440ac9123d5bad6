// Positions for differential tests: set-up ones, edited ones the FEN reader
// refuses (pawns on the first or last rank, many promoted pieces), and every
// position reached from them by a few plies of legal moves.
#pragma once

#include <cstdint>
#include <functional>

#include "board/attack.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"
#include "search/search.h"
#include "tests/support/test_support.h"

namespace position_walk {

// Middlegames with pins, promotions, castling and en passant, an ending, and
// the start position.
inline const char* const WALK_FENS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r2q1rk1/pp1b1ppp/2n1pn2/3p4/1bPP4/2NBPN2/PP1B1PPP/R2Q1RK1 w - - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};

struct Placement {
    int16_t square, kind, side;
};

// Board edits on top of two kings (e1, e8), in the ways the editor allows;
// White is to move and the black king is not attacked.
// clang-format off
inline const std::initializer_list<Placement> EDITED_POSITIONS[] = {
    // Pawns of both colours on the first and last ranks, edge files included.
    {{0, PAWN, WHITE}, {7, PAWN, WHITE}, {59, PAWN, WHITE}, {56, PAWN, BLACK}, {63, PAWN, BLACK},
     {3, PAWN, BLACK}, {9, PAWN, BLACK}, {54, PAWN, WHITE}},
    // Nine queens against three knights, three bishops and a rook.
    {{0, QUEEN, WHITE}, {7, QUEEN, WHITE}, {8, QUEEN, WHITE}, {9, QUEEN, WHITE}, {10, QUEEN, WHITE},
     {14, QUEEN, WHITE}, {15, QUEEN, WHITE}, {19, QUEEN, WHITE}, {21, QUEEN, WHITE}, {42, KNIGHT, BLACK},
     {43, KNIGHT, BLACK}, {50, KNIGHT, BLACK}, {33, BISHOP, BLACK}, {35, BISHOP, BLACK}, {49, BISHOP, BLACK},
     {58, ROOK, BLACK}},
    // Rooks and bishops blocking each other on crowded lines.
    {{1, ROOK, WHITE}, {2, ROOK, BLACK}, {10, BISHOP, WHITE}, {17, BISHOP, BLACK}, {24, ROOK, WHITE},
     {26, PAWN, BLACK}, {57, ROOK, BLACK}, {62, BISHOP, WHITE}, {53, KNIGHT, WHITE}, {47, QUEEN, BLACK}},
};
// clang-format on

constexpr const char* KINGS_ONLY = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";

// Sets up two kings and the placements, then rebuilds the piece lists.
inline void SetupEdited(std::initializer_list<Placement> placements) {
    SetupTestPosition(KINGS_ONLY);
    for (const Placement& p : placements) {
        game.board[p.square] = p.kind;
        game.color[p.square] = p.side;
    }
    RebuildDerivedState(game);
    EXPECT_FALSE(SquareAttacked(game, game.pieceList[BLACK][0], WHITE))
        << "an edited position leaves the black king attacked";
}

using Visit = std::function<void(const char* origin)>;

// Visits the current position and, for depth > 0, every position reached by
// one legal move of side, recursively; ply is the move tree level in use.
inline void WalkLegalMoves(int16_t side, int depth, int16_t ply, const char* origin, const Visit& visit) {
    visit(origin);
    if (depth == 0) return;
    game.treeStart[ply + 1] = game.treeStart[ply];
    GenerateMoves(game, side, ply);
    const int16_t enPassant = game.enPassantSquare;
    const int16_t opponent = static_cast<int16_t>(side ^ 1);
    for (int16_t i = game.treeStart[ply]; i < game.treeStart[ply + 1]; i++) {
        const MoveNode node = game.moveTree[i];
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(game, side, node, undo, scoreChange);
        if (!SquareAttacked(game, game.pieceList[side][0], opponent))
            WalkLegalMoves(opponent, depth - 1, static_cast<int16_t>(ply + 1), origin, visit);
        UnmakeMove(game, side, node, undo);
        game.enPassantSquare = enPassant;
    }
}

// Every set-up and edited position and all positions within depth plies of them.
inline void ForEachPosition(int depth, const Visit& visit) {
    for (const char* fen : WALK_FENS) {
        const int16_t side = SetupTestPosition(fen);
        game.treeStart[1] = 0;
        WalkLegalMoves(side, depth, 1, fen, visit);
    }
    for (const auto& placements : EDITED_POSITIONS) {
        SetupEdited(placements);
        game.treeStart[1] = 0;
        WalkLegalMoves(WHITE, depth, 1, "edited position", visit);
    }
}

}  // namespace position_walk
