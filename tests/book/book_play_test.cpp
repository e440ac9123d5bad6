// The computer's move choice with our book: the first moves of a game come
// from the book without a search, and the clock's seconds vary the choice.
#include <gtest/gtest.h>

#include <set>

#include "book/book.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "tests/book/book_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr int16_t FALLBACK_DEPTH = 2;  // keeps a search short should the book miss
constexpr int BOOK_PLIES = 6;          // every book line is longer than this

const std::string BOOK_SOURCE = std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.boo";

class BookPlay : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        CompileBook(ReadFile(BOOK_SOURCE.c_str()));
    }
    void TearDown() override {
        maxSearchDepth = 0;
        platform::SetCalendarSeconds(0);
        BookTest::TearDown();
    }

    // A new game from the start position, the computer to move.
    static void StartGame(int64_t seconds) {
        StartQuietGame(game);
        timeControlOn = 0;
        fixedMoveTime = 0;
        maxSearchDepth = FALLBACK_DEPTH;
        game.searchDepth = 0;
        ClearTransTable();
        platform::SetCalendarSeconds(seconds);
    }

    static uint16_t LastMove() { return static_cast<uint16_t>(game.gameRecord[game.gameCount].move); }

    // The book record of the last move played, looked up in its position.
    static const BookEntry* LastMoveRecord(int16_t side) {
        const GameRecordEntry& entry = game.gameRecord[game.gameCount];
        int index = FindBookRecord(entry.hashKey, entry.hashLock, side, LastMove());
        if (index < 0 || openingBook[index].count == 0) return nullptr;
        return &openingBook[index];
    }
};

}  // namespace

TEST_F(BookPlay, FirstMovesComeFromTheBookWithoutASearch) {
    StartGame(4242);
    int16_t side = WHITE;
    for (int ply = 1; ply <= BOOK_PLIES; ++ply) {
        SCOPED_TRACE(testing::Message() << "ply " << ply);
        SelectMove(game, side, SEARCH_PLAY);
        ASSERT_EQ(game.gameCount, ply);
        EXPECT_EQ(game.gameRecord[game.gameCount].depth, 0);
        EXPECT_EQ(game.searchDepth, 0);
        const BookEntry* record = LastMoveRecord(side);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(hintMove, record->next);
        EXPECT_EQ(bookUses, BOOK_USES_FULL);
        side ^= 1;
    }
}

TEST_F(BookPlay, DifferentSecondsPickDifferentBookMoves) {
    std::set<uint16_t> firstMoves;
    for (int64_t seconds = 0; seconds < 40; ++seconds) {
        StartGame(seconds * 977);
        SelectMove(game, WHITE, SEARCH_PLAY);
        ASSERT_EQ(game.gameCount, 1);
        EXPECT_EQ(game.gameRecord[1].depth, 0);
        ASSERT_NE(LastMoveRecord(WHITE), nullptr);
        firstMoves.insert(LastMove());
    }
    EXPECT_GE(firstMoves.size(), 3u);  // e2e4, d2d4, c2c4 and g1f3 all open book lines
}
