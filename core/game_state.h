// The shared game state: board, piece lists, material, position keys, the
// move tree, the game record, the program switches, who plays which colour,
// the repetition counters, the search depth and the texts of the move played
// last; the random generator and the reset of this state to a new game.
//
// Every search thread keeps its own copy of the state marked PER_THREAD (the
// board, the lists and keys, the move tree, the game record, the repetition
// counters, the search depth, the generator): the helper threads of a
// parallel search start from a copy of the playing thread's. The rest (the
// tables made at start-up, the settings and switches) is shared, and only
// changes between searches.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/per_thread.h"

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

// --- Board -----------------------------------------------------------------
extern PER_THREAD int16_t board[64];    // piece kind per square, 0 if empty
extern PER_THREAD int16_t color[64];    // colour per square, 2 if empty
extern const int16_t initialBoard[64];  // start position kinds
extern const int16_t initialColor[64];  // start position colours
extern const int16_t pieceValue[7];     // 0, 100, 350, 355, 550, 1100, 1200

// --- Piece lists ---------------------------------------------------------------
extern PER_THREAD int16_t pieceList[2][64];  // [colour][index] square; index 0 is the king
extern PER_THREAD int16_t pieceIndex[64];    // index of the square's piece in its colour's list
extern PER_THREAD int16_t pieceCount[2];     // last used pieceList index per colour

// --- Square sets, kept with the piece lists -----------------------------------
// A set of squares: bit n stands for square n (a1 = 0, h8 = 63).
using SquareSet = uint64_t;
constexpr SquareSet SquareBit(int square) { return SquareSet{1} << square; }

// [colour][kind] the squares of the colour's men of the kind (kind 0 unused),
// and [colour] the squares of all the colour's men.
extern PER_THREAD SquareSet pieceSquares[2][7];
extern PER_THREAD SquareSet colorSquares[2];

// A man of the colour and kind comes onto the square or leaves it.
inline void ToggleSquareSets(int16_t side, int16_t kind, int square) {
    pieceSquares[side][kind] ^= SquareBit(square);
    colorSquares[side] ^= SquareBit(square);
}

inline SquareSet OccupiedSquares() { return colorSquares[WHITE] | colorSquares[BLACK]; }

// --- Material and pawns -----------------------------------------------------
extern PER_THREAD int16_t material[2];        // sum of pieceValue per colour, king included
extern PER_THREAD int16_t pawnMaterial[2];    // 100 per pawn
extern PER_THREAD int16_t pawnsOnFile[2][8];  // [colour][file] pawn count

// --- Position keys -------------------------------------------------------------
extern HashCode hashCodes[2][7][64];  // [colour][kind][square]; kind 0 stays 0
extern PER_THREAD uint32_t hashKey;   // XOR of key codes (0 at a new game's start)
extern PER_THREAD uint32_t hashLock;  // XOR of lock codes

// --- Other per-square and per-side state ------------------------------------
extern PER_THREAD int16_t enPassantSquare;      // square passed by the last two-step pawn, -1 if none
extern PER_THREAD int16_t squareMoveCount[64];  // moves made from / captures made on each square
extern PER_THREAD int16_t hasCastled[2];
extern PER_THREAD int16_t squareScore[64];  // positional score of the piece on each square
extern PER_THREAD int16_t lastMoveFrom;
extern PER_THREAD int16_t lastMoveTo;
extern PER_THREAD int16_t queenCount[2];
extern PER_THREAD int16_t rookCount[2];
extern PER_THREAD int16_t bishopCount[2];
extern PER_THREAD int16_t knightCount[2];

// --- Move tree -------------------------------------------------------------------
extern PER_THREAD MoveNode moveTree[MOVE_TREE_SIZE];  // all plies' moves, one ply after another
extern PER_THREAD int16_t treeStart[MAX_PLY];         // ply p's moves are [treeStart[p], treeStart[p+1])
extern PER_THREAD int16_t* treeEndPointer;  // treeStart entry that the generator increments (set by each generation)

