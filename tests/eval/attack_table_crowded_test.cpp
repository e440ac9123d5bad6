// Attack words of squares with many attackers: counts of eight and of
// sixteen (the most a square can have: one per line, one per knight jump).
#include <gtest/gtest.h>

#include <initializer_list>

#include "search/search.h"
#include "tests/board/position_walk.h"
#include "tests/eval/eval_fixture.h"

namespace {

using position_walk::Placement;

struct CrowdedCase {
    const char* name;
    std::initializer_list<Placement> placements;  // White's men besides the kings on e1 and e8
    int16_t expectedC3Word;                       // White's attack word of c3
};

// clang-format off
const CrowdedCase CASES[] = {
    {"eight attackers of five kinds",
     {{Sq("b2"), PAWN, WHITE}, {Sq("d2"), PAWN, WHITE}, {Sq("c2"), ROOK, WHITE}, {Sq("b3"), ROOK, WHITE},
      {Sq("d3"), QUEEN, WHITE}, {Sq("b4"), BISHOP, WHITE}, {Sq("d4"), BISHOP, WHITE}, {Sq("c4"), ROOK, WHITE}},
     0x4000 | 0x1800 | 0x0400 | 0x0200 | 8},
    {"queens on every line and knights on every jump",
     {{Sq("b2"), QUEEN, WHITE}, {Sq("c2"), QUEEN, WHITE}, {Sq("d2"), QUEEN, WHITE}, {Sq("b3"), QUEEN, WHITE},
      {Sq("d3"), QUEEN, WHITE}, {Sq("b4"), QUEEN, WHITE}, {Sq("c4"), QUEEN, WHITE}, {Sq("d4"), QUEEN, WHITE},
      {Sq("a2"), KNIGHT, WHITE}, {Sq("a4"), KNIGHT, WHITE}, {Sq("b1"), KNIGHT, WHITE}, {Sq("b5"), KNIGHT, WHITE},
      {Sq("d1"), KNIGHT, WHITE}, {Sq("d5"), KNIGHT, WHITE}, {Sq("e2"), KNIGHT, WHITE}, {Sq("e4"), KNIGHT, WHITE}},
     0x2800 | 0x0200 | 16},
};
// clang-format on

TEST(AttackTable, CountsEveryAttackerOfACrowdedSquare) {
    for (const CrowdedCase& c : CASES) {
        position_walk::SetupEdited(c.placements);
        int16_t words[64];
        ComputeAttackTable(game, WHITE, words);
        EXPECT_EQ(words[Sq("c3")], c.expectedC3Word) << c.name;
    }
}

}  // namespace
