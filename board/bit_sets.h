// Board geometry as sets of squares (SquareSet). The tables are built at
// compile time from file and rank steps.
#pragma once

#include <array>
#include <cstdint>

#include "core/game_state.h"

constexpr int LAST_SQUARE = 63;

constexpr bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

// The eight lines a slider moves along; the first four run towards higher
// square numbers, the last four towards lower ones.
enum Line { EAST, NORTH, NORTH_WEST, NORTH_EAST, WEST, SOUTH, SOUTH_EAST, SOUTH_WEST, LINE_COUNT };

namespace bit_sets_detail {

constexpr int lineFileStep[LINE_COUNT] = {1, 0, -1, 1, -1, 0, 1, -1};
constexpr int lineRankStep[LINE_COUNT] = {0, 1, 1, 1, 0, -1, -1, -1};

// The squares from a square to the edge along a line.
constexpr std::array<SquareSet, 64> MakeLineRays(Line line) {
    std::array<SquareSet, 64> rays{};
    for (int square = 0; square < 64; ++square) {
        int file = (square & 7) + lineFileStep[line], rank = (square >> 3) + lineRankStep[line];
        for (; OnBoard(file, rank); file += lineFileStep[line], rank += lineRankStep[line])
            rays[square] |= SquareBit(file + 8 * rank);
    }
    return rays;
}

}  // namespace bit_sets_detail

constexpr bool RunsUp(Line line) { return line < WEST; }

// [line][square]: every square of the line up to the edge of the board.
inline constexpr std::array<SquareSet, 64> lineRays[LINE_COUNT] = {
    bit_sets_detail::MakeLineRays(EAST),       bit_sets_detail::MakeLineRays(NORTH),
    bit_sets_detail::MakeLineRays(NORTH_WEST), bit_sets_detail::MakeLineRays(NORTH_EAST),
    bit_sets_detail::MakeLineRays(WEST),       bit_sets_detail::MakeLineRays(SOUTH),
    bit_sets_detail::MakeLineRays(SOUTH_EAST), bit_sets_detail::MakeLineRays(SOUTH_WEST),
};

