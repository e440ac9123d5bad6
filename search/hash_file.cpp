// The hash file "zembrook.has": headerless 38-byte records of whole
// positions with their best move, depth, score and bound, read and written
// in place. Every probe and store goes to the file; nothing is cached.
#include "search/hash_file.h"

#include <cstring>

#include "board/move_gen.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/reports.h"
#include "core/score.h"
#include "platform/platform.h"
#include "search/trans_table.h"

// Keeps search results across runs of the program. A store and a probe build the same placement
// bytes and castling bits and walk the same six candidate slots, so a position is found again only
// if both sides of that encoding stay in step. A depth byte of 0 marks an empty slot. SearchNode
// goes through HashFileInReach first, which keeps helper threads away; the functions here share
// one stream and its file position and take no lock. Creating and reporting open the file for
// themselves and end the program.
FILE* hashFile;
uint32_t hashFileMask;
// SearchNode uses the file only for depths above this value, so from 5 on, and only while
// gameCount is below the limit that follows.
int16_t hashFileMinDepth = 4;
int16_t hashFileMoveLimit = 40;

namespace {

const char HASH_FILE_NAME[] = "zembrook.has";
constexpr int PLACEMENT_BYTES = 32;
constexpr int CANDIDATES = 6;
constexpr int DEPTH_BUCKETS = 34;
constexpr long DEFAULT_RECORDS = 2054;

// Byte offsets within a record.
constexpr int FROM_BYTE = 32;
constexpr int TO_BYTE = 33;
constexpr int FLAGS_BYTE = 34;
constexpr int DEPTH_BYTE = 35;
constexpr int SCORE_HIGH_BYTE = 36;
constexpr int SCORE_LOW_BYTE = 37;
constexpr uint8_t BOUND_BITS = 0x07;
constexpr uint8_t CASTLE_BITS = CASTLE_KINGSIDE_OPEN | CASTLE_QUEENSIDE_OPEN;

using Record = uint8_t[HASH_RECORD_SIZE];

// Two squares a byte: kind in the low three bits, 8 added for a square whose
// colour is not white (so an empty square is 8).
void BuildPlacement(Position& pos, uint8_t* placement) {
    for (int i = 0; i < PLACEMENT_BYTES; i++) {
        int high = pos.board[2 * i] + (pos.color[2 * i] != WHITE ? 8 : 0);
        int low = pos.board[2 * i + 1] + (pos.color[2 * i + 1] != WHITE ? 8 : 0);
        placement[i] = static_cast<uint8_t>((high << 4) | low);
    }
}

// Castling still open for the side to move, judged by the start squares.
uint8_t CastlingBits(Position& pos, int16_t side) {
    int16_t king = kingStartSquare[side];
    if (pos.squareMoveCount[king] != 0) return 0;
    uint8_t bits = 0;
    if (pos.squareMoveCount[king - 4] == 0) bits |= CASTLE_QUEENSIDE_OPEN;
    if (pos.squareMoveCount[king + 3] == 0) bits |= CASTLE_KINGSIDE_OPEN;
    return bits;
}

// Record index of candidate j for the side to move.
uint32_t CandidateIndex(Position& pos, int16_t side, int j) {
    uint32_t key = side == WHITE ? (pos.hashKey & ~1u) : (pos.hashKey | 1u);
    uint32_t home = key & hashFileMask;
    return (home + 2u * static_cast<uint32_t>(j)) & hashFileMask;
}

// A record that cannot be read counts as empty.
bool ReadRecord(uint32_t index, Record& record) {
    if (std::fseek(hashFile, static_cast<long>(index) * HASH_RECORD_SIZE, SEEK_SET) != 0 ||
        std::fread(record, HASH_RECORD_SIZE, 1, hashFile) != 1) {
        // Zeroing gives depth 0, so a probe stops here and a store may take the slot.
        std::memset(record, 0, HASH_RECORD_SIZE);
        return false;
    }
    return true;
}

void WriteRecord(uint32_t index, const Record& record) {
    // The seek is also what C requires between reading and writing the same stream. If it fails
    // the record is dropped, which costs only a saved result.
    if (std::fseek(hashFile, static_cast<long>(index) * HASH_RECORD_SIZE, SEEK_SET) == 0) {
        std::fwrite(record, HASH_RECORD_SIZE, 1, hashFile);
        std::fflush(hashFile);
    }
}

// The bound bits of a record's flags, the exact bit first.
Bound RecordBound(uint8_t recordFlags) {
    if (recordFlags & TT_EXACT) return Bound::Exact;
    if (recordFlags & TT_LOWER) return Bound::Lower;
    if (recordFlags & FILE_UPPER) return Bound::Upper;
    return Bound::None;
}

// The largest 2^k - 1 with 2^k <= records.
uint32_t MaskForRecords(long records) {
    // 2054 records give size 2048 and mask 2047; a single record gives mask 0.
    uint32_t size = 1;
    while (static_cast<long>(size) * 2 <= records && size < (1u << 30)) size *= 2;
    return size - 1;
}

// A partial record at the end is not counted: 100 bytes make 2 records. The position is left at
// the end of the file.
long RecordsInFile(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return 0;
    long bytes = std::ftell(file);
    return bytes < 0 ? 0 : bytes / HASH_RECORD_SIZE;
}

void PrintMessage(Msg message) { std::fputs(Message(message), stdout); }

}  // namespace

