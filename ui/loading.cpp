// Loading a saved game: the file named at the prompt goes to the PGN reader
// when it starts as PGN, else to the game-file reader.
#include "ui/loading.h"

#include <cstdio>

#include "display/board_display.h"
#include "ui/game_files.h"
#include "ui/pgn.h"
#include "ui/save_files.h"

void LoadGame() {
    char name[FILE_NAME_SIZE];
    std::FILE* file = AskFileName(MSG_DEFAULT_GAME_FILE, name) ? std::fopen(name, "r") : nullptr;
    if (file != nullptr && StartsAsPgn(file)) {
        FullRedraw();       // a refusal's reason then stands over the board as it is
        LoadPgnGame(file);  // continues the file's game, or keeps this one and says why
    } else {
        LoadGameFile(file);
    }
    if (file != nullptr) std::fclose(file);
}
