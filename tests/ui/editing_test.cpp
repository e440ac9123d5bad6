// Taking moves back (directly and through the undo and remove commands), the
// board editor's words and its king rule, and the speed tests.
#include "ui/editing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "board/move_gen.h"
#include "book/book.h"
#include "eval/evaluation.h"
#include "search/search.h"
#include "tests/board/board_helpers.h"
#include "tests/ui/screen_reading.h"
#include "ui/commands.h"
#include "ui/take_back.h"

namespace {

using board_test::PlayMoves;
using board_test::Snapshot;

// Differences in the board and everything derived from it, keys included;
// a take-back leaves fiftyMoveBase and the position counts as they are.
std::string Differences(Snapshot now, const Snapshot& before) {
    std::memcpy(now.positionCount, before.positionCount, sizeof now.positionCount);
    now.fiftyMoveBase = before.fiftyMoveBase;
    std::string out = now.DiffersFrom(before);
    if (now.hashKey != before.hashKey || now.hashLock != before.hashLock) out += "keys";
    return out;
}

class Editing : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        flags.ponderOff = 1;
        bookUses = 0;
    }
    // Runs one user turn on the typed text, ending it with the quit keyword.
    void Turn(const std::string& keys) {
        platform::PushText((keys + Message(MSG_KEYWORD_QUIT) + "\n").c_str());
        ReadCommand();
        flags.quitRequested = 0;
    }
    static std::string Line(Msg message) { return std::string(Message(message)) + "\n"; }
};

// Runs the editor on the typed words; true when it left by itself.
bool Edit(const std::string& words) {
    platform::PushText(words.c_str());
    try {
        EditBoard();
    } catch (const platform::ProgramExit&) {
        return false;  // the words ran out while it was still editing
    }
    return true;
}

struct TakeBackCase {
    const char* what;
    const char* fen;
    int16_t firstSide;
    std::initializer_list<const char*> moves;
};

