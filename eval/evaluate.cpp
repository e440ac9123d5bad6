// The evaluation entry of the search: full scoring or an incremental
// estimate per node, the king-capture test, and the endings against a bare
// king.
#include "board/attack.h"
#include "board/move_tables.h"
#include "core/score.h"
#include "eval/evaluation.h"

int16_t lazyEvalMargin = 90;

// clang-format off
const int16_t centralityTable[64] = {
     0,  8, 16, 24, 24, 16,  8,  0,
     8, 32, 40, 48, 48, 40, 32,  8,
    16, 40, 56, 64, 64, 56, 40, 16,
    24, 48, 64, 72, 72, 64, 48, 24,
    24, 48, 64, 72, 72, 64, 48, 24,
    16, 40, 56, 64, 64, 56, 40, 16,
     8, 32, 40, 48, 48, 40, 32,  8,
     0,  8, 16, 24, 24, 16,  8,  0,
};

const int16_t cornerMateTable[64] = {
    99, 90, 80, 70, 60, 50, 40, 40,
    90, 80, 60, 50, 40, 30, 20, 40,
    80, 60, 40, 30, 20, 10, 30, 50,
    70, 50, 30, 10,  0, 20, 40, 60,
    60, 40, 20,  0, 10, 30, 50, 70,
    50, 30, 10, 20, 30, 40, 60, 80,
    40, 20, 30, 40, 50, 60, 80, 90,
    40, 40, 50, 60, 70, 80, 90, 99,
};
// clang-format on

namespace {

constexpr int16_t BISHOP_AND_KNIGHT = 705;
constexpr int16_t BISHOP_KNIGHT_BASE = 300;
constexpr int16_t BARE_KING_BASE = 500;
constexpr int16_t SINGLE_PAWN_BASE = 50;
constexpr int16_t PAWNS_BASE = 120;
constexpr int16_t CAUGHT_PAWN_RANK_VALUE = 10;
constexpr int16_t RUNNING_PAWN_RANK_VALUE = 50;
constexpr int16_t PAWN_TARGET_DISTANCE_FACTOR = 8;

// A side is alone with its king while the other side has only pieces or
// only pawns besides its own.
bool IsLoneKing(Position& pos, int16_t lone, int16_t other) {
    const int16_t otherPieces = static_cast<int16_t>(pos.material[other] - pos.pawnMaterial[other] - KING_VALUE);
    return pos.material[lone] == KING_VALUE && (pos.pawnMaterial[other] == 0 || otherPieces == 0);
}

// Full scoring is worth its cost near the root and wherever the estimate
// lies close to the search window.
bool WantsFullEvaluation(Board& pos, int16_t ply, int16_t alpha, int16_t beta, int16_t estimate) {
    if (ply == 1 || ply <= pos.searchDepth) return true;
    if (ply <= pos.searchDepth + 2) return alpha - lazyEvalMargin < estimate && estimate < beta + lazyEvalMargin;
    return alpha - ESTIMATE_MARGIN <= estimate && estimate <= beta + ESTIMATE_MARGIN;
}

bool IsDarkSquare(int16_t s) { return ((s >> 3) & 1) == (s & 1); }

int16_t MirrorFile(int16_t s) { return static_cast<int16_t>((s & ~7) | (7 - (s & 7))); }

// One pawn of the winner racing the bare king: caught or running, and which
// king stands nearer the square in front of it.
int16_t ScoreEndingPawn(Position& pos, int16_t side, int16_t winner, int16_t loser, int16_t winnerKing,
                        int16_t loserKing, int16_t s) {
    const int16_t r = s >> 3;
    const int16_t t = loser == side ? 1 : 0;
    const int16_t kr = loserKing >> 3;
    const int16_t base = pos.pieceCount[winner] == 1 ? SINGLE_PAWN_BASE : PAWNS_BASE;
    int16_t score;
    if (winner == WHITE) {
        const bool caught = r - t <= kr && distance[s][loserKing] < 8 - (r - t);
        score = static_cast<int16_t>(caught ? base + CAUGHT_PAWN_RANK_VALUE * r : (r + 10) * RUNNING_PAWN_RANK_VALUE);
    } else {
        const bool caught = r + t >= kr && distance[s][loserKing] < r + t + 1;
        score =
            static_cast<int16_t>(caught ? base + CAUGHT_PAWN_RANK_VALUE * (7 - r) : (17 - r) * RUNNING_PAWN_RANK_VALUE);
    }
    const int16_t target = PawnTargetSquare(winner, s);
    return static_cast<int16_t>(score + PAWN_TARGET_DISTANCE_FACTOR *
                                            (taxicabDistance[loserKing][target] - taxicabDistance[winnerKing][target]));
}

// Bishop and knight drive the bare king towards a corner they can mate in.
int16_t ScoreBishopKnightMate(Evaluation& ev, int16_t winner, int16_t winnerKing, int16_t loserKing) {
    // The bishop's square colour decides the mating corners.
    bool darkBishop = false;
    for (int16_t s = 0; s < 64; s++)
        if (ev.board[s] == BISHOP) darkBishop = IsDarkSquare(s);
    // Drive the king to a corner of the bishop's colour, keep the men close.
    int16_t score = static_cast<int16_t>(ev.nonPawnMaterial[winner] - BISHOP_KNIGHT_BASE);
    score = static_cast<int16_t>(score + cornerMateTable[darkBishop ? loserKing : MirrorFile(loserKing)]);
    score = static_cast<int16_t>(score - distance[ev.pieceList[winner][1]][loserKing] -
                                 distance[ev.pieceList[winner][2]][loserKing]);
    return static_cast<int16_t>(score - taxicabDistance[winnerKing][loserKing]);
}

// The endings against a bare king, from side's point of view.
int16_t ScoreBareKingEnding(Evaluation& ev, int16_t side) {
    SetStageWeights(ev);
    const int16_t w = ev.material[BLACK] >= ev.material[WHITE] ? BLACK : WHITE;
    const int16_t l = static_cast<int16_t>(w ^ 1);
    const int16_t wk = ev.pieceList[w][0];
    const int16_t lk = ev.pieceList[l][0];
    int16_t score = 0;
    if (ev.pawnMaterial[w] > 0) {
        // King and pawns: every pawn races the bare king.
        for (int16_t i = 1; i <= ev.pieceCount[w]; i++)
            score = static_cast<int16_t>(score + ScoreEndingPawn(ev, side, w, l, wk, lk, ev.pieceList[w][i]));
    } else {
        const int16_t m = ev.nonPawnMaterial[w];
        if (m == BISHOP_AND_KNIGHT) score = ScoreBishopKnightMate(ev, w, wk, lk);
        else if (m <= mateMaterial) score = 0;
        else score = static_cast<int16_t>(BARE_KING_BASE - 2 * distance[wk][lk] - centralityTable[lk] + m);
    }
    return side == w ? score : static_cast<int16_t>(-score);
}

}  // namespace

