// The classic and the strong search side by side on the same positions, and
// the strong search again with four threads: every best move legal along a
// walk of the game, mates in one to four found with their distance,
// stalemate and repetition scored as draws.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "board/board_check.h"
#include "board/legal_moves.h"
#include "board/long_algebraic.h"
#include "board/make_move.h"
#include "core/score.h"
#include "search/bench_positions.h"
#include "search/search_threads.h"
#include "strong/strong_search.h"
#include "tests/search/search_fixture.h"

namespace {

using search_test::SearchFixture;

struct SearchKind {
    const char* name;
    SearchResult (*search)(Worker& w, const SearchRequest& request);
    int16_t threads;  // searchThreads while it searches
};

// Its name in the test's output, in place of the bytes of the struct.
void PrintTo(const SearchKind& kind, std::ostream* out) { *out << kind.name; }

SearchResult Classic(Worker& w, const SearchRequest& request) { return Search(w, request); }
SearchResult Strong(Worker& w, const SearchRequest& request) { return StrongSearch(w, request); }

const SearchKind SEARCHES[] = {{"classic", Classic, 1}, {"strong", Strong, 1}, {"strong_threads", Strong, 4}};

// The only root move a test lets the search take.
MoveNode allowedMove;
bool OnlyAllowedMove(const MoveNode& node) { return node.from == allowedMove.from && node.to == allowedMove.to; }

class BothSearches : public SearchFixture, public testing::WithParamInterface<SearchKind> {
protected:
    void SetUp() override { searchThreads = GetParam().threads; }
    void TearDown() override {
        searchThreads = 1;
        SearchFixture::TearDown();
    }

    SearchResult Run(int16_t side, int16_t depth, bool (*filter)(const MoveNode&) = nullptr) {
        SearchRequest request;
        request.side = side;
        request.quiet = true;
        request.depthLimit = depth;
        request.useBook = false;
        request.rootMoveFilter = filter;
        ClearStrongTable();
        return GetParam().search(game, request);
    }

    // The legal move of the text on the board in play.
    MoveNode Legal(int16_t side, const char* text) {
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        const int index = FindMoveByText(legal, text);
        EXPECT_GE(index, 0) << text;
        return index >= 0 ? legal.moves[index] : MoveNode{};
    }

