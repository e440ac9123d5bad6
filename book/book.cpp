// Stand-in until the opening book lands: no book.
#include "book/book.h"

BookEntry* openingBook;
int16_t bookBuckets[BOOK_BUCKETS];
int16_t bookEntryCount;
int16_t bookUses;

void LoadOpeningBook() { bookUses = 0; }
int16_t ReadBookToken(FILE*, uint16_t&, int16_t, char*) { return -1; }
int16_t ChooseBookMove(int16_t*, int16_t) { return 0; }
