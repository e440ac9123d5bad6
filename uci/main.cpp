// zembrook-uci: the program's engine for interfaces that speak UCI.
// "zembrook-uci bench [depth]" runs the bench and exits.
#include <csignal>
#include <cstring>

#include "core/game_state.h"
#include "core/typed_text.h"
#include "search/bench_positions.h"
#include "uci/engine.h"

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a closed interface shows up as a failed write
    uci::StartEngine();
    if (argc > 1 && std::strcmp(argv[1], "bench") == 0) {
        int32_t depth = BENCH_DEPTH;
        if (argc > 2) ParseNumber(argv[2], depth);
        if (depth < 1 || depth > MAX_SEARCH_DEPTH) depth = BENCH_DEPTH;
        uci::RunBench(depth);
        return 0;
    }
    uci::RunProtocolLoop();
    return 0;
}
