// Position examination: attack tables, stage weights and the per-position
// square tables that the node scoring reads throughout a search.
#include <array>
#include <bit>
#include <cstring>

#include "board/bit_sets.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "eval/evaluation.h"

const int16_t pieceControlBit[7] = {0, 0x4000, 0x2800, 0x1800, 0x0400, 0x0200, 0x0100};
__thread int16_t attackTable[2][64];

__thread int16_t nonPawnMaterial[2];
__thread int16_t totalNonPawnMaterial;
__thread int16_t gameStage = -1;
__thread int16_t endgameStage = -1;

__thread int16_t pawnStageBonus;
__thread int16_t bishopStageBonus;
__thread int16_t rookStageBonus;
__thread int16_t knightProximityBonus;
__thread int16_t knightOutpostBonus;
__thread int16_t bishopOutpostBonus;
__thread int16_t kingZoneWeight;
__thread int16_t pawnShelterBonus;
__thread int16_t kingFileNoOwnPawnPenalty;
__thread int16_t kingFileNoEnemyPawnPenalty;
__thread int16_t kingSafetyWeight;
__thread int16_t castledBonus;
__thread int16_t kingMovedPenalty;

__thread int16_t minorsDeveloped[2];
__thread int16_t kingsOnOppositeWings;

__thread int16_t pawnTables[2][64];
__thread int16_t knightTables[2][64];
__thread int16_t bishopTables[2][64];
__thread int16_t kingTable[2][64];
__thread int16_t kingZoneBonus[2][64];
__thread SquareSet kingZoneSquares[2];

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

constexpr int16_t WING_STAGE_LIMIT = 5;  // kings on opposite wings are noted below this stage
constexpr int16_t KNIGHT_CENTRE_REACH = 5;  // knight bonus 5 - distance to each king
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

// All pawns of a side at once, by two shifts of the whole set.
void AddPawnAttacks(int16_t side, SquareSet pawns, AttackSets& sets) {
    sets.Add(PAWN, PawnCapturesWest(side, pawns));
    sets.Add(PAWN, PawnCapturesEast(side, pawns));
}

// The attack words are written from sets of their bits, two neighbouring
// word bits at a time: (0, 1) and (2, 3) of the count, then the control bits
// of pieceControlBit: (8, 9) king and queen, (10, 11) rook and knight or
// bishop, (12, 13) bishop and knight, (14, 15) pawn and nothing. Bit 4 of
// the count, sixteen attacks, is added apart.
constexpr int BIT_PAIRS = 6;
constexpr int pairLowBit[BIT_PAIRS] = {0, 2, 8, 10, 12, 14};

// Two sets side by side, a nibble of each per byte: byte n of lower holds
// squares 8n to 8n + 3 of the low set in its low nibble and the same squares
// of the high set in its high nibble; upper does the same for 8n + 4 to 8n + 7.
struct NibblePairs {
    uint8_t lower[8], upper[8];
};

NibblePairs PairNibbles(SquareSet low, SquareSet high) {
    constexpr uint64_t LOW_NIBBLES = 0x0F0F0F0F0F0F0F0F;
    const uint64_t lower = (low & LOW_NIBBLES) | (high & LOW_NIBBLES) << 4;
    const uint64_t upper = (low >> 4 & LOW_NIBBLES) | (high & ~LOW_NIBBLES);
    NibblePairs pairs;
    std::memcpy(pairs.lower, &lower, sizeof lower);
    std::memcpy(pairs.upper, &upper, sizeof upper);
    return pairs;
}

// [byte]: four 16-bit lanes, lane j holding bit j of the low nibble as bit 0
// and bit j of the high nibble as bit 1.
constexpr std::array<uint64_t, 256> laneBitPairs = [] {
    std::array<uint64_t, 256> lanes{};
    for (int n = 0; n < 256; n++)
        for (int j = 0; j < 4; j++)
            lanes[n] |= uint64_t((n >> j & 1) | (n >> (j + 4) & 1) << 1) << (16 * j);
    return lanes;
}();

// The sets of the word bits, pair by pair as in pairLowBit.
std::array<NibblePairs, BIT_PAIRS> WordBitPairs(const AttackSets& sets) {
    const SquareSet* kinds = sets.byKind;
    return {PairNibbles(sets.counts[0], sets.counts[1]),
            PairNibbles(sets.counts[2], sets.counts[3]),
            PairNibbles(kinds[KING], kinds[QUEEN]),
            PairNibbles(kinds[ROOK], kinds[KNIGHT] | kinds[BISHOP]),
            PairNibbles(kinds[BISHOP], kinds[KNIGHT]),
            PairNibbles(kinds[PAWN], 0)};
}

