// The opening book: compiling the text book, loading the compiled book, and
// choosing book moves.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int BOOK_SIZE = 16000;
constexpr int BOOK_BUCKETS = 2048;
constexpr int BOOK_BUCKET_SPACING = 7;
constexpr uint16_t BOOK_BAD_MOVE = 0x8000;
constexpr uint8_t BOOK_LINE_END = 0x02;
constexpr int BOOK_TITLE_SIZE = 80;  // 79 characters and the terminator

// One record; written to "zembrook.bin" as 16 little-endian bytes.
struct BookEntry {
    uint32_t key;      // hashKey of the position before the move
    uint32_t lock;     // hashLock of that position
    uint16_t move;     // from * 256 + to; BOOK_BAD_MOVE marks a move to avoid
    uint16_t next;     // the reply in the line where the record was made, 0 = none
    uint8_t count;     // occurrences 1..255, 0 = empty record
    uint8_t flags;     // bit 0 side to move, BOOK_LINE_END
    uint16_t reserved;
};

extern BookEntry* openingBook;          // BOOK_SIZE records, allocated once
extern int16_t bookBuckets[BOOK_BUCKETS];  // first record of each bucket
extern int16_t bookEntryCount;
extern int16_t bookUses;                // 20000 while usable, 0 when not

void LoadOpeningBook();
// -1 at the end of the file, 0 at a book-line end, 1 with a move.
int16_t ReadBookToken(FILE* file, uint16_t& move, int16_t side, char* title);
// 1 when a book move was found and put first in the root list.
int16_t ChooseBookMove(int16_t* hint, int16_t side);
