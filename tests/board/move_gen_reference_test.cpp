// The generators against plain ray walks over the move tables: every list
// (squares, score, flags and order) must be the same in every position
// reached by a few plies of legal moves from several starting positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/attack.h"
#include "board/fen.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "search/search.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

using board_test::MoveText;

// The reference: walks every ray square by square through stepTable and
// skipTable.
namespace reference {

// treeEndPointer points at the start index of the next ply, so raising it both adds the node and
// moves the end of the current list.
void AppendNode(int16_t from, int16_t to, int16_t score, int16_t flags) {
    MoveNode& node = moveTree[*treeEndPointer];
    node.from = from;
    node.to = to;
    node.score = score;
    node.reply = 0;
    node.flags = flags;
    ++*treeEndPointer;
}

// Asked before each piece, not before each node. The 32 free entries cover the most a single piece
// can add: 27 moves for a queen, or 12 for a pawn with three promotion squares of four kinds each.
bool TreeHasRoom() { return *treeEndPointer <= MOVE_TREE_SIZE - 32; }

// Opens an empty list: its end is set to its start, which the caller or the ply before must have
// set.
void StartPly(int16_t ply) {
    treeStart[ply + 1] = treeStart[ply];
    treeEndPointer = &treeStart[ply + 1];
}

// Scores a move as the real generator must. A capture gets the victim's value less the attacker's
// kind number, and 500 more for taking the man that moved last. Promotions become four nodes. The
// 20000 taken off at the end puts all of these far below zero: a quiet queen promotion scores 800
// - 20000 = -19200.
void AddMove(int16_t ply, int16_t from, int16_t to, int16_t flags) {
    // The order matters as well as the values, since the lists are compared entry by entry.
    const int16_t promotionKinds[4] = {QUEEN, KNIGHT, ROOK, BISHOP};
    const int16_t promotionBonus[4] = {800, 600, 550, 500};
    int16_t s = 0;
    if (color[to] != NEUTRAL) {
        if (to == lastMoveTo) s = 500;
        s += pieceValue[board[to]] - board[from];
    }
    if (board[from] == PAWN) {
        // The rank index runs from 0 to 7. Both ends are tested without asking for the side, as a
        // pawn can reach only the one ahead of it.
        const int rank = to >> 3;
        if (rank == 0 || rank == 7) {
            for (int i = 0; i < 4; i++)
                AppendNode(from, to, static_cast<int16_t>(s + promotionBonus[i] - 20000),
                           static_cast<int16_t>(flags + MOVE_PROMOTION + promotionKinds[i]));
            return;
        }
        if (rank == 1 || rank == 6) {
            // A pawn arriving here is one step from promotion, whatever the depth or material.
            flags += MOVE_PAWN_THREAT;
            // The bonus is added to any capture score already in place.
            s += 600;
        } else if (rank == 2 || rank == 5) {
            // Material without pawns but with both kings, which count 1200 each. The start
            // position has 2 * (5610 - 800) = 9620, well above the limit, so there this bonus is
            // not given.
            const int pieces = material[WHITE] - pawnMaterial[WHITE] + material[BLACK] - pawnMaterial[BLACK];
            // The rank test does not look at the side, so a first single step such as e2e3, to
            // rank index 2, qualifies too. With a searchDepth of 3 only plies 4 and 5 pass.
            if (ply > 3 && ply < searchDepth + 3 && pieces < 5361) {
                flags += MOVE_PAWN_THREAT;
                s += 400;
            }
        }
    }
    AppendNode(from, to, static_cast<int16_t>(s - 20000), flags);
}

// For a piece on s the tables chain its target squares: step gives the square after an empty one,
// skip the square after an occupied one, which leaves the blocked ray. Coming back to s ends the
// walk.
void GeneratePieceMoves(int16_t ply, int16_t s, int16_t side, int16_t opponent) {
    // Pawns move in different directions, so the table is chosen by side and kind together.
    const int p = moveKindOf[side][board[s]];
    const uint8_t* step = stepTable[p][s];
    const uint8_t* skip = skipTable[p][s];
    if (board[s] == PAWN) {
        int u = step[s];
        // The second step is looked at only when the first square is empty. There is no test of
        // the pawn's rank; whether a double step exists is left to the table.
        if (color[u] == NEUTRAL) {
            AddMove(ply, s, u, 0);
            u = step[u];
            if (color[u] == NEUTRAL) AddMove(ply, s, u, 0);
        }
        // The capture squares hang on the skip chain. No test for the end is needed: if the chain
        // is back at s, an own pawn stands there and is no opponent.
        u = skip[s];
        if (color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
        u = skip[u];
        if (color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
        return;
    }
    int u = step[s];
    while (u != s) {
        if (color[u] == NEUTRAL) {
            AddMove(ply, s, u, 0);
            u = step[u];
        } else {
            // An own man blocks the ray just as an opponent does, but gives no move.
            if (color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
            u = skip[u];
        }
    }
}

// Runs through the list from its end, so the king's moves come last, followed by castling and en
// passant. That order is part of what is compared.
void GenerateMoves(int16_t side, int16_t ply) {
    StartPly(ply);
    const int16_t opponent = side ^ 1;
    for (int i = pieceCount[side]; i >= 0; i--) {
        if (!TreeHasRoom()) return;
        GeneratePieceMoves(ply, pieceList[side][i], side, opponent);
    }
    // When the tree is nearly full, castling and en passant are dropped as well, as the remaining
    // pieces would be.
    if (!TreeHasRoom()) return;
    if (hasCastled[side] == 0) {
        const int16_t k = pieceList[side][0];
        // CASTLE_TEST only asks whether castling is possible and moves nothing. The king's wing
        // comes first.
        if (Castle(side, k, k + 2, CASTLE_TEST)) AddMove(ply, k, k + 2, MOVE_CASTLE);
        if (Castle(side, k, k - 2, CASTLE_TEST)) AddMove(ply, k, k - 2, MOVE_CASTLE);
    }
    // No square is -1, and square 0 is never an en-passant target, so a test for above 0 is
    // enough.
    if (enPassantSquare > 0) {
        const int16_t e = enPassantSquare;
        // The tables name squares only, whatever stands there, so color and kind must both be
        // checked.
        for (int16_t q : {epCapturerLeft[e], epCapturerRight[e]})
            if (color[q] == side && board[q] == PAWN) AddMove(ply, q, e, MOVE_CAPTURE + MOVE_EN_PASSANT);
    }
}

// Unlike AddMove this adds the victim's square score and takes off no 20000, so scores from the
// two generators cannot be compared with each other.
void AppendCapture(int s, int u, int k) {
    AppendNode(s, u, static_cast<int16_t>(squareScore[u] + pieceValue[board[u]] - k), MOVE_CAPTURE);
}

// Lists captures and queen promotions only. It runs through the piece list from the king upward,
// the opposite way to GenerateMoves.
void GenerateCaptures(int16_t side, int16_t ply) {
    StartPly(ply);
    const int16_t opponent = side ^ 1;
    for (int i = 0; i <= pieceCount[side]; i++) {
        if (!TreeHasRoom()) return;
        const int16_t s = pieceList[side][i];
        const int16_t k = board[s];
        // Sliders move alike for both sides, so the kind itself selects the table. Empty squares
        // must still be walked to find the first man on each ray.
        if (isSlider[k]) {
            const uint8_t* step = stepTable[k][s];
            const uint8_t* skip = skipTable[k][s];
            int u = step[s];
            while (u != s) {
                if (color[u] == NEUTRAL) {
                    u = step[u];
                } else {
                    if (color[u] == opponent) AppendCapture(s, u, k);
                    u = skip[u];
                }
            }
            continue;
        }
        const int16_t p = moveKindOf[side][k];
        const uint8_t* skip = skipTable[p][s];
        // A pawn about to promote becomes a queen only, always with the score 1100, whatever it
        // takes.
        if (k == PAWN && (s >> 3) == seventhRank[side]) {
            int u = skip[s];
            if (color[u] == opponent) AppendNode(s, u, 1100, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
            u = skip[u];
            if (color[u] == opponent) AppendNode(s, u, 1100, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
            // The step straight ahead is no capture, but it is listed here because it promotes.
            u = stepTable[p][s][s];
            if (color[u] == NEUTRAL) AppendNode(s, u, 1100, MOVE_PROMOTION + QUEEN);
            continue;
        }
        // King, knight and the other pawns need no empty squares, so the skip chain alone visits
        // their targets.
        for (int u = skip[s]; u != s; u = skip[u])
            if (color[u] == opponent) AppendCapture(s, u, k);
    }
}

}  // namespace reference

// Positions with every kind of move: castling both ways, en passant,
// promotions with and without capture, crowded and open boards.
const char* const startPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "4k3/1P4p1/8/2pP4/8/8/6p1/R3K2R w KQ c6 0 1",
    "q3k2r/8/8/3Q4/8/8/8/R3K2B w Qk - 0 1",
};

constexpr int WALK_PLIES = 2;
constexpr int16_t WALK_PLY = 10;           // the walk's own lists start at this ply of the tree ...
constexpr int16_t WALK_TREE_START = 1024;  // ... behind the lists compared
constexpr int16_t COMPARE_DEPTH = 3;       // searchDepth: sixth-rank threats count at ply 4 and 5

using Generator = void (*)(int16_t side, int16_t ply);

// Returns a copy, because the next generator called for the same ply writes over the same part of
// the tree.
std::vector<MoveNode> ListOf(Generator generate, int16_t side, int16_t ply) {
    generate(side, ply);
    return std::vector<MoveNode>(moveTree + treeStart[ply], moveTree + treeStart[ply + 1]);
}

std::string Describe(const MoveNode& node) {
    return MoveText(node) + " score " + std::to_string(node.score) + " flags " + std::to_string(node.flags) +
           " reply " + std::to_string(node.reply);
}

// The first difference of the two lists, or empty when they are the same.
std::string FirstDifference(const std::vector<MoveNode>& expected, const std::vector<MoveNode>& actual) {
    // Looks at the common part first, so a missing move is reported as the first entry that is out
    // of place; the lengths matter only if one list begins with the whole of the other.
    for (size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        const MoveNode &e = expected[i], &a = actual[i];
        if (e.from != a.from || e.to != a.to || e.score != a.score || e.flags != a.flags || e.reply != a.reply)
            return "entry " + std::to_string(i) + ": expected " + Describe(e) + ", got " + Describe(a);
    }
    if (expected.size() != actual.size())
        return "length " + std::to_string(actual.size()) + " instead of " + std::to_string(expected.size());
    return "";
}

struct Comparison {
    Generator generator;
    Generator reference;
    const char* name;
};

const Comparison comparisons[] = {
    {GenerateMoves, reference::GenerateMoves, "GenerateMoves"},
    {GenerateCaptures, reference::GenerateCaptures, "GenerateCaptures"},
};

std::string PositionText(int16_t side) {
    char fen[128];
    WriteFen(side, fen, sizeof fen);
    return fen;
}

class GeneratorComparison {
public:
    // Compares the lists here, then plays every legal move and goes one ply deeper. The list at
    // this ply must stay intact during the recursion; the deeper list starts where this one ends.
    void Walk(int16_t side, int pliesLeft, int16_t ply) {
        CompareHere(side);
        // ASSERT_EQ leaves only CompareHere, so the failure has to be asked for here to stop the
        // walk.
        if (pliesLeft == 0 || ::testing::Test::HasFailure()) return;
        GenerateMoves(side, ply);
        // Saved because the moves played below change it, and each later move in the list needs
        // the original.
        const int16_t enPassant = enPassantSquare;
        for (int16_t i = treeStart[ply]; i < treeStart[ply + 1]; ++i) {
            const MoveNode node = moveTree[i];
            MoveUndo undo;
            int16_t scoreChange;
            MakeMove(side, node, undo, scoreChange);
            // The generator also lists moves that leave the king attacked. Those are made,
            // rejected by this test and taken back; the king is found at index 0 even if it has
            // just moved.
            if (!SquareAttacked(pieceList[side][0], static_cast<int16_t>(side ^ 1)))
                Walk(static_cast<int16_t>(side ^ 1), pliesLeft - 1, static_cast<int16_t>(ply + 1));
            UnmakeMove(side, node, undo);
            enPassantSquare = enPassant;
        }
    }

private:
    // Both generators at a ply where sixth-rank threats count and at one
    // where they do not; distinct square scores show a wrong victim square.
    void CompareHere(int16_t side) {
        // Multiplying by 37 modulo the prime 101 gives all 64 squares different scores from -50 to
        // 50, such as -50 for square 0 and -13 for square 1. They are set again each time because
        // moves carry scores about.
        for (int sq = 0; sq < 64; ++sq) squareScore[sq] = static_cast<int16_t>((sq * 37) % 101 - 50);
        searchDepth = COMPARE_DEPTH;
        // With a searchDepth of 3, ply 2 fails the test for above 3, while ply 4 lies between 3
        // and 6 and passes.
        for (int16_t ply : {int16_t{2}, int16_t{4}}) {
            // Both generators write from index 0, below the part of the tree that holds the walk's
            // lists.
            treeStart[ply] = 0;
            for (const Comparison& c : comparisons) {
                const std::vector<MoveNode> expected = ListOf(c.reference, side, ply);
                const std::vector<MoveNode> actual = ListOf(c.generator, side, ply);
                const std::string difference = FirstDifference(expected, actual);
                ASSERT_EQ(difference, "") << c.name << " at ply " << ply << " in " << PositionText(side);
            }
        }
        // Set back so that the depth used for comparing does not affect the lists that the walk
        // itself generates.
        searchDepth = 0;
    }
};

TEST(GeneratorsAgainstRayWalks, SameListsAlongEveryLegalLine) {
    for (const char* fen : startPositions) {
        const int16_t side = SetupTestPosition(fen);
        // Must be set before the walk starts: without the gap, the comparison lists written from 0
        // would overwrite moves still to be played.
        treeStart[WALK_PLY] = WALK_TREE_START;
        GeneratorComparison().Walk(side, WALK_PLIES, WALK_PLY);
        // One difference tends to bring many more, so the first failing start position ends the
        // test.
        if (HasFailure()) return;
    }
}

}  // namespace
