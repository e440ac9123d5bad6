// A validator for tests and debugging: recomputes the derived state from
// board and color and compares it with what is kept incrementally. Only the
// checking build calls it on the hot path.
#pragma once
#include "board/position.h"

#include <cstddef>

// True when piece lists, indices, counts, square sets, material and pawn
// counts agree with the board; otherwise false with the first difference
// described in why.
bool BoardIsOk(Position& pos, char* why, size_t size);

#ifdef ZEMBROOK_CHECK_BOARD
// Ends the program with the place and the first difference when the board
// and its derived state disagree.
void AbortUnlessBoardIsOk(Position& pos, const char* where);
extern int boardCheckPauses;
#endif

// The check after every operation that moves men or rebuilds the board. It
// runs only in the checking build (ZEMBROOK_CHECK_BOARD, which the sanitizer
// build defines); elsewhere it is nothing.
inline void CheckBoard([[maybe_unused]] Position& pos, [[maybe_unused]] const char* where) {
#ifdef ZEMBROOK_CHECK_BOARD
    if (boardCheckPauses == 0) AbortUnlessBoardIsOk(pos, where);
#endif
}

// While one lives, CheckBoard waits: for a walk over moves that need not fit
// the board (a game record as a file gave it), after which the game is put
// back as it was and checked.
class BoardCheckPause {
public:
    BoardCheckPause() {
#ifdef ZEMBROOK_CHECK_BOARD
        ++boardCheckPauses;
#endif
    }
    ~BoardCheckPause() {
#ifdef ZEMBROOK_CHECK_BOARD
        --boardCheckPauses;
#endif
    }
    BoardCheckPause(const BoardCheckPause&) = delete;
    BoardCheckPause& operator=(const BoardCheckPause&) = delete;
};

// True when each colour has exactly one king on the board (what the derived
// state and every search assume); used to refuse loaded and edited boards.
bool HasOneKingEach(Position& pos);