// Stores four attack words, one per 16-bit lane, the lowest lane first.
void StoreFourWords(int16_t* table, uint64_t words) {
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(table, &words, sizeof words);
}

// Every word of the table from the sets, eight squares per step: one lookup
// per bit pair gives four squares' two bits, shifted into place.
void WriteAttackWords(const AttackSets& sets, int16_t* table) {
    const std::array<NibblePairs, BIT_PAIRS> pairs = WordBitPairs(sets);
    for (int n = 0; n < 8; n++) {
        uint64_t lower = 0, upper = 0;
        for (int p = 0; p < BIT_PAIRS; p++) {
            lower |= laneBitPairs[pairs[p].lower[n]] << pairLowBit[p];
            upper |= laneBitPairs[pairs[p].upper[n]] << pairLowBit[p];
        }
        StoreFourWords(&table[8 * n], lower);
        StoreFourWords(&table[8 * n + 4], upper);
    }
    constexpr int16_t SIXTEEN_ATTACKS = 16;
    for (SquareSet s = sets.counts[4]; s != 0; s &= s - 1) table[__builtin_ctzll(s)] |= SIXTEEN_ATTACKS;
}

// Sets every stage-dependent weight from gameStage.
void SetWeightsForStage(int16_t g) {
    pawnStageBonus = g;
    bishopStageBonus = static_cast<int16_t>(2 * g);
    rookStageBonus = static_cast<int16_t>(6 * g);
    knightProximityBonus = static_cast<int16_t>((g + 2) / 3);
    knightOutpostBonus = static_cast<int16_t>((g + 6) / 2);
    bishopOutpostBonus = static_cast<int16_t>((g + 6) / 2);
    kingZoneWeight = static_cast<int16_t>((10 - g) / 2);
    pawnShelterBonus = static_cast<int16_t>(10 - g);
    kingFileNoOwnPawnPenalty = static_cast<int16_t>((3 * g - 30) / 2);
    kingFileNoEnemyPawnPenalty = static_cast<int16_t>(kingFileNoOwnPawnPenalty / 2);
    kingSafetyWeight = static_cast<int16_t>(g < 8 ? 2 * (8 - g) : 0);
    castledBonus = static_cast<int16_t>(10 - g);
    kingMovedPenalty = static_cast<int16_t>(-40 / (g + 1));
}

void CountPieces() {
    for (int16_t side = WHITE; side <= BLACK; side++) {
        knightCount[side] = bishopCount[side] = rookCount[side] = queenCount[side] = 0;
        for (int16_t i = 0; i <= pieceCount[side]; i++) {
            switch (board[pieceList[side][i]]) {
                case KNIGHT: knightCount[side]++; break;
                case BISHOP: bishopCount[side]++; break;
                case ROOK: rookCount[side]++; break;
                case QUEEN: queenCount[side]++; break;
                default: break;
            }
        }
    }
}

// A side has developed once none of its four minor home squares holds the
// kind that started there (whoever owns the piece now).
void NoteDevelopment() {
    for (int16_t side = WHITE; side <= BLACK; side++) {
        if (minorsDeveloped[side]) continue;
        const int16_t base = side == WHITE ? 0 : RANK_8_OFFSET;
        const bool atHome = board[base + B1] == KNIGHT || board[base + C1] == BISHOP ||
                            board[base + F1] == BISHOP || board[base + G1] == KNIGHT;
        if (!atHome) minorsDeveloped[side] = 1;
    }
}

void NoteKingWings() {
    if (kingsOnOppositeWings || gameStage >= WING_STAGE_LIMIT) return;
    const int16_t wf = FileOf(pieceList[WHITE][0]);
    const int16_t bf = FileOf(pieceList[BLACK][0]);
    if ((wf < 3 && bf > 4) || (wf > 4 && bf < 3)) kingsOnOppositeWings = 1;
}

// True when no pawn of the other side attacks s or any square beyond it
// toward that side (white looks up the board, black down).
bool IsOutpost(int16_t side, int16_t s) {
    const int16_t* enemy = attackTable[side ^ 1];
    const int16_t step = side == WHITE ? 8 : -8;
    for (int16_t u = s; u >= 0 && u < 64; u = static_cast<int16_t>(u + step))
        if (enemy[u] > PAWN_ATTACK_BIT) return false;
    return true;
}

