#include "board/perft.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "board/attack.h"
#include "board/board_check.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

using board_test::FullKeys;
using board_test::MoveText;
using board_test::Snapshot;

// Leaf counts beyond this are left to the optimised build, so the sanitizer
// build stays quick.
#ifdef NDEBUG
constexpr uint64_t PERFT_NODE_LIMIT = 5000000;
#else
constexpr uint64_t PERFT_NODE_LIMIT = 500000;
#endif

struct PerftCase {
    const char* fen;
    uint64_t counts[5];  // depth 1, 2, ...; 0 ends the list
};

const PerftCase perftCases[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281, 4865609}},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039, 97862, 4085603}},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238, 674624}},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467, 422333}},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379, 2103487}},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", {46, 2079, 89890, 3894594}},
};

TEST(Perft, PublishedCounts) {
    for (const PerftCase& c : perftCases) {
        for (int depth = 1; depth <= 5 && c.counts[depth - 1] != 0; depth++) {
            if (c.counts[depth - 1] > PERFT_NODE_LIMIT) break;
            int16_t side = SetupTestPosition(c.fen);
            game.treeStart[1] = 0;
            EXPECT_EQ(Perft(game, side, depth, 1), c.counts[depth - 1]) << c.fen << " depth " << depth;
            EXPECT_EQ(game.gameCount, 0);
        }
    }
}

TEST(Perft, RefusesWalksPastTheRecord) {
    int16_t side = SetupTestPosition(perftCases[0].fen);
    game.gameCount = GAME_RECORD_SIZE - 2;
    EXPECT_EQ(Perft(game, side, 3, 1), 0u);
    game.gameCount = 0;
    EXPECT_EQ(Perft(game, side, 2, MAX_PLY - 2), 0u);
}

// Walks every pseudo-legal move to a depth and checks that each make/unmake
// pair gives back the whole state, keys included, that the board stays
// consistent and that the incremental keys match a full rebuild. The keys are
// compared relative to the walk's start: a game started anew counts its keys
// from 0, and every move, en passant included, keeps that offset.
class MakeUnmakeWalk {
public:
    void Run(int16_t side, int depth, int16_t ply, uint32_t keyOffset, uint32_t lockOffset) {
        GenerateMoves(game, side, ply);
        const int16_t enPassant = game.enPassantSquare;
        for (int16_t i = game.treeStart[ply]; i < game.treeStart[ply + 1]; i++) {
            const MoveNode node = game.moveTree[i];
            const Snapshot before = Snapshot::Take();
            MoveUndo undo;
            int16_t scoreChange;
            MakeMove(game, side, node, undo, scoreChange);
            Check(node, "make", keyOffset, lockOffset);
            if (depth > 1 && !SquareAttacked(game, game.pieceList[side][0], side ^ 1))
                Run(side ^ 1, depth - 1, static_cast<int16_t>(ply + 1), keyOffset, lockOffset);
            UnmakeMove(game, side, node, undo);
            EXPECT_EQ(game.enPassantSquare, (node.flags & MOVE_EN_PASSANT) ? node.to : -1) << MoveText(node);
            EXPECT_EQ(game.hashKey, before.hashKey) << MoveText(node);
            EXPECT_EQ(game.hashLock, before.hashLock) << MoveText(node);
            Check(node, "unmake", keyOffset, lockOffset);
            EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "") << "after unmaking " << MoveText(node);
            game.enPassantSquare = enPassant;
            if (::testing::Test::HasFailure()) return;
        }
    }

private:
    static void Check(const MoveNode& node, const char* step, uint32_t keyOffset, uint32_t lockOffset) {
        char why[160];
        ASSERT_TRUE(BoardIsOk(game, why, sizeof why)) << step << " " << MoveText(node) << ": " << why;
        uint32_t key, lock;
        FullKeys(key, lock);
        EXPECT_EQ(game.hashKey ^ key, keyOffset) << step << " " << MoveText(node);
        EXPECT_EQ(game.hashLock ^ lock, lockOffset) << step << " " << MoveText(node);
    }
};

TEST(MakeUnmake, WalksGiveBackTheWholeState) {
    const struct {
        const char* fen;
        int depth;
    } walks[] = {
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2},
        {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", 2},
    };
    for (const auto& w : walks) {
        int16_t side = SetupTestPosition(w.fen);
        game.treeStart[1] = 0;
        MakeUnmakeWalk().Run(side, w.depth, 1, 0, 0);  // a set-up position has the full keys
        if (HasFailure()) FAIL() << w.fen;
    }
}

// A new game starts from keys 0; three plies on, the walk meets an
// en-passant capture (d7-d5 e5xd6), and the keys stay relative to the start
// through it and its take-back.
TEST(MakeUnmake, KeysFromANewGameStayRelativeThroughEnPassant) {
    StartQuietGame(game);
    uint32_t keyOffset, lockOffset;
    FullKeys(keyOffset, lockOffset);
    ASSERT_NE(keyOffset, 0u);
    board_test::PlayMoves({"e2e4", "a7a6", "e4e5"});
    game.treeStart[1] = 0;
    MakeUnmakeWalk().Run(BLACK, 3, 1, keyOffset, lockOffset);
}

}  // namespace
