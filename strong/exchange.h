// Static exchange evaluation: what a capture wins or loses on its square
// when both sides go on taking there with their least valuable men.
#pragma once

#include "board/position.h"
#include "core/game_state.h"

// The material the side making the capture (or queen promotion) gains by
// the exchange on its square, in hundredths of a pawn; en passant and
// promotions count as even.
int ExchangeValue(const Position& pos, const MoveNode& move);