// A pawn is free when no square ahead of it is attacked by an enemy pawn or
// holds a pawn.
bool PawnPathIsFree(int16_t side, int16_t p) {
    const int16_t* enemy = attackTable[side ^ 1];
    const int16_t step = side == WHITE ? 8 : -8;
    for (int16_t u = static_cast<int16_t>(p + step); u >= 0 && u < 64; u = static_cast<int16_t>(u + step))
        if (enemy[u] > PAWN_ATTACK_BIT || board[u] == PAWN) return false;
    return true;
}

// Sum over all pawns of their target distances from s, free pawns weighted more.
int16_t PawnProximity(int16_t s) {
    int16_t total = 0;
    for (int16_t side = WHITE; side <= BLACK; side++) {
        for (int16_t i = 1; i <= pieceCount[side]; i++) {
            const int16_t p = pieceList[side][i];
            if (board[p] != PAWN) continue;
            const int16_t d = taxicabDistance[s][PawnTargetSquare(side, p)];
            total = static_cast<int16_t>(total + (PawnPathIsFree(side, p) ? d * freePawnDistanceFactor : d));
        }
    }
    return total;
}

// Number of pieces of a side within king distance 2 of s.
int16_t PiecesNear(int16_t side, int16_t s) {
    int16_t n = 0;
    for (int16_t i = 0; i <= pieceCount[side]; i++)
        if (distance[s][pieceList[side][i]] < KNIGHT_PROXIMITY_DISTANCE) n++;
    return n;
}

bool IsWingFile(int16_t f) { return f < 2 || f > 5; }

// Shelter bonus for a pawn of side on s: near the king once it has moved,
// on the wings of its home ranks while it has not.
int16_t ShelterBonus(int16_t side, int16_t s) {
    const int16_t f = FileOf(s);
    const int16_t r = RankOf(s);
    if (squareMoveCount[kingStartSquare[side]] != 0) {
        const bool centreFile = f == 3 || f == 4;
        return !centreFile && distance[s][pieceList[side][0]] < 3 ? pawnShelterBonus : 0;
    }
    const bool homeRanks = side == WHITE ? r < 3 : r > 4;
    return homeRanks && IsWingFile(f) ? static_cast<int16_t>(pawnShelterBonus / 2) : 0;
}

// Pawn storm term for a pawn of side on s when the kings are on opposite
// wings: pawns on the far wing from their own king gain as they advance.
int16_t StormTerm(int16_t side, int16_t s) {
    const int16_t kf = FileOf(pieceList[side][0]);
    const int16_t f = FileOf(s);
    if (!((kf < 4 && f > 4) || (kf > 3 && f < 3))) return 0;
    const int16_t r = RankOf(s);
    return static_cast<int16_t>(side == WHITE ? pawnStormFactor * (r - 7) : -pawnStormFactor * r);
}

void BuildPawnEntry(int16_t s) {
    const int16_t f = FileOf(s);
    const int16_t wScale = HasPawnOnNeighbourFile(WHITE, f) ? pawnSupportedFactor : pawnUnsupportedFactor;
    const int16_t bScale = HasPawnOnNeighbourFile(BLACK, f) ? pawnSupportedFactor : pawnUnsupportedFactor;
    int16_t white = static_cast<int16_t>(pawnSquareTable[s] * wScale / 10 + pawnStageBonus);
    int16_t black = static_cast<int16_t>(pawnSquareTable[63 - s] * bScale / 10 + pawnStageBonus);
    white = static_cast<int16_t>(white + ShelterBonus(WHITE, s));
    black = static_cast<int16_t>(black + ShelterBonus(BLACK, s));
    if (kingsOnOppositeWings) {
        white = static_cast<int16_t>(white + StormTerm(WHITE, s));
        black = static_cast<int16_t>(black + StormTerm(BLACK, s));
    }
    Mwpawn()[s] = white;
    Mbpawn()[s] = black;
}

void BuildMinorEntries(int16_t s, int16_t dW, int16_t dB) {
    const int16_t centre = static_cast<int16_t>((KNIGHT_CENTRE_REACH - dB) + (KNIGHT_CENTRE_REACH - dW));
    for (int16_t side = WHITE; side <= BLACK; side++) {
        int16_t knight = static_cast<int16_t>(knightTables[side][s] + centre);
        int16_t bishop = static_cast<int16_t>(bishopTables[side][s] + bishopStageBonus);
        knight = static_cast<int16_t>(knight + knightProximityBonus * PiecesNear(side ^ 1, s));
        if (IsOutpost(side, s)) {
            knight = static_cast<int16_t>(knight + knightOutpostBonus);
            bishop = static_cast<int16_t>(bishop + bishopOutpostBonus);
        }
        if (bishopCount[side] == 2) bishop = static_cast<int16_t>(bishop + bishopPairBonus);
        if (knightCount[side] == 2) knight = static_cast<int16_t>(knight + knightPairBonus);
        knightTables[side][s] = knight;
        bishopTables[side][s] = bishop;
    }
}

