/*
 * Exercises the hash file through the program's own calls: creating it, storing and probing
 * positions, and reporting its use. The global game supplies the placement, castling state and
 * key, while hashFile and hashFileMask carry the open file from one call to the next. A test that
 * stores or probes first opens a zeroed file with OpenFreshFile, and closes it before the report
 * runs or the file's bytes are edited directly. Creating and reporting end by throwing
 * ProgramExit, so they run inside ExitCodeOf.
 */
#include "search/hash_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/language.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/start_up.h"
#include "search/trans_table.h"
#include "tests/support/test_support.h"

namespace {

const char* const FILE_NAME = "zembrook.has";

// Reads the file by name, even while hashFile is still open; a test that does so relies on the
// record having reached the file when StoreHashFile returns.
std::vector<uint8_t> FileBytes() {
    const std::string bytes = ReadFile(FILE_NAME);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Takes a plain function pointer, so a lambda passed here must capture nothing. An action that
// returns instead of throwing is recorded as a failure and gives -1, a code no test expects.
int ExitCodeOf(void (*action)()) {
    try {
        action();
    } catch (const platform::ProgramExit& exit) {
        return exit.code;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
}

// A fresh file of the given number of zero records, opened as at start-up.
void OpenFreshFile(long records) {
    // A test may call this again with a file still open, so the old handle is given up before the
    // file is rewritten.
    CloseHashFile();
    std::FILE* file = std::fopen(FILE_NAME, "wb");
    std::vector<uint8_t> zeros(static_cast<size_t>(records) * HASH_RECORD_SIZE, 0);
    std::fwrite(zeros.data(), 1, zeros.size(), file);
    std::fclose(file);
    OpenHashFile();
    ASSERT_NE(hashFile, nullptr);
}

// The language file with the colour names pointing into its new texts, as
// start-up leaves them (a reload frees the texts they pointed to).
void LoadLanguage() {
    LoadTestLanguage();
    colorNames[WHITE] = Message(MSG_WHITE_NAME);
    colorNames[BLACK] = Message(MSG_BLACK_NAME);
}

// Tests edit the board, the move counts and the file directly, so SetUp brings back the start
// position and removes the file instead of relying on what the test before left.
class HashFileTest : public testing::Test {
protected:
    void SetUp() override {
        StartQuietGame(game);
        std::remove(FILE_NAME);
    }
    void TearDown() override {
        CloseHashFile();
        std::remove(FILE_NAME);
    }
};

}  // namespace

TEST_F(HashFileTest, CreateWritesZeroRecordsOfTheRequestedCount) {
    struct Case {
        bool hasNumber;
        long n;
        size_t records;
    };
    // An accepted n gives 2^n + 6 records: 10 gives 1024 + 6 = 1030, and 1 gives 2 + 6 = 8. No
    // number, 0, 24 and -3 fall back to 2054, which is 2^11 + 6.
    const Case cases[] = {{false, 0, 2054}, {true, 10, 1030}, {true, 0, 2054},
                          {true, 24, 2054}, {true, -3, 2054}, {true, 1, 8}};
    for (const Case& c : cases) {
        std::remove(FILE_NAME);
        // Static, because a lambda can use a static local without capturing it and so still
        // converts to a function pointer.
        static Case current;
        current = c;
        testing::internal::CaptureStdout();
        int code = ExitCodeOf([] { CreateHashFile(current.hasNumber, current.n); });
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        std::vector<uint8_t> bytes = FileBytes();
        EXPECT_EQ(bytes.size(), c.records * HASH_RECORD_SIZE) << c.n;
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<long>(bytes.size()));
    }
}

TEST_F(HashFileTest, ReportCountsUsedRecordsByDepth) {
    LoadLanguage();
    OpenFreshFile(2054);
    StoreHashFile(game, WHITE, 10, 5, 1, 0, 20, 12, 28);
    StoreHashFile(game, BLACK, 10, 7, 1, 0, 20, 52, 36);
    CloseHashFile();
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitCodeOf(ReportHashFile), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(Message(MSG_HASH_REPORT_HEADING)), 0u);
    char summary[200];
    FormatMessage(summary, sizeof summary, MSG_HASH_REPORT_SUMMARY, 2, 2054L);
    EXPECT_NE(out.find(summary), std::string::npos);
    // The columns begin at depth 1, so the stores at depths 5 and 7 put a 1 in the fifth and the
    // seventh.
    EXPECT_NE(out.find("0 0 0 0 1 0 1 0 "), std::string::npos) << out;
    EXPECT_EQ(out.back(), '\n');
}

TEST_F(HashFileTest, ReportWithoutAFileEndsWithoutOutput) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitCodeOf(ReportHashFile), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(HashFileTest, OpeningDerivesTheMaskAndRefusesAFileWithoutAWholeRecord) {
    OpenFreshFile(2054);
    // The mask is a power of two less one, which leaves six records past its reach: 2054 - 2048 =
    // 6, and below 1030 - 1024 = 6.
    EXPECT_EQ(hashFileMask, 2047u);
    OpenFreshFile(1030);
    EXPECT_EQ(hashFileMask, 1023u);
    CloseHashFile();
    std::FILE* file = std::fopen(FILE_NAME, "wb");
    // Five bytes cannot hold a single record, so opening must leave hashFile null.
    std::fputs("short", file);
    std::fclose(file);
    OpenHashFile();
    EXPECT_EQ(hashFile, nullptr);
}