// The number of squares in a set (in plain operations: the build targets
// processors without a population-count instruction).
constexpr int CountSquares(SquareSet squares) {
    squares -= (squares >> 1) & 0x5555555555555555;
    squares = (squares & 0x3333333333333333) + ((squares >> 2) & 0x3333333333333333);
    squares = (squares + (squares >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((squares * 0x0101010101010101) >> 56);
}

// The squares of a file (a = 0).
constexpr SquareSet FileSquares(int file) { return 0x0101010101010101ULL << file; }

// The squares of a rank (1 = 0).
constexpr SquareSet RankSquares(int rank) { return SquareSet{0xFF} << (8 * rank); }

// Every square of the files that hold a square of the set.
constexpr SquareSet FilesOf(SquareSet squares) {
    squares |= squares >> 32;
    squares |= squares >> 16;
    squares |= squares >> 8;
    return (squares & 0xFF) * FileSquares(0);
}

// The files next to those of the set, as squares.
constexpr SquareSet NeighbourFiles(SquareSet files) {
    return ((files << 1) & ~FileSquares(0)) | ((files >> 1) & ~FileSquares(7));
}

// The squares above (towards rank 8) and below the squares of the set, on
// their files.
constexpr SquareSet SquaresAbove(SquareSet squares) {
    squares <<= 8;
    squares |= squares << 8;
    squares |= squares << 16;
    return squares | squares << 32;
}
constexpr SquareSet SquaresBelow(SquareSet squares) {
    squares >>= 8;
    squares |= squares >> 8;
    squares |= squares >> 16;
    return squares | squares >> 32;
}

// The squares the pawns of a side attack: their captures towards the a-file
// and towards the h-file, each a shift of the whole set.
constexpr SquareSet PawnCapturesWest(int side, SquareSet pawns) {
    pawns &= ~FileSquares(0);
    return side == WHITE ? pawns << 7 : pawns >> 9;
}
constexpr SquareSet PawnCapturesEast(int side, SquareSet pawns) {
    pawns &= ~FileSquares(7);
    return side == WHITE ? pawns << 9 : pawns >> 7;
}

// The nearest square of a non-empty set on the line.
template <Line LINE>
inline int Nearest(SquareSet squares) {
    return RunsUp(LINE) ? __builtin_ctzll(squares) : LAST_SQUARE - __builtin_clzll(squares);
}

// The squares one step of a pattern reaches from a square, in the pattern's
// order (the order of the move tables' walk), and the same as a set.
struct Targets {
    SquareSet reach;
    uint8_t count;
    uint8_t squares[8];
};

namespace bit_sets_detail {

template <int N>
constexpr std::array<Targets, 64> MakeTargets(const int (&fileSteps)[N], const int (&rankSteps)[N]) {
    std::array<Targets, 64> table{};
    for (int square = 0; square < 64; ++square) {
        Targets& targets = table[square];
        for (int d = 0; d < N; ++d) {
            const int file = (square & 7) + fileSteps[d], rank = (square >> 3) + rankSteps[d];
            if (!OnBoard(file, rank)) continue;
            targets.squares[targets.count++] = static_cast<uint8_t>(file + 8 * rank);
            targets.reach |= SquareBit(file + 8 * rank);
        }
    }
    return table;
}

constexpr int whitePawnFileSteps[2] = {-1, 1}, whitePawnRankSteps[2] = {1, 1};  // captures only
constexpr int blackPawnFileSteps[2] = {1, -1}, blackPawnRankSteps[2] = {-1, -1};
constexpr int knightFileSteps[8] = {-2, 2, 2, -2, -1, 1, 1, -1};
constexpr int knightRankSteps[8] = {1, -1, 1, -1, 2, -2, 2, -2};
constexpr int kingFileSteps[8] = {1, 0, -1, 0, -1, 1, 1, -1};
constexpr int kingRankSteps[8] = {0, 1, 0, -1, 1, 1, -1, -1};
constexpr std::array<Targets, 64> NO_TARGETS{};

}  // namespace bit_sets_detail

// [move kind][square]: the pawns' capture squares (move kinds 1 and 7), the
// knight's and the king's squares. Empty for the sliders.
inline constexpr std::array<Targets, 64> leaperTargets[8] = {
    bit_sets_detail::NO_TARGETS,
    bit_sets_detail::MakeTargets(bit_sets_detail::whitePawnFileSteps, bit_sets_detail::whitePawnRankSteps),
    bit_sets_detail::MakeTargets(bit_sets_detail::knightFileSteps, bit_sets_detail::knightRankSteps),
    bit_sets_detail::NO_TARGETS,
    bit_sets_detail::NO_TARGETS,
    bit_sets_detail::NO_TARGETS,
    bit_sets_detail::MakeTargets(bit_sets_detail::kingFileSteps, bit_sets_detail::kingRankSteps),
    bit_sets_detail::MakeTargets(bit_sets_detail::blackPawnFileSteps, bit_sets_detail::blackPawnRankSteps),
};

// The attacks of a slider along a line, found by look-up: the men on the
// line's six inner squares are gathered into a six-bit number by one
// multiplication (the squares of a rank, a diagonal or an antidiagonal each
// lie on different files, so their bits meet in the top byte without a
// carry), and tables give the squares reached for every such number.
namespace bit_sets_detail {

constexpr SquareSet FILE_A = 0x0101010101010101ULL;
constexpr SquareSet FILE_B = FILE_A << 1;
// Gathers the ranks of the a-file into the top byte, rank 1 at the top:
// the bit of rank r moves to bit 64 - r.
constexpr SquareSet FILE_GATHER = 0x0080402010080400ULL;
constexpr int INNER_SHIFT = 58;  // the top six bits hold the inner squares

// The files a slider on file f reaches along a rank, as bits of a byte,
// when the inner files b to g hold men as the bits of inner (bit 0 = b).
constexpr uint8_t RankReach(int f, int inner) {
    const int occupied = inner << 1;
    int reach = 0;
    for (int g = f + 1; g < 8; ++g) {
        reach |= 1 << g;
        if (occupied >> g & 1) break;
    }
    for (int g = f - 1; g >= 0; --g) {
        reach |= 1 << g;
        if (occupied >> g & 1) break;
    }
    return static_cast<uint8_t>(reach);
}

// The squares of the a-file a slider on rank r reaches, when inner holds
// the men of ranks 2 to 7 as FILE_GATHER leaves them: bit i for rank 7 - i.
constexpr SquareSet FileReach(int r, int inner) {
    auto occupied = [inner](int q) { return q >= 1 && q <= 6 && (inner >> (6 - q) & 1); };
    SquareSet reach = 0;
    for (int q = r + 1; q < 8; ++q) {
        reach |= SquareBit(8 * q);
        if (occupied(q)) break;
    }
    for (int q = r - 1; q >= 0; --q) {
        reach |= SquareBit(8 * q);
        if (occupied(q)) break;
    }
    return reach;
}

constexpr std::array<std::array<uint8_t, 64>, 8> MakeRankReach() {
    std::array<std::array<uint8_t, 64>, 8> table{};
    for (int f = 0; f < 8; ++f)
        for (int inner = 0; inner < 64; ++inner) table[f][inner] = RankReach(f, inner);
    return table;
}

constexpr std::array<std::array<SquareSet, 64>, 8> MakeFileReach() {
    std::array<std::array<SquareSet, 64>, 8> table{};
    for (int r = 0; r < 8; ++r)
        for (int inner = 0; inner < 64; ++inner) table[r][inner] = FileReach(r, inner);
    return table;
}

// [square]: the whole diagonal (towards h8) and antidiagonal (towards a8)
// through the square.
constexpr std::array<SquareSet, 64> MakeDiagonal(Line up, Line down) {
    std::array<SquareSet, 64> lines{};
    for (int square = 0; square < 64; ++square)
        lines[square] = MakeLineRays(up)[square] | MakeLineRays(down)[square] | SquareBit(square);
    return lines;
}

inline constexpr std::array<std::array<uint8_t, 64>, 8> rankReach = MakeRankReach();    // [file][inner]
inline constexpr std::array<std::array<SquareSet, 64>, 8> fileReach = MakeFileReach();  // [rank][inner]
inline constexpr std::array<SquareSet, 64> diagonals = MakeDiagonal(NORTH_EAST, SOUTH_WEST);
inline constexpr std::array<SquareSet, 64> antidiagonals = MakeDiagonal(NORTH_WEST, SOUTH_EAST);

// Along a diagonal or antidiagonal: the line's men gathered by file, the
// files reached copied to every rank and kept where they lie on the line.
inline SquareSet DiagonalLineAttacks(int from, SquareSet line, SquareSet occupied) {
    const int inner = static_cast<int>(((occupied & line) * FILE_B) >> INNER_SHIFT);
    return (rankReach[from & 7][inner] * FILE_A) & line;
}

}  // namespace bit_sets_detail

inline SquareSet DiagonalAttacks(int from, SquareSet occupied) {
    using namespace bit_sets_detail;
    return DiagonalLineAttacks(from, diagonals[from], occupied) |
           DiagonalLineAttacks(from, antidiagonals[from], occupied);
}

inline SquareSet StraightAttacks(int from, SquareSet occupied) {
    using namespace bit_sets_detail;
    const int file = from & 7, rank = from >> 3;
    const int rankInner = static_cast<int>((occupied >> (8 * rank + 1)) & 63);
    const int fileInner = static_cast<int>((((occupied >> file) & FILE_A) * FILE_GATHER) >> INNER_SHIFT);
    return (SquareSet{rankReach[file][rankInner]} << (8 * rank)) | (fileReach[rank][fileInner] << file);
}

// The squares a bishop, rook or queen on from attacks.
inline SquareSet SliderAttacks(int kind, int from, SquareSet occupied) {
    SquareSet attacks = 0;
    if (kind != ROOK) attacks |= DiagonalAttacks(from, occupied);
    if (kind != BISHOP) attacks |= StraightAttacks(from, occupied);
    return attacks;
}
