// Runs code that may end the program, in a child process, and reports how it
// ended and what it wrote on standard output and standard error.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/platform.h"

struct ProgramEnd {
    bool ended = false;  // false: the code returned normally
    int code = -1;       // exit code when ended
    std::string out;
    std::string err;
};

namespace program_end_detail {
// Exit status the child uses when the code returned without ending the program.
constexpr int RETURNED_STATUS = 125;

inline std::string ReadAll(std::FILE* file) {
    std::string text;
    std::fseek(file, 0, SEEK_SET);
    char chunk[512];
    size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, count);
    std::fclose(file);
    return text;
}
}  // namespace program_end_detail

inline ProgramEnd RunToProgramEnd(const std::function<void()>& body) {
    using namespace program_end_detail;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        int status = RETURNED_STATUS;
        try {
            body();
        } catch (const platform::ProgramExit& end) {
            status = end.code;
        }
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ProgramEnd result;
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    if (WIFEXITED(status) && WEXITSTATUS(status) != RETURNED_STATUS) {
        result.ended = true;
        result.code = WEXITSTATUS(status);
    }
    return result;
}
