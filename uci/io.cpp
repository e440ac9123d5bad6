/*
 * Input bytes collect in one buffer, from which NextLine takes a line at a time, reading another
 * chunk only when no complete line is there. The length bound is applied as each chunk arrives, so
 * the buffer stays small even when a line never ends. Output goes through one stream, plain stdout
 * until OpenProtocolOutput replaces it, and a failed flush there ends the program.
 */
#include "uci/io.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "search/search_threads.h"

namespace uci {

static FILE* protocolOut = stdout;

// If the copy or its stream cannot be made, stdout is left as it was and still carries the
// protocol.
void OpenProtocolOutput() {
    int copy = dup(STDOUT_FILENO);
    if (copy < 0) return;
    FILE* out = fdopen(copy, "w");
    if (out == nullptr) {
        close(copy);
        return;
    }
    // Text already buffered has to leave before the descriptor points at /dev/null, or it would be
    // lost.
    std::fflush(stdout);
    int sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    protocolOut = out;
}

void Send(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(protocolOut, format, args);
    va_end(args);
    std::fputc('\n', protocolOut);
    if (std::fflush(protocolOut) != 0) EndEngine();
}

void EndEngine() {
    StopHelperSearches();
    std::exit(0);
}

static std::string pending;  // bytes read, not yet handed out
static bool inputClosed = false;
static bool dropping = false;  // inside a line that was too long
static int droppedLines = 0;

int TakeDroppedLineCount() {
    int count = droppedLines;
    droppedLines = 0;
    return count;
}

// Appends a chunk, dropping every line longer than the bound: one that
// this chunk ends as well as one still open at its end.
static void AppendChunk(const char* data, size_t size) {
    size_t start = 0;
    // Counted only when its line end arrives, so a line spread over many chunks counts once.
    if (dropping) {
        while (start < size && data[start] != '\n') start++;
        if (start == size) return;
        start++;
        dropping = false;
        droppedLines++;
    }
    const size_t lastEnd = pending.rfind('\n');
    size_t lineStart = lastEnd == std::string::npos ? 0 : lastEnd + 1;  // of the line still open
    pending.append(data + start, size - start);
    for (size_t end; (end = pending.find('\n', lineStart)) != std::string::npos;) {
        if (end - lineStart <= MAX_LINE_LENGTH) {
            lineStart = end + 1;
            continue;
        }
        // lineStart stays put: the erase moves the following line there.
        pending.erase(lineStart, end + 1 - lineStart);
        droppedLines++;
    }
    // With 65000 bytes open, a 4096-byte chunk without a line end makes 69096, over 65536: the
    // open part goes, complete lines before it stay.
    if (pending.size() - lineStart > MAX_LINE_LENGTH) {
        pending.erase(lineStart);
        dropping = true;
    }
}

static bool TakeLine(std::string& line) {
    size_t end = pending.find('\n');
    if (end == std::string::npos) return false;
    line.assign(pending, 0, end);
    pending.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Reads what is waiting (or waits for input); false when nothing came.
static bool FillPending(bool wait) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&input, 1, wait ? -1 : 0);
    if (ready < 0 && errno == EINTR) return false;
    if (ready <= 0) {
        if (ready < 0) inputClosed = true;
        return false;
    }
    char chunk[READ_CHUNK];
    ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    if (count <= 0) {
        inputClosed = true;
        return false;
    }
    AppendChunk(chunk, static_cast<size_t>(count));
    return true;
}

LineStatus NextLine(std::string& line, bool wait) {
    while (true) {
        if (TakeLine(line)) return LineStatus::Line;
        if (inputClosed) {
            if (pending.empty()) return LineStatus::End;
            line.swap(pending);  // a last line without its line end
            pending.clear();
            return LineStatus::Line;
        }
        // When waiting, an interrupted poll just tries again. Without waiting, a close noticed
        // here gives NoLine first, and the next call reports it.
        if (!FillPending(wait) && !wait) return LineStatus::NoLine;
    }
}

}  // namespace uci
