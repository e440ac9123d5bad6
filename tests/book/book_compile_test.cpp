// Reading the text book and building the table by replaying its lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "book/book.h"
#include "search/search.h"
#include "tests/book/book_fixture.h"

namespace {

// Checks the text book in two stages. The token tests feed strings to ReadBookToken through a
// temporary file and compare each result: 1 for a move, 0 for the end of a line, -1 for the end of
// the file. The compile tests write a whole book, let LoadOpeningBook replay it, and look up
// records under keys that the test advances by hand with the same moves. A record is filed under
// the position before its move, so each lookup comes before that move is applied to the keys.
struct TokenResult {
    int16_t result;
    uint16_t move;
};

// The side matters only for castling, where the same text gives different squares: o-o is 0x0406
// (e1 to g1) for White and 0x3C3E (e8 to g8) for Black.
struct TokenCase {
    const char* name;
    std::string text;
    int16_t side;
    std::vector<TokenResult> expected;  // up to and including the final -1
};

// Reads until -1 and stores 0 as the move of every result other than 1, so that the expected lists
// need not care what the reader leaves in move.
std::vector<TokenResult> ReadAllTokens(const std::string& text, int16_t side, char* title) {
    FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    std::vector<TokenResult> results;
    for (;;) {
        uint16_t move = 0;
        int16_t result = ReadBookToken(file, move, side, title);
        results.push_back({result, result == 1 ? move : uint16_t{0}});
        // The size limit stops the loop if the reader never reports the end of the file.
        if (result == -1 || results.size() > 20) break;
    }
    std::fclose(file);
    return results;
}

constexpr uint16_t E2E4 = Mv("e2e4");
constexpr uint16_t D2D4 = Mv("d2d4");
constexpr uint16_t E7E5 = Mv("e7e5");

// A move word holds the from-square in the high byte and the to-square in the low byte, so e2e4 is
// 0x0C1C, and the bad-move mark adds 0x8000 to give 0x8C1C. A token counts only once a character
// follows it, which is why most texts end in a space or newline.
const TokenCase tokenCases[] = {
    {"coordinates", "e2e4 ", WHITE, {{1, E2E4}, {-1, 0}}},
    {"bad move mark", "e2e4? ", WHITE, {{1, 0x8C1C}, {-1, 0}}},
    {"mark drops the next character", "e2e4?xd2d4 ", WHITE, {{1, 0x8C1C}, {1, D2D4}, {-1, 0}}},
    {"trailing characters ignored", "e2e4+ ", WHITE, {{1, E2E4}, {-1, 0}}},
    {"white short castling", "o-o ", WHITE, {{1, 0x0406}, {-1, 0}}},
    {"white long castling", "o-o-o ", WHITE, {{1, 0x0402}, {-1, 0}}},
    {"black short castling", "o-o ", BLACK, {{1, 0x3C3E}, {-1, 0}}},
    {"black long castling", "o-o-o ", BLACK, {{1, 0x3C3A}, {-1, 0}}},
    {"marked castling", "o-o?\n", WHITE, {{1, 0x8406}, {-1, 0}}},
    {"newlines do not end a line", "e2e4\n\n e7e5\n", WHITE, {{1, E2E4}, {1, E7E5}, {-1, 0}}},
    {"carriage returns dropped", "e2e4\r\ne7e5\r\n", WHITE, {{1, E2E4}, {1, E7E5}, {-1, 0}}},
    {"token cut by the end of the file", "e2e4 e7e5", WHITE, {{1, E2E4}, {-1, 0}}},
    {"tab before a token ends the line", "e2e4\n\te7e5 e7e5\nd2d4 ", WHITE, {{1, E2E4}, {0, 0}, {1, D2D4}, {-1, 0}}},
    {"tab after a token separates", "e2e4\te7e5 ", WHITE, {{1, E2E4}, {1, E7E5}, {-1, 0}}},
    {"comment skips its line", "; e2e4 e7e5\nd2d4 ", WHITE, {{0, 0}, {1, D2D4}, {-1, 0}}},
    {"short token skips its line", "x e2e4\nd2d4 ", WHITE, {{0, 0}, {1, D2D4}, {-1, 0}}},
    {"short token at a line end", "e2e4 x\nd2d4 ", WHITE, {{1, E2E4}, {0, 0}, {1, D2D4}, {-1, 0}}},
    {"question mark first is a short token", "?e2e4\nd2d4 ", WHITE, {{0, 0}, {1, D2D4}, {-1, 0}}},
    {"title ends the line", "!Title e2e4\nd2d4 ", WHITE, {{0, 0}, {1, D2D4}, {-1, 0}}},
    {"overlong token keeps its start",
     "e2e4" + std::string(200, 'x') + " d2d4 ",
     WHITE,
     {{1, E2E4}, {1, D2D4}, {-1, 0}}},
};

}  // namespace

