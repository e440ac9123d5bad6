// Answers to prompts, read as one console line at the cursor.
#pragma once

#include <cstdint>

constexpr int ANSWER_LINE_SIZE = 80;  // 79 characters and the terminator

// One console line at the cursor, as platform::ReadConsoleLine reads it;
// Alt-X ends the program there, as at the command line.
void ReadAnswerLine(char* buffer, int size);
// Answers to prompts, read as one console line at the cursor, no longer
// than the rest of the cursor's row (the echo never wraps). A number
// answer that is not a number leaves the variable unchanged; a number beyond
// the variable's range is held at the nearest end of it.
void ReadNumberAnswer(int16_t& variable);
void ReadNumberAnswer(int32_t& variable);
// The first blank-delimited word of the answer (at most 79 characters), or
// an empty word.
void ReadWordAnswer(char* word, int size);
