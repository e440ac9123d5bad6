#include "core/game_state.h"

#include <gtest/gtest.h>

#include "book/book.h"
#include "eval/evaluation.h"
#include "search/search.h"
#include "search/time_control.h"
#include "tests/support/test_support.h"

TEST(RandomGenerator, SeedOneGivesTheKnownSequence) {
    SeedRandom(1);
    const uint16_t expected[] = {16838, 38526, 10113, 50283, 63819, 38395};
    for (uint16_t value : expected) EXPECT_EQ(NextRandom(), value);
}

TEST(RandomGenerator, SeedWithTopBitSetIsZeroExtended) {
    SeedRandom(40000);
    EXPECT_EQ(randomState, 40000u);
    uint32_t next = 40000u * 1103515245u + 12345u;
    EXPECT_EQ(NextRandom(), static_cast<uint16_t>(next >> 16));
}

TEST(HashCodes, FirstEntryIsWhitePawnOnA1) {
    SeedRandom(1);
    FillHashCodes();
    EXPECT_EQ(hashCodes[WHITE][PAWN][0].key, 0x967E41C6u);
    EXPECT_EQ(hashCodes[WHITE][PAWN][0].lock, 0xC46B2781u);
    EXPECT_EQ(hashCodes[WHITE][EMPTY][0].key, 0u);
}

TEST(NewGame, SetsUpTheStartPositionWithZeroKeys) {
    StartNewGameForTest();
    const int16_t whiteList[16] = {4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const int16_t blackList[16] = {60, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63};
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(pieceList[WHITE][i], whiteList[i]) << i;
        EXPECT_EQ(pieceList[BLACK][i], blackList[i]) << i;
    }
    for (int side = WHITE; side <= BLACK; side++) {
        EXPECT_EQ(pieceCount[side], 15);
        EXPECT_EQ(material[side], 5610);
        EXPECT_EQ(pawnMaterial[side], 800);
        for (int file = 0; file < 8; file++) EXPECT_EQ(pawnsOnFile[side][file], 1);
    }
    EXPECT_EQ(hashKey, 0u);
    EXPECT_EQ(hashLock, 0u);
    EXPECT_EQ(gameCount - fiftyMoveBase, -1);
    EXPECT_EQ(enPassantSquare, -1);
    EXPECT_EQ(computerColor, BLACK);
    EXPECT_EQ(opponentColor, WHITE);
    RebuildDerivedState();
    EXPECT_NE(hashKey, 0u);
    EXPECT_NE(hashLock, 0u);
}

TEST(NewGame, SecondGameKeepsCodesAndDepthLimit) {
    StartNewGameForTest();
    HashCode first = hashCodes[BLACK][KING][63];
    extern int16_t maxSearchDepth;
    maxSearchDepth = 10;
    StartNewGameForTest();
    EXPECT_EQ(maxSearchDepth, 10);
    EXPECT_EQ(hashCodes[BLACK][KING][63].key, first.key);
    maxSearchDepth = 0;
    StartNewGameForTest();
    EXPECT_EQ(maxSearchDepth, 34);
}

