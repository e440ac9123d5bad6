// Making and unmaking moves. Everything derived from the board is kept in
// step incrementally; only the en-passant step rebuilds it, and even there the
// keys change by the codes of the pieces moved, as for every other move.
#include "board/make_move.h"

#include "board/board_check.h"
#include "board/move_gen.h"

namespace {

constexpr int16_t PAWN_FILE_CHANGE = 15;  // score for a pawn capture that mends or splits files
constexpr int16_t PAWN_MATERIAL = 100;
constexpr int16_t POSITION_INDEX_MASK = 255;
constexpr int16_t TWO_RANKS = 16;
constexpr int16_t PIECE_LIST_REMOVE = 1;
constexpr int16_t PIECE_LIST_APPEND = 0;

// The per-colour counter that a promotion to the kind changes.
int16_t* PromotedKindCount(int16_t kind) {
    switch (kind) {
        case QUEEN: return queenCount;
        case ROOK: return rookCount;
        case BISHOP: return bishopCount;
        default: return knightCount;
    }
}

inline void XorCodes(int16_t side, int16_t kind, int16_t square) {
    hashLock ^= hashCodes[side][kind][square].lock;
    hashKey ^= hashCodes[side][kind][square].key;
}

inline int16_t FileOf(int16_t square) { return square & 7; }

// A pawn that captures leaves its file for the target file. Joining a file
// with fewer pawns (counting the one left behind) is good, joining one with
// more is bad; an even swap is bad on an edge file or with no own pawn on the
// file beyond the target.
int16_t PawnCaptureFileChange(int16_t side, int16_t f, int16_t t) {
    int16_t tf = FileOf(t), ff = FileOf(f);
    int16_t a = pawnsOnFile[side][ff];
    int16_t b = pawnsOnFile[side][tf];
    if (a + 1 < b) return -PAWN_FILE_CHANGE;
    if (a + 1 > b) return PAWN_FILE_CHANGE;
    if (tf == 0 || tf == 7) return -PAWN_FILE_CHANGE;
    if (pawnsOnFile[side][tf + (tf - ff)] == 0) return -PAWN_FILE_CHANGE;
    return 0;
}

// Takes the man on the square out of its colour's list, or appends it.
void UpdatePieceList(int16_t side, int16_t square, int16_t mode) {
    if (mode == PIECE_LIST_REMOVE) {
        // Close the gap; the pieces after it keep their order.
        int16_t i = pieceIndex[square];
        pieceCount[side] -= 1;
        for (int16_t j = i; j <= pieceCount[side]; j++) {
            int16_t moved = pieceList[side][j + 1];
            pieceList[side][j] = moved;
            pieceIndex[moved] = j;
        }
        return;
    }
    pieceCount[side] += 1;
    pieceList[side][pieceCount[side]] = square;
    pieceIndex[square] = pieceCount[side];
}

}  // namespace

void MakeMove(int16_t side, const MoveNode& node, MoveUndo& undo, int16_t& scoreChange) {
    const int16_t f = node.from, t = node.to, opp = side ^ 1;

    // Open the record entry and keep what taking back needs.
    gameCount += 1;
    GameRecordEntry& g = gameRecord[gameCount];
    g.hashKey = hashKey;
    g.hashLock = hashLock;
    enPassantSquare = -1;
    lastMoveFrom = f;
    lastMoveTo = t;
    scoreChange = 0;
    g.fiftyMoveBase = fiftyMoveBase;
    g.move = MoveWord(f, t);
    g.flags = node.flags;

    // Castling moves king and rook and is irreversible.
    if (node.flags & MOVE_CASTLE) {
        g.capturedKind = EMPTY;
        g.capturedColor = side;
        Castle(side, f, t, CASTLE_PERFORM);
        fiftyMoveBase = gameCount;
        CheckBoard("MakeMove");
        return;
    }

    // Irreversible moves restart the fifty-move count; reversible ones
    // count the position they leave.
    const bool pawnMoves = board[f] == PAWN;
    if ((node.flags & MOVE_CAPTURE) || pawnMoves) {
        fiftyMoveBase = gameCount;
    } else {
        positionCount[side][hashKey & POSITION_INDEX_MASK] += 1;
    }

    // What the to-square held.
    undo.fromSquareScore = squareScore[f];
    undo.toSquareScore = squareScore[t];
    undo.capturedKind = board[t];
    undo.capturedColor = color[t];
    g.capturedKind = undo.capturedKind;
    g.capturedColor = undo.capturedColor;

    // Take the captured piece off.
    if (undo.capturedColor != NEUTRAL) {
        UpdatePieceList(undo.capturedColor, t, PIECE_LIST_REMOVE);
        ToggleSquareSets(undo.capturedColor, undo.capturedKind, t);
        if (undo.capturedKind == PAWN) pawnsOnFile[undo.capturedColor][FileOf(t)] -= 1;
        if (pawnMoves) {
            pawnsOnFile[side][FileOf(f)] -= 1;
            pawnsOnFile[side][FileOf(t)] += 1;
            scoreChange += PawnCaptureFileChange(side, f, t);
        }
        material[opp] -= pieceValue[undo.capturedKind];
        if (undo.capturedKind == PAWN) pawnMaterial[opp] -= PAWN_MATERIAL;
        XorCodes(opp, undo.capturedKind, t);
        scoreChange += undo.toSquareScore;
        squareMoveCount[t] += 1;
    }

    // Move the piece.
    ToggleSquareSets(side, board[f], f);
    color[t] = color[f];
    board[t] = board[f];
    squareScore[t] = squareScore[f];
    pieceIndex[t] = pieceIndex[f];
    pieceList[side][pieceIndex[t]] = t;
    color[f] = NEUTRAL;
    board[f] = EMPTY;

    // A two-square pawn step leaves the square it passed.
    if (board[t] == PAWN) {
        if (t - f == TWO_RANKS) enPassantSquare = f + 8;
        if (f - t == TWO_RANKS) enPassantSquare = f - 8;
    }

    // Promotion: the keys swap the pawn on f for the new piece on f, and
    // the keys' move below then takes that piece to t.
    if (node.flags & MOVE_PROMOTION) {
        const int16_t k = node.flags & MOVE_PROMOTE_KIND;
        board[t] = k;
        PromotedKindCount(k)[side] += 1;
        pawnsOnFile[side][FileOf(t)] -= 1;
        material[side] += pieceValue[k] - PAWN_MATERIAL;
        pawnMaterial[side] -= PAWN_MATERIAL;
        XorCodes(side, PAWN, f);
        XorCodes(side, k, f);
        scoreChange -= undo.fromSquareScore;
    }

    // The keys and the square sets follow the piece; en passant also takes
    // the passed pawn off and rebuilds the rest.
    ToggleSquareSets(side, board[t], t);
    XorCodes(side, board[t], f);
    XorCodes(side, board[t], t);
    if (node.flags & MOVE_EN_PASSANT) EnPassantCapture(opp, f, t, EP_REMOVE);

    // The from-square has seen one more move.
    squareMoveCount[f] += 1;
    CheckBoard("MakeMove");
}

