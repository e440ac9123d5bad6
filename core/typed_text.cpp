/*
 * Readers that hand back where they stopped, so that a caller can take a line apart piece by
 * piece, and a filter that rewrites text in place.
 */
#include "core/typed_text.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

const char* FirstWord(const char* text, char* word, int size) {
    while (IsBlank(*text)) text++;
    int length = 0;
    for (; text[length] != '\0' && !IsBlank(text[length]); length++) {
        // With size 4, "abcdef" stores "abc" and ends it at index 3, while length runs on to 6 so
        // that the result skips the whole word.
        if (length + 1 < size) word[length] = text[length];
    }
    if (size > 0) word[std::min(length, size - 1)] = '\0';
    return text + length;
}

bool ParseNumber(const char* text, long long low, long long high, long long& value, const char** end) {
    char* after = nullptr;
    // Out of range, strtoll gives the nearest end of its own range.
    const long long number = std::strtoll(text, &after, 10);
    if (after == text) return false;
    if (end != nullptr) *end = after;
    value = std::clamp(number, low, high);
    return true;
}

bool ParseNumber(const char* text, int32_t& value, const char** end) {
    long long number = 0;
    if (!ParseNumber(text, INT32_MIN, INT32_MAX, number, end)) return false;
    // Already held within 32 bits, so the narrowing loses nothing.
    value = static_cast<int32_t>(number);
    return true;
}

void ReplaceControlCharacters(char* text, size_t length) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be replaced
    // too.
    for (size_t i = 0; i < length; i++)
        if (static_cast<unsigned char>(text[i]) < ' ' || text[i] == 0x7F) text[i] = '?';
}
