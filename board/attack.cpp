// The attack test from the square sets. A man attacks the square if it
// stands where its kind would attack the square from on an empty board,
// and, for a slider, nothing stands in between.
#include "board/attack.h"

#include <array>

#include "board/bit_sets.h"
#include "board/move_tables.h"
#include "core/game_state.h"

namespace {

using SquareTable = std::array<SquareSet, 64>;

constexpr SquareTable Union(const SquareTable& a, const SquareTable& b) {
    SquareTable both{};
    for (int square = 0; square < 64; ++square) both[square] = a[square] | b[square];
    return both;
}

constexpr SquareTable Reach(const std::array<Targets, 64>& targets) {
    SquareTable reach{};
    for (int square = 0; square < 64; ++square) reach[square] = targets[square].reach;
    return reach;
}

// [kind]: the squares from which a man of the kind attacks a square on an
// empty board.
using KindTable = std::array<SquareSet, KING + 1>;

// [side][square] as above. A white pawn attacks from where a black pawn on
// the square would capture, and the other way round.
constexpr std::array<std::array<KindTable, 64>, 2> MakeAttackedFrom() {
    const SquareTable diagonals =
        Union(Union(lineRays[NORTH_WEST], lineRays[NORTH_EAST]), Union(lineRays[SOUTH_EAST], lineRays[SOUTH_WEST]));
    const SquareTable straights = Union(Union(lineRays[EAST], lineRays[NORTH]), Union(lineRays[WEST], lineRays[SOUTH]));
    const SquareTable pawns[2] = {Reach(leaperTargets[BLACK_PAWN_MOVES]), Reach(leaperTargets[WHITE_PAWN_MOVES])};
    std::array<std::array<KindTable, 64>, 2> attackedFrom{};
    for (int side = WHITE; side <= BLACK; ++side) {
        for (int square = 0; square < 64; ++square) {
            KindTable& from = attackedFrom[side][square];
            from[PAWN] = pawns[side][square];
            from[KNIGHT] = leaperTargets[KNIGHT][square].reach;
            from[BISHOP] = diagonals[square];
            from[ROOK] = straights[square];
            from[QUEEN] = diagonals[square] | straights[square];
            from[KING] = leaperTargets[KING][square].reach;
        }
    }
    return attackedFrom;
}

constexpr std::array<std::array<KindTable, 64>, 2> attackedFrom = MakeAttackedFrom();

// [from][to]: the squares strictly between two squares of a common line;
// none for other pairs.
constexpr std::array<SquareTable, 64> MakeBetween() {
    std::array<SquareTable, 64> between{};
    for (int line = 0; line < LINE_COUNT; ++line) {
        const int back = (line + WEST) % LINE_COUNT;  // the same line the other way
        for (int from = 0; from < 64; ++from) {
            for (int to = 0; to < 64; ++to) {
                if (lineRays[line][from] & SquareBit(to)) between[from][to] = lineRays[line][from] & lineRays[back][to];
            }
        }
    }
    return between;
}

constexpr std::array<SquareTable, 64> between = MakeBetween();

}  // namespace

int16_t SquareAttacked(const Position& pos, int16_t square, int16_t side) {
    const KindTable& from = attackedFrom[side][square];
    const SquareSet* men = pos.pieceSquares[side];
    if (((from[PAWN] & men[PAWN]) | (from[KNIGHT] & men[KNIGHT]) | (from[KING] & men[KING])) != 0) return 1;
    const SquareSet occupied = OccupiedSquares(pos);
    SquareSet sliders = (from[BISHOP] & (men[BISHOP] | men[QUEEN])) | (from[ROOK] & (men[ROOK] | men[QUEEN]));
    for (; sliders != 0; sliders &= sliders - 1) {
        if ((between[square][__builtin_ctzll(sliders)] & occupied) == 0) return 1;
    }
    return 0;
}
