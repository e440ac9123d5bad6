#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/score.h"
#include "search/search.h"
#include "search/trans_table.h"

namespace {

// A fresh, empty table with the default size and rehash limit; the position
// keys are set by each test.
class TransTableTest : public testing::Test {
protected:
    void SetUp() override {
        transTableSize = 2048;
        rehashLimit = 5;
        ASSERT_TRUE(AllocateTransTable());
        ClearTransTable();
        game.hashKey = 0x1234;
        game.hashLock = 0xABCD0001;
    }
    void TearDown() override { ClearTransTable(); }
};

TEST_F(TransTableTest, ExactEntryGivesItsScoreAndMove) {
    ASSERT_EQ(StoreTransTable(game, WHITE, 42, 3, 2, Bound::Exact, MoveWord(12, 28)), 1);
    const ProbeResult found = ProbeTransTable(game, WHITE, 3, 2);
    EXPECT_TRUE(found.hit);
    EXPECT_EQ(found.bound, Bound::Exact);
    EXPECT_EQ(found.score, 42);
    EXPECT_EQ(found.move, MoveWord(12, 28));
    // The other colour's half holds nothing for this position.
    EXPECT_FALSE(ProbeTransTable(game, BLACK, 3, 2).hit);
}

TEST_F(TransTableTest, MateScoresAreStoredFromTheNodeAndReadFromTheRoot) {
    StoreTransTable(game, WHITE, 9995, 2, 3, Bound::Exact, MoveWord(1, 2));
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][game.hashKey & 2047]).score, 9998);
    EXPECT_EQ(ProbeTransTable(game, WHITE, 2, 5).score, 9993);

    game.hashLock ^= 1;  // another position
    game.hashKey += 1;
    StoreTransTable(game, WHITE, -9995, 2, 3, Bound::Exact, MoveWord(1, 2));
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][game.hashKey & 2047]).score, -9998);
    EXPECT_EQ(ProbeTransTable(game, WHITE, 2, 5).score, -9993);
}

TEST_F(TransTableTest, ShallowerEntryIsNoHit) {
    StoreTransTable(game, WHITE, 42, 3, 2, Bound::Exact, MoveWord(12, 28));
    const ProbeResult found = ProbeTransTable(game, WHITE, 4, 2);
    EXPECT_FALSE(found.hit);
    EXPECT_EQ(found.move, 0);
}

// A value above beta, counted from the node (mate scores moved by the ply),
// is a lower bound; any other is stored as exact.
TEST_F(TransTableTest, AValueAboveBetaFromTheNodeIsALowerBound) {
    const struct {
        int16_t score, ply, beta;
        Bound bound;
    } cases[] = {
        {60, 2, 50, Bound::Lower},       {50, 2, 50, Bound::Exact},     {42, 2, 100, Bound::Exact},
        {9995, 3, 9997, Bound::Lower},   {9995, 1, 9997, Bound::Exact}, {-9995, 3, -9997, Bound::Exact},
        {-9995, 3, -9999, Bound::Lower},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoundAgainst(c.score, c.ply, c.beta), c.bound)
            << c.score << " at ply " << c.ply << " against " << c.beta;
}

TEST_F(TransTableTest, ScoreAboveBetaIsALowerBoundReadAsStored) {
    StoreTransTable(game, WHITE, 60, 3, 2, Bound::Lower, MoveWord(12, 28));
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][game.hashKey & 2047]).flags, TT_LOWER);
    ProbeResult found = ProbeTransTable(game, WHITE, 3, 2);
    EXPECT_TRUE(found.hit);
    EXPECT_EQ(found.bound, Bound::Lower);
    EXPECT_EQ(found.score, 60);
    EXPECT_EQ(found.move, MoveWord(12, 28));
    // A lower bound's mate score keeps its distance from the node.
    game.hashLock ^= 1;
    StoreTransTable(game, WHITE, 9995, 3, 3, Bound::Lower, MoveWord(12, 28));
    found = ProbeTransTable(game, WHITE, 3, 5);
    EXPECT_EQ(found.bound, Bound::Lower);
    EXPECT_EQ(found.score, 9998);
}

TEST_F(TransTableTest, DeeperEntryOfTheSamePositionIsKept) {
    StoreTransTable(game, WHITE, 42, 5, 2, Bound::Exact, MoveWord(12, 28));
    EXPECT_EQ(StoreTransTable(game, WHITE, 7, 3, 2, Bound::Exact, MoveWord(1, 2)), 0);
    EXPECT_EQ(ProbeTransTable(game, WHITE, 5, 2).score, 42);
    // An equal depth replaces it.
    EXPECT_EQ(StoreTransTable(game, WHITE, 7, 5, 2, Bound::Exact, MoveWord(1, 2)), 1);
    EXPECT_EQ(ProbeTransTable(game, WHITE, 5, 2).score, 7);
}

TEST_F(TransTableTest, CollidingPositionsFillTheProbeSequenceThenReplaceItsLastEntry) {
    const uint32_t home = game.hashKey & 2047;
    for (uint32_t n = 0; n < 6; ++n) {
        game.hashLock = 0x100 + n;
        StoreTransTable(game, WHITE, static_cast<int16_t>(n), 9, 2, Bound::Exact, 1);
        EXPECT_EQ(ReadTTEntry(transTable[WHITE][home + n]).lock, game.hashLock);
    }
    // A seventh position overwrites the last entry whatever its depth.
    game.hashLock = 0x200;
    EXPECT_EQ(StoreTransTable(game, WHITE, 99, 1, 2, Bound::Exact, 1), 1);
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][home + 5]).lock, 0x200u);
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][home + 6]).depth, 0);
    game.hashLock = 0x104;
    EXPECT_EQ(ProbeTransTable(game, WHITE, 1, 2).score, 4);
}

