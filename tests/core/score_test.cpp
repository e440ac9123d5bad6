// The score scale: mate scores move by the ply between root and node, other
// scores stay as they are, and the two conversions undo each other.
#include "core/score.h"

#include <gtest/gtest.h>

TEST(ScoreScale, MateScoresMoveByThePlyAndOthersStay) {
    struct Case {
        int16_t fromRoot, ply, fromNode;
    };
    const Case cases[] = {
        {9995, 3, 9998},                     // a mate for the side to move is nearer from the node
        {-9995, 3, -9998},                   // and so is a mate against it
        {9001, 4, 9005},                     // the first mate score
        {-9001, 4, -9005}, {9000, 4, 9000},  // the threshold itself is no mate score
        {-9000, 4, -9000}, {42, 7, 42},     {0, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreFromRootToNode(c.fromRoot, c.ply), c.fromNode) << c.fromRoot << " at ply " << c.ply;
        EXPECT_EQ(ScoreFromNodeToRoot(c.fromNode, c.ply), c.fromRoot) << c.fromNode << " at ply " << c.ply;
    }
}
