// The break key during a search: the flag work of its handler.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "search/search.h"

namespace {

TEST(SearchBreakHandler, StopsTheSearchUnlessItHasAlreadyTimedOut) {
    struct Case {
        int16_t searchTimeout;
        int16_t keyInterrupt;
    };
    const Case cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        flags.searchTimeout = c.searchTimeout;
        flags.keyInterrupt = 0;
        flags.bothSides = 1;
        SearchBreakHandler();
        EXPECT_EQ(flags.keyInterrupt, c.keyInterrupt);
        EXPECT_EQ(flags.bothSides, 0);
    }
    flags.searchTimeout = 0;
    flags.keyInterrupt = 0;
}

}  // namespace
