// Key decoding. The character byte of a key word is what the program reads;
// the scan codes follow the PC keyboard so that key words look as the
// keyboard service gives them. Every escape sequence and every multi-byte
// UTF-8 character becomes one key with character 0, so none of its bytes
// can reach a prompt as a character.
#include "platform/key_decoder.h"

#include <cstring>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr uint8_t ESC = 0x1B;
constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;
constexpr uint8_t CTRL_H = 0x08;
constexpr uint8_t DEL = 0x7F;
constexpr uint8_t TAB = 0x09;
constexpr uint8_t SPACE = 0x20;

constexpr uint8_t SCAN_ESCAPE = 0x01;
constexpr uint8_t SCAN_TAB = 0x0F;
constexpr uint8_t SCAN_SPACE = 0x39;

// The key words of the cursor and editing keys.
constexpr uint16_t KEY_UP = 0x4800;
constexpr uint16_t KEY_DOWN = 0x5000;
constexpr uint16_t KEY_RIGHT = 0x4D00;
constexpr uint16_t KEY_LEFT = 0x4B00;
constexpr uint16_t KEY_HOME = 0x4700;
constexpr uint16_t KEY_END = 0x4F00;
constexpr uint16_t KEY_INSERT = 0x5200;
constexpr uint16_t KEY_DELETE = 0x5300;
constexpr uint16_t KEY_PAGE_UP = 0x4900;
constexpr uint16_t KEY_PAGE_DOWN = 0x5100;
constexpr uint16_t KEY_F1 = 0x3B00;
constexpr uint16_t KEY_OTHER = 0x0000;  // a key the program has no use for

// An escape sequence longer than this is not one a terminal sends; the rest
// of it is read as keys of its own, which are still character 0 or plain.
constexpr int MAX_SEQUENCE_BYTES = 32;
// The editing keys' numbers are small; larger parameters are not kept.
constexpr int MAX_KEY_NUMBER = 100;

// Keyboard rows of the PC keyboard: the scan code of a row's first key,
// its keys unshifted and shifted.
struct KeyRow {
    uint8_t firstScan;
    const char* plain;
    const char* shifted;
};
constexpr KeyRow KEY_ROWS[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

uint8_t ScanCodeOf(uint8_t ch) {
    if (ch == SPACE) return SCAN_SPACE;
    if (ch == TAB) return SCAN_TAB;
    for (const KeyRow& row : KEY_ROWS)
        for (const char* keys : {row.plain, row.shifted}) {
            const char* at = ch ? std::strchr(keys, ch) : nullptr;
            if (at) return static_cast<uint8_t>(row.firstScan + (at - keys));
        }
    return 0;
}

uint16_t KeyWord(uint8_t scan, uint8_t ch) { return static_cast<uint16_t>(scan << 8 | ch); }

// A control character carries the scan code of its letter.
uint16_t ControlKey(uint8_t ch) { return KeyWord(ScanCodeOf(static_cast<uint8_t>(ch + 'a' - 1)), ch); }

// Alt with a key: scan code of the key, character 0 (Alt-X is 2D00h).
uint16_t AltKey(uint8_t ch) { return KeyWord(ScanCodeOf(ch), 0); }

uint16_t CursorKey(int finalByte) {
    switch (finalByte) {
        case 'A': return KEY_UP;
        case 'B': return KEY_DOWN;
        case 'C': return KEY_RIGHT;
        case 'D': return KEY_LEFT;
        case 'H': return KEY_HOME;
        case 'F': return KEY_END;
        default: return KEY_OTHER;
    }
}

// ESC [ number ~ forms.
uint16_t EditingKey(int number) {
    switch (number) {
        case 1: return KEY_HOME;
        case 2: return KEY_INSERT;
        case 3: return KEY_DELETE;
        case 4: return KEY_END;
        case 5: return KEY_PAGE_UP;
        case 6: return KEY_PAGE_DOWN;
        default: return KEY_OTHER;
    }
}

bool IsFinalByte(int byte) { return byte >= 0x40 && byte <= 0x7E; }

// ESC [ parameters and intermediates (20h..3Fh) up to the final byte.
uint16_t ReadControlSequence(ByteSource& source) {
    int number = 0;
    bool firstParameter = true;
    for (int count = 0; count < MAX_SEQUENCE_BYTES; count++) {
        int byte = source.Next(ESCAPE_WAIT_MS);
        if (byte < 0) return KEY_OTHER;
        if (IsFinalByte(byte)) return byte == '~' ? EditingKey(number) : CursorKey(byte);
        if (byte == ';') firstParameter = false;
        if (firstParameter && byte >= '0' && byte <= '9' && number < MAX_KEY_NUMBER)
            number = number * 10 + (byte - '0');
        if (byte < 0x20 || byte > 0x3F) return KEY_OTHER;  // not a sequence after all
    }
    return KEY_OTHER;
}

// ESC O x: the application-mode cursor keys and F1 to F4.
uint16_t ReadSingleShift(ByteSource& source) {
    int byte = source.Next(ESCAPE_WAIT_MS);
    if (byte >= 'P' && byte <= 'S') return static_cast<uint16_t>(KEY_F1 + ((byte - 'P') << 8));
    return byte < 0 ? AltKey('O') : CursorKey(byte);
}

uint16_t ReadEscape(ByteSource& source) {
    int byte = source.Next(ESCAPE_WAIT_MS);
    if (byte < 0) return KEY_ESCAPE;
    if (byte == '[') return ReadControlSequence(source);
    if (byte == 'O') return ReadSingleShift(source);
    if (byte == 'x' || byte == 'X') return KEY_ALT_X;
    return AltKey(static_cast<uint8_t>(byte));
}

// The continuation bytes of a UTF-8 character whose lead byte was read.
void SkipUtf8Continuation(ByteSource& source, uint8_t lead) {
    int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    for (int i = 0; i < continuation; i++) {
        int byte = source.Next(ESCAPE_WAIT_MS);
        if (byte < 0 || (byte & 0xC0) != 0x80) return;
    }
}

}  // namespace

uint16_t KeyOfCharacter(uint8_t ch) {
    if (ch == CR || ch == LF) return KEY_ENTER;
    if (ch == DEL || ch == CTRL_H) return KEY_BACKSPACE;
    if (ch == ESC) return KEY_ESCAPE;
    if (ch == TAB) return KeyWord(SCAN_TAB, TAB);
    if (ch < SPACE) return ControlKey(ch);
    if (ch >= 0x80) return KEY_OTHER;
    return KeyWord(ScanCodeOf(ch), ch);
}

int DecodeKey(ByteSource& source) {
    int byte = source.Next(WAIT_FOREVER);
    if (byte < 0) return END_OF_INPUT;
    uint8_t ch = static_cast<uint8_t>(byte);
    if (ch == ESC) return ReadEscape(source);
    if (ch >= 0x80) SkipUtf8Continuation(source, ch);
    return KeyOfCharacter(ch);
}

}  // namespace platform