// --- Game record -----------------------------------------------------------------
extern PER_THREAD GameRecordEntry gameRecord[GAME_RECORD_SIZE];  // entry n = ply n; entry 0 unused
extern PER_THREAD int16_t gameCount;                             // plies made so far
extern PER_THREAD int16_t fiftyMoveBase;                         // gameCount at the last irreversible move
// The move counters of the position the record starts from: a FEN's
// halfmove clock and fullmove number (0 and 1 for the start position), so
// that a FEN written later and a PGN's move numbers go on from them.
extern int16_t recordStartHalfmoves;
extern int16_t recordStartFullmove;

// --- Who plays what ------------------------------------------------------------
extern int16_t computerColor;
extern int16_t opponentColor;
extern const char* colorNames[2];  // MSG_WHITE_NAME and MSG_BLACK_NAME
extern int16_t sideToMove;         // the side whose move number, name and clock the panel shows
// Colour on move before the game record's first ply: White after a new game;
// the user's colour after the board editor. The colours then alternate ply
// by ply, so this and gameCount name the colour on move on the board.
extern PER_THREAD int16_t startingColor;

// The colour on move on the board.
inline int16_t ColorOnMove() { return static_cast<int16_t>((startingColor ^ gameCount) & 1); }
// Makes side the colour on move after the plies made so far.
inline void SetColorOnMove(int16_t side) { startingColor = static_cast<int16_t>((side ^ gameCount) & 1); }
// The name of a colour, or an empty text for anything else.
inline const char* ColorName(int16_t side) {
    const char* name = (side == WHITE || side == BLACK) ? colorNames[side] : nullptr;
    return name ? name : "";
}

extern ProgramFlags flags;

// --- Repetition counters and the search depth ---------------------------------------
// [colour to move][hashKey & 255]: positions on the path left by a reversible
// move. MakeMove and UnmakeMove keep them; the search reads them.
extern PER_THREAD int16_t positionCount[2][256];
void ClearPositionCounts();
// Depth of the search's current iteration; 0 between moves. The move
// generator and the evaluation look at it too.
extern PER_THREAD int16_t searchDepth;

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
extern PER_THREAD uint32_t randomState;  // 1 at program start
extern int16_t startupSeed;              // low 16 bits of the calendar time at start-up

// Linear congruential step; returns the upper 16 bits of the new state.
uint16_t NextRandom();
// randomState = seed, zero-extended.
void SeedRandom(uint16_t seed);
// Fills hashCodes from the generator (seeded with 1 by the caller).
void FillHashCodes();
// Recomputes piece lists, square sets, material, pawn counts and keys from
// board/color.
void RebuildDerivedState();
// Calls visit(variable) for every variable above that each search thread
// keeps for itself (all those marked PER_THREAD but the generator's end
// pointer, which points into the thread's own treeStart). A new per-thread
// variable is added here too, or a helper thread would not search the same
// position.
template <typename Visit>
void VisitThreadGameState(Visit&& visit) {
    visit(board);
    visit(color);
    visit(pieceList);
    visit(pieceIndex);
    visit(pieceCount);
    visit(pieceSquares);
    visit(colorSquares);
    visit(material);
    visit(pawnMaterial);
    visit(pawnsOnFile);
    visit(hashKey);
    visit(hashLock);
    visit(enPassantSquare);
    visit(squareMoveCount);
    visit(hasCastled);
    visit(squareScore);
    visit(lastMoveFrom);
    visit(lastMoveTo);
    visit(queenCount);
    visit(rookCount);
    visit(bishopCount);
    visit(knightCount);
    visit(moveTree);
    visit(treeStart);
    visit(gameRecord);
    visit(gameCount);
    visit(fiftyMoveBase);
    visit(startingColor);
    visit(positionCount);
    visit(searchDepth);
    visit(randomState);
}

// Puts the shared state back to a new game: the switches and counters of
// a game's start, White to move with the computer on Black, an empty move
// tree, the generator seeded with 1, and the start position with its keys
// counted from 0. The settings and clocks of the layers above are theirs to
// reset (StartQuietGame in search/start_up.h does the whole).
void ResetGameState();
