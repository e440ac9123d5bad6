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
int16_t* PromotedKindCount(Position& pos, int16_t kind) {
    switch (kind) {
        case QUEEN: return pos.queenCount;
        case ROOK: return pos.rookCount;
        case BISHOP: return pos.bishopCount;
        default: return pos.knightCount;
    }
}

inline void XorCodes(Position& pos, int16_t side, int16_t kind, int16_t square) {
    pos.hashLock ^= hashCodes[side][kind][square].lock;
    pos.hashKey ^= hashCodes[side][kind][square].key;
}

inline int16_t FileOf(int16_t square) { return square & 7; }

// A pawn that captures leaves its file for the target file. Joining a file
// with fewer pawns (counting the one left behind) is good, joining one with
// more is bad; an even swap is bad on an edge file or with no own pawn on the
// file beyond the target.
int16_t PawnCaptureFileChange(Position& pos, int16_t side, int16_t f, int16_t t) {
    int16_t tf = FileOf(t), ff = FileOf(f);
    int16_t a = pos.pawnsOnFile[side][ff];
    int16_t b = pos.pawnsOnFile[side][tf];
    if (a + 1 < b) return -PAWN_FILE_CHANGE;
    if (a + 1 > b) return PAWN_FILE_CHANGE;
    if (tf == 0 || tf == 7) return -PAWN_FILE_CHANGE;
    if (pos.pawnsOnFile[side][tf + (tf - ff)] == 0) return -PAWN_FILE_CHANGE;
    return 0;
}

// Takes the man on the square out of its colour's list, or appends it.
void UpdatePieceList(Position& pos, int16_t side, int16_t square, int16_t mode) {
    if (mode == PIECE_LIST_REMOVE) {
        // Close the gap; the pieces after it keep their order.
        int16_t i = pos.pieceIndex[square];
        pos.pieceCount[side] -= 1;
        for (int16_t j = i; j <= pos.pieceCount[side]; j++) {
            int16_t moved = pos.pieceList[side][j + 1];
            pos.pieceList[side][j] = moved;
            pos.pieceIndex[moved] = j;
        }
        return;
    }
    pos.pieceCount[side] += 1;
    pos.pieceList[side][pos.pieceCount[side]] = square;
    pos.pieceIndex[square] = pos.pieceCount[side];
}

}  // namespace

void MakeMove(Position& pos, int16_t side, const MoveNode& node, MoveUndo& undo, int16_t& scoreChange) {
    const int16_t f = node.from, t = node.to, opp = side ^ 1;

    // Open the record entry and keep what taking back needs.
    pos.gameCount += 1;
    GameRecordEntry& g = pos.gameRecord[pos.gameCount];
    g.hashKey = pos.hashKey;
    g.hashLock = pos.hashLock;
    pos.enPassantSquare = -1;
    pos.lastMoveFrom = f;
    pos.lastMoveTo = t;
    scoreChange = 0;
    g.fiftyMoveBase = pos.fiftyMoveBase;
    g.move = MoveWord(f, t);
    g.flags = node.flags;

    // Castling moves king and rook and is irreversible.
    if (node.flags & MOVE_CASTLE) {
        g.capturedKind = EMPTY;
        g.capturedColor = side;
        PerformCastling(pos, side, f, t);
        pos.fiftyMoveBase = pos.gameCount;
        CheckBoard(pos, "MakeMove");
        return;
    }

    // Irreversible moves restart the fifty-move count; reversible ones
    // count the position they leave.
    const bool pawnMoves = pos.board[f] == PAWN;
    if ((node.flags & MOVE_CAPTURE) || pawnMoves) {
        pos.fiftyMoveBase = pos.gameCount;
    } else {
        pos.positionCount[side][pos.hashKey & POSITION_INDEX_MASK] += 1;
    }

    // What the to-square held.
    undo.fromSquareScore = pos.squareScore[f];
    undo.toSquareScore = pos.squareScore[t];
    undo.capturedKind = pos.board[t];
    undo.capturedColor = pos.color[t];
    g.capturedKind = undo.capturedKind;
    g.capturedColor = undo.capturedColor;

    // Take the captured piece off.
    if (undo.capturedColor != NEUTRAL) {
        UpdatePieceList(pos, undo.capturedColor, t, PIECE_LIST_REMOVE);
        ToggleSquareSets(pos, undo.capturedColor, undo.capturedKind, t);
        if (undo.capturedKind == PAWN) pos.pawnsOnFile[undo.capturedColor][FileOf(t)] -= 1;
        if (pawnMoves) {
            pos.pawnsOnFile[side][FileOf(f)] -= 1;
            pos.pawnsOnFile[side][FileOf(t)] += 1;
            scoreChange += PawnCaptureFileChange(pos, side, f, t);
        }
        pos.material[opp] -= pieceValue[undo.capturedKind];
        if (undo.capturedKind == PAWN) pos.pawnMaterial[opp] -= PAWN_MATERIAL;
        XorCodes(pos, opp, undo.capturedKind, t);
        scoreChange += undo.toSquareScore;
        pos.squareMoveCount[t] += 1;
    }

    // Move the piece.
    ToggleSquareSets(pos, side, pos.board[f], f);
    pos.color[t] = pos.color[f];
    pos.board[t] = pos.board[f];
    pos.squareScore[t] = pos.squareScore[f];
    pos.pieceIndex[t] = pos.pieceIndex[f];
    pos.pieceList[side][pos.pieceIndex[t]] = t;
    pos.color[f] = NEUTRAL;
    pos.board[f] = EMPTY;

    // A two-square pawn step leaves the square it passed.
    if (pos.board[t] == PAWN) {
        if (t - f == TWO_RANKS) pos.enPassantSquare = f + 8;
        if (f - t == TWO_RANKS) pos.enPassantSquare = f - 8;
    }

    // Promotion: the keys swap the pawn on f for the new piece on f, and
    // the keys' move below then takes that piece to t.
    if (node.flags & MOVE_PROMOTION) {
        const int16_t k = node.flags & MOVE_PROMOTE_KIND;
        pos.board[t] = k;
        PromotedKindCount(pos, k)[side] += 1;
        pos.pawnsOnFile[side][FileOf(t)] -= 1;
        pos.material[side] += pieceValue[k] - PAWN_MATERIAL;
        pos.pawnMaterial[side] -= PAWN_MATERIAL;
        XorCodes(pos, side, PAWN, f);
        XorCodes(pos, side, k, f);
        scoreChange -= undo.fromSquareScore;
    }

    // The keys and the square sets follow the piece; en passant also takes
    // the passed pawn off and rebuilds the rest.
    ToggleSquareSets(pos, side, pos.board[t], t);
    XorCodes(pos, side, pos.board[t], f);
    XorCodes(pos, side, pos.board[t], t);
    if (node.flags & MOVE_EN_PASSANT) EnPassantCapture(pos, opp, f, t, EP_REMOVE);

    // The from-square has seen one more move.
    pos.squareMoveCount[f] += 1;
    CheckBoard(pos, "MakeMove");
}

