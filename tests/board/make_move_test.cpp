/*
 * Checks MakeMove and UnmakeMove on the shared global game, one kind of move at a time: quiet
 * moves, captures, promotions, castling and en passant. A test sets up a position, looks up the
 * wanted MoveNode with FindMove, makes the move and compares the board, counters, hash words and
 * game record with expected values. The MoveUndo filled by MakeMove then goes to UnmakeMove with
 * the same side and node, after which the earlier state must be back, usually checked against a
 * Snapshot. Since game is shared, each test sets up its own position first.
 */
#include "board/make_move.h"

#include <gtest/gtest.h>

#include "board/board_check.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

using board_test::FindMove;
using board_test::FullKeys;
using board_test::Snapshot;

// BoardIsOk writes its reason into why, which is streamed only when the check fails. The failure
// is reported at this line, not at the caller's, so that text has to tell what went wrong.
void ExpectBoardOk() {
    char why[160];
    EXPECT_TRUE(BoardIsOk(game, why, sizeof why)) << why;
}

// XOR undoes itself, so taking a piece off one square and putting it on another is a single XOR
// with both codes, and the same XOR again brings the old key back.
uint32_t KeyCodes(int16_t side, int16_t kind, const char* a, const char* b) {
    return hashCodes[side][kind][Sq(a)].key ^ hashCodes[side][kind][Sq(b)].key;
}
uint32_t LockCodes(int16_t side, int16_t kind, const char* a, const char* b) {
    return hashCodes[side][kind][Sq(a)].lock ^ hashCodes[side][kind][Sq(b)].lock;
}

TEST(MakeMove, DoublePawnStepFromTheStart) {
    StartQuietGame(game);
    const Snapshot before = Snapshot::Take();
    MoveNode node = FindMove(WHITE, "e2e4");
    MoveUndo undo;
    // The odd start value shows that MakeMove sets scoreChange instead of adding to it: the pawn
    // step must leave 0, not 99.
    int16_t scoreChange = 99;
    MakeMove(game, WHITE, node, undo, scoreChange);
    EXPECT_EQ(game.enPassantSquare, Sq("e3"));
    EXPECT_EQ(game.gameCount, 1);
    // A pawn move cannot be reversed, so the fifty-move base has to equal gameCount, and
    // positionCount, compared below, must stay as it was.
    EXPECT_EQ(game.fiftyMoveBase, 1);
    EXPECT_EQ(scoreChange, 0);
    EXPECT_EQ(game.squareMoveCount[Sq("e2")], 1);
    EXPECT_EQ(std::memcmp(game.positionCount, before.positionCount, sizeof game.positionCount), 0);
    // The keys are 0 at the start of a new game, so after one move they are exactly that move's
    // two codes. The record checked below holds the key from before the move, still 0.
    EXPECT_EQ(game.hashKey, KeyCodes(WHITE, PAWN, "e2", "e4"));
    EXPECT_EQ(game.hashLock, LockCodes(WHITE, PAWN, "e2", "e4"));
    EXPECT_EQ(game.lastMoveFrom, Sq("e2"));
    EXPECT_EQ(game.lastMoveTo, Sq("e4"));
    const GameRecordEntry& g = game.gameRecord[1];
    EXPECT_EQ(g.move, MoveWord(Sq("e2"), Sq("e4")));
    EXPECT_EQ(g.capturedKind, EMPTY);
    EXPECT_EQ(g.capturedColor, NEUTRAL);
    EXPECT_EQ(g.fiftyMoveBase, 1);
    EXPECT_EQ(g.hashKey, 0u);
    ExpectBoardOk();
    UnmakeMove(game, WHITE, node, undo);
    EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "");
    EXPECT_EQ(game.hashKey, 0u);
    EXPECT_EQ(game.enPassantSquare, -1);
}

TEST(MakeMove, ReversibleMoveCountsThePositionItLeaves) {
    StartQuietGame(game);
    // Entry 0 is the one for the start position, whose key is 0. The knight move can be reversed,
    // so the position it leaves is counted for the side that moves, and the take-back removes that
    // one again.
    const int16_t countBefore = game.positionCount[WHITE][0];
    MoveNode node = FindMove(WHITE, "g1f3");
    MoveUndo undo;
    int16_t scoreChange;
    MakeMove(game, WHITE, node, undo, scoreChange);
    EXPECT_EQ(game.positionCount[WHITE][0], countBefore + 1);
    EXPECT_EQ(game.fiftyMoveBase, 1);
    EXPECT_EQ(game.gameCount, 1);
    EXPECT_EQ(game.enPassantSquare, -1);
    UnmakeMove(game, WHITE, node, undo);
    EXPECT_EQ(game.positionCount[WHITE][0], countBefore);
}

