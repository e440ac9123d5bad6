// The shared state: the random generator, the position codes, the reset to
// a new game and the colour on move.
#include "core/game_state.h"
#include "search/search.h"

#include <gtest/gtest.h>

TEST(RandomGenerator, SeedOneGivesTheKnownSequence) {
    SeedRandom(game, 1);
    const uint16_t expected[] = {16838, 38526, 10113, 50283, 63819, 38395};
    for (uint16_t value : expected) EXPECT_EQ(NextRandom(game), value);
}

TEST(RandomGenerator, SeedWithTopBitSetIsZeroExtended) {
    SeedRandom(game, 40000);
    EXPECT_EQ(game.randomState, 40000u);
    uint32_t next = 40000u * 1103515245u + 12345u;
    EXPECT_EQ(NextRandom(game), static_cast<uint16_t>(next >> 16));
}

TEST(HashCodes, FirstEntryIsWhitePawnOnA1) {
    SeedRandom(game, 1);
    FillHashCodes();
    EXPECT_EQ(hashCodes[WHITE][PAWN][0].key, 0x967E41C6u);
    EXPECT_EQ(hashCodes[WHITE][PAWN][0].lock, 0xC46B2781u);
    EXPECT_EQ(hashCodes[WHITE][EMPTY][0].key, 0u);
}

TEST(MoveWords, TheDecoderGivesBackTheBytesOfTheWord) {
    for (int from = 0; from < 64; from++)
        for (int to = 0; to < 64; to++) {
            const int16_t word = MoveWord(from, to);
            ASSERT_EQ(MoveFrom(word), from);
            ASSERT_EQ(MoveTo(word), to);
        }
    // Bytes beyond the board, as a damaged file may hold them, stay as they
    // are, so that a reader sees they are no squares.
    struct Case {
        int from, to;
    };
    for (const Case& c : {Case{64, 28}, Case{12, 92}, Case{255, 255}, Case{128, 0}}) {
        const int16_t word = MoveWord(c.from, c.to);
        EXPECT_EQ(MoveFrom(word), c.from) << c.from << " " << c.to;
        EXPECT_EQ(MoveTo(word), c.to) << c.from << " " << c.to;
    }
}

TEST(ResetGameState, SetsUpTheStartPositionWithZeroKeys) {
    ResetGameState(game);
    const int16_t whiteList[16] = {4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const int16_t blackList[16] = {60, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63};
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(game.pieceList[WHITE][i], whiteList[i]) << i;
        EXPECT_EQ(game.pieceList[BLACK][i], blackList[i]) << i;
    }
    for (int side = WHITE; side <= BLACK; side++) {
        EXPECT_EQ(game.pieceCount[side], 15);
        EXPECT_EQ(game.material[side], 5610);
        EXPECT_EQ(game.pawnMaterial[side], 800);
        for (int file = 0; file < 8; file++) EXPECT_EQ(game.pawnsOnFile[side][file], 1);
    }
    EXPECT_EQ(game.hashKey, 0u);
    EXPECT_EQ(game.hashLock, 0u);
    EXPECT_EQ(game.gameCount - game.fiftyMoveBase, -1);
    EXPECT_EQ(game.enPassantSquare, -1);
    EXPECT_EQ(computerColor, BLACK);
    EXPECT_EQ(opponentColor, WHITE);
    RebuildDerivedState(game);
    EXPECT_NE(game.hashKey, 0u);
    EXPECT_NE(game.hashLock, 0u);
}

// The colour on move follows the plies from the colour that began.
TEST(ColorOnMove, AlternatesFromTheColorThatBegan) {
    ResetGameState(game);
    EXPECT_EQ(ColorOnMove(game), WHITE);
    game.gameCount = 3;
    EXPECT_EQ(ColorOnMove(game), BLACK);
    SetColorOnMove(game, WHITE);  // an edited or loaded position
    EXPECT_EQ(ColorOnMove(game), WHITE);
    game.gameCount = 4;
    EXPECT_EQ(ColorOnMove(game), BLACK);
    game.gameCount = 0;
    SetColorOnMove(game, BLACK);
    EXPECT_EQ(game.startingColor, BLACK);
    ResetGameState(game);
}
