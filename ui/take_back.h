// Taking the last move of the game record back on the board.
#pragma once

// Takes back the record's last move, when it fits the board: the pieces go
// back, the keys and counts are those before the move, and its side is the
// user's, on move. A record that does not fit is refused on the status line.
void TakeBack();
