// Reading the screen buffer in the program's 1-based columns and rows, and
// setting up the game for the interface tests.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/language.h"
#include "display/board_display.h"
#include "platform/platform.h"
#include "search/time_control.h"
#include "tests/support/test_support.h"

// Character and attribute of the cell at a 1-based column and row.
inline unsigned char CharAt(int column, int row) {
    return platform::CellAt(column - 1, row - 1).ch;
}
inline uint8_t AttributeAt(int column, int row) {
    return platform::CellAt(column - 1, row - 1).attribute;
}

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
#define EXPECT_TEXT_AT(column, row, expected)                                             \
    EXPECT_EQ(TextAt(column, row, static_cast<int>(std::string(expected).size())), \
              std::string(expected))                                                      \
        << "at " << (column) << "," << (row)

// The status line (row 6 from column 43).
inline std::string StatusLine() { return RowFrom(43, 6); }

// Message n formatted with the given arguments, as the program shows it.
template <typename... Args>
std::string Formatted(int n, Args... args) {
    char text[256];
    FormatMessage(text, sizeof text, n, args...);
    std::string result = text;
    result.erase(result.find_last_not_of(' ') + 1);
    return result;
}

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
    SetColorOnMove(side);
    opponentColor = side;
    computerColor = static_cast<int16_t>(side ^ 1);
    sideToMove = side;
    colorNames[WHITE] = Message(118);
    colorNames[BLACK] = Message(119);
    timeControlOn = 0;
    fixedMoveTime = 0;
    elapsedTime = 0;
    platform::SetClockCentiseconds(0);
    platform::SetCalendarSeconds(0);
    clockStart = 0;
    platform::ClearKeys();
    platform::ResetScreen();
    InstallScreenReports();
}
