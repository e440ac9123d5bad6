#include "book/book_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Longest number line we accept in the header ("16000" and a newline).
constexpr int NUMBER_LINE_SIZE = 12;
// The new book is written under the book's name with this suffix, the six
// X replaced by mkstemp.
constexpr char TEMPORARY_SUFFIX[] = ".XXXXXX";
constexpr mode_t CREATED_FILE_MODE = 0666;

void PutLittleEndian(uint8_t* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLittleEndian(const uint8_t* in, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | in[i];
    return value;
}

void EncodeRecord(const BookEntry& entry, uint8_t* out) {
    PutLittleEndian(out + 0, entry.key, 4);
    PutLittleEndian(out + 4, entry.lock, 4);
    PutLittleEndian(out + 8, entry.move, 2);
    PutLittleEndian(out + 10, entry.next, 2);
    out[12] = entry.count;
    out[13] = entry.flags;
    PutLittleEndian(out + 14, 0, 2);  // reserved
}

void DecodeRecord(const uint8_t* in, BookEntry& entry) {
    entry.key = GetLittleEndian(in + 0, 4);
    entry.lock = GetLittleEndian(in + 4, 4);
    entry.move = static_cast<uint16_t>(GetLittleEndian(in + 8, 2));
    entry.next = static_cast<uint16_t>(GetLittleEndian(in + 10, 2));
    entry.count = in[12];
    entry.flags = in[13];
    entry.reserved = static_cast<uint16_t>(GetLittleEndian(in + 14, 2));
}

// Reads one header line of decimal digits ended by a newline. The records
// follow right after it, so nothing past the newline may be consumed.
bool ReadNumberLine(FILE* file, long& value) {
    value = 0;
    int digits = 0;
    for (int c = std::fgetc(file); c != '\n'; c = std::fgetc(file)) {
        if (c < '0' || c > '9' || ++digits >= NUMBER_LINE_SIZE) return false;
        value = value * 10 + (c - '0');
    }
    return digits > 0;
}

bool WriteRecords(FILE* file) {
    bool ok = std::fprintf(file, "%d\n%d\n", BOOK_SIZE, bookEntryCount) > 0;
    uint8_t bytes[BOOK_RECORD_BYTES];
    for (int i = 0; ok && i < BOOK_SIZE; ++i) {
        EncodeRecord(openingBook[i], bytes);
        ok = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    }
    return ok;
}

// The mode a file created the usual way gets: read and write for all, less
// the process's file-creation mask.
mode_t CreationMode() {
    mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(CREATED_FILE_MODE & ~mask);
}

}  // namespace

bool ReadCompiledBook(const char* fileName) {
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return false;
    long recordCount = 0;
    long entryCount = 0;
    bool ok = ReadNumberLine(file, recordCount) && recordCount == BOOK_SIZE && ReadNumberLine(file, entryCount) &&
              entryCount >= 0 && entryCount <= BOOK_SIZE;
    long usedRecords = 0;
    uint8_t bytes[BOOK_RECORD_BYTES];
    for (int i = 0; ok && i < BOOK_SIZE; ++i) {
        ok = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
        if (!ok) break;
        DecodeRecord(bytes, openingBook[i]);
        if (openingBook[i].count != 0) ++usedRecords;
    }
    // Trailing bytes or a count that disagrees with the records mean the
    // file is not one we wrote.
    ok = ok && std::fgetc(file) == EOF && usedRecords == entryCount;
    std::fclose(file);
    if (ok) bookEntryCount = static_cast<int16_t>(entryCount);
    return ok;
}

bool WriteCompiledBook(const char* fileName) {
    char temporaryName[platform::DATA_PATH_SIZE];
    int length = std::snprintf(temporaryName, sizeof temporaryName, "%s%s", fileName, TEMPORARY_SUFFIX);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof temporaryName) return false;
    int descriptor = mkstemp(temporaryName);
    if (descriptor < 0) return false;
    FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        close(descriptor);
        unlink(temporaryName);
        return false;
    }
    bool ok = fchmod(descriptor, CreationMode()) == 0 && WriteRecords(file);
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temporaryName, fileName) == 0;
    if (!ok) unlink(temporaryName);
    return ok;
}
