// The sliders' attacks from the square sets against a plain walk on file
// and rank numbers, from every square over many boards: empty, full, and
// men scattered at several densities.
#include <gtest/gtest.h>

#include <cstdint>

#include "board/bit_sets.h"
#include "tests/board/plain_offsets.h"

namespace {

using namespace plain_offsets;

// Each ray up to the edge or its first occupied square, that one included.
SquareSet PlainRays(int square, SquareSet occupied, const Offset* offsets) {
    SquareSet reach = 0;
    for (int i = 0; i < 4; i++) {
        int f = (square & 7) + offsets[i].file, r = (square >> 3) + offsets[i].rank;
        for (; plain_offsets::OnBoard(f, r); f += offsets[i].file, r += offsets[i].rank) {
            reach |= SquareBit(8 * r + f);
            if (occupied & SquareBit(8 * r + f)) break;
        }
    }
    return reach;
}

// Boards of a chosen density: each square occupied with the chance of
// keep in 8.
SquareSet ScatteredMen(uint64_t& state, int keep) {
    SquareSet men = 0;
    for (int square = 0; square < 64; square++) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        if (static_cast<int>(state >> 61) < keep) men |= SquareBit(square);
    }
    return men;
}

TEST(SliderAttacks, AgreeWithAPlainWalkFromEverySquare) {
    uint64_t state = 2024;
    for (int square = 0; square < 64; square++) {
        SquareSet boards[2 + 4 * 50] = {0, ~SquareSet{0}};
        int count = 2;
        for (int keep = 1; keep <= 7; keep += 2)
            for (int n = 0; n < 50; n++) boards[count++] = ScatteredMen(state, keep);
        for (SquareSet occupied : boards) {
            // The slider's own square makes no difference.
            for (SquareSet board : {occupied | SquareBit(square), occupied & ~SquareBit(square)}) {
                ASSERT_EQ(DiagonalAttacks(square, board), PlainRays(square, board, DIAGONAL_OFFSETS))
                    << "square " << square << ", men " << std::hex << board;
                ASSERT_EQ(StraightAttacks(square, board), PlainRays(square, board, LINE_OFFSETS))
                    << "square " << square << ", men " << std::hex << board;
            }
        }
    }
}

}  // namespace
