// Helpers shared by the tests: positions, the language file, square names
// and coordinate moves, and whole files.
#pragma once

#include <cstdint>
#include <string>

#include "board/fen.h"  // START_FEN, for the tests

// Sets up a FEN position (failing the test on a bad FEN); returns the side to move.
int16_t SetupTestPosition(const char* fen);
// Loads a language of data/zembrook.lan from the source tree into
// messageTable (null: the first language, English).
void LoadTestLanguage(const char* languageCode = nullptr);

// Square number of a name such as "e4": "a1" = 0 .. "h8" = 63. Written here
// by hand, so that the tests do not lean on the program's own notation.
constexpr int16_t Sq(const char* name) { return static_cast<int16_t>((name[1] - '1') * 8 + (name[0] - 'a')); }
// Name of a square number.
inline std::string SquareName(int square) {
    return std::string{static_cast<char>('a' + (square & 7)), static_cast<char>('1' + (square >> 3))};
}
// Move word of a coordinate move such as "e2e4": the from-square in the high
// byte, the to-square in the low one.
constexpr int16_t Mv(const char* move) { return static_cast<int16_t>(Sq(move) << 8 | Sq(move + 2)); }

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::string& name);
// Writes the bytes as the whole file.
void WriteFile(const std::string& name, const std::string& bytes);
bool FileExists(const std::string& name);
