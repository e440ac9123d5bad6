/*
 * Holds the program's one hook table, zero-initialised so every hook starts null.
 */
#include "core/reports.h"

EngineReports engineReports;
