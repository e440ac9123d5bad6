// How a code page 437 byte of the screen buffer is shown on a UTF-8 terminal.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr uint8_t LIGHT_SHADE = 0xB0;
constexpr uint8_t DARK_SHADE = 0xB2;

// Printable ASCII as itself, the two shades as U+2591 and U+2593, every other
// byte (control characters, the rest of the upper half) as '?'.
inline void AppendGlyph(std::string& out, uint8_t ch) {
    if (ch == LIGHT_SHADE)
        out += "\u2591";
    else if (ch == DARK_SHADE)
        out += "\u2593";
    else if (ch < 0x20 || ch >= 0x7F)
        out += '?';
    else
        out += static_cast<char>(ch);
}

}  // namespace platform
