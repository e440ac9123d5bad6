// Piece scoring: the full positional score of a position, the en-prise rule,
// the trapped-piece test, the slider ray scan and the scorers of knights,
// bishops, rooks and queens.
#include "board/bit_sets.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "eval/evaluation.h"

PER_THREAD int16_t scoringSide;
PER_THREAD int16_t scoringOpponent;
PER_THREAD int16_t pieceScoreSum[2];
PER_THREAD int16_t hungCount[2];
int16_t randomRange;

const int16_t bishopMobilityBonus[14] = {-2, 0, 2, 4, 6, 8, 10, 12, 13, 14, 15, 16, 16, 16};
const int16_t rookMobilityBonus[15] = {0, 2, 4, 6, 8, 10, 11, 12, 13, 14, 14, 14, 14, 14, 14};

namespace {

constexpr int16_t KNIGHT_OR_BISHOP_BIT = MINOR_ATTACK_BIT;
constexpr int16_t ROOK_BIT = 0x0400;
constexpr int16_t QUEEN_NEAR_DISTANCE = 3;
constexpr int16_t ROOK_TROPISM_STAGE = 2;  // rooks and queens seek the king above this stage

// Scores the penalty of an attacked piece of scoringSide on s whose own
// control bit (after masking) is ownBit.
void ApplyEnPriseRule(int16_t s, int16_t ownBit, int16_t& score) {
    const int16_t a = static_cast<int16_t>(attackTable[scoringOpponent][s] & ATTACK_MINOR_MASK);
    if (a == 0) return;
    const int16_t d = static_cast<int16_t>(attackTable[scoringSide][s] & ATTACK_MINOR_MASK);
    if (d == 0 || a > ownBit + 1) {
        score = static_cast<int16_t>(score + hungPenalty);
        hungCount[scoringSide]++;
        if (HasNoSafeMove(s)) hungCount[scoringSide]++;
    } else if (a >= ownBit || d < PAWN_ATTACK_BIT) {
        score = static_cast<int16_t>(score + attackedPenalty);
    }
}

// Rooks and queens in the later stages are drawn toward the enemy king.
int16_t KingTropism(int16_t s) {
    if (gameStage <= ROOK_TROPISM_STAGE) return 0;
    return static_cast<int16_t>(heavyPieceTropism - taxicabDistance[s][pieceList[scoringOpponent][0]]);
}

// Scores every man of scoringSide of the kind, found from its square set:
// a loop per kind, so that no branch depends on the kinds met along a piece
// list.
template <int KIND, typename Scorer>
void ScoreMen(Scorer score) {
    for (SquareSet men = pieceSquares[scoringSide][KIND]; men != 0; men &= men - 1) {
        const int16_t s = static_cast<int16_t>(__builtin_ctzll(men));
        const int16_t value = score(s);
        pieceScoreSum[scoringSide] = static_cast<int16_t>(pieceScoreSum[scoringSide] + value);
        squareScore[s] = value;
    }
}

// The random term: with the transposition table on, one position always
// draws the same number during a run.
int16_t RandomTerm() {
    if (flags.ttEnabled) SeedRandom(static_cast<uint16_t>((hashLock & 0xFFFF) + static_cast<uint16_t>(startupSeed)));
    return static_cast<int16_t>(NextRandom() % static_cast<uint16_t>(randomRange));
}

// Without pawns a small material edge rarely wins: cut the score of a side
// that cannot win to nothing, and halve a modest edge.
int16_t ApplyDrawishMaterial(int16_t score, int16_t side, int16_t x) {
    if (score > 0 && pawnMaterial[side] == 0) {
        if (nonPawnMaterial[side] < drawishMaterial) score = 0;
        else if (score < drawishMaterial) score = static_cast<int16_t>(score / 2);
    }
    if (score < 0 && pawnMaterial[x] == 0) {
        if (nonPawnMaterial[x] < drawishMaterial) score = 0;
        else if (score > -drawishMaterial) score = static_cast<int16_t>(score / 2);
    }
    return score;
}

int16_t ApplyBareKing(int16_t score, int16_t side, int16_t x) {
    if (material[x] == KING_VALUE && nonPawnMaterial[side] > mateMaterial)
        score = static_cast<int16_t>(score + bareKingBonus);
    if (material[side] == KING_VALUE && nonPawnMaterial[x] > mateMaterial)
        score = static_cast<int16_t>(score - bareKingBonus);
    return score;
}

// Trapped test for a pawn: a safe push (single, or double where no enemy
// pawn guards the first square) or any capture is a way out.
int16_t PawnHasNoSafeMove(int16_t s, int16_t m) {
    const int16_t* own = attackTable[scoringSide];
    const int16_t* enemy = attackTable[scoringOpponent];
    const int16_t u = stepTable[m][s][s];
    if (board[u] == EMPTY) {
        if (enemy[u] <= own[u]) return 0;
        if (enemy[u] < PAWN_ATTACK_BIT) {
            const int16_t v = stepTable[m][s][u];
            if (board[v] == EMPTY && enemy[v] <= own[v]) return 0;
        }
    }
    for (int16_t c = skipTable[m][s][s]; c != s; c = skipTable[m][s][c])
        if (color[c] == scoringOpponent) return 0;
    return 1;
}

// The squares of a line from its start up to and including the square u on it.
template <Line LINE>
SquareSet LineThrough(int from, int u) {
    const SquareSet ray = lineRays[LINE][from];
    if constexpr (RunsUp(LINE)) return ray & (SquareBit(u) | (SquareBit(u) - 1));
    else return ray & ~(SquareBit(u) - 1);
}

// What the scan of one slider finds.
struct SliderScan {
    int16_t kind;
    int16_t score;  // pins and discovered attacks
    SquareSet reached;
};

// A worthwhile enemy target on u, behind the first man met on the line (on
// behind): a pin when that man is the opponent's, a discovered attack when
// he is our own.
void NoteTargetBehind(int behind, int u, SliderScan& scan) {
    if (color[u] != scoringOpponent || (board[u] <= scan.kind && attackTable[scoringOpponent][u] != 0)) return;
    if (color[behind] == scoringOpponent) {
        scan.score = static_cast<int16_t>(scan.score + pinBonus);
        if (attackTable[scoringOpponent][behind] == 0 ||
            pieceControlBit[board[behind]] + 1 < attackTable[scoringSide][behind])
            hungCount[scoringOpponent]++;
    } else {
        scan.score = static_cast<int16_t>(scan.score + discoveryBonus);
    }
}

// One line: its squares up to the first man met. Pawns and kings end the
// line; other men are looked through, up to a second man, for a pin or a
// discovered attack.
template <Line LINE>
void ScanLine(int s, SquareSet occupied, SliderScan& scan) {
    const SquareSet ray = lineRays[LINE][s];
    const SquareSet men = ray & occupied;
    if (men == 0) {
        scan.reached |= ray;
        return;
    }
    const int first = Nearest<LINE>(men);
    const SquareSet beyond = men ^ SquareBit(first);
    if (board[first] == PAWN || board[first] == KING) {
        scan.reached |= LineThrough<LINE>(s, first);
    } else if (beyond == 0) {
        scan.reached |= ray;
    } else {
        const int second = Nearest<LINE>(beyond);
        scan.reached |= LineThrough<LINE>(s, second);
        NoteTargetBehind(first, second, scan);
    }
}

template <Line... LINES>
void ScanLines(int s, SquareSet occupied, SliderScan& scan) {
    (ScanLine<LINES>(s, occupied, scan), ...);
}

}  // namespace

