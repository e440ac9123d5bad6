#include "board/board_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "driver/game_state.h"
#include "tests/support/test_support.h"

namespace {

TEST(BoardIsOk, FindsEachKindOfFault) {
    const struct {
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
        {"second king", [] {
             board[20] = KING;
             color[20] = WHITE;
         }},
        {"enPassantSquare occupied", [] { enPassantSquare = 12; }},
        {"square set of a kind", [] { pieceSquares[BLACK][KNIGHT] ^= SquareBit(57) | SquareBit(42); }},
        {"square set of no kind", [] { pieceSquares[WHITE][EMPTY] = SquareBit(20); }},
        {"square set of a colour", [] { colourSquares[WHITE] |= SquareBit(20); }},
    };
    char why[160];
    for (const auto& c : cases) {
        StartNewGameForTest();
        ASSERT_TRUE(BoardIsOk(why, sizeof why)) << why;
        c.corrupt();
        EXPECT_FALSE(BoardIsOk(why, sizeof why)) << c.fault;
        EXPECT_NE(why[0], '\0') << c.fault;
    }
    StartNewGameForTest();
}

}  // namespace
