// Position examination: attack tables, stage weights and the per-position
// square tables that the node scoring reads throughout a search.
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/bit_sets.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "eval/evaluation.h"

const int16_t pieceControlBit[7] = {0, 0x4000, 0x2800, 0x1800, 0x0400, 0x0200, 0x0100};

// clang-format off
const int16_t pawnSquareTable[64] = {
     0,  0,  0,  0,  0,  0,  0,  0,
     4,  4,  4,  0,  0,  4,  4,  4,
     6,  8,  2, 10, 10,  2,  8,  6,
     6,  8, 12, 16, 16, 12,  8,  6,
     8, 12, 16, 24, 24, 16, 12,  8,
    12, 16, 24, 32, 32, 24, 16, 12,
    12, 16, 24, 32, 32, 24, 16, 12,
     0,  0,  0,  0,  0,  0,  0,  0,
};

const int16_t knightSquareTable[64] = {
     0,  4,  8, 10, 10,  8,  4,  0,
     4,  8, 16, 20, 20, 16,  8,  4,
     8, 16, 24, 28, 28, 24, 16,  8,
    10, 20, 28, 32, 32, 28, 20, 10,
    10, 20, 28, 32, 32, 28, 20, 10,
     8, 16, 24, 28, 28, 24, 16,  8,
     4,  8, 16, 20, 20, 16,  8,  4,
     0,  4,  8, 10, 10,  8,  4,  0,
};

const int16_t bishopSquareTable[64] = {
    14, 14, 14, 14, 14, 14, 14, 14,
    14, 22, 18, 18, 18, 18, 22, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 18, 22, 22, 22, 22, 18, 14,
    14, 22, 18, 18, 18, 18, 22, 14,
    14, 14, 14, 14, 14, 14, 14, 14,
};

const int16_t kingOpeningTable[64] = {
      0,   0,  -4, -10, -10,  -4,   0,   0,
     -4,  -4,  -8, -12, -12,  -8,  -4,  -4,
    -12, -16, -20, -20, -20, -20, -16, -12,
    -16, -20, -24, -24, -24, -24, -20, -16,
    -16, -20, -24, -24, -24, -24, -20, -16,
    -12, -16, -20, -20, -20, -20, -16, -12,
     -4,  -4,  -8, -12, -12,  -8,  -4,  -4,
      0,   0,  -4, -10, -10,  -4,   0,   0,
};

const int16_t kingEndingTable[64] = {
     0,  6, 12, 18, 18, 12,  6,  0,
     6, 12, 18, 24, 24, 18, 12,  6,
    12, 18, 24, 30, 30, 24, 18, 12,
    18, 24, 30, 36, 36, 30, 24, 18,
    18, 24, 30, 36, 36, 30, 24, 18,
    12, 18, 24, 30, 30, 24, 18, 12,
     6, 12, 18, 24, 24, 18, 12,  6,
     0,  6, 12, 18, 18, 12,  6,  0,
};
// clang-format on

namespace {

constexpr int16_t WING_STAGE_LIMIT = 5;           // kings on opposite wings are noted below this stage
constexpr int16_t KNIGHT_CENTRE_REACH = 5;        // knight bonus 5 - distance to each king
constexpr int16_t KNIGHT_PROXIMITY_DISTANCE = 3;  // pieces closer than this count
constexpr int16_t B1 = 1, C1 = 2, F1 = 5, G1 = 6;
constexpr int16_t RANK_8_OFFSET = 56;  // b8 = b1 + 56

int16_t FileOf(int16_t s) { return s & 7; }
int16_t RankOf(int16_t s) { return s >> 3; }

// A square has at most sixteen attackers (one per line, one per knight
// jump), so five bits hold every count.
constexpr int COUNT_BITS = 5;

// One side's attacks as square sets: bit s of counts[n] is bit n of the
// number of attacks on square s, byKind[k] the squares kind k attacks.
struct AttackSets {
    SquareSet counts[COUNT_BITS] = {};
    SquareSet byKind[KING + 1] = {};

