// The playing-level menu.
#pragma once

// Shows the menu, reads the level chosen (the first for any other answer),
// sets the clocks for it, which the next new games keep, and draws the game.
void SelectLevel();