    void Play(int16_t& side, const MoveNode& move) {
        MoveUndo undo;
        int16_t change = 0;
        MakeMove(game, side, move, undo, change);
        side ^= 1;
    }
};

// From several positions each search plays both sides for some moves: every
// move it chooses is legal, until the game ends.
TEST_P(BothSearches, EveryBestMoveOfAWalkIsLegal) {
    constexpr int PLIES = 10;
    for (int start = 0; start < 6; ++start) {
        const char* fen = UCI_BENCH_POSITIONS[start * 5];
        SCOPED_TRACE(fen);
        int16_t side = SetUpPosition(fen, 4);
        for (int ply = 0; ply < PLIES; ++ply) {
            computerColor = side;
            LegalMoveList legal;
            ListRootLegalMoves(game, side, legal);
            const SearchResult result = Run(side, 4);
            if (legal.count == 0) {
                // The game's end: mated, or stalemated.
                EXPECT_TRUE(result.stalemate || result.score == MATED_SCORE);
                break;
            }
            const int index = FindMove(legal, result.move);
            ASSERT_GE(index, 0) << "ply " << ply << ": " << search_test::Text(MoveWord(result.move));
            Play(side, legal.moves[index]);
        }
    }
}

struct MateCase {
    const char* fen;
    int moves;              // mate in this many moves
    const char* firstMove;  // the only first move that mates that soon, or ""
};

// Back-rank, rook-roller, queen-sacrifice and king-hunt mates, each checked
// against the legal moves of the program; both searches agree on each
// distance.
const MateCase MATES[] = {
    {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1, "a1a8"},
    {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1", 3, "f6a6"},
    {"7k/8/8/8/8/8/8/RR4K1 w - - 0 1", 2, ""},
    {"6k1/pp4p1/2p5/2bp4/8/P5Pb/1P3rrP/2BRRN1K b - - 0 1", 2, "g2g1"},
    {"r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq - 0 1", 3, ""},
    {"8/2k5/8/8/8/8/8/RR4K1 w - - 0 1", 4, ""},
    {"8/8/7k/8/8/8/8/RR4K1 w - - 0 1", 4, ""},
};

TEST_P(BothSearches, MatesInOneToFourAreFoundWithTheirDistance) {
    for (const MateCase& mate : MATES) {
        SCOPED_TRACE(mate.fen);
        const int16_t side = SetUpPosition(mate.fen, 0);
        const SearchResult result = Run(side, static_cast<int16_t>(2 * mate.moves + 1));
        EXPECT_EQ(result.score, NO_REPLY_SCORE - (2 * mate.moves - 1));
        const MoveNode move = result.move;
        const MoveNode expected = *mate.firstMove ? Legal(side, mate.firstMove) : move;
        EXPECT_EQ(MoveWord(move), MoveWord(expected));
        LegalMoveList legal;
        ListRootLegalMoves(game, side, legal);
        EXPECT_GE(FindMove(legal, move), 0);
    }
}

// A mate in one leaves the opponent in check without a legal move.
TEST_P(BothSearches, TheMateInOneMates) {
    int16_t side = SetUpPosition(MATES[0].fen, 0);
    const SearchResult result = Run(side, 3);
    Play(side, Legal(side, search_test::Text(MoveWord(result.move)).c_str()));
    LegalMoveList replies;
    ListRootLegalMoves(game, side, replies);
    EXPECT_EQ(replies.count, 0);
    EXPECT_TRUE(KingInCheck(game, side));
}

// Stalemating the bare king is a draw, however much material is left: the
// move that does it scores 0 (no contempt), the others win.
TEST_P(BothSearches, AStalemateInTheTreeIsADraw) {
    const char* fen = "k7/3Q4/1K6/8/8/8/8/8 w - - 0 1";
    const int16_t side = SetUpPosition(fen, 0);
    allowedMove = Legal(side, "d7c7");
    EXPECT_EQ(Run(side, 4, OnlyAllowedMove).score, 0);
    allowedMove = Legal(side, "d7d5");
    EXPECT_GT(Run(side, 4, OnlyAllowedMove).score, 500);
}

// A side without a legal move that is not in check is stalemated.
TEST_P(BothSearches, AStalematedRootIsStalemate) {
    const int16_t side = SetUpPosition("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", 0);
    EXPECT_TRUE(Run(side, 4).stalemate);
}

// A queen behind, Black repeats the position a third time with the knight
// back to g8: a draw, where any other move loses.
TEST_P(BothSearches, ARepetitionIsADraw) {
    int16_t side = SetUpPosition("6nk/8/8/8/8/8/8/KQ4N1 w - - 0 1", 0);
    for (const char* text : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"}) Play(side, Legal(side, text));
    computerColor = side;
    allowedMove = Legal(side, "f6g8");
    EXPECT_EQ(Run(side, 4, OnlyAllowedMove).score, 0);
    allowedMove = Legal(side, "f6d5");
    EXPECT_LT(Run(side, 4, OnlyAllowedMove).score, -500);
}

// The console's game with either search as its game search: the move is
// played and the game ends as the classic search has it end.
class ConsoleGameSearch : public SearchFixture, public testing::WithParamInterface<SearchKind> {
protected:
    void SetUp() override {
        LoadTestLanguage();
        gameSearch = GetParam().search == Strong ? StrongSearchOfGame : Search;
        searchThreads = GetParam().threads;
        ClearStrongTable();
    }
    void TearDown() override {
        gameSearch = Search;
        searchThreads = 1;
        SearchFixture::TearDown();
    }
};

TEST_P(ConsoleGameSearch, PlaysAGameToItsEndWithABoardThatStaysWhole) {
    int16_t side = SetUpPosition("8/5k2/8/3q4/8/8/2R5/4K3 w - - 0 1", 3);
    for (int ply = 0; ply < 60 && !flags.gameOver && !flags.quitRequested; ++ply) {
        computerColor = side;
        const int16_t before = game.gameCount;
        SelectMove(game, side, SEARCH_PLAY);
        char why[128] = "";
        ASSERT_TRUE(BoardIsOk(game, why, sizeof why)) << "after ply " << game.gameCount << ": " << why;
        if (game.gameCount == before) break;
        side ^= 1;
    }
    EXPECT_EQ(game.searchDepth, 0);
}

TEST_P(ConsoleGameSearch, AMateInOneIsPlayedAndEndsTheGame) {
    const int16_t side = SetUpPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 4);
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.gameRecord[game.gameCount].move, Mv("c1c8"));
    EXPECT_EQ(game.rootScore, MATE_IN_ONE);
    EXPECT_TRUE(flags.gameOver);
}

TEST_P(ConsoleGameSearch, MatedOrStalematedNothingIsPlayed) {
    for (const char* fen : {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "k7/2Q5/1K6/8/8/8/8/8 b - - 0 1"}) {
        SCOPED_TRACE(fen);
        const int16_t side = SetUpPosition(fen, 3);
        SelectMove(game, side, SEARCH_PLAY);
        EXPECT_EQ(game.gameCount, 0);
        EXPECT_TRUE(flags.gameOver);
        const bool stalemate = fen[1] == '7';
        EXPECT_EQ((game.bestNode.flags & MOVE_DRAW) != 0, stalemate);
        if (!stalemate) {
            EXPECT_EQ(game.rootScore, MATED_SCORE);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, ConsoleGameSearch, testing::ValuesIn(SEARCHES),
                         [](const testing::TestParamInfo<SearchKind>& kind) { return std::string(kind.param.name); });

INSTANTIATE_TEST_SUITE_P(Searches, BothSearches, testing::ValuesIn(SEARCHES),
                         [](const testing::TestParamInfo<SearchKind>& kind) { return std::string(kind.param.name); });

}  // namespace