    // The pawns' attacks towards both sides start the counts: at most two
    // on a square.
    explicit AttackSets(SquareSet west, SquareSet east) {
        byKind[PAWN] = west | east;
        counts[0] = west ^ east;
        counts[1] = west & east;
    }

    // Counts one more attack on every square of attacks: a ripple-carry
    // add of one, the carry set moving up from bit to bit.
    void Add(int kind, SquareSet attacks) {
        byKind[kind] |= attacks;
        for (SquareSet& bit : counts) {
            const SquareSet carry = bit & attacks;
            bit ^= attacks;
            attacks = carry;
        }
    }
};

// Sliders: every empty square of a ray and the first occupied one. Knights
// and kings: their move squares.
template <int KIND>
SquareSet PieceAttacks(int from, SquareSet occupied) {
    if constexpr (KIND == KNIGHT || KIND == KING) return leaperTargets[KIND][from].reach;
    else return SliderAttacks(KIND, from, occupied);
}

// Every man of the kind: a loop per kind, so that no branch depends on
// the kinds met along a piece list.
template <int KIND>
void AddPieceAttacks(SquareSet men, SquareSet occupied, AttackSets& sets) {
    for (; men != 0; men &= men - 1) sets.Add(KIND, PieceAttacks<KIND>(__builtin_ctzll(men), occupied));
}

// The attack words are written from sets of their bits: set b holds the
// squares whose word has bit b. Bits 0 to 4 are the count, the others the
// control bits of pieceControlBit: 8 king, 9 queen, 10 rook, 11 knight or
// bishop, 12 bishop, 13 knight, 14 pawn.
constexpr int WORD_BITS = 16;
using WordBitSets = std::array<SquareSet, WORD_BITS>;

WordBitSets WordBitSetsOf(const AttackSets& sets) {
    const SquareSet* kinds = sets.byKind;
    // clang-format off
    return {sets.counts[0], sets.counts[1], sets.counts[2], sets.counts[3], sets.counts[4], 0, 0, 0,
            kinds[KING], kinds[QUEEN], kinds[ROOK], kinds[KNIGHT] | kinds[BISHOP], kinds[BISHOP], kinds[KNIGHT],
            kinds[PAWN], 0};
    // clang-format on
}

#if defined(__SSE2__)

// The sets as sixteen rows of eight bytes, turned into eight vectors of
// sixteen bytes: vector n holds byte n of set b in its byte b, the bits of
// squares 8n to 8n + 7. Each step interleaves pairs of vectors in units
// twice as wide as the step before.
void GatherRankBytes(const WordBitSets& bits, __m128i (&ranks)[8]) {
    __m128i pairs[8], quads[8], octets[8];
    for (int i = 0; i < 8; i++) {
        const __m128i low = _mm_cvtsi64_si128(static_cast<long long>(bits[2 * i]));
        const __m128i high = _mm_cvtsi64_si128(static_cast<long long>(bits[2 * i + 1]));
        pairs[i] = _mm_unpacklo_epi8(low, high);  // 16-bit lane n: byte n of sets 2i, 2i + 1
    }
    for (int j = 0; j < 4; j++) {                                           // 32-bit lane: byte n of sets 4j to 4j + 3
        quads[2 * j] = _mm_unpacklo_epi16(pairs[2 * j], pairs[2 * j + 1]);  // bytes 0..3
        quads[2 * j + 1] = _mm_unpackhi_epi16(pairs[2 * j], pairs[2 * j + 1]);  // bytes 4..7
    }
    for (int k = 0; k < 2; k++) {                                            // 64-bit lane: byte n of sets 8k to 8k + 7
        octets[4 * k] = _mm_unpacklo_epi32(quads[4 * k], quads[4 * k + 2]);  // bytes 0, 1
        octets[4 * k + 1] = _mm_unpackhi_epi32(quads[4 * k], quads[4 * k + 2]);      // bytes 2, 3
        octets[4 * k + 2] = _mm_unpacklo_epi32(quads[4 * k + 1], quads[4 * k + 3]);  // bytes 4, 5
        octets[4 * k + 3] = _mm_unpackhi_epi32(quads[4 * k + 1], quads[4 * k + 3]);  // bytes 6, 7
    }
    for (int m = 0; m < 4; m++) {
        ranks[2 * m] = _mm_unpacklo_epi64(octets[m], octets[4 + m]);
        ranks[2 * m + 1] = _mm_unpackhi_epi64(octets[m], octets[4 + m]);
    }
}

// Every word of the table, eight squares per vector: the top bits of its
// bytes are the word of the rank's last square; doubling every byte brings
// up the square before.
void WriteAttackWords(const AttackSets& sets, int16_t* table) {
    __m128i ranks[8];
    GatherRankBytes(WordBitSetsOf(sets), ranks);
    for (int n = 0; n < 8; n++) {
        __m128i bytes = ranks[n];
        for (int j = 7; j >= 0; j--) {
            table[8 * n + j] = static_cast<int16_t>(_mm_movemask_epi8(bytes));
            bytes = _mm_add_epi8(bytes, bytes);
        }
    }
}

#else

// Every word of the table, bit by bit.
void WriteAttackWords(const AttackSets& sets, int16_t* table) {
    const WordBitSets bits = WordBitSetsOf(sets);
    for (int s = 0; s < 64; s++) {
        int word = 0;
        for (int b = 0; b < WORD_BITS; b++) word |= static_cast<int>((bits[b] >> s) & 1) << b;
        table[s] = static_cast<int16_t>(word);
    }
}

#endif

// Sets every stage-dependent weight from gameStage.
void SetWeightsForStage(Evaluation& ev, int16_t g) {
    ev.pawnStageBonus = g;
    ev.bishopStageBonus = static_cast<int16_t>(2 * g);
    ev.rookStageBonus = static_cast<int16_t>(6 * g);
    ev.knightProximityBonus = static_cast<int16_t>((g + 2) / 3);
    ev.knightOutpostBonus = static_cast<int16_t>((g + 6) / 2);
    ev.bishopOutpostBonus = static_cast<int16_t>((g + 6) / 2);
    ev.kingZoneWeight = static_cast<int16_t>((10 - g) / 2);
    ev.pawnShelterBonus = static_cast<int16_t>(10 - g);
    ev.kingFileNoOwnPawnPenalty = static_cast<int16_t>((3 * g - 30) / 2);
    ev.kingFileNoEnemyPawnPenalty = static_cast<int16_t>(ev.kingFileNoOwnPawnPenalty / 2);
    ev.kingSafetyWeight = static_cast<int16_t>(g < 8 ? 2 * (8 - g) : 0);
    ev.castledBonus = static_cast<int16_t>(10 - g);
    ev.kingMovedPenalty = static_cast<int16_t>(-40 / (g + 1));
}

void CountPieces(Position& pos) {
    for (int16_t side = WHITE; side <= BLACK; side++) {
        pos.knightCount[side] = pos.bishopCount[side] = pos.rookCount[side] = pos.queenCount[side] = 0;
        for (int16_t i = 0; i <= pos.pieceCount[side]; i++) {
            switch (pos.board[pos.pieceList[side][i]]) {
                case KNIGHT: pos.knightCount[side]++; break;
                case BISHOP: pos.bishopCount[side]++; break;
                case ROOK: pos.rookCount[side]++; break;
                case QUEEN: pos.queenCount[side]++; break;
                default: break;
            }
        }
    }
}

// A side has developed once none of its four minor home squares holds the
// kind that started there (whoever owns the piece now).
void NoteDevelopment(Evaluation& ev) {
    for (int16_t side = WHITE; side <= BLACK; side++) {
        if (ev.minorsDeveloped[side]) continue;
        const int16_t base = side == WHITE ? 0 : RANK_8_OFFSET;
        const bool atHome = ev.board[base + B1] == KNIGHT || ev.board[base + C1] == BISHOP ||
                            ev.board[base + F1] == BISHOP || ev.board[base + G1] == KNIGHT;
        if (!atHome) ev.minorsDeveloped[side] = 1;
    }
}

void NoteKingWings(Evaluation& ev) {
    if (ev.kingsOnOppositeWings || ev.gameStage >= WING_STAGE_LIMIT) return;
    const int16_t wf = FileOf(ev.pieceList[WHITE][0]);
    const int16_t bf = FileOf(ev.pieceList[BLACK][0]);
    if ((wf < 3 && bf > 4) || (wf > 4 && bf < 3)) ev.kingsOnOppositeWings = 1;
}

// True when no pawn of the other side attacks s or any square beyond it
// toward that side (white looks up the board, black down).
bool IsOutpost(Evaluation& ev, int16_t side, int16_t s) {
    const int16_t* enemy = ev.attackTable[side ^ 1];
    const int16_t step = side == WHITE ? 8 : -8;
    for (int16_t u = s; u >= 0 && u < 64; u = static_cast<int16_t>(u + step))
        if (enemy[u] > PAWN_ATTACK_BIT) return false;
    return true;
}

// A pawn is free when no square ahead of it is attacked by an enemy pawn or
// holds a pawn.
bool PawnPathIsFree(Evaluation& ev, int16_t side, int16_t p) {
    const int16_t* enemy = ev.attackTable[side ^ 1];
    const int16_t step = side == WHITE ? 8 : -8;
    for (int16_t u = static_cast<int16_t>(p + step); u >= 0 && u < 64; u = static_cast<int16_t>(u + step))
        if (enemy[u] > PAWN_ATTACK_BIT || ev.board[u] == PAWN) return false;
    return true;
}

// Sum over all pawns of their target distances from s, free pawns weighted more.
int16_t PawnProximity(Evaluation& ev, int16_t s) {
    int16_t total = 0;
    for (int16_t side = WHITE; side <= BLACK; side++) {
        for (int16_t i = 1; i <= ev.pieceCount[side]; i++) {
            const int16_t p = ev.pieceList[side][i];
            if (ev.board[p] != PAWN) continue;
            const int16_t d = taxicabDistance[s][PawnTargetSquare(side, p)];
            total = static_cast<int16_t>(total + (PawnPathIsFree(ev, side, p) ? d * freePawnDistanceFactor : d));
        }
    }
    return total;
}

// Number of pieces of a side within king distance 2 of s.
int16_t PiecesNear(Position& pos, int16_t side, int16_t s) {
    int16_t n = 0;
    for (int16_t i = 0; i <= pos.pieceCount[side]; i++)
        if (distance[s][pos.pieceList[side][i]] < KNIGHT_PROXIMITY_DISTANCE) n++;
    return n;
}

bool IsWingFile(int16_t f) { return f < 2 || f > 5; }

// Shelter bonus for a pawn of side on s: near the king once it has moved,
// on the wings of its home ranks while it has not.
int16_t ShelterBonus(Evaluation& ev, int16_t side, int16_t s) {
    const int16_t f = FileOf(s);
    const int16_t r = RankOf(s);
    if (ev.squareMoveCount[kingStartSquare[side]] != 0) {
        const bool centreFile = f == 3 || f == 4;
        return !centreFile && distance[s][ev.pieceList[side][0]] < 3 ? ev.pawnShelterBonus : 0;
    }
    const bool homeRanks = side == WHITE ? r < 3 : r > 4;
    return homeRanks && IsWingFile(f) ? static_cast<int16_t>(ev.pawnShelterBonus / 2) : 0;
}

// Pawn storm term for a pawn of side on s when the kings are on opposite
// wings: pawns on the far wing from their own king gain as they advance.
int16_t StormTerm(Position& pos, int16_t side, int16_t s) {
    const int16_t kf = FileOf(pos.pieceList[side][0]);
    const int16_t f = FileOf(s);
    if (!((kf < 4 && f > 4) || (kf > 3 && f < 3))) return 0;
    const int16_t r = RankOf(s);
    return static_cast<int16_t>(side == WHITE ? pawnStormFactor * (r - 7) : -pawnStormFactor * r);
}

void BuildPawnEntry(Evaluation& ev, int16_t s) {
    const int16_t f = FileOf(s);
    const int16_t wScale = HasPawnOnNeighbourFile(ev, WHITE, f) ? pawnSupportedFactor : pawnUnsupportedFactor;
    const int16_t bScale = HasPawnOnNeighbourFile(ev, BLACK, f) ? pawnSupportedFactor : pawnUnsupportedFactor;
    int16_t white = static_cast<int16_t>(pawnSquareTable[s] * wScale / 10 + ev.pawnStageBonus);
    int16_t black = static_cast<int16_t>(pawnSquareTable[63 - s] * bScale / 10 + ev.pawnStageBonus);
    white = static_cast<int16_t>(white + ShelterBonus(ev, WHITE, s));
    black = static_cast<int16_t>(black + ShelterBonus(ev, BLACK, s));
    if (ev.kingsOnOppositeWings) {
        white = static_cast<int16_t>(white + StormTerm(ev, WHITE, s));
        black = static_cast<int16_t>(black + StormTerm(ev, BLACK, s));
    }
    Mwpawn(ev)[s] = white;
    Mbpawn(ev)[s] = black;
}

void BuildMinorEntries(Evaluation& ev, int16_t s, int16_t dW, int16_t dB) {
    const int16_t centre = static_cast<int16_t>((KNIGHT_CENTRE_REACH - dB) + (KNIGHT_CENTRE_REACH - dW));
    for (int16_t side = WHITE; side <= BLACK; side++) {
        int16_t knight = static_cast<int16_t>(ev.knightTables[side][s] + centre);
        int16_t bishop = static_cast<int16_t>(ev.bishopTables[side][s] + ev.bishopStageBonus);
        knight = static_cast<int16_t>(knight + ev.knightProximityBonus * PiecesNear(ev, side ^ 1, s));
        if (IsOutpost(ev, side, s)) {
            knight = static_cast<int16_t>(knight + ev.knightOutpostBonus);
            bishop = static_cast<int16_t>(bishop + ev.bishopOutpostBonus);
        }
        if (ev.bishopCount[side] == 2) bishop = static_cast<int16_t>(bishop + bishopPairBonus);
        if (ev.knightCount[side] == 2) knight = static_cast<int16_t>(knight + knightPairBonus);
        ev.knightTables[side][s] = knight;
        ev.bishopTables[side][s] = bishop;
    }
}

void BuildSquareEntries(Evaluation& ev, int16_t s) {
    const int16_t dW = distance[s][ev.pieceList[WHITE][0]];
    const int16_t dB = distance[s][ev.pieceList[BLACK][0]];
    BuildPawnEntry(ev, s);
    BuildMinorEntries(ev, s, dW, dB);
    ev.kingZoneBonus[BLACK][s] = dW == 1 ? ev.kingZoneWeight : 0;
    ev.kingZoneBonus[WHITE][s] = dB == 1 ? ev.kingZoneWeight : 0;
    for (int16_t side = WHITE; side <= BLACK; side++) {
        if (ev.kingZoneBonus[side][s] != 0) ev.kingZoneSquares[side] |= SquareBit(s);
        else ev.kingZoneSquares[side] &= ~SquareBit(s);
    }
    const int16_t proximity = PawnProximity(ev, s);
    if (proximity != 0) {
        const int16_t d = static_cast<int16_t>(ev.endgameStage * proximity / 10);
        ev.kingTable[WHITE][s] = static_cast<int16_t>(ev.kingTable[WHITE][s] - d);
        ev.kingTable[BLACK][s] = static_cast<int16_t>(ev.kingTable[BLACK][s] - d);
    }
}

}  // namespace

