// The files the program writes games into: the name asked at the prompt,
// the question before a file of another kind is replaced, opening to
// replace or to add at the end, and closing with the check that everything
// written reached the file.
#include "ui/save_files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/language.h"
#include "core/typed_text.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "display/screen.h"

bool AskFileName(Msg defaultName, char* name, Msg prompt) {
    ShowMessage(Message(prompt));
    FlushOutput();
    char answer[FILE_NAME_SIZE + 2];
    ReadAnswerLine(answer, sizeof answer);
    char word[FILE_NAME_SIZE + 2];
    FirstWord(answer, word, sizeof word);
    size_t length = std::strlen(word);
    if (length >= FILE_NAME_SIZE) return false;
    if (length == 0) std::snprintf(name, FILE_NAME_SIZE, "%s", Message(defaultName));
    else std::memcpy(name, word, length + 1);
    return name[0] != '\0';
}

namespace {

// Whether an existing file that holds something else than the kind to be
// written may be replaced: the user is asked. An empty or missing file, and
// anything but a plain file (a device, a pipe), is simply written: only a
// plain file is read to see what it holds.
bool MayReplace(const char* name, bool (*holdsKind)(std::FILE* file)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) return true;
    std::FILE* existing = std::fopen(name, "r");
    if (existing == nullptr) return true;
    const bool empty = std::fgetc(existing) == EOF;
    std::rewind(existing);
    const bool ours = empty || holdsKind(existing);
    std::fclose(existing);
    if (ours) return true;
    ShowMessage(Message(MSG_REPLACE_OTHER_FILE));
    FlushOutput();
    char answer[ANSWER_LINE_SIZE];
    ReadWordAnswer(answer, sizeof answer);
    return answer[0] != '\0' && answer[0] == MessageChar(MSG_YES_WORD, 0);
}

// A PGN file grows by the game at its end, after a blank line; a file
// that is not there yet is made.
std::FILE* OpenForAppending(const char* name) {
    std::FILE* file = std::fopen(name, "a+");
    if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return file;
    const long size = std::ftell(file);
    int last = '\n', beforeLast = '\n';
    if (size >= 2 && std::fseek(file, size - 2, SEEK_SET) == 0) {
        beforeLast = std::fgetc(file);
        last = std::fgetc(file);
    } else if (size == 1 && std::fseek(file, 0, SEEK_SET) == 0) {
        last = std::fgetc(file);
    }
    std::fseek(file, 0, SEEK_END);
    if (size > 0 && last != '\n') std::fputc('\n', file);
    if (size > 0 && (last != '\n' || beforeLast != '\n')) std::fputc('\n', file);
    return file;
}

}  // namespace

std::FILE* OpenSaveFile(const char* givenName, Msg defaultName, Msg prompt, SaveInto kind,
                        bool (*holdsKind)(std::FILE* file)) {
    char name[FILE_NAME_SIZE];
    std::FILE* file = nullptr;
    bool named = true;
    if (givenName[0] != '\0') std::snprintf(name, sizeof name, "%s", givenName);
    else named = AskFileName(defaultName, name, prompt);
    if (named && !MayReplace(name, holdsKind)) {
        ShowMessage(Message(MSG_FILE_KEPT));
        return nullptr;
    }
    if (named) file = kind == SaveInto::PgnFile ? OpenForAppending(name) : std::fopen(name, "w");
    if (file == nullptr) ShowMessage(Message(MSG_SAVE_FAILED));
    return file;
}

bool CloseWrittenFile(std::FILE* file) {
    const bool written = std::ferror(file) == 0;
    return std::fclose(file) == 0 && written;
}
