// What the search reports while it works: its start, each depth, its lines
// and the move it played; the root moves only while thinking is shown;
// nothing in a silent search, and without installed reports not a single
// cell of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/reports.h"
#include "platform/platform.h"
#include "search/search.h"
#include "tests/search/search_fixture.h"

namespace search_test {
namespace {

const char* const OPEN_GAME_FEN = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
constexpr int16_t DEPTH = 3;

std::vector<std::string> heard;  // the reports in the order they came

void InstallRecordingReports() {
    heard.clear();
    engineReports = EngineReports{
        .message = [](const char*) { heard.push_back("message"); },
        .searchStarted = [] { heard.push_back("searchStarted"); },
        .depth = [](char marker) { heard.push_back(std::string("depth") + marker); },
        .currentMove = [](int16_t, int16_t, int16_t) { heard.push_back("currentMove"); },
        .principalVariation = [](int16_t, const int16_t*,
                                 char marker) { heard.push_back(std::string("line") + marker); },
        .computerMove = [](const SearchResult&) { heard.push_back("computerMove"); },
        .clock = [] { heard.push_back("clock"); },
    };
}

long Count(const std::string& report) { return std::count(heard.begin(), heard.end(), report); }

class SearchReportsTest : public SearchFixture {
protected:
    void TearDown() override {
        flags.showThinking = 0;
        platform::SetBreakMode(platform::BreakMode::Normal);
        SearchFixture::TearDown();
    }
};

TEST_F(SearchReportsTest, AShownSearchReportsItsStartEveryDepthItsLinesAndTheMovePlayed) {
    for (int16_t showThinking : {0, 1}) {
        SCOPED_TRACE(showThinking);
        const int16_t side = SetUpPosition(OPEN_GAME_FEN, DEPTH);
        flags.showThinking = showThinking;
        InstallRecordingReports();
        SelectMove(game, side, SEARCH_PLAY);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), "searchStarted");
        EXPECT_EQ(heard.back(), "computerMove");
        EXPECT_EQ(Count("depth "), DEPTH);
        EXPECT_EQ(Count("line."), DEPTH);  // the line of every finished iteration
        EXPECT_EQ(Count("currentMove") > 0, showThinking == 1);
        EXPECT_EQ(Count("message"), 0);
        // A shown search holds the break key only while it runs.
        EXPECT_EQ(platform::CurrentBreakMode(), platform::BreakMode::Normal);
    }
}

TEST_F(SearchReportsTest, ASilentSearchReportsNothingAndLeavesTheBreakToTheQuitQuestion) {
    const int16_t side = SetUpPosition(OPEN_GAME_FEN, DEPTH);
    flags.showThinking = 1;
    InstallRecordingReports();
    SelectMove(game, side, SEARCH_PONDER);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(platform::CurrentBreakMode(), platform::BreakMode::Normal);
}

TEST_F(SearchReportsTest, WithoutReportsTheSearchLeavesTheScreenAsItWas) {
    const int16_t side = SetUpPosition(OPEN_GAME_FEN, DEPTH);
    flags.showThinking = 1;
    platform::ResetScreen();
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_NE(game.gameRecord[game.gameCount].move, 0);  // the move was played all the same
    for (int row = 0; row < platform::ROWS; row++)
        EXPECT_EQ(platform::RowText(row), std::string(platform::COLUMNS, ' ')) << "row " << row;
}

}  // namespace
}  // namespace search_test
