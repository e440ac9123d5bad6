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

// treeEndPointer points at treeStart[ply + 1], so raising it by one both moves on to the next free
// node and extends the list of the ply.
void AppendNode(int16_t from, int16_t to, int16_t score, int16_t flags) {
    MoveNode& node = game.moveTree[*game.treeEndPointer];
    node.from = from;
    node.to = to;
    node.score = score;
    node.reply = 0;
    node.flags = flags;
    ++*game.treeEndPointer;
}

// Asked before each piece, not before each move, so 32 free nodes must hold all that one piece
// adds: at most 27 for a queen, and 12 for a pawn with three targets of four promotions each.
bool TreeHasRoom() { return *game.treeEndPointer <= MOVE_TREE_SIZE - 32; }

void StartPly(int16_t ply) {
    game.treeStart[ply + 1] = game.treeStart[ply];
    game.treeEndPointer = &game.treeStart[ply + 1];
}

// The score is a bonus less 20000: a plain quiet move has -20000, a quiet queen promotion -19200.
// A capture adds the victim's value less the mover's kind number, which puts a knight's capture
// above a queen's of the same man, and 500 more if it takes the man that moved last.
void AddMove(int16_t ply, int16_t from, int16_t to, int16_t flags) {
    const int16_t promotionKinds[4] = {QUEEN, KNIGHT, ROOK, BISHOP};
    const int16_t promotionBonus[4] = {800, 600, 550, 500};
    int16_t s = 0;
    if (game.color[to] != NEUTRAL) {
        if (to == game.lastMoveTo) s = 500;
        s += pieceValue[game.board[to]] - game.board[from];
    }
    if (game.board[from] == PAWN) {
        const int rank = to >> 3;
        if (rank == 0 || rank == 7) {
            // The order of the four kinds is part of the expected list, and each kind number is
            // added into the flags, so its bits must still be free there.
            for (int i = 0; i < 4; i++)
                AppendNode(from, to, static_cast<int16_t>(s + promotionBonus[i] - 20000),
                           static_cast<int16_t>(flags + MOVE_PROMOTION + promotionKinds[i]));
            return;
        }
        if (rank == 1 || rank == 6) {
            flags += MOVE_PAWN_THREAT;
            s += 600;
        } else if (rank == 2 || rank == 5) {
            // Kings count 1200 each in material, so the limit of 5361 leaves less than 2961 for
            // the other pieces of both sides. With all men on the board the sum is twice 5610 -
            // 800, or 9620, and the bonus does not apply.
            const int pieces =
                game.material[WHITE] - game.pawnMaterial[WHITE] + game.material[BLACK] - game.pawnMaterial[BLACK];
            if (ply > 3 && ply < game.searchDepth + 3 && pieces < 5361) {
                flags += MOVE_PAWN_THREAT;
                s += 400;
            }
        }
    }
    AppendNode(from, to, static_cast<int16_t>(s - 20000), flags);
}

