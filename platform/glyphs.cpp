// The code page 437 upper half and the UTF-8 conversions in both directions.
#include "platform/glyphs.h"

namespace platform {

namespace {

constexpr uint8_t FIRST_PRINTABLE = 0x20;
constexpr uint8_t LAST_PRINTABLE = 0x7E;
constexpr uint8_t UPPER_HALF = 0x80;

// Unicode characters of the bytes 80h to FFh, in byte order.
// clang-format off
constexpr char32_t UPPER_HALF_CHARACTERS[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80h Çüéâäàåç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88h êëèïîìÄÅ
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90h ÉæÆôöòûù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98h ÿÖÜ¢£¥₧ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0h áíóúñÑªº
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8h ¿⌐¬½¼¡«»
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0h ░▒▓│┤╡╢╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8h ╕╣║╗╝╜╛┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0h └┴┬├─┼╞╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8h ╚╔╩╦╠═╬╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0h ╨╤╥╙╘╒╓╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8h ╪┘┌█▄▌▐▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0h αßΓπΣσµτ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8h ΦΘΩδ∞φε∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0h ≡±≥≤⌠⌡÷≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8h °∙·√ⁿ²■ and no-break space
};
// clang-format on

bool IsContinuationByte(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Bytes that follow a lead byte, or -1 for a byte that cannot lead.
int ContinuationCount(uint8_t lead) {
    if (lead >= 0xC0 && lead < 0xE0) return 1;
    if (lead >= 0xE0 && lead < 0xF0) return 2;
    if (lead >= 0xF0 && lead < 0xF8) return 3;
    return -1;
}

// Two or three bytes: every character of the code page lies below U+10000.
void AppendUtf8(std::string& out, char32_t character) {
    if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
    } else {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (character & 0x3F));
}

uint8_t CellByteOf(char32_t character) {
    for (int i = 0; i < 128; i++)
        if (UPPER_HALF_CHARACTERS[i] == character) return static_cast<uint8_t>(UPPER_HALF + i);
    return UNKNOWN_GLYPH;
}

}  // namespace

void AppendGlyph(std::string& out, uint8_t ch) {
    if (ch >= UPPER_HALF) AppendUtf8(out, UPPER_HALF_CHARACTERS[ch - UPPER_HALF]);
    else if (ch >= FIRST_PRINTABLE && ch <= LAST_PRINTABLE) out += static_cast<char>(ch);
    else out += static_cast<char>(UNKNOWN_GLYPH);
}

uint8_t NextCellByte(const char*& text) {
    const uint8_t lead = static_cast<uint8_t>(*text++);
    if (lead < UPPER_HALF) return lead;
    const int count = ContinuationCount(lead);
    if (count < 0) return UNKNOWN_GLYPH;
    char32_t character = lead & (0x3F >> count);
    for (int i = 0; i < count; i++) {
        // A sequence cut short ends here; the byte that cut it (or the
        // terminating zero) is read on its own.
        const uint8_t next = static_cast<uint8_t>(*text);
        if (!IsContinuationByte(next)) return UNKNOWN_GLYPH;
        character = character << 6 | (next & 0x3F);
        text++;
    }
    return CellByteOf(character);
}

size_t Utf8PrefixBytes(const char* text, size_t characters) {
    size_t bytes = 0;
    for (size_t started = 0; text[bytes] != '\0'; bytes++) {
        if (IsContinuationByte(static_cast<uint8_t>(text[bytes]))) continue;
        if (started == characters) break;
        started++;
    }
    return bytes;
}

}  // namespace platform
