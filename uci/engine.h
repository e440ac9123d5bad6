// The engine protocol: the position set up by "position", the search run by
// "go" with its input poll and info lines, options, and the engine-author
// commands.
#pragma once

#include <cstdint>
#include <string>

#include "search/search.h"

namespace uci {

constexpr int DEFAULT_HASH_MB = 16;
constexpr int MIN_HASH_MB = 1;
constexpr int MAX_HASH_MB = 192;  // 2^23 entries per half
constexpr int MAX_PERFT_DEPTH = 12;
constexpr int MAX_QUEUED_COMMANDS = 256;

// Start-up: tables, language file, first game, book, transposition table,
// hooks. Call once before anything else.
void StartEngine();
// Reads and answers commands until "quit" or the end of input.
void RunProtocolLoop();
// Handles one command line.
void HandleCommand(const std::string& line);
// Fixed-depth searches over the bench positions with the classic search, or
// the strong one; prints the node total.
void RunBench(int depth, bool strong = false);
// Whether "go" searches with the strong search unless the Search option says
// otherwise.
constexpr bool DEFAULT_STRONG_SEARCH = true;

// Table entries per half for a Hash value in MB: the largest power of two
// whose two halves fit, within 2^11..2^23.
int32_t TransTableEntriesForMegabytes(long megabytes);

}  // namespace uci
