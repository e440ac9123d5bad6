// Perft: legal move path counts with the program's own generator.
#pragma once

#include <cstdint>

// Counts leaf nodes at the given depth for side to move, using plies from
// ply upward in the move tree.
uint64_t Perft(int16_t side, int depth, int16_t ply = 1);
