// The hash file's format, pinned byte for byte: files written by older builds
// must read the same in newer ones. A known position's record is stored
// through the program's own writer into a fresh file and compared with bytes
// written out here by hand, at an offset written out here too, so that a
// change of the record layout or of the position key that picks the record
// fails the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "search/hash_file.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/support/test_support.h"

namespace {

const char* const FILE_NAME = "zembrook.has";
constexpr long RECORDS = 2054;  // the file that "-c" without a number creates

struct GoldenRecord {
    const char* name;
    const char* fen;
    // what is stored
    int16_t score, depth, ply, alpha, beta, from, to;
    // where and what it must be
    long offset;
    std::string bytes;
};

std::string Hex(const std::string& bytes) {
    std::string text;
    char pair[4];
    for (unsigned char byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02x ", byte);
        text += pair;
    }
    return text;
}

class HashFileFormatTest : public testing::Test {
protected:
    void SetUp() override { std::remove(FILE_NAME); }
    void TearDown() override {
        CloseHashFile();
        std::remove(FILE_NAME);
        StartQuietGame(game);
    }
};

TEST_F(HashFileFormatTest, AKnownPositionsRecordHasKnownBytesAtAKnownOffset) {
    // Placement: two squares a byte from a1 on, the first in the high half;
    // a piece's kind (pawn 1 .. king 6), plus 8 when it is not white; an
    // empty square is 8. Then from, to, the bound and castling flags, the
    // depth and the score counted from the node, high byte first.
    const GoldenRecord records[] = {
        {"the start position, white to move, an exact score", START_FEN, 25, 6, 1, 0, 50, 12, 28,
         31692,  // record 834
         std::string("\x42\x35\x63\x24"
                     "\x11\x11\x11\x11"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\x99\x99\x99\x99"
                     "\xca\xbd\xeb\xac"
                     "\x0c\x1c\x19\x06\x00\x19",
                     38)},
        {"black to move with only its king's side castling open, an upper bound", "r3k2r/8/8/8/8/8/8/R3K2R b Kk - 0 1",
         -40, 9, 3, -20, 20, 60, 62,
         58558,  // record 1541
         std::string("\x48\x88\x68\x84"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\x88\x88\x88\x88"
                     "\xc8\x88\xe8\x8c"
                     "\x3c\x3e\x0c\x09\xff\xd8",
                     38)},
    };
    for (const GoldenRecord& r : records) {
        SCOPED_TRACE(r.name);
        {
            std::FILE* file = std::fopen(FILE_NAME, "wb");
            ASSERT_NE(file, nullptr);
            const std::string zeros(static_cast<size_t>(RECORDS) * HASH_RECORD_SIZE, '\0');
            std::fwrite(zeros.data(), 1, zeros.size(), file);
            std::fclose(file);
        }
        const int16_t side = SetupTestPosition(r.fen);
        OpenHashFile();
        ASSERT_NE(hashFile, nullptr);
        StoreHashFile(game, side, r.score, r.depth, r.ply, r.alpha, r.beta, r.from, r.to);
        CloseHashFile();

        const std::string bytes = ReadFile(FILE_NAME);
        ASSERT_EQ(bytes.size(), static_cast<size_t>(RECORDS) * HASH_RECORD_SIZE);
        const size_t offset = static_cast<size_t>(r.offset);
        EXPECT_EQ(Hex(bytes.substr(offset, HASH_RECORD_SIZE)), Hex(r.bytes));
        // Nothing else in the file was written.
        std::string rest = bytes;
        rest.erase(offset, HASH_RECORD_SIZE);
        EXPECT_EQ(rest.find_first_not_of('\0'), std::string::npos)
            << "a byte written at " << rest.find_first_not_of('\0');
    }
}

}  // namespace
