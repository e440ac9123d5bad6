// Taking and putting back the whole position and game record.
#include "ui/game_snapshot.h"

#include <cstring>

#include "board/board_check.h"

namespace {

template <typename T>
void Transfer(T& kept, T& live, bool intoSnapshot) {
    if (intoSnapshot) std::memcpy(&kept, &live, sizeof kept);
    else std::memcpy(&live, &kept, sizeof kept);
}

}  // namespace

void GameSnapshot::Exchange(Direction direction) {
    const bool intoSnapshot = direction == Direction::IntoSnapshot;
    Transfer(board, ::board, intoSnapshot);
    Transfer(color, ::color, intoSnapshot);
    Transfer(pieceList, ::pieceList, intoSnapshot);
    Transfer(pieceIndex, ::pieceIndex, intoSnapshot);
    Transfer(pieceCount, ::pieceCount, intoSnapshot);
    Transfer(pieceSquares, ::pieceSquares, intoSnapshot);
    Transfer(colorSquares, ::colorSquares, intoSnapshot);
    Transfer(material, ::material, intoSnapshot);
    Transfer(pawnMaterial, ::pawnMaterial, intoSnapshot);
    Transfer(pawnsOnFile, ::pawnsOnFile, intoSnapshot);
    Transfer(hashKey, ::hashKey, intoSnapshot);
    Transfer(hashLock, ::hashLock, intoSnapshot);
    Transfer(enPassantSquare, ::enPassantSquare, intoSnapshot);
    Transfer(squareMoveCount, ::squareMoveCount, intoSnapshot);
    Transfer(hasCastled, ::hasCastled, intoSnapshot);
    Transfer(squareScore, ::squareScore, intoSnapshot);
    Transfer(lastMoveFrom, ::lastMoveFrom, intoSnapshot);
    Transfer(lastMoveTo, ::lastMoveTo, intoSnapshot);
    Transfer(queenCount, ::queenCount, intoSnapshot);
    Transfer(rookCount, ::rookCount, intoSnapshot);
    Transfer(bishopCount, ::bishopCount, intoSnapshot);
    Transfer(knightCount, ::knightCount, intoSnapshot);
    Transfer(gameRecord, ::gameRecord, intoSnapshot);
    Transfer(gameCount, ::gameCount, intoSnapshot);
    Transfer(fiftyMoveBase, ::fiftyMoveBase, intoSnapshot);
    Transfer(startingColor, ::startingColor, intoSnapshot);
    Transfer(positionCount, ::positionCount, intoSnapshot);
}

void GameSnapshot::Take() { Exchange(Direction::IntoSnapshot); }
void GameSnapshot::Restore() {
    Exchange(Direction::BackToGame);
    CheckBoard("GameSnapshot::Restore");
}
