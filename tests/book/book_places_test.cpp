// Where the book comes from: the first data place holding a valid compiled
// book or a text book; a text book newer than its compiled book is compiled
// again; a compiled book is written beside its text book only, outside the
// installed data directory, never through a link, and nothing is left behind
// when it cannot be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "book/book.h"
#include "core/language.h"
#include "core/reports.h"
#include "search/search.h"
#include "tests/book/book_fixture.h"
#include "tests/platform/data_places_fixture.h"
#include "tests/support/test_support.h"

namespace {

const char* const KING_PAWN_BOOK = "!King's pawn\ne2e4 e7e5\n!Again\ne2e4 c7c5\n";
const char* const QUEEN_PAWN_BOOK = "!Queen's pawn\nd2d4 d7d5\n!Again\nd2d4 g8f6\n";
constexpr size_t COMPILED_SIZE = std::string("16000\n3\n").size() + BOOK_SIZE * BOOK_RECORD_BYTES;

bool BookHasFirstMove(uint16_t move) { return FindRecord(Keys{}, WHITE, move) != nullptr; }
bool KingPawnBookLoaded() { return bookUses != 0 && BookHasFirstMove(Mv("e2e4")) && !BookHasFirstMove(Mv("d2d4")); }
bool QueenPawnBookLoaded() { return bookUses != 0 && BookHasFirstMove(Mv("d2d4")) && !BookHasFirstMove(Mv("e2e4")); }

class BookPlaces : public DataPlacesTest {
protected:
    void TearDown() override {
        bookUses = 0;
        DataPlacesTest::TearDown();
    }
    // A compiled king's pawn book in the place, without its text book: made
    // in ZEMBROOK_DATA's directory and moved there.
    void CompiledKingPawnBookIn(Place place) {
        WriteIn(VARIABLE, BOOK_TEXT_FILE, KING_PAWN_BOOK);
        LoadOpeningBook(game);
        ASSERT_EQ(bookSource, PathIn(VARIABLE, BOOK_TEXT_FILE));
        std::remove(PathIn(VARIABLE, BOOK_TEXT_FILE).c_str());
        ASSERT_EQ(ReadIn(VARIABLE, BOOK_COMPILED_FILE).size(), COMPILED_SIZE);
        if (place != VARIABLE)
            std::filesystem::rename(PathIn(VARIABLE, BOOK_COMPILED_FILE), PathIn(place, BOOK_COMPILED_FILE));
    }
    // Sets the text book's modification time that far from the compiled
    // book's in the place.
    void TextBookModifiedAfterCompiled(Place place, std::chrono::seconds after) const {
        namespace fs = std::filesystem;
        fs::last_write_time(PathIn(place, BOOK_TEXT_FILE),
                            fs::last_write_time(PathIn(place, BOOK_COMPILED_FILE)) + after);
    }
};

TEST_F(BookPlaces, TheTextBookOfTheFirstPlaceHoldingOneIsCompiledAndKeptBesideItOutsideTheInstalledData) {
    struct Case {
        const char* name;
        bool variable, installed;  // a king's pawn book in ZEMBROOK_DATA, a queen's pawn one installed
        Place used;
    };
    const Case cases[] = {
        {"both", true, true, VARIABLE},
        {"installed only", false, true, INSTALLED},
        {"ZEMBROOK_DATA only", true, false, VARIABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Place place : {VARIABLE, INSTALLED}) {
            std::remove(PathIn(place, BOOK_TEXT_FILE).c_str());
            std::remove(PathIn(place, BOOK_COMPILED_FILE).c_str());
        }
        if (c.variable) WriteIn(VARIABLE, BOOK_TEXT_FILE, KING_PAWN_BOOK);
        if (c.installed) WriteIn(INSTALLED, BOOK_TEXT_FILE, QUEEN_PAWN_BOOK);
        LoadOpeningBook(game);
        EXPECT_TRUE(c.used == VARIABLE ? KingPawnBookLoaded() : QueenPawnBookLoaded());
        EXPECT_EQ(bookSource, PathIn(c.used, BOOK_TEXT_FILE));
        if (c.used == VARIABLE) EXPECT_EQ(ReadIn(VARIABLE, BOOK_COMPILED_FILE).size(), COMPILED_SIZE);
        else EXPECT_FALSE(ExistsIn(VARIABLE, BOOK_COMPILED_FILE));
        EXPECT_EQ(Listing(CURRENT), "");
        EXPECT_FALSE(ExistsIn(INSTALLED, BOOK_COMPILED_FILE));
    }
}

// A compiled book is taken unless the text book beside it was modified after
// it; a newer text book is compiled and, where the place may be written,
// replaces the compiled book. The installed compiled book stays as it was.
TEST_F(BookPlaces, ATextBookNewerThanItsCompiledBookIsCompiledAgain) {
    struct Case {
        const char* name;
        Place place;
        std::chrono::seconds textAfterCompiled;
        bool textUsed;
    };
    const Case cases[] = {
        {"newer text, ZEMBROOK_DATA", VARIABLE, std::chrono::seconds(1), true},
        {"same time, ZEMBROOK_DATA", VARIABLE, std::chrono::seconds(0), false},
        {"older text, ZEMBROOK_DATA", VARIABLE, -std::chrono::seconds(60), false},
        {"newer text, installed", INSTALLED, std::chrono::seconds(1), true},
        {"same time, installed", INSTALLED, std::chrono::seconds(0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Place place : {VARIABLE, INSTALLED}) std::remove(PathIn(place, BOOK_COMPILED_FILE).c_str());
        CompiledKingPawnBookIn(c.place);
        const std::string compiledBefore = ReadIn(c.place, BOOK_COMPILED_FILE);
        WriteIn(c.place, BOOK_TEXT_FILE, QUEEN_PAWN_BOOK);
        TextBookModifiedAfterCompiled(c.place, c.textAfterCompiled);
        LoadOpeningBook(game);
        if (c.textUsed) {
            EXPECT_TRUE(QueenPawnBookLoaded());
            EXPECT_EQ(bookSource, PathIn(c.place, BOOK_TEXT_FILE));
        } else {
            EXPECT_TRUE(KingPawnBookLoaded());
            EXPECT_EQ(bookSource, PathIn(c.place, BOOK_COMPILED_FILE));
        }
        const bool rewritten = c.textUsed && c.place != INSTALLED;
        EXPECT_EQ(ReadIn(c.place, BOOK_COMPILED_FILE) == compiledBefore, !rewritten);
        std::remove(PathIn(c.place, BOOK_TEXT_FILE).c_str());
    }
}

TEST_F(BookPlaces, ACompiledBookIsReadFromItsPlace) {
    CompiledKingPawnBookIn(INSTALLED);
    for (int i = 0; i < BOOK_SIZE; ++i) openingBook[i] = BookEntry{};
    LoadOpeningBook(game);
    EXPECT_TRUE(KingPawnBookLoaded());
    EXPECT_EQ(bookSource, PathIn(INSTALLED, BOOK_COMPILED_FILE));
}

TEST_F(BookPlaces, ATextBookComesBeforeACompiledBookOfALaterPlace) {
    CompiledKingPawnBookIn(VARIABLE);
    WriteIn(CURRENT, BOOK_TEXT_FILE, QUEEN_PAWN_BOOK);
    LoadOpeningBook(game);
    EXPECT_TRUE(QueenPawnBookLoaded());
    EXPECT_EQ(bookSource, std::string("./") + BOOK_TEXT_FILE);
    EXPECT_EQ(ReadIn(CURRENT, BOOK_COMPILED_FILE).size(), COMPILED_SIZE);
}

TEST_F(BookPlaces, ABadCompiledBookWithoutItsTextIsPassedOver) {
    WriteIn(CURRENT, BOOK_COMPILED_FILE, "16000\n3\nnot a book");
    WriteIn(VARIABLE, BOOK_TEXT_FILE, KING_PAWN_BOOK);
    LoadOpeningBook(game);
    EXPECT_TRUE(KingPawnBookLoaded());
    EXPECT_EQ(ReadIn(CURRENT, BOOK_COMPILED_FILE), "16000\n3\nnot a book");
    EXPECT_EQ(bookSource, PathIn(VARIABLE, BOOK_TEXT_FILE));
}

// A book that holds no move is passed over for the next place's, and no
// compiled book is written for it.
TEST_F(BookPlaces, ABookWithoutMovesIsPassedOver) {
    for (const char* text : {"", "\n\n", "! only a title\n"}) {
        SCOPED_TRACE(text);
        WriteIn(CURRENT, BOOK_TEXT_FILE, text);
        WriteIn(INSTALLED, BOOK_TEXT_FILE, QUEEN_PAWN_BOOK);
        LoadOpeningBook(game);
        EXPECT_TRUE(QueenPawnBookLoaded());
        EXPECT_EQ(bookSource, PathIn(INSTALLED, BOOK_TEXT_FILE));
        EXPECT_FALSE(ExistsIn(CURRENT, BOOK_COMPILED_FILE));
        std::remove(PathIn(INSTALLED, BOOK_COMPILED_FILE).c_str());
    }
    WriteIn(CURRENT, BOOK_TEXT_FILE, "");
    std::remove(PathIn(INSTALLED, BOOK_TEXT_FILE).c_str());
    bookUses = BOOK_USES_FULL;
    LoadOpeningBook(game);
    EXPECT_EQ(bookUses, 0);
    EXPECT_STREQ(bookSource, "");
}

TEST_F(BookPlaces, NoBookInAnyPlaceMeansNoBook) {
    WriteIn(CURRENT, BOOK_COMPILED_FILE, "junk");
    bookUses = BOOK_USES_FULL;
    LoadOpeningBook(game);
    EXPECT_EQ(bookUses, 0);
    EXPECT_STREQ(bookSource, "");
}

std::string lastReported;  // the last status text the book reported

// The status line learns how far a compile got, or that there is no book.
TEST_F(BookPlaces, LoadingReportsTheCompilesProgressOrThatThereIsNoBook) {
    LoadTestLanguage();
    engineReports.message = [](const char* text) { lastReported = text; };
    LoadOpeningBook(game);
    EXPECT_EQ(lastReported, Message(MSG_NO_BOOK));
    WriteIn(CURRENT, BOOK_TEXT_FILE, KING_PAWN_BOOK);
    LoadOpeningBook(game);
    char progress[256];
    FormatMessage(progress, sizeof progress, MSG_BOOK_PROGRESS, static_cast<int>(bookEntryCount), BOOK_SIZE);
    EXPECT_EQ(lastReported, progress);
    EXPECT_NE(bookEntryCount, 0);
}

// A book file that is found and cannot be used is named on the status line
// and passed over: the next place's book serves, or none.
TEST_F(BookPlaces, ABookThatCannotBeReadIsNamedAndPassedOver) {
    LoadTestLanguage();
    engineReports.message = [](const char* text) { lastReported = text; };
    const auto named = [](const char* file) {
        char text[256];
        FormatMessage(text, sizeof text, MSG_BOOK_UNREADABLE, file);
        return std::string(text);
    };
    const struct {
        const char* what;
        const char* file;  // written in the current directory
        std::string text;
        bool laterBook;  // a queen's pawn book installed
    } cases[] = {
        {"a damaged compiled book", BOOK_COMPILED_FILE, "16000\n3\nnot a book", true},
        {"a damaged compiled book, no other", BOOK_COMPILED_FILE, "junk", false},
        {"a text book without moves", BOOK_TEXT_FILE, "\x01\x02\x03", true},
        {"a text book of a title only, no other", BOOK_TEXT_FILE, "! only a title\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (Place place : {CURRENT, INSTALLED})
            for (const char* name : {BOOK_TEXT_FILE, BOOK_COMPILED_FILE}) std::remove(PathIn(place, name).c_str());
        WriteIn(CURRENT, c.file, c.text);
        if (c.laterBook) WriteIn(INSTALLED, BOOK_TEXT_FILE, QUEEN_PAWN_BOOK);
        lastReported.clear();
        LoadOpeningBook(game);
        EXPECT_EQ(lastReported, named(c.file));
        EXPECT_EQ(c.laterBook ? QueenPawnBookLoaded() : bookUses == 0, true);
        // Start-up names it again after its other reports.
        lastReported.clear();
        ReportUnreadableBook();
        EXPECT_EQ(lastReported, named(c.file));
    }
    // A book that reads says nothing of the kind.
    std::remove(PathIn(CURRENT, BOOK_TEXT_FILE).c_str());
    std::remove(PathIn(CURRENT, BOOK_COMPILED_FILE).c_str());
    LoadOpeningBook(game);
    lastReported.clear();
    ReportUnreadableBook();
    EXPECT_EQ(lastReported, "");
    engineReports.message = nullptr;
}

// A link at the compiled book's name, to a file or to nowhere, is replaced by
// the new book; what it pointed to stays as it was.
TEST_F(BookPlaces, TheCompiledBookReplacesALinkInsteadOfWritingThroughIt) {
    const std::string targets[] = {PathIn(CURRENT, "precious"), PathIn(CURRENT, "absent")};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        std::remove(PathIn(VARIABLE, BOOK_COMPILED_FILE).c_str());
        WriteIn(CURRENT, "precious", "precious");
        WriteIn(VARIABLE, BOOK_TEXT_FILE, KING_PAWN_BOOK);
        ASSERT_EQ(symlink(target.c_str(), PathIn(VARIABLE, BOOK_COMPILED_FILE).c_str()), 0);
        LoadOpeningBook(game);
        EXPECT_TRUE(KingPawnBookLoaded());
        EXPECT_EQ(ReadIn(CURRENT, "precious"), "precious");
        EXPECT_FALSE(ExistsIn(CURRENT, "absent"));
        struct stat status;
        ASSERT_EQ(lstat(PathIn(VARIABLE, BOOK_COMPILED_FILE).c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(ReadIn(VARIABLE, BOOK_COMPILED_FILE).size(), COMPILED_SIZE);
    }
}

TEST_F(BookPlaces, ABookThatCannotBeKeptServesTheRunAndLeavesNothingBehind) {
    WriteIn(VARIABLE, BOOK_TEXT_FILE, KING_PAWN_BOOK);
    ASSERT_EQ(mkdir(PathIn(VARIABLE, BOOK_COMPILED_FILE).c_str(), 0755), 0);
    LoadOpeningBook(game);
    EXPECT_TRUE(KingPawnBookLoaded());
    EXPECT_EQ(Listing(VARIABLE), std::string(BOOK_COMPILED_FILE) + "\n" + BOOK_TEXT_FILE + "\n");
    EXPECT_EQ(Listing(CURRENT), "");
}

}  // namespace
