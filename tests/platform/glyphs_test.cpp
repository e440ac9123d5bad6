// Code page 437 cells and UTF-8 texts: each character one cell, and every
// cell byte shown as the character it stands for.
#include "platform/glyphs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct CellCase {
    const char* text;
    uint8_t cell;
    size_t bytesRead;
};

TEST(Glyphs, EachCharacterOfATextGivesOneCellByte) {
    const CellCase cases[] = {
        {"a", 'a', 1},
        {"\n", '\n', 1},
        {"\xC3\xA4", 0x84, 2},         // ä
        {"\xC3\x9F", 0xE1, 2},         // ß
        {"\xC3\x89", 0x90, 2},         // É
        {"\xC3\xA7", 0x87, 2},         // ç
        {"\xE2\x96\x91", 0xB0, 3},     // light shade
        {"\xC5\x93", '?', 2},          // œ: not in the code page
        {"\xE2\x82\xAC", '?', 3},      // euro sign: not in the code page
        {"\xF0\x9F\x98\x80", '?', 4},  // a character beyond 16 bits
        {"\xC3"
         "a",
         '?', 1},              // cut short: the letter after it stays
        {"\xC3", '?', 1},      // cut short by the end of the text
        {"\xA4", '?', 1},      // a continuation byte on its own
        {"\xC0\x81", '?', 2},  // an overlong form of a control character
        {"\xFF", '?', 1},      // never a lead byte
    };
    for (const CellCase& c : cases) {
        const char* text = c.text;
        EXPECT_EQ(platform::NextCellByte(text), c.cell) << c.text;
        EXPECT_EQ(static_cast<size_t>(text - c.text), c.bytesRead) << c.text;
    }
}

TEST(Glyphs, EveryUpperHalfByteComesBackFromItsCharacter) {
    for (int byte = 0x80; byte <= 0xFF; byte++) {
        std::string glyph;
        platform::AppendGlyph(glyph, static_cast<uint8_t>(byte));
        ASSERT_GE(glyph.size(), 2u) << byte;
        const char* text = glyph.c_str();
        EXPECT_EQ(platform::NextCellByte(text), byte);
        EXPECT_EQ(*text, '\0') << byte;
    }
}

TEST(Glyphs, ControlBytesShowAsQuestionMarksAndAsciiAsItself) {
    for (int byte = 0; byte < 0x80; byte++) {
        std::string glyph;
        platform::AppendGlyph(glyph, static_cast<uint8_t>(byte));
        const bool printable = byte >= 0x20 && byte < 0x7F;
        EXPECT_EQ(glyph, printable ? std::string(1, static_cast<char>(byte)) : "?") << byte;
    }
}

TEST(Glyphs, APrefixOfCharactersNeverEndsInsideOne) {
    // clang-format off
    const struct {
        const char* text;
        size_t characters;
        size_t bytes;
    } cases[] = {
        {"abc", 2, 2},          {"abc", 5, 3},    {"", 3, 0},
        {"a\xC3\xA0" "b", 1, 1},   // "aàb": the cut comes before the two bytes of à
        {"a\xC3\xA0" "b", 2, 3},   {"a\xC3\xA0" "b", 3, 4},
        {"\xE2\x96\x91x", 1, 3}, {"x", 0, 0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(platform::Utf8PrefixBytes(c.text, c.characters), c.bytes) << c.text << " " << c.characters;
}

}  // namespace
