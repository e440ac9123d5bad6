// Board geometry for plain reference computations in tests: moves as file
// and rank offsets, checked against the board's edges one step at a time.
#pragma once

namespace plain_offsets {

struct Offset {
    int file, rank;
};

inline constexpr Offset KNIGHT_OFFSETS[] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
inline constexpr Offset KING_OFFSETS[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
inline constexpr Offset DIAGONAL_OFFSETS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
inline constexpr Offset LINE_OFFSETS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

inline bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

}  // namespace plain_offsets
