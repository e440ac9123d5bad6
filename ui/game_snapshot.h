// The position and the game record as a whole, kept while a game is tried
// out on the board (a game file read move by move, a game replayed for its
// notation) so that the game in progress can be put back exactly.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "core/state_copy.h"

struct GameSnapshot {
    int16_t board[64], color[64];
    int16_t pieceList[2][64], pieceIndex[64], pieceCount[2];
    SquareSet pieceSquares[2][7], colorSquares[2];
    int16_t material[2], pawnMaterial[2], pawnsOnFile[2][8];
    uint32_t hashKey, hashLock;
    int16_t enPassantSquare, squareMoveCount[64], hasCastled[2], squareScore[64];
    int16_t lastMoveFrom, lastMoveTo;
    int16_t queenCount[2], rookCount[2], bishopCount[2], knightCount[2];
    GameRecordEntry gameRecord[GAME_RECORD_SIZE];
    int16_t gameCount, fiftyMoveBase, startingColor;
    int16_t recordStartHalfmoves, recordStartFullmove;
    int16_t positionCount[2][256];

    void Take();
    void Restore();

private:
    // One list of what is kept, for both directions.
    void Exchange(CopyDirection direction);
};