void ComputeAttackTable(Evaluation& ev, int16_t side, int16_t* table) {
    const SquareSet occupied = OccupiedSquares(ev);
    const SquareSet* men = ev.pieceSquares[side];
    // All pawns of the side at once, by two shifts of the whole set.
    AttackSets sets(PawnCapturesWest(side, men[PAWN]), PawnCapturesEast(side, men[PAWN]));
    AddPieceAttacks<KNIGHT>(men[KNIGHT], occupied, sets);
    AddPieceAttacks<BISHOP>(men[BISHOP], occupied, sets);
    AddPieceAttacks<ROOK>(men[ROOK], occupied, sets);
    AddPieceAttacks<QUEEN>(men[QUEEN], occupied, sets);
    AddPieceAttacks<KING>(men[KING], occupied, sets);
    WriteAttackWords(sets, table);
    const SquareSet* kinds = sets.byKind;
    const SquareSet* counts = sets.counts;
    ev.attackedSquares[side] = {counts[0] | counts[1] | counts[2] | counts[3] | counts[4],
                                counts[1] | counts[2] | counts[3] | counts[4],
                                kinds[PAWN],
                                kinds[KNIGHT],
                                kinds[BISHOP] | kinds[QUEEN],
                                kinds[ROOK] | kinds[QUEEN]};
}

