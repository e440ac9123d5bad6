// The legal moves of a position, on top of the program's own pseudo-legal
// generator, and trial moves that leave the position exactly as it was.
// Used by standard notation, the game files, the engine protocol, the tools
// and the tests; the search does without them.
#pragma once

#include <cstdint>

#include "board/make_move.h"
#include "board/position.h"
#include "core/game_state.h"
#include "core/messages.h"

// A move made to look at the position after it; when the trial ends the
// position is put back exactly as it was before (a make/unmake pair alone may
// leave the en-passant square, the last move, the order of the piece lists
// and, after an en-passant capture, the key convention different), so moves
// can be tried anywhere, also at the root while a search is in progress.
class TrialMove {
public:
    TrialMove(Position& pos, int16_t side, const MoveNode& move);
    ~TrialMove();
    TrialMove(const TrialMove&) = delete;
    TrialMove& operator=(const TrialMove&) = delete;

private:
    Position& pos_;
    const Position before_;
};

// The legal moves of a side, in the generator's order.
struct LegalMoveList {
    MoveNode moves[MOVES_PER_PLY];
    int count = 0;
};

// Whether the side's king is attacked.
bool KingInCheck(const Position& pos, int16_t side);

// Why a game cannot go on from the board in play (board and color, as a
// file or the editor left them) with side to move: not one king a colour, a
// pawn on the first or last rank, or the side not on move in check; MSG_NONE
// when it can. Builds the derived state from the board when the kings allow it.
Msg PositionProblem(Position& pos, int16_t side);

// The legal moves of side, generated at the given move-tree ply (whose
// treeStart entry must be set). The position is left exactly as it was.
void ListLegalMoves(Board& pos, int16_t side, int16_t ply, LegalMoveList& list);
// The same at ply 1, for a position outside the search.
void ListRootLegalMoves(Board& pos, int16_t side, LegalMoveList& list);

// The index of the move in the list (the same squares and, for a promotion,
// the same piece), or -1.
int FindMove(const LegalMoveList& list, const MoveNode& move);
// The first legal move with this move word (a promotion's word gives the
// queen, which the generator lists first), or -1.
int FindMoveByWord(const LegalMoveList& list, int16_t word);
