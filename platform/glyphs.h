// Code page 437, the character set of the screen buffer's cells, and how a
// cell byte is shown on a UTF-8 terminal. Texts are UTF-8; each character
// of a text takes one cell, as its code page 437 byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

constexpr uint8_t LIGHT_SHADE = 0xB0;
constexpr uint8_t DARK_SHADE = 0xB2;
// The cell of a character the code page lacks, or of a broken sequence.
constexpr uint8_t UNKNOWN_GLYPH = '?';

// Appends the UTF-8 form of a cell byte: printable ASCII as itself, the upper
// half (80h-FFh: accented letters, shades, lines, signs) as its Unicode
// character, a control character as UNKNOWN_GLYPH.
void AppendGlyph(std::string& out, uint8_t ch);

// The cell byte of the UTF-8 character that text starts with; text moves on
// past it. ASCII is itself; a character of the upper half is its byte; any
// other character and a malformed or cut-off sequence give UNKNOWN_GLYPH.
// text must not be at its terminating zero.
uint8_t NextCellByte(const char*& text);

// Bytes of the first `characters` UTF-8 characters of text (all of it when it
// is shorter), so that a text cut to a width never ends inside a character.
size_t Utf8PrefixBytes(const char* text, size_t characters);

}  // namespace platform
