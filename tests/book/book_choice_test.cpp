// Choosing a book move: bad-move marks, the weighted draw, the root list,
// the hint and the line-end rule.
#include <gtest/gtest.h>

#include <vector>

#include "board/move_gen.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/score.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/book/book_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Fills a small book table and a root move list by hand, asks ChooseBookMove for a move and checks
// what it changed. The keys in game select the records, the calendar seconds seed the draw, and
// the outcome shows in the return value, the front of the root list, the move scores, the hint and
// bookUses. That state outlives a single choice, so the table, the list and the keys have to be in
// place before a choice is made. The last test takes its table from a compiled text book instead.
constexpr int16_t GENERATION_SCORE = -1000;  // far below 0, as generation leaves them

// A root list of the given moves, in order, with falling generation scores.
void SetRootList(const std::vector<uint16_t>& moves) {
    // The root moves are the half-open range from treeStart[1] to treeStart[2], so both bounds
    // have to match the nodes written below.
    game.treeStart[1] = 0;
    game.treeStart[2] = static_cast<int16_t>(moves.size());
    for (size_t i = 0; i < moves.size(); ++i) {
        game.moveTree[i] = MoveNode{};
        game.moveTree[i].from = MoveFrom(static_cast<int16_t>(moves[i]));
        game.moveTree[i].to = MoveTo(static_cast<int16_t>(moves[i]));
        // Distinct scores show whether a move was touched: the fourth move gets -1000 - 30 =
        // -1030.
        game.moveTree[i].score = static_cast<int16_t>(GENERATION_SCORE - 10 * static_cast<int>(i));
    }
}

uint16_t FrontMove() { return static_cast<uint16_t>(MoveWord(game.moveTree[game.treeStart[1]])); }

// Searches by move, not by index, because a choice may reorder the list.
int16_t ScoreOf(uint16_t move) {
    for (int i = game.treeStart[1]; i < game.treeStart[2]; ++i)
        if (MoveWord(game.moveTree[i]) == move) return game.moveTree[i].score;
    ADD_FAILURE() << "move not in the root list";
    return 0;
}

constexpr uint16_t E2E4 = Mv("e2e4");
constexpr uint16_t D2D4 = Mv("d2d4");
constexpr uint16_t G1F3 = Mv("g1f3");
constexpr uint16_t C2C4 = Mv("c2c4");

class BookChoice : public testing::Test {
protected:
    void SetUp() override {
        ClearBookForTest();
        // Zero keys equal the default start_, so records added under start_ belong to the current
        // position.
        game.hashKey = 0;
        game.hashLock = 0;
        bookUses = BOOK_USES_FULL;
        SetRootList({D2D4, G1F3, C2C4, E2E4});
    }
    void TearDown() override { platform::SetCalendarSeconds(0); }

    int16_t Choose(int64_t seconds, int16_t side = WHITE) {
        platform::SetCalendarSeconds(seconds);
        // No move word is -1, so a hint that was never written can be told from a real one.
        hint_ = -1;
        return ChooseBookMove(game, &hint_, side);
    }

    Keys start_;
    int16_t hint_ = -1;
};

}  // namespace

TEST_F(BookChoice, SingleCandidateIsChosenWithoutADraw) {
    AddBookRecord(start_, WHITE, E2E4, 1, Mv("e7e5"));
    // Wider than 16 bits on purpose: the seed keeps only the low half, 0x2345.
    const int64_t seconds = 0x12345;
    EXPECT_EQ(Choose(seconds), 1);
    EXPECT_EQ(FrontMove(), E2E4);
    EXPECT_EQ(game.moveTree[0].score, 0);
    EXPECT_EQ(hint_, Mv("e7e5"));
    EXPECT_EQ(bookUses, BOOK_USES_FULL);
    EXPECT_EQ(game.randomState, static_cast<uint32_t>(seconds & 0xFFFF));  // seeded, never drawn
}

// A draw equal to the share still takes the first candidate: with counts 3 and 1, r = 750 gives
// d2d4 and 751 gives g1f3. Shares round down, 200 * 1000 / 300 = 666.
TEST_F(BookChoice, DrawIsWeightedByTheCounts) {
    struct Case {
        uint8_t first, second;
        uint16_t r;
        uint16_t expected;
    };
    // The first candidate's share is count * 1000 / total: 750 and 666 here.
    const Case cases[] = {
        {3, 1, 0, D2D4},   {3, 1, 749, D2D4},     {3, 1, 750, D2D4},     {3, 1, 751, G1F3},
        {3, 1, 999, G1F3}, {200, 100, 666, D2D4}, {200, 100, 667, G1F3}, {1, 1, 500, D2D4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << "/" << int(c.second) << " r " << c.r);
        ClearBookForTest();
        AddBookRecord(start_, WHITE, D2D4, c.first);
        AddBookRecord(start_, WHITE, G1F3, c.second);
        // Rebuilt for each case, since the previous choice changed the front. d2d4 stands last
        // here and is still the first candidate of the draw.
        SetRootList({E2E4, C2C4, G1F3, D2D4});
        EXPECT_EQ(Choose(SecondsForDraw(c.r)), 1);
        EXPECT_EQ(FrontMove(), c.expected);
    }
}

