// Long algebraic notation: the squares, writing a move and finding the
// legal move that a text names.
#include "board/long_algebraic.h"

#include <gtest/gtest.h>

#include <string>

#include "search/search.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

// The round trip alone would pass with any numbering that the two functions share, so the corners
// a1 and h8 are checked by number as well.
TEST(LongAlgebraic, SquaresAreWrittenAndReadBack) {
    for (int square = 0; square < 64; square++) {
        char text[3] = "";
        WriteSquare(square, text);
        EXPECT_EQ(ParseSquare(text), square) << text;
    }
    EXPECT_EQ(ParseSquare("a1"), 0);
    EXPECT_EQ(ParseSquare("h8"), 63);
    // Off-board files and ranks, a capital file letter, swapped order and short texts all give -1.
    for (const char* text : {"i1", "a9", "a0", "A1", "1a", "", "e"}) EXPECT_EQ(ParseSquare(text), -1) << text;
}

// Each text goes through FindMoveByText and back through WriteLongMove, so it must return
// unchanged. Castling is written as the king's own move, e1g1 or e1c1, and a promotion adds a
// small letter.
TEST(LongAlgebraic, MovesAreWrittenWithTheirSquaresAndPromotionLetter) {
    struct Case {
        const char* fen;
        const char* move;  // as the board helpers find it
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1"},
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q"},
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n"},
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8b"},
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8r"},
    };
    for (const Case& c : cases) {
        const int16_t side = SetupTestPosition(c.fen);
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        const int index = FindMoveByText(legal, c.move);
        // Stops the test before a result of -1 could be used as an index.
        ASSERT_GE(index, 0) << c.move;
        char text[LONG_MOVE_TEXT_SIZE];
        WriteLongMove(legal.moves[index], text);
        EXPECT_STREQ(text, c.move);
    }
}

TEST(LongAlgebraic, ATextNamesOnlyALegalMoveInItsOwnForm) {
    struct Case {
        const char* text;
        const char* found;  // null: no move
    };
    const Case cases[] = {
        {"e7e8q", "e7e8q"}, {"e7e8Q", "e7e8q"},  {"e7d8N", "e7d8n"}, {"e1f1", "e1f1"},
        {"e7e8", nullptr},                                                               // a promotion needs its letter
        {"e1f1q", nullptr},                                                              // other moves take none
        {"e7e8k", nullptr}, {"e7e8x", nullptr},  {"e7e6", nullptr},  {"e1d1", nullptr},  // the rook on d8 holds d1
        {"i7e8q", nullptr}, {"e7e8qq", nullptr}, {"e7e", nullptr},   {"", nullptr},
    };
    // The pawn on e7 can promote on e8 or by taking the rook on d8, so the same letters are tried
    // on two target squares, while the king still has quiet moves that take no letter.
    const int16_t side = SetupTestPosition("3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1");
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    for (const Case& c : cases) {
        const int index = FindMoveByText(legal, c.text);
        if (c.found == nullptr) {
            EXPECT_EQ(index, -1) << c.text;
        } else {
            ASSERT_GE(index, 0) << c.text;
            // The promotion letter is read in either case but written small: "e7d8N" finds e7d8n.
            EXPECT_EQ(board_test::MoveText(legal.moves[index]), c.found) << c.text;
        }
    }
}

}  // namespace
