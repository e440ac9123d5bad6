// Helpers shared by the evaluation tests.
#pragma once

#include <cstdint>

#include "eval/evaluation.h"
#include "search/search.h"
#include "tests/support/test_support.h"

// Sets up a position in a fresh game, as at program start for the wing flag
// (which no new game clears), and examines it; returns the side to move.
inline int16_t PrepareFromFen(const char* fen) {
    game.kingsOnOppositeWings = 0;
    const int16_t side = SetupTestPosition(fen);
    PrepareEvaluation(game);
    return side;
}

// Makes side the colour whose pieces the scorers look at.
inline void ScoreAs(int16_t side) {
    game.scoringSide = side;
    game.scoringOpponent = static_cast<int16_t>(side ^ 1);
    game.hungCount[WHITE] = game.hungCount[BLACK] = 0;
}
