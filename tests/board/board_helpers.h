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
    treeStart[1] = 0;
    if (capturesOnly) {
        GenerateCaptures(side, 1);
    } else {
        GenerateMoves(side, 1);
    }
    return std::vector<MoveNode>(moveTree + treeStart[1], moveTree + treeStart[2]);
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
        MakeMove(side, node, undo, scoreChange);
        side ^= 1;
    }
    return side;
}

// Plays the generated move of side given as coordinate text; the moves are
// generated at ply 40, clear of the lists near the root.
inline void PlayMove(int16_t side, const char* text) {
    treeStart[40] = 0;
    GenerateMoves(side, 40);
    for (int i = treeStart[40]; i < treeStart[41]; ++i) {
        if (MoveWord(moveTree[i].from, moveTree[i].to) != Mv(text)) continue;
        MoveUndo undo;
        int16_t change = 0;
        MakeMove(side, moveTree[i], undo, change);
        return;
    }
    ADD_FAILURE() << "no move " << text;
}

// Everything a make/unmake pair must give back. Piece lists are kept as
// sorted sets, since a captured piece re-enters its list at the end.
struct Snapshot {
    int16_t board[64], color[64], squareMoveCount[64];
    std::vector<int16_t> pieces[2];
    int16_t pieceCount[2], material[2], pawnMaterial[2], pawnsOnFile[2][8], hasCastled[2];
    SquareSet pieceSquares[2][7], colorSquares[2];
    int16_t positionCount[2][256];
    int16_t gameCount, fiftyMoveBase;
    uint32_t hashKey, hashLock;

    static Snapshot Take() {
        Snapshot s;
        std::memcpy(s.board, ::board, sizeof s.board);
        std::memcpy(s.color, ::color, sizeof s.color);
        std::memcpy(s.squareMoveCount, ::squareMoveCount, sizeof s.squareMoveCount);
        for (int side = WHITE; side <= BLACK; side++) {
            s.pieces[side].assign(::pieceList[side], ::pieceList[side] + ::pieceCount[side] + 1);
            std::sort(s.pieces[side].begin(), s.pieces[side].end());
        }
        std::memcpy(s.pieceCount, ::pieceCount, sizeof s.pieceCount);
        std::memcpy(s.pieceSquares, ::pieceSquares, sizeof s.pieceSquares);
        std::memcpy(s.colorSquares, ::colorSquares, sizeof s.colorSquares);
        std::memcpy(s.material, ::material, sizeof s.material);
        std::memcpy(s.pawnMaterial, ::pawnMaterial, sizeof s.pawnMaterial);
        std::memcpy(s.pawnsOnFile, ::pawnsOnFile, sizeof s.pawnsOnFile);
        std::memcpy(s.hasCastled, ::hasCastled, sizeof s.hasCastled);
        std::memcpy(s.positionCount, ::positionCount, sizeof s.positionCount);
        s.gameCount = ::gameCount;
        s.fiftyMoveBase = ::fiftyMoveBase;
        s.hashKey = ::hashKey;
        s.hashLock = ::hashLock;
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
        check(pieces[0] == o.pieces[0] && pieces[1] == o.pieces[1], "pieceList");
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
};

// The keys a full rebuild gives for the current board, leaving the game
// state as it was.
inline void FullKeys(uint32_t& key, uint32_t& lock) {
    int16_t lists[2][64], indices[64], counts[2], materials[2], pawns[2], files[2][8];
    SquareSet kindSets[2][7], colorSets[2];
    std::memcpy(kindSets, pieceSquares, sizeof kindSets);
    std::memcpy(colorSets, colorSquares, sizeof colorSets);
    std::memcpy(lists, pieceList, sizeof lists);
    std::memcpy(indices, pieceIndex, sizeof indices);
    std::memcpy(counts, pieceCount, sizeof counts);
    std::memcpy(materials, material, sizeof materials);
    std::memcpy(pawns, pawnMaterial, sizeof pawns);
    std::memcpy(files, pawnsOnFile, sizeof files);
    const uint32_t savedKey = hashKey, savedLock = hashLock;
    const int16_t savedEnPassant = enPassantSquare;
    RebuildDerivedState();
    key = hashKey;
    lock = hashLock;
    std::memcpy(pieceSquares, kindSets, sizeof kindSets);
    std::memcpy(colorSquares, colorSets, sizeof colorSets);
    std::memcpy(pieceList, lists, sizeof lists);
    std::memcpy(pieceIndex, indices, sizeof indices);
    std::memcpy(pieceCount, counts, sizeof counts);
    std::memcpy(material, materials, sizeof materials);
    std::memcpy(pawnMaterial, pawns, sizeof pawns);
    std::memcpy(pawnsOnFile, files, sizeof files);
    hashKey = savedKey;
    hashLock = savedLock;
    enPassantSquare = savedEnPassant;
}

}  // namespace board_test
