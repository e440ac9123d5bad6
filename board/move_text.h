// A move's texts in the four forms the program writes and reads, with the
// letters of the loaded language: 0 coordinate (e2e4), 1 short (e4, Nf3,
// ed), 2 with the from-rank (N1f3, ed5), 3 with the from-file (Ngf3);
// castling takes the language's words in forms 1 and 2.
#pragma once

#include <cstdint>

#include "board/position.h"
#include "core/game_state.h"

// Writes the forms of the move into texts, for the piece that stands on the
// from-square now. A move from a square to itself or off the board leaves
// every text empty.
void FormatMove(Position& pos, int16_t from, int16_t to, int16_t flags, MoveTexts& texts);

// The kind whose letter (either set of piece letters) is the given one,
// trying the king first; EMPTY when no kind has that letter.
int16_t PieceKindOfLetter(char letter);
