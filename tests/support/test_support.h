// Helpers shared by the tests.
#pragma once

#include <cstdint>

// Sets up a FEN position (failing the test on a bad FEN); returns the side to move.
int16_t SetupTestPosition(const char* fen);
// Loads a language of data/zembrook.lan from the source tree into
// messageTable (null: the first language, English).
void LoadTestLanguage(const char* languageCode = nullptr);
