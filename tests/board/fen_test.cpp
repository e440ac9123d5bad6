/*
 * Tests reading a FEN into the shared game and writing it back. SetupTestPosition loads a position
 * and returns the side to move, which the tests hand on to CurrentFen or PlayMoves, and the
 * results are compared as text or through the fields of game. Refused input goes straight to
 * SetupFen, so that its result and error text can be looked at. The last tests play moves from a
 * loaded position and check the two counters that WriteFen works out.
 */
#include "board/fen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "board/board_check.h"
#include "core/game_state.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/support/test_support.h"

namespace {

// The side to move is passed in by the caller, so a wrong side here gives a wrong side field in
// the text.
std::string CurrentFen(int16_t side) {
    char out[128];
    WriteFen(game, side, out, sizeof out);
    return out;
}

TEST(SetupFen, StartPositionMatchesANewGame) {
    StartQuietGame(game);
    // Copies are needed because the set-up below overwrites the same game that the new game was
    // started in.
    int16_t expectedBoard[64], expectedColor[64];
    std::memcpy(expectedBoard, game.board, sizeof game.board);
    std::memcpy(expectedColor, game.color, sizeof game.color);
    int16_t side = SetupTestPosition(START_FEN);
    EXPECT_EQ(side, WHITE);
    EXPECT_EQ(std::memcmp(expectedBoard, game.board, sizeof game.board), 0);
    EXPECT_EQ(std::memcmp(expectedColor, game.color, sizeof game.color), 0);
    for (int s = 0; s < 64; s++) EXPECT_EQ(game.squareMoveCount[s], 0) << s;
    EXPECT_EQ(game.enPassantSquare, -1);
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.fiftyMoveBase, 1);
    // The count is one less than the number of men, so it is also the last index in the piece
    // list: sixteen men give 15.
    EXPECT_EQ(game.pieceCount[WHITE], 15);
    EXPECT_EQ(game.material[BLACK], 5610);
    char why[128];
    EXPECT_TRUE(BoardIsOk(game, why, sizeof why)) << why;
}

