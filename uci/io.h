// Protocol input and output: every line written is flushed at once; lines
// are read from standard input without blocking the search, with a bounded
// buffer of our own.
#pragma once

#include <cstddef>
#include <string>

namespace uci {

constexpr size_t MAX_LINE_LENGTH = 1 << 16;  // longer lines are dropped whole
constexpr size_t READ_CHUNK = 4096;

// Keeps the protocol's own copy of standard output and sends what the rest
// of the program might print to standard output nowhere.
void OpenProtocolOutput();
// Writes one formatted line and flushes it. When the interface has gone
// (the write fails), the engine ends.
void Send(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Ends the program, with exit code 0; a search's helper threads end first.
[[noreturn]] void EndEngine();

enum class LineStatus { Line, NoLine, End };

// Next complete line, without its line end. With wait false it never blocks
// (NoLine when nothing complete is waiting); End once the input is closed and
// every line has been handed out. Lines over MAX_LINE_LENGTH are dropped and
// counted in TakeDroppedLineCount.
LineStatus NextLine(std::string& line, bool wait);
int TakeDroppedLineCount();

}  // namespace uci
