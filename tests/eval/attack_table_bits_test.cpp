// The attack words against a plain computation: every piece found by scanning
// the board, its attacks walked square by square on file and rank numbers.
#include <gtest/gtest.h>

#include <cstring>

#include "search/search.h"
#include "tests/board/plain_offsets.h"
#include "tests/board/position_walk.h"
#include "tests/eval/eval_fixture.h"

namespace {

// Shared by both tests, so that the words and the sets are checked over the same walk.
constexpr int WALK_DEPTH = 3;

using namespace plain_offsets;

// The low part of a word counts the attackers and the bits above it tell their kinds. Two knights
// on one square therefore raise the count to 2 but set the same kind bit once.
void Add(int16_t* words, int file, int rank, int kind) {
    int16_t& word = words[8 * rank + file];
    word = static_cast<int16_t>((word + 1) | pieceControlBit[kind]);
}

void AddSteps(int16_t* words, int file, int rank, int kind, const Offset* offsets, int count) {
    // Without the board test a step over the edge would land on another rank: from h1, file 8 on
    // rank 0 gives index 8, which is a2. What stands on the target does not matter, so guarded own
    // pieces count as attacked.
    for (int i = 0; i < count; i++)
        if (OnBoard(file + offsets[i].file, rank + offsets[i].rank))
            Add(words, file + offsets[i].file, rank + offsets[i].rank, kind);
}

// Each ray up to the edge or its first occupied square, that one included.
void AddRays(int16_t* words, int file, int rank, int kind, const Offset* offsets) {
    for (int i = 0; i < 4; i++) {
        int f = file + offsets[i].file, r = rank + offsets[i].rank;
        while (OnBoard(f, r)) {
            Add(words, f, r, kind);
            // Tested after Add, so the blocking piece is marked whatever its colour. A rook on a1
            // behind a pawn on a2 marks a2 and leaves a3 alone.
            if (game.color[8 * r + f] != NEUTRAL) break;
            f += offsets[i].file;
            r += offsets[i].rank;
        }
    }
}

void PlainAttackWords(int16_t side, int16_t* words) {
    // Add only increments and sets bits, so the caller's array has to start at zero.
    for (int s = 0; s < 64; s++) words[s] = 0;
    for (int s = 0; s < 64; s++) {
        if (game.color[s] != side) continue;
        const int kind = game.board[s], file = s & 7, rank = s >> 3;
        if (kind == PAWN) {
            // Only the two capture squares count, occupied or not, and never the square ahead. A
            // white pawn on e2, square 12, attacks d3 and f3, squares 19 and 21.
            const Offset captures[] = {{-1, side == WHITE ? 1 : -1}, {1, side == WHITE ? 1 : -1}};
            AddSteps(words, file, rank, kind, captures, 2);
        }
        if (kind == KNIGHT) AddSteps(words, file, rank, kind, KNIGHT_OFFSETS, 8);
        if (kind == KING) AddSteps(words, file, rank, kind, KING_OFFSETS, 8);
        // A queen passes this test and the next one, so she gets all eight rays, each marked with
        // her own kind.
        if (kind == BISHOP || kind == QUEEN) AddRays(words, file, rank, kind, DIAGONAL_OFFSETS);
        if (kind == ROOK || kind == QUEEN) AddRays(words, file, rank, kind, LINE_OFFSETS);
    }
}

TEST(AttackTable, AgreesWithAPlainWalkOnManyPositions) {
    position_walk::ForEachPosition(WALK_DEPTH, [](const char* origin) {
        // A failed ASSERT leaves only this lambda and the walk goes on, so later positions return
        // here and just the first difference is reported.
        if (::testing::Test::HasFailure()) return;
        for (int16_t side = WHITE; side <= BLACK; side++) {
            int16_t expected[64], actual[64];
            PlainAttackWords(side, expected);
            ComputeAttackTable(game, side, actual);
            for (int s = 0; s < 64; s++) {
                // Whole words are compared, so the number of attackers and their kinds must both
                // match.
                ASSERT_EQ(actual[s], expected[s])
                    << "from " << origin << ", game ply " << game.gameCount << ", side " << side << ", square " << s;
            }
        }
    });
}

// The sets kept beside the words say what the words say, square by square.
TEST(AttackTable, KeepsSetsThatAgreeWithItsWords) {
    position_walk::ForEachPosition(WALK_DEPTH, [](const char* origin) {
        if (::testing::Test::HasFailure()) return;
        for (int16_t side = WHITE; side <= BLACK; side++) {
            int16_t words[64];
            ComputeAttackTable(game, side, words);
            // Looked at only after the call above, so that the sets belong to the position now on
            // the board.
            const AttackedSquares& sets = game.attackedSquares[side];
            for (int s = 0; s < 64; s++) {
                auto has = [s](SquareSet set) { return (set >> s & 1) != 0; };
                const int16_t word = words[s];
                // Each line compares two truth values, so a square missing from a set fails just
                // as one too many does. With two pawns as the only attackers the count is 2, and
                // the square must be in any, several and pawns and in no other set.
                const bool agree = has(sets.any) == (word != 0) &&
                                   has(sets.several) == ((word & ATTACK_COUNT_MASK) > 1) &&
                                   has(sets.pawns) == ((word & PAWN_ATTACK_BIT) != 0) &&
                                   has(sets.knights) == ((word & KNIGHT_ATTACK_BIT) != 0) &&
                                   has(sets.diagonals) == ((word & DIAGONAL_ATTACK_MASK) != 0) &&
                                   has(sets.straights) == ((word & STRAIGHT_ATTACK_MASK) != 0);
                ASSERT_TRUE(agree) << "from " << origin << ", side " << side << ", square " << s << ", word " << word;
            }
        }
    });
}

}  // namespace
