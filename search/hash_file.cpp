// Stand-in until the hash file lands: no file is ever open.
#include "search/hash_file.h"

#include "platform/platform.h"

FILE* hashFile;
uint32_t hashFileMask;
int16_t hashFileMinDepth = 4;
int16_t hashFileMoveLimit = 40;

void OpenHashFile() {}
void CloseHashFile() {}
int16_t ProbeHashFile(int16_t, int16_t, int16_t, int16_t&, int16_t&, int16_t&) { return 0; }
void StoreHashFile(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void CreateHashFile(bool, long) { platform::Exit(0); }
void ReportHashFile() { platform::Exit(0); }
