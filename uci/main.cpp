// zembrook-uci: the program's engine for interfaces that speak UCI.
// "zembrook-uci bench [depth]" runs the bench of the classic search and
// exits; "zembrook-uci bench strong [depth]" that of the strong search.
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
        const bool strong = argc > 2 && std::strcmp(argv[2], "strong") == 0;
        const int depthArgument = strong ? 3 : 2;
        const int32_t defaultDepth = strong ? STRONG_BENCH_DEPTH : BENCH_DEPTH;
        int32_t depth = defaultDepth;
        if (argc > depthArgument) ParseNumber(argv[depthArgument], depth);
        if (depth < 1 || depth > MAX_SEARCH_DEPTH) depth = defaultDepth;
        uci::RunBench(depth, strong);
        return 0;
    }
    uci::RunProtocolLoop();
    return 0;
}