TEST(BookToken, ReadsEveryKindOfToken) {
    char title[BOOK_TITLE_SIZE] = "";
    for (const TokenCase& c : tokenCases) {
        std::vector<TokenResult> results = ReadAllTokens(c.text, c.side, title);
        // Stops on a length mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(results.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i].result, c.expected[i].result) << c.name << " token " << i;
            EXPECT_EQ(results[i].move, c.expected[i].move) << c.name << " token " << i;
        }
    }
}

TEST(BookToken, TitleIsTheWholeLineCutAt79Characters) {
    char title[BOOK_TITLE_SIZE] = "";
    ReadAllTokens("!Italian Game: Giuoco Piano\ne2e4 ", WHITE, title);
    EXPECT_STREQ(title, "!Italian Game: Giuoco Piano");
    std::string longTitle = "!" + std::string(150, 't');
    // The line has 151 characters. What does not fit in the title must still be consumed, or the
    // rest would be read as a short token before e2e4.
    std::vector<TokenResult> results = ReadAllTokens(longTitle + "\ne2e4 ", WHITE, title);
    EXPECT_EQ(std::string(title), longTitle.substr(0, 79));
    EXPECT_EQ(results[1].move, E2E4);
}

class BookCompile : public BookTest {};

// Five moves give four records because e2e4 occurs in both lines and shares one. That record
// counts 2 and keeps the reply of the first line.
TEST_F(BookCompile, FourLineExampleGivesFourRecords) {
    CompileBook("!First line\ne2e4 e7e5 g1f3\n!Second line\ne2e4 c7c5\n");
    EXPECT_EQ(bookEntryCount, 4);
    EXPECT_EQ(bookUses, BOOK_USES_FULL);
    EXPECT_EQ(bookErrorCount, 0);
    Keys start;
    const BookEntry* e4 = FindRecord(start, WHITE, E2E4);
    ASSERT_NE(e4, nullptr);
    EXPECT_EQ(e4->count, 2);
    EXPECT_EQ(e4->next, E7E5);
    EXPECT_EQ(e4->flags, WHITE);

    Keys afterE4 = start;
    afterE4.Move(WHITE, PAWN, Sq("e2"), Sq("e4"));
    const BookEntry* e5 = FindRecord(afterE4, BLACK, E7E5);
    ASSERT_NE(e5, nullptr);
    EXPECT_EQ(e5->count, 1);
    EXPECT_EQ(e5->next, Mv("g1f3"));
    EXPECT_EQ(e5->flags, BLACK | BOOK_LINE_END);

    // Still the first line: g1f3 was its last move, so it has no reply and next stays 0.
    Keys afterE5 = afterE4;
    afterE5.Move(BLACK, PAWN, Sq("e7"), Sq("e5"));
    const BookEntry* nf3 = FindRecord(afterE5, WHITE, Mv("g1f3"));
    ASSERT_NE(nf3, nullptr);
    EXPECT_EQ(nf3->next, 0);
    EXPECT_EQ(nf3->flags, WHITE | BOOK_LINE_END);

    const BookEntry* c5 = FindRecord(afterE4, BLACK, Mv("c7c5"));
    ASSERT_NE(c5, nullptr);
    EXPECT_EQ(c5->count, 1);
    EXPECT_EQ(c5->flags, BLACK);  // the end of the file ends no line
}

// The mark is part of the move word that is looked up, so e2e4 and e2e4? have separate counts and
// replies although they lead to the same position.
TEST_F(BookCompile, BadMoveIsARecordOfItsOwn) {
    CompileBook("!a\ne2e4 e7e5\n!b\ne2e4? d7d5\n");
    EXPECT_EQ(bookEntryCount, 4);
    Keys start;
    const BookEntry* good = FindRecord(start, WHITE, E2E4);
    const BookEntry* bad = FindRecord(start, WHITE, 0x8C1C);
    ASSERT_NE(good, nullptr);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(good->count, 1);
    EXPECT_EQ(bad->count, 1);
    EXPECT_EQ(bad->next, Mv("d7d5"));
    // The marked move is still played: d7d5 is recorded after e2e4.
    Keys afterE4;
    afterE4.Move(WHITE, PAWN, Sq("e2"), Sq("e4"));
    EXPECT_NE(FindRecord(afterE4, BLACK, Mv("d7d5")), nullptr);
}

