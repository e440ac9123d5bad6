/*
 * Spoils one part of a sound game at a time and checks that BoardIsOk refuses it with a reason.
 * The build flag then picks the CheckBoard tests: with it a fault must end the program, except
 * while a BoardCheckPause lives, and without it play goes on. The tests begin with StartQuietGame
 * because they all change the shared game.
 */
#include "board/board_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/make_move.h"
#include "core/game_state.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

TEST(BoardIsOk, FindsEachKindOfFault) {
    const struct {
        const char* fault;
        std::function<void()> corrupt;
    } cases[] = {
        {"material", [] { game.material[WHITE] += 1; }},
        {"pawnMaterial", [] { game.pawnMaterial[BLACK] -= 100; }},
        {"pawnsOnFile", [] { game.pawnsOnFile[WHITE][3] = 2; }},
        {"pieceCount", [] { game.pieceCount[BLACK] = 14; }},
        {"pieceIndex", [] { game.pieceIndex[1] = 3; }},
        {"king index", [] { game.pieceList[WHITE][0] = 3; }},
        {"empty square with a colour", [] { game.color[20] = WHITE; }},
        {"second king",
         [] {
             // Square 20 is e3, empty at the start; kind and colour are both set so that a whole
             // extra king stands there.
             game.board[20] = KING;
             game.color[20] = WHITE;
         }},
        {"enPassantSquare occupied", [] { game.enPassantSquare = 12; }},
        {"square set of a kind", [] { game.pieceSquares[BLACK][KNIGHT] ^= SquareBit(57) | SquareBit(42); }},
        {"square set of no kind", [] { game.pieceSquares[WHITE][EMPTY] = SquareBit(20); }},
        {"square set of a colour", [] { game.colorSquares[WHITE] |= SquareBit(20); }},
    };
    char why[160];
    for (const auto& c : cases) {
        // A new game for each case clears the previous fault, and the check before corrupt shows
        // that the refusal comes from this fault alone.
        StartQuietGame(game);
        ASSERT_TRUE(BoardIsOk(game, why, sizeof why)) << why;
        c.corrupt();
        EXPECT_FALSE(BoardIsOk(game, why, sizeof why)) << c.fault;
        EXPECT_NE(why[0], '\0') << c.fault;
    }
    StartQuietGame(game);
}

// The checking build ends the program at the first operation that leaves the
// board and its derived state apart, and names the operation and the fault;
// the other builds do not look.
#ifdef ZEMBROOK_CHECK_BOARD
TEST(CheckBoard, EndsTheProgramNamingTheOperationAndTheFault) {
    StartQuietGame(game);
    // A death test runs its statement in a child process, so the corruption does not reach this
    // game and the checks below start from a sound board.
    EXPECT_DEATH(
        {
            game.material[WHITE] += 1;
            CheckBoard(game, "a test");
        },
        "board check failed after a test: material differs");
    EXPECT_DEATH(
        {
            game.pawnsOnFile[BLACK][2] = 0;
            board_test::PlayMoves({"e2e4"});
        },
        "board check failed after MakeMove: pawnsOnFile differs");
    CheckBoard(game, "a sound board");
}

TEST(CheckBoard, WaitsWhileAPauseLives) {
    StartQuietGame(game);
    {
        BoardCheckPause pause;
        game.material[WHITE] += 1;
        CheckBoard(game, "a walk over a record");
        // Taken back before the pause ends, so the death below comes from the fault set there.
        game.material[WHITE] -= 1;
    }
    EXPECT_DEATH(
        {
            game.material[WHITE] += 1;
            CheckBoard(game, "the walk");
        },
        "board check failed after the walk: material differs");
}
#else
TEST(CheckBoard, LooksOnlyInTheCheckingBuild) {
    StartQuietGame(game);
    game.material[WHITE] += 1;
    CheckBoard(game, "a test");
    board_test::PlayMoves({"e2e4"});
    // The move was recorded although material was off by one.
    EXPECT_EQ(game.gameCount, 1);
    StartQuietGame(game);
}
#endif

}  // namespace
