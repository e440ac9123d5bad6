// Shared helpers of the book tests: a scratch directory per test, text book
// files, position keys along a line, and a hand-filled book table.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "book/book.h"
#include "core/game_state.h"
#include "search/search.h"
#include "tests/support/test_support.h"

// Runs each test in its own empty subdirectory of the test run directory
// and returns to the previous directory afterwards.
class BookTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes text as "zembrook.boo" and compiles it (no compiled book left over).
    void CompileBook(const std::string& text);

private:
    std::string previousDir_;
};

// Position keys, kept by hand the way every move changes them.
struct Keys {
    uint32_t key = 0;
    uint32_t lock = 0;
    void Toggle(int16_t side, int16_t kind, int square);
    void Move(int16_t side, int16_t kind, int from, int to);
};

// The record of (position, side, move), or null when the book lacks it.
const BookEntry* FindRecord(const Keys& keys, int16_t side, uint16_t move);

// Empty table with the bucket starts set, and records entered by hand.
void ClearBookForTest();
void AddBookRecord(const Keys& keys, int16_t side, uint16_t move, uint8_t count, uint16_t next = 0,
                   uint8_t lineEnd = 0);

// Calendar seconds whose seeded first draw, modulo 1000, equals r.
int64_t SecondsForDraw(uint16_t r);

inline void BookTest::SetUp() {
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    previousDir_ = buffer;
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string dir = std::string("book_") + info->test_suite_name() + "_" + info->name();
    for (char& c : dir)
        if (c == '/') c = '_';
    mkdir(dir.c_str(), 0755);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::remove(BOOK_TEXT_FILE);
    std::remove(BOOK_COMPILED_FILE);
}

inline void BookTest::TearDown() { ASSERT_EQ(chdir(previousDir_.c_str()), 0); }

inline void BookTest::CompileBook(const std::string& text) {
    std::remove(BOOK_COMPILED_FILE);
    WriteFile(BOOK_TEXT_FILE, text);
    LoadOpeningBook(game);
}

inline void Keys::Toggle(int16_t side, int16_t kind, int square) {
    key ^= hashCodes[side][kind][square].key;
    lock ^= hashCodes[side][kind][square].lock;
}

inline void Keys::Move(int16_t side, int16_t kind, int from, int to) {
    Toggle(side, kind, from);
    Toggle(side, kind, to);
}

inline const BookEntry* FindRecord(const Keys& keys, int16_t side, uint16_t move) {
    int index = FindBookRecord(keys.key, keys.lock, side, move);
    if (index < 0 || openingBook[index].count == 0) return nullptr;
    return &openingBook[index];
}

inline void ClearBookForTest() {
    if (openingBook == nullptr) openingBook = new BookEntry[BOOK_SIZE];
    for (int i = 0; i < BOOK_SIZE; ++i) openingBook[i] = BookEntry{};
    for (int k = 0; k < BOOK_BUCKETS; ++k) bookBuckets[k] = static_cast<int16_t>(BOOK_BUCKET_SPACING * k);
    bookEntryCount = 0;
}

inline void AddBookRecord(const Keys& keys, int16_t side, uint16_t move, uint8_t count, uint16_t next,
                          uint8_t lineEnd) {
    int index = FindBookRecord(keys.key, keys.lock, side, move);
    ASSERT_GE(index, 0);
    openingBook[index] = BookEntry{keys.key, keys.lock, move, next, count, static_cast<uint8_t>(side | lineEnd), 0};
    ++bookEntryCount;
}

inline int64_t SecondsForDraw(uint16_t r) {
    for (int64_t seconds = 0; seconds <= 0xFFFF; ++seconds) {
        SeedRandom(game, static_cast<uint16_t>(seconds));
        if (NextRandom(game) % 1000 == r) return seconds;
    }
    ADD_FAILURE() << "no seed gives " << r;
    return 0;
}
