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

// A line up to and including its first occupied square. An empty rising
// line takes h8 as its blocker and a falling one a1, the far end of every
// line of that kind.
template <Line LINE>
inline SquareSet LineAttacks(int from, SquareSet occupied) {
    const SquareSet ray = lineRays[LINE][from];
    if constexpr (RunsUp(LINE)) {
        const SquareSet blocker = SquareBit(Nearest<LINE>((ray & occupied) | SquareBit(LAST_SQUARE)));
        return ray & (blocker | (blocker - 1));
    } else {
        const SquareSet blocker = SquareBit(Nearest<LINE>((ray & occupied) | SquareBit(0)));
        return ray & ~(blocker - 1);
    }
}

inline SquareSet DiagonalAttacks(int from, SquareSet occupied) {
    return LineAttacks<NORTH_WEST>(from, occupied) | LineAttacks<NORTH_EAST>(from, occupied) |
           LineAttacks<SOUTH_EAST>(from, occupied) | LineAttacks<SOUTH_WEST>(from, occupied);
}

inline SquareSet StraightAttacks(int from, SquareSet occupied) {
    return LineAttacks<EAST>(from, occupied) | LineAttacks<NORTH>(from, occupied) |
           LineAttacks<WEST>(from, occupied) | LineAttacks<SOUTH>(from, occupied);
}

// The squares a bishop, rook or queen on from attacks.
inline SquareSet SliderAttacks(int kind, int from, SquareSet occupied) {
    SquareSet attacks = 0;
    if (kind != ROOK) attacks |= DiagonalAttacks(from, occupied);
    if (kind != BISHOP) attacks |= StraightAttacks(from, occupied);
    return attacks;
}
