// A position and the board that searches over it.
//
// Position holds everything that describes a position in play: the men on
// their squares, the piece lists and square sets kept beside them, material
// and pawn counts, the keys, en passant, the square move counts that carry
// the castling rights, the game record with its counters, and the repetition
// counts. It is a plain value: keeping a position and putting it back is a
// copy.
//
// Board adds what move generation writes into: the move tree of one search
// path, the depth of the search's current iteration (which the generator and
// the evaluation look at) and a random generator. The console's game and
// each search thread have a board of their own.
#pragma once

#include <cstdint>

#include "core/game_state.h"

struct Position {
    int16_t board[64];  // piece kind per square, 0 if empty
    int16_t color[64];  // colour per square, 2 if empty

    int16_t pieceList[2][64];  // [colour][index] square; index 0 is the king
    int16_t pieceIndex[64];    // index of the square's piece in its colour's list
    int16_t pieceCount[2];     // last used pieceList index per colour

    // [colour][kind] the squares of the colour's men of the kind (kind 0
    // unused), and [colour] the squares of all the colour's men.
    SquareSet pieceSquares[2][7];
    SquareSet colorSquares[2];

    int16_t material[2];        // sum of pieceValue per colour, king included
    int16_t pawnMaterial[2];    // 100 per pawn
    int16_t pawnsOnFile[2][8];  // [colour][file] pawn count

    uint32_t hashKey;   // XOR of key codes (0 at a new game's start)
    uint32_t hashLock;  // XOR of lock codes

    int16_t enPassantSquare = -1;  // square passed by the last two-step pawn, -1 if none
    int16_t squareMoveCount[64];   // moves made from / captures made on each square
    int16_t hasCastled[2];
    int16_t squareScore[64];  // positional score of the piece on each square
    int16_t lastMoveFrom;
    int16_t lastMoveTo;
    int16_t queenCount[2];
    int16_t rookCount[2];
    int16_t bishopCount[2];
    int16_t knightCount[2];

    GameRecordEntry gameRecord[GAME_RECORD_SIZE];  // entry n = ply n; entry 0 unused
    int16_t gameCount;                             // plies made so far
    int16_t fiftyMoveBase;                         // gameCount at the last irreversible move
    // Colour on move before the game record's first ply: White after a new
    // game; the user's colour after the board editor. The colours then
    // alternate ply by ply, so this and gameCount name the colour on move.
    int16_t startingColor = WHITE;
    // The move counters of the position the record starts from: a FEN's
    // halfmove clock and fullmove number (0 and 1 for the start position),
    // so that a FEN written later and a PGN's move numbers go on from them.
    int16_t recordStartHalfmoves = 0;
    int16_t recordStartFullmove = 1;

    // [colour to move][hashKey & 255]: positions on the path left by a
    // reversible move. MakeMove and UnmakeMove keep them; the search reads them.
    int16_t positionCount[2][256];
};

struct Board : Position {
    MoveNode moveTree[MOVE_TREE_SIZE];  // all plies' moves, one ply after another
    int16_t treeStart[MAX_PLY];         // ply p's moves are [treeStart[p], treeStart[p+1])
    int16_t* treeEndPointer;            // treeStart entry that the generator increments (set by each generation)
    // Depth of the search's current iteration; 0 between moves.
    int16_t searchDepth;
    uint32_t randomState = 1;  // the generator of the random evaluation term and the book's choices
};

// A man of the colour and kind comes onto the square or leaves it.
inline void ToggleSquareSets(Position& pos, int16_t side, int16_t kind, int square) {
    pos.pieceSquares[side][kind] ^= SquareBit(square);
    pos.colorSquares[side] ^= SquareBit(square);
}

inline SquareSet OccupiedSquares(const Position& pos) { return pos.colorSquares[WHITE] | pos.colorSquares[BLACK]; }

// The colour on move on the board.
inline int16_t ColorOnMove(const Position& pos) {
    return static_cast<int16_t>((pos.startingColor ^ pos.gameCount) & 1);
}
// Makes side the colour on move after the plies made so far.
inline void SetColorOnMove(Position& pos, int16_t side) {
    pos.startingColor = static_cast<int16_t>((side ^ pos.gameCount) & 1);
}

void ClearPositionCounts(Position& pos);
// Recomputes piece lists, square sets, material, pawn counts and keys from
// board/color.
void RebuildDerivedState(Position& pos);

// The board's generator: returns the upper 16 bits of its next state.
inline uint16_t NextRandom(Board& pos) { return NextRandomOf(pos.randomState); }
// randomState = seed, zero-extended.
inline void SeedRandom(Board& pos, uint16_t seed) { pos.randomState = seed; }

// Puts the board and the shared switches back to a new game: the switches
// and counters of a game's start, White to move with the computer on Black,
// an empty move tree, the generator seeded with 1, and the start position
// with its keys counted from 0. The settings and clocks of the layers above
// are theirs to reset (StartQuietGame in search/start_up.h does the whole).
void ResetGameState(Board& pos);
