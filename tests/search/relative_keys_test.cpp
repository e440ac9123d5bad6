// A game started anew counts its position keys from 0 at the start position,
// and the book and the game file read them in that form. A search whose tree
// held an en-passant capture must leave them so.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "board/legal_moves.h"
#include "book/book.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "tests/board/board_helpers.h"
#include "tests/book/book_fixture.h"
#include "tests/support/test_support.h"
#include "ui/game_files.h"
#include "ui/notation.h"

namespace {

// Deep enough for the search of Black's reply to 1.e4 to reach en-passant
// captures (2.e5 f5 3.exf6 and the like survive the cut-offs from here on).
constexpr int16_t PONDER_DEPTH = 6;

const std::string BOOK_SOURCE = std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.boo";

// A new game with the compiled book, the computer playing Black.
class RelativeKeys : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        LoadTestLanguage();
        CompileBook(ReadFile(BOOK_SOURCE.c_str()));
        StartQuietGame(game);
        timeControlOn = 0;
        fixedMoveTime = 0;
        game.searchDepth = 0;
        ClearTransTable();
        saveFileName[0] = '\0';
        computerColor = BLACK;
        opponentColor = WHITE;
    }
    void TearDown() override {
        maxSearchDepth = 0;
        BookTest::TearDown();
    }

    static void Play(const char* move) {
        int16_t word = 0;
        word = PlayTypedMove(move);
        ASSERT_NE(word, 0) << move;
    }

    // A reply searched to a fixed depth with the book out of the way.
    static void SearchReply(int16_t side, int16_t mode, int16_t depth) {
        const int16_t savedBookUses = bookUses;
        bookUses = 0;
        maxSearchDepth = depth;
        game.searchDepth = 0;
        SelectMove(game, side, mode);
        game.searchDepth = 0;
        bookUses = savedBookUses;
    }
};

// The keys a fresh game has before each of the moves, replayed without a
// search.
std::vector<uint32_t> ReplayedKeys(const std::vector<std::string>& moves) {
    StartQuietGame(game);
    std::vector<uint32_t> keys;
    int16_t side = WHITE;
    for (const std::string& move : moves) {
        keys.push_back(game.hashKey);
        side = board_test::PlayMoves({move.c_str()}, side);
    }
    return keys;
}

// The hash key field of every move line of a saved game.
std::vector<uint32_t> SavedKeys(const char* name) {
    std::ifstream in(name);
    std::vector<uint32_t> keys;
    const std::regex moveLine(
        R"(^\S+\s+-?\d+\s+-?\d+\s+-?\d+\s+-?\d+\s+-?\d+\s+((?:0x)?[0-9a-f]+)\s+(?:0x)?[0-9a-f]+\s)");
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, moveLine)) keys.push_back(std::stoul(match[1], nullptr, 16));
    return keys;
}

}  // namespace

// Thinking on the user's time plays the predicted 1.e4, searches Black's
// reply and takes 1.e4 back; the book must still know the position when the
// user then plays 1.e4.
TEST_F(RelativeKeys, TheBookAnswersAfterThinkingOnTheUsersTime) {
    {
        LegalMoveList legal;
        ListRootLegalMoves(game, WHITE, legal);
        const int e4 = FindMoveByWord(legal, Mv("e2e4"));
        ASSERT_GE(e4, 0);
        const TrialMove predicted(game, WHITE, legal.moves[e4]);
        SearchReply(BLACK, SEARCH_PONDER, PONDER_DEPTH);
    }
    EXPECT_EQ(game.hashKey, 0u);
    EXPECT_EQ(game.hashLock, 0u);

    Play("e4");
    maxSearchDepth = 2;  // keeps the search short should the book miss
    SelectMove(game, BLACK, SEARCH_PLAY);
    ASSERT_EQ(game.gameCount, 2);
    EXPECT_EQ(game.gameRecord[game.gameCount].depth, 0) << "the reply was searched, not taken from the book";
    EXPECT_EQ(game.searchDepth, 0);
}

// After 1.e4 a6 2.e5 d5 the computer's search of White's move meets exd6 at
// once; the moves played after it keep counting from the start.
TEST_F(RelativeKeys, AGameSavedAfterASearchedReplyHoldsTheKeysFromTheStart) {
    computerColor = WHITE;
    opponentColor = BLACK;
    board_test::PlayMoves({"e2e4", "a7a6", "e4e5", "d7d5"});
    SearchReply(WHITE, SEARCH_PLAY, 2);
    ASSERT_EQ(game.gameCount, 5);
    ASSERT_GT(game.gameRecord[5].depth, 0);
    MoveNode played{};
    played.from = MoveFrom(game.gameRecord[5].move);
    played.to = MoveTo(game.gameRecord[5].move);
    const std::string reply = board_test::MoveText(played);
    Play("h7h6");
    platform::PushText("relative.sav\n");
    SaveGame();

    EXPECT_EQ(SavedKeys("relative.sav"), ReplayedKeys({"e2e4", "a7a6", "e4e5", "d7d5", reply, "h7h6"}));
}
