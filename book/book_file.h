// The compiled book file "zembrook.bin": two decimal number lines (the
// record count and bookEntryCount), then every record as 16 little-endian
// bytes.
#pragma once

#include "book/book.h"

// Reads the compiled book into openingBook and bookEntryCount. Returns false,
// with the table in an unknown state, unless the file holds exactly
// BOOK_SIZE whole records and an entry count that matches them.
bool ReadCompiledBook(const char* fileName);
// Writes openingBook and bookEntryCount to a new file that then replaces
// fileName, so that a link standing at that name is replaced, never written
// through, and no reader ever sees a half-written book. False, with nothing
// left behind, when the file cannot be created or written completely.
bool WriteCompiledBook(const char* fileName);