TEST_F(TransTableTest, RehashLimitZeroExaminesOnlyTheHomeEntry) {
    rehashLimit = 0;
    const uint32_t home = game.hashKey & 2047;
    game.hashLock = 0x100;
    StoreTransTable(game, WHITE, 1, 9, 2, Bound::Exact, 1);
    game.hashLock = 0x101;
    StoreTransTable(game, WHITE, 2, 1, 2, Bound::Exact, 1);
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][home]).lock, 0x101u);
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][home + 1]).depth, 0);
    game.hashLock = 0x100;
    EXPECT_FALSE(ProbeTransTable(game, WHITE, 1, 2).hit);
}

TEST_F(TransTableTest, HomeEntryUsesTheLowBitsOfTheKey) {
    game.hashKey = 0xFFFF07FF;
    StoreTransTable(game, BLACK, 5, 1, 2, Bound::Exact, 1);
    EXPECT_EQ(ReadTTEntry(transTable[BLACK][2047]).lock, game.hashLock);
}

TEST_F(TransTableTest, AboveSixtyFourThousandEntriesTheHomeEntryUsesTheWholeMask) {
    // Sixteen key bits could not reach the upper half of a larger table.
    transTableSize = 1 << 17;
    ASSERT_TRUE(AllocateTransTable());
    ClearTransTable();
    game.hashKey = 0xFFFFFFFF;
    StoreTransTable(game, WHITE, 3, 1, 2, Bound::Exact, 1);
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][(1 << 17) - 1]).lock, game.hashLock);
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][0xFFFF]).depth, 0);
    transTableSize = 2048;
    ASSERT_TRUE(AllocateTransTable());
}

TEST_F(TransTableTest, ClearEmptiesTheEntriesAndToleratesANegativeRehashLimit) {
    StoreTransTable(game, WHITE, 42, 3, 2, Bound::Exact, 1);
    StoreTransTable(game, BLACK, 42, 3, 2, Bound::Exact, 1);
    rehashLimit = -1;
    ClearTransTable();
    EXPECT_FALSE(ProbeTransTable(game, WHITE, 1, 2).hit);
    EXPECT_FALSE(ProbeTransTable(game, BLACK, 1, 2).hit);
}

TEST_F(TransTableTest, AnotherPowerOfTwoReallocatesAndOtherSizesAreRefused) {
    transTableSize = 4096;
    ASSERT_TRUE(AllocateTransTable());
    game.hashKey = 4095;
    StoreTransTable(game, WHITE, 3, 1, 2, Bound::Exact, 1);
    EXPECT_EQ(ReadTTEntry(transTable[WHITE][4095]).lock, game.hashLock);
    transTableSize = 3000;
    EXPECT_FALSE(AllocateTransTable());
    transTableSize = 2048;
    ASSERT_TRUE(AllocateTransTable());
}

// Two threads that store at the same entry at once can leave it with some
// fields of one store and some of the other. Such an entry proves the lock
// of neither position, whichever field came from the other store.
TEST_F(TransTableTest, AnEntryMixedFromTwoStoresIsNoHitForEitherPosition) {
    rehashLimit = 0;  // both positions store at the home entry
    const uint32_t firstLock = game.hashLock;
    const uint32_t secondLock = game.hashLock ^ 0x00F0F000;
    TTEntry& entry = transTable[WHITE][game.hashKey & 2047];
    StoreTransTable(game, WHITE, 42, 3, 2, Bound::Exact, MoveWord(12, 28));
    const TTEntryData first = ReadTTEntry(entry);
    const uint32_t firstCheck = entry.check.load();
    const struct {
        const char* field;
        void (*mix)(TTEntry& entry, const TTEntryData& first, uint32_t firstCheck);
    } cases[] = {
        {"check", [](TTEntry& e, const TTEntryData&, uint32_t check) { e.check.store(check); }},
        {"move", [](TTEntry& e, const TTEntryData& d, uint32_t) { e.move.store(d.move); }},
        {"flags", [](TTEntry& e, const TTEntryData& d, uint32_t) { e.flags.store(d.flags); }},
        {"depth", [](TTEntry& e, const TTEntryData& d, uint32_t) { e.depth.store(d.depth); }},
        {"score", [](TTEntry& e, const TTEntryData& d, uint32_t) { e.score.store(d.score); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The second position's store, with a lower bound of another score
        // and depth and another move; then one field of the first store.
        game.hashLock = secondLock;
        ASSERT_EQ(StoreTransTable(game, WHITE, 900, 5, 2, Bound::Lower, MoveWord(1, 2)), 1);
        ASSERT_TRUE(ProbeTransTable(game, WHITE, 1, 2).hit);
        c.mix(entry, first, firstCheck);
        EXPECT_FALSE(ProbeTransTable(game, WHITE, 1, 2).hit);
        game.hashLock = firstLock;
        EXPECT_FALSE(ProbeTransTable(game, WHITE, 1, 2).hit);
    }
}

}  // namespace
