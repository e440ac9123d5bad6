// Answers to prompts, read as one console line at the cursor.
#include "display/answers.h"

#include <cerrno>
#include <cstdlib>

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

bool ParseNumber(const char* text, int32_t& value, const char** end) {
    char* after = nullptr;
    errno = 0;
    long number = std::strtol(text, &after, 10);
    if (after == text) return false;
    if (end) *end = after;
    if (errno == ERANGE || number > INT32_MAX) number = number < 0 ? INT32_MIN : INT32_MAX;
    if (number < INT32_MIN) number = INT32_MIN;
    value = static_cast<int32_t>(number);
    return true;
}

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
    const char* start = answer;
    while (*start == ' ' || *start == '\t') start++;
    int length = 0;
    while (length + 1 < size && start[length] != '\0' && start[length] != ' ' && start[length] != '\t') {
        word[length] = start[length];
        length++;
    }
    if (size > 0) word[length] = '\0';
}
