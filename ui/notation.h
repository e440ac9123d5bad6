// Move texts and the user's move input.
#pragma once

#include <cstdint>

#include "board/make_move.h"
#include "core/game_state.h"

constexpr int MOVE_TEXT_SIZE = 16;  // room for the longest castling word kept
extern char moveTexts[4][MOVE_TEXT_SIZE];  // form 0 coordinate, 1 short, 2 rank, 3 file

constexpr int16_t MOVE_INPUT_PLAY = 0;
constexpr int16_t MOVE_INPUT_TRY = 1;
constexpr int16_t MOVE_INPUT_RETRACT = 2;

extern MoveNode enteredMove;
extern int16_t enteredMatchCount;
extern MoveUndo enteredUndo;

// The kind whose letter (either set of piece letters) is the given one,
// trying the king first; EMPTY when no kind has that letter.
int16_t PieceKindOfLetter(char letter);

void FormatMove(int16_t from, int16_t to, int16_t flags);
int16_t ParseUserMove(const char* text, int16_t mode, int16_t* outMove);
