// A UCI engine run as a child process with pipes for its standard input and
// output, for the protocol tests.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace match {

constexpr size_t MAX_ENGINE_LINE = 1 << 16;
constexpr int64_t QUIT_GRACE_MS = 1000;

enum class ReadStatus { Line, Timeout, Closed };

class EngineProcess {
public:
    EngineProcess() = default;
    // One object owns the child and both pipe ends: a copy would close the same descriptors and
    // wait for the same process twice.
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;
    ~EngineProcess() { Stop(); }

    // Starts argv[0] (looked up in PATH) with its arguments in workDir (empty:
    // the current directory); its standard error goes to errorPath (empty:
    // /dev/null).
    bool Start(const std::vector<std::string>& argv, const std::string& workDir = "",
               const std::string& errorPath = "") {
        if (argv.empty()) return false;
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0) return false;
        if (pipe(fromChild) != 0) {
            close(toChild[0]);
            close(toChild[1]);
            return false;
        }
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) RunChild(argv, workDir, errorPath, toChild, fromChild);
        // The parent must drop the child's ends: while it held a write end of its own, it would
        // never see the end of the child's output.
        close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fromChild[0];
        // An engine started later would otherwise inherit these ends across exec, and closing
        // input_ here would no longer give this child an end of input.
        fcntl(input_, F_SETFD, FD_CLOEXEC);
        fcntl(output_, F_SETFD, FD_CLOEXEC);
        // Writing to an engine that has exited then fails with EPIPE, which Send turns into false,
        // instead of killing the test process. The setting holds for the whole process.
        signal(SIGPIPE, SIG_IGN);
        // True means only that the fork worked; a program that cannot be run exits with 127, which
        // ReadLine shows as Closed.
        return true;
    }

    bool Send(const std::string& line) {
        if (input_ < 0) return false;
        std::string text = line + "\n";
        size_t written = 0;
        while (written < text.size()) {
            ssize_t count = write(input_, text.data() + written, text.size() - written);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            written += static_cast<size_t>(count);
        }
        return true;
    }

    // The next line, waiting at most timeoutMs.
    ReadStatus ReadLine(std::string& line, int64_t timeoutMs) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            // The buffer is searched before the clock is looked at, so a line already received is
            // returned even with a timeout of 0.
            size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                line.assign(buffer_, 0, end);
                buffer_.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return ReadStatus::Line;
            }
            if (output_ < 0) return ReadStatus::Closed;
            int64_t left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return ReadStatus::Timeout;
            pollfd ready{output_, POLLIN, 0};
            // Slices of at most a second keep the value within int however long the timeout; the
            // loop polls again until the deadline.
            int result = poll(&ready, 1, static_cast<int>(std::min<int64_t>(left, 1000)));
            if (result < 0 && errno != EINTR) return ReadStatus::Closed;
            if (result <= 0) continue;
            char chunk[4096];
            ssize_t count = read(output_, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) continue;
            // A last piece without a line end is not handed out: the next pass finds no newline
            // and returns Closed.
            if (count <= 0) {
                close(output_);
                output_ = -1;
                continue;
            }
            buffer_.append(chunk, static_cast<size_t>(count));
            // Text with no line end is thrown away once it passes 65536 bytes; finished lines
            // waiting in the buffer are kept.
            if (buffer_.size() > MAX_ENGINE_LINE && buffer_.find('\n') == std::string::npos) buffer_.clear();
        }
    }

    // Reads lines until one starts with prefix; false on timeout or end.
    bool WaitFor(const std::string& prefix, int64_t timeoutMs, std::string* found = nullptr) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string line;
        while (true) {
            // One deadline spans all the lines, so a chatty engine cannot stretch the wait. Lines
            // that do not match are lost to later reads.
            int64_t left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (ReadLine(line, std::max<int64_t>(left, 0)) != ReadStatus::Line) return false;
            if (line.compare(0, prefix.size(), prefix) == 0) {
                if (found != nullptr) *found = line;
                return true;
            }
        }
    }

    // Asks the engine to quit, and ends it if it does not.
    void Stop() {
        // Makes a second call do nothing, such as the destructor's after an explicit Stop.
        if (pid_ <= 0) return;
        Send("quit");
        if (input_ >= 0) close(input_);
        input_ = -1;
        int status = 0;
        bool ended = false;
        // 100 looks, 10 ms apart, make up the 1000 ms of grace.
        for (int64_t waited = 0; waited < QUIT_GRACE_MS && !ended; waited += 10) {
            ended = waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended) usleep(10000);
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        if (output_ >= 0) close(output_);
        output_ = -1;
        pid_ = -1;
    }

    // Stays true after the engine exits by itself, until Stop reaps it.
    bool Running() const { return pid_ > 0; }

private:
    [[noreturn]] static void RunChild(const std::vector<std::string>& argv, const std::string& workDir,
                                      const std::string& errorPath, int toChild[2], int fromChild[2]) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        int error = open(errorPath.empty() ? "/dev/null" : errorPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (error >= 0) {
            dup2(error, STDERR_FILENO);
            close(error);
        }
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        // Comes after the open above, so a relative errorPath counts from the parent's directory,
        // while a relative argv[0] with a slash counts from workDir. _exit skips the exit handlers
        // and the buffered output copied from the parent.
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(127);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffer_;
};

}  // namespace match
