#include <gtest/gtest.h>

#include <vector>

#include "driver/game_state.h"
#include "search/search.h"

namespace {

// Fills moveTree[0..] with entries whose from square is their position and
// whose score is given.
void FillScores(const std::vector<int16_t>& scores) {
    for (size_t i = 0; i < scores.size(); ++i) moveTree[i] = MoveNode{static_cast<int16_t>(i), 0, scores[i], 0, 0, 0};
}

TEST(PickNextMove, BringsTheEarliestHighestScoreToTheFrontByExchange) {
    struct Case {
        std::vector<int16_t> scores;
        int16_t first, last;
        int16_t frontFrom;  // from square now at first
    };
    const Case cases[] = {
        {{5, 9, 3, 9}, 0, 3, 1},   // the earliest of equals
        {{9, 5, 3}, 0, 2, 0},      // already in front
        {{1, 2, 7, 3}, 1, 3, 2},   // only first..last are looked at
        {{1, 2, 7, 3}, 0, 1, 1},
        {{1, 8}, 1, 1, 1},         // first = last: nothing moves
        {{1, 8}, 1, 0, 1},         // first > last: nothing moves
    };
    for (const Case& c : cases) {
        FillScores(c.scores);
        PickNextMove(c.first, c.last);
        EXPECT_EQ(moveTree[c.first].from, c.frontFrom);
        if (c.frontFrom != c.first) {
            EXPECT_EQ(moveTree[c.frontFrom].from, c.first);  // exchanged
        }
    }
}

}  // namespace
