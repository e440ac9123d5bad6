// Helpers for the board tests: square names, finding a generated move by
// its coordinate text, and snapshots of the whole derived state.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/long_algebraic.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"
#include "search/search.h"
#include "tests/support/test_support.h"

namespace board_test {

// Coordinate text: e2e4, e7e8q.
inline std::string MoveText(const MoveNode& node) {
    char text[LONG_MOVE_TEXT_SIZE];
    WriteLongMove(node, text);
    return text;
}

// The moves generated at ply 1 (the root), in generation order.
inline std::vector<MoveNode> RootMoves(int16_t side, bool capturesOnly = false) {
    game.treeStart[1] = 0;
    if (capturesOnly) {
        GenerateCaptures(game, side, 1);
    } else {
        GenerateMoves(game, side, 1);
    }
    return std::vector<MoveNode>(game.moveTree + game.treeStart[1], game.moveTree + game.treeStart[2]);
}

// The generated move with the given coordinate text; fails the test if none.
inline MoveNode FindMove(int16_t side, const std::string& text) {
    for (const MoveNode& node : RootMoves(side))
        if (MoveText(node) == text) return node;
    ADD_FAILURE() << "no generated move " << text;
    return MoveNode{};
}

// Plays the moves, White first, starting at ply 1 of the tree.
inline int16_t PlayMoves(std::initializer_list<const char*> moves, int16_t side = WHITE) {
    for (const char* text : moves) {
        MoveNode node = FindMove(side, text);
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(game, side, node, undo, scoreChange);
        side ^= 1;
    }
    return side;
}

// Plays the generated move of side given as coordinate text; the moves are
// generated at ply 40, clear of the lists near the root.
inline void PlayMove(int16_t side, const char* text) {
    game.treeStart[40] = 0;
    GenerateMoves(game, side, 40);
    for (int i = game.treeStart[40]; i < game.treeStart[41]; ++i) {
        if (MoveWord(game.moveTree[i].from, game.moveTree[i].to) != Mv(text)) continue;
        MoveUndo undo;
        int16_t change = 0;
        MakeMove(game, side, game.moveTree[i], undo, change);
        return;
    }
    ADD_FAILURE() << "no move " << text;
}

// Everything a make/unmake pair must give back: the position, compared with
// the piece lists as sorted sets, since a captured piece re-enters its list
// at the end.
struct Snapshot : Position {
    static Snapshot Take() {
        Snapshot s;
        static_cast<Position&>(s) = game;
        return s;
    }

    // Differences other than the keys, as text (empty when equal).
    std::string DiffersFrom(const Snapshot& o) const {
        std::string out;
        auto check = [&out](bool same, const char* what) {
            if (!same) out += std::string(what) + " ";
        };
        check(!std::memcmp(board, o.board, sizeof board), "board");
        check(!std::memcmp(color, o.color, sizeof color), "color");
        check(!std::memcmp(squareMoveCount, o.squareMoveCount, sizeof squareMoveCount), "squareMoveCount");
        check(SortedPieces(WHITE) == o.SortedPieces(WHITE) && SortedPieces(BLACK) == o.SortedPieces(BLACK),
              "pieceList");
        check(!std::memcmp(pieceCount, o.pieceCount, sizeof pieceCount), "pieceCount");
        check(!std::memcmp(pieceSquares, o.pieceSquares, sizeof pieceSquares), "pieceSquares");
        check(!std::memcmp(colorSquares, o.colorSquares, sizeof colorSquares), "colorSquares");
        check(!std::memcmp(material, o.material, sizeof material), "material");
        check(!std::memcmp(pawnMaterial, o.pawnMaterial, sizeof pawnMaterial), "pawnMaterial");
        check(!std::memcmp(pawnsOnFile, o.pawnsOnFile, sizeof pawnsOnFile), "pawnsOnFile");
        check(!std::memcmp(hasCastled, o.hasCastled, sizeof hasCastled), "hasCastled");
        check(!std::memcmp(positionCount, o.positionCount, sizeof positionCount), "positionCount");
        check(gameCount == o.gameCount, "gameCount");
        check(fiftyMoveBase == o.fiftyMoveBase, "fiftyMoveBase");
        return out;
    }

private:
    std::vector<int16_t> SortedPieces(int side) const {
        std::vector<int16_t> pieces(pieceList[side], pieceList[side] + pieceCount[side] + 1);
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
};

// The keys a full rebuild gives for the game's board, leaving the game as it
// was.
inline void FullKeys(uint32_t& key, uint32_t& lock) {
    Position rebuilt = game;
    RebuildDerivedState(rebuilt);
    key = rebuilt.hashKey;
    lock = rebuilt.hashLock;
}

}  // namespace board_test
