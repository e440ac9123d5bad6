// Position examination, piece scoring, pawn and king scoring and the
// evaluation entry the search calls at every node.
#pragma once

#include <cstdint>

#include "driver/game_state.h"

// Attack words: low byte = attacker count, OR of the attackers' control bits.
extern const int16_t pieceControlBit[7];  // 0, 0x4000, 0x2800, 0x1800, 0x0400, 0x0200, 0x0100
extern int16_t attackTable[2][64];

// Material measures and stages (set by SetStageWeights).
extern int16_t nonPawnMaterial[2];
extern int16_t totalNonPawnMaterial;
extern int16_t gameStage;     // 0..10, -1 after a new game
extern int16_t endgameStage;  // 0..10, -1 after a new game

// Development and wing flags (set by PrepareEvaluation).
extern int16_t minorsDeveloped[2];
extern int16_t kingsOnOppositeWings;

// Per-position square tables, rebuilt by every PrepareEvaluation.
extern int16_t pawnTables[2][64];    // [colour][square]
extern int16_t knightTables[2][64];
extern int16_t bishopTables[2][64];
inline int16_t (&Mwpawn)[64] = pawnTables[WHITE];
inline int16_t (&Mbpawn)[64] = pawnTables[BLACK];
inline int16_t (&Mwknight)[64] = knightTables[WHITE];
inline int16_t (&Mbknight)[64] = knightTables[BLACK];
inline int16_t (&Mwbishop)[64] = bishopTables[WHITE];
inline int16_t (&Mbbishop)[64] = bishopTables[BLACK];
extern int16_t kingTable[2][64];
extern int16_t kingZoneBonus[2][64];

// Results of the last StaticScore.
extern int16_t pieceScoreSum[2];
extern int16_t hungCount[2];

// Settings.
extern int16_t randomRange;      // modulus of the random term, 0 = none
extern int16_t lazyEvalMargin;   // estimate window at searchDepth + 1 and + 2
extern int16_t positionalScore[MAX_PLY];  // per ply: score minus material balance

void ComputeAttackTable(int16_t side, int16_t* table);
void SetStageWeights();
void PrepareEvaluation();
int16_t StaticScore(int16_t side);
int16_t EvaluateNode(int16_t side, int16_t ply, int16_t alpha, int16_t beta, int16_t incremental,
                     int16_t& loneKing, int16_t& inCheck);
int16_t ScoreBareKingEnding(int16_t side);
