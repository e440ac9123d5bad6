// Pseudo-legal move generation into the shared move tree, with the first
// ordering scores the search sorts by; castling and the en-passant step.
#include "board/move_gen.h"

#include "board/attack.h"
#include "board/move_tables.h"
#include "driver/game_state.h"
#include "search/search.h"

const int16_t kingStartSquare[2] = {4, 60};
const int16_t seventhRank[2] = {6, 1};
const int16_t isSlider[7] = {0, 0, 0, 1, 1, 1, 0};

// The pawn that can take on an en-passant square from the left or the right
// file. Squares off ranks 3 and 6, and edge squares without that neighbour,
// give themselves: they are empty, so no own pawn is found there.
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

namespace {

constexpr int16_t GENERATION_OFFSET = 20000;  // full-generator scores lie this far below their value
constexpr int16_t RECAPTURE_BONUS = 500;
constexpr int16_t SEVENTH_RANK_BONUS = 600;
constexpr int16_t SIXTH_RANK_BONUS = 400;
constexpr int16_t PAWN_THREAT_MIN_PLY = 3;          // sixth-rank threats only deeper than this
constexpr int16_t PAWN_THREAT_DEPTH_MARGIN = 3;     // ... and above searchDepth + this
constexpr int16_t PAWN_THREAT_MATERIAL_LIMIT = 5361;  // non-pawn material of both, kings included
constexpr int16_t CAPTURE_PROMOTION_SCORE = 1100;
constexpr int MIN_FREE_ENTRIES = 32;  // room one piece's moves can need

// Promotion kinds in generation order, with their ordering bonus.
constexpr int16_t promotionKinds[4] = {QUEEN, KNIGHT, ROOK, BISHOP};
constexpr int16_t promotionBonus[4] = {800, 600, 550, 500};

constexpr int RANK_MASK = 0xF8;
constexpr int FIRST_RANK = 0, SECOND_RANK = 8, THIRD_RANK = 16, SIXTH_RANK = 40, SEVENTH_RANK = 48, LAST_RANK = 56;

inline void AppendNode(int16_t from, int16_t to, int16_t score, int16_t flags) {
    MoveNode& node = moveTree[*treeEndPointer];
    node.from = from;
    node.to = to;
    node.score = score;
    node.reply = 0;
    node.flags = flags;
    ++*treeEndPointer;
}

// A capture from the capture-only generator: the victim's last positional
// score plus its value, less the attacker's kind.
inline void AppendCapture(int s, int u, int k) {
    AppendNode(s, u, static_cast<int16_t>(squareScore[u] + pieceValue[board[u]] - k), MOVE_CAPTURE);
}

// The move tree has room for the moves of one more piece.
inline bool TreeHasRoom() { return *treeEndPointer <= MOVE_TREE_SIZE - MIN_FREE_ENTRIES; }

inline void StartPly(int16_t ply) {
    treeStart[ply + 1] = treeStart[ply];
    treeEndPointer = &treeStart[ply + 1];
}

}  // namespace

void AddMove(int16_t ply, int16_t from, int16_t to, int16_t flags) {
    int16_t s = 0;
    if (color[to] != NEUTRAL) {
        if (to == lastMoveTo) s = RECAPTURE_BONUS;
        s += pieceValue[board[to]] - board[from];
    }
    if (board[from] == PAWN) {
        int rank = to & RANK_MASK;
        if (rank == FIRST_RANK || rank == LAST_RANK) {
            for (int i = 0; i < 4; i++) {
                AppendNode(from, to, static_cast<int16_t>(s + promotionBonus[i] - GENERATION_OFFSET),
                           static_cast<int16_t>(flags + MOVE_PROMOTION + promotionKinds[i]));
            }
            return;
        }
        if (rank == SECOND_RANK || rank == SEVENTH_RANK) {
            flags += MOVE_PAWN_THREAT;
            s += SEVENTH_RANK_BONUS;
        } else if (rank == THIRD_RANK || rank == SIXTH_RANK) {
            int pieces = material[WHITE] - pawnMaterial[WHITE] + material[BLACK] - pawnMaterial[BLACK];
            if (ply > PAWN_THREAT_MIN_PLY && ply < searchDepth + PAWN_THREAT_DEPTH_MARGIN &&
                pieces < PAWN_THREAT_MATERIAL_LIMIT) {
                flags += MOVE_PAWN_THREAT;
                s += SIXTH_RANK_BONUS;
            }
        }
    }
    AppendNode(from, to, static_cast<int16_t>(s - GENERATION_OFFSET), flags);
}

