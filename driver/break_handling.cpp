// The break key (Ctrl-C) outside a search. The platform's signal handler
// only records the break, and the main thread runs BreakHandler at its next
// key wait. During a search the search's own break handler stops it
// (search/search.h).
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/language.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "driver/program.h"
#include "platform/platform.h"

namespace {

// The first whitespace-delimited word of line, cut off in place.
char* FirstWord(char* line) {
    while (*line != '\0' && std::isspace(static_cast<unsigned char>(*line))) line++;
    char* end = line;
    while (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end))) end++;
    *end = '\0';
    return line;
}

}  // namespace

void InstallBreakHandler() {
    platform::SetBreakMode(platform::BreakMode::Normal);
    platform::SetBreakCallback(BreakHandler);
}

void BreakHandler() {
    ShowMessage(Message(MSG_QUIT_QUESTION));
    std::fflush(stdout);
    platform::Flush();
    char answer[ANSWER_LINE_SIZE];
    ReadAnswerLine(answer, sizeof answer);
    const char* word = FirstWord(answer);
    const char* quitWord = Message(MSG_QUIT_WORD);
    // An empty answer never confirms, even when the quit word is missing.
    if (word[0] != '\0' && std::strcmp(word, quitWord) == 0) ExitProgram();
    InstallBreakHandler();
}
