#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/move_gen.h"
#include "core/game_state.h"
#include "search/search.h"

namespace {

// Fills moveTree[0..] with entries whose from square is their position and
// whose score is given.
void FillScores(const std::vector<int16_t>& scores) {
    for (size_t i = 0; i < scores.size(); ++i)
        game.moveTree[i] = MoveNode{static_cast<int16_t>(i), 0, scores[i], 0, 0, 0};
}

TEST(PickNextMove, BringsTheEarliestHighestScoreToTheFrontByExchange) {
    struct Case {
        std::vector<int16_t> scores;
        int16_t first, last;
        int16_t frontFrom;  // from square now at first
    };
    const Case cases[] = {
        {{5, 9, 3, 9}, 0, 3, 1},                     // the earliest of equals
        {{9, 5, 3}, 0, 2, 0},                        // already in front
        {{1, 2, 7, 3}, 1, 3, 2},                     // only first..last are looked at
        {{1, 2, 7, 3}, 0, 1, 1}, {{1, 8}, 1, 1, 1},  // first = last: nothing moves
        {{1, 8}, 1, 0, 1},                           // first > last: nothing moves
    };
    for (const Case& c : cases) {
        FillScores(c.scores);
        PickNextMove(game, c.first, c.last);
        EXPECT_EQ(game.moveTree[c.first].from, c.frontFrom);
        if (c.frontFrom != c.first) {
            EXPECT_EQ(game.moveTree[c.frontFrom].from, c.first);  // exchanged
        }
    }
}

// Picking entry after entry orders a list as a selection sort with exchanges
// does: checked against one built on std::max_element (which finds the first
// of the largest) on lists with many equal scores, negative ones included.
TEST(PickNextMove, OrdersListsAsASelectionSortWithExchanges) {
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>(state >> 16);
    };
    for (int list = 0; list < 500; ++list) {
        const int length = 1 + next() % 60;
        std::vector<int16_t> scores(length);
        for (int16_t& score : scores) score = static_cast<int16_t>(next() % 7 * 1000 - 20000 + next() % 3);
        FillScores(scores);
        std::vector<MoveNode> reference(game.moveTree, game.moveTree + length);
        for (int first = 0; first < length; ++first) {
            PickNextMove(game, static_cast<int16_t>(first), static_cast<int16_t>(length - 1));
            const auto best = std::max_element(reference.begin() + first, reference.end(),
                                               [](const MoveNode& a, const MoveNode& b) { return a.score < b.score; });
            std::swap(reference[first], *best);
        }
        for (int i = 0; i < length; ++i) ASSERT_EQ(game.moveTree[i].from, reference[i].from) << "list " << list;
    }
}

}  // namespace
