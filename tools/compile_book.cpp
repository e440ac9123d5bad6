// zembrook-compile-book <text book> <compiled book>: compiles the text
// opening book into the compiled book the programs read, as they would at
// run time, so that the build can install it ready-made beside the text book.
// A book move that does not fit its position is kept, as the programs keep
// it, and reported on the standard error stream: in the words of the
// language file when the data places hold one, else by their number.
#include <cstdio>
#include <cstring>

#include "book/book.h"
#include "book/book_file.h"
#include "core/language.h"
#include "core/reports.h"
#include "platform/data_files.h"
#include "search/search.h"
#include "search/start_up.h"

namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int REPORT_SIZE = 256;

// Every report of the compile but its progress, each control character
// (of a book line's title, say) shown as '?' so that none reaches the
// terminal.
void ShowOnErrorStream(const char* text) {
    char progress[REPORT_SIZE];
    FormatMessage(progress, sizeof progress, MSG_BOOK_PROGRESS, static_cast<int>(bookEntryCount), BOOK_SIZE);
    if (text[0] == '\0' || std::strcmp(text, progress) == 0) return;
    std::fputs("zembrook-compile-book: ", stderr);
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        std::fputc(byte < ' ' || byte == 0x7F ? '?' : byte, stderr);
    }
    std::fputc('\n', stderr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zembrook-compile-book <text book> <compiled book>\n");
        return EXIT_USAGE;
    }
    const char* textBook = argv[1];
    const char* compiledBook = argv[2];
    char languagePath[platform::DATA_PATH_SIZE];
    if (platform::FindDataFile(LANGUAGE_FILE_NAME, languagePath, sizeof languagePath)) LoadLanguageFile(nullptr);
    engineReports.message = ShowOnErrorStream;
    // The position keys of the book records are those the programs use.
    if (!StartEngineTables(game)) {
        std::fprintf(stderr, "zembrook-compile-book: not enough memory\n");
        return EXIT_FAILED;
    }
    if (!CompileTextBookFile(game, textBook)) {
        std::fprintf(stderr, "zembrook-compile-book: %s cannot be read or holds no book move\n", textBook);
        return EXIT_FAILED;
    }
    if (!WriteCompiledBook(compiledBook)) {
        std::fprintf(stderr, "zembrook-compile-book: %s cannot be written\n", compiledBook);
        return EXIT_FAILED;
    }
    if (bookErrorCount > 0)
        std::fprintf(stderr, "zembrook-compile-book: %d book moves of %s do not fit their position\n",
                     static_cast<int>(bookErrorCount), textBook);
    std::printf("%s: %d book records from %s\n", compiledBook, static_cast<int>(bookEntryCount), textBook);
    return 0;
}
