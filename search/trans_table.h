// The transposition table: two halves, one per colour to move.
#pragma once
#include "board/position.h"

#include <atomic>
#include <cstdint>

constexpr uint8_t TT_EXACT = 1;
constexpr uint8_t TT_LOWER = 2;

// How a stored score bounds the value of its position.
enum class Bound : uint8_t { None, Exact, Lower, Upper };

// What a probe of the table or of the hash file found for the current
// position.
struct ProbeResult {
    bool hit = false;  // an entry of the position, searched at least as deep as asked
    Bound bound = Bound::None;
    int16_t score = 0;
    int16_t move = 0;  // the entry's best move word
};

// One entry of the table, which every search thread reads and writes field
// by field without a lock. check holds the position's hashLock XOR-ed with
// the entry's data, so that an entry whose fields two threads stored at the
// same time proves no position's lock and is never taken for one.
struct TTEntry {
    std::atomic<uint32_t> check;  // hashLock ^ DataCheck of the fields below
    std::atomic<uint16_t> move;   // best move word
    std::atomic<uint8_t> flags;   // TT_EXACT or TT_LOWER
    std::atomic<uint8_t> depth;   // 0 = empty
    std::atomic<int16_t> score;   // mate scores relative to the node
};
static_assert(sizeof(TTEntry) == 12, "the Hash option counts 12 bytes an entry");

// One reading of an entry, with the lock that its check and data prove.
struct TTEntryData {
    uint32_t lock;
    uint16_t move;
    uint8_t flags;
    uint8_t depth;
    int16_t score;
};

// The entry's data folded into 32 bits, every bit of every field.
inline uint32_t DataCheck(uint16_t move, uint8_t entryFlags, uint8_t depth, int16_t score) {
    return ((static_cast<uint32_t>(move) << 16) | static_cast<uint16_t>(score)) ^
           ((static_cast<uint32_t>(depth) << 8) | entryFlags);
}

// Reads each field of the entry once.
inline TTEntryData ReadTTEntry(const TTEntry& entry) {
    constexpr auto order = std::memory_order_relaxed;
    TTEntryData data;
    data.move = entry.move.load(order);
    data.flags = entry.flags.load(order);
    data.depth = entry.depth.load(order);
    data.score = entry.score.load(order);
    data.lock = entry.check.load(order) ^ DataCheck(data.move, data.flags, data.depth, data.score);
    return data;
}

extern TTEntry* transTable[2];  // each half has transTableSize + 6 entries
extern int32_t transTableSize;  // addressable entries per half, a power of two
extern int16_t rehashLimit;     // further entries examined after the home entry

// Allocates both halves for transTableSize (once at start-up; again when the
// size changes). Returns false when memory is short or transTableSize is
// not a power of two. Probes, stores and the clear allocate on first use
// when this was never called.
bool AllocateTransTable();
// The entry of the current position in half side, when it was searched at
// least depth deep. An exact score is counted from the root at ply; a lower
// bound is the stored value as it stands, also for a mate score.
ProbeResult ProbeTransTable(Position& pos, int16_t side, int16_t depth, int16_t ply);
// The bound a node's value has against the window's upper end: a lower bound
// above it (its value counted from the node, as the table keeps it), else an
// exact value. The search stores every value it did not cut off as exact.
Bound BoundAgainst(int16_t score, int16_t ply, int16_t beta);
// Keeps the value of the current position in half side, searched depth deep
// at ply, as the bound given (Exact or Lower), with its best move; an entry
// of the position searched deeper stays. Returns whether it was kept.
int16_t StoreTransTable(Position& pos, int16_t side, int16_t score, int16_t depth, int16_t ply, Bound bound,
                        int16_t move);
void ClearTransTable();
// Starts loading the current position's home entry in half side into the
// cache, so that a probe some time later finds it there.
void PrefetchTransTable(Position& pos, int16_t side);
