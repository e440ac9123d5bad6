// Pseudo-legal move generation into the shared move tree, with the first
// ordering scores the search sorts by; castling and the en-passant step; the
// best-first pick over a generated list.
#include "board/move_gen.h"

#include <utility>

#include "board/attack.h"
#include "board/bit_sets.h"
#include "board/move_tables.h"
#include "core/game_state.h"

const int16_t kingStartSquare[2] = {4, 60};
const int16_t isSlider[7] = {0, 0, 0, 1, 1, 1, 0};

// The pawn that can take on an en-passant square from the left or the right
// file. Squares off ranks 3 and 6, and edge squares without that neighbour,
// give themselves: they are empty, so no own pawn is found there.
// clang-format off
const int16_t epCapturerLeft[64] = {
     0,  1,  2,  3,  4,  5,  6,  7,
     8,  9, 10, 11, 12, 13, 14, 15,
    16, 24, 25, 26, 27, 28, 29, 30,  // a3 itself, b3 -> a4 ... h3 -> g4
    24, 25, 26, 27, 28, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 38, 39,
    40, 32, 33, 34, 35, 36, 37, 38,  // a6 itself, b6 -> a5 ... h6 -> g5
    48, 49, 50, 51, 52, 53, 54, 55,
    56, 57, 58, 59, 60, 61, 62, 63,
};
const int16_t epCapturerRight[64] = {
     0,  1,  2,  3,  4,  5,  6,  7,
     8,  9, 10, 11, 12, 13, 14, 15,
    25, 26, 27, 28, 29, 30, 31, 23,  // a3 -> b4 ... g3 -> h4, h3 itself
    24, 25, 26, 27, 28, 29, 30, 31,
    32, 33, 34, 35, 36, 37, 38, 39,
    33, 34, 35, 36, 37, 38, 39, 47,  // a6 -> b5 ... g6 -> h5, h6 itself
    48, 49, 50, 51, 52, 53, 54, 55,
    56, 57, 58, 59, 60, 61, 62, 63,
};
// clang-format on

namespace {

constexpr int16_t GENERATION_OFFSET = 20000;  // full-generator scores lie this far below their value
constexpr int16_t RECAPTURE_BONUS = 500;
constexpr int16_t SEVENTH_RANK_BONUS = 600;
constexpr int16_t SIXTH_RANK_BONUS = 400;
constexpr int16_t PAWN_THREAT_MIN_PLY = 3;            // sixth-rank threats only deeper than this
constexpr int16_t PAWN_THREAT_DEPTH_MARGIN = 3;       // ... and above searchDepth + this
constexpr int16_t PAWN_THREAT_MATERIAL_LIMIT = 5361;  // non-pawn material of both, kings included
constexpr int16_t CAPTURE_PROMOTION_SCORE = 1100;
constexpr int MIN_FREE_ENTRIES = 32;  // room one piece's moves can need

// Promotion kinds in generation order, with their ordering bonus.
constexpr int16_t promotionKinds[4] = {QUEEN, KNIGHT, ROOK, BISHOP};
constexpr int16_t promotionBonus[4] = {800, 600, 550, 500};

constexpr int RANK_MASK = 0xF8;
constexpr int FIRST_RANK = 0, SECOND_RANK = 8, THIRD_RANK = 16, SIXTH_RANK = 40, SEVENTH_RANK = 48, LAST_RANK = 56;

// The occupied squares and the opponent's squares.
struct BoardSets {
    SquareSet occupied;
    SquareSet opponent;
};

// --- The list being generated ------------------------------------------------

// Appends to the list of moves whose end is the entry given: a treeStart
// entry of the move tree, or the count of a list of the caller's own with
// room for capacity moves. The end stays in a local while a generator runs
// (stores into the list cannot move it) and goes back into the entry when the
// generator is done.
class MoveList {
public:
    MoveList(MoveNode* tree, int16_t* endEntry, int capacity = MOVE_TREE_SIZE)
        : tree_(tree), endEntry_(endEntry), end_(*endEntry), capacity_(capacity) {}
    ~MoveList() { *endEntry_ = end_; }
    MoveList(const MoveList&) = delete;
    MoveList& operator=(const MoveList&) = delete;

    // The list has room for the moves of one more piece.
    bool HasRoom() const { return end_ <= capacity_ - MIN_FREE_ENTRIES; }

