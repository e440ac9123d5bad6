// The files the program writes games into.
#pragma once

#include <cstdio>

#include "core/messages.h"

constexpr int FILE_NAME_SIZE = 256;  // 255 characters and the terminator

// Reads a file name at the prompt into name (FILE_NAME_SIZE characters); an
// empty answer gives the default message's text. False for an answer too
// long to be a name.
bool AskFileName(Msg defaultName, char* name, Msg prompt = MSG_FILE_NAME_PROMPT);
// What a file is saved as: a game file replaces the file; a PGN file adds
// the game at the end of an existing PGN file, as PGN databases hold games.
enum class SaveInto { GameFile, PgnFile };
// Opens for writing the file givenName names, or, when it is empty, the one
// named at the prompt. An existing file that holds something else than the
// kind written (holdsKind says which do) is replaced only when the user
// answers yes; a no keeps it
// (the status line says so) and gives null. When opening fails, or the
// answer is too long to be a name, the status line says the save failed and
// the result is null.
std::FILE* OpenSaveFile(const char* givenName, Msg defaultName, Msg prompt, SaveInto kind,
                        bool (*holdsKind)(std::FILE* file));
// Closes a written file; false when anything written did not reach it.
bool CloseWrittenFile(std::FILE* file);
