// Standard algebraic notation: the text of a move, the move of a text, and
// the two agreeing on every legal move of the walk positions.
#include "board/san.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "search/search.h"
#include "tests/board/board_helpers.h"
#include "tests/board/position_walk.h"
#include "tests/support/test_support.h"

namespace {

using board_test::MoveText;

// Both knights reach d2 from different files, so a file letter settles it. The rooks of the next
// position share the a-file and need a rank digit.
constexpr const char* TWO_KNIGHTS = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
constexpr const char* TWO_ROOKS = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
// The queen on a1 shares its file with a3 and its rank with c1, and all three reach b2. Only the
// full square tells it apart.
constexpr const char* THREE_QUEENS = "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1";
constexpr const char* PROMOTION = "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* EN_PASSANT = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";
constexpr const char* CASTLING = "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1";
constexpr const char* BACK_RANK = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";
// The bishop on b4 pins the d2 knight to the king on e1, so g1 is the only knight that can legally
// go to f3.
constexpr const char* PINNED_KNIGHT = "4k3/8/8/8/1b6/8/3N4/4K1N1 w - - 0 1";
constexpr const char* BLACK_TO_MOVE = "r3k2r/8/8/8/8/8/4p3/3RK3 b kq - 0 1";

// The legal move with the coordinate text; fails the test when there is none.
MoveNode LegalMove(int16_t side, const std::string& text) {
    // Tests use the generated node, not a hand-made one, so its flags are those WriteSan would
    // meet in play.
    LegalMoveList legal;
    ListLegalMoves(game, side, SAN_PLY, legal);
    for (int i = 0; i < legal.count; i++)
        if (MoveText(legal.moves[i]) == text) return legal.moves[i];
    // Fatal assertions need a function returning void, so this records the failure and goes on
    // with an empty move.
    ADD_FAILURE() << "no legal move " << text;
    return MoveNode{};
}

std::string San(int16_t side, const MoveNode& move) {
    char text[SAN_SIZE];
    WriteSan(game, side, move, text);
    // Converting to std::string copies the text before the local buffer goes away.
    return text;
}

struct NotationCase {
    const char* fen;
    const char* move;
    const char* san;
};

// Check and mate signs depend on the position after the move: exd8=Q+ attacks the king on h8 along
// the rank, while exd8=N does not. In the castling case ending in a plus, the rook arriving on f1
// gives the check.
TEST(San, WritesEveryKindOfMove) {
    const NotationCase cases[] = {
        {START_FEN, "g1f3", "Nf3"},      {START_FEN, "e2e4", "e4"},
        {TWO_KNIGHTS, "b1d2", "Nbd2"},    // by file
        {TWO_ROOKS, "a1a3", "R1a3"},      // by rank
        {THREE_QUEENS, "a1b2", "Qa1b2"},  // by both
        {PINNED_KNIGHT, "g1f3", "Nf3"},   // the pinned knight does not count
        {PROMOTION, "e7d8q", "exd8=Q+"}, {PROMOTION, "e7d8n", "exd8=N"},
        {PROMOTION, "e7e8r", "e8=R+"},   {PROMOTION, "e7e8b", "e8=B"},
        {EN_PASSANT, "e5d6", "exd6"},    {CASTLING, "e1g1", "O-O"},
        {CASTLING, "e1c1", "O-O-O"},     {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
        {BACK_RANK, "d1d8", "Rd8#"},     {"4k3/8/8/4p3/8/5N2/8/4K3 w - - 0 1", "f3e5", "Nxe5"},
        {BLACK_TO_MOVE, "e8g8", "O-O"},  {BLACK_TO_MOVE, "e2d1q", "exd1=Q+"},
    };
    for (const NotationCase& c : cases) {
        const int16_t side = SetupTestPosition(c.fen);
        EXPECT_EQ(San(side, LegalMove(side, c.move)), c.san) << c.fen << " " << c.move;
    }
}

// Here the san column is the input. It may carry a redundant origin, a dash, zeros or small
// letters for castling, a missing capture or equals sign, and trailing marks, but must still lead
// to exactly one legal move.
TEST(San, ReadsStrictAndCommonlyWrittenForms) {
    const NotationCase cases[] = {
        {START_FEN, "g1f3", "Nf3"},
        {START_FEN, "g1f3", "Ng1f3"},
        {START_FEN, "g1f3", "Ng1-f3"},
        {START_FEN, "e2e4", "e4"},
        {START_FEN, "e2e4", "e2e4"},
        {START_FEN, "e2e4", "e2-e4"},
        {START_FEN, "e2e4", "e4!?"},
        {TWO_KNIGHTS, "b1d2", "Nbd2"},
        {TWO_ROOKS, "a1a3", "R1a3"},
        {THREE_QUEENS, "a1b2", "Qa1b2"},
        {PINNED_KNIGHT, "g1f3", "Nf3"},
        {PROMOTION, "e7d8q", "exd8=Q+"},
        {PROMOTION, "e7d8n", "exd8N"},
        {PROMOTION, "e7e8r", "e8=R"},
        {PROMOTION, "e7e8b", "e8b"},
        {PROMOTION, "e7d8q", "ed8=Q"},
        {EN_PASSANT, "e5d6", "exd6"},
        {CASTLING, "e1g1", "O-O"},
        {CASTLING, "e1g1", "0-0"},
        {CASTLING, "e1g1", "o-o"},
        {CASTLING, "e1c1", "O-O-O+"},
        {CASTLING, "e1c1", "0-0-0"},
        {BACK_RANK, "d1d8", "Rd8#"},
        {"4k3/8/8/4p3/8/5N2/8/4K3 w - - 0 1", "f3e5", "Ne5"},  // the capture sign left out
        {BLACK_TO_MOVE, "e8g8", "0-0"},
        {BLACK_TO_MOVE, "e2d1r", "exd1=R"},
    };
    for (const NotationCase& c : cases) {
        const int16_t side = SetupTestPosition(c.fen);
        MoveNode move{};
        // Fatal on purpose: without a match there is no move worth comparing below.
        ASSERT_EQ(ReadSan(game, side, c.san, move), SanMatch::Found) << c.fen << " " << c.san;
        EXPECT_EQ(MoveText(move), c.move) << c.fen << " " << c.san;
    }
}

// Ambiguous means that several legal moves fit, as with Qab2, which leaves the queens on a1 and
// a3. A text that fits none is NotFound. The last two rows must succeed: they show that one pawn's
// capture and push are kept apart.
TEST(San, RefusesTextsThatNameNoSingleLegalMove) {
    const struct {
        const char* fen;
        const char* san;
        SanMatch match;
    } cases[] = {
        {START_FEN, "e5", SanMatch::NotFound},
        {START_FEN, "Nf4", SanMatch::NotFound},
        {START_FEN, "nf3", SanMatch::NotFound},
        {START_FEN, "Nxf3", SanMatch::NotFound},  // nothing to take there
        {START_FEN, "O-O", SanMatch::NotFound},
        {START_FEN, "", SanMatch::NotFound},
        {START_FEN, "zz", SanMatch::NotFound},
        {START_FEN, "Ng1f3f3", SanMatch::NotFound},
        {START_FEN, "e4444444444444444444444444444444", SanMatch::NotFound},
        {TWO_KNIGHTS, "Nd2", SanMatch::Ambiguous},
        {TWO_ROOKS, "Ra3", SanMatch::Ambiguous},
        {THREE_QUEENS, "Qab2", SanMatch::Ambiguous},
        {PINNED_KNIGHT, "Ndf3", SanMatch::NotFound},  // pinned
        {PROMOTION, "e8", SanMatch::NotFound},        // the piece must be named
        {PROMOTION, "e8=K", SanMatch::NotFound},
        {PROMOTION, "d8", SanMatch::NotFound},  // a pawn capture names its file
        {EN_PASSANT, "d6", SanMatch::NotFound},
        {"4k3/8/8/2p1p3/3P4/8/8/4K3 w - - 0 1", "dxe5", SanMatch::Found},
        {"4k3/8/8/2p1p3/3P4/8/8/4K3 w - - 0 1", "d5", SanMatch::Found},
    };
    for (const auto& c : cases) {
        const int16_t side = SetupTestPosition(c.fen);
        MoveNode move{};
        EXPECT_EQ(ReadSan(game, side, c.san, move), c.match) << c.fen << " " << c.san;
    }
}

// Writing and reading give back the move, and leave the position exactly as
// it was, for every legal move of the walk positions and those one ply on.
TEST(San, EveryLegalMoveReadsBackFromItsText) {
    int moves = 0;
    // The visitor is not told who is to move. It takes the colour of the piece on the last move's
    // target square and flips it: after White's e2e4 a white pawn stands on e4, so Black is next.
    position_walk::ForEachPosition(1, [&moves](const char* origin) {
        // The walk starts with White to move.
        const int16_t side = game.gameCount == 0
                                 ? WHITE
                                 : static_cast<int16_t>(game.color[MoveTo(game.gameRecord[game.gameCount].move)] ^ 1);
        const board_test::Snapshot before = board_test::Snapshot::Take();
        int16_t lists[2][64];
        // Compared byte by byte, so a piece that returns to a different slot is caught even when
        // the board looks the same. Slot order matters because it sets the order of generated
        // moves.
        std::memcpy(lists, game.pieceList, sizeof lists);
        // Saved separately because UnmakeMove does not bring this field back; code that tries
        // moves has to restore it itself.
        const int16_t enPassant = game.enPassantSquare;
        LegalMoveList legal;
        ListLegalMoves(game, side, SAN_PLY, legal);
        for (int i = 0; i < legal.count; i++) {
            const std::string text = San(side, legal.moves[i]);
            MoveNode read{};
            // A failure leaves only this visit, not the whole walk, and skips adding its moves to
            // the total.
            ASSERT_EQ(ReadSan(game, side, text.c_str(), read), SanMatch::Found) << origin << " " << text;
            EXPECT_EQ(MoveText(read), MoveText(legal.moves[i])) << origin << " " << text;
        }
        moves += legal.count;
        EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "") << origin;
        EXPECT_EQ(std::memcmp(lists, game.pieceList, sizeof lists), 0) << origin;
        EXPECT_EQ(game.hashKey, before.hashKey) << origin;
        EXPECT_EQ(game.hashLock, before.hashLock) << origin;
        EXPECT_EQ(game.enPassantSquare, enPassant) << origin;
    });
    // Guards against a walk that visits too little and passes for that reason. The start position
    // alone contributes 20 moves plus 400 one ply on.
    EXPECT_GT(moves, 5000);
}

}  // namespace
