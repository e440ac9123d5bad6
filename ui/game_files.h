// Saving, loading and listing game files; loading positions.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/messages.h"
#include "ui/save_files.h"

constexpr int FILE_NAME_OPTION_SIZE = 128;  // 127 characters and the terminator

// The names the command line gave for saving games (s option: no prompt
// then) and for the game listing (l option); empty when none was given.
extern char saveFileName[FILE_NAME_OPTION_SIZE];
extern char listFileName[FILE_NAME_OPTION_SIZE];

void SaveGame();
// Whether the file holds a game file of this program (in any language).
bool IsGameFile(std::FILE* file);
// Loads the game of an open game file (null: one that could not be opened),
// or refuses it with the game in progress kept and the reason on the status
// line.
void LoadGameFile(std::FILE* file);
void LoadPosition();
void ListGame();
// The move word of a move in a game file: coordinates (e2e4, a7a8q) or the
// castling words o-o and o-o-o of side; 0 when the text names no move.
int16_t ParseGameFileMove(const char* text, int16_t side);