// Checks the score for a pawn changing file by taking a pawn. Leaving a doubled file for one
// without own pawns gives 15. From a single pawn's file it is -15 if the target file already has
// an own pawn, or if the next file in the direction of the capture has none, and otherwise 0. For
// c4d5 that next file is e, for black's c5b4 it is a. The target square's score comes on top: -15
// + 7 makes -8 for d4e5.
TEST(MakeMove, PawnCaptureFileChange) {
    const struct {
        const char* fen;
        int16_t side;
        const char* move;
        int16_t toSquareScore;
        int16_t change;
        const char* why;
    } cases[] = {
        {"4k3/8/8/4p3/3P4/8/4P3/4K3 w - - 0 1", WHITE, "d4e5", 7, -15 + 7, "joins a file that already has a pawn"},
        {"4k3/8/8/3p4/2P5/8/8/4K3 w - - 0 1", WHITE, "c4d5", 0, -15, "no own pawn beyond the target file"},
        {"4k3/8/8/3p4/2P5/4P3/8/4K3 w - - 0 1", WHITE, "c4d5", 5, 5, "own pawn beyond the target file"},
        {"4k3/8/8/3p4/2P5/2P5/8/4K3 w - - 0 1", WHITE, "c4d5", 0, 15, "undoubles"},
        {"4k3/8/8/p7/1P6/8/8/4K3 w - - 0 1", WHITE, "b4a5", 0, -15, "onto the edge file"},
        {"4k3/8/8/3n4/2P5/4P3/8/4K3 w - - 0 1", WHITE, "c4d5", 3, 3, "a piece taken: no pawn leaves its file"},
        {"4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1", WHITE, "d1d5", 4, 4, "not a pawn capture"},
        {"4k3/3p4/8/4p3/3P4/8/8/4K3 b - - 0 1", BLACK, "e5d4", 2, -15 + 2, "black joins a file that has a pawn"},
        {"4k3/8/p7/2p5/1P6/8/8/4K3 b - - 0 1", BLACK, "c5b4", 0, 0, "black: own pawn beyond, toward the a-file"},
        {"4k3/8/4p3/2p5/1P6/8/8/4K3 b - - 0 1", BLACK, "c5b4", 0, -15, "black: the file beyond lies toward the a-file"},
    };
    for (const auto& c : cases) {
        SetupTestPosition(c.fen);
        // c.move + 2 skips the from square, so Sq reads the target. The score has to be in place
        // before the move, since MakeMove copies it into undo and counts it in scoreChange.
        game.squareScore[Sq(c.move + 2)] = c.toSquareScore;
        const Snapshot before = Snapshot::Take();
        MoveNode node = FindMove(c.side, c.move);
        MoveUndo undo;
        int16_t scoreChange = 0;
        MakeMove(game, c.side, node, undo, scoreChange);
        EXPECT_EQ(scoreChange, c.change) << c.why;
        EXPECT_EQ(undo.toSquareScore, c.toSquareScore) << c.why;
        ExpectBoardOk();
        UnmakeMove(game, c.side, node, undo);
        EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "") << c.why;
        EXPECT_EQ(game.squareScore[Sq(c.move + 2)], c.toSquareScore) << c.why;
    }
}

TEST(MakeMove, PromotionWithCaptureAndItsTakeBack) {
    SetupTestPosition("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
    const Snapshot before = Snapshot::Take();
    game.queenCount[WHITE] = 0;
    game.squareScore[Sq("e7")] = 30;
    MoveNode node = FindMove(WHITE, "e7d8q");
    MoveUndo undo;
    int16_t scoreChange;
    MakeMove(game, WHITE, node, undo, scoreChange);
    EXPECT_EQ(game.board[Sq("d8")], QUEEN);
    EXPECT_EQ(game.color[Sq("d8")], WHITE);
    EXPECT_EQ(game.queenCount[WHITE], 1);
    EXPECT_EQ(game.material[WHITE], 1200 + 1100);
    EXPECT_EQ(game.material[BLACK], 1200);
    EXPECT_EQ(game.pawnMaterial[WHITE], 0);
    EXPECT_EQ(game.pawnsOnFile[WHITE][4], 0);
    // The pawn becomes a queen on d8, so it leaves the e-file count without staying in the d-file
    // count, though the capture is still scored as a change of file.
    EXPECT_EQ(game.pawnsOnFile[WHITE][3], 0);
    EXPECT_EQ(scoreChange, -15 - 30);  // an even file swap with no pawn beyond, and the pawn's square score
    EXPECT_EQ(game.fiftyMoveBase, game.gameCount);
    uint32_t key, lock;
    // Comparing with the full keys shows that the step-by-step update covers all three changes:
    // pawn off e7, rook off d8, queen onto d8.
    FullKeys(key, lock);
    EXPECT_EQ(game.hashKey, key);
    EXPECT_EQ(game.hashLock, lock);
    ExpectBoardOk();
    UnmakeMove(game, WHITE, node, undo);
    EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "");
    EXPECT_EQ(game.hashKey, before.hashKey);
    EXPECT_EQ(game.hashLock, before.hashLock);
    EXPECT_EQ(game.queenCount[WHITE], 0);
    EXPECT_EQ(game.board[Sq("e7")], PAWN);
    EXPECT_EQ(game.board[Sq("d8")], ROOK);
    EXPECT_EQ(game.color[Sq("d8")], BLACK);
}

