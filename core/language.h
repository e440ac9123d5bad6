// The language file "zembrook.lan" and access to its numbered messages.
#pragma once

#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "core/messages.h"

constexpr const char LANGUAGE_FILE_NAME[] = "zembrook.lan";

// Loaded texts by message number; null where the file supplied none.
extern char* messageTable[MESSAGE_COUNT];

// Reads the language file for a three-letter code (null: the first code in
// the file), the first one found in the data places (platform/data_files.h).
// Ends the program on any error; when no file is found the places searched
// are named on the standard error stream.
void LoadLanguageFile(const char* languageCode);
// Ends the program (exit code 1, a fixed text on the standard output) when
// the language loaded for the code lacks any of REQUIRED_MESSAGES
// (core/messages.h).
void RequireProgramMessages(const char* languageCode);

// The text of a message, or an empty text when the file supplied none (or
// the number lies outside the file's).
const char* Message(Msg message);
// Character index of a message, or a blank past its end.
char MessageChar(Msg message, int index);

// True when the conversions of text are exactly the argument types given in
// signature, one character each: 'i' int, 'l' long, 's' text. "%%" is allowed,
// "%n", "*" widths and other conversions are not.
bool MessageFormatFits(const char* text, const char* signature);

namespace message_detail {
template <typename T>
constexpr char ArgumentCode() {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, char*> || std::is_same_v<U, const char*>) return 's';
    else if constexpr (std::is_same_v<U, long> || std::is_same_v<U, unsigned long>) return 'l';
    else {
        static_assert(std::is_integral_v<U> && sizeof(U) <= sizeof(int),
                      "messages take int-sized numbers, long or text");
        return 'i';
    }
}
}  // namespace message_detail

// Formats a message into out with the given arguments when its conversions
// fit them; otherwise copies the text unformatted. Always terminates out.
template <typename... Args>
void FormatMessage(char* out, size_t size, Msg message, Args... args) {
    static constexpr char signature[] = {message_detail::ArgumentCode<Args>()..., '\0'};
    const char* text = Message(message);
    if (size == 0) return;
    if (MessageFormatFits(text, signature)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        std::snprintf(out, size, text, args...);
#pragma GCC diagnostic pop
    } else {
        std::snprintf(out, size, "%s", text);
    }
}
