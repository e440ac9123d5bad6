// Stand-in until the platform layer lands.
#include "platform/platform.h"

#include <cstdlib>
#include <ctime>

namespace platform {

// The cursor is the only state that changes here; the cells start zeroed and no function writes
// them, so CellAt gives character 0 with attribute 0. Rows are the first index.
static Cell cells[ROWS][COLUMNS];
static int cursorColumn, cursorRow;

// Stored as given, without clamping, so GetCursor returns exactly these values.
void SetCursor(int column, int row) {
    cursorColumn = column;
    cursorRow = row;
}
void GetCursor(int& column, int& row) {
    column = cursorColumn;
    row = cursorRow;
}
void BlankWindow(int, int, int, int, uint8_t) {}
void WriteCharAttribute(uint8_t, uint8_t, int) {}
void Bell() {}
// The indices are not checked: column must be 0..79 and row 0..24.
const Cell& CellAt(int column, int row) { return cells[row][column]; }
std::string RowText(int) { return ""; }
void Flush() {}
void StartTerminal() {}
void RestoreTerminal() {}
void Exit(int code) {
    RestoreTerminal();
    std::exit(code);
}
// Needs no return value because Exit is declared noreturn.
uint16_t ReadKey() { Exit(0); }
bool KeyWaiting() { return false; }
// Gives an empty line at once; buffer must have room for the terminator, since size is not looked
// at.
int ReadConsoleLine(char* buffer, int) {
    buffer[0] = '\0';
    return 0;
}
int32_t ClockCentiseconds() { return 0; }
void UseMillisecondClock() {}
int64_t CalendarSeconds() { return static_cast<int64_t>(std::time(nullptr)); }
void SetBreakMode(BreakMode) {}
void SetBreakCallback(void (*)()) {}
void StartTestMode() {}
void PushKey(uint16_t) {}
void PushText(const char*) {}
void ClearKeys() {}
void SetClockCentiseconds(int32_t) {}
void SetCalendarSeconds(int64_t) {}
void ResetScreen() {}

}  // namespace platform
