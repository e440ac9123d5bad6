/*
 * Holds the storage behind the shared game state and the code that puts it into a known condition.
 * The board and color arrays are the source from which piece lists, square sets, material, pawn
 * counts and keys are recomputed in one pass over the squares. That pass reads the hash code
 * table, which is filled from the random generator, so the table has to be filled before rebuilt
 * keys mean anything. A new game copies in the start position, rebuilds from it, and then sets the
 * keys to 0.
 */
#include "core/game_state.h"

#include <cstring>

PER_THREAD int16_t board[64];
PER_THREAD int16_t color[64];

const int16_t initialBoard[64] = {
    4, 2, 3, 5, 6, 3, 2, 4,  //
    1, 1, 1, 1, 1, 1, 1, 1,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    1, 1, 1, 1, 1, 1, 1, 1,  //
    4, 2, 3, 5, 6, 3, 2, 4,
};

const int16_t initialColor[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,  //
    0, 0, 0, 0, 0, 0, 0, 0,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    2, 2, 2, 2, 2, 2, 2, 2,  //
    1, 1, 1, 1, 1, 1, 1, 1,  //
    1, 1, 1, 1, 1, 1, 1, 1,
};

const int16_t pieceValue[7] = {0, 100, 350, 355, 550, 1100, 1200};

PER_THREAD int16_t pieceList[2][64];
PER_THREAD int16_t pieceIndex[64];
PER_THREAD int16_t pieceCount[2];

PER_THREAD SquareSet pieceSquares[2][7];
PER_THREAD SquareSet colorSquares[2];

PER_THREAD int16_t material[2];
PER_THREAD int16_t pawnMaterial[2];
PER_THREAD int16_t pawnsOnFile[2][8];

// One table for all threads, so that equal positions get equal keys whichever thread computes
// them.
HashCode hashCodes[2][7][64];
PER_THREAD uint32_t hashKey;
PER_THREAD uint32_t hashLock;

PER_THREAD int16_t enPassantSquare = -1;
PER_THREAD int16_t squareMoveCount[64];
PER_THREAD int16_t hasCastled[2];
PER_THREAD int16_t squareScore[64];
PER_THREAD int16_t lastMoveFrom;
PER_THREAD int16_t lastMoveTo;
PER_THREAD int16_t queenCount[2];
PER_THREAD int16_t rookCount[2];
PER_THREAD int16_t bishopCount[2];
PER_THREAD int16_t knightCount[2];

PER_THREAD MoveNode moveTree[MOVE_TREE_SIZE];
PER_THREAD int16_t treeStart[MAX_PLY];
PER_THREAD int16_t* treeEndPointer;

PER_THREAD GameRecordEntry gameRecord[GAME_RECORD_SIZE];
PER_THREAD int16_t gameCount;
PER_THREAD int16_t fiftyMoveBase;
int16_t recordStartHalfmoves;
int16_t recordStartFullmove = 1;

int16_t computerColor = BLACK;
int16_t opponentColor = WHITE;
const char* colorNames[2] = {"", ""};
PER_THREAD int16_t startingColor = WHITE;
int16_t sideToMove;

ProgramFlags flags;

PER_THREAD int16_t positionCount[2][256];
PER_THREAD int16_t searchDepth;

MoveTexts moveTexts;

PER_THREAD uint32_t randomState = 1;
int16_t startupSeed;

// The low bits of such a generator repeat after short periods, so the upper half is returned. From
// state 1 the new state is 1103527590, which gives 16838.
uint16_t NextRandom() {
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<uint16_t>(randomState >> 16);
}

void SeedRandom(uint16_t seed) { randomState = seed; }

void ClearPositionCounts() { std::memset(positionCount, 0, sizeof positionCount); }

void FillHashCodes() {
    for (int side = WHITE; side <= BLACK; side++) {
        for (int kind = PAWN; kind <= KING; kind++) {
            for (int square = 0; square < 64; square++) {
                // The order of the draws and of the loops fixes every code. Book records store
                // hashKey and hashLock values, so changing the order would stop an existing
                // compiled book from matching.
                uint32_t r1 = NextRandom(), r2 = NextRandom();
                uint32_t r3 = NextRandom(), r4 = NextRandom();
                hashCodes[side][kind][square].key = r1 + 65536u * r2;
                hashCodes[side][kind][square].lock = r3 + 65536u * r4;
            }
        }
    }
}

void RebuildDerivedState() {
    enPassantSquare = -1;
    for (auto& files : pawnsOnFile)
        for (int16_t& count : files) count = 0;
    hashKey = 0;
    hashLock = 0;
    for (int side = WHITE; side <= BLACK; side++) {
        pawnMaterial[side] = 0;
        material[side] = 0;
        pieceCount[side] = 0;
        colorSquares[side] = 0;
        for (SquareSet& squares : pieceSquares[side]) squares = 0;
    }
    for (int16_t s = 0; s < 64; s++) {
        // This must come before any indexing by colour: NEUTRAL is 2, past the end of the
        // two-entry arrays.
        if (color[s] == NEUTRAL) continue;
        int16_t side = color[s];
        int16_t kind = board[s];
        material[side] += pieceValue[kind];
        if (kind == PAWN) {
            pawnMaterial[side] += 100;
            pawnsOnFile[side][s & 7] += 1;
        }
        // The king takes index 0 and is not counted; the others get 1 upward in square order. In
        // the start position a1 gets 1, e1 gets 0 and f1 gets 5, and pieceCount ends at 15.
        if (kind == KING) {
            pieceIndex[s] = 0;
        } else {
            pieceCount[side] += 1;
            pieceIndex[s] = pieceCount[side];
        }
        pieceList[side][pieceIndex[s]] = s;
        // Toggling adds the man only because the sets were emptied above.
        ToggleSquareSets(side, kind, s);
        hashLock ^= hashCodes[side][kind][s].lock;
        hashKey ^= hashCodes[side][kind][s].key;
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

void ResetGameState() {
    ResetSwitches();
    gameCount = 0;
    fiftyMoveBase = 1;
    recordStartHalfmoves = 0;
    recordStartFullmove = 1;
    ClearPositionCounts();
    hasCastled[WHITE] = hasCastled[BLACK] = 0;
    opponentColor = WHITE;
    computerColor = BLACK;
    startingColor = WHITE;
    for (MoveNode& node : moveTree) {
        node.from = 0;
        node.to = 0;
    }
    SeedRandom(1);
    for (int s = 0; s < 64; s++) {
        board[s] = initialBoard[s];
        color[s] = initialColor[s];
        squareMoveCount[s] = 0;
    }
    RebuildDerivedState();
    flags.fromStartPosition = 1;
    // This has to follow the rebuild, which leaves the full XOR of all men in the keys. Counted
    // from 0, a key maintained by XOR holds the difference from the start position.
    hashKey = 0;
    hashLock = 0;
}
