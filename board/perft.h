// Perft: legal move path counts with the program's own generator.
#pragma once
#include "board/position.h"

#include <cstdint>

// Counts leaf nodes at the given depth for side to move, using plies from
// ply upward in the move tree (treeStart[ply] must be set, as for a search).
// A move is legal when the mover's king is not attacked afterwards. Returns 0
// when the walk would run past the ply arrays or the game record.
uint64_t Perft(Board& pos, int16_t side, int depth, int16_t ply = 1);
