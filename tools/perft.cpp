// zembrook-perft "<FEN>" <depth> [divide]: counts the legal move paths of a
// position to a depth; with divide, the count below each root move first.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/attack.h"
#include "board/fen.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "board/perft.h"
#include "core/game_state.h"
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

// Coordinate form: e2e4, e7e8q.
void MoveText(const MoveNode& node, char (&text)[6]) {
    static const char promotionLetter[7] = {' ', ' ', 'n', 'b', 'r', 'q', ' '};
    text[0] = static_cast<char>('a' + (node.from & 7));
    text[1] = static_cast<char>('1' + (node.from >> 3));
    text[2] = static_cast<char>('a' + (node.to & 7));
    text[3] = static_cast<char>('1' + (node.to >> 3));
    text[4] = (node.flags & MOVE_PROMOTION) ? promotionLetter[node.flags & MOVE_PROMOTE_KIND] : '\0';
    text[5] = '\0';
}

uint64_t Divide(int16_t side, int depth) {
    GenerateMoves(side, ROOT_PLY);
    const int16_t enPassant = enPassantSquare;
    uint64_t total = 0;
    for (int16_t i = treeStart[ROOT_PLY]; i < treeStart[ROOT_PLY + 1]; i++) {
        const MoveNode& node = moveTree[i];
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(side, node, undo, scoreChange);
        if (!SquareAttacked(pieceList[side][0], side ^ 1)) {
            uint64_t count = Perft(side ^ 1, depth - 1, ROOT_PLY + 1);
            char text[6];
            MoveText(node, text);
            std::printf("%s: %llu\n", text, static_cast<unsigned long long>(count));
            total += count;
        }
        UnmakeMove(side, node, undo);
        enPassantSquare = enPassant;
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

    StartEngineTables();
    int16_t side = WHITE;
    char error[128];
    if (!SetupFen(argv[1], side, error, sizeof error)) return Usage(error);
    treeStart[ROOT_PLY] = 0;

    uint64_t total = divide ? Divide(side, depth) : Perft(side, depth, ROOT_PLY);
    std::printf("%llu\n", static_cast<unsigned long long>(total));
    return 0;
}
