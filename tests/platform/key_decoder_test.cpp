/*
 * Feeds scripted bytes to the key decoder and compares the key words that come out, so neither a
 * terminal nor real waiting is needed. ScriptedBytes plays the byte source, with PAUSE marking a
 * wait that runs out, and DecodeAll calls DecodeKey on it until the end of input. The end marker
 * is kept as the last key, so each expected list closes with END_OF_INPUT. A key word carries its
 * character in the low byte, and 0 there means the key has none.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

using platform::END_OF_INPUT;
using platform::NO_BYTE;

// Bytes as they arrive; PAUSE stands for a wait that times out.
constexpr int PAUSE = NO_BYTE;

class ScriptedBytes final : public platform::ByteSource {
public:
    explicit ScriptedBytes(std::vector<int> bytes) : bytes_(std::move(bytes)) {}

    // A PAUSE uses up one entry. It ends a wait that has a time limit, but a WAIT_FOREVER call
    // skips it and takes the next byte. Past the end, every call returns END_OF_INPUT again.
    int Next(int timeoutMs) override {
        while (next_ < bytes_.size()) {
            int byte = bytes_[next_++];
            if (byte != PAUSE) return byte;
            if (timeoutMs != platform::WAIT_FOREVER) return NO_BYTE;
        }
        return END_OF_INPUT;
    }

private:
    std::vector<int> bytes_;
    size_t next_ = 0;
};

// For ASCII text only: where char is signed, a byte from 0x80 up would turn negative. The UTF-8
// case therefore lists its bytes as numbers.
std::vector<int> Bytes(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

// Decodes everything the script holds, up to and including the end.
std::vector<int> DecodeAll(std::vector<int> bytes) {
    ScriptedBytes source(std::move(bytes));
    std::vector<int> keys;
    // The limit of 64 keys stops the loop if the decoder never reports the end. A key of 0 does
    // not stop it, since unknown sequences give that value.
    for (int key = 0; key != END_OF_INPUT && keys.size() < 64;) keys.push_back(key = platform::DecodeKey(source));
    return keys;
}

struct DecodeCase {
    const char* name;
    std::vector<int> bytes;
    std::vector<int> keys;
};

TEST(KeyDecoder, TurnsBytesIntoKeyWords) {
    const int ENTER = platform::KEY_ENTER;
    const int BACK = platform::KEY_BACKSPACE;
    const int ALT_X = platform::KEY_ALT_X;
    // Timing decides what ESC means: followed at once by x it is Alt-X, but after a PAUSE it is
    // Escape and the x a key of its own. When adding cases, mind that a hex escape in a string
    // takes in all hex digits after it, so ESC followed by a letter from a to f needs a split
    // literal.
    const DecodeCase cases[] = {
        {"CR is Enter", {'\r'}, {ENTER, END_OF_INPUT}},
        {"LF is Enter", {'\n'}, {ENTER, END_OF_INPUT}},
        {"DEL is Backspace", {0x7F}, {BACK, END_OF_INPUT}},
        {"Ctrl-H is Backspace", {0x08}, {BACK, END_OF_INPUT}},
        {"ESC x is Alt-X", Bytes("\x1bx"), {ALT_X, END_OF_INPUT}},
        {"ESC X is Alt-X", Bytes("\x1bX"), {ALT_X, END_OF_INPUT}},
        {"letters and digits keep their character", Bytes("e2"), {0x1265, 0x0332, END_OF_INPUT}},
        {"arrow key is swallowed whole", Bytes("\x1b[Ae"), {0x4800, 0x1265, END_OF_INPUT}},
        {"sequence with parameters", Bytes("\x1b[1;5C4"), {0x4D00, 0x0534, END_OF_INPUT}},
        {"editing key with a number", Bytes("\x1b[3~a"), {0x5300, 0x1E61, END_OF_INPUT}},
        {"function key from ESC O", Bytes("\x1bOPb"), {0x3B00, 0x3062, END_OF_INPUT}},
        {"unknown sequence gives character 0", Bytes("\x1b[15;2~c"), {0x0000, 0x2E63, END_OF_INPUT}},
        {"ESC alone after a pause is Escape", {0x1B, PAUSE, 'x'}, {platform::KEY_ESCAPE, 0x2D78, END_OF_INPUT}},
        {"UTF-8 character is one key without character", {0xC3, 0xA9, 'a'}, {0x0000, 0x1E61, END_OF_INPUT}},
        {"sequence cut by the end of input", Bytes("\x1b[1"), {0x0000, END_OF_INPUT}},
        {"end of input at once", {}, {END_OF_INPUT}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoder, NoByteOfAnEscapeSequenceLeaksAsACharacter) {
    const std::string sequences[] = {"\x1b[A", "\x1b[24~", "\x1bOA", "\x1b[?1;2c", "\x1b[200~"};
    for (const std::string& sequence : sequences) {
        std::vector<int> keys = DecodeAll(Bytes(sequence));
        // One key for the whole sequence, then END_OF_INPUT. A leaked byte would add a key. The
        // messages drop the ESC so that printing them does not send the sequence to the terminal.
        ASSERT_EQ(keys.size(), 2u) << sequence.substr(1);
        EXPECT_EQ(keys[0] & 0xFF, 0) << sequence.substr(1);
    }
}

TEST(KeyDecoder, EndOfInputStaysEnded) {
    ScriptedBytes source({});
    EXPECT_EQ(platform::DecodeKey(source), END_OF_INPUT);
    EXPECT_EQ(platform::DecodeKey(source), END_OF_INPUT);
}

}  // namespace
