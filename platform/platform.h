// Our stand-in for the PC video and keyboard services, the console, the
// clock and the break signal. The screen is an 80x25 cell buffer that a
// renderer copies to the terminal; tests read the buffer directly.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr int COLUMNS = 80;
constexpr int ROWS = 25;

// A cell's attribute is the video service's: the letter's colour in the low
// four bits, the background's in the high four (0 black, 1 blue, 2 green,
// 4 red, 6 brown, 7 grey; bit 3 makes the letter bright, bit 7 the
// background). 0x07 shows as the terminal's normal video and 0x70 as its
// reverse video; every other attribute as its two colours.
struct Cell {
    uint8_t ch;  // code page 437 byte
    uint8_t attribute;
};

// --- Screen (0-based column and row, as the video service takes them) -----
void SetCursor(int column, int row);
void GetCursor(int& column, int& row);
// Blanks the window with the attribute.
void BlankWindow(int top, int left, int bottom, int right, uint8_t attribute);
// Writes ch with attribute count times from the cursor on; the cursor stays.
void WriteCharAttribute(uint8_t ch, uint8_t attribute, int count);
void Bell();
// Writes ch with attribute at the cursor and advances it, continuing at the
// start of the next row after the last column (the row below the screen
// takes no writes).
void WriteCharAdvance(uint8_t ch, uint8_t attribute);
// Moves the cursor one column back (never off the row's start) and blanks
// the cell there with attribute.
void EraseBackward(uint8_t attribute);
const Cell& CellAt(int column, int row);
// Row text as UTF-8 (shades as U+2591/U+2593), for tests and diagnostics.
std::string RowText(int row);
// The cells of the whole screen, kept while something is drawn over them
// and put back after (the cursor is not part of them).
struct ScreenCells {
    Cell cells[ROWS][COLUMNS];
};
ScreenCells CopyOfScreen();
void PutBackScreen(const ScreenCells& screen);
// Sends the changed cells to the terminal (the points where output is flushed).
void Flush();
// The attribute that console line input echoes with; the screen primitives
// keep it in step with their text attribute.
void SetConsoleAttribute(uint8_t attribute);

// --- Terminal --------------------------------------------------------------
// Installs the break, SIGTERM and SIGHUP handlers; when standard input and
// output are a terminal also enters raw mode and the alternate screen and
// handles resize, suspend, continue and fatal signals. SIGTERM and SIGHUP
// end the program with exit code 128 + signal, terminal restored.
void StartTerminal();
// Restores the terminal (idempotent); called on every way out.
void RestoreTerminal();
// Whether colours may be shown: not when NO_COLOR is set to anything, nor
// without a terminal type or on a "dumb" one (TERM).
bool TerminalShowsColors();
// The words shown (followed by the size needed) on a terminal smaller than 80x25.
void SetSizeNotice(const char* text);
// Orderly end: restores the terminal and exits with code (tests: throws ProgramExit).
[[noreturn]] void Exit(int code);

// --- Keyboard (BIOS-style key words: scan code high byte, character low) ---
constexpr uint16_t KEY_ENTER = 0x1C0D;
constexpr uint16_t KEY_BACKSPACE = 0x0E08;
constexpr uint16_t KEY_ALT_X = 0x2D00;
// Waits for a key. End of input ends the program in an orderly way (exit
// code 0). A pending break is answered (the break callback) before waiting
// and as soon as it arrives during the wait; the cursor and the console
// attribute are kept across the answer.
uint16_t ReadKey();
// Waits up to timeoutMs milliseconds for a key without consuming it, as
// ReadKey waits (a pending break is answered first); true when input has
// come, false when the time is up or a break ended the wait. In test mode
// the queued keys count as come.
bool WaitForKey(int timeoutMs);
// Polls without blocking or consuming.
bool KeyWaiting();
// While a hook is set, KeyWaiting asks it instead of polling the terminal.
void SetKeyWaitingHook(bool (*hook)());
// Cells an echo may fill from the cursor on: up to the last column of the
// cursor's row but one, so that typing never wraps onto the row below.
int EchoRoom();
// Reads one line at the cursor: printable characters are kept, Backspace
// edits, Enter ends, other keys are ignored; at most size - 1 characters are
// kept (further keys are ignored). Only the kept characters that fit on the
// cursor's row (EchoRoom) are echoed. Returns the length, or -1 when Alt-X
// ended the line (the buffer holds what was typed before it).
int ReadConsoleLine(char* buffer, int size);

// --- Clock -----------------------------------------------------------------
// Centiseconds since program start: whole seconds in the console program,
// finer after UseMillisecondClock.
int32_t ClockCentiseconds();
void UseMillisecondClock();
// Calendar time in whole seconds.
int64_t CalendarSeconds();

// --- Break signal (Ctrl-C) -------------------------------------------------
// Normal: a break waits for the main thread's next key wait, which answers
// it (the break callback). Search: a break calls the search's callback,
// which stops the search, and the mode returns to Normal, so that the next
// break is answered. SearchThenAnswer: both, the search's callback and the
// answer at the next key wait (a search on the user's time, at the prompt).
enum class BreakMode { Normal, Search, SearchThenAnswer };
void SetBreakMode(BreakMode mode);
BreakMode CurrentBreakMode();
// Called by the main thread when a break is answered.
void SetBreakCallback(void (*callback)());
// Called inside the signal handler when a break arrives in a search mode.
// The callback must be async-signal-safe (lock-free atomics only).
void SetSearchBreakCallback(void (*callback)());
// The SIGINT handler itself (async-signal-safe); tests call it directly.
void BreakSignalHandler(int signal);
// Whether a break arrived in Normal mode and waits for its answer.
bool BreakPending();

// --- Test doubles ----------------------------------------------------------
struct ProgramExit {
    int code;
};
// No terminal, keys from a queue, a settable clock, Exit throws ProgramExit.
void StartTestMode();
void PushKey(uint16_t key);
void PushText(const char* text);  // characters as keys; '\n' gives Enter
// A break (Ctrl-C) that arrives once the keys pushed before it have been read.
void PushBreak();
void ClearKeys();
void SetClockCentiseconds(int32_t value);
void SetCalendarSeconds(int64_t value);
// Blanks the whole buffer and homes the cursor (between tests).
void ResetScreen();

}  // namespace platform
