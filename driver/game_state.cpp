/*
 * Holds the position, game record and settings that the engine shares, and puts them in place for
 * a new game. NewGame resets the settings, copies the initial arrays into board and color, and
 * then calls RebuildDerivedState, which works out piece lists, material, pawn counts, square sets
 * and hash words from those two arrays. The hash codes have to be filled before that rebuild.
 * KeepTimeControl and RestartClocks save and restore the first period of the time control.
 */
#include "driver/game_state.h"

#include "book/book.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/repetition.h"
#include "search/search.h"
#include "search/time_control.h"
#include "search/trans_table.h"

int16_t board[64];
int16_t color[64];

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

// Indexed by piece kind, with 0 for an empty square. The evaluation repeats some of these amounts:
// 350 + 355 is its BISHOP_AND_KNIGHT of 705 and 1200 its KING_VALUE, so they must change together.
const int16_t pieceValue[7] = {0, 100, 350, 355, 550, 1100, 1200};

int16_t pieceList[2][64];
int16_t pieceIndex[64];
int16_t pieceCount[2];

SquareSet pieceSquares[2][7];
SquareSet colourSquares[2];

int16_t material[2];
int16_t pawnMaterial[2];
int16_t pawnsOnFile[2][8];

HashCode hashCodes[2][7][64];
uint32_t hashKey;
uint32_t hashLock;

int16_t enPassantSquare = -1;
int16_t squareMoveCount[64];
int16_t hasCastled[2];
int16_t squareScore[64];
int16_t lastMoveFrom;
int16_t lastMoveTo;
int16_t queenCount[2];
int16_t rookCount[2];
int16_t bishopCount[2];
int16_t knightCount[2];

MoveNode moveTree[MOVE_TREE_SIZE];
int16_t treeStart[MAX_PLY];
int16_t* treeEndPointer = &treeStart[1];

GameRecordEntry gameRecord[GAME_RECORD_SIZE];
int16_t gameCount;
int16_t fiftyMoveBase;

int16_t computerColor = BLACK;
int16_t opponentColor = WHITE;
const char* colorNames[2] = {"", ""};
int16_t startingColor = WHITE;

ProgramFlags flags;

uint32_t randomState = 1;
int16_t startupSeed;
int16_t firstGameDone;

// A linear congruential step modulo 2^32; the upper half is returned because the low bits of such
// a generator repeat quickly. From state 1 the new state is 1103527590 and the result 16838.
uint16_t NextRandom() {
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<uint16_t>(randomState >> 16);
}

void SeedRandom(uint16_t seed) { randomState = seed; }

void FillHashCodes() {
    for (int side = WHITE; side <= BLACK; side++) {
        for (int kind = PAWN; kind <= KING; kind++) {
            for (int square = 0; square < 64; square++) {
                // Four separate draws of 16 bits make two 32-bit words. Their order is fixed, so
                // the same seed gives the same codes.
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
        colourSquares[side] = 0;
        for (SquareSet& squares : pieceSquares[side]) squares = 0;
    }
    for (int16_t s = 0; s < 64; s++) {
        if (color[s] == NEUTRAL) continue;
        int16_t side = color[s];
        int16_t kind = board[s];
        // The king's 1200 is included, so a bare king has material of exactly 1200, which
        // IsLoneKing tests for.
        material[side] += pieceValue[kind];
        if (kind == PAWN) {
            pawnMaterial[side] += 100;
            pawnsOnFile[side][s & 7] += 1;
        }
        // Slot 0 is kept for the king, so pieceList[side][0] finds it at once and pieceCount
        // leaves it out. In the starting position White's rook on a1 gets slot 1, the king on e1
        // slot 0, and pieceCount ends at 15.
        if (kind == KING) {
            pieceIndex[s] = 0;
        } else {
            pieceCount[side] += 1;
            pieceIndex[s] = pieceCount[side];
        }
        pieceList[side][pieceIndex[s]] = s;
        ToggleSquareSets(side, kind, s);
        hashLock ^= hashCodes[side][kind][s].lock;
        hashKey ^= hashCodes[side][kind][s].key;
    }
}

// Resets the switches, the search and evaluation settings and the counters
// that a new game starts from (steps 1 to 13 of a new game).
static void ResetGameSettings() {
    // Real stages run from 0 to 10, so after -1 the next stage counts as a change and the stage
    // weights are recomputed.
    gameStage = -1;
    endgameStage = -1;
    flags.showCoordinates = 1;
    flags.captureExtensionOn = 1;
    flags.beepOn = 1;
    flags.ponderOff = 1;
    flags.ttEnabled = 1;
    nodeCount = 0;
    flags.bothSides = 0;
    flags.boardReversed = 0;
    flags.quitRequested = 0;
    flags.showThinking = 0;
    flags.gameOver = 0;
    flags.forceMode = 0;
    flags.pieceShading = 0;
    randomRange = 0;
    nextPeriod = 0;
    alphaWindowWhite = betaWindowWhite = alphaWindowBlack = betaWindowBlack = 90;
    lazyEvalMargin = 90;
    // A depth set earlier survives a new game; only 0 is replaced.
    if (maxSearchDepth == 0) maxSearchDepth = MAX_SEARCH_DEPTH;
    contempt = 0;
    gameCount = 0;
    fiftyMoveBase = 1;
    hintMove = MoveWord(12, 20);  // e2-e3
    ClearPositionCounts();
    positionalScore[0] = 12000;
    plyScore[0] = 12000;
    minorsDeveloped[WHITE] = minorsDeveloped[BLACK] = 0;
    hasCastled[WHITE] = hasCastled[BLACK] = 0;
    captureAtPly[0] = 0;
    pawnThreatAtPly[0] = 0;
    opponentColor = WHITE;
    computerColor = BLACK;
    startingColor = WHITE;
}

void NewGame() {
    ResetGameSettings();
    for (MoveNode& node : moveTree) {
        node.from = 0;
        node.to = 0;
    }
    ClearTransTable();
    // A fixed seed, set just before the fill, gives the same hash codes in each run, whatever
    // StartUp seeded.
    SeedRandom(1);
    if (firstGameDone == 0) FillHashCodes();
    for (int s = 0; s < 64; s++) {
        board[s] = initialBoard[s];
        color[s] = initialColor[s];
        squareMoveCount[s] = 0;
    }
    ClearScreen();
    RebuildDerivedState();
    clockStart = platform::ClockCentiseconds();
    UpdateElapsedTime(1);
    flags.fromStartPosition = 1;
    bookUses = BOOK_USES_FULL;
    // Later games skip this block and so keep the time control and book of the first.
    if (firstGameDone == 0) {
        KeepTimeControl();
        if (timeControlOn) {
            SetTimeControl();
        } else if (fixedMoveTime == 0) {
            SelectLevel();
        }
        UpdateDisplay(0, 0, 1, 0);
        LoadOpeningBook();
        firstGameDone = 1;
    }
    hashKey = 0;
    hashLock = 0;
}

namespace {
// The first period of the time control in force.
struct Period {
    int16_t moves, minutes, seconds;
};
Period keptPeriod;
}  // namespace

void KeepTimeControl() { keptPeriod = {tcMoves, tcMinutes, tcSeconds}; }

// Goes back to the first period after play has moved on to a later one. Before any KeepTimeControl
// the kept values are zero.
void RestartClocks() {
    tcMoves = keptPeriod.moves;
    tcMinutes = keptPeriod.minutes;
    tcSeconds = keptPeriod.seconds;
    nextPeriod = 0;
    if (timeControlOn) SetTimeControl();
}