const TakeBackCase TAKE_BACK_CASES[] = {
    {"a quiet move", START_FEN, WHITE, {"e2e4", "g8f6"}},
    {"a capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", WHITE, {"e4d5"}},
    {"a promotion", "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", WHITE, {"e7e8q"}},
    {"a capturing promotion", "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", WHITE, {"e7d8n"}},
    {"an en-passant capture", "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1", BLACK, {"d7d5", "e5d6"}},
    {"a black en-passant capture", "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1", WHITE, {"e2e4", "d4e3"}},
    {"castling king side", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", WHITE, {"e1g1"}},
    {"castling queen side", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", BLACK, {"e8c8"}},
};

}  // namespace

TEST_F(Editing, TakeBackRestoresTheBoardAndFlipsTheColors) {
    for (const TakeBackCase& c : TAKE_BACK_CASES) {
        StartInterfaceTest(c.fen);
        // Every move but the last, then the last one, to be taken back.
        int16_t side = c.firstSide;
        Snapshot before;
        for (const char* move : c.moves) {
            before = Snapshot::Take();
            side = PlayMoves({move}, side);
        }
        side ^= 1;  // the side that made the last move
        opponentColor = static_cast<int16_t>(side ^ 1);
        computerColor = side;
        sideToMove = static_cast<int16_t>(side ^ 1);
        flags.gameOver = 1;

        TakeBack();
        EXPECT_EQ(Differences(Snapshot::Take(), before), "") << c.what;
        EXPECT_EQ(opponentColor, side) << c.what;  // the user plays the side taken back
        EXPECT_EQ(computerColor, side ^ 1) << c.what;
        EXPECT_EQ(sideToMove, side) << c.what;
        EXPECT_EQ(flags.gameOver, 0) << c.what;
    }
}

TEST_F(Editing, TakeBackGivesTheMoveBackToTheClockAndTheBookToAGameFromTheStart) {
    timeControlOn = 1;
    tcMoves = 40;
    movesLeft[WHITE] = 30;
    flags.fromStartPosition = 1;
    bookUses = 0;
    PlayMoves({"e2e4"});
    TakeBack();
    EXPECT_EQ(movesLeft[WHITE], 31);
    EXPECT_EQ(bookUses, BOOK_USES_FULL);
    timeControlOn = 0;
}

TEST_F(Editing, RecordsThatDoNotFitTheBoardAreNotTakenBack) {
    const struct {
        const char* what;
        const char* fen;
        const char* from;
        const char* to;
        int16_t flags, capturedKind, capturedColor;
    } cases[] = {
        {"nothing on the to-square", START_FEN, "e2", "e4", 0, EMPTY, NEUTRAL},
        {"the from-square taken", START_FEN, "e1", "e2", 0, EMPTY, NEUTRAL},
        {"a castling without its rook", "4k3/8/8/8/8/8/8/6K1 w - - 0 1", "e1", "g1", MOVE_CASTLE, EMPTY, WHITE},
        {"a castling off the king's square", "4k3/8/8/8/8/8/8/5RK1 w - - 0 1", "d1", "g1", MOVE_CASTLE, EMPTY, WHITE},
        {"a castling for the other side", "4k3/8/8/8/8/8/8/5RK1 w - - 0 1", "e1", "g1", MOVE_CASTLE, EMPTY, BLACK},
        {"en passant onto the wrong rank", "4k3/8/8/8/8/3P4/8/4K3 w - - 0 1", "e2", "d3",
         MOVE_CAPTURE | MOVE_EN_PASSANT, EMPTY, NEUTRAL},
        {"en passant with the taken pawn's square held", "4k3/8/3P4/3K4/8/8/8/8 w - - 0 1", "e5", "d6",
         MOVE_CAPTURE | MOVE_EN_PASSANT, EMPTY, NEUTRAL},
        {"a captured king put back", "4k3/8/8/8/8/8/4Q3/K7 w - - 0 1", "d1", "e2", MOVE_CAPTURE, KING, BLACK},
        {"a king turned back into a pawn", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e2", "e1", MOVE_PROMOTION | QUEEN, EMPTY,
         NEUTRAL},
    };
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        game.gameCount = 1;
        GameRecordEntry& e = game.gameRecord[1];
        e = GameRecordEntry{};
        e.move = MoveWord(Sq(c.from), Sq(c.to));
        e.flags = c.flags;
        e.capturedKind = c.capturedKind;
        e.capturedColor = c.capturedColor;
        const Snapshot before = Snapshot::Take();
        platform::ResetScreen();

        TakeBack();
        EXPECT_EQ(Snapshot::Take().DiffersFrom(before), "") << c.what;
        EXPECT_EQ(StatusLine(), Message(MSG_MOVE_NOT_ACCEPTED)) << c.what;
        EXPECT_EQ(opponentColor, WHITE) << c.what;
    }
}

TEST_F(Editing, TheUndoAndRemoveCommandsTakeBackEveryKindOfMove) {
    for (const TakeBackCase& c : TAKE_BACK_CASES) {
        for (Msg message : {MSG_KEYWORD_UNDO, MSG_KEYWORD_REMOVE}) {
            const size_t takenBack = message == MSG_KEYWORD_UNDO ? 1 : 2;
            if (c.moves.size() < takenBack) continue;
            StartInterfaceTest(c.fen);
            int16_t side = c.firstSide;
            Snapshot before;
            size_t played = 0;
            for (const char* move : c.moves) {
                if (played++ == c.moves.size() - takenBack) before = Snapshot::Take();
                side = PlayMoves({move}, side);
            }
            opponentColor = side;  // the user is to move
            computerColor = static_cast<int16_t>(side ^ 1);
            flags.gameOver = 1;
            Turn(Line(message));
            EXPECT_EQ(Differences(Snapshot::Take(), before), "") << c.what << " " << Message(message);
            EXPECT_EQ(opponentColor, takenBack == 1 ? side ^ 1 : side) << c.what << " " << Message(message);
            EXPECT_EQ(flags.gameOver, 0) << c.what << " " << Message(message);
        }
    }
}