int16_t HasNoSafeMove(int16_t s) {
    const int16_t kind = board[s];
    const int16_t m = moveKindOf[scoringSide][kind];
    if (kind == PAWN) return PawnHasNoSafeMove(s, m);
    const int16_t* enemy = attackTable[scoringOpponent];
    // A square is a way out when no enemy piece attacks it or it holds an
    // enemy piece worth at least as much as the mover.
    for (int16_t u = stepTable[m][s][s]; u != s;) {
        if (color[u] == scoringSide) {
            u = skipTable[m][s][u];
            continue;
        }
        if (enemy[u] == 0 || board[u] >= kind) return 0;
        u = board[u] == EMPTY ? stepTable[m][s][u] : skipTable[m][s][u];
    }
    return 1;
}

void ScanSlider(int16_t s, int16_t& score, int16_t& mobility) {
    const SquareSet occupied = OccupiedSquares();
    SliderScan scan{board[s], 0, 0};
    if (scan.kind == BISHOP) ScanLines<NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST>(s, occupied, scan);
    else ScanLines<EAST, NORTH, WEST, SOUTH>(s, occupied, scan);
    // The king-zone bonus of every square reached, whatever stands on it.
    const int16_t* zone = kingZoneBonus[scoringSide];
    for (SquareSet u = scan.reached & kingZoneSquares[scoringSide]; u != 0; u &= u - 1)
        scan.score = static_cast<int16_t>(scan.score + zone[__builtin_ctzll(u)]);
    score = static_cast<int16_t>(score + scan.score);
    mobility = static_cast<int16_t>(CountSquares(scan.reached & ~occupied));
}

