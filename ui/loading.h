// Loading a saved game: a game file of this program or the first game of a
// PGN file, told apart by what the file holds.
#pragma once

// Asks for the file's name and loads its game, or keeps the game in
// progress and says why.
void LoadGame();
