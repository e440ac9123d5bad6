// Taking and putting back the whole position and game record.
#include "ui/game_snapshot.h"

#include "board/board_check.h"

// Inside the method a bare name is the snapshot's member and the :: name is the global state, so
// one list serves both directions. A field added to the state needs a member and a line here, or
// Restore leaves the tried-out game's value in it.
void GameSnapshot::Exchange(CopyDirection direction) {
    CopyState(board, ::board, direction);
    CopyState(color, ::color, direction);
    // Lists, counts and square sets describe the same pieces as board and color, so they must
    // travel together.
    CopyState(pieceList, ::pieceList, direction);
    CopyState(pieceIndex, ::pieceIndex, direction);
    CopyState(pieceCount, ::pieceCount, direction);
    CopyState(pieceSquares, ::pieceSquares, direction);
    CopyState(colorSquares, ::colorSquares, direction);
    CopyState(material, ::material, direction);
    CopyState(pawnMaterial, ::pawnMaterial, direction);
    CopyState(pawnsOnFile, ::pawnsOnFile, direction);
    CopyState(hashKey, ::hashKey, direction);
    CopyState(hashLock, ::hashLock, direction);
    CopyState(enPassantSquare, ::enPassantSquare, direction);
    CopyState(squareMoveCount, ::squareMoveCount, direction);
    CopyState(hasCastled, ::hasCastled, direction);
    CopyState(squareScore, ::squareScore, direction);
    CopyState(lastMoveFrom, ::lastMoveFrom, direction);
    CopyState(lastMoveTo, ::lastMoveTo, direction);
    CopyState(queenCount, ::queenCount, direction);
    CopyState(rookCount, ::rookCount, direction);
    CopyState(bishopCount, ::bishopCount, direction);
    CopyState(knightCount, ::knightCount, direction);
    CopyState(gameRecord, ::gameRecord, direction);
    CopyState(gameCount, ::gameCount, direction);
    // Set to gameCount at a pawn move, capture or castling, when positionCount is cleared too.
    CopyState(fiftyMoveBase, ::fiftyMoveBase, direction);
    CopyState(recordStartHalfmoves, ::recordStartHalfmoves, direction);
    CopyState(recordStartFullmove, ::recordStartFullmove, direction);
    CopyState(startingColor, ::startingColor, direction);
    CopyState(positionCount, ::positionCount, direction);
}

void GameSnapshot::Take() { Exchange(CopyDirection::IntoSnapshot); }
// Needs an earlier Take, since the members have no initialisers.
void GameSnapshot::Restore() {
    Exchange(CopyDirection::BackToState);
    // Checked last, once every field is back.
    CheckBoard("GameSnapshot::Restore");
}
