// Stand-in until the search subsystem lands.
#include "search/trans_table.h"

TTEntry* transTable[2];
int32_t transTableSize = 2048;
int16_t rehashLimit = -1;

bool AllocateTransTable() { return true; }
int16_t ProbeTransTable(int16_t, int16_t, int16_t, int16_t&, int16_t&, int16_t&) { return 0; }
int16_t StoreTransTable(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
void ClearTransTable() {}