// Flattened: the attack tables, the attack tests and the scoring run inline at
// every node.
[[gnu::flatten]] int16_t EvaluateNode(Evaluation& ev, int16_t side, int16_t ply, int16_t alpha, int16_t beta,
                                      int16_t incremental, int16_t& loneKing, int16_t& inCheck) {
    const int16_t x = static_cast<int16_t>(1 - side);
    const int16_t ownKing = ev.pieceList[side][0];
    const int16_t enemyKing = ev.pieceList[x][0];
    // Estimate from the parent's positional score; bare-king test.
    const int16_t balance = static_cast<int16_t>(ev.material[side] - ev.material[x]);
    const int16_t estimate = static_cast<int16_t>(balance - ev.positionalScore[ply - 1] - incremental);
    ev.hungCount[WHITE] = ev.hungCount[BLACK] = 0;
    loneKing = IsLoneKing(ev, WHITE, BLACK) || IsLoneKing(ev, BLACK, WHITE) ? 1 : 0;
    inCheck = 0;
    int16_t score;
    if (loneKing == 0 && WantsFullEvaluation(ev, ply, alpha, beta, estimate)) {
        // Full evaluation: attack tables, king capture, check, scoring.
        ComputeAttackTable(ev, side, ev.attackTable[side]);
        if (ev.attackTable[side][enemyKing] != 0) return static_cast<int16_t>(KING_CAPTURE_SCORE - ply);
        ComputeAttackTable(ev, x, ev.attackTable[x]);
        inCheck = ev.attackTable[x][ownKing] != 0 ? 1 : 0;
        score = StaticScore(ev, side);
    } else {
        // Estimate path: two attack tests and no scoring.
        if (SquareAttacked(ev, enemyKing, side)) return static_cast<int16_t>(KING_CAPTURE_SCORE - ply);
        inCheck = SquareAttacked(ev, ownKing, x) ? 1 : 0;
        score = loneKing ? ScoreBareKingEnding(ev, side) : estimate;
    }
    // Keep the positional part for the children; note the checker.
    ev.positionalScore[ply] = static_cast<int16_t>(score - balance);
    // At the root no previous move is known (lastMoveTo is -1): no checker is noted.
    ev.checkerAtPly[ply - 1] = inCheck && ev.lastMoveTo >= 0 ? ev.pieceIndex[ev.lastMoveTo] : 0;
    return score;
}
