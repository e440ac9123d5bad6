// The transposition table: two halves, one per colour to move, addressed by
// hashKey and verified by hashLock, shared by the threads of a search.
#include "search/trans_table.h"

#include <memory>
#include <new>

#include "core/game_state.h"
#include "core/score.h"

// Room after the last addressable entry for the probe sequence.
constexpr int32_t TT_REHASH_ROOM = 6;

TTEntry* transTable[2];
int32_t transTableSize = 2048;
int16_t rehashLimit = -1;

namespace {

std::unique_ptr<TTEntry[]> tableHalves[2];
int32_t allocatedSize = 0;  // transTableSize the halves were made for

bool IsPowerOfTwo(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

// Further entries the probe sequence examines, bounded by the room behind
// the last addressable entry whatever the setting.
int32_t RehashSpan() {
    if (rehashLimit < 0) return 0;
    return rehashLimit < TT_REHASH_ROOM ? rehashLimit : TT_REHASH_ROOM;
}

// The halves exist and have the current size.
bool TableIsCurrent() { return transTable[0] != nullptr && allocatedSize == transTableSize; }

// A table that was never allocated is made on first use.
bool EnsureTable() {
    if (TableIsCurrent()) return true;
    return AllocateTransTable();
}

// The current position's first entry in a half. The mask keeps the low bits
// of hashKey: for every size up to 65536 the home entry is the one the low
// 16 bits of the key select.
uint32_t HomeIndex(Position& pos) { return pos.hashKey & static_cast<uint32_t>(transTableSize - 1); }

// Walks the probe sequence for the current position in half side: the
// matching entry, the first empty entry, or the last entry examined. The
// caller reads the entry again and checks it for itself: another thread may
// have stored there meanwhile.
TTEntry& LocateEntry(Position& pos, int16_t side) {
    TTEntry* entry = &transTable[side][HomeIndex(pos)];
    const int32_t span = RehashSpan();
    TTEntryData found = ReadTTEntry(*entry);
    if (found.depth == 0) return *entry;
    for (int32_t k = 1; found.lock != pos.hashLock; ++k) {
        if (span < k) break;
        ++entry;
        found = ReadTTEntry(*entry);
        if (found.depth == 0) break;
    }
    return *entry;
}

// Stores the fields and the check that ties them to the current position.
void WriteEntry(Position& pos, TTEntry& entry, uint16_t move, uint8_t entryFlags, uint8_t depth, int16_t score) {
    constexpr auto order = std::memory_order_relaxed;
    entry.check.store(pos.hashLock ^ DataCheck(move, entryFlags, depth, score), order);
    entry.depth.store(depth, order);
    entry.score.store(score, order);
    entry.move.store(move, order);
    entry.flags.store(entryFlags, order);
}

}  // namespace

bool AllocateTransTable() {
    if (!IsPowerOfTwo(transTableSize)) return false;
    if (TableIsCurrent()) return true;
    const int32_t entries = transTableSize + TT_REHASH_ROOM;
    for (int half = 0; half < 2; ++half) {
        tableHalves[half].reset(new (std::nothrow) TTEntry[entries]());
        if (!tableHalves[half]) {
            tableHalves[0].reset();
            tableHalves[1].reset();
            transTable[0] = transTable[1] = nullptr;
            allocatedSize = 0;
            return false;
        }
    }
    transTable[0] = tableHalves[0].get();
    transTable[1] = tableHalves[1].get();
    allocatedSize = transTableSize;
    return true;
}

ProbeResult ProbeTransTable(Position& pos, int16_t side, int16_t depth, int16_t ply) {
    ProbeResult found;
    if (!EnsureTable()) return found;
    const TTEntryData entry = ReadTTEntry(LocateEntry(pos, side));
    if (entry.depth == 0 || entry.lock != pos.hashLock) return found;
    if (entry.depth < depth) return found;
    found.hit = true;
    found.move = static_cast<int16_t>(entry.move);
    if (entry.flags & TT_EXACT) {
        found.bound = Bound::Exact;
        found.score = ScoreFromNodeToRoot(entry.score, ply);
    } else if (entry.flags & TT_LOWER) {
        found.bound = Bound::Lower;
        found.score = entry.score;
    }
    return found;
}

Bound BoundAgainst(int16_t score, int16_t ply, int16_t beta) {
    return ScoreFromRootToNode(score, ply) > beta ? Bound::Lower : Bound::Exact;
}

int16_t StoreTransTable(Position& pos, int16_t side, int16_t score, int16_t depth, int16_t ply, Bound bound,
                        int16_t move) {
    if (!EnsureTable()) return 0;
    TTEntry& entry = LocateEntry(pos, side);
    const TTEntryData old = ReadTTEntry(entry);
    if (old.depth > depth && old.lock == pos.hashLock) return 0;
    const int16_t stored = ScoreFromRootToNode(score, ply);
    WriteEntry(pos, entry, static_cast<uint16_t>(move), bound == Bound::Lower ? TT_LOWER : TT_EXACT,
               static_cast<uint8_t>(depth), stored);
    return 1;
}

void PrefetchTransTable(Position& pos, int16_t side) {
    // Only a table of the current size: a new size is allocated at the probe.
    if (TableIsCurrent()) __builtin_prefetch(&transTable[side][HomeIndex(pos)]);
}

void ClearTransTable() {
    if (!EnsureTable()) return;
    const int32_t count = transTableSize + RehashSpan();
    for (int half = 0; half < 2; ++half)
        for (int32_t i = 0; i < count; ++i) transTable[half][i].depth.store(0, std::memory_order_relaxed);
}
