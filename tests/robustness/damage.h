// Damaged copies of a good file for the loader tests: cut at many lengths,
// extended with junk, with bytes changed, with an overlong line put in, and
// wholly random files. A small generator of our own with a fixed seed makes
// the same cases on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace robustness {

// Xorshift generator; the same seed gives the same cases.
class CaseGenerator {
public:
    explicit CaseGenerator(uint32_t seed) : state_(seed != 0 ? seed : 1) {}

    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // 0 .. n-1 (n > 0).
    uint32_t Below(uint32_t n) { return Next() % n; }

    // A byte that a loader is likely to look at: field characters, digits,
    // piece and castling letters, separators and line ends; sometimes any byte.
    char FieldByte() {
        static const char interesting[] = "0123456789-+.:{}!;?ox PNBRQKpnbrqk\n\r\t\\%abcdefgh";
        if (Below(4) == 0) return static_cast<char>(Below(256));
        return interesting[Below(sizeof interesting - 1)];
    }

    std::string Junk(size_t length) {
        std::string text;
        for (size_t i = 0; i < length; i++) text += FieldByte();
        return text;
    }

private:
    uint32_t state_;
};

struct DamageCounts {
    size_t truncationStride;  // cut after every stride-th byte (1: every length)
    int changed;              // copies with a few bytes changed
    int extended;             // copies with junk appended
    int overlong;             // copies with an overlong line put in
    int random;               // wholly random files
};

inline std::vector<std::string> DamagedCopies(const std::string& good, CaseGenerator& random,
                                              const DamageCounts& counts) {
    std::vector<std::string> copies;
    for (size_t length = 0; length < good.size(); length += counts.truncationStride)
        copies.push_back(good.substr(0, length));
    for (int i = 0; i < counts.changed; i++) {
        std::string copy = good;
        for (uint32_t n = 1 + random.Below(6); n > 0 && !copy.empty(); n--)
            copy[random.Below(static_cast<uint32_t>(copy.size()))] = random.FieldByte();
        copies.push_back(copy);
    }
    for (int i = 0; i < counts.extended; i++) copies.push_back(good + random.Junk(1 + random.Below(600)));
    for (int i = 0; i < counts.overlong; i++) {
        std::string copy = good;
        size_t at = copy.find('\n', random.Below(static_cast<uint32_t>(copy.size() + 1)));
        at = at == std::string::npos ? copy.size() : at + 1;
        const char fill = random.Below(2) ? ' ' : random.FieldByte();
        copy.insert(at, std::string(300 + random.Below(3000), fill == '\n' ? 'x' : fill) + "\n");
        copies.push_back(copy);
    }
    for (int i = 0; i < counts.random; i++) copies.push_back(random.Junk(random.Below(1200)));
    return copies;
}

}  // namespace robustness
