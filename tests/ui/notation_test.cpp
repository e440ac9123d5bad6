// The user's move input.
#include "ui/notation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/move_text.h"
#include "board/typed_move.h"
#include "core/game_state.h"
#include "core/language.h"
#include "search/search.h"
#include "search/time_control.h"
#include "tests/ui/screen_reading.h"

namespace {

// White's pawn on e7 can step to the empty e8 or take the rook on d8, so one position serves both
// promotions by a step and promotions by a capture.
const char* const PROMOTION_FEN = "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1";
const char* const PAWN_CAPTURE_FEN = "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1";
const char* const CASTLING_FEN = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
// The knights on d2 and g1 both reach f3; the file d or g, or the rank 2 or 1, tells them apart.
const char* const TWO_KNIGHTS_FEN = "4k3/8/8/8/8/8/3N4/4K1N1 w - - 0 1";
// The same two knights, but the bishop on b4 looks through c3 and d2 to the king on e1, so the
// knight on d2 is pinned and only the one on g1 can legally go to f3.
const char* const PINNED_KNIGHT_FEN = "4k3/8/8/8/1b6/8/3N4/4K1N1 w - - 0 1";
// The square d6 given in the FEN lets the pawn on e5 take the pawn that stands beside it on d5,
// although d6 itself is empty.
const char* const EN_PASSANT_FEN = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";

class Notation : public testing::Test {
protected:
    // Gives each test the start position and a fresh interface; tests that loop over positions
    // call StartInterfaceTest again with each FEN, so no case sees the moves of the one before.
    void SetUp() override { StartInterfaceTest(); }
};

// One word that must be played. The squares are given as text and turned into board indices by Sq,
// and kindOnTo is the piece that stands on the target after the move, so for a promotion it is the
// new piece and not the pawn.
struct AcceptCase {
    const char* fen;
    const char* word;
    const char* from;
    const char* to;
    int16_t kindOnTo;
};

TEST_F(Notation, EveryFormOfAMoveIsAcceptedAndPlayed) {
    // The words run from the bare target square to full coordinates. In "edb" the last letter is
    // the promotion piece and not a file: the e-pawn takes on the d-file and becomes a bishop.
    // "Ngf3" and "N1f3" are taken from the start position too, where "Nf3" would already be
    // enough.
    const AcceptCase cases[] = {
        {START_FEN, "e2e4", "e2", "e4", PAWN},         {START_FEN, "e4", "e2", "e4", PAWN},
        {START_FEN, "Nf3", "g1", "f3", KNIGHT},        {START_FEN, "N1f3", "g1", "f3", KNIGHT},
        {START_FEN, "Ngf3", "g1", "f3", KNIGHT},       {PAWN_CAPTURE_FEN, "e4d5", "e4", "d5", PAWN},
        {PAWN_CAPTURE_FEN, "ed", "e4", "d5", PAWN},    {PAWN_CAPTURE_FEN, "ed5", "e4", "d5", PAWN},
        {PROMOTION_FEN, "e7e8q", "e7", "e8", QUEEN},   {PROMOTION_FEN, "e8n", "e7", "e8", KNIGHT},
        {PROMOTION_FEN, "e7d8r", "e7", "d8", ROOK},    {PROMOTION_FEN, "edb", "e7", "d8", BISHOP},
        {PROMOTION_FEN, "ed8q", "e7", "d8", QUEEN},    {EN_PASSANT_FEN, "ed6", "e5", "d6", PAWN},
        {CASTLING_FEN, "e1g1", "e1", "g1", KING},      {CASTLING_FEN, "Keg1", "e1", "g1", KING},
        {CASTLING_FEN, "e1c1", "e1", "c1", KING},      {TWO_KNIGHTS_FEN, "Ngf3", "g1", "f3", KNIGHT},
        {TWO_KNIGHTS_FEN, "N1f3", "g1", "f3", KNIGHT}, {TWO_KNIGHTS_FEN, "d2f3", "d2", "f3", KNIGHT},
    };
    for (const AcceptCase& c : cases) {
        StartInterfaceTest(c.fen);
        int16_t move = -1;
        move = PlayTypedMove(c.word);
        EXPECT_NE(move, 0) << c.word;
        // The move word is built from the two squares alone: "e7e8q" and "e8n" must both give
        // MoveWord(e7, e8). Which piece was chosen therefore shows only on the board, in the next
        // check.
        EXPECT_EQ(move, MoveWord(Sq(c.from), Sq(c.to))) << c.word;
        EXPECT_EQ(game.board[Sq(c.to)], c.kindOnTo) << c.word;
        EXPECT_EQ(game.board[Sq(c.from)], EMPTY) << c.word;
        EXPECT_EQ(game.gameCount, 1) << c.word;
    }
}

TEST_F(Notation, CastlingWordsPlayKingAndRook) {
    const struct {
        Msg message;
        const char* kingTo;
        const char* rookFrom;
        const char* rookTo;
    } cases[] = {{MSG_CASTLE_H_SIDE_SHORT_FORM, "g1", "h1", "f1"},
                 {MSG_CASTLE_H_SIDE_LONG_FORM, "g1", "h1", "f1"},
                 {MSG_CASTLE_A_SIDE_SHORT_FORM, "c1", "a1", "d1"},
                 {MSG_CASTLE_A_SIDE_LONG_FORM, "c1", "a1", "d1"}};
    for (const auto& c : cases) {
        StartInterfaceTest(CASTLING_FEN);
        int16_t move = 0;
        // The word is read from the message table, so the test follows whatever castling words the
        // language in use has.
        move = PlayTypedMove(Message(c.message));
        ASSERT_NE(move, 0) << c.message;
        EXPECT_EQ(move, MoveWord(Sq("e1"), Sq(c.kingTo)));
        EXPECT_EQ(game.board[Sq(c.rookTo)], ROOK);
        EXPECT_EQ(game.board[Sq(c.rookFrom)], EMPTY);
        // The screen shows king and rook on their new squares.
        EXPECT_EQ(CharAt(5 * Sq(c.rookTo) + 3, 23), MessageChar(MSG_PIECE_LETTERS, ROOK));
        // Squares count from a1 = 0 along the rank, so on the first rank the index is also the
        // file. Each square is five columns wide and its letter is at offset 3: g1 is 6, which
        // gives column 5 * 6 + 3 = 33. The formula holds for this rank only, which is drawn with
        // its letters on row 23.
        EXPECT_EQ(CharAt(5 * Sq(c.kingTo) + 3, 23), MessageChar(MSG_PIECE_LETTERS, KING));
    }
}

// One word that must be refused, with the message that tells which check refused it.
struct RejectCase {
    const char* fen;
    const char* word;
    Msg shownMessage;  // what stays on the status line
};

TEST_F(Notation, WordsThatNameNoSingleLegalMoveAreRejected) {
    const RejectCase cases[] = {
        {START_FEN, "e2e5", MSG_MOVE_NOT_ACCEPTED},
        {START_FEN, "nf3", MSG_MOVE_NOT_ACCEPTED},  // piece letters are upper case
        {START_FEN, "E2E4", MSG_MOVE_NOT_ACCEPTED},
        {START_FEN, "e2-e4", MSG_MOVE_NOT_ACCEPTED},
        {PROMOTION_FEN, "e8", MSG_MOVE_NOT_ACCEPTED},  // a promotion needs its letter
        {PROMOTION_FEN, "e7e8", MSG_MOVE_NOT_ACCEPTED},
        {TWO_KNIGHTS_FEN, "Nf3", MSG_MOVE_AMBIGUOUS},         // two knights reach f3
        {PINNED_KNIGHT_FEN, "Nf3", MSG_MOVE_AMBIGUOUS},       // counted before the legality test
        {PINNED_KNIGHT_FEN, "Ndf3", MSG_KING_LEFT_IN_CHECK},  // the pinned knight may not go
        {CASTLING_FEN, "Ke2e4", MSG_MOVE_NOT_ACCEPTED},
    };
    for (const RejectCase& c : cases) {
        StartInterfaceTest(c.fen);
        int16_t boardBefore[64];
        // The byte count comes from game.board, so boardBefore has to keep the same element type
        // and length; a larger board would overrun it here and in the memcmp below.
        std::memcpy(boardBefore, game.board, sizeof game.board);
        EXPECT_EQ(PlayTypedMove(c.word), 0) << c.word;
        EXPECT_EQ(StatusLine(), Message(c.shownMessage)) << c.word;
        // A refused word must leave no trace on the board, also when it names one definite move
        // that fails only because the king would be in check, as "Ndf3" does.
        EXPECT_EQ(std::memcmp(boardBefore, game.board, sizeof game.board), 0) << c.word;
        EXPECT_EQ(game.gameCount, 0) << c.word;
    }
}

// The knight on f3 can take the pawn on e5.
const char* const KNIGHT_TAKES_FEN = "4k3/8/8/4p3/8/5N2/8/4K3 w - - 0 1";
// The queen on f1 has an open file to the pawn on f7, next to the king on e8, so taking it gives
// check.
const char* const QUEEN_TAKES_FEN = "4k3/5p2/8/8/8/8/8/4KQ2 w - - 0 1";
// Queens on a1, a3 and c1 all reach b2. The file a fits two of them and so does the rank 1, so
// only the full square a1 singles one out.
const char* const THREE_QUEENS_FEN = "4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1";

// Beside its own forms the program takes moves written the standard way:
// a capture sign, "=" or an upper-case promotion letter, O-O with capitals,
// marks at the end, a piece letter before a coordinate move.
TEST_F(Notation, MovesWrittenTheStandardWayAreAccepted) {
    // Marks at the end are not compared with the position: "Qxf7#!" is accepted although the king
    // on e8 could take the unprotected queen. "exd" shows that the capture sign also goes with the
    // form that leaves out the target rank.
    const AcceptCase cases[] = {
        {PAWN_CAPTURE_FEN, "exd5", "e4", "d5", PAWN},    {PAWN_CAPTURE_FEN, "exd", "e4", "d5", PAWN},
        {PAWN_CAPTURE_FEN, "e4xd5", "e4", "d5", PAWN},   {EN_PASSANT_FEN, "exd6", "e5", "d6", PAWN},
        {KNIGHT_TAKES_FEN, "Nxe5", "f3", "e5", KNIGHT},  {KNIGHT_TAKES_FEN, "Nfxe5", "f3", "e5", KNIGHT},
        {KNIGHT_TAKES_FEN, "N3xe5", "f3", "e5", KNIGHT}, {QUEEN_TAKES_FEN, "Qxf7+", "f1", "f7", QUEEN},
        {QUEEN_TAKES_FEN, "Qxf7#!", "f1", "f7", QUEEN},  {PROMOTION_FEN, "e8=Q", "e7", "e8", QUEEN},
        {PROMOTION_FEN, "e8Q", "e7", "e8", QUEEN},       {PROMOTION_FEN, "e8=q", "e7", "e8", QUEEN},
        {PROMOTION_FEN, "e8=R+", "e7", "e8", ROOK},      {PROMOTION_FEN, "exd8=N", "e7", "d8", KNIGHT},
        {PROMOTION_FEN, "e7xd8B", "e7", "d8", BISHOP},   {PROMOTION_FEN, "e7e8=Q", "e7", "e8", QUEEN},
        {CASTLING_FEN, "O-O", "e1", "g1", KING},         {CASTLING_FEN, "O-O-O", "e1", "c1", KING},
        {CASTLING_FEN, "0-0-0!", "e1", "c1", KING},      {START_FEN, "Nf3!", "g1", "f3", KNIGHT},
        {START_FEN, "e4?!", "e2", "e4", PAWN},           {START_FEN, "Ng1f3", "g1", "f3", KNIGHT},
        {THREE_QUEENS_FEN, "Qa1b2", "a1", "b2", QUEEN},
    };
    for (const AcceptCase& c : cases) {
        StartInterfaceTest(c.fen);
        int16_t move = -1;
        move = PlayTypedMove(c.word);
        EXPECT_NE(move, 0) << c.word;
        EXPECT_EQ(move, MoveWord(Sq(c.from), Sq(c.to))) << c.word;
        EXPECT_EQ(game.board[Sq(c.to)], c.kindOnTo) << c.word;
        EXPECT_EQ(game.gameCount, 1) << c.word;
    }
}

// What the additions say must hold; a word they leave ambiguous or illegal
// keeps the messages of the plain forms.
TEST_F(Notation, StandardFormsThatNameNoSingleLegalMoveAreRejected) {
    // The capture sign is binding: the knight on f3 could go to e5, but "Nxe5" is refused while
    // that square is empty. A letter before coordinates must fit the piece on the first square, so
    // "Ka1b2" fails with a queen on a1. The last two cases put a black pawn on f3 and show that
    // captures, too, are counted for ambiguity before the king's safety is tested.
    const RejectCase cases[] = {
        {"4k3/8/8/8/8/5N2/8/4K3 w - - 0 1", "Nxe5", MSG_MOVE_NOT_ACCEPTED},  // nothing to take
        {START_FEN, "exd5", MSG_MOVE_NOT_ACCEPTED},
        {START_FEN, "xe4", MSG_MOVE_NOT_ACCEPTED},
        {START_FEN, "O-O", MSG_MOVE_NOT_ACCEPTED},
        {PROMOTION_FEN, "e8=K", MSG_MOVE_NOT_ACCEPTED},
        {PROMOTION_FEN, "e8=", MSG_MOVE_NOT_ACCEPTED},
        {PROMOTION_FEN, "e8+", MSG_MOVE_NOT_ACCEPTED},
        {THREE_QUEENS_FEN, "Ka1b2", MSG_MOVE_NOT_ACCEPTED},
        {"4k3/8/8/8/8/5p2/3N4/4K1N1 w - - 0 1", "Nxf3", MSG_MOVE_AMBIGUOUS},
        {"4k3/8/8/8/1b6/5p2/3N4/4K1N1 w - - 0 1", "Ndxf3", MSG_KING_LEFT_IN_CHECK},
    };
    for (const RejectCase& c : cases) {
        StartInterfaceTest(c.fen);
        EXPECT_EQ(PlayTypedMove(c.word), 0) << c.word;
        EXPECT_EQ(StatusLine(), Message(c.shownMessage)) << c.word;
        EXPECT_EQ(game.gameCount, 0) << c.word;
    }
}

// Piece and promotion letters come from the language file, so the standard
// forms follow them: German and French letters here.
TEST_F(Notation, StandardFormsFollowTheLanguagesLetters) {
    // A letter's place in the string stands for the piece: a blank first, then pawn, knight,
    // bishop, rook, queen and king. In " BSLTDK" the D is in sixth place and so means the queen,
    // while S, in third place, means the knight.
    const struct {
        const char* promotionLetters;  // MSG_SECOND_PIECE_LETTERS
        const char* pieceLetters;      // MSG_PIECE_LETTERS
        AcceptCase move;
    } cases[] = {
        {" bsltdk", " BSLTDK", {PROMOTION_FEN, "e8=D", "e7", "e8", QUEEN}},
        {" bsltdk", " BSLTDK", {PROMOTION_FEN, "exd8=S", "e7", "d8", KNIGHT}},
        {" bsltdk", " BSLTDK", {KNIGHT_TAKES_FEN, "Sxe5", "f3", "e5", KNIGHT}},
        {" bsltdk", " BSLTDK", {THREE_QUEENS_FEN, "Da1b2", "a1", "b2", QUEEN}},
        {" pcftdr", " PCFTDR", {PROMOTION_FEN, "e8T", "e7", "e8", ROOK}},
        {" pcftdr", " PCFTDR", {PROMOTION_FEN, "exd8=F", "e7", "d8", BISHOP}},
        {" pcftdr", " PCFTDR", {KNIGHT_TAKES_FEN, "Cxe5", "f3", "e5", KNIGHT}},
        {" pcftdr", " PCFTDR", {PAWN_CAPTURE_FEN, "exd5", "e4", "d5", PAWN}},
        {" pcftdr", " PCFTDR", {CASTLING_FEN, "O-O-O", "e1", "c1", KING}},
    };
    // The table is shared by the whole program, so its own pointers are kept here, promotion
    // letters first, and put back at the end of each pass.
    char* saved[2] = {messageTable[MSG_SECOND_PIECE_LETTERS], messageTable[MSG_PIECE_LETTERS]};
    for (const auto& c : cases) {
        // The table holds pointers to writable text, hence these copies of the literals. Eight
        // bytes take the blank, six letters and the terminator exactly; a longer set of letters
        // would overrun them.
        char promotion[8], pieces[8];
        std::strcpy(promotion, c.promotionLetters);
        std::strcpy(pieces, c.pieceLetters);
        StartInterfaceTest(c.move.fen);
        messageTable[MSG_SECOND_PIECE_LETTERS] = promotion;
        messageTable[MSG_PIECE_LETTERS] = pieces;
        int16_t move = -1;
        move = PlayTypedMove(c.move.word);
        // EXPECT and not ASSERT: a failed ASSERT would leave the function at once, with the table
        // still pointing at the two local arrays.
        EXPECT_NE(move, 0) << c.move.word;
        EXPECT_EQ(move, MoveWord(Sq(c.move.from), Sq(c.move.to))) << c.move.word;
        EXPECT_EQ(game.board[Sq(c.move.to)], c.move.kindOnTo) << c.move.word;
        messageTable[MSG_SECOND_PIECE_LETTERS] = saved[0];
        messageTable[MSG_PIECE_LETTERS] = saved[1];
    }
}

TEST_F(Notation, AmbiguousWordCountsEveryMatchingMove) {
    StartInterfaceTest(TWO_KNIGHTS_FEN);
    // Looks at the search for the word by itself: it reports both knights, and PlayTypedMove below
    // refuses the word because it needs exactly one match.
    EXPECT_EQ(FindTypedMove(game, opponentColor, 2, "Nf3").count, 2);
    EXPECT_EQ(PlayTypedMove("Nf3"), 0);
}

// Pawns have no letter in their forms, whatever MSG_PIECE_LETTERS gives them (here
// the German letters); the other pieces take theirs.
TEST_F(Notation, PawnsTakeThePawnFormsWhateverTheirLetter) {
    // With B as the pawn's letter, "Be4" and "Bed5" look like ordinary piece moves and must still
    // fail, while "Sf3" proves that the same set of letters is in force for the knight.
    const struct {
        const char* fen;
        const char* word;
        bool accepted;
    } cases[] = {
        {START_FEN, "e4", true},          {START_FEN, "Be4", false},         {START_FEN, "Bee4", false},
        {START_FEN, "Sf3", true},         {PAWN_CAPTURE_FEN, "ed", true},    {PAWN_CAPTURE_FEN, "ed5", true},
        {PAWN_CAPTURE_FEN, "Bd5", false}, {PAWN_CAPTURE_FEN, "Bed5", false},
    };
    char* saved = messageTable[MSG_PIECE_LETTERS];
    char letters[] = " BSLTDK";
    messageTable[MSG_PIECE_LETTERS] = letters;
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        // Only acceptance is compared, not the message. As an EXPECT it lets the loop run on to
        // the line that restores the letters.
        EXPECT_EQ(PlayTypedMove(c.word) != 0, c.accepted) << c.word;
    }
    messageTable[MSG_PIECE_LETTERS] = saved;
}

