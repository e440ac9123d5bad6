// Piece scoring: the full positional score of a position, the en-prise rule,
// the trapped-piece test, the slider ray scan and the scorers of knights,
// bishops, rooks and queens.
#include "board/bit_sets.h"
#include "board/move_gen.h"
#include "board/move_tables.h"
#include "eval/evaluation.h"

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
void ApplyEnPriseRule(Evaluation& ev, int16_t s, int16_t ownBit, int16_t& score) {
    const int16_t a = static_cast<int16_t>(ev.attackTable[ev.scoringOpponent][s] & ATTACK_MINOR_MASK);
    if (a == 0) return;
    const int16_t d = static_cast<int16_t>(ev.attackTable[ev.scoringSide][s] & ATTACK_MINOR_MASK);
    if (d == 0 || a > ownBit + 1) {
        score = static_cast<int16_t>(score + hungPenalty);
        ev.hungCount[ev.scoringSide]++;
        if (HasNoSafeMove(ev, s)) ev.hungCount[ev.scoringSide]++;
    } else if (a >= ownBit || d < PAWN_ATTACK_BIT) {
        score = static_cast<int16_t>(score + attackedPenalty);
    }
}

// Rooks and queens in the later stages are drawn toward the enemy king.
int16_t KingTropism(Evaluation& ev, int16_t s) {
    if (ev.gameStage <= ROOK_TROPISM_STAGE) return 0;
    return static_cast<int16_t>(heavyPieceTropism - taxicabDistance[s][ev.pieceList[ev.scoringOpponent][0]]);
}

// Scores every man of scoringSide of the kind, found from its square set:
// a loop per kind, so that no branch depends on the kinds met along a piece
// list.
template <int KIND, typename Scorer>
void ScoreMen(Evaluation& ev, Scorer score) {
    for (SquareSet men = ev.pieceSquares[ev.scoringSide][KIND]; men != 0; men &= men - 1) {
        const int16_t s = static_cast<int16_t>(__builtin_ctzll(men));
        const int16_t value = score(ev, s);
        ev.pieceScoreSum[ev.scoringSide] = static_cast<int16_t>(ev.pieceScoreSum[ev.scoringSide] + value);
        ev.squareScore[s] = value;
    }
}

// The random term: with the transposition table on, one position always
// draws the same number during a run.
int16_t RandomTerm(Board& pos) {
    if (flags.ttEnabled)
        SeedRandom(pos, static_cast<uint16_t>((pos.hashLock & 0xFFFF) + static_cast<uint16_t>(startupSeed)));
    return static_cast<int16_t>(NextRandom(pos) % static_cast<uint16_t>(randomRange));
}

// Without pawns a small material edge rarely wins: cut the score of a side
// that cannot win to nothing, and halve a modest edge.
int16_t ApplyDrawishMaterial(Evaluation& ev, int16_t score, int16_t side, int16_t x) {
    if (score > 0 && ev.pawnMaterial[side] == 0) {
        if (ev.nonPawnMaterial[side] < drawishMaterial) score = 0;
        else if (score < drawishMaterial) score = static_cast<int16_t>(score / 2);
    }
    if (score < 0 && ev.pawnMaterial[x] == 0) {
        if (ev.nonPawnMaterial[x] < drawishMaterial) score = 0;
        else if (score > -drawishMaterial) score = static_cast<int16_t>(score / 2);
    }
    return score;
}

int16_t ApplyBareKing(Evaluation& ev, int16_t score, int16_t side, int16_t x) {
    if (ev.material[x] == KING_VALUE && ev.nonPawnMaterial[side] > mateMaterial)
        score = static_cast<int16_t>(score + bareKingBonus);
    if (ev.material[side] == KING_VALUE && ev.nonPawnMaterial[x] > mateMaterial)
        score = static_cast<int16_t>(score - bareKingBonus);
    return score;
}

