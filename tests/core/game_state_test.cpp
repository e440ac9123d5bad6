// The shared state: the random generator, the position codes, the reset to
// a new game and the colour on move.
#include "core/game_state.h"

#include <gtest/gtest.h>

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
    ResetGameState();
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

// The colour on move follows the plies from the colour that began.
TEST(ColorOnMove, AlternatesFromTheColorThatBegan) {
    ResetGameState();
    EXPECT_EQ(ColorOnMove(), WHITE);
    gameCount = 3;
    EXPECT_EQ(ColorOnMove(), BLACK);
    SetColorOnMove(WHITE);  // an edited or loaded position
    EXPECT_EQ(ColorOnMove(), WHITE);
    gameCount = 4;
    EXPECT_EQ(ColorOnMove(), BLACK);
    gameCount = 0;
    SetColorOnMove(BLACK);
    EXPECT_EQ(startingColor, BLACK);
    ResetGameState();
}
