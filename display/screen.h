// Screen primitives on the 80x25 text screen: 1-based columns and rows; the
// orderly end of the program.
#pragma once

#include <cstdint>

#include "core/language.h"

constexpr uint8_t NORMAL_VIDEO = 0x07;
constexpr uint8_t REVERSE_VIDEO = 0x70;
constexpr int SCREEN_BUFFER_SIZE = 256;

extern uint8_t textAttribute;
extern char screenBuffer[SCREEN_BUFFER_SIZE];

void GotoXY(int column, int row);
void ClearScreen();
void ClearToEol();
void SetReverseVideo();
void SetNormalVideo();
// Any cell attribute, colours included (platform/platform.h).
void SetTextAttribute(uint8_t attribute);
int PutChar(int ch);
// Program-owned formats only; texts over 255 characters are cut.
int ScreenPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes a UTF-8 text character by character, one cell each; the count of
// characters written is returned.
int ScreenPuts(const char* text);
// The orderly end of the program: the cursor goes to the start of row 24,
// the terminal is restored and the exit code is 0.
[[noreturn]] void ExitProgram();

// A message formatted with checked arguments (see FormatMessage).
template <typename... Args>
int ScreenPrintMessage(Msg message, Args... args) {
    char text[SCREEN_BUFFER_SIZE];
    FormatMessage(text, sizeof text, message, args...);
    return ScreenPuts(text);
}
