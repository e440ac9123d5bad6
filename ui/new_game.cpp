/*
 * Resets the screen, the game and the PGN tags a save would repeat.
 */
#include "ui/new_game.h"

#include "display/screen.h"
#include "search/search.h"
#include "search/start_up.h"
#include "ui/pgn.h"

void NewGame() {
    ClearScreen();
    StartQuietGame(game);
    ForgetPgnTags();
}
