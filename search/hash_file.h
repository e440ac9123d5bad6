// The on-disk hash file "zembrook.has" of analysed positions.
#pragma once

#include <cstdint>
#include <cstdio>

#include "board/position.h"
#include "search/trans_table.h"

constexpr uint8_t FILE_UPPER = 4;
constexpr uint8_t CASTLE_KINGSIDE_OPEN = 0x08;
constexpr uint8_t CASTLE_QUEENSIDE_OPEN = 0x10;
constexpr int HASH_RECORD_SIZE = 38;

extern FILE* hashFile;             // the open file, or null
extern uint32_t hashFileMask;      // record index mask
extern int16_t hashFileMinDepth;   // 4
extern int16_t hashFileMoveLimit;  // 40

// Start-up: open the file if it exists (MSG_NO_HASH_FILE on the status line if not).
void OpenHashFile();
void CloseHashFile();
// The record of the current position with side to move, when one was
// searched at least depth deep; its score is counted from the root at ply.
ProbeResult ProbeHashFile(Position& pos, int16_t side, int16_t depth, int16_t ply);
void StoreHashFile(Position& pos, int16_t side, int16_t score, int16_t depth, int16_t ply, int16_t alpha, int16_t beta,
                   int16_t from, int16_t to);
// Option c (n absent: hasNumber false) and option t; both end the program.
[[noreturn]] void CreateHashFile(bool hasNumber, long n);
[[noreturn]] void ReportHashFile();
