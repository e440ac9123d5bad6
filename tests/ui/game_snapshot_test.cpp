// The snapshot of a game puts back everything derived from the board, the
// square sets included, after a game was tried out on the board.
#include "ui/game_snapshot.h"

#include <gtest/gtest.h>

#include "board/board_check.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

TEST(GameSnapshot, PutsBackThePositionWithItsSquareSets) {
    StartQuietGame();
    board_test::PlayMoves({"e2e4", "d7d5"});
    const board_test::Snapshot before = board_test::Snapshot::Take();
    static GameSnapshot kept;  // large: kept out of the stack
    kept.Take();
    // Another game on the board: a capture and other men moved.
    board_test::PlayMoves({"e4d5", "d8d5", "b1c3"}, WHITE);
    kept.Restore();
    EXPECT_EQ(board_test::Snapshot::Take().DiffersFrom(before), "");
    char why[160];
    EXPECT_TRUE(BoardIsOk(why, sizeof why)) << why;
}

}  // namespace