// The count of 200 gives a marked move no weight against a count of 1. It stays in the root list,
// with NOT_SEARCHED as its score.
TEST_F(BookChoice, BadMovesArePassedOverAndNeverChosen) {
    AddBookRecord(start_, WHITE, E2E4 | BOOK_BAD_MOVE, 200);
    AddBookRecord(start_, WHITE, C2C4, 1);
    EXPECT_EQ(Choose(SecondsForDraw(999)), 1);
    EXPECT_EQ(FrontMove(), C2C4);
    EXPECT_EQ(ScoreOf(E2E4), NOT_SEARCHED);
}

// A miss returns 0, takes one from bookUses and leaves the hint alone. The bad-move mark is set
// even when no playable move is found; otherwise e2e4 keeps its -1030.
TEST_F(BookChoice, MissesCountDownTheBookUses) {
    struct Case {
        const char* name;
        int16_t recordSide;
        uint16_t move;
        int16_t markedScore;  // score of e2e4 afterwards
    };
    const Case cases[] = {
        {"no record", WHITE, 0, GENERATION_SCORE - 30},
        {"record for the other side", BLACK, E2E4, GENERATION_SCORE - 30},
        {"only a bad move", WHITE, E2E4 | BOOK_BAD_MOVE, NOT_SEARCHED},
        {"book move not among the root moves", WHITE, Mv("e2e5"), GENERATION_SCORE - 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBookForTest();
        SetRootList({D2D4, G1F3, C2C4, E2E4});
        if (c.move != 0) AddBookRecord(start_, c.recordSide, c.move, 1);
        bookUses = 300;
        EXPECT_EQ(Choose(7), 0);
        EXPECT_EQ(bookUses, 299);
        EXPECT_EQ(hint_, -1);
        EXPECT_EQ(ScoreOf(E2E4), c.markedScore);
    }
}

// Here a playable record exists but its move is not in the root list. The choice counts as a miss,
// yet the mark already put on d2d4 stays.
TEST_F(BookChoice, IllegalBookMoveKeepsTheBadMarks) {
    AddBookRecord(start_, WHITE, D2D4 | BOOK_BAD_MOVE, 1);
    AddBookRecord(start_, WHITE, Mv("e2e5"), 1);
    EXPECT_EQ(Choose(7), 0);
    EXPECT_EQ(bookUses, BOOK_USES_FULL - 1);
    EXPECT_EQ(ScoreOf(D2D4), NOT_SEARCHED);
}

TEST_F(BookChoice, LineEndLeavesTheBookWhenTheDrawExceeds500) {
    struct Case {
        uint8_t lineEnd;
        uint16_t r;
        int16_t expectedUses;
    };
    const Case cases[] = {
        {BOOK_LINE_END, 501, 0},
        {BOOK_LINE_END, 500, BOOK_USES_FULL},
        {BOOK_LINE_END, 0, BOOK_USES_FULL},
        {0, 999, BOOK_USES_FULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line end " << int(c.lineEnd) << " r " << c.r);
        ClearBookForTest();
        AddBookRecord(start_, WHITE, E2E4, 1, 0, c.lineEnd);
        // Neither 0 nor full, so both outcomes are visible: leaving the book gives 0, and any
        // other hit refills the counter.
        bookUses = 123;
        // With a single candidate the line-end draw is the first one.
        EXPECT_EQ(Choose(SecondsForDraw(c.r)), 1);
        EXPECT_EQ(bookUses, c.expectedUses);
    }
}

TEST_F(BookChoice, BlackIsLookedUpWithItsSideBit) {
    Keys afterE4;
    afterE4.Move(WHITE, PAWN, Sq("e2"), Sq("e4"));
    game.hashKey = afterE4.key;
    game.hashLock = afterE4.lock;
    AddBookRecord(afterE4, WHITE, Mv("c7c5"), 1);  // wrong side bit: never matches black
    AddBookRecord(afterE4, BLACK, Mv("e7e5"), 1, G1F3);
    // c7c5 is in the root list too, so only the side bit of its record keeps it from being a
    // candidate.
    SetRootList({Mv("c7c5"), Mv("d7d5"), Mv("e7e5")});
    EXPECT_EQ(Choose(7, BLACK), 1);
    EXPECT_EQ(FrontMove(), Mv("e7e5"));
    EXPECT_EQ(hint_, G1F3);
}

class BookChoiceFromText : public BookTest {};

// The reply is stored when the record is created and later lines only raise the count, so the hint
// is c7c5 although e7e5 occurs twice.
TEST_F(BookChoiceFromText, HintIsTheReplyOfTheLineThatMadeTheRecord) {
    // e2e4 was first made in the c7c5 line; the book holds e7e5 more often.
    CompileBook("!a\ne2e4 c7c5 g1f3\n!b\ne2e4 e7e5 g1f3\n!c\ne2e4 e7e5 f1c4\n;\n");
    StartQuietGame(game);
    // GenerateMoves appends from treeStart[1], so the start of the root list is set first.
    game.treeStart[1] = 0;
    GenerateMoves(game, WHITE, 1);
    platform::SetCalendarSeconds(SecondsForDraw(0));
    int16_t hint = 0;
    EXPECT_EQ(ChooseBookMove(game, &hint, WHITE), 1);
    EXPECT_EQ(FrontMove(), E2E4);
    EXPECT_EQ(hint, Mv("c7c5"));
}
