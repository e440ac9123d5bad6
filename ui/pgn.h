// Games in PGN, the format other chess programs exchange games in: writing
// the game in progress, and reading the main line of a file's first game to
// continue it. Moves are in standard notation with the English letters,
// whatever the language file says.
#pragma once

#include <cstdio>

// The pgn command: writes the game to the file named at the prompt, at the
// end of an existing PGN file: the seven tags of the roster, SetUp and FEN
// when it did not start from the start position, the other tags of a game
// read from a PGN file, the moves and the result (or "*"). A game read from
// a PGN file keeps its roster's values.
void SavePgnGame();
// A new game has none of the tags of a game read before.
void ForgetPgnTags();

// Whether the file starts with a tag or a move number; the file is read
// from its start again afterwards.
bool StartsAsPgn(std::FILE* file);
// Reads the main line of the file's first game (comments, annotations and
// variations passed over; SetUp and FEN honoured) and continues it, the
// user playing the side to move. A game that cannot be played is refused
// with a message and the game in progress stays as it was. True when the
// file's game was taken.
bool LoadPgnGame(std::FILE* file);