TEST_F(HashFileTest, MateScoresAreStoredRelativeToTheNode) {
    OpenFreshFile(2054);
    // The ply is added on storing: 9990 at ply 4 becomes 9994, high byte first. The probe at ply 2
    // takes its own ply off again and gets 9992. With alpha and beta both equal to the score, the
    // bound is exact.
    StoreHashFile(game, WHITE, 9990, 6, 4, 9990, 9990, 12, 28);
    std::vector<uint8_t> bytes = FileBytes();
    // White's first candidate is the key with its low bit cleared, cut down by the mask.
    size_t offset = static_cast<size_t>(game.hashKey & ~1u & hashFileMask) * HASH_RECORD_SIZE;
    EXPECT_EQ((bytes[offset + 36] << 8) | bytes[offset + 37], 9994);
    EXPECT_EQ(bytes[offset + 35], 6);
    EXPECT_EQ(bytes[offset + 34] & 7, TT_EXACT);

    const ProbeResult found = ProbeHashFile(game, WHITE, 5, 2);
    ASSERT_TRUE(found.hit);
    EXPECT_EQ(found.bound, Bound::Exact);
    EXPECT_EQ(found.score, 9992);
    EXPECT_EQ(found.move, MoveWord(12, 28));
}

// A record whose score lies outside what a search gives (a damaged or a
// foreign file) is not taken; the scores at the ends of the range are.
TEST_F(HashFileTest, ARecordWithAScoreNoSearchGivesIsNotTaken) {
    const struct {
        int16_t stored;
        bool taken;
    } cases[] = {{10001, true},   {-10001, true}, {0, true},      {10002, false},
                 {-10002, false}, {20000, false}, {32767, false}, {-32768, false}};
    for (const auto& c : cases) {
        // A fresh file for each case, so that a record from the case before cannot answer the
        // probe.
        OpenFreshFile(2054);
        StoreHashFile(game, WHITE, c.stored, 6, 0, c.stored, c.stored, 12, 28);  // at ply 0 the score is kept as given
        const ProbeResult found = ProbeHashFile(game, WHITE, 5, 0);
        EXPECT_EQ(found.hit, c.taken) << c.stored;
        if (c.taken) {
            EXPECT_EQ(found.score, c.stored);
        }
    }
}

TEST_F(HashFileTest, TheBoundFollowsTheWindowOfTheStore) {
    OpenFreshFile(2054);
    StoreHashFile(game, WHITE, 50, 6, 3, 0, 20, 12, 28);  // above beta: lower bound
    ProbeResult found = ProbeHashFile(game, WHITE, 6, 3);
    EXPECT_EQ(found.bound, Bound::Lower);
    EXPECT_EQ(found.score, 50);

    StoreHashFile(game, BLACK, -9990, 6, 3, 0, 20, 52, 36);  // below alpha: upper bound
    // Negative mate scores move the other way: -9990 at ply 3 is stored as -9993, and at ply 5 it
    // reads as -9993 + 5 = -9988.
    found = ProbeHashFile(game, BLACK, 6, 5);
    EXPECT_EQ(found.bound, Bound::Upper);
    EXPECT_EQ(found.score, -9988) << "every bound's mate score is counted from the root";
    EXPECT_EQ(found.move, MoveWord(52, 36));
}

TEST_F(HashFileTest, ProbeComparesPlacementSideCastlingAndDepth) {
    OpenFreshFile(2054);
    StoreHashFile(game, WHITE, 10, 6, 1, 0, 20, 12, 28);
    EXPECT_FALSE(ProbeHashFile(game, WHITE, 7, 1).hit) << "shallower than asked";
    EXPECT_FALSE(ProbeHashFile(game, BLACK, 6, 1).hit) << "other side to move";
    // Square 4 is the white king's home. The placement stays the same, so only the castling state
    // can tell the two positions apart.
    game.squareMoveCount[4] = 2;  // the king went away and came back
    EXPECT_FALSE(ProbeHashFile(game, WHITE, 6, 1).hit) << "castling state differs";
    game.squareMoveCount[4] = 0;
    // Editing the board directly leaves game.hashKey as it was, so the probe still reaches the
    // same record and must notice the missing pawn by comparing placements.
    game.board[8] = EMPTY;
    game.color[8] = NEUTRAL;
    EXPECT_FALSE(ProbeHashFile(game, WHITE, 6, 1).hit) << "placement differs";
    game.board[8] = PAWN;
    game.color[8] = WHITE;
    // A hit after both edits are undone shows that the misses came from the differences, not from
    // a lost record.
    EXPECT_TRUE(ProbeHashFile(game, WHITE, 6, 1).hit);
}

