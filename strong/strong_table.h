// The strong search's transposition table: one entry a slot, keyed by the
// position's 64 bits and the side to move, with 32-bit scores.
#pragma once

#include <cstdint>

enum class StrongBound : uint8_t { None, Exact, Lower, Upper };

// What a probe found for the position: its score (mate scores counted from
// the node), its bound, the depth it was searched to and its best move
// (word and promotion kind).
struct StrongProbe {
    bool hit = false;
    int32_t score = 0;
    StrongBound bound = StrongBound::None;
    int depth = 0;
    int16_t move = 0;
    uint8_t promotion = 0;
};

// Sizes the table to at most megabytes (at least one) and clears it; false
// when the memory cannot be had, the old table then kept.
bool ResizeStrongTableEntries(long megabytes);
void ClearStrongTableEntries();
// Whether there is a table (one of the default size is made on first use).
bool StrongTableReady();
StrongProbe ProbeStrongTable(uint64_t key);
void StoreStrongTable(uint64_t key, int32_t score, int depth, StrongBound bound, int16_t move, uint8_t promotion);