// A castling token names only the king's squares, so the replay has to move the rook itself. The
// keys below move both pieces, and a lookup after castling succeeds only if the replay did the
// same.
TEST_F(BookCompile, CastlingMovesTheRooksOfBothColors) {
    // Short castling for both sides, then long castling for both sides.
    CompileBook(
        "!short\ne2e4 e7e5 g1f3 g8f6 f1c4 f8c5 o-o o-o d2d3\n"
        "!long\nd2d4 d7d5 b1c3 b8c6 c1f4 c8f5 d1d2 d8d7 o-o-o o-o-o a2a3\n");
    EXPECT_EQ(bookErrorCount, 0);
    Keys shortKeys;
    shortKeys.Move(WHITE, PAWN, Sq("e2"), Sq("e4"));
    shortKeys.Move(BLACK, PAWN, Sq("e7"), Sq("e5"));
    shortKeys.Move(WHITE, KNIGHT, Sq("g1"), Sq("f3"));
    shortKeys.Move(BLACK, KNIGHT, Sq("g8"), Sq("f6"));
    shortKeys.Move(WHITE, BISHOP, Sq("f1"), Sq("c4"));
    shortKeys.Move(BLACK, BISHOP, Sq("f8"), Sq("c5"));
    EXPECT_NE(FindRecord(shortKeys, WHITE, 0x0406), nullptr);
    shortKeys.Move(WHITE, KING, Sq("e1"), Sq("g1"));
    shortKeys.Move(WHITE, ROOK, Sq("h1"), Sq("f1"));
    // Found only if White's rook went from h1 to f1 in the replay.
    EXPECT_NE(FindRecord(shortKeys, BLACK, 0x3C3E), nullptr);
    shortKeys.Move(BLACK, KING, Sq("e8"), Sq("g8"));
    shortKeys.Move(BLACK, ROOK, Sq("h8"), Sq("f8"));
    EXPECT_NE(FindRecord(shortKeys, WHITE, Mv("d2d3")), nullptr);

    Keys longKeys;
    longKeys.Move(WHITE, PAWN, Sq("d2"), Sq("d4"));
    longKeys.Move(BLACK, PAWN, Sq("d7"), Sq("d5"));
    longKeys.Move(WHITE, KNIGHT, Sq("b1"), Sq("c3"));
    longKeys.Move(BLACK, KNIGHT, Sq("b8"), Sq("c6"));
    longKeys.Move(WHITE, BISHOP, Sq("c1"), Sq("f4"));
    longKeys.Move(BLACK, BISHOP, Sq("c8"), Sq("f5"));
    longKeys.Move(WHITE, QUEEN, Sq("d1"), Sq("d2"));
    longKeys.Move(BLACK, QUEEN, Sq("d8"), Sq("d7"));
    longKeys.Move(WHITE, KING, Sq("e1"), Sq("c1"));
    longKeys.Move(WHITE, ROOK, Sq("a1"), Sq("d1"));
    longKeys.Move(BLACK, KING, Sq("e8"), Sq("c8"));
    longKeys.Move(BLACK, ROOK, Sq("a8"), Sq("d8"));
    // This single lookup covers both long castlings, since a wrong king or rook square on either
    // side would change the keys.
    EXPECT_NE(FindRecord(longKeys, WHITE, Mv("a2a3")), nullptr);
}

// A line of one move has just that one to mark. In the line of three, d2d4 stays unmarked and
// d7d5, the last but one, carries the flag. The closing comment line is what ends the second line.
TEST_F(BookCompile, LineEndMarksTheLastTwoMovesOnly) {
    CompileBook("!one move\ne2e4\n!three moves\nd2d4 d7d5 c2c4\n; end\n");
    Keys start;
    EXPECT_EQ(FindRecord(start, WHITE, E2E4)->flags, WHITE | BOOK_LINE_END);
    EXPECT_EQ(FindRecord(start, WHITE, D2D4)->flags, WHITE);
    Keys afterD4;
    afterD4.Move(WHITE, PAWN, Sq("d2"), Sq("d4"));
    EXPECT_EQ(FindRecord(afterD4, BLACK, Mv("d7d5"))->flags, BLACK | BOOK_LINE_END);
}

// The unfinished e7e5 is dropped, and e2e4 gets no line-end flag because the end of the file does
// not close the line.
TEST_F(BookCompile, LastMoveCutByTheEndOfTheFileIsLost) {
    CompileBook("!a\ne2e4 e7e5");
    EXPECT_EQ(bookEntryCount, 1);
    Keys start;
    EXPECT_EQ(FindRecord(start, WHITE, E2E4)->flags, WHITE);
}

