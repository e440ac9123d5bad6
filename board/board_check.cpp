/*
 * Recounts piece lists, material, pawn counts and square sets from the board and color arrays and
 * compares them with the stored values. BoardIsOk runs the checks in a fixed order and stops at
 * the first difference, which Fail writes into the caller's buffer. The plain square check comes
 * first because the later ones use kinds and colours as array indices. In the checking build,
 * AbortUnlessBoardIsOk turns a difference into a message and an abort.
 */
#include "board/board_check.h"

#include <cstdio>
#include <cstdlib>

#include "core/game_state.h"
#include "platform/platform.h"

namespace {

// Returns false in every case, so a check can report and leave in one statement. With size 0 the
// buffer is not touched; a longer message is cut to fit.
bool Fail(char* why, size_t size, const char* what, int side, int value) {
    if (size > 0) std::snprintf(why, size, "%s (colour %d, value %d)", what, side, value);
    return false;
}

bool SquaresAreSound(Position& pos, char* why, size_t size) {
    for (int s = 0; s < 64; s++) {
        if (pos.color[s] < WHITE || pos.color[s] > NEUTRAL)
            return Fail(why, size, "bad colour on square", pos.color[s], s);
        if (pos.board[s] < EMPTY || pos.board[s] > KING) return Fail(why, size, "bad kind on square", pos.color[s], s);
        // Both sides are truth values, so this catches a man without a colour as well as a colour
        // without a man.
        if ((pos.color[s] == NEUTRAL) != (pos.board[s] == EMPTY))
            return Fail(why, size, "colour and kind disagree on square", pos.color[s], s);
    }
    return true;
}

// The king holds index 0 and the other men indices 1 to pieceCount, which leaves the king out: 15
// for a full set of 16 men.
bool PieceListIsSound(Position& pos, int side, char* why, size_t size) {
    // This bound comes first because it also limits i below, keeping the look-up in pieceList
    // within 64 entries.
    if (pos.pieceCount[side] < 0 || pos.pieceCount[side] > 63)
        return Fail(why, size, "pieceCount out of range", side, pos.pieceCount[side]);
    int kings = 0, others = 0;
    for (int s = 0; s < 64; s++) {
        if (pos.color[s] != side) continue;
        if (pos.board[s] == KING) {
            kings++;
            // Index 0 can name one square only, so a second king already fails here; the count
            // after the loop catches a missing king.
            if (pos.pieceList[side][0] != s || pos.pieceIndex[s] != 0)
                return Fail(why, size, "king not at list index 0", side, s);
        } else {
            others++;
            int i = pos.pieceIndex[s];
            if (i < 1 || i > pos.pieceCount[side] || pos.pieceList[side][i] != s)
                return Fail(why, size, "square missing from its piece list", side, s);
        }
    }
    if (kings != 1) return Fail(why, size, "not exactly one king", side, kings);
    // Each man was found at an index of its own, so equal counts mean that indices 1 to pieceCount
    // hold no stale entries.
    if (pos.pieceCount[side] != others) return Fail(why, size, "pieceCount differs", side, pos.pieceCount[side]);
    return true;
}

bool MaterialIsSound(Position& pos, int side, char* why, size_t size) {
    int total = 0, pawns = 0;
    int files[8] = {};
    for (int s = 0; s < 64; s++) {
        if (pos.color[s] != side) continue;
        total += pieceValue[pos.board[s]];
        if (pos.board[s] == PAWN) {
            // Pawns count 100 each here, whatever pieceValue holds: eight pawns give 800.
            pawns += 100;
            files[s & 7]++;
        }
    }
    if (pos.material[side] != total) return Fail(why, size, "material differs", side, pos.material[side]);
    if (pos.pawnMaterial[side] != pawns) return Fail(why, size, "pawnMaterial differs", side, pos.pawnMaterial[side]);
    for (int file = 0; file < 8; file++)
        if (pos.pawnsOnFile[side][file] != files[file])
            return Fail(why, size, "pawnsOnFile differs on file", side, file);
    return true;
}

// Every kind's set and the colour's set hold exactly the colour's squares
// of the board.
bool SquareSetsAreSound(Position& pos, int side, char* why, size_t size) {
    SquareSet kinds[KING + 1] = {};
    for (int s = 0; s < 64; s++)
        if (pos.color[s] == side) kinds[pos.board[s]] |= SquareBit(s);
    SquareSet all = 0;
    for (int kind = PAWN; kind <= KING; kind++) {
        if (pos.pieceSquares[side][kind] != kinds[kind])
            return Fail(why, size, "square set differs for kind", side, kind);
        all |= kinds[kind];
    }
    // The loop above starts at PAWN, so the slot for EMPTY needs its own test.
    if (pos.pieceSquares[side][EMPTY] != 0) return Fail(why, size, "square set of no kind is not empty", side, EMPTY);
    if (pos.colorSquares[side] != all) return Fail(why, size, "square set of the colour differs", side, side);
    return true;
}

}  // namespace

bool BoardIsOk(Position& pos, char* why, size_t size) {
    if (!SquaresAreSound(pos, why, size)) return false;
    for (int side = WHITE; side <= BLACK; side++) {
        if (!PieceListIsSound(pos, side, why, size)) return false;
        if (!MaterialIsSound(pos, side, why, size)) return false;
        if (!SquareSetsAreSound(pos, side, why, size)) return false;
    }
    // -1 stands for no en-passant square. The range tests come before the look-up in color, so a
    // wild value is reported and never used as an index.
    if (pos.enPassantSquare != -1 &&
        (pos.enPassantSquare < 0 || pos.enPassantSquare >= 64 || pos.color[pos.enPassantSquare] != NEUTRAL))
        return Fail(why, size, "enPassantSquare is not an empty square", NEUTRAL, pos.enPassantSquare);
    if (size > 0) why[0] = '\0';
    return true;
}

#ifdef ZEMBROOK_CHECK_BOARD
// A count rather than a flag, so that pauses can nest: checks resume when the last BoardCheckPause
// is gone.
int boardCheckPauses = 0;

void AbortUnlessBoardIsOk(Position& pos, const char* where) {
    char why[160];
    if (BoardIsOk(pos, why, sizeof why)) return;
    // The terminal is restored before the message is printed, since abort runs no destructors or
    // exit handlers that could do it later.
    platform::RestoreTerminal();
    std::fprintf(stderr, "board check failed after %s: %s\n", where, why);
    std::abort();
}
#endif

// Reads only board and color, so it can judge a board whose derived state has not been rebuilt. A
// king on a NEUTRAL square is not counted, as kings has slots for the two colours only.
bool HasOneKingEach(Position& pos) {
    int kings[2] = {0, 0};
    for (int s = 0; s < 64; s++)
        if (pos.board[s] == KING && pos.color[s] != NEUTRAL) kings[pos.color[s]]++;
    return kings[WHITE] == 1 && kings[BLACK] == 1;
}
