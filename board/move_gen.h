// Pseudo-legal move generation into the shared move tree; castling and the
// en-passant capture step; the best-first pick over a generated list.
#pragma once
#include "board/position.h"

#include <cstdint>

inline constexpr int16_t seventhRank[2] = {6, 1};  // rank index from which a pawn promotes next
extern const int16_t kingStartSquare[2];           // e1, e8
extern const int16_t isSlider[7];                  // bishop, rook, queen
extern const int16_t epCapturerLeft[64];           // en-passant square -> left capturer square
extern const int16_t epCapturerRight[64];          // en-passant square -> right capturer square

constexpr int16_t EP_REMOVE = 1;
constexpr int16_t EP_RESTORE = 2;

void GenerateMoves(Board& pos, int16_t side, int16_t ply);
void GenerateCaptures(Board& pos, int16_t side, int16_t ply);
// The same moves (all of them, or the captures and queen promotions only)
// written into a list of the caller's own with room for capacity moves
// instead of the move tree, which is left alone; returns their number. The
// ordering scores are those of the generator at ply 0.
int GenerateMovesInto(Board& pos, int16_t side, MoveNode* moves, int capacity, bool capturesOnly);
// Castling of side with the king from kingFrom to kingTo: whether the king
// and rook stand unmoved on their squares, the squares between are empty and
// the king passes no attacked square; making it; taking it back.
bool CastlingIsLegal(const Position& pos, int16_t side, int16_t kingFrom, int16_t kingTo);
void PerformCastling(Position& pos, int16_t side, int16_t kingFrom, int16_t kingTo);
void TakeBackCastling(Position& pos, int16_t side, int16_t kingFrom, int16_t kingTo);
void EnPassantCapture(Position& pos, int16_t capturedColor, int16_t from, int16_t to, int16_t mode);
// Brings the first entry of the highest score in moveTree[first..last] to
// first, by exchange: the lazy best-first step of the search's move loops.
void PickNextMove(Board& pos, int16_t first, int16_t last);