int16_t ScoreKnight(int16_t s) {
    int16_t score = knightTables[scoringSide][s];
    ApplyEnPriseRule(s, KNIGHT_OR_BISHOP_BIT, score);
    return score;
}

int16_t ScoreBishop(int16_t s) {
    int16_t score = bishopTables[scoringSide][s];
    int16_t mobility = 0;
    ScanSlider(s, score, mobility);
    score = static_cast<int16_t>(score + bishopMobilityBonus[mobility]);
    ApplyEnPriseRule(s, KNIGHT_OR_BISHOP_BIT, score);
    return score;
}

int16_t ScoreRook(int16_t s) {
    const int16_t f = s & 7;
    int16_t score = rookStageBonus;
    int16_t mobility = 0;
    ScanSlider(s, score, mobility);
    score = static_cast<int16_t>(score + rookMobilityBonus[mobility]);
    if (pawnsOnFile[scoringSide][f] == 0) score = static_cast<int16_t>(score + rookNoOwnPawnBonus);
    if (pawnsOnFile[scoringOpponent][f] == 0) score = static_cast<int16_t>(score + rookNoEnemyPawnBonus);
    if (pawnMaterial[scoringOpponent] > 100 && (s >> 3) == seventhRank[scoringSide])
        score = static_cast<int16_t>(score + rookSeventhRankBonus);
    score = static_cast<int16_t>(score + KingTropism(s));
    ApplyEnPriseRule(s, ROOK_BIT, score);
    return score;
}

int16_t ScoreQueen(int16_t s) {
    int16_t score = distance[s][pieceList[scoringOpponent][0]] < QUEEN_NEAR_DISTANCE ? queenNearKingBonus : 0;
    score = static_cast<int16_t>(score + KingTropism(s));
    ApplyEnPriseRule(s, QUEEN_ATTACK_BIT, score);
    return score;
}

// Flattened: the piece scorers and their helpers are inlined into the one loop
// that calls them for every piece.
[[gnu::flatten]] int16_t StaticScore(int16_t side) {
    const int16_t x = static_cast<int16_t>(side ^ 1);
    // Weights for the current material; clear the sums.
    SetStageWeights();
    pieceScoreSum[WHITE] = pieceScoreSum[BLACK] = 0;
    hungCount[WHITE] = hungCount[BLACK] = 0;
    // Score every piece of white, then of black (in any order: the sums and
    // counts come out the same).
    for (int16_t c = WHITE; c <= BLACK; c++) {
        scoringSide = c;
        scoringOpponent = static_cast<int16_t>(c ^ 1);
        const PawnFeatures pawns = PawnFeaturesOf(c);
        ScoreMen<PAWN>([side, &pawns](int16_t s) { return ScorePawn(s, side, pawns); });
        ScoreMen<KNIGHT>(ScoreKnight);
        ScoreMen<BISHOP>(ScoreBishop);
        ScoreMen<ROOK>(ScoreRook);
        ScoreMen<QUEEN>(ScoreQueen);
        ScoreMen<KING>(ScoreKing);
    }
    // A side with several pieces en prise will lose one.
    for (int16_t c : {side, x})
        if (hungCount[c] > 1) pieceScoreSum[c] = static_cast<int16_t>(pieceScoreSum[c] + multipleHungPenalty);
    // Positional and material balance, plus having the move.
    int16_t score =
        static_cast<int16_t>(pieceScoreSum[side] - pieceScoreSum[x] + material[side] - material[x] + movingSideBonus);
    // Random term.
    if (randomRange != 0) score = static_cast<int16_t>(score + RandomTerm());
    // Material rules for drawish and won endings.
    score = ApplyDrawishMaterial(score, side, x);
    return ApplyBareKing(score, side, x);
}