void UnmakeMove(Position& pos, int16_t side, const MoveNode& node, const MoveUndo& undo) {
    const int16_t f = node.from, t = node.to, opp = side ^ 1;

    // Close the record entry; castling has its own take-back.
    pos.enPassantSquare = -1;
    pos.fiftyMoveBase = pos.gameRecord[pos.gameCount].fiftyMoveBase;
    pos.gameCount -= 1;
    if (node.flags & MOVE_CASTLE) {
        TakeBackCastling(pos, side, f, t);
        CheckBoard(pos, "UnmakeMove");
        return;
    }

    // Move the piece back and put back what stood on t.
    ToggleSquareSets(pos, side, pos.board[t], t);
    pos.color[f] = pos.color[t];
    pos.board[f] = pos.board[t];
    pos.squareScore[f] = undo.fromSquareScore;
    pos.pieceIndex[f] = pos.pieceIndex[t];
    pos.pieceList[side][pos.pieceIndex[f]] = f;
    pos.color[t] = undo.capturedColor;
    pos.board[t] = undo.capturedKind;
    pos.squareScore[t] = undo.toSquareScore;

    // Promotion: the piece becomes a pawn again.
    if (node.flags & MOVE_PROMOTION) {
        const int16_t k = node.flags & MOVE_PROMOTE_KIND;
        pos.board[f] = PAWN;
        pos.pawnsOnFile[side][FileOf(t)] += 1;
        pos.material[side] += PAWN_MATERIAL - pieceValue[k];
        pos.pawnMaterial[side] += PAWN_MATERIAL;
        PromotedKindCount(pos, k)[side] -= 1;
        XorCodes(pos, side, k, t);
        XorCodes(pos, side, PAWN, t);
    }

    // The captured piece re-enters its list at the end.
    if (undo.capturedColor != NEUTRAL) {
        UpdatePieceList(pos, undo.capturedColor, t, PIECE_LIST_APPEND);
        ToggleSquareSets(pos, undo.capturedColor, undo.capturedKind, t);
        if (undo.capturedKind == PAWN) pos.pawnsOnFile[undo.capturedColor][FileOf(t)] += 1;
        if (pos.board[f] == PAWN) {
            pos.pawnsOnFile[side][FileOf(t)] -= 1;
            pos.pawnsOnFile[side][FileOf(f)] += 1;
        }
        pos.material[opp] += pieceValue[undo.capturedKind];
        if (undo.capturedKind == PAWN) pos.pawnMaterial[opp] += PAWN_MATERIAL;
        XorCodes(pos, opp, undo.capturedKind, t);
        pos.squareMoveCount[t] -= 1;
    }

    // The keys and the square sets follow the piece back; en passant also
    // puts the passed pawn back and rebuilds the rest.
    ToggleSquareSets(pos, side, pos.board[f], f);
    XorCodes(pos, side, pos.board[f], f);
    XorCodes(pos, side, pos.board[f], t);
    if (node.flags & MOVE_EN_PASSANT) EnPassantCapture(pos, opp, f, t, EP_RESTORE);

    // The key is again that of the position before the move.
    pos.squareMoveCount[f] -= 1;
    if (!(node.flags & MOVE_CAPTURE) && pos.board[f] != PAWN)
        pos.positionCount[side][pos.hashKey & POSITION_INDEX_MASK] -= 1;
    CheckBoard(pos, "UnmakeMove");
}
