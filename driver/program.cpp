// Stand-in until program entry lands.
#include "driver/program.h"

#include "platform/platform.h"

int16_t optionNoPonder = 1;
int16_t optionHash = 1;
char saveFileName[FILE_NAME_OPTION_SIZE];
char listFileName[FILE_NAME_OPTION_SIZE];
const char versionText[] = "0.1 ";
const char patchText[] = "a ";

int RunProgram(int, char**) { return 0; }
void InstallBreakHandler() {}
void InstallSearchBreakHandler() {}
void BreakHandler() {}
void SearchBreakHandler() {}
void ExitProgram() { platform::Exit(0); }
void DefaultRehash() {}
