// The user's turn: reading command lines and carrying them out.
#pragma once

#include <cstdint>

constexpr int COMMAND_LINE_SIZE = 80;  // 79 characters and the terminator

void ReadCommand();
// 0 for a line ended by Enter, -1 for Alt-X.
int16_t ReadLine(char* buffer);
