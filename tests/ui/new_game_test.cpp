// A new game on the console: the screen cleared, the game back at its start.
#include "ui/new_game.h"
#include "search/search.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "display/screen.h"
#include "tests/ui/screen_reading.h"
#include "ui/notation.h"

namespace {

TEST(NewGame, ClearsTheScreenAndStartsAgainFromTheStartPosition) {
    StartInterfaceTest();
    int16_t move = 0;
    move = PlayTypedMove("e4");
    ASSERT_NE(move, 0);
    GotoXY(1, 1);
    ScreenPuts("old");
    NewGame();
    EXPECT_EQ(TextAt(1, 1, 3), "   ");
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.board[12], PAWN);   // e2
    EXPECT_EQ(game.board[28], EMPTY);  // e4
    EXPECT_EQ(ColorOnMove(game), WHITE);
}

}  // namespace
