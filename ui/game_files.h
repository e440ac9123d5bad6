// Saving, loading and listing games; loading positions.
#pragma once

#include <cstdint>

extern const char* parsePointer;

void SaveGame();
void LoadGame();
void LoadPosition();
void ListGame();
int16_t ParseGameFileMove(const char* text, int16_t side);
void SkipWord();
void SkipBlanks();
