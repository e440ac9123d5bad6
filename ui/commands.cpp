// Stand-in until the command interpreter lands: the user's turn quits.
#include "ui/commands.h"

#include "driver/game_state.h"

void ReadCommand() { flags.quitRequested = 1; }
int16_t ReadLine(char* buffer) {
    buffer[0] = '\0';
    return 0;
}
