// Stand-in until undo, the editor and the speed tests land: the commands
// that reach them say so on the status line.
#include "ui/editing.h"

#include "display/board_display.h"
#include "driver/language.h"

namespace {
constexpr int MSG_NOT_AVAILABLE = 222;
void NotAvailable() { ShowMessage(Message(MSG_NOT_AVAILABLE)); }
}  // namespace

void TakeBack() { NotAvailable(); }
void EditBoard() { NotAvailable(); }
void RunGeneratorTest(void (*)(int16_t, int16_t), int16_t) {}
void RunScoringTest(int16_t (*)(int16_t), int16_t) {}
void RunSpeedTests() { NotAvailable(); }