void SetStageWeights(Evaluation& ev) {
    ev.nonPawnMaterial[BLACK] = static_cast<int16_t>(ev.material[BLACK] - ev.pawnMaterial[BLACK] - KING_VALUE);
    ev.nonPawnMaterial[WHITE] = static_cast<int16_t>(ev.material[WHITE] - ev.pawnMaterial[WHITE] - KING_VALUE);
    ev.totalNonPawnMaterial = static_cast<int16_t>(ev.nonPawnMaterial[WHITE] + ev.nonPawnMaterial[BLACK]);
    const int16_t t = ev.totalNonPawnMaterial;
    int16_t stage = static_cast<int16_t>((OPENING_MATERIAL - t) / STAGE_MATERIAL_STEP);
    if (t > OPENING_MATERIAL) stage = 0;
    if (t < ENDING_MATERIAL) stage = LAST_STAGE;
    if (stage == ev.gameStage) return;
    ev.gameStage = stage;
    ev.endgameStage = static_cast<int16_t>((ENDGAME_MATERIAL - t) / ENDGAME_MATERIAL_STEP);
    if (t > ENDGAME_MATERIAL) ev.endgameStage = 0;
    if (t < ENDING_MATERIAL) ev.endgameStage = LAST_STAGE;
    SetWeightsForStage(ev, ev.gameStage);
}

