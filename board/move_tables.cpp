// The move and distance tables. Every walk over a piece's rays is a chain of
// look-ups in stepTable (next square when the last one was empty) and
// skipTable (first square of the next ray); the from-square ends the chain.
#include "board/move_tables.h"

#include <cstdlib>

#include "core/game_state.h"

const int16_t moveKindOf[2][8] = {{0, 1, 2, 3, 4, 5, 6, 0}, {0, 7, 2, 3, 4, 5, 6, 0}};

// clang-format off
const int16_t pieceDirections[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},             // none
    {10, 9, 11, 0, 0, 0, 0, 0},           // white pawn: push, then captures
    {8, -8, 12, -12, 19, -19, 21, -21},   // knight
    {9, 11, -9, -11, 0, 0, 0, 0},         // bishop
    {1, 10, -1, -10, 0, 0, 0, 0},         // rook
    {1, 10, -1, -10, 9, 11, -9, -11},     // queen
    {1, 10, -1, -10, 9, 11, -9, -11},     // king
    {-10, -9, -11, 0, 0, 0, 0, 0},        // black pawn: push, then captures
};
// clang-format on

const int16_t pieceMaxSteps[8] = {0, 2, 1, 7, 7, 7, 1, 2};

const int16_t mailbox[120] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,  //
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,  //
    -1, 0,  1,  2,  3,  4,  5,  6,  7,  -1,  //
    -1, 8,  9,  10, 11, 12, 13, 14, 15, -1,  //
    -1, 16, 17, 18, 19, 20, 21, 22, 23, -1,  //
    -1, 24, 25, 26, 27, 28, 29, 30, 31, -1,  //
    -1, 32, 33, 34, 35, 36, 37, 38, 39, -1,  //
    -1, 40, 41, 42, 43, 44, 45, 46, 47, -1,  //
    -1, 48, 49, 50, 51, 52, 53, 54, 55, -1,  //
    -1, 56, 57, 58, 59, 60, 61, 62, 63, -1,  //
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,  //
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};

uint8_t stepTable[8][64][64];
uint8_t skipTable[8][64][64];
int16_t distance[64][64];
int16_t taxicabDistance[64][64];

namespace {

constexpr int DIRECTION_SLOTS = 8;
constexpr int PAWN_PUSH_SLOT = 0;

// The squares one direction of a move kind reaches from a square, nearest first.
struct Ray {
    int length = 0;
    uint8_t squares[7] = {};
    uint8_t first = 0;  // first square, or the from-square when the ray is empty
};

int MailboxIndex(int square) { return 21 + (square & 7) + 10 * (square >> 3); }

bool IsPawnMoveKind(int kind) { return kind == WHITE_PAWN_MOVES || kind == BLACK_PAWN_MOVES; }

// Walks one direction until the edge or the move kind's step limit. A pawn
// may take a second step only when pushing from its start rank.
Ray BuildRay(int kind, int from, int slot) {
    Ray ray;
    ray.first = static_cast<uint8_t>(from);
    int step = pieceDirections[kind][slot];
    if (step == 0) return ray;
    int limit = pieceMaxSteps[kind];
    if (IsPawnMoveKind(kind) && !(slot == PAWN_PUSH_SLOT && initialBoard[from] == PAWN)) limit = 1;
    for (int m = MailboxIndex(from) + step; mailbox[m] != -1 && ray.length < limit; m += step) {
        ray.squares[ray.length++] = static_cast<uint8_t>(mailbox[m]);
    }
    if (ray.length > 0) ray.first = ray.squares[0];
    return ray;
}

// Pushes chain through stepTable, the two capture squares through skipTable.
void ChainPawnRays(int kind, int from, const Ray (&rays)[DIRECTION_SLOTS]) {
    uint8_t prev = static_cast<uint8_t>(from);
    for (int i = 0; i < rays[PAWN_PUSH_SLOT].length; i++) {
        stepTable[kind][from][prev] = rays[PAWN_PUSH_SLOT].squares[i];
        prev = rays[PAWN_PUSH_SLOT].squares[i];
    }
    // An empty capture ray writes the from-square, which the next slot
    // overwrites, so an edge pawn's single capture square is still found.
    prev = static_cast<uint8_t>(from);
    for (int slot = 1; slot <= 2; slot++) {
        skipTable[kind][from][prev] = rays[slot].first;
        prev = rays[slot].first;
    }
}

// All rays chain one after another through stepTable; every square of a ray
// skips to the first square of the next ray. Non-empty rays come first.
void ChainPieceRays(int kind, int from, const Ray (&rays)[DIRECTION_SLOTS]) {
    const Ray* ordered[DIRECTION_SLOTS];
    int count = 0;
    for (const Ray& ray : rays)
        if (ray.length > 0) ordered[count++] = &ray;
    for (const Ray& ray : rays)
        if (ray.length == 0) ordered[count++] = &ray;

    skipTable[kind][from][from] = ordered[0]->first;
    uint8_t prev = static_cast<uint8_t>(from);
    for (int slot = 0; slot < DIRECTION_SLOTS; slot++) {
        const Ray& ray = *ordered[slot];
        for (int i = 0; i < ray.length; i++) {
            uint8_t q = ray.squares[i];
            stepTable[kind][from][prev] = q;
            prev = q;
            if (slot + 1 < DIRECTION_SLOTS) skipTable[kind][from][q] = ordered[slot + 1]->first;
        }
    }
}

}  // namespace

void InitDistanceTables() {
    for (int a = 0; a < 64; a++) {
        for (int b = 0; b < 64; b++) {
            int df = std::abs((a & 7) - (b & 7));
            int dr = std::abs((a >> 3) - (b >> 3));
            distance[a][b] = static_cast<int16_t>(df > dr ? df : dr);
            taxicabDistance[a][b] = static_cast<int16_t>(df + dr);
        }
    }
}

void InitMoveTables() {
    // Every entry starts as the from-square: the end of every walk.
    for (int kind = 0; kind < 8; kind++) {
        for (int from = 0; from < 64; from++) {
            for (int u = 0; u < 64; u++) {
                stepTable[kind][from][u] = static_cast<uint8_t>(from);
                skipTable[kind][from][u] = static_cast<uint8_t>(from);
            }
        }
    }
    for (int kind = WHITE_PAWN_MOVES; kind <= BLACK_PAWN_MOVES; kind++) {
        for (int from = 0; from < 64; from++) {
            Ray rays[DIRECTION_SLOTS];
            for (int slot = 0; slot < DIRECTION_SLOTS; slot++) rays[slot] = BuildRay(kind, from, slot);
            if (IsPawnMoveKind(kind)) {
                ChainPawnRays(kind, from, rays);
            } else {
                ChainPieceRays(kind, from, rays);
            }
        }
    }
}
