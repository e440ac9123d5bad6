// The strong search's transposition table, shared by the threads of a
// search without a lock.
#include "strong/strong_table.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace {

constexpr long DEFAULT_TABLE_MB = 16;

// A slot: the entry's data in one word, and the position's key XOR-ed with
// that word in the other. Threads store and load the two words one at a
// time, so a slot two threads wrote at once can hold the key word of one
// entry and the data word of another: the key it gives back then matches
// neither position, and the slot reads as empty.
struct StrongSlot {
    std::atomic<uint64_t> keyAndData;
    std::atomic<uint64_t> data;
};
static_assert(sizeof(StrongSlot) == 16, "a slot is 16 bytes");

// The data word: the score in the low 32 bits, then the move word, the
// depth (0 marks an empty slot) and the bound with the promotion kind above
// it.
struct StrongEntry {
    int32_t score;
    int16_t move;
    uint8_t depth;
    uint8_t boundAndPromotion;  // bound in the low two bits, promotion kind above
};

uint64_t PackEntry(const StrongEntry& entry) {
    return static_cast<uint32_t>(entry.score) | static_cast<uint64_t>(static_cast<uint16_t>(entry.move)) << 32 |
           static_cast<uint64_t>(entry.depth) << 48 | static_cast<uint64_t>(entry.boundAndPromotion) << 56;
}

StrongEntry UnpackEntry(uint64_t data) {
    return {static_cast<int32_t>(static_cast<uint32_t>(data)), static_cast<int16_t>(static_cast<uint16_t>(data >> 32)),
            static_cast<uint8_t>(data >> 48), static_cast<uint8_t>(data >> 56)};
}

StrongSlot* slots = nullptr;
uint64_t slotMask = 0;

// The entry the slot holds for the key; depth 0 when it holds another
// position's, or none.
StrongEntry EntryFor(const StrongSlot& slot, uint64_t key) {
    const uint64_t data = slot.data.load(std::memory_order_relaxed);
    const uint64_t keyAndData = slot.keyAndData.load(std::memory_order_relaxed);
    if ((keyAndData ^ data) != key) return {};
    return UnpackEntry(data);
}

}  // namespace

bool ResizeStrongTableEntries(long megabytes) {
    const uint64_t bytes = static_cast<uint64_t>(std::max(megabytes, 1L)) << 20;
    uint64_t count = 1;
    while (count * 2 * sizeof(StrongSlot) <= bytes) count *= 2;
    if (slots != nullptr && count == slotMask + 1) {
        ClearStrongTableEntries();
        return true;
    }
    StrongSlot* fresh = new (std::nothrow) StrongSlot[count];
    if (fresh == nullptr) return false;
    delete[] slots;
    slots = fresh;
    slotMask = count - 1;
    ClearStrongTableEntries();
    return true;
}

void ClearStrongTableEntries() {
    if (slots == nullptr) return;
    for (uint64_t i = 0; i <= slotMask; ++i) {
        slots[i].keyAndData.store(0, std::memory_order_relaxed);
        slots[i].data.store(0, std::memory_order_relaxed);
    }
}

bool StrongTableReady() { return slots != nullptr || ResizeStrongTableEntries(DEFAULT_TABLE_MB); }

StrongProbe ProbeStrongTable(uint64_t key) {
    StrongProbe probe;
    const StrongEntry entry = EntryFor(slots[key & slotMask], key);
    if (entry.depth == 0) return probe;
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
    StrongSlot& slot = slots[key & slotMask];
    const int stored = std::clamp(depth, 0, 250) + 1;  // 0 marks an empty slot
    if (EntryFor(slot, key).depth > stored && bound != StrongBound::Exact) return;
    const uint64_t data = PackEntry({score, move, static_cast<uint8_t>(stored),
                                     static_cast<uint8_t>(static_cast<uint8_t>(bound) | (promotion << 2))});
    slot.data.store(data, std::memory_order_relaxed);
    slot.keyAndData.store(key ^ data, std::memory_order_relaxed);
}