TEST_F(Notation, CastlingWordLongerThanTheTextIsCut) {
    StartInterfaceTest(CASTLING_FEN);
    char* saved = messageTable[MSG_CASTLE_H_SIDE_SHORT_FORM];
    // Twenty characters: the word is cut only as long as MOVE_TEXT_SIZE is 20 or less, so a larger
    // size needs a longer word here.
    char word[] = "castle-king-side-now";
    messageTable[MSG_CASTLE_H_SIDE_SHORT_FORM] = word;
    MoveTexts texts;
    FormatMove(game, Sq("e1"), Sq("g1"), MOVE_CASTLE, texts);
    std::string cut = texts[1];
    // One place of MOVE_TEXT_SIZE goes to the terminator. The castling word is expected in the
    // second text.
    EXPECT_EQ(cut, std::string(word).substr(0, MOVE_TEXT_SIZE - 1));
    int16_t move = 0;
    // The shortened text is typed back in: what FormatMove writes for a move must be accepted as
    // input, even though it no longer equals the whole word in the table.
    move = PlayTypedMove(cut.c_str());
    EXPECT_NE(move, 0);
    messageTable[MSG_CASTLE_H_SIDE_SHORT_FORM] = saved;
    EXPECT_EQ(game.board[Sq("f1")], ROOK);
}

