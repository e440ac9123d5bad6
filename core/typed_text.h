// Words and numbers in a line of typed text: a command line, the answer to
// a prompt, a line of a file or of the engine protocol.
#pragma once

#include <cstddef>
#include <cstdint>

// Copies the first word of text (after blanks, up to the next blank or the
// end) into word, cut at size - 1 characters; an empty word when there is
// none. Blanks are spaces and tabs. Gives the text after the whole word.
const char* FirstWord(const char* text, char* word, int size);

// The decimal number that starts text (after blanks), held within
// low..high; false, and value unchanged, when no digits stand there. end,
// when given, receives the position after the digits.
bool ParseNumber(const char* text, long long low, long long high, long long& value, const char** end = nullptr);
// The same, held within the range of value's type.
bool ParseNumber(const char* text, int32_t& value, const char** end = nullptr);

// Replaces every control character of the length characters of text (those
// below a space, and DEL) by "?": outside input quoted back to a terminal or
// an interface can then move no cursor, ring no bell and start no escape
// sequence.
void ReplaceControlCharacters(char* text, size_t length);