void UnmakeMove(int16_t side, const MoveNode& node, const MoveUndo& undo) {
    const int16_t f = node.from, t = node.to, opp = side ^ 1;

    // Close the record entry; castling has its own take-back.
    enPassantSquare = -1;
    fiftyMoveBase = gameRecord[gameCount].fiftyMoveBase;
    gameCount -= 1;
    if (node.flags & MOVE_CASTLE) {
        Castle(side, f, t, CASTLE_TAKE_BACK);
        CheckBoard("UnmakeMove");
        return;
    }

    // Move the piece back and put back what stood on t.
    ToggleSquareSets(side, board[t], t);
    color[f] = color[t];
    board[f] = board[t];
    squareScore[f] = undo.fromSquareScore;
    pieceIndex[f] = pieceIndex[t];
    pieceList[side][pieceIndex[f]] = f;
    color[t] = undo.capturedColor;
    board[t] = undo.capturedKind;
    squareScore[t] = undo.toSquareScore;

    // Promotion: the piece becomes a pawn again.
    if (node.flags & MOVE_PROMOTION) {
        const int16_t k = node.flags & MOVE_PROMOTE_KIND;
        board[f] = PAWN;
        pawnsOnFile[side][FileOf(t)] += 1;
        material[side] += PAWN_MATERIAL - pieceValue[k];
        pawnMaterial[side] += PAWN_MATERIAL;
        PromotedKindCount(k)[side] -= 1;
        XorCodes(side, k, t);
        XorCodes(side, PAWN, t);
    }

    // The captured piece re-enters its list at the end.
    if (undo.capturedColor != NEUTRAL) {
        UpdatePieceList(undo.capturedColor, t, PIECE_LIST_APPEND);
        ToggleSquareSets(undo.capturedColor, undo.capturedKind, t);
        if (undo.capturedKind == PAWN) pawnsOnFile[undo.capturedColor][FileOf(t)] += 1;
        if (board[f] == PAWN) {
            pawnsOnFile[side][FileOf(t)] -= 1;
            pawnsOnFile[side][FileOf(f)] += 1;
        }
        material[opp] += pieceValue[undo.capturedKind];
        if (undo.capturedKind == PAWN) pawnMaterial[opp] += PAWN_MATERIAL;
        XorCodes(opp, undo.capturedKind, t);
        squareMoveCount[t] -= 1;
    }

    // The keys and the square sets follow the piece back; en passant also
    // puts the passed pawn back and rebuilds the rest.
    ToggleSquareSets(side, board[f], f);
    XorCodes(side, board[f], f);
    XorCodes(side, board[f], t);
    if (node.flags & MOVE_EN_PASSANT) EnPassantCapture(opp, f, t, EP_RESTORE);

    // The key is again that of the position before the move.
    squareMoveCount[f] -= 1;
    if (!(node.flags & MOVE_CAPTURE) && board[f] != PAWN) positionCount[side][hashKey & POSITION_INDEX_MASK] -= 1;
    CheckBoard("UnmakeMove");
}
