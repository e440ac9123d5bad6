/*
 * Recounts piece lists, material, pawn counts and square sets from board and color, and compares
 * them with the values kept in the global game state. BoardIsOk runs the checks in a fixed order
 * and stops at the first difference, which Fail words for the caller. The squares come first
 * because the later checks use their colours and kinds as array indexes. Nothing here changes the
 * game state.
 */
#include "board/board_check.h"

#include <cstdio>
#include <cstdlib>

#include "core/game_state.h"
#include "platform/platform.h"

namespace {

// Returns false in every case, so a check can report and leave in one statement. With size 0
// nothing is written; a longer text is cut to fit.
bool Fail(char* why, size_t size, const char* what, int side, int value) {
    if (size > 0) std::snprintf(why, size, "%s (colour %d, value %d)", what, side, value);
    return false;
}

bool SquaresAreSound(char* why, size_t size) {
    for (int s = 0; s < 64; s++) {
        if (color[s] < WHITE || color[s] > NEUTRAL) return Fail(why, size, "bad colour on square", color[s], s);
        if (board[s] < EMPTY || board[s] > KING) return Fail(why, size, "bad kind on square", color[s], s);
        // A square must be NEUTRAL exactly when it is EMPTY; either one without the other fails.
        if ((color[s] == NEUTRAL) != (board[s] == EMPTY))
            return Fail(why, size, "colour and kind disagree on square", color[s], s);
    }
    return true;
}

// The king holds list index 0 and is not counted in pieceCount; the other men fill 1 to
// pieceCount. A side with all 16 men thus has a pieceCount of 15.
bool PieceListIsSound(int side, char* why, size_t size) {
    if (pieceCount[side] < 0 || pieceCount[side] > 63)
        return Fail(why, size, "pieceCount out of range", side, pieceCount[side]);
    int kings = 0, others = 0;
    for (int s = 0; s < 64; s++) {
        if (color[s] != side) continue;
        if (board[s] == KING) {
            kings++;
            if (pieceList[side][0] != s || pieceIndex[s] != 0)
                return Fail(why, size, "king not at list index 0", side, s);
        } else {
            others++;
            int i = pieceIndex[s];
            // The index is tested before it is used to read pieceList.
            if (i < 1 || i > pieceCount[side] || pieceList[side][i] != s)
                return Fail(why, size, "square missing from its piece list", side, s);
        }
    }
    // A second king has already failed above, since index 0 names one square, so this catches a
    // missing king.
    if (kings != 1) return Fail(why, size, "not exactly one king", side, kings);
    // Each man was found at an index that names its own square, so no two share one. Equal counts
    // then mean the list holds no leftover entries.
    if (pieceCount[side] != others) return Fail(why, size, "pieceCount differs", side, pieceCount[side]);
    return true;
}

bool MaterialIsSound(int side, char* why, size_t size) {
    int total = 0, pawns = 0;
    int files[8] = {};
    for (int s = 0; s < 64; s++) {
        if (color[s] != side) continue;
        total += pieceValue[board[s]];
        if (board[s] == PAWN) {
            // Pawns count a fixed 100 here, whatever pieceValue holds, so eight pawns must give a
            // pawnMaterial of 800.
            pawns += 100;
            files[s & 7]++;
        }
    }
    if (material[side] != total) return Fail(why, size, "material differs", side, material[side]);
    if (pawnMaterial[side] != pawns) return Fail(why, size, "pawnMaterial differs", side, pawnMaterial[side]);
    for (int file = 0; file < 8; file++)
        if (pawnsOnFile[side][file] != files[file]) return Fail(why, size, "pawnsOnFile differs on file", side, file);
    return true;
}

// Every kind's set and the colour's set hold exactly the colour's squares
// of the board.
bool SquareSetsAreSound(int side, char* why, size_t size) {
    SquareSet kinds[KING + 1] = {};
    for (int s = 0; s < 64; s++)
        if (color[s] == side) kinds[board[s]] |= SquareBit(s);
    SquareSet all = 0;
    for (int kind = PAWN; kind <= KING; kind++) {
        if (pieceSquares[side][kind] != kinds[kind]) return Fail(why, size, "square set differs for kind", side, kind);
        all |= kinds[kind];
    }
    // The loop above starts at PAWN, so the slot for EMPTY needs its own test.
    if (pieceSquares[side][EMPTY] != 0) return Fail(why, size, "square set of no kind is not empty", side, EMPTY);
    if (colorSquares[side] != all) return Fail(why, size, "square set of the colour differs", side, side);
    return true;
}

}  // namespace

bool BoardIsOk(char* why, size_t size) {
    if (!SquaresAreSound(why, size)) return false;
    for (int side = WHITE; side <= BLACK; side++) {
        if (!PieceListIsSound(side, why, size)) return false;
        if (!MaterialIsSound(side, why, size)) return false;
        if (!SquareSetsAreSound(side, why, size)) return false;
    }
    // -1 means no en-passant square. The range is tested before color is read at that index.
    if (enPassantSquare != -1 && (enPassantSquare < 0 || enPassantSquare >= 64 || color[enPassantSquare] != NEUTRAL))
        return Fail(why, size, "enPassantSquare is not an empty square", NEUTRAL, enPassantSquare);
    if (size > 0) why[0] = '\0';
    return true;
}

#ifdef ZEMBROOK_CHECK_BOARD
// A count rather than a flag, so that pauses can nest: checking resumes when the last
// BoardCheckPause is gone.
int boardCheckPauses = 0;

void AbortUnlessBoardIsOk(const char* where) {
    char why[160];
    if (BoardIsOk(why, sizeof why)) return;
    // Must come before the abort, which runs no destructors or exit handlers that could still put
    // the terminal back.
    platform::RestoreTerminal();
    std::fprintf(stderr, "board check failed after %s: %s\n", where, why);
    std::abort();
}
#endif

// Reads board and color alone, so it can judge a position before its derived state is rebuilt. A
// king on a NEUTRAL square is skipped, as kings has slots for the two sides only.
bool HasOneKingEach() {
    int kings[2] = {0, 0};
    for (int s = 0; s < 64; s++)
        if (board[s] == KING && color[s] != NEUTRAL) kings[color[s]]++;
    return kings[WHITE] == 1 && kings[BLACK] == 1;
}