TEST(MakeMove, CaptureCarriesSquareScoresAndFillsTheRecord) {
    SetupTestPosition("4k3/8/8/4p3/8/5N2/8/4K3 w - - 0 1");
    game.squareScore[Sq("f3")] = 11;
    game.squareScore[Sq("e5")] = 7;
    // With gameCount at 6 the move becomes number 7: its record goes to entry 7 and the base jumps
    // from 3 to 7, while the record keeps the old 3. The keys are arbitrary, so only the change
    // made to them is tested here, not a match with the board.
    game.gameCount = 6;
    game.fiftyMoveBase = 3;
    game.hashKey = 0x12345678u;
    game.hashLock = 0x9ABCDEF0u;
    const Snapshot before = Snapshot::Take();
    MoveNode node = FindMove(WHITE, "f3e5");
    MoveUndo undo;
    int16_t scoreChange;
    MakeMove(game, WHITE, node, undo, scoreChange);
    EXPECT_EQ(undo.capturedKind, PAWN);
    EXPECT_EQ(undo.capturedColor, BLACK);
    EXPECT_EQ(undo.fromSquareScore, 11);
    EXPECT_EQ(undo.toSquareScore, 7);
    // The knight's own 11 goes with it from f3 to e5 and leaves the balance alone; only the 7 that
    // stood on e5 is gained.
    EXPECT_EQ(scoreChange, 7);
    EXPECT_EQ(game.squareScore[Sq("e5")], 11) << "the score travels with the piece";
    EXPECT_EQ(game.squareMoveCount[Sq("f3")], 1);
    EXPECT_EQ(game.squareMoveCount[Sq("e5")], 1);
    EXPECT_EQ(game.fiftyMoveBase, 7);
    EXPECT_EQ(std::memcmp(game.positionCount, before.positionCount, sizeof game.positionCount), 0)
        << "a capture is not counted";
    const GameRecordEntry& g = game.gameRecord[7];
    EXPECT_EQ(g.move, MoveWord(Sq("f3"), Sq("e5")));
    EXPECT_EQ(g.flags, MOVE_CAPTURE);
    EXPECT_EQ(g.capturedKind, PAWN);
    EXPECT_EQ(g.capturedColor, BLACK);
    EXPECT_EQ(g.fiftyMoveBase, 3);
    EXPECT_EQ(g.hashKey, 0x12345678u);
    EXPECT_EQ(g.hashLock, 0x9ABCDEF0u);
    EXPECT_EQ(game.hashKey, 0x12345678u ^ hashCodes[BLACK][PAWN][Sq("e5")].key ^ KeyCodes(WHITE, KNIGHT, "f3", "e5"));
    EXPECT_EQ(game.hashLock,
              0x9ABCDEF0u ^ hashCodes[BLACK][PAWN][Sq("e5")].lock ^ LockCodes(WHITE, KNIGHT, "f3", "e5"));
    UnmakeMove(game, WHITE, node, undo);
    EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "");
    EXPECT_EQ(game.hashKey, before.hashKey);
    EXPECT_EQ(game.hashLock, before.hashLock);
    EXPECT_EQ(game.squareScore[Sq("f3")], 11);
    EXPECT_EQ(game.squareScore[Sq("e5")], 7);
    EXPECT_EQ(game.lastMoveFrom, Sq("f3")) << "a take-back keeps the last move made";
    EXPECT_EQ(game.lastMoveTo, Sq("e5"));
    EXPECT_EQ(game.gameRecord[7].move, MoveWord(Sq("f3"), Sq("e5"))) << "the entry above gameCount keeps its contents";
    // pieceCount is the index of the last entry, not the number of men, because the king holds
    // entry 0.
    EXPECT_EQ(game.pieceList[BLACK][game.pieceCount[BLACK]], Sq("e5")) << "the captured piece re-enters at the end";
}

