// The language file reader and the message accessors.
#include "core/language.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/typed_text.h"
#include "platform/data_files.h"
#include "platform/platform.h"

char* messageTable[MESSAGE_COUNT];

namespace {

// fgets keeps 255 characters and the terminator; a longer line is read as two.
constexpr int LANGUAGE_LINE_SIZE = 256;
constexpr int CODE_LENGTH = 3;
// Positions of an entry line: "NNN:LLL:{text}".
constexpr int NUMBER_START = 0;
constexpr int FIRST_SEPARATOR = 3;
constexpr int CODE_START = 4;
constexpr int SECOND_SEPARATOR = 7;
constexpr int OPENING_BRACE = 8;
constexpr int TEXT_START = 9;
// Largest width or precision a message format may give (the texts go into
// bounded buffers; larger numbers only make printf fail).
constexpr int FORMAT_NUMBER_DIGITS = 3;
// Characters of a language code given on the command line that an error
// text repeats.
constexpr int SHOWN_CODE_LENGTH = 40;

// Ends the program once the error text is on the standard output.
[[noreturn]] void ExitAfterError() {
    std::fflush(stdout);
    platform::Exit(1);
}

[[noreturn]] void FailLanguageFile(const char* text) {
    std::fputs(text, stdout);
    ExitAfterError();
}

// The line is shown with its control characters replaced: a damaged file
// sends no escape sequence to the terminal.
[[noreturn]] void FailFormat(char* line) {
    ReplaceControlCharacters(line, std::strlen(line));
    std::printf("Langfile format error %s\n", line);
    ExitAfterError();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void ClearMessageTable() {
    for (char*& text : messageTable) {
        std::free(text);
        text = nullptr;
    }
}

// The last '}' at TEXT_START or later, or null.
char* FindClosingBrace(char* line, size_t length) {
    for (size_t i = length; i-- > TEXT_START;)
        if (line[i] == '}') return line + i;
    return nullptr;
}

void DropLineEnd(char* line) { line[std::strcspn(line, "\n")] = '\0'; }

// Backslash-n becomes a newline; any other backslash is dropped and the
// character after it is read as usual.
void DecodeEscapes(char* text) {
    char* out = text;
    for (const char* in = text; *in != '\0'; in++) {
        if (*in != '\\') {
            *out++ = *in;
        } else if (in[1] == 'n') {
            *out++ = '\n';
            in++;
        }
    }
    *out = '\0';
}

void StoreMessage(int number, const char* text) {
    size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy == nullptr) {
        std::perror("malloc");
        std::fflush(stderr);
        platform::Exit(0);
    }
    std::memcpy(copy, text, size);
    std::free(messageTable[number]);
    messageTable[number] = copy;
}

// The language being read: given on the command line or taken from the
// first entry. A given code longer than three characters is kept at four, so
// that it matches no language field.
struct ChosenLanguage {
    bool known = false;
    char code[CODE_LENGTH + 2] = {};
};

void ReadEntryLine(char* line, ChosenLanguage& chosen) {
    // Find the last '}' and cut the line there.
    size_t length = std::strlen(line);
    char* brace = FindClosingBrace(line, length);
    if (brace == nullptr) {
        // Too short to hold the brace position: the layout check names it.
        DropLineEnd(line);
        if (std::strlen(line) < TEXT_START) FailFormat(line);
        FailLanguageFile("{ error in cinstfile\n");
    }
    *brace = '\0';
    if (line[FIRST_SEPARATOR] != ':' || line[SECOND_SEPARATOR] != ':' || line[OPENING_BRACE] != '{') FailFormat(line);

    // Number and language fields; lines of other languages end here.
    char numberField[CODE_LENGTH + 1] = {};
    char codeField[CODE_LENGTH + 1] = {};
    std::memcpy(numberField, line + NUMBER_START, CODE_LENGTH);
    std::memcpy(codeField, line + CODE_START, CODE_LENGTH);
    if (!chosen.known) {
        std::memcpy(chosen.code, codeField, sizeof codeField);
        chosen.known = true;
    }
    if (std::strcmp(codeField, chosen.code) != 0) return;

    int32_t number = -1;
    ParseNumber(numberField, number);
    if (number < 0 || number >= MESSAGE_COUNT) FailLanguageFile("Langfile number error\n");
    char* text = line + TEXT_START;
    DecodeEscapes(text);
    StoreMessage(static_cast<int>(number), text);
}

bool IsFlag(char c) { return c != '\0' && std::strchr("-+ #0", c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips at most FORMAT_NUMBER_DIGITS digits; false when there are more.
bool SkipFormatNumber(const char*& p) {
    int digits = 0;
    while (IsDigit(*p)) {
        p++;
        if (++digits > FORMAT_NUMBER_DIGITS) return false;
    }
    return true;
}

// Reads the conversion after a '%' (p points past it) and gives its argument
// code, '\0' for "%%", which takes no argument, or '?' for a conversion that
// is not allowed.
char ReadConversion(const char*& p) {
    if (*p == '%') {
        p++;
        return '\0';
    }
    while (IsFlag(*p)) p++;
    if (!SkipFormatNumber(p)) return '?';
    if (*p == '.') {
        p++;
        if (!SkipFormatNumber(p)) return '?';
    }
    bool isLong = *p == 'l';
    bool isShort = *p == 'h';
    if (isLong) p++;
    if (isShort) p += p[1] == 'h' ? 2 : 1;
    char conversion = *p;
    if (conversion == '\0') return '?';
    p++;
    if (conversion == 's') return isLong || isShort ? '?' : 's';
    if (conversion == 'c') return isLong || isShort ? '?' : 'i';
    if (std::strchr("diouxX", conversion) != nullptr) return isLong ? 'l' : 'i';
    return '?';
}

}  // namespace

void LoadLanguageFile(const char* languageCode) {
    // Find and open the file (closed on every way out, also when a test
    // catches the exit).
    char path[platform::DATA_PATH_SIZE];
    std::unique_ptr<std::FILE, FileCloser> file;
    if (platform::FindDataFile(LANGUAGE_FILE_NAME, path, sizeof path)) file.reset(std::fopen(path, "r"));
    if (file == nullptr) {
        platform::ReportPlacesSearched(LANGUAGE_FILE_NAME, stderr);
        FailLanguageFile("NO LANGFILE\n");
    }
    ClearMessageTable();

    ChosenLanguage chosen;
    if (languageCode != nullptr) {
        std::strncpy(chosen.code, languageCode, CODE_LENGTH + 1);
        chosen.known = true;
    }
    // Every line that is not a comment is an entry.
    char line[LANGUAGE_LINE_SIZE];
    while (std::fgets(line, sizeof line, file.get()) != nullptr) {
        if (line[0] == '!') continue;
        ReadEntryLine(line, chosen);
    }
}

void RequireProgramMessages(const char* languageCode) {
    bool anyLoaded = false;
    for (const char* text : messageTable) anyLoaded = anyLoaded || text != nullptr;
    if (!anyLoaded && languageCode == nullptr) FailLanguageFile("Langfile has no texts\n");
    if (!anyLoaded) {
        char shown[SHOWN_CODE_LENGTH + 1];
        std::snprintf(shown, sizeof shown, "%s", languageCode);
        ReplaceControlCharacters(shown, std::strlen(shown));
        std::printf("Langfile has no language %s\n", shown);
        ExitAfterError();
    }
    std::string missing;
    for (Msg n : REQUIRED_MESSAGES) {
        if (messageTable[n] != nullptr) continue;
        missing += ' ';
        missing += std::to_string(n);
    }
    if (missing.empty()) return;
    std::printf("Langfile misses messages%s\n", missing.c_str());
    ExitAfterError();
}

const char* Message(Msg message) {
    if (message < 0 || message >= MESSAGE_COUNT || messageTable[message] == nullptr) return "";
    return messageTable[message];
}

char MessageChar(Msg message, int index) {
    if (index < 0) return ' ';
    const char* text = Message(message);
    for (int i = 0; i < index; i++)
        if (text[i] == '\0') return ' ';
    return text[index] == '\0' ? ' ' : text[index];
}

bool MessageFormatFits(const char* text, const char* signature) {
    const char* expected = signature;
    for (const char* p = text; *p != '\0';) {
        if (*p++ != '%') continue;
        char code = ReadConversion(p);
        if (code == '\0') continue;
        if (code == '?' || *expected != code) return false;
        expected++;
    }
    return *expected == '\0';
}
