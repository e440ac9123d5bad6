/*
 * Derives the redundant part of a position (piece lists, square sets, material, pawn counts, keys)
 * from the two square arrays, and sets up a new game on top of that. The reset fills the squares
 * first, rebuilds from them, and only then overrides the keys.
 */
#include "board/position.h"

#include <cstring>

void ClearPositionCounts(Position& pos) { std::memset(pos.positionCount, 0, sizeof pos.positionCount); }

void RebuildDerivedState(Position& pos) {
    // The squares alone cannot show a two-step pawn move, so a caller that knows the en passant
    // square must set it after this call.
    pos.enPassantSquare = -1;
    for (auto& files : pos.pawnsOnFile)
        for (int16_t& count : files) count = 0;
    pos.hashKey = 0;
    pos.hashLock = 0;
    for (int side = WHITE; side <= BLACK; side++) {
        pos.pawnMaterial[side] = 0;
        pos.material[side] = 0;
        pos.pieceCount[side] = 0;
        pos.colorSquares[side] = 0;
        // The sets are filled by XOR below, so they must start empty.
        for (SquareSet& squares : pos.pieceSquares[side]) squares = 0;
    }
    for (int16_t s = 0; s < 64; s++) {
        if (pos.color[s] == NEUTRAL) continue;
        int16_t side = pos.color[s];
        int16_t kind = pos.board[s];
        pos.material[side] += pieceValue[kind];
        if (kind == PAWN) {
            pos.pawnMaterial[side] += 100;
            pos.pawnsOnFile[side][s & 7] += 1;
        }
        // The king takes index 0 and is not counted; men on squares 0, 4 (king) and 7 give the
        // list 4, 0, 7 and a pieceCount of 2.
        if (kind == KING) {
            pos.pieceIndex[s] = 0;
        } else {
            pos.pieceCount[side] += 1;
            pos.pieceIndex[s] = pos.pieceCount[side];
        }
        pos.pieceList[side][pos.pieceIndex[s]] = s;
        ToggleSquareSets(pos, side, kind, s);
        pos.hashLock ^= hashCodes[side][kind][s].lock;
        pos.hashKey ^= hashCodes[side][kind][s].key;
    }
}

// The switches a game starts from; those that only the search and the break
// key handle, and the material draw rule, stay as they are.
static void ResetSwitches() {
    flags.showCoordinates = 1;
    flags.captureExtensionOn = 1;
    flags.beepOn = 1;
    flags.ponderOff = 1;
    flags.ttEnabled = 1;
    flags.bothSides = 0;
    flags.boardReversed = 0;
    flags.quitRequested = 0;
    flags.showThinking = 0;
    flags.gameOver = 0;
    flags.forceMode = 0;
    flags.pieceShading = 0;
}

void ResetGameState(Board& pos) {
    ResetSwitches();
    pos.gameCount = 0;
    pos.fiftyMoveBase = 1;
    pos.recordStartHalfmoves = 0;
    pos.recordStartFullmove = 1;
    ClearPositionCounts(pos);
    pos.hasCastled[WHITE] = pos.hasCastled[BLACK] = 0;
    opponentColor = WHITE;
    computerColor = BLACK;
    pos.startingColor = WHITE;
    for (MoveNode& node : pos.moveTree) {
        node.from = 0;
        node.to = 0;
    }
    SeedRandom(pos, 1);
    for (int s = 0; s < 64; s++) {
        pos.board[s] = initialBoard[s];
        pos.color[s] = initialColor[s];
        pos.squareMoveCount[s] = 0;
    }
    RebuildDerivedState(pos);
    flags.fromStartPosition = 1;
    // Replaces the full XOR just computed: the book replay also starts its keys from 0 here, so
    // its records match the game's positions.
    pos.hashKey = 0;
    pos.hashLock = 0;
}
