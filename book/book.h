// The opening book: compiling the text book, loading the compiled book, and
// choosing book moves.
#pragma once

#include <cstdint>
#include <cstdio>

#include "board/position.h"
#include "platform/data_files.h"

constexpr int BOOK_SIZE = 16000;
constexpr int BOOK_BUCKETS = 2048;
constexpr int BOOK_BUCKET_SPACING = 7;
constexpr uint32_t BOOK_BUCKET_MASK = 0x7FF;  // hashKey bits that pick the bucket
constexpr uint16_t BOOK_BAD_MOVE = 0x8000;
constexpr uint16_t BOOK_SQUARES_MASK = 0x3F3F;  // from and to squares of a move word
constexpr uint8_t BOOK_SIDE = 0x01;             // flags bit: side to move
constexpr uint8_t BOOK_LINE_END = 0x02;
constexpr uint8_t BOOK_MAX_COUNT = 255;
constexpr int BOOK_TITLE_SIZE = 80;    // 79 characters and the terminator
constexpr int BOOK_TOKEN_SIZE = 127;   // 126 characters kept of a token, and the terminator
constexpr int BOOK_RECORD_BYTES = 16;  // one record in "zembrook.bin"
constexpr int16_t BOOK_USES_FULL = 20000;

// Both are looked for in the data places; the compiled book is written beside
// the text book it was compiled from, except in the installed data directory,
// where the install puts it ready-made.
constexpr const char* BOOK_TEXT_FILE = "zembrook.boo";
constexpr const char* BOOK_COMPILED_FILE = "zembrook.bin";

// Move words of the two castlings for each colour, as the book writes them.
constexpr uint16_t BOOK_WHITE_SHORT_CASTLE = 0x0406;  // e1g1
constexpr uint16_t BOOK_WHITE_LONG_CASTLE = 0x0402;   // e1c1
constexpr uint16_t BOOK_BLACK_SHORT_CASTLE = 0x3C3E;  // e8g8
constexpr uint16_t BOOK_BLACK_LONG_CASTLE = 0x3C3A;   // e8c8

// One record; written to "zembrook.bin" as 16 little-endian bytes.
struct BookEntry {
    uint32_t key;   // hashKey of the position before the move
    uint32_t lock;  // hashLock of that position
    uint16_t move;  // from * 256 + to; BOOK_BAD_MOVE marks a move to avoid
    uint16_t next;  // the reply in the line where the record was made, 0 = none
    uint8_t count;  // occurrences 1..255, 0 = empty record
    uint8_t flags;  // bit 0 side to move, BOOK_LINE_END
    uint16_t reserved;
};

extern BookEntry* openingBook;             // BOOK_SIZE records, allocated once
extern int16_t bookBuckets[BOOK_BUCKETS];  // first record of each bucket
extern int16_t bookEntryCount;
extern int16_t bookUses;                           // 20000 while usable, 0 when not
extern int16_t bookErrorCount;                     // moves of the last compile that did not fit the replay
extern char bookSource[platform::DATA_PATH_SIZE];  // the file the table came from; empty: no book

// Loads the book of the first data place that holds one: its compiled book
// when that is valid and not older than the text book beside it, else its
// text book, compiled (and written beside it for later runs when the place
// may be written and the directory takes it). A book file found that cannot
// be used is passed over and named on the status line.
void LoadOpeningBook(Position& pos);
// Names again the book file that the last load could not use, if there was
// one; start-up calls it after its other reports, so that the note stays.
void ReportUnreadableBook();
// Compiles the text book file into openingBook (allocated on the first
// call), as LoadOpeningBook does; false when the file cannot be read, there
// is no memory for the table, or the book holds no move. bookErrorCount
// counts the moves that did not fit their position.
bool CompileTextBookFile(Position& pos, const char* path);
// -1 at the end of the file, 0 at a book-line end, 1 with a move.
int16_t ReadBookToken(FILE* file, uint16_t& move, int16_t side, char* title);
// 1 when a book move was found and put first in the root list.
int16_t ChooseBookMove(Board& pos, int16_t* hint, int16_t side);

// Index of the record of (key, lock, side, move), or of the empty record
// where it would go; -1 when the bucket chain holds neither (a full table).
int FindBookRecord(uint32_t key, uint32_t lock, int16_t side, uint16_t move);
