// A quiet search set-up for the search tests: a position from FEN, no time
// setting, no book, an empty transposition table.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/long_algebraic.h"
#include "board/move_gen.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "eval/evaluation.h"
#include "search/search.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "tests/support/test_support.h"

namespace search_test {

// Coordinate text of a move word such as e2e4 (a word names no promotion piece).
inline std::string Text(int16_t word) {
    MoveNode node{};
    node.from = MoveFrom(word);
    node.to = MoveTo(word);
    char text[LONG_MOVE_TEXT_SIZE];
    WriteLongMove(node, text);
    return text;
}

// Index of the root entry with the move word, or -1.
inline int RootIndex(int16_t word) {
    for (int i = game.treeStart[1]; i < game.treeStart[2]; ++i)
        if (MoveWord(game.moveTree[i].from, game.moveTree[i].to) == word) return i;
    return -1;
}

class SearchFixture : public testing::Test {
protected:
    // Sets up the position with the side to move as the computer.
    int16_t SetUpPosition(const char* fen, int16_t depthLimit) {
        const int16_t side = fen ? SetupTestPosition(fen) : (StartQuietGame(game), WHITE);
        // The colour names point into the messages loaded last, as at start-up.
        colorNames[WHITE] = Message(MSG_WHITE_NAME);
        colorNames[BLACK] = Message(MSG_BLACK_NAME);
        flags.fromStartPosition = 0;
        bookUses = 0;
        timeControlOn = 0;
        fixedMoveTime = 0;
        rehashLimit = 5;
        ClearTransTable();
        computerColor = side;
        opponentColor = side ^ 1;
        maxSearchDepth = depthLimit;
        game.searchDepth = 0;
        flags.searchTimeout = 0;
        flags.keyInterrupt = 0;
        return side;
    }

    // The root of a direct SearchNode call at the given nominal depth.
    void PrepareRoot(int16_t side, int16_t depth) {
        PrepareEvaluation(game);
        game.quietSearch = 1;
        game.searchDepth = depth;
        game.plyLimit = static_cast<int16_t>(depth + 11);
        game.nodeCount = 0;
        nextTimeCheck = 0;
        game.treeStart[1] = 0;
        game.rootNode = &game.moveTree[0];
        GenerateMoves(game, side, 1);
    }

    void TearDown() override {
        maxSearchDepth = 0;
        game.searchDepth = 0;
        contempt = 0;
        game.quietSearch = 0;
        timeControlOn = 0;
        fixedMoveTime = 0;
        flags.searchTimeout = 0;
        flags.captureExtensionOn = 1;
    }
};

}  // namespace search_test