// Every switch and setting a game can change goes back to its start value;
// the flags that only the search and the break key handle stay as they are.
TEST(NewGame, ResetsTheSwitchesAndSettingsOfTheLastGame) {
    StartNewGameForTest();
    flags.showCoordinates = flags.captureExtensionOn = flags.beepOn = 0;
    flags.ponderOff = flags.ttEnabled = flags.fromStartPosition = 0;
    flags.bothSides = flags.boardReversed = flags.quitRequested = flags.showThinking = 1;
    flags.gameOver = flags.forceMode = flags.pieceShading = 1;
    flags.searchTimeout = flags.keyInterrupt = flags.materialDrawCheck = 1;
    gameStage = endgameStage = 5;
    nodeCount = 1234;
    randomRange = nextPeriod = 1;
    alphaWindowWhite = betaWindowWhite = alphaWindowBlack = betaWindowBlack = 7;
    lazyEvalMargin = contempt = 7;
    gameCount = fiftyMoveBase = 9;
    hintMove = 0;
    positionalScore[0] = plyScore[0] = 1;
    minorsDeveloped[WHITE] = minorsDeveloped[BLACK] = 1;
    hasCastled[WHITE] = hasCastled[BLACK] = 1;
    captureAtPly[0] = pawnThreatAtPly[0] = 1;
    computerColor = WHITE;
    opponentColor = BLACK;
    startingColor = BLACK;
    moveTree[MOVE_TREE_SIZE - 1].from = moveTree[MOVE_TREE_SIZE - 1].to = 5;
    squareMoveCount[12] = 3;
    bookUses = 0;

    StartNewGameForTest();

    const struct {
        const char* name;
        long value;
        long expected;
    } cases[] = {
        {"showCoordinates", flags.showCoordinates, 1},
        {"captureExtensionOn", flags.captureExtensionOn, 1},
        {"beepOn", flags.beepOn, 1},
        {"ponderOff", flags.ponderOff, 1},
        {"ttEnabled", flags.ttEnabled, 1},
        {"fromStartPosition", flags.fromStartPosition, 1},
        {"bothSides", flags.bothSides, 0},
        {"boardReversed", flags.boardReversed, 0},
        {"quitRequested", flags.quitRequested, 0},
        {"showThinking", flags.showThinking, 0},
        {"gameOver", flags.gameOver, 0},
        {"forceMode", flags.forceMode, 0},
        {"pieceShading", flags.pieceShading, 0},
        {"searchTimeout", flags.searchTimeout, 1},
        {"keyInterrupt", flags.keyInterrupt, 1},
        {"materialDrawCheck", flags.materialDrawCheck, 1},
        {"gameStage", gameStage, -1},
        {"endgameStage", endgameStage, -1},
        {"nodeCount", static_cast<long>(nodeCount), 0},
        {"randomRange", randomRange, 0},
        {"nextPeriod", nextPeriod, 0},
        {"alphaWindowWhite", alphaWindowWhite, 90},
        {"betaWindowWhite", betaWindowWhite, 90},
        {"alphaWindowBlack", alphaWindowBlack, 90},
        {"betaWindowBlack", betaWindowBlack, 90},
        {"lazyEvalMargin", lazyEvalMargin, 90},
        {"contempt", contempt, 0},
        {"gameCount", gameCount, 0},
        {"fiftyMoveBase", fiftyMoveBase, 1},
        {"hintMove", hintMove, 3092},
        {"positionalScore[0]", positionalScore[0], 12000},
        {"plyScore[0]", plyScore[0], 12000},
        {"minorsDeveloped[WHITE]", minorsDeveloped[WHITE], 0},
        {"minorsDeveloped[BLACK]", minorsDeveloped[BLACK], 0},
        {"hasCastled[WHITE]", hasCastled[WHITE], 0},
        {"hasCastled[BLACK]", hasCastled[BLACK], 0},
        {"captureAtPly[0]", captureAtPly[0], 0},
        {"pawnThreatAtPly[0]", pawnThreatAtPly[0], 0},
        {"computerColor", computerColor, BLACK},
        {"opponentColor", opponentColor, WHITE},
        {"startingColor", startingColor, WHITE},
        {"last moveTree from", moveTree[MOVE_TREE_SIZE - 1].from, 0},
        {"last moveTree to", moveTree[MOVE_TREE_SIZE - 1].to, 0},
        {"squareMoveCount[e2]", squareMoveCount[12], 0},
        {"bookUses", bookUses, 20000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    flags.searchTimeout = flags.keyInterrupt = flags.materialDrawCheck = 0;
}

// The colour on move follows the plies from the colour that began.
TEST(ColourOnMove, AlternatesFromTheColourThatBegan) {
    StartNewGameForTest();
    EXPECT_EQ(ColourOnMove(), WHITE);
    gameCount = 3;
    EXPECT_EQ(ColourOnMove(), BLACK);
    SetColourOnMove(WHITE);  // an edited or loaded position
    EXPECT_EQ(ColourOnMove(), WHITE);
    gameCount = 4;
    EXPECT_EQ(ColourOnMove(), BLACK);
    gameCount = 0;
    SetColourOnMove(BLACK);
    EXPECT_EQ(startingColor, BLACK);
    StartNewGameForTest();
}

// The first period of the time control in force comes back with every
// restart, also after play moved on to a further period; without a time
// control the clocks are left alone.
TEST(RestartClocks, SetsUpTheKeptTimeControlAgain) {
    timeControlOn = 1;
    tcMoves = 40;
    tcMinutes = 5;
    tcSeconds = 30;
    KeepTimeControl();
    tcMoves = 20;  // a further period reached in the last game
    tcMinutes = 1;
    tcSeconds = 0;
    nextPeriod = 1;
    clockLeft[WHITE] = 100;
    clockLeft[BLACK] = 200;
    movesLeft[WHITE] = movesLeft[BLACK] = 3;
    RestartClocks();
    EXPECT_EQ(tcMoves, 40);
    EXPECT_EQ(tcMinutes, 5);
    EXPECT_EQ(tcSeconds, 30);
    EXPECT_EQ(nextPeriod, 0);
    for (int side : {WHITE, BLACK}) {
        EXPECT_EQ(clockLeft[side], 33000) << side;
        EXPECT_EQ(movesLeft[side], 40) << side;
    }
    EXPECT_EQ(elapsedTime, 0);

    timeControlOn = 0;
    clockLeft[WHITE] = 100;
    RestartClocks();
    EXPECT_EQ(clockLeft[WHITE], 100);
    tcMoves = tcMinutes = tcSeconds = 0;
    KeepTimeControl();
}
