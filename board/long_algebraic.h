// Long algebraic notation, as engines and their interfaces exchange moves:
// the from-square, the to-square and a promotion's lower-case letter
// ("e2e4", "e7e8q"); castling is the king's move ("e1g1"). The letters are
// always these, whatever the language of the program's own texts.
#pragma once

#include "board/legal_moves.h"
#include "core/game_state.h"

constexpr int LONG_MOVE_TEXT_SIZE = 6;  // "e7e8q" and the terminator

// Writes the square's two characters ("e4"), without a terminator.
void WriteSquare(int square, char* out);
// The square that two characters name ("e4"), or -1.
int ParseSquare(const char* text);

// Writes the move's text; out holds LONG_MOVE_TEXT_SIZE characters.
void WriteLongMove(const MoveNode& move, char* out);
// The index of the legal move that the text names (4 characters, or 5 with
// the promotion letter, which a promotion needs; upper case is taken too),
// or -1.
int FindMoveByText(const LegalMoveList& legal, const char* text);
