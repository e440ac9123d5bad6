// Turns the terminal's input bytes into BIOS-style key words.
#pragma once

#include <cstdint>

namespace platform {

constexpr int END_OF_INPUT = -1;  // from ByteSource::Next and DecodeKey
constexpr int NO_BYTE = -2;       // ByteSource::Next: nothing came in time

// How long the rest of an escape sequence may take to arrive; an ESC with
// nothing after it is the Escape key.
constexpr int ESCAPE_WAIT_MS = 100;
constexpr int WAIT_FOREVER = -1;

constexpr uint16_t KEY_ESCAPE = 0x011B;

class ByteSource {
public:
    // The next byte (0..255), NO_BYTE after timeoutMs without one, or
    // END_OF_INPUT once the input has ended (and from then on).
    virtual int Next(int timeoutMs) = 0;

protected:
    ~ByteSource() = default;
};

// Reads one key: its key word, or END_OF_INPUT when the input ended before
// a key began. A sequence cut short by the end of input still gives its key;
// the next call reports the end.
int DecodeKey(ByteSource& source);

// The key word of a single input byte (an ESC alone is the Escape key; a
// byte of a multi-byte character is a key with character 0).
uint16_t KeyOfCharacter(uint8_t ch);

}  // namespace platform
