// Answers to prompts, read as one console line at the cursor.
#include "display/answers.h"

#include "core/typed_text.h"
#include "display/screen.h"
#include "platform/platform.h"

namespace {

// Size of an answer buffer whose echo fits on the rest of the row.
int AnswerSize(int size) {
    int room = platform::EchoRoom() + 1;
    if (room < 1) room = 1;
    return room < size ? room : size;
}

}  // namespace

void ReadAnswerLine(char* buffer, int size) {
    if (platform::ReadConsoleLine(buffer, size) < 0) ExitProgram();
}

void ReadNumberAnswer(int32_t& variable) {
    char answer[ANSWER_LINE_SIZE];
    ReadAnswerLine(answer, AnswerSize(sizeof answer));
    ParseNumber(answer, variable);
}

void ReadNumberAnswer(int16_t& variable) {
    int32_t value = variable;
    ReadNumberAnswer(value);
    if (value > INT16_MAX) value = INT16_MAX;
    if (value < INT16_MIN) value = INT16_MIN;
    variable = static_cast<int16_t>(value);
}

void ReadWordAnswer(char* word, int size) {
    char answer[ANSWER_LINE_SIZE];
    ReadAnswerLine(answer, AnswerSize(sizeof answer));
    FirstWord(answer, word, size);
}