// Trapped test for a pawn: a safe push (single, or double where no enemy
// pawn guards the first square) or any capture is a way out.
int16_t PawnHasNoSafeMove(Evaluation& ev, int16_t s, int16_t m) {
    const int16_t* own = ev.attackTable[ev.scoringSide];
    const int16_t* enemy = ev.attackTable[ev.scoringOpponent];
    const int16_t u = stepTable[m][s][s];
    if (ev.board[u] == EMPTY) {
        if (enemy[u] <= own[u]) return 0;
        if (enemy[u] < PAWN_ATTACK_BIT) {
            const int16_t v = stepTable[m][s][u];
            if (ev.board[v] == EMPTY && enemy[v] <= own[v]) return 0;
        }
    }
    for (int16_t c = skipTable[m][s][s]; c != s; c = skipTable[m][s][c])
        if (ev.color[c] == ev.scoringOpponent) return 0;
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
void NoteTargetBehind(Evaluation& ev, int behind, int u, SliderScan& scan) {
    if (ev.color[u] != ev.scoringOpponent || (ev.board[u] <= scan.kind && ev.attackTable[ev.scoringOpponent][u] != 0))
        return;
    if (ev.color[behind] == ev.scoringOpponent) {
        scan.score = static_cast<int16_t>(scan.score + pinBonus);
        if (ev.attackTable[ev.scoringOpponent][behind] == 0 ||
            pieceControlBit[ev.board[behind]] + 1 < ev.attackTable[ev.scoringSide][behind])
            ev.hungCount[ev.scoringOpponent]++;
    } else {
        scan.score = static_cast<int16_t>(scan.score + discoveryBonus);
    }
}

// One line: its squares up to the first man met. Pawns and kings end the
// line; other men are looked through, up to a second man, for a pin or a
// discovered attack.
template <Line LINE>
void ScanLine(Evaluation& ev, int s, SquareSet occupied, SliderScan& scan) {
    const SquareSet ray = lineRays[LINE][s];
    const SquareSet men = ray & occupied;
    if (men == 0) {
        scan.reached |= ray;
        return;
    }
    const int first = Nearest<LINE>(men);
    const SquareSet beyond = men ^ SquareBit(first);
    if (ev.board[first] == PAWN || ev.board[first] == KING) {
        scan.reached |= LineThrough<LINE>(s, first);
    } else if (beyond == 0) {
        scan.reached |= ray;
    } else {
        const int second = Nearest<LINE>(beyond);
        scan.reached |= LineThrough<LINE>(s, second);
        NoteTargetBehind(ev, first, second, scan);
    }
}

template <Line... LINES>
void ScanLines(Evaluation& ev, int s, SquareSet occupied, SliderScan& scan) {
    (ScanLine<LINES>(ev, s, occupied, scan), ...);
}

}  // namespace

int16_t HasNoSafeMove(Evaluation& ev, int16_t s) {
    const int16_t kind = ev.board[s];
    const int16_t m = moveKindOf[ev.scoringSide][kind];
    if (kind == PAWN) return PawnHasNoSafeMove(ev, s, m);
    const int16_t* enemy = ev.attackTable[ev.scoringOpponent];
    // A square is a way out when no enemy piece attacks it or it holds an
    // enemy piece worth at least as much as the mover.
    for (int16_t u = stepTable[m][s][s]; u != s;) {
        if (ev.color[u] == ev.scoringSide) {
            u = skipTable[m][s][u];
            continue;
        }
        if (enemy[u] == 0 || ev.board[u] >= kind) return 0;
        u = ev.board[u] == EMPTY ? stepTable[m][s][u] : skipTable[m][s][u];
    }
    return 1;
}

void ScanSlider(Evaluation& ev, int16_t s, int16_t& score, int16_t& mobility) {
    const SquareSet occupied = OccupiedSquares(ev);
    SliderScan scan{ev.board[s], 0, 0};
    if (scan.kind == BISHOP) ScanLines<NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST>(ev, s, occupied, scan);
    else ScanLines<EAST, NORTH, WEST, SOUTH>(ev, s, occupied, scan);
    // The king-zone bonus of every square reached, whatever stands on it.
    const int16_t* zone = ev.kingZoneBonus[ev.scoringSide];
    for (SquareSet u = scan.reached & ev.kingZoneSquares[ev.scoringSide]; u != 0; u &= u - 1)
        scan.score = static_cast<int16_t>(scan.score + zone[__builtin_ctzll(u)]);
    score = static_cast<int16_t>(score + scan.score);
    mobility = static_cast<int16_t>(CountSquares(scan.reached & ~occupied));
}

