// The game record walked back from the board in play and played forward
// again: the PGN writer gives each move its notation so, and a game file's
// moves are checked so against its board. A record read from a file may not
// fit the board; its squares are never trusted beyond the checks here.
#pragma once

#include <cstdint>

#include "board/position.h"
#include "board/san.h"

// Takes back the record's entries, last first, while each fits the board
// (at most a game's length of them); side is on move now. Returns the side
// on move where it stopped; gameCount is then the entries left.
int16_t TakeBackRecord(int16_t side);
// Plays the entries of kept's record after the game's gameCount, side first,
// each as the legal move it names; notation, when given, receives each
// move's standard notation. True when every one is legal and they end on
// kept's board.
bool ReplayRecord(const Position& kept, int16_t side, char (*notation)[SAN_SIZE]);
