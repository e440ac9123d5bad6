// The bench: fixed-depth searches over a fixed set of positions, each from a
// cleared transposition table, ending with the node total (the same on every
// run of the same build with one thread; the nodes of all threads with more)
// and the speed.
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "book/book.h"
#include "core/game_state.h"
#include "search/bench_positions.h"
#include "search/search.h"
#include "search/search_threads.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "strong/strong_search.h"
#include "uci/engine.h"
#include "uci/io.h"
#include "uci/position.h"

namespace uci {

static std::vector<std::string> PositionWords(const char* fen) {
    std::vector<std::string> words{"position", "fen"};
    std::istringstream stream(fen);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

void RunBench(int depth, bool strong) {
    using Clock = std::chrono::steady_clock;
    uint64_t totalNodes = 0;
    const Clock::time_point start = Clock::now();
    int number = 0;
    for (const char* fen : UCI_BENCH_POSITIONS) {
        number++;
        StartQuietGame(game);
        if (strong) ClearStrongTable();
        bookUses = 0;
        std::vector<std::string> notes;
        if (!SetPosition(PositionWords(fen), notes)) {
            Send("info string bench position %d: %s", number, notes.front().c_str());
            continue;
        }
        SearchRequest request;  // no clock: the depth alone ends each search
        request.side = CurrentSide();
        request.depthLimit = static_cast<int16_t>(depth);
        UpdateElapsedTime(game, 1);
        const uint64_t nodes = (strong ? StrongSearch(game, request) : Search(game, request)).nodes;
        totalNodes += nodes;
        Send("info string bench position %d nodes %llu", number, static_cast<unsigned long long>(nodes));
    }
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    // The bench leaves a new game at the start position behind.
    HandleCommand("ucinewgame");
    Send("Nodes searched: %llu", static_cast<unsigned long long>(totalNodes));
    Send("Nodes per second: %llu", static_cast<unsigned long long>(totalNodes * 1000 / (ms > 0 ? ms : 1)));
}

}  // namespace uci
