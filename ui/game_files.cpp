// Stand-in until game files land.
#include "ui/game_files.h"

const char* parsePointer = "";

void SaveGame() {}
void LoadGame() {}
void LoadPosition() {}
void ListGame() {}
int16_t ParseGameFileMove(const char*, int16_t) { return 0; }
void SkipWord() {}
void SkipBlanks() {}
