// Standard algebraic notation with the English piece letters K Q R B N, as
// game records are exchanged: writing a legal move ("Nbd7", "exd5",
// "e8=Q+", "O-O#") and finding the legal move that such a text names. Both
// work on the current position and leave it exactly as it was; the moves are
// generated at the move tree's ply 2, as the user's own moves are.
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/position.h"
#include "core/game_state.h"

// Room for the longest text ("Qa1xb2+", "exd8=Q#", "O-O-O#") and more.
constexpr int SAN_SIZE = 12;
// The tree ply that notation generates its legal moves at.
constexpr int16_t SAN_PLY = 2;

// The text of a legal move of side, with "+" for check and "#" for mate;
// out holds SAN_SIZE characters.
void WriteSan(Board& pos, int16_t side, const MoveNode& move, char* out);

enum class SanMatch { Found, NotFound, Ambiguous };

// The legal move of side that text names. Beside strict notation it takes
// what other programs write: 0-0 for O-O, no "x" on a capture, no "=" or a
// lower-case letter for a promotion, a full from-square (e2e4, Ng1f3, e2-e4)
// and trailing "+", "#", "!", "?".
SanMatch ReadSan(Board& pos, int16_t side, const char* text, MoveNode& move);
