// Position examination, piece scoring, pawn and king scoring and the
// evaluation entry the search calls at every node.
//
// Scores are signed 16-bit values in hundredths of a pawn from the point of
// view of the side to move; every division truncates toward zero.
#pragma once

#include <cstdint>

#include "board/position.h"
#include "core/game_state.h"

// --- Attack words ----------------------------------------------------------------
// Low byte = number of attackers; each attacker ORs in the control bit of its
// kind. Masking with ATTACK_MINOR_MASK merges knight and bishop into 0x0800.
extern const int16_t pieceControlBit[7];  // 0, 0x4000, 0x2800, 0x1800, 0x0400, 0x0200, 0x0100

// The same attacks as square sets, kept beside the words by
// ComputeAttackTable: the squares attacked at all, attacked more than once,
// and attacked by a pawn, a knight, a bishop or queen (the diagonal bits of
// a word) and a rook or queen (the straight bits).
struct AttackedSquares {
    SquareSet any, several, pawns, knights, diagonals, straights;
};

constexpr int16_t PAWN_ATTACK_BIT = 0x4000;
constexpr int16_t KNIGHT_ATTACK_BIT = 0x2000;  // knight only (0x0800 is shared with the bishop)
constexpr int16_t MINOR_ATTACK_BIT = 0x0800;   // knight or bishop after masking
constexpr int16_t QUEEN_ATTACK_BIT = 0x0200;
constexpr int16_t ATTACK_MINOR_MASK = 0x4FFF;  // pawn bit, common minor bit, rook..king, count
constexpr int16_t ATTACK_COUNT_MASK = 0x00FF;
constexpr int16_t DIAGONAL_ATTACK_MASK = 0x1200;  // bishop or queen
constexpr int16_t STRAIGHT_ATTACK_MASK = 0x0600;  // rook or queen

// --- Material measures and stages (set by SetStageWeights) -------------------------

constexpr int16_t KING_VALUE = 1200;
constexpr int16_t OPENING_MATERIAL = 6600;  // above: stage 0
constexpr int16_t ENDING_MATERIAL = 1400;   // below: stage 10
constexpr int16_t STAGE_MATERIAL_STEP = 520;
constexpr int16_t ENDGAME_MATERIAL = 3600;  // above: endgame stage 0
constexpr int16_t ENDGAME_MATERIAL_STEP = 220;
constexpr int16_t LAST_STAGE = 10;

// --- Stage weights ------------------------------------------------------------------

// Fixed weights.
constexpr int16_t pawnSupportedFactor = 10;
constexpr int16_t pawnUnsupportedFactor = 7;
constexpr int16_t blockedCentrePawnPenalty = -15;
constexpr int16_t doubledPawnPenalty = -14;
constexpr int16_t weakPawnOpenFilePenalty = -4;
constexpr int16_t weakPawnBlockedPenalty = -4;
constexpr int16_t rookNoOwnPawnBonus = 10;
constexpr int16_t rookNoEnemyPawnBonus = 4;
constexpr int16_t attackedPenalty = -6;
constexpr int16_t hungPenalty = -16;
constexpr int16_t multipleHungPenalty = -22;
constexpr int16_t discoveryBonus = 8;
constexpr int16_t pinBonus = 10;

// Further fixed amounts of the piece tables and scorers.
constexpr int16_t bishopPairBonus = 8;
constexpr int16_t knightPairBonus = 5;
constexpr int16_t freePawnDistanceFactor = 5;  // weight of a free pawn's target in the king tables
constexpr int16_t pawnStormFactor = 3;
constexpr int16_t rookSeventhRankBonus = 10;
constexpr int16_t queenNearKingBonus = 12;
constexpr int16_t heavyPieceTropism = 14;  // 14 - taxicab distance to the enemy king
constexpr int16_t movingSideBonus = 10;    // having the move
constexpr int16_t drawishMaterial = 550;   // below: no winning chances without pawns
constexpr int16_t mateMaterial = 355;      // more is needed to mate a bare king
constexpr int16_t bareKingBonus = 200;