int16_t ScoreKnight(Evaluation& ev, int16_t s) {
    int16_t score = ev.knightTables[ev.scoringSide][s];
    ApplyEnPriseRule(ev, s, KNIGHT_OR_BISHOP_BIT, score);
    return score;
}

int16_t ScoreBishop(Evaluation& ev, int16_t s) {
    int16_t score = ev.bishopTables[ev.scoringSide][s];
    int16_t mobility = 0;
    ScanSlider(ev, s, score, mobility);
    score = static_cast<int16_t>(score + bishopMobilityBonus[mobility]);
    ApplyEnPriseRule(ev, s, KNIGHT_OR_BISHOP_BIT, score);
    return score;
}

int16_t ScoreRook(Evaluation& ev, int16_t s) {
    const int16_t f = s & 7;
    int16_t score = ev.rookStageBonus;
    int16_t mobility = 0;
    ScanSlider(ev, s, score, mobility);
    score = static_cast<int16_t>(score + rookMobilityBonus[mobility]);
    if (ev.pawnsOnFile[ev.scoringSide][f] == 0) score = static_cast<int16_t>(score + rookNoOwnPawnBonus);
    if (ev.pawnsOnFile[ev.scoringOpponent][f] == 0) score = static_cast<int16_t>(score + rookNoEnemyPawnBonus);
    if (ev.pawnMaterial[ev.scoringOpponent] > 100 && (s >> 3) == seventhRank[ev.scoringSide])
        score = static_cast<int16_t>(score + rookSeventhRankBonus);
    score = static_cast<int16_t>(score + KingTropism(ev, s));
    ApplyEnPriseRule(ev, s, ROOK_BIT, score);
    return score;
}

int16_t ScoreQueen(Evaluation& ev, int16_t s) {
    int16_t score = distance[s][ev.pieceList[ev.scoringOpponent][0]] < QUEEN_NEAR_DISTANCE ? queenNearKingBonus : 0;
    score = static_cast<int16_t>(score + KingTropism(ev, s));
    ApplyEnPriseRule(ev, s, QUEEN_ATTACK_BIT, score);
    return score;
}

// Flattened: the piece scorers and their helpers are inlined into the one loop
// that calls them for every piece.
[[gnu::flatten]] int16_t StaticScore(Evaluation& ev, int16_t side) {
    const int16_t x = static_cast<int16_t>(side ^ 1);
    // Weights for the current material; clear the sums.
    SetStageWeights(ev);
    ev.pieceScoreSum[WHITE] = ev.pieceScoreSum[BLACK] = 0;
    ev.hungCount[WHITE] = ev.hungCount[BLACK] = 0;
    // Score every piece of white, then of black (in any order: the sums and
    // counts come out the same).
    for (int16_t c = WHITE; c <= BLACK; c++) {
        ev.scoringSide = c;
        ev.scoringOpponent = static_cast<int16_t>(c ^ 1);
        const PawnFeatures pawns = PawnFeaturesOf(ev, c);
        ScoreMen<PAWN>(ev, [side, &pawns](Evaluation& scored, int16_t s) { return ScorePawn(scored, s, side, pawns); });
        ScoreMen<KNIGHT>(ev, ScoreKnight);
        ScoreMen<BISHOP>(ev, ScoreBishop);
        ScoreMen<ROOK>(ev, ScoreRook);
        ScoreMen<QUEEN>(ev, ScoreQueen);
        ScoreMen<KING>(ev, ScoreKing);
    }
    // A side with several pieces en prise will lose one.
    for (int16_t c : {side, x})
        if (ev.hungCount[c] > 1) ev.pieceScoreSum[c] = static_cast<int16_t>(ev.pieceScoreSum[c] + multipleHungPenalty);
    // Positional and material balance, plus having the move.
    int16_t score = static_cast<int16_t>(ev.pieceScoreSum[side] - ev.pieceScoreSum[x] + ev.material[side] -
                                         ev.material[x] + movingSideBonus);
    // Random term.
    if (randomRange != 0) score = static_cast<int16_t>(score + RandomTerm(ev));
    // Material rules for drawish and won endings.
    score = ApplyDrawishMaterial(ev, score, side, x);
    return ApplyBareKing(ev, score, side, x);
}
