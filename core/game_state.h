// What the whole program shares: the kinds of men and colours, the move and
// game-record entries, the program switches, who plays which colour, the
// position codes, the texts of the move played last and the random step.
//
// The position itself, and what each search keeps for itself, are members of
// the structs of board/position.h, eval/evaluation.h and search/search.h;
// what is here is shared by every search thread and only changes between
// searches.
#pragma once

#include <atomic>
#include <cstdint>

// Colours. The other side of a colour is colour ^ 1.
constexpr int16_t WHITE = 0;
constexpr int16_t BLACK = 1;
constexpr int16_t NEUTRAL = 2;  // colour of an empty square

// Piece kinds. Move ordering uses the kind number as the attacker's cost.
constexpr int16_t EMPTY = 0;
constexpr int16_t PAWN = 1;
constexpr int16_t KNIGHT = 2;
constexpr int16_t BISHOP = 3;
constexpr int16_t ROOK = 4;
constexpr int16_t QUEEN = 5;
constexpr int16_t KING = 6;

// Sizes. The deepest ply the search can reach is plyLimit = 34 + 11 = 45,
// and it writes per-ply entries up to plyLimit + 2; every per-ply array has
// MAX_PLY entries so that no depth can index past its end.
constexpr int MAX_SEARCH_DEPTH = 34;
constexpr int MAX_PLY = 48;
constexpr int MOVES_PER_PLY = 256;
constexpr int MOVE_TREE_SIZE = MAX_PLY * MOVES_PER_PLY;         // one full path of move lists
constexpr int MAX_GAME_PLIES = 400;                             // the game ends here
constexpr int GAME_RECORD_SIZE = MAX_GAME_PLIES + 2 + MAX_PLY;  // game plies plus one search path

// Move word: from * 256 + to; 0 = no move. A word made of squares holds
// 0..63 in each byte. A word read from a file may hold any byte: a reader
// of such a word checks the squares it takes out before it uses them.
inline int16_t MoveWord(int from, int to) { return static_cast<int16_t>((from << 8) | to); }
inline int16_t MoveFrom(int16_t move) { return static_cast<int16_t>((move >> 8) & 0xFF); }
inline int16_t MoveTo(int16_t move) { return static_cast<int16_t>(move & 0xFF); }

// MoveNode.flags bits.
constexpr int16_t MOVE_PROMOTE_KIND = 0x0007;  // promotion piece kind 2..5
constexpr int16_t MOVE_PROMOTION = 0x0008;
constexpr int16_t MOVE_CASTLE = 0x0010;  // from and to are the king's squares
constexpr int16_t MOVE_EN_PASSANT = 0x0020;
constexpr int16_t MOVE_EXACT = 0x0040;        // mate or draw score, never adjusted
constexpr int16_t MOVE_PAWN_THREAT = 0x0080;  // pawn advancing toward promotion
constexpr int16_t MOVE_CAPTURE = 0x0200;
constexpr int16_t MOVE_DRAW = 0x0400;

// One entry of the shared move tree (12 bytes).
struct MoveNode {
    int16_t from;
    int16_t to;
    int16_t score;       // ordering score at generation, later the search value
    int16_t reply;       // best reply found below this move
    int16_t replyCount;  // replies generated below this move (odd plies only)
    int16_t flags;       // MOVE_* bits
};

inline int16_t MoveWord(const MoveNode& node) { return MoveWord(node.from, node.to); }

// One ply of the game (or of the searched path above it).
struct GameRecordEntry {
    int16_t move;           // move word
    int16_t score;          // score the program gave the move (0 for the user's)
    int16_t depth;          // search depth reached (0 for the user's)
    int16_t time;           // centiseconds used for the move
    int16_t capturedKind;   // kind captured on the to-square; 0 for castling
    int16_t capturedColor;  // colour found on the to-square (2 if empty); castling side for castling
    int16_t flags;          // the move's MoveNode flags
    int16_t fiftyMoveBase;  // fiftyMoveBase before the move
    int32_t nodes;          // nodes searched for the move
    uint32_t hashKey;       // hashKey before the move
    uint32_t hashLock;      // hashLock before the move
};

// The program's on/off switches, each 0 or 1. The three members that the
// break signal or an input thread may touch are lock-free atomics.
struct ProgramFlags {
    int16_t gameOver;
    int16_t showThinking;
    int16_t quitRequested;
    int16_t fromStartPosition;
    int16_t boardReversed;
    std::atomic<int16_t> bothSides;
    int16_t ttEnabled;
    int16_t forceMode;
    int16_t ponderOff;
    int16_t beepOn;
    std::atomic<int16_t> searchTimeout;
    std::atomic<int16_t> keyInterrupt;
    int16_t captureExtensionOn;
    int16_t pieceShading;
    int16_t showCoordinates;
    int16_t materialDrawCheck;
};

struct HashCode {
    uint32_t key;
    uint32_t lock;
};

// --- Fixed tables --------------------------------------------------------------
extern const int16_t initialBoard[64];  // start position kinds
extern const int16_t initialColor[64];  // start position colours
extern const int16_t pieceValue[7];     // 0, 100, 350, 355, 550, 1100, 1200

// A set of squares: bit n stands for square n (a1 = 0, h8 = 63).
using SquareSet = uint64_t;
constexpr SquareSet SquareBit(int square) { return SquareSet{1} << square; }

extern HashCode hashCodes[2][7][64];  // [colour][kind][square]; kind 0 stays 0

// --- Who plays what ------------------------------------------------------------
extern int16_t computerColor;
extern int16_t opponentColor;
extern const char* colorNames[2];  // MSG_WHITE_NAME and MSG_BLACK_NAME
extern int16_t sideToMove;         // the side whose move number, name and clock the panel shows
// The name of a colour, or an empty text for anything else.
inline const char* ColorName(int16_t side) {
    const char* name = (side == WHITE || side == BLACK) ? colorNames[side] : nullptr;
    return name ? name : "";
}

extern ProgramFlags flags;

// --- Move texts ------------------------------------------------------------------
constexpr int MOVE_TEXT_SIZE = 16;  // room for the longest castling word kept
constexpr int MOVE_FORM_COUNT = 4;
// A move's text in its forms (board/move_text.h): 0 coordinate, 1 short,
// 2 rank, 3 file.
using MoveTexts = char[MOVE_FORM_COUNT][MOVE_TEXT_SIZE];
// The texts of the move played last: the computer's, which the panel shows
// (empty when it had none to play), or the user's.
extern MoveTexts moveTexts;

// --- Random generator ------------------------------------------------------------
extern int16_t startupSeed;  // low 16 bits of the calendar time at start-up

// One linear congruential step of a generator's state; returns the upper 16
// bits of the new state.
inline uint16_t NextRandomOf(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return static_cast<uint16_t>(state >> 16);
}
// Fills hashCodes from a generator seeded with 1.
void FillHashCodes();
