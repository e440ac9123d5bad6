// Test entry: the platform runs on its test doubles and the fixed tables
// and position codes are built once, as at program start-up. Every test
// starts with no engine reports installed, the strong search's line report
// included, whatever the test before it installed. Each test process works
// in a scratch directory of its own, so tests that write files never race
// when ctest runs them in parallel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/reports.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/start_up.h"
#include "strong/strong_search.h"

namespace {

class NoReportsAtTestStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engineReports = EngineReports{};
        strongLineReport = nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new NoReportsAtTestStart);
    namespace fs = std::filesystem;
    const fs::path scratch = fs::current_path() / ("scratch-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    fs::current_path(scratch);

    // The data places are the tests' own: nothing from the caller's
    // environment (the installed data directory is unset in test mode).
    unsetenv(platform::DATA_DIRECTORY_VARIABLE);
    platform::StartTestMode();
    StartEngineTables(game);
    int result = RUN_ALL_TESTS();

    fs::current_path(scratch.parent_path());
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return result;
}
