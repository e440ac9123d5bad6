// The terminal's colour settings as a test wants them.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "display/board_display.h"

// NO_COLOR and TERM as a test gives them (null: not set), and as they were
// again at its end, with the board shaded again.
class ColorEnvironment {
public:
    ColorEnvironment(const char* noColor, const char* term) {
        Set("NO_COLOR", noColor);
        Set("TERM", term);
    }
    ~ColorEnvironment() {
        SetBoardColors(false);
        Set("NO_COLOR", savedNoColor_ ? savedNoColor_->c_str() : nullptr);
        Set("TERM", savedTerm_ ? savedTerm_->c_str() : nullptr);
    }
    ColorEnvironment(const ColorEnvironment&) = delete;
    ColorEnvironment& operator=(const ColorEnvironment&) = delete;

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    std::optional<std::string> savedNoColor_ = Saved("NO_COLOR");
    std::optional<std::string> savedTerm_ = Saved("TERM");
};