// The count is a single byte. If it wrapped instead of stopping, 300 lines would leave 44.
TEST_F(BookCompile, CountStopsAt255) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "!same\ne2e4 e7e5\n";
    CompileBook(text);
    EXPECT_EQ(bookEntryCount, 2);
    Keys start;
    EXPECT_EQ(FindRecord(start, WHITE, E2E4)->count, 255);
}

// Both faults raise bookErrorCount, but all four moves still get records, so the moves after a
// fault stay reachable under the keys the replay arrived at.
TEST_F(BookCompile, MovesThatDoNotFitAreCountedAndStillPlayed) {
    // e3e4 starts from an empty square; d1d2 then takes White's own pawn.
    CompileBook("!bad\ne3e4 e7e5 d1d2 d7d5\n");
    EXPECT_EQ(bookErrorCount, 2);
    EXPECT_EQ(bookEntryCount, 4);
    Keys keys;  // the empty from-square moved nothing
    keys.Move(BLACK, PAWN, Sq("e7"), Sq("e5"));
    // Nothing checks the color of the piece taken, so a black pawn's code goes into the keys for
    // d2 and the white pawn's code stays in.
    keys.Toggle(BLACK, PAWN, Sq("d2"));  // the replay takes the piece as the opponent's
    keys.Move(WHITE, QUEEN, Sq("d1"), Sq("d2"));
    EXPECT_NE(FindRecord(keys, BLACK, Mv("d7d5")), nullptr);
}

// The replay runs on the game's own board, so it has to put back the start position, whose keys
// are zero.
TEST_F(BookCompile, BoardIsTheStartPositionAfterwards) {
    CompileBook("!a\ne2e4 e7e5 g1f3 b8c6 f1b5\n");
    for (int s = 0; s < 64; ++s) {
        EXPECT_EQ(game.board[s], initialBoard[s]) << s;
        EXPECT_EQ(game.color[s], initialColor[s]) << s;
    }
    EXPECT_EQ(game.hashKey, 0u);
    EXPECT_EQ(game.hashLock, 0u);
}

TEST_F(BookCompile, FullTableKeepsCompilingWithoutNewRecords) {
    // Lines of four pawn moves on distinct files give more than BOOK_SIZE
    // different records; the table fills and compiling goes on.
    const char* whiteMoves[] = {"a2a3", "b2b3", "c2c3", "d2d3", "e2e3", "f2f3", "g2g3", "h2h3",
                                "a2a4", "b2b4", "c2c4", "d2d4", "e2e4", "f2f4", "g2g4", "h2h4"};
    const char* blackMoves[] = {"a7a6", "b7b6", "c7c6", "d7d6", "e7e6", "f7f6", "g7g6", "h7h6",
                                "a7a5", "b7b5", "c7c5", "d7d5", "e7e5", "f7f5", "g7g5", "h7h5"};
    std::string text;
    int lines = 0;
    constexpr int LINES = 18000;  // some hundred more than fill the table
    // The nested loops could give 16 * 16 * 14 * 14 = 50176 lines. They stop at 18000, while w1 is
    // still at f2f3, so no generated line opens with e2e4.
    for (int w1 = 0; w1 < 16 && lines < LINES; ++w1)
        for (int b1 = 0; b1 < 16 && lines < LINES; ++b1)
            for (int w2 = 0; w2 < 16 && lines < LINES; ++w2)
                for (int b2 = 0; b2 < 16 && lines < LINES; ++b2) {
                    // Two moves by one side on the same file would clash: after a2a3, a2a4 starts
                    // from an empty square and would raise bookErrorCount.
                    if (w1 % 8 == w2 % 8 || b1 % 8 == b2 % 8) continue;
                    // The comment line after each line of moves ends it; a newline alone does not.
                    text += std::string(whiteMoves[w1]) + " " + blackMoves[b1] + " " + whiteMoves[w2] + " " +
                            blackMoves[b2] + "\n;\n";
                    ++lines;
                }
    CompileBook(text + "!last\ne2e4\n;\n");
    EXPECT_EQ(bookEntryCount, BOOK_SIZE);
    EXPECT_EQ(bookErrorCount, 0);
    Keys start;
    // a2a3 opens 16 * 196 = 3136 lines, far beyond the limit of the count.
    EXPECT_EQ(FindRecord(start, WHITE, Mv("a2a3"))->count, 255);
    EXPECT_EQ(FindRecord(start, WHITE, E2E4), nullptr);  // arrived after the table filled

    // A position the book lacks is looked up without end in a full table.
    Keys unknown;
    unknown.Move(WHITE, KNIGHT, Sq("g1"), Sq("f3"));
    EXPECT_EQ(FindBookRecord(unknown.key, unknown.lock, BLACK, Mv("g8f6")), -1);
}
