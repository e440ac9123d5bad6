// The playing-level menu: ten levels of moves and minutes, the answer
// typed at its prompt.
#include "ui/level_menu.h"

#include "core/language.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "search/search.h"
#include "search/time_control.h"

namespace {

// Where the menu stands, its levels, and the one an answer outside them gives.
constexpr int LEVEL_TITLE_COLUMN = 32;
constexpr int LEVEL_TITLE_ROW = 2;
constexpr int LEVEL_COLUMN = 20;
constexpr int LEVEL_FIRST_ROW = 4;
constexpr int LEVEL_PROMPT_ROW = 17;
constexpr int LEVEL_COUNT = 10;
constexpr int LEVEL_PRESET = 1;
struct Level {
    int16_t moves;
    int16_t minutes;
    Msg menuLine;
};
constexpr Level levels[LEVEL_COUNT] = {{60, 5, MSG_LEVEL_1},   {60, 15, MSG_LEVEL_2}, {60, 30, MSG_LEVEL_3},
                                       {40, 30, MSG_LEVEL_4},  {40, 60, MSG_LEVEL_5}, {40, 120, MSG_LEVEL_6},
                                       {40, 240, MSG_LEVEL_7}, {1, 15, MSG_LEVEL_8},  {1, 60, MSG_LEVEL_9},
                                       {1, 600, MSG_LEVEL_10}};

}  // namespace

void SelectLevel() {
    // The menu.
    ClearScreen();
    GotoXY(LEVEL_TITLE_COLUMN, LEVEL_TITLE_ROW);
    ScreenPuts(Message(MSG_LEVEL_TITLE));
    for (int i = 0; i < LEVEL_COUNT; i++) {
        GotoXY(LEVEL_COLUMN, LEVEL_FIRST_ROW + i);
        ScreenPuts(Message(levels[i].menuLine));
    }
    // The answer picks a level; anything else keeps the first one.
    Level chosen = levels[LEVEL_PRESET - 1];
    moveOverhead = 0;
    tcSeconds = 0;
    GotoXY(LEVEL_COLUMN, LEVEL_PROMPT_ROW);
    ScreenPuts(Message(MSG_LEVEL_PROMPT));
    FlushOutput();
    int32_t choice = 0;
    ReadNumberAnswer(choice);
    if (choice >= 1 && choice <= LEVEL_COUNT) chosen = levels[choice - 1];
    tcMoves = chosen.moves;
    tcMinutes = chosen.minutes;
    // Load the clocks and draw the game; the next new games keep the level.
    timeControlOn = tcMoves > 0 ? 1 : 0;
    KeepTimeControl();
    SetTimeControl(game);
    ClearScreen();
    UpdateDisplay(0, 0, 1, 0);
}