    void Append(int from, int to, int score, int16_t flags) {
        MoveNode& node = tree_[end_++];
        node.from = static_cast<int16_t>(from);
        node.to = static_cast<int16_t>(to);
        node.score = static_cast<int16_t>(score);
        node.reply = 0;
        node.flags = flags;
    }

private:
    MoveNode* tree_;
    int16_t* endEntry_;
    int16_t end_;
    int capacity_;
};

inline void StartPly(Board& pos, int16_t ply) {
    pos.treeStart[ply + 1] = pos.treeStart[ply];
    pos.treeEndPointer = &pos.treeStart[ply + 1];
}

// --- Full generation -----------------------------------------------------------

// Any move with its ordering score: captures by value and recapture, pawn
// moves by promotion and by the threat of one.
void AppendMove(Board& pos, MoveList& list, int16_t ply, int16_t from, int16_t to, int16_t flags) {
    int16_t s = 0;
    if (pos.color[to] != NEUTRAL) {
        if (to == pos.lastMoveTo) s = RECAPTURE_BONUS;
        s += pieceValue[pos.board[to]] - pos.board[from];
    }
    if (pos.board[from] == PAWN) {
        int rank = to & RANK_MASK;
        if (rank == FIRST_RANK || rank == LAST_RANK) {
            for (int i = 0; i < 4; i++) {
                list.Append(from, to, s + promotionBonus[i] - GENERATION_OFFSET,
                            static_cast<int16_t>(flags + MOVE_PROMOTION + promotionKinds[i]));
            }
            return;
        }
        if (rank == SECOND_RANK || rank == SEVENTH_RANK) {
            flags += MOVE_PAWN_THREAT;
            s += SEVENTH_RANK_BONUS;
        } else if (rank == THIRD_RANK || rank == SIXTH_RANK) {
            int pieces = pos.material[WHITE] - pos.pawnMaterial[WHITE] + pos.material[BLACK] - pos.pawnMaterial[BLACK];
            if (ply > PAWN_THREAT_MIN_PLY && ply < pos.searchDepth + PAWN_THREAT_DEPTH_MARGIN &&
                pieces < PAWN_THREAT_MATERIAL_LIMIT) {
                flags += MOVE_PAWN_THREAT;
                s += SIXTH_RANK_BONUS;
            }
        }
    }
    list.Append(from, to, s - GENERATION_OFFSET, flags);
}

void AppendPawnMoves(Board& pos, MoveList& list, int16_t ply, int16_t s, int16_t side, int16_t opponent) {
    // Pushes: a blocked first square also blocks the double step; where
    // there is no second push the table gives s itself, which is occupied.
    const int p = moveKindOf[side][PAWN];
    const uint8_t* step = stepTable[p][s];
    const uint8_t* skip = skipTable[p][s];
    int16_t u = step[s];
    if (pos.color[u] == NEUTRAL) {
        AppendMove(pos, list, ply, s, u, 0);
        u = step[u];
        if (pos.color[u] == NEUTRAL) AppendMove(pos, list, ply, s, u, 0);
    }
    u = skip[s];
    if (pos.color[u] == opponent) AppendMove(pos, list, ply, s, u, MOVE_CAPTURE);
    u = skip[u];
    if (pos.color[u] == opponent) AppendMove(pos, list, ply, s, u, MOVE_CAPTURE);
}

// A piece's capture in the full generator: the victim's value less the
// attacker's kind, more when it takes back on the square of the last move.
inline void AppendPieceCapture(Position& pos, MoveList& list, int s, int u, int k) {
    const int bonus = u == pos.lastMoveTo ? RECAPTURE_BONUS : 0;
    list.Append(s, u, bonus + pieceValue[pos.board[u]] - k - GENERATION_OFFSET, MOVE_CAPTURE);
}

// Every ray square by square: empty squares until a man, who is taken if he
// is the opponent's; then the next ray.
void AppendPieceMoves(Board& pos, MoveList& list, int16_t ply, int16_t s, int16_t side, int16_t opponent) {
    const int k = pos.board[s];
    if (k == PAWN) {
        AppendPawnMoves(pos, list, ply, s, side, opponent);
        return;
    }
    const uint8_t* step = stepTable[k][s];
    const uint8_t* skip = skipTable[k][s];
    int u = step[s];
    while (u != s) {
        if (pos.color[u] == NEUTRAL) {
            list.Append(s, u, -GENERATION_OFFSET, 0);
            u = step[u];
        } else {
            if (pos.color[u] == opponent) AppendPieceCapture(pos, list, s, u, k);
            u = skip[u];
        }
    }
}

// --- Capture generation ------------------------------------------------------

// A capture from the capture-only generator: the victim's last positional
// score plus its value, less the attacker's kind.
inline void AppendCapture(Position& pos, MoveList& list, int s, int u, int k) {
    list.Append(s, u, pos.squareScore[u] + pieceValue[pos.board[u]] - k, MOVE_CAPTURE);
}

// A slider takes the first man on the line when he is the opponent's.
template <Line LINE>
inline void AppendCaptureAlong(Position& pos, MoveList& list, int s, int k, const BoardSets& sets) {
    const SquareSet blockers = lineRays[LINE][s] & sets.occupied;
    if (blockers == 0) return;
    const int u = Nearest<LINE>(blockers);
    if (sets.opponent & SquareBit(u)) AppendCapture(pos, list, s, u, k);
}

template <Line... LINES>
inline void AppendCapturesAlongLines(Position& pos, MoveList& list, int s, int k, const BoardSets& sets) {
    (AppendCaptureAlong<LINES>(pos, list, s, k, sets), ...);
}

// Queen promotions only: both captures, then the push.
inline void AppendPromotions(Position& pos, MoveList& list, int16_t s, int p, int16_t opponent) {
    const uint8_t* skip = skipTable[p][s];
    int u = skip[s];
    if (pos.color[u] == opponent) list.Append(s, u, CAPTURE_PROMOTION_SCORE, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
    u = skip[u];
    if (pos.color[u] == opponent) list.Append(s, u, CAPTURE_PROMOTION_SCORE, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
    u = stepTable[p][s][s];
    if (pos.color[u] == NEUTRAL) list.Append(s, u, CAPTURE_PROMOTION_SCORE, MOVE_PROMOTION + QUEEN);
}

// [side][kind][square]: the squares a man could take on from the square on
// an empty board (every square for a pawn about to promote, which may also
// push).
constexpr std::array<std::array<std::array<SquareSet, 64>, KING + 1>, 2> captureReach = [] {
    std::array<std::array<std::array<SquareSet, 64>, KING + 1>, 2> reach{};
    for (int side = WHITE; side <= BLACK; ++side) {
        for (int square = 0; square < 64; ++square) {
            SquareSet diagonals = 0, straights = 0;
            for (Line line : {NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST}) diagonals |= lineRays[line][square];
            for (Line line : {EAST, NORTH, WEST, SOUTH}) straights |= lineRays[line][square];
            const bool promotes = (square >> 3) == seventhRank[side];
            reach[side][PAWN][square] =
                promotes ? ~SquareSet{0}
                         : leaperTargets[side == WHITE ? WHITE_PAWN_MOVES : BLACK_PAWN_MOVES][square].reach;
            reach[side][KNIGHT][square] = leaperTargets[KNIGHT][square].reach;
            reach[side][BISHOP][square] = diagonals;
            reach[side][ROOK][square] = straights;
            reach[side][QUEEN][square] = diagonals | straights;
            reach[side][KING][square] = leaperTargets[KING][square].reach;
        }
    }
    return reach;
}();

// Most men have nothing to take: the list indices of those that may, found
// without a branch per man, so that the kinds are told apart only for them.
uint64_t MenThatMayCapture(Position& pos, int16_t side, const BoardSets& sets) {
    uint64_t men = 0;
    for (int i = 0; i <= pos.pieceCount[side]; i++) {
        const int16_t s = pos.pieceList[side][i];
        men |= static_cast<uint64_t>((captureReach[side][pos.board[s]][s] & sets.opponent) != 0) << i;
    }
    return men;
}

void AppendPieceCaptures(Position& pos, MoveList& list, int16_t s, int16_t side, const BoardSets& sets) {
    const int16_t k = pos.board[s];
    if (k == BISHOP) {
        AppendCapturesAlongLines<NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST>(pos, list, s, k, sets);
        return;
    }
    if (k == ROOK) {
        AppendCapturesAlongLines<EAST, NORTH, WEST, SOUTH>(pos, list, s, k, sets);
        return;
    }
    if (k == QUEEN) {
        AppendCapturesAlongLines<EAST, NORTH, WEST, SOUTH, NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST>(pos, list, s,
                                                                                                           k, sets);
        return;
    }
    const int p = moveKindOf[side][k];
    if (k == PAWN && (s >> 3) == seventhRank[side]) {
        AppendPromotions(pos, list, s, p, static_cast<int16_t>(side ^ 1));
        return;
    }
    const Targets& targets = leaperTargets[p][s];
    for (int i = 0; i < targets.count; ++i) {
        const int u = targets.squares[i];
        if (sets.opponent & SquareBit(u)) AppendCapture(pos, list, s, u, k);
    }
}

// Every pseudo-legal move of side: the pieces from the end of the list, so
// the king comes last, then castling and en passant.
inline void AppendAllMoves(Board& pos, MoveList& list, int16_t side, int16_t ply) {
    const int16_t opponent = side ^ 1;
    for (int i = pos.pieceCount[side]; i >= 0; i--) {
        if (!list.HasRoom()) return;
        AppendPieceMoves(pos, list, ply, pos.pieceList[side][i], side, opponent);
    }
    if (!list.HasRoom()) return;
    if (pos.hasCastled[side] == 0) {
        int16_t k = pos.pieceList[side][0];
        if (CastlingIsLegal(pos, side, k, k + 2)) AppendMove(pos, list, ply, k, k + 2, MOVE_CASTLE);
        if (CastlingIsLegal(pos, side, k, k - 2)) AppendMove(pos, list, ply, k, k - 2, MOVE_CASTLE);
    }
    if (pos.enPassantSquare > 0) {
        int16_t e = pos.enPassantSquare;
        for (int16_t q : {epCapturerLeft[e], epCapturerRight[e]}) {
            if (pos.color[q] == side && pos.board[q] == PAWN)
                AppendMove(pos, list, ply, q, e, MOVE_CAPTURE + MOVE_EN_PASSANT);
        }
    }
}

// The captures and queen promotions of side: the king first, up the list.
inline void AppendAllCaptures(Board& pos, MoveList& list, int16_t side) {
    const BoardSets sets = {OccupiedSquares(pos), pos.colorSquares[side ^ 1]};
    for (uint64_t men = MenThatMayCapture(pos, side, sets); men != 0; men &= men - 1) {
        if (!list.HasRoom()) return;
        AppendPieceCaptures(pos, list, pos.pieceList[side][__builtin_ctzll(men)], side, sets);
    }
}

}  // namespace

// Flattened: the per-piece generators and the castling test run inline, and
// the list's end stays in a register.
[[gnu::flatten]] void GenerateMoves(Board& pos, int16_t side, int16_t ply) {
    StartPly(pos, ply);
    MoveList list(pos.moveTree, pos.treeEndPointer);
    AppendAllMoves(pos, list, side, ply);
}

[[gnu::flatten]] void GenerateCaptures(Board& pos, int16_t side, int16_t ply) {
    StartPly(pos, ply);
    MoveList list(pos.moveTree, pos.treeEndPointer);
    AppendAllCaptures(pos, list, side);
}

[[gnu::flatten]] int GenerateMovesInto(Board& pos, int16_t side, MoveNode* moves, int capacity, bool capturesOnly) {
    int16_t count = 0;
    {
        MoveList list(moves, &count, capacity);
        if (capturesOnly) AppendAllCaptures(pos, list, side);
        else AppendAllMoves(pos, list, side, 0);
    }
    return count;
}

namespace {

// The rook's squares of the castling whose king goes from kf to kt.
struct CastlingRook {
    int16_t from, to;
};
CastlingRook RookOfCastling(int16_t kf, int16_t kt) {
    if (kt > kf) return {static_cast<int16_t>(kf + 3), static_cast<int16_t>(kt - 1)};  // king side
    return {static_cast<int16_t>(kf - 4), static_cast<int16_t>(kt + 1)};               // queen side
}

// Moves the king from kf to kt and the rook from rf to rt, with their keys;
// the rook keeps its list index.
void MoveCastlingMen(Position& pos, int16_t side, int16_t kf, int16_t kt, int16_t rf, int16_t rt) {
    pos.board[kt] = KING;
    pos.color[kt] = side;
    pos.color[rt] = side;
    pos.pieceIndex[kt] = 0;
    pos.board[kf] = EMPTY;
    pos.color[kf] = NEUTRAL;
    pos.color[rf] = NEUTRAL;
    pos.board[rt] = ROOK;
    pos.pieceIndex[rt] = pos.pieceIndex[rf];
    pos.board[rf] = EMPTY;
    pos.pieceList[side][0] = kt;
    pos.pieceList[side][pos.pieceIndex[rt]] = rt;
    for (int16_t sq : {kf, kt}) {
        ToggleSquareSets(pos, side, KING, sq);
        pos.hashLock ^= hashCodes[side][KING][sq].lock;
        pos.hashKey ^= hashCodes[side][KING][sq].key;
    }
    for (int16_t sq : {rf, rt}) {
        ToggleSquareSets(pos, side, ROOK, sq);
        pos.hashLock ^= hashCodes[side][ROOK][sq].lock;
        pos.hashKey ^= hashCodes[side][ROOK][sq].key;
    }
}

}  // namespace

bool CastlingIsLegal(const Position& pos, int16_t side, int16_t kf, int16_t kt) {
    const CastlingRook rook = RookOfCastling(kf, kt);
    const int16_t opponent = side ^ 1;
    // The king's square is checked first, so squares past the board edge are never read.
    if (kf != kingStartSquare[side] || pos.board[kf] != KING || pos.board[rook.from] != ROOK || pos.color[kf] != side ||
        pos.color[rook.from] != side || pos.squareMoveCount[kf] != 0 || pos.squareMoveCount[rook.from] != 0)
        return false;
    if (pos.color[kt] != NEUTRAL || pos.color[rook.to] != NEUTRAL || pos.color[kt - 1] != NEUTRAL) return false;
    return !SquareAttacked(pos, kf, opponent) && !SquareAttacked(pos, kt, opponent) &&
           !SquareAttacked(pos, rook.to, opponent);
}

void PerformCastling(Position& pos, int16_t side, int16_t kf, int16_t kt) {
    const CastlingRook rook = RookOfCastling(kf, kt);
    pos.hasCastled[side] = 1;
    pos.squareMoveCount[kf] += 1;
    pos.squareMoveCount[rook.from] += 1;
    MoveCastlingMen(pos, side, kf, kt, rook.from, rook.to);
}

void TakeBackCastling(Position& pos, int16_t side, int16_t kf, int16_t kt) {
    const CastlingRook rook = RookOfCastling(kf, kt);
    pos.hasCastled[side] = 0;
    pos.squareMoveCount[kf] -= 1;
    pos.squareMoveCount[rook.from] -= 1;
    MoveCastlingMen(pos, side, kt, kf, rook.to, rook.from);
}

void EnPassantCapture(Position& pos, int16_t capturedColor, int16_t from, int16_t to, int16_t mode) {
    int16_t q = from < to ? to - 8 : to + 8;
    if (mode == EP_REMOVE) {
        pos.board[q] = EMPTY;
        pos.color[q] = NEUTRAL;
    } else {
        pos.board[q] = PAWN;
        pos.color[q] = capturedColor;
    }
    // The rebuild brings every derived value along (and sorts the piece lists).
    // The keys are kept in the form they had, changed by the passed pawn's
    // codes only: a game's keys count from its start position, and the book,
    // the hash file and the repetition counts all read them in that form.
    const uint32_t key = pos.hashKey ^ hashCodes[capturedColor][PAWN][q].key;
    const uint32_t lock = pos.hashLock ^ hashCodes[capturedColor][PAWN][q].lock;
    RebuildDerivedState(pos);
    pos.hashKey = key;
    pos.hashLock = lock;
    if (mode != EP_REMOVE) pos.enPassantSquare = to;
}

void PickNextMove(Board& pos, int16_t first, int16_t last) {
    if (first >= last) return;
    // The first of the highest scores. The scan selects rather than branches:
    // where a higher score turns up is hard to predict. Two entries a step.
    int best = first;
    int16_t bestScore = pos.moveTree[first].score;
    auto take = [&pos, &best, &bestScore](int i) {
        const int16_t score = pos.moveTree[i].score;
        const bool higher = score > bestScore;
        best = higher ? i : best;
        bestScore = higher ? score : bestScore;
    };
    int i = first + 1;
    for (; i < last; i += 2) {
        take(i);
        take(i + 1);
    }
    if (i == last) take(i);
    if (best != first) std::swap(pos.moveTree[first], pos.moveTree[best]);
}
