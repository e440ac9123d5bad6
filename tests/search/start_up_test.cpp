// The engine's start-up and the start of a quiet game: the settings of the
// last game go back to their start values, the position codes and a depth
// limit stay.
#include "search/start_up.h"

#include <gtest/gtest.h>

#include "board/move_tables.h"
#include "book/book.h"
#include "core/game_state.h"
#include "eval/evaluation.h"
#include "search/search.h"
#include "search/time_control.h"
#include "search/trans_table.h"

// One piece-square code and the depth limit are compared across three starts in a row. Keys built
// from the codes would no longer match ones made earlier if a new game changed them.
TEST(StartQuietGame, ASecondGameKeepsTheCodesAndTheDepthLimit) {
    StartQuietGame(game);
    HashCode first = hashCodes[BLACK][KING][63];
    maxSearchDepth = 10;
    StartQuietGame(game);
    EXPECT_EQ(maxSearchDepth, 10);
    EXPECT_EQ(hashCodes[BLACK][KING][63].key, first.key);
    // Zero counts as no limit: the next start replaces it with 34, whereas the 10 set above came
    // through unchanged.
    maxSearchDepth = 0;
    StartQuietGame(game);
    EXPECT_EQ(maxSearchDepth, 34);
}

// Every switch and setting a game can change goes back to its start value;
// the flags that only the search and the break key handle stay as they are.
TEST(StartQuietGame, ResetsTheSwitchesAndSettingsOfTheLastGame) {
    // Starting once first gives known values, whatever an earlier test left in these globals.
    StartQuietGame(game);
    // Apart from the three flags set together with searchTimeout, each value assigned from here on
    // differs from the one the table expects, so a setting the second start skipped would show up.
    flags.showCoordinates = flags.captureExtensionOn = flags.beepOn = 0;
    flags.ponderOff = flags.ttEnabled = flags.fromStartPosition = 0;
    flags.bothSides = flags.boardReversed = flags.quitRequested = flags.showThinking = 1;
    flags.gameOver = flags.forceMode = flags.pieceShading = 1;
    // The table expects these three to still be 1, so a start that cleared them would fail.
    flags.searchTimeout = flags.keyInterrupt = flags.materialDrawCheck = 1;
    game.gameStage = game.endgameStage = 5;
    game.nodeCount = 1234;
    randomRange = nextPeriod = 1;
    alphaWindowWhite = betaWindowWhite = alphaWindowBlack = betaWindowBlack = 7;
    lazyEvalMargin = contempt = 7;
    // After the start the two must differ: gameCount goes to 0 and fiftyMoveBase to 1, one past
    // it.
    game.gameCount = game.fiftyMoveBase = 9;
    hintMove = 0;
    game.positionalScore[0] = game.plyScore[0] = 1;
    game.minorsDeveloped[WHITE] = game.minorsDeveloped[BLACK] = 1;
    game.hasCastled[WHITE] = game.hasCastled[BLACK] = 1;
    game.captureAtPly[0] = game.pawnThreatAtPly[0] = 1;
    computerColor = WHITE;
    opponentColor = BLACK;
    game.startingColor = BLACK;
    // The very last entry is marked, so clearing that stops short of the array's end is noticed.
    game.moveTree[MOVE_TREE_SIZE - 1].from = game.moveTree[MOVE_TREE_SIZE - 1].to = 5;
    game.squareMoveCount[12] = 3;
    bookUses = 0;

    StartQuietGame(game);

    // The initializers copy the values when the array is built, so the table has to stand below
    // the second start.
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
        {"gameStage", game.gameStage, -1},
        {"endgameStage", game.endgameStage, -1},
        {"nodeCount", static_cast<long>(game.nodeCount), 0},
        {"randomRange", randomRange, 0},
        {"nextPeriod", nextPeriod, 0},
        {"alphaWindowWhite", alphaWindowWhite, 90},
        {"betaWindowWhite", betaWindowWhite, 90},
        {"alphaWindowBlack", alphaWindowBlack, 90},
        {"betaWindowBlack", betaWindowBlack, 90},
        {"lazyEvalMargin", lazyEvalMargin, 90},
        {"contempt", contempt, 0},
        {"gameCount", game.gameCount, 0},
        {"fiftyMoveBase", game.fiftyMoveBase, 1},
        {"hintMove", hintMove, 3092},
        {"positionalScore[0]", game.positionalScore[0], 12000},
        {"plyScore[0]", game.plyScore[0], 12000},
        {"minorsDeveloped[WHITE]", game.minorsDeveloped[WHITE], 0},
        {"minorsDeveloped[BLACK]", game.minorsDeveloped[BLACK], 0},
        {"hasCastled[WHITE]", game.hasCastled[WHITE], 0},
        {"hasCastled[BLACK]", game.hasCastled[BLACK], 0},
        {"captureAtPly[0]", game.captureAtPly[0], 0},
        {"pawnThreatAtPly[0]", game.pawnThreatAtPly[0], 0},
        {"computerColor", computerColor, BLACK},
        {"opponentColor", opponentColor, WHITE},
        {"startingColor", game.startingColor, WHITE},
        {"last moveTree from", game.moveTree[MOVE_TREE_SIZE - 1].from, 0},
        {"last moveTree to", game.moveTree[MOVE_TREE_SIZE - 1].to, 0},
        {"squareMoveCount[e2]", game.squareMoveCount[12], 0},
        {"bookUses", bookUses, 20000},
    };
    // EXPECT rather than ASSERT lets one run report every setting that is wrong, each by name.
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    // No start clears these flags, so they are cleared by hand to keep them from reaching later
    // tests.
    flags.searchTimeout = flags.keyInterrupt = flags.materialDrawCheck = 0;
}

// The tables are built whatever becomes of the transposition table; a size
// that is no power of two cannot be allocated.
TEST(StartEngineTables, BuildsTheTablesAndSaysWhetherTheTranspositionTableFits) {
    // The size is a global that other tests share, hence the copy to put back at the end.
    const int32_t savedSize = transTableSize;
    // 2048 is 2 to the 11th; 3000 lies between that and 4096, so its allocation fails.
    for (int32_t size : {2048, 3000}) {
        SCOPED_TRACE(size);
        transTableSize = size;
        // Wiping one entry of each table in both rounds proves that this very call fills them,
        // even when the allocation fails.
        hashCodes[WHITE][PAWN][0] = HashCode{};
        taxicabDistance[0][63] = 0;
        EXPECT_EQ(StartEngineTables(game), size == 2048);
        // The same key in both rounds also shows that the random sequence begins again at each
        // call instead of running on.
        EXPECT_EQ(hashCodes[WHITE][PAWN][0].key, 0x967E41C6u);  // filled from seed 1
        // Opposite corners of the board: 7 files plus 7 ranks make 14.
        EXPECT_EQ(taxicabDistance[0][63], 14);
    }
    transTableSize = savedSize;
    // The last round ended in a failed allocation, so restoring the size is not enough; the table
    // must be allocated again for the tests that follow.
    ASSERT_TRUE(AllocateTransTable());
}