void BuildSquareEntries(int16_t s) {
    const int16_t dW = distance[s][pieceList[WHITE][0]];
    const int16_t dB = distance[s][pieceList[BLACK][0]];
    BuildPawnEntry(s);
    BuildMinorEntries(s, dW, dB);
    kingZoneBonus[BLACK][s] = dW == 1 ? kingZoneWeight : 0;
    kingZoneBonus[WHITE][s] = dB == 1 ? kingZoneWeight : 0;
    for (int16_t side = WHITE; side <= BLACK; side++) {
        if (kingZoneBonus[side][s] != 0) kingZoneSquares[side] |= SquareBit(s);
        else kingZoneSquares[side] &= ~SquareBit(s);
    }
    const int16_t proximity = PawnProximity(s);
    if (proximity != 0) {
        const int16_t d = static_cast<int16_t>(endgameStage * proximity / 10);
        kingTable[WHITE][s] = static_cast<int16_t>(kingTable[WHITE][s] - d);
        kingTable[BLACK][s] = static_cast<int16_t>(kingTable[BLACK][s] - d);
    }
}

}  // namespace

void ComputeAttackTable(int16_t side, int16_t* table) {
    const SquareSet occupied = OccupiedSquares();
    const SquareSet* men = pieceSquares[side];
    AttackSets sets;
    AddPieceAttacks<KNIGHT>(men[KNIGHT], occupied, sets);
    AddPieceAttacks<BISHOP>(men[BISHOP], occupied, sets);
    AddPieceAttacks<ROOK>(men[ROOK], occupied, sets);
    AddPieceAttacks<QUEEN>(men[QUEEN], occupied, sets);
    AddPieceAttacks<KING>(men[KING], occupied, sets);
    AddPawnAttacks(side, men[PAWN], sets);
    WriteAttackWords(sets, table);
}

void SetStageWeights() {
    nonPawnMaterial[BLACK] = static_cast<int16_t>(material[BLACK] - pawnMaterial[BLACK] - KING_VALUE);
    nonPawnMaterial[WHITE] = static_cast<int16_t>(material[WHITE] - pawnMaterial[WHITE] - KING_VALUE);
    totalNonPawnMaterial = static_cast<int16_t>(nonPawnMaterial[WHITE] + nonPawnMaterial[BLACK]);
    const int16_t t = totalNonPawnMaterial;
    int16_t stage = static_cast<int16_t>((OPENING_MATERIAL - t) / STAGE_MATERIAL_STEP);
    if (t > OPENING_MATERIAL) stage = 0;
    if (t < ENDING_MATERIAL) stage = LAST_STAGE;
    if (stage == gameStage) return;
    gameStage = stage;
    endgameStage = static_cast<int16_t>((ENDGAME_MATERIAL - t) / ENDGAME_MATERIAL_STEP);
    if (t > ENDGAME_MATERIAL) endgameStage = 0;
    if (t < ENDING_MATERIAL) endgameStage = LAST_STAGE;
    SetWeightsForStage(gameStage);
}

namespace {

// The king's table of the current stage, between its opening and its ending tables.
void BlendTables(const int16_t* opening, const int16_t* ending, int16_t* result) {
    for (int s = 0; s < 64; s++)
        result[s] = static_cast<int16_t>(((LAST_STAGE - gameStage) * opening[s] + gameStage * ending[s]) / LAST_STAGE);
}

void CopyTable(const int16_t* source, int16_t* destination) {
    for (int s = 0; s < 64; s++) destination[s] = source[s];
}

}  // namespace

void PrepareEvaluation() {
    // Attack tables of the root, then the stage and its weights.
    ComputeAttackTable(WHITE, attackTable[WHITE]);
    ComputeAttackTable(BLACK, attackTable[BLACK]);
    SetStageWeights();
    // Piece counts, development and the wing flag.
    CountPieces();
    NoteDevelopment();
    NoteKingWings();
    // Start the square tables from the fixed ones.
    CopyTable(knightSquareTable, Mwknight());
    CopyTable(knightSquareTable, Mbknight());
    CopyTable(bishopSquareTable, Mwbishop());
    CopyTable(bishopSquareTable, Mbbishop());
    BlendTables(kingOpeningTable, kingEndingTable, kingTable[WHITE]);
    BlendTables(kingOpeningTable, kingEndingTable, kingTable[BLACK]);
    // The position-dependent terms, square by square.
    for (int16_t s = 0; s < 64; s++) BuildSquareEntries(s);
}
