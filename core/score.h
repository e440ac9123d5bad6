// The score scale that the evaluation, the search, the book, the screen and
// the engine protocol share. A pawn is worth 100. Scores beyond
// +-MATE_THRESHOLD are mate scores, counted from the root of the search so
// that a nearer mate scores higher; the table and the hash file keep them
// counted from the node they belong to, which the two conversions below
// turn back and forth. The markers lie outside every score a search returns
// and mark a store or a root move.
#pragma once

#include <cstdint>

// Mate scores.
constexpr int16_t MATE_THRESHOLD = 9000;       // scores beyond +-9000 are mate scores
constexpr int16_t KING_CAPTURE_SCORE = 10001;  // minus ply: the side to move can take the king
constexpr int16_t NO_REPLY_SCORE = 9999;       // minus ply: after the move the opponent has no legal move
constexpr int16_t MATE_IN_ONE = 9998;          // the root's score when its move mates
constexpr int16_t MATED_SCORE = -9999;         // the root's score when every move loses the king

// No score a search gives lies beyond a king taken at the node itself: a
// score outside is not one of the search's (a damaged or foreign record).
inline bool IsSearchScore(int score) { return score >= -KING_CAPTURE_SCORE && score <= KING_CAPTURE_SCORE; }

// Window bounds and start values.
constexpr int16_t FULL_WINDOW = 9999;         // the open side of a re-search's window, +-
constexpr int16_t FULL_WIDTH_START = -12000;  // initial best of a full-width node

// Markers outside the scale.
// Score of a root entry that the search passes over (a book move to avoid,
// a move that searchmoves leaves out).
constexpr int16_t NOT_SEARCHED = -32768;

// A score counted from the root as the table and the hash file keep it:
// a mate ply plies below the root is that much nearer from the node.
inline int16_t ScoreFromRootToNode(int16_t score, int16_t ply) {
    if (score > MATE_THRESHOLD) return static_cast<int16_t>(score + ply);
    if (score < -MATE_THRESHOLD) return static_cast<int16_t>(score - ply);
    return score;
}

// A score that the table or the hash file kept for a node at ply, counted
// from the root again.
inline int16_t ScoreFromNodeToRoot(int16_t score, int16_t ply) {
    if (score > MATE_THRESHOLD) return static_cast<int16_t>(score - ply);
    if (score < -MATE_THRESHOLD) return static_cast<int16_t>(score + ply);
    return score;
}