TEST_F(Notation, PlayedMoveLeavesItsPlainCoordinateForm) {
    StartInterfaceTest(PROMOTION_FEN);
    int16_t move = 0;
    move = PlayTypedMove("e8q");
    ASSERT_NE(move, 0);
    // The promotion letter is not part of this form, although the word typed had one.
    EXPECT_STREQ(moveTexts[0], "e7e8");
}

TEST_F(Notation, PlayedMoveIsBookedAndChargedToTheUsersClock) {
    timeControlOn = 1;
    clockLeft[WHITE] = 30000;
    movesLeft[WHITE] = 40;
    // Both time sources are set to the same moment, 700 centiseconds and 7 seconds, so they agree
    // on the time used.
    platform::SetClockCentiseconds(700);
    platform::SetCalendarSeconds(7);
    // Leftover values in the record of the first move, which has index 1; the zeros expected below
    // can then come only from the booking of the move.
    game.gameRecord[1].score = 55;
    game.gameRecord[1].nodes = 1234;
    int16_t move = 0;
    move = PlayTypedMove("e4");
    ASSERT_NE(move, 0);
    EXPECT_EQ(game.gameRecord[1].score, 0);
    EXPECT_EQ(game.gameRecord[1].depth, 0);
    EXPECT_EQ(game.gameRecord[1].nodes, 0);
    EXPECT_EQ(game.gameRecord[1].time, elapsedTime);
    EXPECT_EQ(clockLeft[WHITE], 30000 - elapsedTime);
    EXPECT_EQ(movesLeft[WHITE], 39);
    // The base takes the game count after the move, here 1.
    EXPECT_EQ(game.fiftyMoveBase, 1);  // a pawn move
}

