/*
 * Damages one piece of the game state at a time and expects the board check to notice. The first
 * test asks BoardIsOk directly; the others go through CheckBoard, whose expected behaviour depends
 * on whether the build defines ZEMBROOK_CHECK_BOARD. All work on the global state, so each starts
 * from a fresh game.
 */
#include "board/board_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/make_move.h"
#include "core/game_state.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

TEST(BoardIsOk, FindsEachKindOfFault) {
    const struct {
        // Names the case in a failure message; it is not compared with the text BoardIsOk writes.
        const char* fault;
        std::function<void()> corrupt;
    } cases[] = {
        {"material", [] { material[WHITE] += 1; }},
        {"pawnMaterial", [] { pawnMaterial[BLACK] -= 100; }},
        {"pawnsOnFile", [] { pawnsOnFile[WHITE][3] = 2; }},
        {"pieceCount", [] { pieceCount[BLACK] = 14; }},
        {"pieceIndex", [] { pieceIndex[1] = 3; }},
        {"king index", [] { pieceList[WHITE][0] = 3; }},
        {"empty square with a colour", [] { color[20] = WHITE; }},
        {"second king",
         [] {
             // Only the two square arrays change, so the new king on e3 is missing from the piece
             // lists and square sets.
             board[20] = KING;
             color[20] = WHITE;
         }},
        {"enPassantSquare occupied", [] { enPassantSquare = 12; }},
        {"square set of a kind", [] { pieceSquares[BLACK][KNIGHT] ^= SquareBit(57) | SquareBit(42); }},
        {"square set of no kind", [] { pieceSquares[WHITE][EMPTY] = SquareBit(20); }},
        {"square set of a colour", [] { colorSquares[WHITE] |= SquareBit(20); }},
    };
    char why[160];
    for (const auto& c : cases) {
        StartQuietGame();
        // Proves the fresh game sound, so that the refusal below can come only from the damage.
        ASSERT_TRUE(BoardIsOk(why, sizeof why)) << why;
        c.corrupt();
        EXPECT_FALSE(BoardIsOk(why, sizeof why)) << c.fault;
        EXPECT_NE(why[0], '\0') << c.fault;
    }
    StartQuietGame();
}

// The checking build ends the program at the first operation that leaves the
// board and its derived state apart, and names the operation and the fault;
// the other builds do not look.
#ifdef ZEMBROOK_CHECK_BOARD
TEST(CheckBoard, EndsTheProgramNamingTheOperationAndTheFault) {
    StartQuietGame();
    // The death test runs its statement in a child process, so the raised material never reaches
    // this one.
    EXPECT_DEATH(
        {
            material[WHITE] += 1;
            CheckBoard("a test");
        },
        "board check failed after a test: material differs");
    EXPECT_DEATH(
        {
            pawnsOnFile[BLACK][2] = 0;
            board_test::PlayMoves({"e2e4"});
        },
        "board check failed after MakeMove: pawnsOnFile differs");
    // Passes by returning: the parent's board is still whole after both deaths.
    CheckBoard("a sound board");
}

TEST(CheckBoard, WaitsWhileAPauseLives) {
    StartQuietGame();
    {
        BoardCheckPause pause;
        material[WHITE] += 1;
        CheckBoard("a walk over a record");
        // Undone before the pause ends, so the test below starts from a sound board.
        material[WHITE] -= 1;
    }
    // With the pause gone, the same damage ends the program again.
    EXPECT_DEATH(
        {
            material[WHITE] += 1;
            CheckBoard("the walk");
        },
        "board check failed after the walk: material differs");
}
#else
TEST(CheckBoard, LooksOnlyInTheCheckingBuild) {
    StartQuietGame();
    material[WHITE] += 1;
    CheckBoard("a test");
    board_test::PlayMoves({"e2e4"});
    // The move was completed although the material was wrong.
    EXPECT_EQ(gameCount, 1);
    StartQuietGame();
}
#endif

}  // namespace
