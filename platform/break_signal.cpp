// The break key (SIGINT). The handler only touches lock-free atomics and the
// wake pipe. During a search it calls the search's own break callback, which
// stops the search; otherwise, and during a search on the user's time, it
// leaves a pending break that the main thread answers at its next key wait,
// so the question whether to quit is asked by ordinary code, not inside the
// handler.
#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {

namespace {

std::atomic<BreakMode> breakMode{BreakMode::Normal};
std::atomic<bool> breakPending{false};
std::atomic<bool> answeringBreak{false};  // further breaks are ignored meanwhile
std::atomic<void (*)()> breakCallback{nullptr};
std::atomic<void (*)()> searchBreakCallback{nullptr};

static_assert(std::atomic<BreakMode>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<void (*)()>::is_always_lock_free);

constexpr int INTERRUPTED_EXIT_CODE = 128 + SIGINT;

// Clears the answering state however the callback ends (it may exit).
struct AnsweringGuard {
    AnsweringGuard() { answeringBreak = true; }
    ~AnsweringGuard() { answeringBreak = false; }
};

}  // namespace

void SetBreakMode(BreakMode mode) { breakMode = mode; }
BreakMode CurrentBreakMode() { return breakMode; }
void SetBreakCallback(void (*callback)()) { breakCallback = callback; }
void SetSearchBreakCallback(void (*callback)()) { searchBreakCallback = callback; }
bool BreakPending() { return breakPending; }

void BreakSignalHandler(int) {
    int savedErrno = errno;
    if (!answeringBreak) {
        const BreakMode mode = breakMode.exchange(BreakMode::Normal);
        if (mode != BreakMode::Normal) {
            void (*callback)() = searchBreakCallback;
            if (callback != nullptr) callback();
        }
        if (mode != BreakMode::Search) breakPending = true;
        WakeMainThread();
    }
    errno = savedErrno;
}

// Without a callback there is nobody to ask, and a break ends the program
// as it would by default, but with the terminal restored.
void AnswerPendingBreak() {
    if (!breakPending.exchange(false)) return;
    void (*callback)() = breakCallback;
    if (callback == nullptr) Exit(INTERRUPTED_EXIT_CODE);
    AnsweringGuard guard;
    callback();
}

}  // namespace platform
