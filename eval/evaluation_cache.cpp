// The evaluation cache: the results of full evaluations, with everything a
// full evaluation leaves behind for the search, kept for the positions
// evaluated since the last PrepareEvaluation.
#include <array>
#include <cstring>

#include "board/move_gen.h"
#include "eval/evaluation.h"

namespace {

// Every man of the board, exactly: the two colours' squares and the three
// bits of each square's kind (pawn 1 ... king 6).
constexpr int PLACEMENT_WORDS = 5;
using Placement = std::array<SquareSet, PLACEMENT_WORDS>;

struct alignas(64) EvaluationEntry {
    Placement placement;
    uint32_t generation;  // entries of an earlier generation are empty
    uint16_t context;
    int16_t score;
    int16_t inCheck;
    int16_t pieceScoreSum[2];
    int16_t hungCount[2];
    // squareScore as the evaluation left it, copied whole (a plain copy costs
    // less than picking the men's squares); only the men's are given back.
    alignas(64) int16_t squareScores[64];
};

static_assert(sizeof(EvaluationEntry) == 192);

EvaluationEntry evaluationCache[EVALUATION_CACHE_ENTRIES];
uint32_t evaluationGeneration = 1;

// The squares holding a man of either colour of the kind.
SquareSet KindSquares(int16_t kind) { return pieceSquares[WHITE][kind] | pieceSquares[BLACK][kind]; }

Placement PlacementNow() {
    return {colourSquares[WHITE], colourSquares[BLACK],
            KindSquares(PAWN) | KindSquares(BISHOP) | KindSquares(QUEEN),
            KindSquares(KNIGHT) | KindSquares(BISHOP) | KindSquares(KING),
            KindSquares(ROOK) | KindSquares(QUEEN) | KindSquares(KING)};
}

// Everything besides the placement, the tables of the root and the weights
// of the stage that the full evaluation reads: the side to move, castling
// and the kings' first moves, development, and which kinds each side has
// counted (the counts follow promotions, not captures, so one placement can
// be reached with different counts).
uint16_t ContextNow(int16_t side) {
    unsigned context = static_cast<unsigned>(side);
    unsigned bit = 1;
    for (int16_t c = WHITE; c <= BLACK; c++) {
        context |= (hasCastled[c] != 0 ? 1u : 0u) << bit++;
        context |= (squareMoveCount[kingStartSquare[c]] != 0 ? 1u : 0u) << bit++;
        context |= (minorsDeveloped[c] != 0 ? 1u : 0u) << bit++;
        context |= (bishopCount[c] != 0 || queenCount[c] != 0 ? 1u : 0u) << bit++;
        context |= (rookCount[c] != 0 || queenCount[c] != 0 ? 1u : 0u) << bit++;
        context |= (knightCount[c] != 0 ? 1u : 0u) << bit++;
    }
    return static_cast<uint16_t>(context);
}

uint32_t EntryIndex(int16_t side) { return (hashKey ^ static_cast<uint32_t>(side)) & (EVALUATION_CACHE_ENTRIES - 1); }

}  // namespace

EvaluationKey EvaluationKeyOf(int16_t side) { return {EntryIndex(side), ContextNow(side)}; }

void PrefetchEvaluation(int16_t side) {
    const char* entry = reinterpret_cast<const char*>(&evaluationCache[EntryIndex(side)]);
    __builtin_prefetch(entry);
    __builtin_prefetch(entry + 64);
}

bool RecallEvaluation(const EvaluationKey& key, FullEvaluation& full) {
    if (randomRange != 0) return false;
    const EvaluationEntry& entry = evaluationCache[key.index];
    if (entry.generation != evaluationGeneration || entry.context != key.context || entry.placement != PlacementNow())
        return false;
    full = {entry.score, entry.inCheck, 0};
    // What StaticScore leaves behind: the stage and its weights, the sums,
    // the en-prise counts, the scoring context and every man's score.
    SetStageWeights();
    pieceScoreSum[WHITE] = entry.pieceScoreSum[WHITE];
    pieceScoreSum[BLACK] = entry.pieceScoreSum[BLACK];
    hungCount[WHITE] = entry.hungCount[WHITE];
    hungCount[BLACK] = entry.hungCount[BLACK];
    scoringSide = BLACK;
    scoringOpponent = WHITE;
    for (SquareSet men = OccupiedSquares(); men != 0; men &= men - 1) {
        const int s = __builtin_ctzll(men);
        squareScore[s] = entry.squareScores[s];
    }
    return true;
}

void KeepEvaluation(const EvaluationKey& key, const FullEvaluation& full) {
    if (randomRange != 0) return;
    EvaluationEntry& entry = evaluationCache[key.index];
    std::memcpy(entry.squareScores, squareScore, sizeof entry.squareScores);
    entry.placement = PlacementNow();
    entry.context = key.context;
    entry.score = full.score;
    entry.inCheck = full.inCheck;
    entry.pieceScoreSum[WHITE] = pieceScoreSum[WHITE];
    entry.pieceScoreSum[BLACK] = pieceScoreSum[BLACK];
    entry.hungCount[WHITE] = hungCount[WHITE];
    entry.hungCount[BLACK] = hungCount[BLACK];
    entry.generation = evaluationGeneration;
}

void EmptyEvaluationCaches() { evaluationGeneration++; }
