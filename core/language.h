// The language file "zembrook.lan" and access to its numbered messages.
#pragma once

#include <cstddef>
#include <cstdio>
#include <type_traits>

constexpr int MESSAGE_COUNT = 225;
constexpr const char LANGUAGE_FILE_NAME[] = "zembrook.lan";

// Every message the program uses, one row per ten numbers. A language file
// must supply all of them; a message put to a new use is added here.
inline constexpr int REQUIRED_MESSAGES[] = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,
    10,  11,  12,  13,  14,  15,  16,  18,  19,
    20,  21,  22,  23,  24,  25,  26,  27,  28,  29,
    30,  31,  32,  33,  34,  35,  36,  37,  38,  39,
    40,  41,  42,  43,  44,  45,  46,  47,  48,  49,
    50,  51,  52,  53,  54,  55,  56,  57,  58,  59,
    60,  61,  62,  63,  64,  65,  66,  67,  68,
    70,  73,  74,  76,  77,  79,
    80,  81,  82,  84,  85,  86,  87,  88,
    90,  92,  93,  95,  97,  98,
    100, 101, 102, 103, 104, 107, 108, 109,
    110, 111, 112, 113, 114, 115, 117, 118, 119,
    121, 126, 128, 129,
    130, 131, 132, 133, 134, 135, 136, 137,
    141, 142, 143, 144, 145, 148, 149,
    150, 151, 152, 153, 154, 156, 157, 158,
    160, 161, 162, 163, 164, 165, 166, 168, 169,
    170, 171, 172, 173, 174, 177, 178, 179,
    180, 181, 182, 183, 184, 185, 186, 188, 189,
    191, 193, 194, 195, 196, 197, 198,
    200, 201, 202, 203, 205, 206, 207, 208, 209,
    210, 211, 212, 213, 214, 215, 216, 217, 218, 219,
    220, 221, 223, 224,
};

// Loaded texts by message number; null where the file supplied none.
extern char* messageTable[MESSAGE_COUNT];

// Reads the language file for a three-letter code (null: the first code in
// the file), the first one found in the data places (platform/data_files.h).
// Ends the program on any error; when no file is found the places searched
// are named on the standard error stream.
void LoadLanguageFile(const char* languageCode);
// Ends the program (exit code 1, a fixed text on the standard output) when
// the language loaded for the code lacks any of REQUIRED_MESSAGES.
void RequireProgramMessages(const char* languageCode);

// Message n, or an empty text when it is missing or n is out of range.
const char* Message(int n);
// Character index of message n, or a blank past its end.
char MessageChar(int n, int index);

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

// Formats message n into out with the given arguments when its conversions
// fit them; otherwise copies the text unformatted. Always terminates out.
template <typename... Args>
void FormatMessage(char* out, size_t size, int n, Args... args) {
    static constexpr char signature[] = {message_detail::ArgumentCode<Args>()..., '\0'};
    const char* text = Message(n);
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