// Pawn moves, captures and castling start a new fifty-move count and a new
// repetition window; other moves leave both as they were.
TEST_F(Notation, IrreversibleMovesRestartTheFiftyMoveCount) {
    // The cases cover a quiet piece move, a pawn move, a king move with a capture available
    // elsewhere, a rook's capture written without a sign, and castling.
    const struct {
        const char* fen;
        const char* word;
        bool irreversible;
    } cases[] = {
        {START_FEN, "Nf3", false},        {START_FEN, "e3", true},
        {PAWN_CAPTURE_FEN, "Kd2", false}, {"4k3/8/8/3p4/8/8/8/3RK3 w - - 0 1", "Rd5", true},
        {CASTLING_FEN, "e1c1", true},
    };
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        // Markers: -5 is no possible game count, and 3 in one arbitrary counter stands for a
        // position already seen. A quiet move must leave both, an irreversible one must replace
        // them with the game count and 0.
        game.fiftyMoveBase = -5;
        game.positionCount[BLACK][7] = 3;
        int16_t move = 0;
        move = PlayTypedMove(c.word);
        ASSERT_NE(move, 0) << c.word;
        EXPECT_EQ(game.fiftyMoveBase, c.irreversible ? game.gameCount : -5) << c.word;
        EXPECT_EQ(game.positionCount[BLACK][7], c.irreversible ? 0 : 3) << c.word;
    }
    // The counters belong to the shared game, so none of the planted values may reach a later
    // test.
    ClearPositionCounts(game);
}