TEST(SetupFen, CastlingRightsBecomeSquareMoveCounts) {
    const int squares[6] = {4, 0, 7, 60, 56, 63};  // e1 a1 h1 e8 a8 h8
    const struct {
        const char* rights;
        // In the order of squares above, 1 marks a piece treated as having moved. With "Kq" the a1
        // and h8 rooks get 1, since Q and k are missing, while both kings stay at 0 because each
        // still has one right. A king gets 1 only when both its rights are gone, as White's does
        // with "kq".
        int counts[6];
    } cases[] = {
        {"KQkq", {0, 0, 0, 0, 0, 0}}, {"Kq", {0, 1, 0, 0, 0, 1}}, {"Qk", {0, 0, 1, 0, 1, 0}},
        {"-", {1, 1, 1, 1, 1, 1}},    {"kq", {1, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::string fen = std::string("r3k2r/8/8/8/8/8/8/R3K2R w ") + c.rights + " - 0 1";
        SetupTestPosition(fen.c_str());
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(game.squareMoveCount[squares[i]], c.counts[i]) << c.rights << " " << squares[i];
        // A missing right counts as a king or rook move, not as castling done.
        EXPECT_EQ(game.hasCastled[WHITE], 0);
        EXPECT_EQ(game.hasCastled[BLACK], 0);
        // The rights have to survive the trip through the move counts and come back as the same
        // letters.
        EXPECT_EQ(CurrentFen(WHITE), fen);
    }
}

TEST(SetupFen, EnPassantSquareIsKeptOnlyWhenItCanBeTaken) {
    const struct {
        const char* fen;
        // The expected square number, or -1 when no pawn can take. White's e5 pawn can take on f6,
        // 5 * 8 + 5 = 45; in the second case White's pawn is on e4, not beside the black one, so
        // e6 is dropped. The last two cases use the edge files a and h.
        int16_t square;
        const char* written;
    } cases[] = {
        {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", 45, "f6"},
        {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", -1, "-"},
        {"4k3/8/8/8/Pp6/8/8/4K3 b - a3 0 1", 16, "a3"},
        {"4k3/8/8/8/6pP/8/8/4K3 b - h3 0 1", 23, "h3"},
    };
    for (const auto& c : cases) {
        int16_t side = SetupTestPosition(c.fen);
        EXPECT_EQ(game.enPassantSquare, c.square) << c.fen;
        // The blanks make the match cover a whole field. The case that expects "-" has castling
        // rights, so its dash can only be the en-passant field.
        EXPECT_NE(CurrentFen(side).find(std::string(" ") + c.written + " "), std::string::npos) << c.fen;
    }
}

TEST(SetupFen, GoodPositionsWriteBackUnchanged) {
    const char* fens[] = {
        START_FEN,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "4k3/8/8/8/8/8/8/4K3 b - - 0 1",
        "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1",  // sixteen men, most of them promoted
    };
    for (const char* fen : fens) {
        // The comparison covers the whole text, counters included, so these inputs are already in
        // the exact form that WriteFen gives.
        int16_t side = SetupTestPosition(fen);
        EXPECT_EQ(CurrentFen(side), fen);
    }
}

TEST(SetupFen, AcceptsFourFieldsAndExtraBlanks) {
    int16_t side = SetupTestPosition("  4k3/8/8/8/8/8/8/4K3   b  -  - ");
    EXPECT_EQ(side, BLACK);
    // The two counters left out of the input are written as 0 and 1.
    EXPECT_EQ(CurrentFen(side), "4k3/8/8/8/8/8/8/4K3 b - - 0 1");
}

TEST(SetupFen, BadInputIsRefusedAndLeavesThePositionUntouched) {
    const char* bad[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQQBNR w kq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w kq - 0 1",
        "rnbqkbnP/pppppppp/8/8/8/8/PPPPPPP1/RNBQKBNR w KQkq - 0 1",
        "4k3/8/8/8/8/8/8/p3K3 w - - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/P7/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/N7/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK - 0 1",
        "rnbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 123456789",
        // more men than promotions allow: a ninth queen with eight pawns, three knights and eight pawns
        "4k3/8/8/8/8/8/PPPPPPPP/QQ2K3 w - - 0 1",
        "4k3/8/8/8/8/8/PPPPPPPP/NNN1K3 w - - 0 1",
        "4k3/pppppppp/8/8/8/8/8/2bbbK2 b - - 0 1",
    };
    // Black to move, mixed castling rights and a middlegame board make this differ from the
    // refused texts, so a partly applied set-up would show.
    const char* base = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b Kq - 0 1";
    for (const char* fen : bad) {
        SetupTestPosition(base);
        // Taken from the writer rather than from base, so the later comparison depends only on
        // whether the refused call changed something the FEN shows.
        std::string before = CurrentFen(BLACK);
        int16_t side = 7;
        char error[128] = "";
        EXPECT_FALSE(SetupFen(game, fen, side, error, sizeof error)) << fen;
        EXPECT_NE(error[0], '\0') << fen;
        EXPECT_EQ(CurrentFen(BLACK), before) << fen;
    }
    // Far longer than a FEN needs to be; this and the null pointer below must both come back as a
    // plain refusal.
    std::string overlong(300, '8');
    int16_t side = 0;
    char error[128] = "";
    EXPECT_FALSE(SetupFen(game, overlong.c_str(), side, error, sizeof error));
    EXPECT_FALSE(SetupFen(game, nullptr, side, error, sizeof error));
}

// The halfmove clock counts the plies since the last pawn move or capture;
// castling and the other quiet moves do not restart it. A game set up from a
// FEN counts from its set-up.
TEST(WriteFen, MoveCountersFollowTheGameRecord) {
    const struct {
        const char* what;
        const char* fen;
        std::initializer_list<const char*> moves;
        // The halfmove clock and the move number, with the blank before each. In "a capture" the
        // last capture is the fourth of six plies, so the clock is 6 - 4 = 2 and the move number 1
        // + 6 / 2 = 4. After a FEN with 12 40, three quiet plies give 15, and Black's one move
        // gives 41.
        const char* counters;
    } cases[] = {
        {"no move yet", START_FEN, {}, " 0 1"},
        {"quiet knight moves", START_FEN, {"g1f3", "g8f6", "b1c3", "b8c6", "f3g1", "f6g8"}, " 6 4"},
        {"a pawn move", START_FEN, {"g1f3", "g8f6", "e2e4"}, " 0 2"},
        {"quiet moves after a pawn move", START_FEN, {"e2e4", "g8f6", "g1f3"}, " 2 2"},
        {"a capture", START_FEN, {"e2e4", "d7d5", "g1f3", "d5e4", "f3g5", "g8f6"}, " 2 4"},
        {"a piece takes a piece", START_FEN, {"b1c3", "d7d5", "c3d5", "g8f6", "d5f6"}, " 0 3"},
        {"castling",
         START_FEN,
         {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "g8f6", "f1e1", "e8g8"},
         " 8 6"},
        {"queen-side castling", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", {"e1c1", "e8f7", "d1d2"}, " 3 2"},
        {"en passant", "4k3/8/8/8/1p6/8/P7/4K3 w - - 0 1", {"a2a4", "b4a3", "e1d1"}, " 1 2"},
        {"a promotion", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", {"e1d1", "e8f7", "a7a8q", "f7e6"}, " 1 3"},
        {"a game from a FEN: its counters go on",
         "4k3/8/8/8/8/8/8/4K2R w K - 12 40",
         {"h1h5", "e8d7", "e1f1"},
         " 15 41"},
        {"a game from a FEN, Black first", "4k3/8/8/8/8/8/8/4K2R b K - 12 40", {"e8d7", "h1h5"}, " 14 41"},
        {"a pawn move after a FEN", "4k3/8/8/8/8/8/4P3/4K3 w - - 12 40", {"e2e4", "e8d7"}, " 1 41"},
    };
    for (const auto& c : cases) {
        const int16_t first = SetupTestPosition(c.fen);
        // Starting from the FEN's own side keeps the turns right when Black moves first; the
        // returned side is the one to move next, which the writer needs.
        const int16_t side = board_test::PlayMoves(c.moves, first);
        const std::string fen = CurrentFen(side);
        // The inner search finds the last blank and the outer one the blank before it, so the tail
        // holds both counters whatever their width, as in " 15 41".
        EXPECT_EQ(fen.substr(fen.rfind(' ', fen.rfind(' ') - 1)), c.counters) << c.what << ": " << fen;
    }
    SetupTestPosition(START_FEN);
    char tiny[8];
    WriteFen(game, WHITE, tiny, sizeof tiny);
    // Eight bytes hold seven characters and the terminator, so the text is cut short but still
    // ended.
    EXPECT_EQ(std::string(tiny), "rnbqkbn");
}

// The program's own fifty-move base, which guards repetitions in play, is
// restarted by castling too; the FEN's clock does not follow it.
TEST(WriteFen, TheHalfmoveClockDoesNotFollowTheFiftyMoveBase) {
    SetupTestPosition(START_FEN);
    board_test::PlayMoves({"g1f3", "g8f6", "e2e3", "b8c6", "f1e2", "c6b4", "e1g1", "b4c6"});
    // Castling was the seventh ply, so the base is 7, while the last pawn move, e2e3, was the
    // third. The clock below is therefore 8 - 3 = 5, and eight plies make it move 5.
    EXPECT_EQ(game.fiftyMoveBase, 7);
    const std::string fen = CurrentFen(WHITE);
    // Four characters are enough here because both counters have one digit.
    EXPECT_EQ(fen.substr(fen.size() - 4), " 5 5") << fen;
}

}  // namespace
