// Legal moves: the generator's moves less those that leave the mover's king
// attacked, found with trials that leave the position exactly as it was.
#include "board/legal_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "search/search.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

using board_test::MoveText;

std::vector<std::string> Texts(const LegalMoveList& legal) {
    std::vector<std::string> texts;
    for (int i = 0; i < legal.count; i++) texts.push_back(MoveText(legal.moves[i]));
    return texts;
}

// What the trials must give back exactly: the derived state with the order
// of the piece lists, the en-passant square and the last move.
struct ExactState : board_test::Snapshot {
    static ExactState Take() {
        ExactState s;
        static_cast<Position&>(s) = game;
        return s;
    }
    // Differences as text (empty when the same).
    std::string DiffersFrom(const ExactState& o) const {
        std::string out = Snapshot::DiffersFrom(o);
        if (hashKey != o.hashKey || hashLock != o.hashLock) out += "keys ";
        if (std::memcmp(pieceList, o.pieceList, sizeof pieceList) ||
            std::memcmp(pieceIndex, o.pieceIndex, sizeof pieceIndex))
            out += "piece-list order ";
        if (enPassantSquare != o.enPassantSquare) out += "en-passant square ";
        if (lastMoveFrom != o.lastMoveFrom || lastMoveTo != o.lastMoveTo) out += "last move ";
        return out;
    }
};

TEST(LegalMoves, CountsOfKnownPositions) {
    struct Case {
        const char* fen;
        int count;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 20},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 48},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 14},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 6},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 44},
        {"k7/8/1K6/8/8/8/8/8 b - - 0 1", 1},    // the black king keeps off the white one
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 0},  // stalemate
    };
    for (const Case& c : cases) {
        const int16_t side = SetupTestPosition(c.fen);
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        EXPECT_EQ(legal.count, c.count) << c.fen;
    }
}

TEST(LegalMoves, PinsAndChecksLeaveOnlyTheMovesThatKeepTheKingSafe) {
    struct Case {
        const char* fen;
        std::vector<std::string> moves;
    };
    const Case cases[] = {
        // The queen next to the king must be taken: every other square is attacked.
        {"4k3/8/8/8/8/8/4q3/4K3 w - - 0 1", {"e1e2"}},
        // The knight on d2 is pinned by the bishop; the king and the other knight move.
        {"4k3/8/8/8/1b6/8/3N4/4K1N1 w - - 0 1", {"g1f3", "g1h3", "g1e2", "e1d1", "e1f1", "e1e2", "e1f2"}},
        // Taking en passant would open the rank to the rook.
        {"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", {"b5b6", "a5a4", "a5a6", "a5b6"}},
    };
    for (const Case& c : cases) {
        const int16_t side = SetupTestPosition(c.fen);
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        std::vector<std::string> texts = Texts(legal);
        std::vector<std::string> expected = c.moves;
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected) << c.fen;
    }
}

TEST(LegalMoves, TheListAndATrialLeaveThePositionExactlyAsItWas) {
    // Captures put pieces back at the end of their list, an en-passant
    // capture changes the key convention, and every move clears the
    // en-passant square and sets the last move.
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"}) {
        const int16_t side = SetupTestPosition(fen);
        game.lastMoveFrom = 12;
        game.lastMoveTo = 28;
        const ExactState before = ExactState::Take();
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        EXPECT_EQ(ExactState::Take().DiffersFrom(before), "") << fen;
        for (int i = 0; i < legal.count; i++) {
            {
                TrialMove trial(game, side, legal.moves[i]);
                EXPECT_EQ(game.color[legal.moves[i].to], side) << MoveText(legal.moves[i]) << ": the move is made";
            }
            ASSERT_EQ(ExactState::Take().DiffersFrom(before), "") << fen << " " << MoveText(legal.moves[i]);
        }
    }
}

TEST(LegalMoves, MovesAreFoundBySquaresAndPromotionPiece) {
    const int16_t side = SetupTestPosition("3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1");
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    // A promotion's word names its squares only: the queen, listed first, stands for it.
    const int byWord = FindMoveByWord(legal, MoveWord(52, 60));
    ASSERT_GE(byWord, 0);
    EXPECT_EQ(MoveText(legal.moves[byWord]), "e7e8q");
    EXPECT_EQ(FindMoveByWord(legal, MoveWord(52, 44)), -1) << "a pawn does not go back";
    for (int i = 0; i < legal.count; i++) EXPECT_EQ(FindMove(legal, legal.moves[i]), i) << MoveText(legal.moves[i]);
    MoveNode knight = legal.moves[byWord];
    knight.flags = static_cast<int16_t>((knight.flags & ~MOVE_PROMOTE_KIND) | KNIGHT);
    knight.score = 12345;  // what the generator noted beside the move does not count
    ASSERT_GE(FindMove(legal, knight), 0);
    EXPECT_EQ(MoveText(legal.moves[FindMove(legal, knight)]), "e7e8n");
    EXPECT_NE(FindMove(legal, knight), byWord) << "the piece tells promotions apart";
}

}  // namespace
