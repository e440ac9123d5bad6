// Stand-in until the board subsystem lands.
#include "board/make_move.h"

void MakeMove(int16_t, const MoveNode&, MoveUndo&, int16_t&) {}
void UnmakeMove(int16_t, const MoveNode&, const MoveUndo&) {}
void UpdatePieceList(int16_t, int16_t, int16_t) {}
