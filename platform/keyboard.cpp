// The keyboard service and console line input. Keys come from standard
// input through the key decoder, or from a queue in test mode. Every wait
// for a key first renders the screen and answers a pending break, and the
// wait itself wakes for a break so that it is answered at once.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <deque>

#include "platform/internal.h"
#include "platform/key_decoder.h"
#include "platform/platform.h"

namespace platform {

namespace {

constexpr uint8_t CHARACTER_MASK = 0xFF;
constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;
constexpr uint8_t BACKSPACE = 0x08;
constexpr uint8_t FIRST_PRINTABLE = 0x20;
constexpr uint8_t LAST_PRINTABLE = 0x7E;
constexpr int INPUT_BUFFER_SIZE = 256;

std::deque<uint16_t> testKeys;
// Stands in the test key queue for a break; no key has this word.
constexpr uint16_t TEST_BREAK = 0xFFFF;
uint8_t consoleAttribute = 0x07;

bool Readable(short events) { return (events & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0; }

// Standard input as a byte source, with the bytes already read but not yet
// decoded held back so that KeyWaiting sees them.
class StandardInput final : public ByteSource {
public:
    int Next(int timeoutMs) override {
        while (start_ == end_) {
            if (ended_) return END_OF_INPUT;
            int ready = WaitReadable(timeoutMs);
            if (ready == 0) return NO_BYTE;
            if (ready > 0) Fill();
        }
        return buffer_[start_++];
    }

    bool HasBuffered() const { return start_ < end_ || ended_; }

private:
    static int WaitReadable(int timeoutMs) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        int ready = poll(&input, 1, timeoutMs);
        return ready < 0 && errno == EINTR ? -1 : ready;
    }

    // End of input and read errors (a hung-up terminal) both end the input.
    void Fill() {
        ssize_t count = read(STDIN_FILENO, buffer_, sizeof buffer_);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (count <= 0) {
            ended_ = true;
            return;
        }
        start_ = 0;
        end_ = static_cast<int>(count);
    }

    uint8_t buffer_[INPUT_BUFFER_SIZE];
    int start_ = 0;
    int end_ = 0;
    bool ended_ = false;
};

StandardInput standardInput;

// Waits until standard input has something, a signal woke us or the time
// (milliseconds, or WAIT_FOREVER) is up; true when there is input to decode.
bool WaitForInput(int timeoutMs) {
    if (standardInput.HasBuffered()) return true;
    pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {WakePipeReadEnd(), POLLIN, 0}};
    int ready = poll(waits, 2, timeoutMs);
    if (ready > 0 && Readable(waits[1].revents)) DrainWakePipe();
    return ready > 0 && Readable(waits[0].revents);
}

// The break question may move the cursor and change the attribute; the
// interrupted activity goes on where it was.
void AnswerBreakKeepingCursor() {
    if (!BreakPending()) return;
    int column, row;
    GetCursor(column, row);
    uint8_t attribute = consoleAttribute;
    AnswerPendingBreak();
    SetCursor(column, row);
    consoleAttribute = attribute;
}

// A break in the queue arrives as the signal would, and is answered at once.
uint16_t ReadTestKey() {
    for (;;) {
        AnswerBreakKeepingCursor();
        if (testKeys.empty()) Exit(0);
        uint16_t key = testKeys.front();
        testKeys.pop_front();
        if (key != TEST_BREAK) return key;
        BreakSignalHandler(SIGINT);
    }
}

bool IsPrintable(uint8_t ch) { return ch >= FIRST_PRINTABLE && ch <= LAST_PRINTABLE; }

// What comes before every wait for a key: a pending break is answered and
// the screen brought up to date.
void PrepareKeyWait() {
    AnswerBreakKeepingCursor();
    std::fflush(stdout);
    Flush();
}

}  // namespace

uint16_t ReadKey() {
    if (InTestMode()) return ReadTestKey();
    for (;;) {
        PrepareKeyWait();
        if (!WaitForInput(WAIT_FOREVER)) continue;
        int key = DecodeKey(standardInput);
        if (key == END_OF_INPUT) Exit(0);
        return static_cast<uint16_t>(key);
    }
}

bool WaitForKey(int timeoutMs) {
    if (InTestMode()) return true;
    PrepareKeyWait();
    return WaitForInput(timeoutMs);
}

static bool (*keyWaitingHook)();

void SetKeyWaitingHook(bool (*hook)()) { keyWaitingHook = hook; }

bool KeyWaiting() {
    if (keyWaitingHook != nullptr) return keyWaitingHook();
    if (InTestMode()) return !testKeys.empty();
    if (standardInput.HasBuffered()) return true;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 0) > 0 && Readable(input.revents);
}

void SetConsoleAttribute(uint8_t attribute) { consoleAttribute = attribute; }

int EchoRoom() {
    int column, row;
    GetCursor(column, row);
    return COLUMNS - 1 - column;
}

int ReadConsoleLine(char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const int echoRoom = EchoRoom();
    int length = 0;
    for (;;) {
        uint16_t key = ReadKey();
        uint8_t ch = key & CHARACTER_MASK;
        if (key == KEY_ALT_X) {
            buffer[length] = '\0';
            return -1;
        }
        if (ch == CR || ch == LF) break;
        if (ch == BACKSPACE) {
            if (length > 0) {
                length--;
                if (length < echoRoom) EraseBackward(consoleAttribute);
            }
        } else if (IsPrintable(ch) && length < size - 1) {
            if (length < echoRoom) WriteCharAdvance(ch, consoleAttribute);
            buffer[length++] = static_cast<char>(ch);
        }
    }
    buffer[length] = '\0';
    return length;
}

void PushKey(uint16_t key) { testKeys.push_back(key); }

void PushText(const char* text) {
    for (; *text; text++) testKeys.push_back(KeyOfCharacter(static_cast<uint8_t>(*text)));
}

void PushBreak() { testKeys.push_back(TEST_BREAK); }

void ClearKeys() { testKeys.clear(); }

}  // namespace platform