// --- Fixed square tables (rank 1 first, files a..h) ---------------------------------
extern const int16_t pawnSquareTable[64];  // from white's side; black reads 63 - s
extern const int16_t knightSquareTable[64];
extern const int16_t bishopSquareTable[64];
extern const int16_t kingOpeningTable[64];
extern const int16_t kingEndingTable[64];

// --- Piece scoring -----------------------------------------------------------------------
extern const int16_t bishopMobilityBonus[14];
extern const int16_t rookMobilityBonus[15];

// --- Pawn and king scoring ---------------------------------------------------------------
extern const int16_t weakPawnPenalty[16];       // by the number of enemy attackers
extern const int16_t isolatedPawnPenalty[8];    // by file
extern const int16_t passedPawnUnstoppable[8];  // by ranks advanced
extern const int16_t passedPawnFree[8];
extern const int16_t passedPawnHindered[8];
extern const int16_t passedPawnPawnGuarded[8];
extern const int16_t kingThreatPenalty[36];  // by the number of threatened squares

// --- Evaluation entry and endings ----------------------------------------------------------
extern int16_t randomRange;     // modulus of the random term, 0 = none
extern int16_t lazyEvalMargin;  // estimate window at searchDepth + 1 and + 2

extern const int16_t centralityTable[64];
extern const int16_t cornerMateTable[64];  // high in a1 and h8, the dark-bishop corners

constexpr int16_t ESTIMATE_MARGIN = 10;  // window beyond searchDepth + 2

// The square a pawn on s heads for in a race: two ahead, or the promotion
// square from its seventh rank. A pawn on its last rank (possible only in an
// edited position) has no square ahead and aims at its own square.
inline int16_t PawnTargetSquare(int16_t side, int16_t s) {
    const int16_t advanced = side == WHITE ? s >> 3 : 7 - (s >> 3);
    const int16_t step = side == WHITE ? 8 : -8;
    if (advanced < 6) return static_cast<int16_t>(s + 2 * step);
    if (advanced == 6) return static_cast<int16_t>(s + step);
    return s;
}

// What the evaluation keeps for the position it scores: the attacks, the
// stage and its weights, the square tables of this position, the piece
// scorer's sums and the per-ply scores. Each search thread has its own.
struct Evaluation : Board {
    int16_t attackTable[2][64];          // [side][square] attack word
    AttackedSquares attackedSquares[2];  // [side]

    // Material measures and stages (set by SetStageWeights).
    int16_t nonPawnMaterial[2];  // material - pawnMaterial - king
    int16_t totalNonPawnMaterial;
    int16_t gameStage = -1;     // 0 opening .. 10 bare ending, -1 after a new game
    int16_t endgameStage = -1;  // 0..10, rises below 3600 non-pawn material; -1 after a new game

    // Stage-dependent weights, recomputed by SetStageWeights when gameStage changes.
    int16_t pawnStageBonus;              // g, added to every pawn table entry
    int16_t bishopStageBonus;            // 2g, added to every bishop table entry
    int16_t rookStageBonus;              // 6g, base score of every rook
    int16_t knightProximityBonus;        // (g+2)/3 per enemy piece near a knight square
    int16_t knightOutpostBonus;          // (g+6)/2
    int16_t bishopOutpostBonus;          // (g+6)/2
    int16_t kingZoneWeight;              // (10-g)/2 per king-zone square on a ray
    int16_t pawnShelterBonus;            // 10-g
    int16_t kingFileNoOwnPawnPenalty;    // (3g-30)/2
    int16_t kingFileNoEnemyPawnPenalty;  // ((3g-30)/2)/2
    int16_t kingSafetyWeight;            // 2(8-g) below stage 8, else 0
    int16_t castledBonus;                // 10-g
    int16_t kingMovedPenalty;            // -40/(g+1)

    // Development and wing flags (set by PrepareEvaluation).
    int16_t minorsDeveloped[2];    // 1 once the minor pieces left their home squares
    int16_t kingsOnOppositeWings;  // 1 once seen below stage 5; never cleared

