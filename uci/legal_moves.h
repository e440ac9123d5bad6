// Legal moves and long algebraic move texts on top of the program's own
// pseudo-legal generator. Shared by the engine protocol, the match runner and
// their tests; everything here runs outside the search's hot path.
#pragma once

#include <cstdint>
#include <cstring>

#include "board/attack.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"

namespace uci {

constexpr int LONG_MOVE_TEXT_SIZE = 6;  // "e7e8q" and the terminator
constexpr int LEGAL_MOVES_CAPACITY = MOVES_PER_PLY;

struct LegalMoves {
    MoveNode moves[LEGAL_MOVES_CAPACITY];
    int count = 0;
};

// What a make/unmake pair may leave different from before: the en-passant
// square, the last move, the piece-list order and, after an en-passant
// capture, the key convention. Saving and restoring it lets the legality test
// run anywhere, also at the root while the search is in progress.
struct BoardSnapshot {
    int16_t enPassant;
    int16_t lastFrom, lastTo;
    int16_t lists[2][64];
    int16_t indexes[64];
    int16_t counts[2];
    uint32_t key, lock;
};

inline void SaveSnapshot(BoardSnapshot& snapshot) {
    snapshot.enPassant = enPassantSquare;
    snapshot.lastFrom = lastMoveFrom;
    snapshot.lastTo = lastMoveTo;
    std::memcpy(snapshot.lists, pieceList, sizeof pieceList);
    std::memcpy(snapshot.indexes, pieceIndex, sizeof pieceIndex);
    std::memcpy(snapshot.counts, pieceCount, sizeof pieceCount);
    snapshot.key = hashKey;
    snapshot.lock = hashLock;
}

inline void RestoreSnapshot(const BoardSnapshot& snapshot) {
    enPassantSquare = snapshot.enPassant;
    lastMoveFrom = snapshot.lastFrom;
    lastMoveTo = snapshot.lastTo;
    std::memcpy(pieceList, snapshot.lists, sizeof pieceList);
    std::memcpy(pieceIndex, snapshot.indexes, sizeof pieceIndex);
    std::memcpy(pieceCount, snapshot.counts, sizeof pieceCount);
    hashKey = snapshot.key;
    hashLock = snapshot.lock;
}

inline bool KingAttacked(int16_t side) {
    return SquareAttacked(pieceList[side][0], side ^ 1) != 0;
}

// The legal moves of side, generated at the given move-tree ply (whose
// treeStart entry must be set) in the generator's order. The position is left
// exactly as it was.
inline void GenerateLegalMoves(int16_t side, int16_t ply, LegalMoves& out) {
    BoardSnapshot snapshot;
    SaveSnapshot(snapshot);
    GenerateMoves(side, ply);
    const int first = treeStart[ply];
    const int last = treeStart[ply + 1];
    out.count = 0;
    for (int i = first; i < last && out.count < LEGAL_MOVES_CAPACITY; i++) {
        MoveNode node = moveTree[i];
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(side, node, undo, scoreChange);
        bool legal = !KingAttacked(side);
        UnmakeMove(side, node, undo);
        RestoreSnapshot(snapshot);
        if (legal) out.moves[out.count++] = node;
    }
}

// Legal moves at ply 1 for a position outside the search.
inline void GenerateRootLegalMoves(int16_t side, LegalMoves& out) {
    treeStart[1] = 0;
    GenerateLegalMoves(side, 1, out);
}

inline char PromotionLetter(int16_t kind) {
    switch (kind) {
        case KNIGHT: return 'n';
        case BISHOP: return 'b';
        case ROOK: return 'r';
        default: return 'q';
    }
}

inline void SquareText(int square, char* out) {
    out[0] = static_cast<char>('a' + (square & 7));
    out[1] = static_cast<char>('1' + (square >> 3));
}

// "e2e4", "e7e8q"; out holds LONG_MOVE_TEXT_SIZE characters.
inline void LongMoveText(const MoveNode& node, char* out) {
    SquareText(node.from, out);
    SquareText(node.to, out + 2);
    int length = 4;
    if (node.flags & MOVE_PROMOTION) out[length++] = PromotionLetter(node.flags & MOVE_PROMOTE_KIND);
    out[length] = '\0';
}

// Square number of "e4", or -1.
inline int ParseSquare(const char* text) {
    if (text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') return -1;
    return (text[1] - '1') * 8 + (text[0] - 'a');
}

// The legal move written as text (4 characters, or 5 with the promotion
// letter, which a promotion needs), or -1 when there is none.
inline int FindMoveByText(const LegalMoves& legal, const char* text) {
    size_t length = std::strlen(text);
    if (length != 4 && length != 5) return -1;
    int from = ParseSquare(text);
    int to = ParseSquare(text + 2);
    if (from < 0 || to < 0) return -1;
    for (int i = 0; i < legal.count; i++) {
        const MoveNode& node = legal.moves[i];
        if (node.from != from || node.to != to) continue;
        bool promotion = (node.flags & MOVE_PROMOTION) != 0;
        if (!promotion && length == 4) return i;
        if (promotion && length == 5 && PromotionLetter(node.flags & MOVE_PROMOTE_KIND) == (text[4] | 0x20))
            return i;
    }
    return -1;
}

// The same move: squares and, for a promotion, the piece.
inline bool SameMove(const MoveNode& a, const MoveNode& b) {
    const int16_t kindMask = MOVE_PROMOTION | MOVE_PROMOTE_KIND;
    return a.from == b.from && a.to == b.to && (a.flags & kindMask) == (b.flags & kindMask);
}

// The index of the move in the list, or -1.
inline int FindMove(const LegalMoves& legal, const MoveNode& move) {
    for (int i = 0; i < legal.count; i++)
        if (SameMove(legal.moves[i], move)) return i;
    return -1;
}

// The first legal move with this move word (a promotion word gives the queen,
// which the generator lists first), or -1.
inline int FindMoveByWord(const LegalMoves& legal, int16_t word) {
    for (int i = 0; i < legal.count; i++)
        if (MoveWord(legal.moves[i]) == word) return i;
    return -1;
}

}  // namespace uci
