// FEN at the keyboard: the position's FEN on the panel, a game started from
// a typed FEN, and typed FENs that are refused.
#include "ui/fen_commands.h"
#include "search/search.h"

#include <gtest/gtest.h>

#include <string>

#include "board/fen.h"
#include "book/book.h"
#include "tests/board/board_helpers.h"
#include "tests/ui/screen_reading.h"
#include "ui/commands.h"

namespace {

constexpr int PANEL_COLUMN = 43;
constexpr int LAST_ECHO_COLUMN = 79;

std::string Line(Msg message) { return std::string(Message(message)) + "\n"; }

class FenCommands : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        flags.ponderOff = 1;
    }
    // One user turn on the typed lines, ended by quit.
    void Turn(const std::string& lines) {
        platform::PushText((lines + Line(MSG_KEYWORD_QUIT)).c_str());
        ReadCommand();
    }
};

std::string CurrentFen() {
    char fen[128];
    WriteFen(game, ColorOnMove(game), fen, sizeof fen);
    return fen;
}

// The board's half of the screen, rows 1 to 24.
std::string BoardCells() {
    std::string cells;
    for (int row = 1; row <= 24; row++) cells += TextAt(1, row, 40);
    return cells;
}

// The FEN stands whole on one line, the screen's last row, off the board and
// the panel, until the next command.
TEST_F(FenCommands, TheFenStandsWholeOnTheLastRowUntilTheNextCommand) {
    board_test::PlayMoves({"e2e4", "c7c5", "g1f3"});
    opponentColor = BLACK;
    computerColor = WHITE;
    FullRedraw();
    const std::string cells = BoardCells();
    ShowFen();
    EXPECT_EQ(RowFrom(1, 25), CurrentFen());
    EXPECT_EQ(BoardCells(), cells);
    for (int row = 6; row <= 9; row++) EXPECT_EQ(RowFrom(PANEL_COLUMN, row), "") << row;
    Turn(Line(MSG_KEYWORD_SKIP));
    EXPECT_EQ(RowFrom(1, 25), "");
}

// The user mated the computer: the FEN has the computer to move, one ply
// after the set-up.
TEST_F(FenCommands, TheFenNamesTheSideToMoveOnTheBoard) {
    StartInterfaceTest("6k1/5ppp/8/8/8/8/8/3R2K1 w - - 0 1");
    platform::PushText("Rd8#\n");
    ReadCommand();
    EXPECT_EQ(opponentColor, WHITE);  // the user is at the prompt again
    EXPECT_EQ(CurrentFen(), "3R2k1/5ppp/8/8/8/8/8/6K1 b - - 1 1");
}

TEST_F(FenCommands, ATypedFenStartsAGameFromItsPosition) {
    const struct {
        const char* typed;
        const char* fen;
        int16_t side;
    } cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", WHITE},
        {"  r3k2r/8/8/8/8/8/8/R3K2R b KQkq -  ", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", BLACK},
        {"4k3/8/8/8/8/8/8/4K3 x\bb - - 0 1", "4k3/8/8/8/8/8/8/4K3 b - - 0 1", BLACK},           // mended with Backspace
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 17 42", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 17 42", WHITE},  // counters kept
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        board_test::PlayMoves({"e2e4"});
        bookUses = BOOK_USES_FULL;
        Turn(Line(MSG_KEYWORD_SET_FEN) + c.typed + "\n");
        EXPECT_EQ(CurrentFen(), c.fen) << c.typed;
        EXPECT_EQ(game.gameCount, 0) << c.typed;
        EXPECT_EQ(opponentColor, c.side) << c.typed;
        EXPECT_EQ(computerColor, c.side ^ 1) << c.typed;
        EXPECT_EQ(flags.fromStartPosition, 0) << c.typed;
        EXPECT_EQ(bookUses, 0) << c.typed;
        EXPECT_EQ(game.board[Sq("e8")], KING) << c.typed;
        for (int row = 7; row <= 9; row++) EXPECT_EQ(RowFrom(PANEL_COLUMN, row), "") << c.typed;
    }
}

// A FEN that is not a legal position is refused and the game goes on; its
// echo, however long, stays off the board.
TEST_F(FenCommands, AFenThatIsNoLegalPositionIsRefused) {
    const std::string overlong(150, '8');
    const char* cases[] = {
        "4k2R/8/8/8/8/8/8/4K3 w - - 0 1",           // the side not to move is in check
        "4k3/8/8/8/8/8/8/4K3 w - -  0",             // five fields
        "4k3/8/8/8/8/8/8/8 w - - 0 1",              // one king only
        "4k3/8/8/8/8/8/PPPPPPP1/QQQ1K3 w - - 0 1",  // more men than promotions allow, as position fen refuses
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
        overlong.c_str(),
    };
    for (const char* typed : cases) {
        StartInterfaceTest();
        board_test::PlayMoves({"e2e4", "e7e5"});
        FullRedraw();
        const std::string fenBefore = CurrentFen();
        const std::string cells = BoardCells();
        Turn(Line(MSG_KEYWORD_SET_FEN) + typed + "\n");
        EXPECT_EQ(StatusLine(), Message(MSG_FEN_REFUSED)) << typed;
        EXPECT_EQ(CurrentFen(), fenBefore) << typed;
        EXPECT_EQ(game.gameCount, 2) << typed;
        EXPECT_EQ(BoardCells(), cells) << typed;
    }
}

TEST_F(FenCommands, AnEmptyAnswerLeavesTheGame) {
    board_test::PlayMoves({"d2d4"});
    const std::string fenBefore = CurrentFen();
    Turn(Line(MSG_KEYWORD_SET_FEN) + "   \n");
    EXPECT_EQ(CurrentFen(), fenBefore);
    EXPECT_EQ(game.gameCount, 1);
    EXPECT_EQ(StatusLine(), "");
}

// The words added for PGN and FEN are no other command's word, and no move
// form begins as they do: every form begins with a file letter or a piece
// letter, or is a castling word.
TEST(CommandWords, ThePgnAndFenWordsAreDistinctAndReadAsNoMove) {
    LoadTestLanguage();
    const Msg added[] = {MSG_KEYWORD_PGN, MSG_KEYWORD_SHOW_FEN, MSG_KEYWORD_SET_FEN};
    for (Msg word : added) {
        const std::string text = Message(word);
        ASSERT_FALSE(text.empty()) << word;
        for (int other = 0; other < MESSAGE_COUNT; other++) {
            if (other == word) continue;
            EXPECT_NE(text, Message(static_cast<Msg>(other))) << word << " and " << other;
        }
        EXPECT_EQ(std::string(Message(MSG_FILE_LETTERS)).find(text[0]), std::string::npos) << word;
        EXPECT_EQ(std::string(Message(MSG_PIECE_LETTERS)).find(text[0]), std::string::npos) << word;
        for (Msg castling : {MSG_CASTLE_H_SIDE_SHORT_FORM, MSG_CASTLE_A_SIDE_SHORT_FORM, MSG_CASTLE_H_SIDE_LONG_FORM,
                             MSG_CASTLE_A_SIDE_LONG_FORM})
            EXPECT_NE(text, Message(castling)) << word;
    }
}

}  // namespace
