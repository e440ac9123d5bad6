/*
 * Prepares shared state for the tests and gives them plain file access. Positions and language
 * texts go into the program's globals, so a later call replaces what an earlier one left there.
 * The language loader works by moving the process into the source tree's data directory and back,
 * while the file functions take relative names from whatever directory is current.
 */
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "board/fen.h"
#include "core/game_state.h"
#include "core/language.h"
#include "search/search.h"
#include "search/start_up.h"

int16_t SetupTestPosition(const char* fen) {
    StartQuietGame(game);
    int16_t side = WHITE;
    char error[128] = "";
    bool ok = SetupFen(game, fen, side, error, sizeof error);
    // A non-fatal check, since gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(ok) << fen << ": " << error;
    return side;
}

void LoadTestLanguage(const char* languageCode) {
    char previous[4096];
    if (getcwd(previous, sizeof previous) == nullptr) return;
    std::string dataDir = std::string(ZEMBROOK_SOURCE_DIR) + "/data";
    if (chdir(dataDir.c_str()) != 0) return;
    LoadLanguageFile(languageCode);
    // Reloading frees the earlier texts: point the names at the new ones.
    colorNames[WHITE] = Message(MSG_WHITE_NAME);
    colorNames[BLACK] = Message(MSG_BLACK_NAME);
    game.drawMessage = "";
    if (chdir(previous) != 0) return;
}

std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

bool FileExists(const std::string& name) { return std::ifstream(name).good(); }