    // Per-position square tables, rebuilt by every PrepareEvaluation.
    int16_t pawnTables[2][64];  // [colour][square]
    int16_t knightTables[2][64];
    int16_t bishopTables[2][64];
    int16_t kingTable[2][64];      // [colour][square] value of that colour's king
    int16_t kingZoneBonus[2][64];  // [side][square] bonus for a ray over a square next to the enemy king
    SquareSet kingZoneSquares[2];  // [side] the squares where kingZoneBonus[side] is not 0

    // Piece scoring.
    int16_t scoringSide;       // colour whose pieces are being scored
    int16_t scoringOpponent;   // 1 - scoringSide
    int16_t pieceScoreSum[2];  // results of the last StaticScore
    int16_t hungCount[2];      // pieces found en prise per side

    int16_t positionalScore[MAX_PLY];  // per ply: score minus material balance
    // per ply p: the piece-list index of the piece that gave check with the
    // move made at ply p, 0 when that move gave none; EvaluateNode notes it
    // at ply p + 1 and the search reads it for its extensions
    int16_t checkerAtPly[MAX_PLY];
};

// The tables by the names of their views.
using SquareTable = int16_t[64];
inline SquareTable& Mwpawn(Evaluation& ev) { return ev.pawnTables[WHITE]; }
inline SquareTable& Mbpawn(Evaluation& ev) { return ev.pawnTables[BLACK]; }
inline SquareTable& Mwknight(Evaluation& ev) { return ev.knightTables[WHITE]; }
inline SquareTable& Mbknight(Evaluation& ev) { return ev.knightTables[BLACK]; }
inline SquareTable& Mwbishop(Evaluation& ev) { return ev.bishopTables[WHITE]; }
inline SquareTable& Mbbishop(Evaluation& ev) { return ev.bishopTables[BLACK]; }

// Does side have a pawn on a file next to file f?
inline bool HasPawnOnNeighbourFile(const Position& pos, int16_t side, int16_t f) {
    return (f > 0 && pos.pawnsOnFile[side][f - 1] > 0) || (f < 7 && pos.pawnsOnFile[side][f + 1] > 0);
}

// Examination (examine.cpp).
void ComputeAttackTable(Evaluation& ev, int16_t side, int16_t* table);
void SetStageWeights(Evaluation& ev);
void PrepareEvaluation(Evaluation& ev);

// Piece scoring (piece_score.cpp).
int16_t StaticScore(Evaluation& ev, int16_t side);
int16_t ScoreKnight(Evaluation& ev, int16_t s);
int16_t ScoreBishop(Evaluation& ev, int16_t s);
int16_t ScoreRook(Evaluation& ev, int16_t s);
int16_t ScoreQueen(Evaluation& ev, int16_t s);
int16_t HasNoSafeMove(Evaluation& ev, int16_t s);
void ScanSlider(Evaluation& ev, int16_t s, int16_t& score, int16_t& mobility);

// Pawn and king scoring (pawn_king.cpp).
// What the placement of the men decides about one side's pawns, found for
// all of them at once: isolated (no own pawn on a file next to its own),
// doubled (not isolated, and another own pawn on its file), weak (no own
// pawn guards it or the square ahead of it), passed (no enemy pawn on its
// file), blocked (a man stands on the square ahead of it; a pawn on its last
// rank counts as blocked by itself) and blocked in the centre (blocked on
// its home rank on the d- or e-file).
struct PawnFeatures {
    SquareSet isolated, doubled, weak, passed, blocked, blockedCentre;
};
PawnFeatures PawnFeaturesOf(Position& pos, int16_t side);
int16_t ScorePawn(Evaluation& ev, int16_t s, int16_t side);
// The same with the pawns' features already found (StaticScore's way).
int16_t ScorePawn(Evaluation& ev, int16_t s, int16_t side, const PawnFeatures& features);
int16_t ScoreKing(Evaluation& ev, int16_t s);
int16_t KingThreatScore(Evaluation& ev, int16_t s);

// Evaluation entry, with the endings against a bare king (evaluate.cpp).
int16_t EvaluateNode(Evaluation& ev, int16_t side, int16_t ply, int16_t alpha, int16_t beta, int16_t incremental,
                     int16_t& loneKing, int16_t& inCheck);
