/*
 * Checks SquareAttacked against the shared game in two ways. A table of small positions states by
 * hand whether a side attacks a square, and a second test compares the answers on every square,
 * for both sides, with NaiveAttacked, which works from file and rank differences.
 * SetupTestPosition has to load a FEN first, since both attack tests read the board it leaves in
 * game.
 */
#include "board/attack.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "search/search.h"
#include "tests/support/test_support.h"

namespace {

// One question with its answer: side is the attacker, whoever holds the square, and attacked must
// equal the returned value exactly, as 1 or 0.
struct AttackCase {
    const char* fen;
    const char* square;
    int16_t side;
    int16_t attacked;
};

// Kings stand out of the way (a8/h8 or as given) unless the case is about them.
const AttackCase attackCases[] = {
    // Pawns attack diagonally forward only.
    {"k7/8/8/8/2P5/8/8/7K w - - 0 1", "d5", WHITE, 1},
    {"k7/8/8/8/4P3/8/8/7K w - - 0 1", "d5", WHITE, 1},
    {"k7/8/8/8/3P4/8/8/7K w - - 0 1", "d5", WHITE, 0},
    {"k7/8/8/8/8/8/P7/7K w - - 0 1", "b3", WHITE, 1},
    {"k7/8/8/8/8/8/P7/7K w - - 0 1", "a3", WHITE, 0},
    {"k7/8/8/8/8/8/7P/K7 w - - 0 1", "g3", WHITE, 1},
    {"k7/8/8/4p3/8/8/8/7K w - - 0 1", "d4", BLACK, 1},
    {"k7/8/8/4p3/8/8/8/7K w - - 0 1", "f4", BLACK, 1},
    {"k7/8/8/4p3/8/8/8/7K w - - 0 1", "e4", BLACK, 0},
    {"k7/8/8/4p3/8/8/8/7K w - - 0 1", "d6", BLACK, 0},
    // A ray stops at its first occupied square, whoever owns it.
    {"k7/8/8/8/8/8/P7/R6K w - - 0 1", "a3", WHITE, 0},
    {"k7/8/8/8/8/8/p7/R6K w - - 0 1", "a3", WHITE, 0},
    {"k7/8/8/8/8/8/8/R6K w - - 0 1", "a3", WHITE, 1},
    {"k7/8/8/8/8/8/p7/R6K w - - 0 1", "a2", WHITE, 1},
    // Queen on both kinds of rays, bishop and rook on one each.
    {"k7/8/8/8/3Q4/8/8/7K w - - 0 1", "g7", WHITE, 1},
    {"k7/8/8/8/3Q4/8/8/7K w - - 0 1", "d8", WHITE, 1},
    {"k7/8/8/8/3Q4/8/8/7K w - - 0 1", "e6", WHITE, 0},
    {"k7/8/8/8/3B4/8/8/7K w - - 0 1", "g7", WHITE, 1},
    {"k7/8/8/8/3B4/8/8/7K w - - 0 1", "d8", WHITE, 0},
    {"k7/8/8/8/3R4/8/8/7K w - - 0 1", "d8", WHITE, 1},
    {"k7/8/8/8/3R4/8/8/7K w - - 0 1", "g7", WHITE, 0},
    {"k7/8/8/8/3r4/8/8/7K w - - 0 1", "h4", BLACK, 1},
    // The king attacks its neighbours, even one held by its own piece.
    {"k7/8/8/8/4K3/8/8/8 w - - 0 1", "d5", WHITE, 1},
    {"k7/8/8/8/4K3/8/8/8 w - - 0 1", "f3", WHITE, 1},
    {"k7/8/8/4N3/4K3/8/8/8 w - - 0 1", "e5", WHITE, 1},
    {"k7/8/8/8/4K3/8/8/8 w - - 0 1", "g4", WHITE, 0},
    // Knights.
    {"k7/8/8/8/8/8/8/6NK w - - 0 1", "e2", WHITE, 1},
    {"k7/8/8/8/8/8/8/6NK w - - 0 1", "f3", WHITE, 1},
    {"k7/8/8/8/8/8/8/K5N1 w - - 0 1", "h3", WHITE, 1},
    {"k7/8/8/8/8/8/8/K5N1 w - - 0 1", "g3", WHITE, 0},
    {"k7/8/8/8/8/8/8/N6K w - - 0 1", "b3", WHITE, 1},
    {"k7/8/8/8/8/8/8/N6K w - - 0 1", "c2", WHITE, 1},
    {"k7/8/8/8/8/8/8/N6K w - - 0 1", "b2", WHITE, 0},
    // Start position.
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "f3", WHITE, 1},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e4", WHITE, 0},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "f6", BLACK, 1},
};

TEST(SquareAttacked, CasesByAttacker) {
    for (const AttackCase& c : attackCases) {
        SetupTestPosition(c.fen);
        EXPECT_EQ(SquareAttacked(game, static_cast<int16_t>(Sq(c.square)), c.side), c.attacked)
            << c.fen << " " << c.square << " side " << c.side;
    }
}

// A plain geometric attack test to check the table walks against.
bool NaiveAttacked(int square, int side) {
    // Squares count from a1 = 0 along the ranks, so the low three bits are the file and the rest
    // the rank: d5 is 35, file 3 and rank 4.
    int tf = square & 7, tr = square >> 3;
    for (int s = 0; s < 64; s++) {
        if (game.color[s] != side) continue;
        int df = tf - (s & 7), dr = tr - (s >> 3);
        int adf = df < 0 ? -df : df, adr = dr < 0 ? -dr : dr;
        switch (game.board[s]) {
            case PAWN:
                // Ranks grow towards Black, so a white pawn attacks one rank up and a black one
                // one rank down; straight ahead adf is 0 and the test fails.
                if (adf == 1 && dr == (side == WHITE ? 1 : -1)) return true;
                break;
            case KNIGHT:
                // A product of 2 needs differences of 1 and 2, in either order.
                if (adf * adr == 2) return true;
                break;
            case KING:
                if (adf <= 1 && adr <= 1 && adf + adr > 0) return true;
                break;
            default: {
                // Exactly one difference is zero; on the slider's own square both are, so neither
                // line nor diagonal holds.
                bool line = (adf == 0) != (adr == 0);
                bool diagonal = adf == adr && adf > 0;
                bool fits = game.board[s] == QUEEN ? line || diagonal : game.board[s] == ROOK ? line : diagonal;
                if (!fits) break;
                int stepF = (df > 0) - (df < 0), stepR = (dr > 0) - (dr < 0);
                int f = (s & 7) + stepF, r = (s >> 3) + stepR;
                // The walk starts one step from the slider and ends on the target before looking
                // at its colour, so an occupied target still counts as attacked. The fit above
                // guarantees that the steps meet the target. With a rook on a1, a pawn on a2 and
                // target a3, it breaks at square 8, short of the target.
                while (f != tf || r != tr) {
                    if (game.color[8 * r + f] != NEUTRAL) break;
                    f += stepF;
                    r += stepR;
                }
                if (f == tf && r == tr) return true;
            }
        }
    }
    return false;
}

TEST(SquareAttacked, AgreesWithAGeometricTestOnEverySquare) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    };
    for (const char* fen : fens) {
        SetupTestPosition(fen);
        for (int16_t s = 0; s < 64; s++)
            for (int16_t side = WHITE; side <= BLACK; side++)
                EXPECT_EQ(SquareAttacked(game, s, side) == 1, NaiveAttacked(s, side))
                    << fen << " square " << s << " side " << side;
    }
}

}  // namespace