TEST(MakeMove, PromotionCountsTheNewPieceOfItsKind) {
    const struct {
        const char* move;
        int16_t kind;
        int16_t change;  // from-square score 20 taken off; the capture adds the rook's 9 and an even file swap
    } cases[] = {
        {"e7e8q", QUEEN, -20},  {"e7e8n", KNIGHT, -20},         {"e7e8r", ROOK, -20},
        {"e7e8b", BISHOP, -20}, {"e7d8n", KNIGHT, 9 - 15 - 20}, {"e7d8b", BISHOP, 9 - 15 - 20},
    };
    for (const auto& c : cases) {
        SetupTestPosition("3r3k/4P3/8/8/8/8/8/K7 w - - 0 1");
        // The pointers follow the order of the kind numbers from KNIGHT to QUEEN, so kind - KNIGHT
        // finds the count of a kind. Starting each at 2 makes the new piece show as 3 and a
        // wrongly raised count stand out.
        int16_t* counts[] = {game.knightCount, game.bishopCount, game.rookCount, game.queenCount};
        for (int16_t* count : counts) count[WHITE] = count[BLACK] = 2;
        game.squareScore[Sq("e7")] = 20;
        game.squareScore[Sq("d8")] = 9;
        const Snapshot before = Snapshot::Take();
        MoveNode node = FindMove(WHITE, c.move);
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(game, WHITE, node, undo, scoreChange);
        for (int16_t kind = KNIGHT; kind <= QUEEN; kind++)
            EXPECT_EQ(counts[kind - KNIGHT][WHITE], kind == c.kind ? 3 : 2) << c.move << " kind " << kind;
        EXPECT_EQ(game.board[Sq(c.move + 2)], c.kind) << c.move;
        EXPECT_EQ(game.material[WHITE], 1200 + pieceValue[c.kind]) << c.move;
        EXPECT_EQ(game.pawnMaterial[WHITE], 0) << c.move;
        // For e7d8n this is 9 for the target square, -15 for the file change and -20 for the
        // pawn's own square score, together -26.
        EXPECT_EQ(scoreChange, c.change) << c.move;
        EXPECT_EQ(game.squareScore[Sq(c.move + 2)], 20) << c.move;
        uint32_t key, lock;
        FullKeys(key, lock);
        EXPECT_EQ(game.hashKey, key) << c.move;
        EXPECT_EQ(game.hashLock, lock) << c.move;
        ExpectBoardOk();
        UnmakeMove(game, WHITE, node, undo);
        EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "") << c.move;
        EXPECT_EQ(game.hashKey, before.hashKey) << c.move;
        for (int16_t* count : counts) EXPECT_EQ(count[WHITE], 2) << c.move;
        EXPECT_EQ(game.squareScore[Sq("e7")], 20) << c.move;
        EXPECT_EQ(game.squareScore[Sq("d8")], 9) << c.move;
    }
}

TEST(MakeMove, CastlingAndItsTakeBack) {
    const struct {
        const char* fen;
        int16_t side;
        const char* move;
        const char* rookFrom;
        const char* rookTo;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", WHITE, "e1g1", "h1", "f1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", WHITE, "e1c1", "a1", "d1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", BLACK, "e8g8", "h8", "f8"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", BLACK, "e8c8", "a8", "d8"},
    };
    for (const auto& c : cases) {
        SetupTestPosition(c.fen);
        const Snapshot before = Snapshot::Take();
        MoveNode node = FindMove(c.side, c.move);
        MoveUndo undo;
        int16_t scoreChange = 5;
        MakeMove(game, c.side, node, undo, scoreChange);
        const int16_t kingFrom = Sq(c.move), kingTo = Sq(c.move + 2);
        EXPECT_EQ(scoreChange, 0);
        EXPECT_EQ(game.hasCastled[c.side], 1) << c.move;
        EXPECT_EQ(game.squareMoveCount[kingFrom], 1) << c.move;
        EXPECT_EQ(game.squareMoveCount[Sq(c.rookFrom)], 1) << c.move;
        EXPECT_EQ(game.board[kingTo], KING) << c.move;
        EXPECT_EQ(game.board[Sq(c.rookTo)], ROOK) << c.move;
        EXPECT_EQ(game.color[Sq(c.rookFrom)], NEUTRAL) << c.move;
        // The king has to stay at entry 0 of its list, where castling and check tests look up its
        // square.
        EXPECT_EQ(game.pieceList[c.side][0], kingTo) << c.move;
        EXPECT_EQ(game.fiftyMoveBase, game.gameCount);
        EXPECT_EQ(game.gameRecord[game.gameCount].capturedKind, EMPTY);
        // A castling record has EMPTY as the captured kind but the mover's own side as the
        // captured color, where a quiet move has NEUTRAL.
        EXPECT_EQ(game.gameRecord[game.gameCount].capturedColor, c.side);
        EXPECT_EQ(game.gameRecord[game.gameCount].flags, MOVE_CASTLE);
        uint32_t key, lock;
        FullKeys(key, lock);
        EXPECT_EQ(game.hashKey, key) << c.move;
        EXPECT_EQ(game.hashLock, lock) << c.move;
        ExpectBoardOk();
        UnmakeMove(game, c.side, node, undo);
        EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "") << c.move;
        EXPECT_EQ(game.hashKey, before.hashKey) << c.move;
        EXPECT_EQ(game.hasCastled[c.side], 0);
    }
}