// step gives the next square after an empty one, skip the next after a blocked one, and a return
// to s ends the loop. A pawn uses step for its pushes and skip for its capture squares; coming
// back to s adds nothing there, since that square is neither empty nor the opponent's.
void GeneratePieceMoves(int16_t ply, int16_t s, int16_t side, int16_t opponent) {
    const int p = moveKindOf[side][game.board[s]];
    const uint8_t* step = stepTable[p][s];
    const uint8_t* skip = skipTable[p][s];
    if (game.board[s] == PAWN) {
        int u = step[s];
        if (game.color[u] == NEUTRAL) {
            AddMove(ply, s, u, 0);
            u = step[u];
            if (game.color[u] == NEUTRAL) AddMove(ply, s, u, 0);
        }
        u = skip[s];
        if (game.color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
        u = skip[u];
        if (game.color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
        return;
    }
    int u = step[s];
    while (u != s) {
        if (game.color[u] == NEUTRAL) {
            AddMove(ply, s, u, 0);
            u = step[u];
        } else {
            if (game.color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
            u = skip[u];
        }
    }
}

// The piece list is walked from its last entry down to the king at 0, and castling and en passant
// follow. This order matters, because the lists are compared entry by entry.
void GenerateMoves(int16_t side, int16_t ply) {
    StartPly(ply);
    const int16_t opponent = side ^ 1;
    for (int i = game.pieceCount[side]; i >= 0; i--) {
        if (!TreeHasRoom()) return;
        GeneratePieceMoves(ply, game.pieceList[side][i], side, opponent);
    }
    if (!TreeHasRoom()) return;
    if (game.hasCastled[side] == 0) {
        const int16_t k = game.pieceList[side][0];
        if (CastlingIsLegal(game, side, k, k + 2)) AddMove(ply, k, k + 2, MOVE_CASTLE);
        if (CastlingIsLegal(game, side, k, k - 2)) AddMove(ply, k, k - 2, MOVE_CASTLE);
    }
    if (game.enPassantSquare > 0) {
        const int16_t e = game.enPassantSquare;
        for (int16_t q : {epCapturerLeft[e], epCapturerRight[e]})
            if (game.color[q] == side && game.board[q] == PAWN) AddMove(ply, q, e, MOVE_CAPTURE + MOVE_EN_PASSANT);
    }
}

// Unlike AddMove, this counts the victim's square score and takes no 20000 off.
void AppendCapture(int s, int u, int k) {
    AppendNode(s, u, static_cast<int16_t>(game.squareScore[u] + pieceValue[game.board[u]] - k), MOVE_CAPTURE);
}

// Walks the piece list upwards from the king, the opposite way to GenerateMoves, and the order is
// compared here as well.
void GenerateCaptures(int16_t side, int16_t ply) {
    StartPly(ply);
    const int16_t opponent = side ^ 1;
    for (int i = 0; i <= game.pieceCount[side]; i++) {
        if (!TreeHasRoom()) return;
        const int16_t s = game.pieceList[side][i];
        const int16_t k = game.board[s];
        if (isSlider[k]) {
            const uint8_t* step = stepTable[k][s];
            const uint8_t* skip = skipTable[k][s];
            int u = step[s];
            while (u != s) {
                if (game.color[u] == NEUTRAL) {
                    u = step[u];
                } else {
                    if (game.color[u] == opponent) AppendCapture(s, u, k);
                    u = skip[u];
                }
            }
            continue;
        }
        const int16_t p = moveKindOf[side][k];
        const uint8_t* skip = skipTable[p][s];
        // A pawn about to promote gets queen promotions only, each with the fixed score 1100, and
        // the push to an empty last rank is listed although it takes nothing.
        if (k == PAWN && (s >> 3) == seventhRank[side]) {
            int u = skip[s];
            if (game.color[u] == opponent) AppendNode(s, u, 1100, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
            u = skip[u];
            if (game.color[u] == opponent) AppendNode(s, u, 1100, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
            u = stepTable[p][s][s];
            if (game.color[u] == NEUTRAL) AppendNode(s, u, 1100, MOVE_PROMOTION + QUEEN);
            continue;
        }
        // For a king or knight each target is a ray of its own, so skip alone visits them all; for
        // a pawn the chain holds just the capture squares.
        for (int u = skip[s]; u != s; u = skip[u])
            if (game.color[u] == opponent) AppendCapture(s, u, k);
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

// Copied out because both generators write to the same stretch of the tree, and the second run
// would overwrite the first.
std::vector<MoveNode> ListOf(Generator generate, int16_t side, int16_t ply) {
    generate(side, ply);
    return std::vector<MoveNode>(game.moveTree + game.treeStart[ply], game.moveTree + game.treeStart[ply + 1]);
}

std::string Describe(const MoveNode& node) {
    return MoveText(node) + " score " + std::to_string(node.score) + " flags " + std::to_string(node.flags) +
           " reply " + std::to_string(node.reply);
}

// The first difference of the two lists, or empty when they are the same.
std::string FirstDifference(const std::vector<MoveNode>& expected, const std::vector<MoveNode>& actual) {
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
    {[](int16_t side, int16_t ply) { GenerateMoves(game, side, ply); }, reference::GenerateMoves, "GenerateMoves"},
    {[](int16_t side, int16_t ply) { GenerateCaptures(game, side, ply); }, reference::GenerateCaptures,
     "GenerateCaptures"},
};

std::string PositionText(int16_t side) {
    char fen[128];
    WriteFen(game, side, fen, sizeof fen);
    return fen;
}

class GeneratorComparison {
public:
    // Compares the lists here, then follows each legal move. A child's list starts where this one
    // ends, at treeStart[ply + 1], so deeper levels leave this loop's nodes and end mark alone.
    // Legality is known only once the move is made: if the mover's king, entry 0, is then
    // attacked, the move is taken back without going deeper.
    void Walk(int16_t side, int pliesLeft, int16_t ply) {
        CompareHere(side);
        if (pliesLeft == 0 || ::testing::Test::HasFailure()) return;
        GenerateMoves(game, side, ply);
        const int16_t enPassant = game.enPassantSquare;
        for (int16_t i = game.treeStart[ply]; i < game.treeStart[ply + 1]; ++i) {
            const MoveNode node = game.moveTree[i];
            MoveUndo undo;
            int16_t scoreChange;
            MakeMove(game, side, node, undo, scoreChange);
            if (!SquareAttacked(game, game.pieceList[side][0], static_cast<int16_t>(side ^ 1)))
                Walk(static_cast<int16_t>(side ^ 1), pliesLeft - 1, static_cast<int16_t>(ply + 1));
            UnmakeMove(game, side, node, undo);
            game.enPassantSquare = enPassant;
        }
    }

private:
    // Both generators at a ply where sixth-rank threats count and at one
    // where they do not; distinct square scores show a wrong victim square.
    void CompareHere(int16_t side) {
        // 37 and 101 have no common factor, so the 64 scores all differ and lie between -50 and
        // 50: squares 0, 1 and 2 get -50, -13 and 24. They are set anew each time because MakeMove
        // carries scores along with the pieces.
        for (int sq = 0; sq < 64; ++sq) game.squareScore[sq] = static_cast<int16_t>((sq * 37) % 101 - 50);
        game.searchDepth = COMPARE_DEPTH;
        for (int16_t ply : {int16_t{2}, int16_t{4}}) {
            // The compared lists start at node 0 and have to end before node 1024, where the
            // walk's own lists begin.
            game.treeStart[ply] = 0;
            for (const Comparison& c : comparisons) {
                const std::vector<MoveNode> expected = ListOf(c.reference, side, ply);
                const std::vector<MoveNode> actual = ListOf(c.generator, side, ply);
                const std::string difference = FirstDifference(expected, actual);
                // A failed ASSERT leaves only this method; Walk then sees it through HasFailure
                // and goes no deeper.
                ASSERT_EQ(difference, "") << c.name << " at ply " << ply << " in " << PositionText(side);
            }
        }
        game.searchDepth = 0;
    }
};

TEST(GeneratorsAgainstRayWalks, SameListsAlongEveryLegalLine) {
    for (const char* fen : startPositions) {
        const int16_t side = SetupTestPosition(fen);
        // Only the first ply needs its start set by hand; a deeper ply starts at the end of the
        // list before it.
        game.treeStart[WALK_PLY] = WALK_TREE_START;
        GeneratorComparison().Walk(side, WALK_PLIES, WALK_PLY);
        if (HasFailure()) return;
    }
}

}  // namespace
