// The strong search's transposition table.
#include "strong/strong_table.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr long DEFAULT_TABLE_MB = 16;

struct StrongEntry {
    uint64_t key;
    int32_t score;
    int16_t move;
    uint8_t depth;
    uint8_t boundAndPromotion;  // bound in the low two bits, promotion kind above
};
static_assert(sizeof(StrongEntry) == 16, "an entry is 16 bytes");

StrongEntry* entries = nullptr;
uint64_t entryMask = 0;

}  // namespace

bool ResizeStrongTableEntries(long megabytes) {
    const uint64_t bytes = static_cast<uint64_t>(std::max(megabytes, 1L)) << 20;
    uint64_t count = 1;
    while (count * 2 * sizeof(StrongEntry) <= bytes) count *= 2;
    if (entries != nullptr && count == entryMask + 1) {
        ClearStrongTableEntries();
        return true;
    }
    StrongEntry* fresh = new (std::nothrow) StrongEntry[count];
    if (fresh == nullptr) return false;
    delete[] entries;
    entries = fresh;
    entryMask = count - 1;
    ClearStrongTableEntries();
    return true;
}

void ClearStrongTableEntries() {
    if (entries != nullptr) std::memset(static_cast<void*>(entries), 0, sizeof(StrongEntry) * (entryMask + 1));
}

bool StrongTableReady() { return entries != nullptr || ResizeStrongTableEntries(DEFAULT_TABLE_MB); }

StrongProbe ProbeStrongTable(uint64_t key) {
    StrongProbe probe;
    const StrongEntry& entry = entries[key & entryMask];
    if (entry.key != key || entry.depth == 0) return probe;
    probe.hit = true;
    probe.score = entry.score;
    probe.bound = static_cast<StrongBound>(entry.boundAndPromotion & 3);
    probe.depth = entry.depth - 1;
    probe.move = entry.move;
    probe.promotion = static_cast<uint8_t>(entry.boundAndPromotion >> 2);
    return probe;
}

// A slot keeps the deeper of two searches of the same position; another
// position always takes it.
void StoreStrongTable(uint64_t key, int32_t score, int depth, StrongBound bound, int16_t move, uint8_t promotion) {
    StrongEntry& entry = entries[key & entryMask];
    const int stored = std::clamp(depth, 0, 250) + 1;  // 0 marks an empty slot
    if (entry.key == key && entry.depth > stored && bound != StrongBound::Exact) return;
    entry.key = key;
    entry.score = score;
    entry.move = move;
    entry.depth = static_cast<uint8_t>(stored);
    entry.boundAndPromotion = static_cast<uint8_t>(static_cast<uint8_t>(bound) | (promotion << 2));
}