TEST_F(Editing, UndoTakesBackOneMoveAndRemoveTwo) {
    const Snapshot start = Snapshot::Take();
    PlayMoves({"e2e4"});
    const Snapshot afterE4 = Snapshot::Take();
    PlayMoves({"e7e5"}, BLACK);

    Turn(Line(MSG_KEYWORD_UNDO));
    EXPECT_EQ(Differences(Snapshot::Take(), afterE4), "");
    EXPECT_EQ(opponentColor, BLACK);  // the reply was taken back: the user plays it now
    Turn(Line(MSG_KEYWORD_UNDO));
    EXPECT_EQ(Differences(Snapshot::Take(), start), "");
    EXPECT_EQ(opponentColor, WHITE);

    PlayMoves({"d2d4", "d7d5"});
    Turn(Line(MSG_KEYWORD_REMOVE));
    EXPECT_EQ(Differences(Snapshot::Take(), start), "");
    EXPECT_EQ(opponentColor, WHITE);
}

TEST_F(Editing, EditorWordsClearSwitchPlaceAndLeave) {
    ASSERT_TRUE(Edit("c\nKe1\ns\nke8\nqd8\ns\ns\nbd1\ne\n"));
    const struct {
        const char* square;
        int16_t kind, side;
    } expected[] = {{"e1", KING, WHITE},   {"e8", KING, BLACK},    {"d8", QUEEN, BLACK},
                    {"d1", BISHOP, BLACK}, {"a1", EMPTY, NEUTRAL}, {"e2", EMPTY, NEUTRAL}};
    for (const auto& e : expected) {
        EXPECT_EQ(game.board[Sq(e.square)], e.kind) << e.square;
        EXPECT_EQ(game.color[Sq(e.square)], e.side) << e.square;
    }
    EXPECT_EQ(game.pieceCount[WHITE] + game.pieceCount[BLACK] + 2, 4);
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.fiftyMoveBase, 1);
    EXPECT_EQ(flags.fromStartPosition, 0);
    EXPECT_EQ(bookUses, 0);
}

TEST_F(Editing, EditorWordsChangeOnlyTheSquareTheyName) {
    const struct {
        const char* word;
        const char* square;
        int16_t kind, side;
    } cases[] = {
        {"Qe4", "e4", QUEEN, WHITE},   {"qe4", "e4", QUEEN, WHITE},  // either letter set, the colour being placed
        {"xe2", "e2", EMPTY, NEUTRAL},                               // an unknown letter empties the square
        {"ee2", "e2", EMPTY, NEUTRAL},                               // the end key still names a square
        {"Ne9", "e2", PAWN, WHITE},                                  // no square: nothing changes
        {"N", "e2", PAWN, WHITE},      {"Rh4 and more words", "h4", ROOK, WHITE},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        ASSERT_TRUE(Edit(std::string(c.word) + "\ne\n")) << c.word;
        EXPECT_EQ(game.board[Sq(c.square)], c.kind) << c.word;
        EXPECT_EQ(game.color[Sq(c.square)], c.side) << c.word;
        int changed = 0;
        for (int s = 0; s < 64; s++) changed += game.board[s] != initialBoard[s] || game.color[s] != initialColor[s];
        EXPECT_LE(changed, 1) << c.word;
    }
}

TEST_F(Editing, AnOverlongWordIsCutAndStillPlacesItsPiece) {
    ASSERT_TRUE(Edit("Qd4" + std::string(200, 'x') + "\ne\n"));
    EXPECT_EQ(game.board[Sq("d4")], QUEEN);
}

// The answer is read at column 67 of row 7: a long one echoes only up to
// the row's last column but one, and the board's row below stays as it is.
TEST_F(Editing, ALongWordIsEchoedOnlyAsFarAsItsRowGoes) {
    FullRedraw();
    const std::string below = TextAt(1, 8, 40);
    EXPECT_FALSE(Edit("Qd4" + std::string(60, 'x')));  // still typing when the keys run out
    EXPECT_EQ(TextAt(67, 7, 14), "Qd4" + std::string(10, 'x') + " ");
    EXPECT_EQ(TextAt(1, 8, 40), below);
}

