// Pawn and king scoring: pawn structure, passed pawns racing the enemy king,
// king shelter, open files next to the king and threats around it.
#include <algorithm>

#include "board/bit_sets.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "eval/evaluation.h"

const int16_t weakPawnPenalty[16] = {-6, -10, -15, -21, -28, -28, -28, -28, -28, -28, -28, -28, -28, -28, -28, -28};
const int16_t isolatedPawnPenalty[8] = {-12, -16, -20, -24, -24, -20, -16, -12};
const int16_t passedPawnUnstoppable[8] = {0, 60, 80, 120, 200, 360, 600, 800};
const int16_t passedPawnFree[8] = {0, 30, 40, 60, 100, 180, 300, 800};
const int16_t passedPawnHindered[8] = {0, 15, 25, 35, 50, 90, 140, 800};
const int16_t passedPawnPawnGuarded[8] = {0, 5, 10, 15, 20, 30, 140, 800};
const int16_t kingThreatPenalty[36] = {0,   -8,  -20, -36, -52, -68, -80, -80, -80, -80, -80, -80,
                                       -80, -80, -80, -80, -80, -80, -80, -80, -80, -80, -80, -80,
                                       -80, -80, -80, -80, -80, -80, -80, -80, -80, -80, -80, -80};

namespace {

constexpr int16_t NO_FILE = -1;
// Files looked at besides the king's own, by the king's file.
constexpr int16_t kingExtraFiles[8][2] = {
    {1, NO_FILE}, {0, NO_FILE}, {0, 1}, {2, NO_FILE}, {5, NO_FILE}, {7, 6}, {7, NO_FILE}, {6, NO_FILE},
};

constexpr int16_t D_FILE = 3, E_FILE = 4;
constexpr int16_t PAWN_HOME_RANK[2] = {1, 6};
constexpr int16_t LAST_PAWN_RANK[2] = {7, 0};  // the rank a pawn of the side promotes on
constexpr int16_t LAST_WEAK_COUNT = 15;
constexpr int16_t KING_THREAT_SCALE = 16;
constexpr int16_t DEFENDED_SQUARE_THREAT = 3;  // single attacker against a defended square
constexpr int16_t QUEEN_SUPPORTED = 0x0201;    // queen plus at least one more attacker
constexpr int16_t QUEEN_CONTACT_FACTOR = 4;
constexpr int16_t KING_ALSO_ATTACKED = 0x0101;  // more than a lone king's attack on the king

// Passed-pawn hindrance along the pawn's path.
constexpr int16_t PATH_FREE = 0;
constexpr int16_t PATH_HINDERED = 1;
constexpr int16_t PATH_PAWN_GUARDED = 2;

int16_t ScaledByStage(Evaluation& ev, const int16_t* table, int16_t q) {
    return static_cast<int16_t>(table[q] * ev.gameStage / 10);
}

// Passed-pawn term for the pawn of p on s (no enemy pawn on its file).
int16_t PassedPawnTerm(Evaluation& ev, int16_t s, int16_t side, int16_t a) {
    const int16_t p = ev.scoringSide;
    const int16_t o = ev.scoringOpponent;
    const int16_t r = s >> 3;
    const int16_t t = side == o ? 1 : 0;
    const int16_t k = ev.pieceList[o][0];
    const int16_t kr = k >> 3;
    const bool inSquare =
        p == WHITE ? (r - t <= kr && distance[s][k] < 8 - (r - t)) : (r + t >= kr && distance[s][k] < r + t + 1);
    // The path: every square ahead of the pawn.
    const SquareSet path = p == WHITE ? SquaresAbove(SquareBit(s)) : SquaresBelow(SquareBit(s));
    const AttackedSquares& enemy = ev.attackedSquares[o];
    int16_t state = a != 0 && side == o ? PATH_HINDERED : PATH_FREE;
    if (path & enemy.pawns) state = PATH_PAWN_GUARDED;
    else if (path & (enemy.any | OccupiedSquares(ev))) state = PATH_HINDERED;
    const int16_t q = p == WHITE ? r : static_cast<int16_t>(7 - r);
    if (state == PATH_PAWN_GUARDED) return ScaledByStage(ev, passedPawnPawnGuarded, q);
    if (inSquare || state == PATH_HINDERED) return ScaledByStage(ev, passedPawnHindered, q);
    if (ev.nonPawnMaterial[o] > 0) return ScaledByStage(ev, passedPawnFree, q);
    return passedPawnUnstoppable[q];
}

}  // namespace