// Flattened: AddMove runs once per generated move and is worth inlining here.
[[gnu::flatten]] void GeneratePieceMoves(int16_t ply, int16_t s, int16_t side, int16_t opponent) {
    treeEndPointer = &treeStart[ply + 1];
    const int p = moveKindOf[side][board[s]];
    const uint8_t* step = stepTable[p][s];
    const uint8_t* skip = skipTable[p][s];
    if (board[s] == PAWN) {
        // Pushes: a blocked first square also blocks the double step; where
        // there is no second push the table gives s itself, which is occupied.
        int u = step[s];
        if (color[u] == NEUTRAL) {
            AddMove(ply, s, u, 0);
            u = step[u];
            if (color[u] == NEUTRAL) AddMove(ply, s, u, 0);
        }
        u = skip[s];
        if (color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
        u = skip[u];
        if (color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
        return;
    }
    int u = step[s];
    while (u != s) {
        if (color[u] == NEUTRAL) {
            AddMove(ply, s, u, 0);
            u = step[u];
        } else {
            if (color[u] == opponent) AddMove(ply, s, u, MOVE_CAPTURE);
            u = skip[u];
        }
    }
}

// Flattened: the per-piece generator and the castling test run inline.
[[gnu::flatten]] void GenerateMoves(int16_t side, int16_t ply) {
    StartPly(ply);
    int16_t opponent = side ^ 1;
    // Pieces from the end of the list, so the king comes last.
    for (int i = pieceCount[side]; i >= 0; i--) {
        if (!TreeHasRoom()) return;
        GeneratePieceMoves(ply, pieceList[side][i], side, opponent);
    }
    if (!TreeHasRoom()) return;
    if (hasCastled[side] == 0) {
        int16_t k = pieceList[side][0];
        if (Castle(side, k, k + 2, CASTLE_TEST)) AddMove(ply, k, k + 2, MOVE_CASTLE);
        if (Castle(side, k, k - 2, CASTLE_TEST)) AddMove(ply, k, k - 2, MOVE_CASTLE);
    }
    if (enPassantSquare > 0) {
        int16_t e = enPassantSquare;
        for (int16_t q : {epCapturerLeft[e], epCapturerRight[e]}) {
            if (color[q] == side && board[q] == PAWN) AddMove(ply, q, e, MOVE_CAPTURE + MOVE_EN_PASSANT);
        }
    }
}

void GenerateCaptures(int16_t side, int16_t ply) {
    StartPly(ply);
    int16_t opponent = side ^ 1;
    // King first, up the list.
    for (int i = 0; i <= pieceCount[side]; i++) {
        if (!TreeHasRoom()) return;
        int16_t s = pieceList[side][i];
        int16_t k = board[s];
        if (isSlider[k]) {
            const uint8_t* step = stepTable[k][s];
            const uint8_t* skip = skipTable[k][s];
            int u = step[s];
            while (u != s) {
                if (color[u] == NEUTRAL) {
                    u = step[u];
                } else {
                    if (color[u] == opponent) AppendCapture(s, u, k);
                    u = skip[u];
                }
            }
            continue;
        }
        int16_t p = moveKindOf[side][k];
        const uint8_t* skip = skipTable[p][s];
        if (k == PAWN && (s >> 3) == seventhRank[side]) {
            // Only queen promotions: both captures, then the push.
            int u = skip[s];
            if (color[u] == opponent)
                AppendNode(s, u, CAPTURE_PROMOTION_SCORE, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
            u = skip[u];
            if (color[u] == opponent)
                AppendNode(s, u, CAPTURE_PROMOTION_SCORE, MOVE_CAPTURE + MOVE_PROMOTION + QUEEN);
            u = stepTable[p][s][s];
            if (color[u] == NEUTRAL) AppendNode(s, u, CAPTURE_PROMOTION_SCORE, MOVE_PROMOTION + QUEEN);
            continue;
        }
        for (int u = skip[s]; u != s; u = skip[u]) {
            if (color[u] == opponent) AppendCapture(s, u, k);
        }
    }
}

int16_t Castle(int16_t side, int16_t kf, int16_t kt, int16_t mode) {
    int16_t rf, rt;
    if (kt > kf) {  // king side
        rf = kf + 3;
        rt = kt - 1;
    } else {  // queen side
        rf = kf - 4;
        rt = kt + 1;
    }
    int16_t opponent = side ^ 1;
    if (mode == CASTLE_TEST) {
        // The king's square is checked first, so squares past the board edge are never read.
        if (kf != kingStartSquare[side] || board[kf] != KING || board[rf] != ROOK || color[kf] != side ||
            color[rf] != side || squareMoveCount[kf] != 0 || squareMoveCount[rf] != 0)
            return 0;
        if (color[kt] != NEUTRAL || color[rt] != NEUTRAL || color[kt - 1] != NEUTRAL) return 0;
        if (SquareAttacked(kf, opponent) || SquareAttacked(kt, opponent) || SquareAttacked(rt, opponent)) return 0;
        return 1;
    }
    if (mode == CASTLE_PERFORM) {
        hasCastled[side] = 1;
        squareMoveCount[kf] += 1;
        squareMoveCount[rf] += 1;
    } else {
        hasCastled[side] = 0;
        squareMoveCount[kf] -= 1;
        squareMoveCount[rf] -= 1;
        int16_t swap = kf;
        kf = kt;
        kt = swap;
        swap = rf;
        rf = rt;
        rt = swap;
    }
    // Move king and rook; the rook keeps its list index.
    board[kt] = KING;
    color[kt] = side;
    color[rt] = side;
    pieceIndex[kt] = 0;
    board[kf] = EMPTY;
    color[kf] = NEUTRAL;
    color[rf] = NEUTRAL;
    board[rt] = ROOK;
    pieceIndex[rt] = pieceIndex[rf];
    board[rf] = EMPTY;
    pieceList[side][0] = kt;
    pieceList[side][pieceIndex[rt]] = rt;
    for (int16_t sq : {kf, kt}) {
        hashLock ^= hashCodes[side][KING][sq].lock;
        hashKey ^= hashCodes[side][KING][sq].key;
    }
    for (int16_t sq : {rf, rt}) {
        hashLock ^= hashCodes[side][ROOK][sq].lock;
        hashKey ^= hashCodes[side][ROOK][sq].key;
    }
    return 1;
}

void EnPassantCapture(int16_t capturedColor, int16_t from, int16_t to, int16_t mode) {
    int16_t q = from < to ? to - 8 : to + 8;
    if (mode == EP_REMOVE) {
        board[q] = EMPTY;
        color[q] = NEUTRAL;
    } else {
        board[q] = PAWN;
        color[q] = capturedColor;
    }
    // The rebuild brings every derived value along (and sorts the piece lists).
    RebuildDerivedState();
    if (mode != EP_REMOVE) enPassantSquare = to;
}
