// The terminal: raw mode, the alternate screen, rendering at Flush, the
// signals that concern the terminal, and every way out restoring it.
// Everything a signal handler calls here is async-signal-safe: write,
// tcsetattr, sigaction, sigprocmask, raise, _exit and lock-free atomics.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace platform {

namespace {

// Alternate screen on, automatic wrap off (the renderer places every cell),
// normal attributes, screen blank.
constexpr char ENTER_SEQUENCE[] = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[2J";
// Normal attributes, automatic wrap on, cursor shown, main screen back.
constexpr char RESTORE_SEQUENCE[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int RENDER_RESERVE = 1 << 15;

bool testMode = false;
bool rendering = false;
termios savedModes;
termios rawModes;
std::atomic<bool> terminalModified{false};
std::atomic<bool> resizePending{false};
std::atomic<bool> resumePending{false};
int wakePipe[2] = {-1, -1};
int terminalColumns = COLUMNS;
int terminalRows = ROWS;

static_assert(std::atomic<bool>::is_always_lock_free);

void WriteAll(const char* data, size_t length) {
    while (length > 0) {
        ssize_t written = write(STDOUT_FILENO, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        length -= static_cast<size_t>(written);
    }
}

void EnterRawMode() {
    tcsetattr(STDIN_FILENO, TCSANOW, &rawModes);
    terminalModified = true;
}

void ReadTerminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        terminalColumns = size.ws_col;
        terminalRows = size.ws_row;
    }
}

void Install(int signal, void (*handler)(int), int extraFlags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = extraFlags;
    sigaction(signal, &action, nullptr);
}

// SIGTERM, SIGHUP: leave at once, terminal restored, exit code 128 + signal.
void TerminateHandler(int signal) {
    RestoreTerminal();
    _exit(128 + signal);
}

// Fatal signals: restore, then the default action runs (the handler is
// reset on entry), so the fault is still reported as such.
void FatalHandler(int) { RestoreTerminal(); }

void SuspendHandler(int) {
    int savedErrno = errno;
    RestoreTerminal();
    Install(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stops here until continued
    Install(SIGTSTP, SuspendHandler);
    errno = savedErrno;
}

// Terminal events noted by the signal handlers and acted on by the main
// thread at its next render.
void NoteResize() {
    resizePending = true;
    WakeMainThread();
}

void NoteResume() {
    resumePending = true;
    WakeMainThread();
}

void ContinueHandler(int) {
    int savedErrno = errno;
    EnterRawMode();
    NoteResume();
    errno = savedErrno;
}

void ResizeHandler(int) {
    int savedErrno = errno;
    NoteResize();
    errno = savedErrno;
}

void RestoreAtExit() { RestoreTerminal(); }

void MakeRawModes() {
    rawModes = savedModes;
    rawModes.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON | IEXTEN));
    rawModes.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR | ISTRIP));
    rawModes.c_cc[VMIN] = 1;
    rawModes.c_cc[VTIME] = 0;
}

void StartRendering() {
    if (tcgetattr(STDIN_FILENO, &savedModes) != 0) return;
    MakeRawModes();
    rendering = true;
    std::atexit(RestoreAtExit);
    EnterRawMode();
    WriteAll(ENTER_SEQUENCE, sizeof ENTER_SEQUENCE - 1);
    ReadTerminalSize();
    InvalidateRendering();
    Install(SIGWINCH, ResizeHandler, SA_RESTART);
    Install(SIGTSTP, SuspendHandler, SA_RESTART);
    Install(SIGCONT, ContinueHandler, SA_RESTART);
    for (int signal : FATAL_SIGNALS) Install(signal, FatalHandler, SA_RESETHAND | SA_NODEFER);
}

// The self-pipe that wakes the main thread's key wait from a signal handler.
void CreateWakePipe() {
    if (wakePipe[0] >= 0) return;
    if (pipe(wakePipe) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return;
    }
    for (int fd : wakePipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

// A resumed program takes the terminal again; a changed size redraws all.
void HandleTerminalEvents() {
    if (!rendering) return;
    if (resumePending.exchange(false)) {
        WriteAll(ENTER_SEQUENCE, sizeof ENTER_SEQUENCE - 1);
        resizePending = true;
    }
    if (resizePending.exchange(false)) {
        ReadTerminalSize();
        InvalidateRendering();
    }
}

}  // namespace

bool InTestMode() { return testMode; }

int WakePipeReadEnd() { return wakePipe[0]; }

void WakeMainThread() {
    if (wakePipe[1] < 0) return;
    char byte = 1;
    ssize_t ignored = write(wakePipe[1], &byte, 1);  // a full pipe already wakes
    (void)ignored;
}

void DrainWakePipe() {
    char bytes[64];
    if (wakePipe[0] < 0) return;
    while (read(wakePipe[0], bytes, sizeof bytes) > 0) {}
}

// NO_COLOR set to any text asks every program for no colours (no-color.org);
// a terminal without a type, or of the type "dumb", shows none.
bool TerminalShowsColors() {
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor != nullptr && noColor[0] != '\0') return false;
    const char* type = std::getenv("TERM");
    return type != nullptr && type[0] != '\0' && std::strcmp(type, "dumb") != 0;
}

void StartTerminal() {
    if (testMode) return;
    CreateWakePipe();
    Install(SIGINT, BreakSignalHandler);
    Install(SIGTERM, TerminateHandler);
    Install(SIGHUP, TerminateHandler);
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) StartRendering();
}

void RestoreTerminal() {
    if (!terminalModified.exchange(false)) return;
    WriteAll(RESTORE_SEQUENCE, sizeof RESTORE_SEQUENCE - 1);
    tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void Exit(int code) {
    if (testMode) throw ProgramExit{code};
    std::fflush(stdout);
    RestoreTerminal();
    std::exit(code);
}

void Flush() {
    if (!rendering) {
        TakePendingBells();
        return;
    }
    HandleTerminalEvents();
    static std::string output;
    output.reserve(RENDER_RESERVE);
    output.clear();
    RenderChanges(output, terminalColumns, terminalRows);
    WriteAll(output.data(), output.size());
}

void StartTestMode() {
    testMode = true;
    ResetScreen();
    ClearKeys();
}

}  // namespace platform