void OpenHashFile() {
    // This mode never creates the file; without one hashFile stays null and the search does
    // without it.
    hashFile = std::fopen(HASH_FILE_NAME, "r+b");
    if (hashFile != nullptr) {
        long records = RecordsInFile(hashFile);
        if (records >= 1) {
            hashFileMask = MaskForRecords(records);
            return;
        }
        std::fclose(hashFile);  // not even one whole record: as if missing
        hashFile = nullptr;
    }
    ReportMessage(Message(MSG_NO_HASH_FILE));
}

void CloseHashFile() {
    if (hashFile == nullptr) return;
    std::fclose(hashFile);
    hashFile = nullptr;
}

ProbeResult ProbeHashFile(Position& pos, int16_t side, int16_t depth, int16_t ply) {
    ProbeResult found;
    uint8_t placement[PLACEMENT_BYTES];
    BuildPlacement(pos, placement);
    uint8_t castling = CastlingBits(pos, side);
    Record record;
    for (int j = 0; j < CANDIDATES; j++) {
        ReadRecord(CandidateIndex(pos, side, j), record);
        if (record[DEPTH_BYTE] == 0) return found;  // an empty record ends the search
        if (std::memcmp(record, placement, PLACEMENT_BYTES) != 0) continue;
        if (record[DEPTH_BYTE] < depth) continue;
        if ((record[FLAGS_BYTE] & CASTLE_BITS) != castling) continue;
        // A score no search gives is not taken: it would stand for every
        // move of the node, at every later visit.
        const int16_t stored = static_cast<int16_t>((record[SCORE_HIGH_BYTE] << 8) | record[SCORE_LOW_BYTE]);
        if (!IsSearchScore(stored)) continue;

        found.hit = true;
        found.move = MoveWord(record[FROM_BYTE], record[TO_BYTE]);
        found.score = ScoreFromNodeToRoot(stored, ply);
        found.bound = RecordBound(record[FLAGS_BYTE]);
        return found;
    }
    return found;
}

void StoreHashFile(Position& pos, int16_t side, int16_t score, int16_t depth, int16_t ply, int16_t alpha, int16_t beta,
                   int16_t from, int16_t to) {
    Record fresh;
    BuildPlacement(pos, fresh);
    fresh[FROM_BYTE] = static_cast<uint8_t>(from);
    fresh[TO_BYTE] = static_cast<uint8_t>(to);
    uint8_t bound = score < alpha ? FILE_UPPER : score > beta ? TT_LOWER : TT_EXACT;
    fresh[FLAGS_BYTE] = static_cast<uint8_t>(bound | CastlingBits(pos, side));
    fresh[DEPTH_BYTE] = static_cast<uint8_t>(depth);
    uint16_t stored = static_cast<uint16_t>(ScoreFromRootToNode(score, ply));
    fresh[SCORE_HIGH_BYTE] = static_cast<uint8_t>(stored >> 8);
    fresh[SCORE_LOW_BYTE] = static_cast<uint8_t>(stored & 0xFF);

    Record record;
    for (int j = 0; j < CANDIDATES; j++) {
        uint32_t index = CandidateIndex(pos, side, j);
        ReadRecord(index, record);
        if (record[DEPTH_BYTE] <= fresh[DEPTH_BYTE]) {
            WriteRecord(index, fresh);
            return;
        }
    }
}

void CreateHashFile(bool hasNumber, long n) {
    long records = DEFAULT_RECORDS;
    // From n = 3 on, the mask becomes 2^n - 1: n = 10 writes 1030 records and gives 1023. Other
    // numbers fall back to the default size.
    if (hasNumber && n >= 1 && n <= 23) records = (1L << n) + 6;
    // An existing file is opened without truncation and overwritten from its start; only if that
    // fails is a new one made.
    FILE* file = std::fopen(HASH_FILE_NAME, "r+b");
    if (file == nullptr) file = std::fopen(HASH_FILE_NAME, "w+b");
    if (file == nullptr) {
        char text[300];
        FormatMessage(text, sizeof text, MSG_HASH_FILE_NOT_CREATED, HASH_FILE_NAME);
        std::fputs(text, stdout);
        std::fflush(stdout);
        platform::Exit(1);
    }
    PrintMessage(MSG_HASH_FILE_CREATING);
    std::fflush(stdout);
    static const uint8_t zeros[HASH_RECORD_SIZE] = {};
    for (long r = 0; r < records; r++) std::fwrite(zeros, HASH_RECORD_SIZE, 1, file);
    std::fclose(file);
    platform::Exit(0);
}

void ReportHashFile() {
    FILE* file = std::fopen(HASH_FILE_NAME, "r+b");
    if (file == nullptr) platform::Exit(1);
    PrintMessage(MSG_HASH_REPORT_HEADING);
    long records = RecordsInFile(file);
    // RecordsInFile left the position at the end.
    std::rewind(file);
    int16_t used = 0;
    long buckets[DEPTH_BUCKETS + 1] = {};
    Record record;
    for (long r = 0; r < records; r++) {
        if (std::fread(record, HASH_RECORD_SIZE, 1, file) != 1) break;
        int depth = record[DEPTH_BYTE];
        if (depth == 0) continue;
        used++;
        // Deeper records count in the total but in no bucket; the check also keeps the index
        // inside the array.
        if (depth <= DEPTH_BUCKETS) buckets[depth]++;
    }
    std::fclose(file);
    char text[300];
    FormatMessage(text, sizeof text, MSG_HASH_REPORT_SUMMARY, static_cast<int>(used), records);
    std::fputs(text, stdout);
    for (int d = 1; d <= DEPTH_BUCKETS; d++) std::printf("%ld ", buckets[d]);
    std::printf("\n");
    std::fflush(stdout);
    platform::Exit(0);
}
