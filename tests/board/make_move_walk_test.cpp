// MakeMove against a full rebuild, and UnmakeMove against the state before
// the move, for every move of many positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "board/board_check.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "search/search.h"
#include "tests/board/board_helpers.h"
#include "tests/board/position_walk.h"

namespace {

// The mover's list keeps its order, unless the rebuild of en passant sorted
// it; a captured piece comes back at the end of its own list, so that list is
// compared as a set.
bool SameState(const Position& a, const Position& b, int16_t orderedSide) {
    for (int side = WHITE; side <= BLACK; ++side) {
        if (a.pieceCount[side] != b.pieceCount[side]) return false;
        // The list has pieceCount + 1 men, as pieceCount is the index of the last one; without the
        // + 1 that man would go unchecked.
        std::vector<int16_t> listA(a.pieceList[side], a.pieceList[side] + a.pieceCount[side] + 1);
        std::vector<int16_t> listB(b.pieceList[side], b.pieceList[side] + b.pieceCount[side] + 1);
        // With an orderedSide that is neither WHITE nor BLACK, such as NEUTRAL, both lists are
        // compared as sets.
        if (side != orderedSide) {
            std::sort(listA.begin(), listA.end());
            std::sort(listB.begin(), listB.end());
        }
        if (listA != listB) return false;
    }
    // The lists may differ in order, so the two pieceIndex arrays cannot be compared directly.
    // Instead each man's index in a has to lead back to his square.
    for (int s = 0; s < 64; ++s)
        if (a.color[s] != NEUTRAL && a.pieceList[a.color[s]][a.pieceIndex[s]] != s) return false;
    // The en passant square and the last move are left out: the caller resets the first, and a
    // take-back leaves the second at the move made.
    return !std::memcmp(a.board, b.board, sizeof a.board) && !std::memcmp(a.color, b.color, sizeof a.color) &&
           !std::memcmp(a.squareScore, b.squareScore, sizeof a.squareScore) &&
           !std::memcmp(a.squareMoveCount, b.squareMoveCount, sizeof a.squareMoveCount) &&
           !std::memcmp(a.material, b.material, sizeof a.material) &&
           !std::memcmp(a.pawnMaterial, b.pawnMaterial, sizeof a.pawnMaterial) &&
           !std::memcmp(a.pawnsOnFile, b.pawnsOnFile, sizeof a.pawnsOnFile) &&
           !std::memcmp(a.queenCount, b.queenCount, sizeof a.queenCount) &&
           !std::memcmp(a.rookCount, b.rookCount, sizeof a.rookCount) &&
           !std::memcmp(a.bishopCount, b.bishopCount, sizeof a.bishopCount) &&
           !std::memcmp(a.knightCount, b.knightCount, sizeof a.knightCount) &&
           !std::memcmp(a.hasCastled, b.hasCastled, sizeof a.hasCastled) &&
           !std::memcmp(a.positionCount, b.positionCount, sizeof a.positionCount) &&
           !std::memcmp(a.pieceSquares, b.pieceSquares, sizeof a.pieceSquares) &&
           !std::memcmp(a.colorSquares, b.colorSquares, sizeof a.colorSquares) && a.gameCount == b.gameCount &&
           a.fiftyMoveBase == b.fiftyMoveBase && a.hashKey == b.hashKey && a.hashLock == b.hashLock;
}

constexpr int16_t SPARE_PLY = 20;  // move tree level above the walk's

// Moves of the side not to move can take the king or take en passant with
// no pawn to take: those are left out.
bool CanBeMade(int16_t mover, const MoveNode& node) {
    if (game.board[node.to] == KING) return false;
    if (!(node.flags & MOVE_EN_PASSANT)) return true;
    // The pawn taken stands one rank behind the target as the mover sees it: e5 to d6 is 36 to 43,
    // giving 35, which is d5. The color test matters for the side that has just stepped: right
    // after e2e4, the pawn next to e3 is White's own.
    const int16_t passed = static_cast<int16_t>(node.from < node.to ? node.to - 8 : node.to + 8);
    return game.board[passed] == PAWN && game.color[passed] == (mover ^ 1);
}

TEST(MakeMoveWalk, EveryMoveKeepsTheDerivedStateAndItsTakeBackRestoresAll) {
    int moves = 0;
    position_walk::ForEachPosition(1, [&moves](const char* origin) {
        for (int16_t mover : {WHITE, BLACK}) {
            // Generation starts at treeStart[ply] and puts the end in the next entry, so the spare
            // level needs its own start, clear of the lists the walk is still going through.
            game.treeStart[SPARE_PLY] = SPARE_PLY * MOVES_PER_PLY;
            GenerateMoves(game, mover, SPARE_PLY);
            for (int16_t i = game.treeStart[SPARE_PLY]; i < game.treeStart[SPARE_PLY + 1]; ++i) {
                const MoveNode node = game.moveTree[i];
                if (!CanBeMade(mover, node)) continue;
                const Position before = game;
                const int16_t enPassant = game.enPassantSquare;
                MoveUndo undo;
                int16_t scoreChange;
                MakeMove(game, mover, node, undo, scoreChange);
                char why[160];
                ASSERT_TRUE(BoardIsOk(game, why, sizeof why)) << origin << ": " << why;
                uint32_t key, lock;
                board_test::FullKeys(key, lock);
                ASSERT_EQ(game.hashKey, key) << origin << " move " << node.from << "-" << node.to;
                ASSERT_EQ(game.hashLock, lock) << origin << " move " << node.from << "-" << node.to;
                const GameRecordEntry& g = game.gameRecord[game.gameCount];
                ASSERT_EQ(g.hashKey, before.hashKey);
                ASSERT_EQ(g.hashLock, before.hashLock);
                ASSERT_EQ(g.move, MoveWord(node.from, node.to));
                UnmakeMove(game, mover, node, undo);
                // Put back by hand, so that the next move in the list starts from the same state
                // and an en passant capture can still be made.
                game.enPassantSquare = enPassant;
                // Taking back an en passant capture may reorder the mover's list too, so NEUTRAL
                // turns the order check off for both sides.
                const int16_t orderedSide = (node.flags & MOVE_EN_PASSANT) ? NEUTRAL : mover;
                ASSERT_TRUE(SameState(Position(game), before, orderedSide))
                    << origin << " move " << node.from << "-" << node.to;
                ++moves;
            }
        }
    });
    // Guards against an empty pass: if the walk gave few positions, or CanBeMade turned down too
    // many moves, the checks above would succeed with little tested.
    EXPECT_GT(moves, 10000) << moves;
}

}  // namespace