namespace {

// The king's table of the current stage, between its opening and its ending tables.
void BlendTables(Evaluation& ev, const int16_t* opening, const int16_t* ending, int16_t* result) {
    for (int s = 0; s < 64; s++)
        result[s] =
            static_cast<int16_t>(((LAST_STAGE - ev.gameStage) * opening[s] + ev.gameStage * ending[s]) / LAST_STAGE);
}

void CopyTable(const int16_t* source, int16_t* destination) {
    for (int s = 0; s < 64; s++) destination[s] = source[s];
}

}  // namespace

void PrepareEvaluation(Evaluation& ev) {
    // Attack tables of the root, then the stage and its weights.
    ComputeAttackTable(ev, WHITE, ev.attackTable[WHITE]);
    ComputeAttackTable(ev, BLACK, ev.attackTable[BLACK]);
    SetStageWeights(ev);
    // Piece counts, development and the wing flag.
    CountPieces(ev);
    NoteDevelopment(ev);
    NoteKingWings(ev);
    // Start the square tables from the fixed ones.
    CopyTable(knightSquareTable, Mwknight(ev));
    CopyTable(knightSquareTable, Mbknight(ev));
    CopyTable(bishopSquareTable, Mwbishop(ev));
    CopyTable(bishopSquareTable, Mbbishop(ev));
    BlendTables(ev, kingOpeningTable, kingEndingTable, ev.kingTable[WHITE]);
    BlendTables(ev, kingOpeningTable, kingEndingTable, ev.kingTable[BLACK]);
    // The position-dependent terms, square by square.
    for (int16_t s = 0; s < 64; s++) BuildSquareEntries(ev, s);
}