PawnFeatures PawnFeaturesOf(Position& pos, int16_t side) {
    const SquareSet own = pos.pieceSquares[side][PAWN];
    const SquareSet guarded = PawnCapturesWest(side, own) | PawnCapturesEast(side, own);
    const SquareSet guardedAhead = side == WHITE ? guarded >> 8 : guarded << 8;
    PawnFeatures features;
    features.isolated = own & ~NeighbourFiles(FilesOf(own));
    features.doubled = own & ~features.isolated & (SquaresAbove(own) | SquaresBelow(own));
    features.weak = own & ~guarded & ~guardedAhead;
    features.passed = own & ~FilesOf(pos.pieceSquares[side ^ 1][PAWN]);
    const SquareSet occupiedAhead = side == WHITE ? OccupiedSquares(pos) >> 8 : OccupiedSquares(pos) << 8;
    features.blocked = own & (occupiedAhead | RankSquares(LAST_PAWN_RANK[side]));
    features.blockedCentre =
        features.blocked & RankSquares(PAWN_HOME_RANK[side]) & (FileSquares(D_FILE) | FileSquares(E_FILE));
    return features;
}

int16_t ScorePawn(Evaluation& ev, int16_t s, int16_t side) {
    return ScorePawn(ev, s, side, PawnFeaturesOf(ev, ev.scoringSide));
}

int16_t ScorePawn(Evaluation& ev, int16_t s, int16_t side, const PawnFeatures& features) {
    const int16_t p = ev.scoringSide;
    const int16_t f = s & 7;
    const SquareSet pawn = SquareBit(s);
    const int16_t a = static_cast<int16_t>(ev.attackTable[ev.scoringOpponent][s] & ATTACK_MINOR_MASK);
    const int16_t d = static_cast<int16_t>(ev.attackTable[p][s] & ATTACK_MINOR_MASK);
    // Square table.
    int16_t score = ev.pawnTables[p][s];
    // A centre pawn at home behind a piece blocks its own development.
    if (features.blockedCentre & pawn) score = static_cast<int16_t>(score + blockedCentrePawnPenalty);
    // Isolated, or else doubled.
    if (features.isolated & pawn) score = static_cast<int16_t>(score + isolatedPawnPenalty[f]);
    else if (features.doubled & pawn) score = static_cast<int16_t>(score + doubledPawnPenalty);
    // Weak: neither the pawn nor the square ahead is covered by an own pawn.
    if (features.weak & pawn) {
        const int16_t attackers = std::min<int16_t>(a & ATTACK_COUNT_MASK, LAST_WEAK_COUNT);
        score = static_cast<int16_t>(score + weakPawnPenalty[attackers]);
        if (features.passed & pawn) score = static_cast<int16_t>(score + weakPawnOpenFilePenalty);
        if (features.blocked & pawn) score = static_cast<int16_t>(score + weakPawnBlockedPenalty);
    }
    // Passed pawn: no enemy pawn on its file.
    if (features.passed & pawn) score = static_cast<int16_t>(score + PassedPawnTerm(ev, s, side, a));
    // En prise: undefended, or attacked by a pawn and something more.
    if (a > 0) {
        if (d == 0 || a > PAWN_ATTACK_BIT + 1) {
            score = static_cast<int16_t>(score + hungPenalty);
            ev.hungCount[p]++;
            if (HasNoSafeMove(ev, s)) ev.hungCount[p]++;
        } else if (a > d) {
            score = static_cast<int16_t>(score + attackedPenalty);
        }
    }
    return score;
}

