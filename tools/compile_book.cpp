// zembrook-compile-book <text book> <compiled book>: compiles the text
// opening book into the compiled book the programs read, as they would at
// run time, so that the build can install it ready-made beside the text book.
// A book move that does not fit its position is named on the standard error
// stream and kept, as the programs keep it.
#include <cstdio>

#include "book/book.h"
#include "book/book_file.h"
#include "core/language.h"
#include "core/reports.h"
#include "search/start_up.h"

namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

// The one report worth showing here; without a language file every other
// status text (the progress of the compile) is empty and stays unshown.
char illegalMoveText[] = "book move %d (%s) does not fit: %s";

void ShowOnErrorStream(const char* text) {
    if (text[0] != '\0') std::fprintf(stderr, "zembrook-compile-book: %s\n", text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zembrook-compile-book <text book> <compiled book>\n");
        return EXIT_USAGE;
    }
    const char* textBook = argv[1];
    const char* compiledBook = argv[2];
    messageTable[MSG_ILLEGAL_BOOK_MOVE] = illegalMoveText;
    engineReports.message = ShowOnErrorStream;
    // The position keys of the book records are those the programs use.
    if (!StartEngineTables()) {
        std::fprintf(stderr, "zembrook-compile-book: not enough memory\n");
        return EXIT_FAILED;
    }
    if (!CompileTextBookFile(textBook)) {
        std::fprintf(stderr, "zembrook-compile-book: %s cannot be read or holds no book move\n", textBook);
        return EXIT_FAILED;
    }
    if (!WriteCompiledBook(compiledBook)) {
        std::fprintf(stderr, "zembrook-compile-book: %s cannot be written\n", compiledBook);
        return EXIT_FAILED;
    }
    std::printf("%s: %d book records from %s\n", compiledBook, static_cast<int>(bookEntryCount), textBook);
    return 0;
}