TEST_F(Editing, AltXEndsTheProgramInTheEditor) {
    platform::PushText("c\nKe1\n");
    platform::PushKey(platform::KEY_ALT_X);
    platform::PushText("ke8\ne\n");
    try {
        EditBoard();
        FAIL() << "the editor went on";
    } catch (const platform::ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(platform::ReadKey() & 0xFF, 'k');  // nothing after Alt-X was read
    platform::ClearKeys();
}

TEST_F(Editing, EditedPiecesOnTheirStartSquaresCountAsUnmoved) {
    // The rook on h1 is new there, but a rook on h1 keeps castling open.
    ASSERT_TRUE(Edit("c\nKe1\nRh1\nBc4\ns\nKe8\ne\n"));
    const struct {
        const char* square;
        int16_t count;
    } expected[] = {{"e1", 0}, {"h1", 0}, {"e8", 0}, {"c4", 10}, {"a1", 10}, {"e4", 0}};
    for (const auto& e : expected) EXPECT_EQ(game.squareMoveCount[Sq(e.square)], e.count) << e.square;
    game.treeStart[1] = 0;
    GenerateMoves(game, WHITE, 1);
    bool castles = false;
    for (int i = game.treeStart[1]; i < game.treeStart[2]; i++) castles |= (game.moveTree[i].flags & MOVE_CASTLE) != 0;
    EXPECT_TRUE(castles);
}

TEST_F(Editing, TheEditorStaysUntilEachSideHasOneKing) {
    const char* const unfinished[] = {"c\ne\n", "c\nKe1\ne\n", "Ke4\ne\n", "s\nKe4\ne\n"};
    for (const char* words : unfinished) {
        StartInterfaceTest();
        EXPECT_FALSE(Edit(words)) << words;
        EXPECT_EQ(StatusLine(), Message(MSG_NEEDS_ONE_KING_EACH)) << words;
    }
    StartInterfaceTest();
    EXPECT_TRUE(Edit("c\ne\nKe1\ns\nKe8\ne\n"));
}

// The user moves first in the edited position: the editor stays while the
// computer's king stands in check or a pawn stands where none can.
TEST_F(Editing, TheEditorStaysUntilThePositionCanBePlayed) {
    const struct {
        const char* words;
        Msg message;
    } unplayable[] = {
        {"c\nKe1\nQe7\ns\nKe8\ne\n", MSG_SIDE_NOT_TO_MOVE_IN_CHECK},
        {"c\nKe1\nPa8\ns\nKe8\ne\n", MSG_PAWN_ON_END_RANK},
        {"c\nKe1\ns\nKe8\nPh1\ne\n", MSG_PAWN_ON_END_RANK},
    };
    for (const auto& c : unplayable) {
        StartInterfaceTest();
        EXPECT_FALSE(Edit(c.words)) << c.words;
        EXPECT_EQ(StatusLine(), Message(c.message)) << c.words;
    }
    // The user's own king may stand in check; taking the piece away ends it.
    StartInterfaceTest();
    EXPECT_TRUE(Edit("c\nKe1\ns\nKe8\nQe2\ne\n"));
    StartInterfaceTest();
    EXPECT_TRUE(Edit("c\nKe1\nQe7\ns\nKe8\ne\nc\nKe1\ns\nKe8\ne\n"));
}

TEST_F(Editing, SpeedTestsLeaveThePositionAsItWas) {
    SetupTestPosition("r3k2r/pp1n1ppp/2p1pn2/q7/1bPP4/2N1PN2/PP1B1PPP/R2QKB1R w KQkq - 0 1");
    const Snapshot before = Snapshot::Take();
    const int16_t side = opponentColor;
    RunSpeedTests();
    EXPECT_EQ(Differences(Snapshot::Take(), before), "");
    EXPECT_EQ(opponentColor, side);
    EXPECT_EQ(elapsedTime, 1);  // the clock stood still
    // The scoring test reports its call count, at a rate of 0 within one second.
    EXPECT_EQ(RowFrom(43, 21), Formatted(MSG_NODE_RATE, 15000L, 0L));
}

TEST_F(Editing, TheGeneratorTestReportsCallsTimesMovesAtPlyTwo) {
    RunGeneratorTest(GenerateMoves, 7);
    EXPECT_EQ(game.treeStart[3] - game.treeStart[2], 20);
    EXPECT_EQ(RowFrom(43, 21), Formatted(MSG_NODE_RATE, 140L, 0L));
}
