// Helpers shared by the evaluation tests.
#pragma once

#include <cstdint>

#include "eval/evaluation.h"
#include "tests/support/test_support.h"

// Sets up a position in a fresh game, as at program start for the wing flag
// (which no new game clears), and examines it; returns the side to move.
inline int16_t PrepareFromFen(const char* fen) {
    kingsOnOppositeWings = 0;
    const int16_t side = SetupTestPosition(fen);
    PrepareEvaluation();
    return side;
}

// Makes side the colour whose pieces the scorers look at.
inline void ScoreAs(int16_t side) {
    scoringSide = side;
    scoringOpponent = static_cast<int16_t>(side ^ 1);
    hungCount[WHITE] = hungCount[BLACK] = 0;
}
