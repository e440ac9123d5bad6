// zembrook-perft "<FEN>" <depth> [divide]: counts the legal move paths of a
// position to a depth; with divide, the count below each root move first.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/long_algebraic.h"
#include "board/perft.h"
#include "core/game_state.h"
#include "search/search.h"
#include "search/start_up.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int MIN_DEPTH = 1;
constexpr int MAX_DEPTH = 10;
constexpr int16_t ROOT_PLY = 1;

int Usage(const char* reason) {
    std::fprintf(stderr, "%s\nusage: zembrook-perft \"<FEN>\" <depth 1..10> [divide]\n", reason);
    return EXIT_USAGE;
}

bool ParseDepth(const char* text, int& depth) {
    if (std::strlen(text) == 0 || std::strlen(text) > 2) return false;
    depth = 0;
    for (const char* p = text; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') return false;
        depth = depth * 10 + (*p - '0');
    }
    return depth >= MIN_DEPTH && depth <= MAX_DEPTH;
}

// The paths of depth plies that start with the root move.
uint64_t CountAfter(int16_t side, const MoveNode& move, int depth) {
    TrialMove trial(game, side, move);
    return Perft(game, side ^ 1, depth - 1, ROOT_PLY + 1);
}

// The count below each legal root move, printed as it is found, and their sum.
uint64_t Divide(int16_t side, int depth) {
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    uint64_t total = 0;
    for (int i = 0; i < legal.count; i++) {
        const uint64_t count = CountAfter(side, legal.moves[i], depth);
        char text[LONG_MOVE_TEXT_SIZE];
        WriteLongMove(legal.moves[i], text);
        std::printf("%s: %llu\n", text, static_cast<unsigned long long>(count));
        total += count;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return Usage("wrong number of arguments");
    int depth = 0;
    if (!ParseDepth(argv[2], depth)) return Usage("depth must be a number from 1 to 10");
    bool divide = argc == 4;
    if (divide && std::strcmp(argv[3], "divide") != 0) return Usage("the third argument can only be divide");

    StartEngineTables(game);
    int16_t side = WHITE;
    char error[128];
    if (!SetupFen(game, argv[1], side, error, sizeof error)) return Usage(error);
    // The side to move could take the king: no game reaches that position.
    if (KingInCheck(game, static_cast<int16_t>(side ^ 1))) return Usage("the side not to move is in check");
    game.treeStart[ROOT_PLY] = 0;

    uint64_t total = divide ? Divide(side, depth) : Perft(game, side, depth, ROOT_PLY);
    std::printf("%llu\n", static_cast<unsigned long long>(total));
    return 0;
}
