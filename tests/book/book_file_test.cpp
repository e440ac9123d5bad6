// The compiled book file: its layout, reading it back, and rebuilding from
// the text book when the file cannot be trusted.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "book/book.h"
#include "search/search.h"
#include "tests/book/book_fixture.h"

namespace {

// Checks the compiled book against the table in memory. Each test writes a text book, a compiled
// file or neither into its scratch directory, calls LoadOpeningBook, and compares the table,
// bookEntryCount and bookUses with what that source should give. A readable compiled file is used
// as it stands; a damaged one is replaced by compiling the text again. The table is global and the
// next load overwrites it, so the expected contents are copied first.
const char* const FOUR_LINE_BOOK = "!First line\ne2e4 e7e5 g1f3\n!Second line\ne2e4 c7c5\n";
const std::string HEADER = "16000\n4\n";
constexpr size_t RECORDS_BYTES = static_cast<size_t>(BOOK_SIZE) * BOOK_RECORD_BYTES;

// Goes from the last byte to the first, so the bytes 80 3E give 0x3E80 = 16000. The cast to
// uint8_t keeps bytes above 0x7F from being sign-extended.
uint32_t LittleEndian(const std::string& bytes, size_t offset, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

std::vector<BookEntry> CopyTable() { return std::vector<BookEntry>(openingBook, openingBook + BOOK_SIZE); }

// Compares the fields that carry data and leaves out the reserved one.
bool SameRecord(const BookEntry& a, const BookEntry& b) {
    return a.key == b.key && a.lock == b.lock && a.move == b.move && a.next == b.next && a.count == b.count &&
           a.flags == b.flags;
}

void ExpectTableEquals(const std::vector<BookEntry>& expected) {
    // The assertion ends the helper at the first difference, which avoids one message per record.
    for (int i = 0; i < BOOK_SIZE; ++i) ASSERT_TRUE(SameRecord(openingBook[i], expected[i])) << "record " << i;
}

}  // namespace

class BookFile : public BookTest {};

TEST_F(BookFile, LayoutIsTwoNumberLinesThenLittleEndianRecords) {
    CompileBook(FOUR_LINE_BOOK);
    std::string bytes = ReadFile(BOOK_COMPILED_FILE);
    // Has to hold before the loop, which indexes the bytes without checking the length.
    ASSERT_EQ(bytes.size(), HEADER.size() + RECORDS_BYTES);
    EXPECT_EQ(bytes.substr(0, HEADER.size()), HEADER);
    int used = 0;
    for (int i = 0; i < BOOK_SIZE; ++i) {
        // All BOOK_SIZE slots are in the file in table order, empty ones included, so a record's
        // place follows from its index alone.
        size_t at = HEADER.size() + static_cast<size_t>(i) * BOOK_RECORD_BYTES;
        const BookEntry& entry = openingBook[i];
        EXPECT_EQ(LittleEndian(bytes, at + 0, 4), entry.key);
        EXPECT_EQ(LittleEndian(bytes, at + 4, 4), entry.lock);
        EXPECT_EQ(LittleEndian(bytes, at + 8, 2), entry.move);
        EXPECT_EQ(LittleEndian(bytes, at + 10, 2), entry.next);
        EXPECT_EQ(static_cast<uint8_t>(bytes[at + 12]), entry.count);
        EXPECT_EQ(static_cast<uint8_t>(bytes[at + 13]), entry.flags);
        EXPECT_EQ(LittleEndian(bytes, at + 14, 2), 0u) << "reserved bytes of record " << i;
        if (entry.count != 0) ++used;
    }
    EXPECT_EQ(used, 4);
}

TEST_F(BookFile, CompiledBookReadsBackAsCompiled) {
    CompileBook(FOUR_LINE_BOOK);
    std::vector<BookEntry> compiled = CopyTable();
    std::remove(BOOK_TEXT_FILE);  // the second load can only use the compiled book
    // Clears the table so that records left from compiling cannot pass for loaded ones.
    for (int i = 0; i < BOOK_SIZE; ++i) openingBook[i] = BookEntry{};
    bookEntryCount = 0;
    bookUses = 0;
    LoadOpeningBook(game);
    EXPECT_EQ(bookEntryCount, 4);
    EXPECT_EQ(bookUses, BOOK_USES_FULL);
    ExpectTableEquals(compiled);
}

// A compiled book that cannot be trusted is rebuilt from the text book, which
// here differs from the compiled one so that the rebuild shows.
TEST_F(BookFile, UntrustedCompiledBookIsRebuiltFromTheText) {
    CompileBook("!other\nd2d4 d7d5\n");
    const std::string good = ReadFile(BOOK_COMPILED_FILE);
    // Cuts off the header, 8 bytes, so that the cases can put another one before intact records.
    const std::string records = good.substr(std::string("16000\n2\n").size());
    struct Case {
        const char* name;
        std::string bytes;
    };
    // All cases derive from the book with two records, while the text holds the one with four. A
    // count of 4 after loading therefore proves that the damaged file was not used.
    const Case cases[] = {
        {"first number not 16000", "15999\n2\n" + records},
        {"truncated records", good.substr(0, good.size() / 2)},
        {"last record cut short", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "x"},
        {"entry count out of range", "16000\n20000\n" + records},
        {"entry count not matching the records", "16000\n3\n" + records},
        {"header not a number", "book\n2\n" + records},
        {"empty file", ""},
    };
    WriteFile(BOOK_TEXT_FILE, FOUR_LINE_BOOK);
    CompileBook(FOUR_LINE_BOOK);
    const std::vector<BookEntry> expected = CopyTable();
    const std::string rebuilt = ReadFile(BOOK_COMPILED_FILE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass damages the file again, because the load before it wrote a good one.
        WriteFile(BOOK_COMPILED_FILE, c.bytes);
        LoadOpeningBook(game);
        EXPECT_EQ(bookEntryCount, 4);
        EXPECT_EQ(bookUses, BOOK_USES_FULL);
        ExpectTableEquals(expected);
        // A plain comparison, so that a failure does not print two whole binary files.
        EXPECT_TRUE(ReadFile(BOOK_COMPILED_FILE) == rebuilt);
    }
}

TEST_F(BookFile, NoBookFilesMeansNoBook) {
    // Starts from full, so the 0 below can only come from the load.
    bookUses = BOOK_USES_FULL;
    LoadOpeningBook(game);
    EXPECT_EQ(bookUses, 0);
}

TEST_F(BookFile, BookServesTheRunWhenTheCompiledFileCannotBeWritten) {
    // A directory under the file's name makes opening it for writing fail, whatever the user's
    // permissions.
    ASSERT_EQ(mkdir(BOOK_COMPILED_FILE, 0755), 0);  // neither readable nor writable as a file
    WriteFile(BOOK_TEXT_FILE, FOUR_LINE_BOOK);
    bookUses = 0;
    LoadOpeningBook(game);
    EXPECT_EQ(bookEntryCount, 4);
    EXPECT_EQ(bookUses, BOOK_USES_FULL);
    // Frees the name again for a later run in the same scratch directory.
    rmdir(BOOK_COMPILED_FILE);
}
