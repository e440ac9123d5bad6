// Colour symmetry: a position and its twin with the board flipped top to
// bottom, the colours swapped and the other side to move get the same
// scores and mirrored square tables.
//
// Rules that could break the symmetry and why they do not here:
// - the random term is off (randomRange 0);
// - the bishop-and-knight corners: flipping the board puts the bishop on
//   the other square colour, and cornerMateTable read for the other colour
//   (mirrored across the files) equals the original read on the flipped
//   square, because the table is unchanged by a half turn;
// - the bare-king ending names black the winner on equal material, which
//   happens only with two bare kings, scored 0 either way;
// - the wing flag is never cleared, so each position starts with it clear;
// - the extra king files (c looks at a and b, f at h and g) are not
//   symmetric left to right, which a top-to-bottom flip does not touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "search/search.h"
#include "tests/eval/eval_fixture.h"

namespace {

const char* const POSITIONS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1",
    "r1bqk2r/pp2bppp/2nppn2/1B6/3NP3/2N5/PPP2PPP/R1BQK2R w KQkq - 0 1",
    "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R w Kq - 0 1",
    "2kr3r/ppp2ppp/2n1bn2/2bqp3/4P3/2NP1N2/PPP1BPPP/R1BQ1RK1 w - - 0 1",
    "r2q1rk1/pp1b1ppp/2n1pn2/3p4/1bPP4/2NBPN2/PP1B1PPP/R2Q1RK1 b - - 0 1",
    "8/pp4k1/2p1b3/4Pp2/3P1P2/2N5/PP4K1/8 w - f6 0 1",
    "8/5pk1/6p1/3R4/p7/r5P1/5PK1/8 w - - 0 1",
    "8/1P4k1/8/8/4n3/8/5pK1/8 b - - 0 1",
    "8/8/3k4/8/8/2r5/8/3QK3 w - - 0 1",
    "N7/8/8/8/8/5K2/8/5B1k w - - 0 1",
    "4k3/8/8/8/4P3/8/8/4K3 b - - 0 1",
    "8/8/8/3k4/8/8/8/NN2K3 w - - 0 1",
};

char SwapCase(char c) {
    return std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                       : static_cast<char>(std::toupper(c));
}

// The colour-mirrored twin of a FEN (placement, side, castling, en passant).
std::string MirrorFen(const std::string& fen) {
    std::string fields[4];
    size_t start = 0;
    for (std::string& field : fields) {
        const size_t end = fen.find(' ', start);
        field = fen.substr(start, end - start);
        start = end + 1;
    }
    std::string ranks[8];
    int rank = 0;
    for (char c : fields[0]) {
        if (c == '/') rank++;
        else ranks[rank] += SwapCase(c);
    }
    std::string placement = ranks[7];
    for (int r = 6; r >= 0; r--) placement += "/" + ranks[r];
    std::string castling;
    if (fields[2] == "-") {
        castling = "-";
    } else {
        for (char c : fields[2])
            if (std::islower(static_cast<unsigned char>(c))) castling += SwapCase(c);
        for (char c : fields[2])
            if (std::isupper(static_cast<unsigned char>(c))) castling += SwapCase(c);
    }
    std::string enPassant = fields[3];
    if (enPassant != "-") enPassant[1] = static_cast<char>('1' + ('8' - enPassant[1]));
    return placement + (fields[1] == "w" ? " b " : " w ") + castling + " " + enPassant + " 0 1";
}

struct Snapshot {
    int16_t staticScore, rootScore, estimateScore;
    int16_t hung[2];
    int16_t pawn[2][64], knight[2][64], bishop[2][64], king[2][64], zone[2][64];
};

Snapshot Examine(const std::string& fen) {
    Snapshot snap{};
    const int16_t side = PrepareFromFen(fen.c_str());
    for (int c = WHITE; c <= BLACK; c++) {
        std::copy_n(game.pawnTables[c], 64, snap.pawn[c]);
        std::copy_n(game.knightTables[c], 64, snap.knight[c]);
        std::copy_n(game.bishopTables[c], 64, snap.bishop[c]);
        std::copy_n(game.kingTable[c], 64, snap.king[c]);
        std::copy_n(game.kingZoneBonus[c], 64, snap.zone[c]);
    }
    snap.staticScore = StaticScore(game, side);
    snap.hung[WHITE] = game.hungCount[WHITE];
    snap.hung[BLACK] = game.hungCount[BLACK];
    int16_t loneKing = 0, inCheck = 0;
    game.searchDepth = 2;
    snap.rootScore = EvaluateNode(game, side, 1, -20000, 20000, 0, loneKing, inCheck);
    game.positionalScore[7] = 25;
    snap.estimateScore = EvaluateNode(game, side, 8, 20000, 20001, 5, loneKing, inCheck);
    return snap;
}

TEST(Symmetry, MirroredPositionsScoreAlike) {
    ASSERT_EQ(randomRange, 0);
    for (const char* fen : POSITIONS) {
        const std::string twin = MirrorFen(fen);
        const Snapshot a = Examine(fen);
        const Snapshot b = Examine(twin);
        EXPECT_EQ(a.staticScore, b.staticScore) << fen << " / " << twin;
        EXPECT_EQ(a.rootScore, b.rootScore) << fen << " / " << twin;
        EXPECT_EQ(a.estimateScore, b.estimateScore) << fen << " / " << twin;
        EXPECT_EQ(a.hung[WHITE], b.hung[BLACK]) << fen;
        EXPECT_EQ(a.hung[BLACK], b.hung[WHITE]) << fen;
        for (int c = WHITE; c <= BLACK; c++) {
            for (int s = 0; s < 64; s++) {
                const int t = s ^ 56;  // the same square seen from the other side
                EXPECT_EQ(a.pawn[c][s], b.pawn[c ^ 1][t]) << fen << " pawn " << c << " " << s;
                EXPECT_EQ(a.knight[c][s], b.knight[c ^ 1][t]) << fen << " knight " << c << " " << s;
                EXPECT_EQ(a.bishop[c][s], b.bishop[c ^ 1][t]) << fen << " bishop " << c << " " << s;
                EXPECT_EQ(a.king[c][s], b.king[c ^ 1][t]) << fen << " king " << c << " " << s;
                EXPECT_EQ(a.zone[c][s], b.zone[c ^ 1][t]) << fen << " zone " << c << " " << s;
            }
        }
    }
}

TEST(Symmetry, CornerMateTableIsUnchangedByAHalfTurn) {
    for (int s = 0; s < 64; s++) EXPECT_EQ(cornerMateTable[s], cornerMateTable[63 - s]) << s;
}

TEST(Symmetry, TwinOfTheTwinIsTheOriginal) {
    for (const char* fen : POSITIONS) EXPECT_EQ(MirrorFen(MirrorFen(fen)), fen);
}

}  // namespace
