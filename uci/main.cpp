// zembrook-uci: the program's engine for interfaces that speak UCI.
// "zembrook-uci bench [depth]" runs the bench and exits.
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "core/game_state.h"
#include "search/bench_positions.h"
#include "uci/engine.h"

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a closed interface shows up as a failed write
    uci::StartEngine();
    if (argc > 1 && std::strcmp(argv[1], "bench") == 0) {
        int depth = argc > 2 ? std::atoi(argv[2]) : BENCH_DEPTH;
        if (depth < 1 || depth > MAX_SEARCH_DEPTH) depth = BENCH_DEPTH;
        uci::RunBench(depth);
        return 0;
    }
    uci::RunProtocolLoop();
    return 0;
}
