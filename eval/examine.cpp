// Stand-in until the evaluation subsystem lands.
#include "eval/evaluation.h"

const int16_t pieceControlBit[7] = {0, 0x4000, 0x2800, 0x1800, 0x0400, 0x0200, 0x0100};
int16_t attackTable[2][64];
int16_t nonPawnMaterial[2];
int16_t totalNonPawnMaterial;
int16_t gameStage = -1;
int16_t endgameStage = -1;
int16_t minorsDeveloped[2];
int16_t kingsOnOppositeWings;
int16_t pawnTables[2][64];
int16_t knightTables[2][64];
int16_t bishopTables[2][64];
int16_t kingTable[2][64];
int16_t kingZoneBonus[2][64];
int16_t pieceScoreSum[2];
int16_t hungCount[2];
int16_t randomRange;
int16_t lazyEvalMargin = 90;
int16_t positionalScore[MAX_PLY];

void ComputeAttackTable(int16_t, int16_t*) {}
void SetStageWeights() {}
void PrepareEvaluation() {}
int16_t StaticScore(int16_t) { return 0; }
int16_t EvaluateNode(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t& loneKing, int16_t& inCheck) {
    loneKing = 0;
    inCheck = 0;
    return 0;
}
int16_t ScoreBareKingEnding(int16_t) { return 0; }