// After thinking on the user's time the search output is off, but the
// user's clock still shows what the move left on it.
TEST_F(Notation, PlayedMoveShowsTheUsersClockAlsoAfterQuietThinking) {
    for (int16_t quiet : {0, 1}) {
        StartInterfaceTest();
        // Set after StartInterfaceTest so that the new start cannot change it; the two passes must
        // show the same clock.
        game.quietSearch = quiet;
        timeControlOn = 1;
        clockLeft[WHITE] = 30000;
        platform::SetClockCentiseconds(700);
        platform::SetCalendarSeconds(7);
        int16_t move = 0;
        move = PlayTypedMove("e4");
        ASSERT_NE(move, 0);
        // 30000 centiseconds are 5:00; less the 700 used, 29300 are left, which is 293 seconds or
        // 4:53.
        EXPECT_EQ(RowFrom(60, 23), "4:53") << quiet;
    }
    // Both switches are globals that outlive the test, so they are turned off again for the tests
    // that follow.
    game.quietSearch = 0;
    timeControlOn = 0;
}

TEST_F(Notation, NoMoveIsTakenOnceTheGameIsAtItsLengthLimit) {
    // The limit is set directly instead of playing that many moves. "e4" is legal on this board,
    // so only the length of the game can be the reason for the refusal.
    game.gameCount = MAX_GAME_PLIES;
    EXPECT_EQ(PlayTypedMove("e4"), 0);
    EXPECT_EQ(StatusLine(), Message(MSG_GAME_LENGTH_LIMIT));
    EXPECT_EQ(game.board[Sq("e2")], PAWN);
}

}  // namespace
