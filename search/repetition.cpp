// Repetition detection: a backward walk over the reversible moves of the
// game record on a difference board.
#include "search/repetition.h"

#include "core/game_state.h"

namespace {

// Code of a square's content: colour * 256 + kind (an empty square is 2 * 256).
int16_t SquareCode(Position& pos, int square) {
    return static_cast<int16_t>(pos.color[square] * 256 + pos.board[square]);
}

}  // namespace

void CountRepetitions(Position& pos, int16_t& count) {
    count = 0;
    if (pos.fiftyMoveBase + 2 >= pos.gameCount) return;
    int16_t diff[64] = {};
    int displaced = 0;
    // The walk stays inside the record whatever fiftyMoveBase holds.
    const int first = pos.fiftyMoveBase < 1 ? 1 : pos.fiftyMoveBase;
    for (int i = pos.gameCount; i >= first; --i) {
        // The position before a capture had one man more than every later
        // one: the window of repeatable positions starts after it.
        if (pos.gameRecord[i].capturedKind != EMPTY) break;
        const int from = MoveFrom(pos.gameRecord[i].move);
        const int to = MoveTo(pos.gameRecord[i].move);
        if (diff[to] != 0) {
            diff[from] = static_cast<int16_t>(diff[from] + diff[to]);
            if (diff[from] == 0) --displaced;
            diff[to] = 0;
        } else {
            ++displaced;
            const int16_t code = SquareCode(pos, to);
            diff[to] = code;
            diff[from] = static_cast<int16_t>(diff[from] - code);
            if (diff[from] == 0) --displaced;
        }
        // An odd distance back: the position before move i had the current
        // colour to move.
        if (displaced == 0 && (pos.gameCount - i) % 2 == 1) ++count;
    }
}