int16_t KingThreatScore(Evaluation& ev, int16_t s) {
    const int16_t o = ev.scoringOpponent;
    const int16_t* own = ev.attackTable[ev.scoringSide];
    const int16_t* enemy = ev.attackTable[o];
    int16_t score = 0;
    // The squares on the lines into the king, up to and including the first
    // man on each, and its knight squares, where an enemy piece of that
    // line's kind attacks and no enemy man stands: threatened, or only
    // pressed where the own side also covers a square attacked just once.
    const SquareSet occupied = OccupiedSquares(ev);
    const AttackedSquares& by = ev.attackedSquares[o];
    const SquareSet threatened =
        ((DiagonalAttacks(s, occupied) & by.diagonals) | (StraightAttacks(s, occupied) & by.straights) |
         (leaperTargets[KNIGHT][s].reach & by.knights)) &
        ~ev.colorSquares[o];
    const SquareSet pressed = threatened & ev.attackedSquares[ev.scoringSide].any & ~by.several;
    score = static_cast<int16_t>(score - DEFENDED_SQUARE_THREAT * CountSquares(pressed));
    const int16_t n = static_cast<int16_t>(CountSquares(threatened & ~pressed));
    score = static_cast<int16_t>(score + kingThreatPenalty[n] * ev.kingSafetyWeight / KING_THREAT_SCALE);
    // The king's own neighbourhood.
    int16_t m = 0;
    bool pawnNear = false;
    for (int16_t u = skipTable[KING][s][s]; u != s; u = skipTable[KING][s][u]) {
        if (ev.board[u] == PAWN) pawnNear = true;
        if (enemy[u] > own[u]) {
            m++;
            if ((enemy[u] & QUEEN_ATTACK_BIT) != 0 && enemy[u] > QUEEN_SUPPORTED && own[u] < QUEEN_ATTACK_BIT)
                score = static_cast<int16_t>(score - QUEEN_CONTACT_FACTOR * ev.kingSafetyWeight);
        }
    }
    // No pawn beside the king, or several squares lost around it.
    if (!pawnNear) score = static_cast<int16_t>(score - ev.kingSafetyWeight);
    if (m > 1) score = static_cast<int16_t>(score - ev.kingSafetyWeight);
    return score;
}

int16_t ScoreKing(Evaluation& ev, int16_t s) {
    const int16_t p = ev.scoringSide;
    const int16_t o = ev.scoringOpponent;
    // Square table and threats (ignored in the opening until the
    // opponent has developed).
    int16_t score = ev.kingTable[p][s];
    if (ev.kingSafetyWeight > 0 && (ev.minorsDeveloped[o] == 1 || ev.gameStage > 0))
        score = static_cast<int16_t>(score + KingThreatScore(ev, s));
    // Castled, or moved without castling.
    if (ev.hasCastled[p]) score = static_cast<int16_t>(score + ev.castledBonus);
    else if (ev.squareMoveCount[kingStartSquare[p]] != 0) score = static_cast<int16_t>(score + ev.kingMovedPenalty);
    // Files without pawns at and beside the king.
    const int16_t kf = s & 7;
    const int16_t files[3] = {kf, kingExtraFiles[kf][0], kingExtraFiles[kf][1]};
    for (int16_t f : files) {
        if (f == NO_FILE) continue;
        if (ev.pawnsOnFile[p][f] == 0) score = static_cast<int16_t>(score + ev.kingFileNoOwnPawnPenalty);
        if (ev.pawnsOnFile[o][f] == 0) score = static_cast<int16_t>(score + ev.kingFileNoEnemyPawnPenalty);
    }
    // En prise: undefended, or attacked by more than the enemy king.
    const int16_t a = static_cast<int16_t>(ev.attackTable[o][s] & ATTACK_MINOR_MASK);
    if (a > 0) {
        const int16_t d = static_cast<int16_t>(ev.attackTable[p][s] & ATTACK_MINOR_MASK);
        if (d == 0 || a > KING_ALSO_ATTACKED) {
            score = static_cast<int16_t>(score + hungPenalty);
            ev.hungCount[p]++;
        } else {
            score = static_cast<int16_t>(score + attackedPenalty);
        }
    }
    return score;
}
