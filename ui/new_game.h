// A new game on the console.
#pragma once

// Clears the screen and puts the game back to the start position, as a
// quiet game starts (search/start_up.h). The clocks are the caller's: the
// first game sets them up, later games start them again with RestartClocks.
void NewGame();