// A new game's keys count from 0 at the start position; the capture changes
// them by the two pawns' codes, and the take-back gives them back exactly.
TEST(MakeMove, EnPassantCaptureAndItsTakeBack) {
    StartQuietGame(game);
    board_test::PlayMoves({"e2e4", "a7a6", "e4e5", "d7d5"});
    const Snapshot before = Snapshot::Take();
    MoveNode node = FindMove(WHITE, "e5d6");
    MoveUndo undo;
    int16_t scoreChange;
    MakeMove(game, WHITE, node, undo, scoreChange);
    EXPECT_EQ(game.color[Sq("d5")], NEUTRAL);
    EXPECT_EQ(game.board[Sq("d6")], PAWN);
    // Black starts with 5610 and loses a pawn worth 100. That pawn stands on d5, not on the target
    // d6, so board, file count and keys must all change for d5.
    EXPECT_EQ(game.material[BLACK], 5610 - 100);
    EXPECT_EQ(game.pawnsOnFile[BLACK][3], 0);
    EXPECT_EQ(game.pawnsOnFile[WHITE][3], 2);  // d2 and d6
    EXPECT_EQ(game.pawnsOnFile[WHITE][4], 0);
    EXPECT_EQ(game.enPassantSquare, -1);
    EXPECT_EQ(game.fiftyMoveBase, game.gameCount);
    const HashCode& mover5 = hashCodes[WHITE][PAWN][Sq("e5")];
    const HashCode& mover6 = hashCodes[WHITE][PAWN][Sq("d6")];
    const HashCode& taken = hashCodes[BLACK][PAWN][Sq("d5")];
    EXPECT_EQ(game.hashKey, before.hashKey ^ mover5.key ^ mover6.key ^ taken.key);
    EXPECT_EQ(game.hashLock, before.hashLock ^ mover5.lock ^ mover6.lock ^ taken.lock);
    ExpectBoardOk();
    UnmakeMove(game, WHITE, node, undo);
    EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "");
    EXPECT_EQ(game.enPassantSquare, Sq("d6"));
    EXPECT_EQ(game.board[Sq("d5")], PAWN);
    EXPECT_EQ(game.color[Sq("d5")], BLACK);
    EXPECT_EQ(game.hashKey, before.hashKey);
    EXPECT_EQ(game.hashLock, before.hashLock);
}

// A capture takes the man out of its list, the men after it keeping their
// order; taking the capture back appends it at the end.
TEST(MakeMove, CaptureClosesTheGapInThePieceListAndTakeBackAppends) {
    // Squares count from a1 = 0, so White's list begins with 4 for the king on e1, then 0, 1, 2,
    // 3, 5 and so on. The knight takes on c1, which is 2: that entry goes, and 3 moves from index
    // 4 to index 3.
    SetupTestPosition("r1bqkbnr/pppppppp/8/8/8/1n6/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
    const MoveNode node = FindMove(BLACK, "b3c1");
    MoveUndo undo;
    int16_t scoreChange;
    MakeMove(game, BLACK, node, undo, scoreChange);
    const int16_t afterCapture[] = {4, 0, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    ASSERT_EQ(game.pieceCount[WHITE], 14);
    for (int i = 0; i <= 14; i++) {
        EXPECT_EQ(game.pieceList[WHITE][i], afterCapture[i]) << i;
        EXPECT_EQ(game.pieceIndex[game.pieceList[WHITE][i]], i) << i;
    }
    UnmakeMove(game, BLACK, node, undo);
    EXPECT_EQ(game.pieceCount[WHITE], 15);
    EXPECT_EQ(game.pieceList[WHITE][15], Sq("c1"));
    EXPECT_EQ(game.pieceIndex[Sq("c1")], 15);
}

}  // namespace
