// Test entry: the platform runs on its test doubles and the fixed tables
// and position codes are built once, as at program start-up.
#include <gtest/gtest.h>

#include "board/move_tables.h"
#include "driver/game_state.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::StartTestMode();
    InitDistanceTables();
    InitMoveTables();
    SeedRandom(1);
    FillHashCodes();
    return RUN_ALL_TESTS();
}
