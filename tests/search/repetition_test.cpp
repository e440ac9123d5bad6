#include <gtest/gtest.h>

#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"
#include "search/repetition.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

using board_test::PlayMove;

// Records a quiet move in the game record and moves the piece on the board,
// as far as the repetition walk looks at them.
void PlayQuiet(int from, int to) {
    game.gameRecord[++game.gameCount].move = MoveWord(from, to);
    game.gameRecord[game.gameCount].capturedKind = EMPTY;
    game.board[to] = game.board[from];
    game.color[to] = game.color[from];
    game.board[from] = EMPTY;
    game.color[from] = NEUTRAL;
}

constexpr int A1 = 0, A2 = 8, A3 = 16, D8 = 59, E8 = 60;
constexpr int G1 = 6, F3 = 21, G8 = 62, F6 = 45;

void KnightsOutAndBack() {
    PlayQuiet(G1, F3);
    PlayQuiet(G8, F6);
    PlayQuiet(F3, G1);
    PlayQuiet(F6, G8);
}

int16_t Count() {
    int16_t count = -1;
    CountRepetitions(game, count);
    return count;
}

TEST(Repetition, KnightsOutAndBackRepeatTheStartPositionOnce) {
    StartQuietGame(game);
    KnightsOutAndBack();
    EXPECT_EQ(Count(), 1);
    KnightsOutAndBack();
    EXPECT_EQ(Count(), 2);
}

TEST(Repetition, ThePlacementWithTheOtherColorToMoveIsNotCounted) {
    SetupTestPosition("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    game.gameCount = 0;
    game.fiftyMoveBase = 1;
    // The rook loses a tempo: the placement returns after five plies.
    PlayQuiet(A1, A2);
    PlayQuiet(E8, D8);
    PlayQuiet(A2, A3);
    PlayQuiet(D8, E8);
    PlayQuiet(A3, A1);
    EXPECT_EQ(Count(), 0);
}

TEST(Repetition, TheWindowStartsAtTheLastIrreversibleMove) {
    StartQuietGame(game);
    KnightsOutAndBack();
    KnightsOutAndBack();
    game.fiftyMoveBase = 5;
    EXPECT_EQ(Count(), 1);
}

TEST(Repetition, ThePositionBeforeACaptureIsNotCounted) {
    SetupTestPosition("4k3/8/8/4p3/8/5N2/8/4K3 w - - 0 1");
    // The knight takes the pawn and goes back: the placement of the pieces
    // left is that of the start, but the pawn is gone.
    PlayMove(WHITE, "f3e5");
    PlayMove(BLACK, "e8d8");
    PlayMove(WHITE, "e5f3");
    PlayMove(BLACK, "d8e8");
    ASSERT_EQ(game.fiftyMoveBase, 1);
    EXPECT_EQ(Count(), 0);
    // The kings step out and back: the position after the capture returns.
    PlayMove(WHITE, "e1d1");
    PlayMove(BLACK, "e8d8");
    PlayMove(WHITE, "d1e1");
    PlayMove(BLACK, "d8e8");
    EXPECT_EQ(Count(), 1);
}

TEST(Repetition, NoWalkWithinTwoPliesOfTheBase) {
    StartQuietGame(game);
    // Moves that do not change the board would count at every odd distance.
    for (int i = 0; i < 3; ++i) PlayQuiet(E8, E8);
    ASSERT_EQ(game.fiftyMoveBase + 2, game.gameCount);
    EXPECT_EQ(Count(), 0);
    PlayQuiet(E8, E8);
    EXPECT_EQ(Count(), 2);
}

TEST(Repetition, ClearPositionCountsZeroesEveryCounter) {
    game.positionCount[WHITE][0] = 3;
    game.positionCount[BLACK][255] = 1;
    ClearPositionCounts(game);
    for (int side = 0; side < 2; ++side)
        for (int key = 0; key < 256; ++key) EXPECT_EQ(game.positionCount[side][key], 0);
}

}  // namespace
