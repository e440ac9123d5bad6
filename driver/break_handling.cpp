// The break key (Ctrl-C) outside a search. The platform's signal handler
// only records the break, and the main thread runs BreakHandler at its next
// key wait. During a search the search's own break handler stops it
// (search/search.h).
#include <cstdio>
#include <cstring>

#include "core/language.h"
#include "core/typed_text.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "driver/program.h"
#include "platform/platform.h"

namespace {

// Asks whether to quit; the quit word ends the program. Any other answer
// puts back what the question covered, so that the interrupted prompt, its
// answer typed so far, or the menu stands as it was (the platform puts the
// cursor back).
void BreakHandler() {
    const KeptScreen kept;
    ShowMessage(Message(MSG_QUIT_QUESTION));
    std::fflush(stdout);
    platform::Flush();
    char answer[ANSWER_LINE_SIZE];
    ReadAnswerLine(answer, sizeof answer);
    char word[ANSWER_LINE_SIZE];
    FirstWord(answer, word, sizeof word);
    const char* quitWord = Message(MSG_QUIT_WORD);
    // An empty answer never confirms, even when the quit word is missing.
    if (word[0] != '\0' && std::strcmp(word, quitWord) == 0) ExitProgram();
    kept.PutBack();
    InstallBreakHandler();
}

}  // namespace

void InstallBreakHandler() {
    platform::SetBreakMode(platform::BreakMode::Normal);
    platform::SetBreakCallback(BreakHandler);
}
