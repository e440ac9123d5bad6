// Reading the screen buffer in the program's 1-based columns and rows, and
// setting up the game for the interface tests.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/language.h"
#include "display/board_display.h"
#include "platform/glyphs.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "tests/display/color_environment.h"
#include "tests/support/test_support.h"
#include "ui/pgn.h"

// The cell bytes a UTF-8 text takes on the screen.
inline std::string CellBytes(const char* text) {
    std::string cells;
    while (*text != '\0') cells += static_cast<char>(platform::NextCellByte(text));
    return cells;
}

// Character and attribute of the cell at a 1-based column and row.
inline unsigned char CharAt(int column, int row) { return platform::CellAt(column - 1, row - 1).ch; }
inline uint8_t AttributeAt(int column, int row) { return platform::CellAt(column - 1, row - 1).attribute; }

// The raw bytes of length cells from a column on.
inline std::string TextAt(int column, int row, int length) {
    std::string text;
    for (int i = 0; i < length && column + i <= platform::COLUMNS; i++) {
        text += static_cast<char>(CharAt(column + i, row));
    }
    return text;
}

// The rest of a row from a column on, trailing blanks removed.
inline std::string RowFrom(int column, int row) {
    std::string text = TextAt(column, row, platform::COLUMNS - column + 1);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The text at a place must be exactly the expected one, blanks included.
#define EXPECT_TEXT_AT(column, row, expected)                                                             \
    EXPECT_EQ(TextAt(column, row, static_cast<int>(std::string(expected).size())), std::string(expected)) \
        << "at " << (column) << "," << (row)

// The status line (row 6 from column 43).
inline std::string StatusLine() { return RowFrom(43, 6); }

// A message formatted with the given arguments, as the program shows it.
template <typename... Args>
std::string Formatted(Msg message, Args... args) {
    char text[256];
    FormatMessage(text, sizeof text, message, args...);
    std::string result = text;
    result.erase(result.find_last_not_of(' ') + 1);
    return result;
}

// The level menu's lines, for the answers 1 to 10.
inline constexpr Msg LEVEL_MENU_LINES[] = {MSG_LEVEL_1, MSG_LEVEL_2, MSG_LEVEL_3, MSG_LEVEL_4, MSG_LEVEL_5,
                                           MSG_LEVEL_6, MSG_LEVEL_7, MSG_LEVEL_8, MSG_LEVEL_9, MSG_LEVEL_10};

// A new game from a FEN position with the language file loaded, the colour
// names set, no clocks running, a blank screen that shows the engine's
// reports as the program's does, and no keys waiting; the user plays the
// side to move.
inline void StartInterfaceTest(const char* fen = START_FEN) {
    static bool languageLoaded = false;
    if (!languageLoaded) {
        LoadTestLanguage();
        languageLoaded = true;
    }
    int16_t side = SetupTestPosition(fen);
    SetColorOnMove(game, side);
    opponentColor = side;
    computerColor = static_cast<int16_t>(side ^ 1);
    sideToMove = side;
    colorNames[WHITE] = Message(MSG_WHITE_NAME);
    colorNames[BLACK] = Message(MSG_BLACK_NAME);
    timeControlOn = 0;
    fixedMoveTime = 0;
    elapsedTime = 0;
    platform::SetClockCentiseconds(0);
    platform::SetCalendarSeconds(0);
    clockStart = 0;
    platform::ClearKeys();
    keyStoppedSearch = false;
    ForgetPgnTags();  // a game loaded by an earlier test is not this one
    platform::ResetScreen();
    InstallScreenReports();
}