TEST_F(HashFileTest, AnEmptyFirstCandidateEndsTheProbe) {
    OpenFreshFile(2054);
    // Fill candidate 0 with another position, store ours at candidate 1, then
    // empty candidate 0 again: the probe stops there.
    StoreHashFile(game, WHITE, 10, 9, 1, 0, 20, 1, 18);
    // The key is not updated here, so both positions share their first candidate; its depth 9
    // exceeds 6, which sends the second store on to the next record.
    game.board[1] = EMPTY;
    game.color[1] = NEUTRAL;
    StoreHashFile(game, WHITE, 10, 6, 1, 0, 20, 12, 28);
    ASSERT_TRUE(ProbeHashFile(game, WHITE, 6, 1).hit);
    CloseHashFile();
    // Mode r+b keeps the other records, so the position sought is still in the file and the miss
    // comes from the emptied record before it.
    std::FILE* file = std::fopen(FILE_NAME, "r+b");
    uint8_t zeros[HASH_RECORD_SIZE] = {};
    std::fseek(file, static_cast<long>(game.hashKey & ~1u & hashFileMask) * HASH_RECORD_SIZE, SEEK_SET);
    std::fwrite(zeros, sizeof zeros, 1, file);
    std::fclose(file);
    OpenHashFile();
    EXPECT_FALSE(ProbeHashFile(game, WHITE, 6, 1).hit);
}

TEST_F(HashFileTest, StoreSkipsDeeperCandidates) {
    OpenFreshFile(2054);
    for (int j = 0; j < 6; j++) {
        game.board[j + 16] = KNIGHT;  // six other positions with the same key, all deeper
        game.color[j + 16] = BLACK;
        // Depths fall from 25 to 20, so each store finds the earlier records deeper and moves on,
        // until six candidates are taken.
        StoreHashFile(game, WHITE, 10, static_cast<int16_t>(25 - j), 1, 0, 20, 1, 18);
        game.board[j + 16] = EMPTY;
        game.color[j + 16] = NEUTRAL;
    }
    StoreHashFile(game, WHITE, 10, 6, 1, 0, 20, 12, 28);
    EXPECT_FALSE(ProbeHashFile(game, WHITE, 6, 1).hit);
}

TEST_F(HashFileTest, CreateKeepsTheTailOfALongerFile) {
    // The filler byte is not zero, so the 8 cleared records can be told from the 12 that must stay
    // as they were.
    std::vector<uint8_t> longer(20 * HASH_RECORD_SIZE, 0xAB);
    std::FILE* file = std::fopen(FILE_NAME, "wb");
    std::fwrite(longer.data(), 1, longer.size(), file);
    std::fclose(file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitCodeOf([] { CreateHashFile(true, 1); }), 0);  // 8 records
    testing::internal::GetCapturedStdout();
    std::vector<uint8_t> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), longer.size());
    const size_t cleared = 8 * HASH_RECORD_SIZE;
    EXPECT_EQ(std::count(bytes.begin(), bytes.begin() + cleared, 0), static_cast<long>(cleared));
    EXPECT_EQ(std::count(bytes.begin() + cleared, bytes.end(), 0xAB), static_cast<long>(bytes.size() - cleared));
}

TEST_F(HashFileTest, CreateThatCannotOpenTheFileSaysSoAndEndsWithCodeOne) {
    LoadLanguage();
    ASSERT_EQ(mkdir(FILE_NAME, 0700), 0);  // a folder of that name cannot be opened as a file
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitCodeOf([] { CreateHashFile(false, 0); }), 1);
    char expected[300];
    FormatMessage(expected, sizeof expected, MSG_HASH_FILE_NOT_CREATED, FILE_NAME);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    rmdir(FILE_NAME);
}

TEST_F(HashFileTest, ReportCountsRecordsDeeperThanItsBucketsInTheTotalOnly) {
    LoadLanguage();
    OpenFreshFile(16);
    StoreHashFile(game, WHITE, 10, 40, 1, 0, 20, 12, 28);
    StoreHashFile(game, BLACK, 10, 34, 1, 0, 20, 52, 36);
    CloseHashFile();
    testing::internal::CaptureStdout();
    EXPECT_EQ(ExitCodeOf(ReportHashFile), 0);
    std::string out = testing::internal::GetCapturedStdout();
    char summary[200];
    FormatMessage(summary, sizeof summary, MSG_HASH_REPORT_SUMMARY, 2, 16L);
    ASSERT_EQ(out.find(summary), std::string(Message(MSG_HASH_REPORT_HEADING)).size());
    std::string buckets;
    // The columns stop at depth 34: the expected row is 33 zeros and a 1, while the record of
    // depth 40 shows only in the total of 2.
    for (int depth = 1; depth <= 34; depth++) buckets += depth == 34 ? "1 " : "0 ";
    EXPECT_EQ(out.substr(out.find(summary) + std::strlen(summary)), buckets + "\n");
}
