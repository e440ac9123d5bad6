/*
 * Checks the precomputed move and distance tables against hand-written walks and distances. For a
 * piece kind and a from-square, stepTable and skipTable hold linked chains: the entry at the
 * from-square gives the first target, the entry at each target gives the next, and reaching the
 * from-square again ends the walk. StepWalk and SkipWalk turn the two chains into text, which is
 * compared with walkCases. The remaining tests cover jumping off a blocked ray, the length of the
 * chains and the distances.
 */
#include "board/move_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "tests/support/test_support.h"

namespace {

// The squares visited on an empty board: the stepTable chain from the
// from-square itself back to it.
std::string StepWalk(int kind, int from) {
    std::string out;
    // A kind without moves has the from-square as its own first entry, so the loop body never runs
    // and the text stays empty.
    for (int u = stepTable[kind][from][from]; u != from; u = stepTable[kind][from][u]) {
        if (!out.empty()) out += ' ';
        out += SquareName(u);
    }
    return out;
}

// The skipTable chain: for pawns the capture squares, for other kinds the
// first square of each ray.
std::string SkipWalk(int kind, int from) {
    std::string out;
    for (int u = skipTable[kind][from][from]; u != from; u = skipTable[kind][from][u]) {
        if (!out.empty()) out += ' ';
        out += SquareName(u);
    }
    return out;
}

// One expected pair of walks, with squares in chain order, so a change in the order of directions
// fails as well as a wrong square.
struct WalkCase {
    int kind;
    const char* from;
    const char* steps;
    const char* skips;
};

// Knights and kings have equal columns because each of their rays is one square long. Pawns
// differ: steps are the advances and skips the captures, so e2 gives e3 e4 but d3 f3, and an edge
// pawn has one capture.
const WalkCase walkCases[] = {
    {KNIGHT, "a1", "c2 b3", "c2 b3"},
    {KNIGHT, "g1", "e2 f3 h3", "e2 f3 h3"},
    {KING, "e1", "f1 e2 d1 d2 f2", "f1 e2 d1 d2 f2"},
    {ROOK, "a1", "b1 c1 d1 e1 f1 g1 h1 a2 a3 a4 a5 a6 a7 a8", "b1 a2"},
    {QUEEN, "d1", "e1 f1 g1 h1 d2 d3 d4 d5 d6 d7 d8 c1 b1 a1 c2 b3 a4 e2 f3 g4 h5", "e1 d2 c1 c2 e2"},
    {BISHOP, "c1", "b2 a3 d2 e3 f4 g5 h6", "b2 d2"},
    {BISHOP, "a1", "b2 c3 d4 e5 f6 g7 h8", "b2"},
    {WHITE_PAWN_MOVES, "e2", "e3 e4", "d3 f3"},
    {BLACK_PAWN_MOVES, "e7", "e6 e5", "f6 d6"},
    {WHITE_PAWN_MOVES, "a2", "a3 a4", "b3"},
    {WHITE_PAWN_MOVES, "h2", "h3 h4", "g3"},
    {WHITE_PAWN_MOVES, "e3", "e4", "d4 f4"},
    {BLACK_PAWN_MOVES, "h7", "h6 h5", "g6"},
    {WHITE_PAWN_MOVES, "e7", "e8", "d8 f8"},
    {0, "e4", "", ""},
};

TEST(MoveTables, WalksFollowTheDirectionOrder) {
    for (const WalkCase& c : walkCases) {
        int from = Sq(c.from);
        EXPECT_EQ(StepWalk(c.kind, from), c.steps) << "kind " << c.kind << " from " << c.from;
        EXPECT_EQ(SkipWalk(c.kind, from), c.skips) << "kind " << c.kind << " from " << c.from;
    }
}

// A rook on a1 blocked anywhere from b1 to h1 goes on with a2, the start of its next ray. Blocked
// on the a-file, its last ray, it gets a1 back and the walk is over.
TEST(MoveTables, RookSkipsToTheNextRayOrToTheEnd) {
    int a1 = Sq("a1");
    for (int file = 1; file < 8; file++) EXPECT_EQ(skipTable[ROOK][a1][file], Sq("a2")) << file;
    for (int rank = 1; rank < 8; rank++) EXPECT_EQ(skipTable[ROOK][a1][8 * rank], a1) << rank;
}

TEST(MoveTables, EveryWalkEndsAtItsFromSquare) {
    for (int kind = 0; kind < 8; kind++) {
        for (int from = 0; from < 64; from++) {
            int seen = 0;
            // The bound of 64 makes a chain that never returns fail the check below instead of
            // hanging. The limit of 27 is a queen's reach from a centre square: 14 along rank and
            // file plus 13 on the diagonals.
            for (int u = stepTable[kind][from][from]; u != from && seen <= 64; u = stepTable[kind][from][u]) seen++;
            EXPECT_LE(seen, 27) << kind << " " << from;
        }
    }
}

// King distance is the larger of the file and rank differences, taxicab distance their sum: h1 to
// a2 differs by 7 files and 1 rank, giving 7 and 8.
TEST(DistanceTables, KingAndTaxicabDistances) {
    struct Case {
        const char* a;
        const char* b;
        int king;
        int taxicab;
    } cases[] = {{"a1", "h8", 7, 14}, {"e4", "e4", 0, 0}, {"b1", "c3", 2, 3}, {"h1", "a2", 7, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(distance[Sq(c.a)][Sq(c.b)], c.king) << c.a << c.b;
        EXPECT_EQ(distance[Sq(c.b)][Sq(c.a)], c.king) << c.a << c.b;
        EXPECT_EQ(taxicabDistance[Sq(c.a)][Sq(c.b)], c.taxicab) << c.a << c.b;
    }
}

}  // namespace
