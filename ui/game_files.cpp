// Stand-in until game files land: the commands that reach them say so on
// the status line.
#include "ui/game_files.h"

#include "display/board_display.h"
#include "driver/language.h"

namespace {
constexpr int MSG_NOT_AVAILABLE = 222;
void NotAvailable() { ShowMessage(Message(MSG_NOT_AVAILABLE)); }
}  // namespace

const char* parsePointer = "";

void SaveGame() { NotAvailable(); }
void LoadGame() { NotAvailable(); }
void LoadPosition() { NotAvailable(); }
void ListGame() { NotAvailable(); }
int16_t ParseGameFileMove(const char*, int16_t) { return 0; }
void SkipWord() {}
void SkipBlanks() {}
