// Our own opening book, data/zembrook.boo: it compiles cleanly, every line
// is legal for the program's move generator, and every position of a line
// played in a game is found in the compiled table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/attack.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "book/book.h"
#include "core/game_state.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/book/book_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Checks the shipped text book by playing it. ReadBookLines splits the text into lines of moves,
// and PlayLine plays each line in a new game, where every move must have a record under the game's
// own keys, come from the move generator and leave the mover's king unattacked. The compiled table
// is global, so CompileBook must run before PlayLine. The last test gives the checker faulty lines
// to prove that it reports them.
constexpr int MIN_LINE_MOVES = 8;
constexpr int MAX_LINE_MOVES = 20;
constexpr int16_t LINE_PLY = 1;  // the replay generates at the root ply

struct BookLine {
    std::string title;
    std::vector<uint16_t> moves;
};

// The fixture changes into a scratch directory, so the path is built from the source directory and
// not from the current one.
const std::string BOOK_SOURCE = std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.boo";

// The book's lines as the program's own token reader splits them.
std::vector<BookLine> ReadBookLines(const char* fileName) {
    std::vector<BookLine> lines;
    FILE* file = std::fopen(fileName, "r");
    // An unreadable file gives no lines, which the callers notice by checking the number of lines.
    if (file == nullptr) return lines;
    char title[BOOK_TITLE_SIZE] = "";
    BookLine current;
    int16_t side = WHITE;
    for (;;) {
        uint16_t move = 0;
        int16_t result = ReadBookToken(file, move, side, title);
        if (result == 1) {
            // The title is copied at the first move, since the reader reuses the buffer for the
            // next title.
            if (current.moves.empty()) current.title = title;
            current.moves.push_back(move);
            side ^= 1;
            continue;
        }
        // Titles and comments also return 0, so a result without moves before it is no line. This
        // comes before the test for -1, which keeps a last line that only the end of the file
        // closes.
        if (!current.moves.empty()) lines.push_back(current);
        current = BookLine{};
        side = WHITE;
        if (result == -1) break;
    }
    std::fclose(file);
    return lines;
}

// The generated move with the book move's squares, or -1.
int FindGeneratedMove(uint16_t move) {
    // The generator knows no bad-move mark, so 0x8C1C has to be compared as 0x0C1C.
    uint16_t squares = move & ~BOOK_BAD_MOVE;
    for (int i = game.treeStart[LINE_PLY]; i < game.treeStart[LINE_PLY + 1]; ++i)
        if (MoveWord(game.moveTree[i]) == squares) return i;
    return -1;
}

// Plays the line in a new game, looking up each position in the compiled
// book first; returns an empty text or what went wrong.
std::string PlayLine(const BookLine& line) {
    StartQuietGame(game);
    int16_t side = WHITE;
    for (size_t n = 0; n < line.moves.size(); ++n) {
        const std::string where = line.title + ", move " + std::to_string(n + 1);
        uint16_t move = line.moves[n];
        // Looked up with the mark still on, because a marked move has a record of its own.
        int record = FindBookRecord(game.hashKey, game.hashLock, side, move);
        // The lookup can also return a free slot, which a count of 0 gives away.
        if (record < 0 || openingBook[record].count == 0) return where + ": no book record in the game's position";
        // Every move reuses the same stretch of the move tree, so the list starts at 0 again.
        game.treeStart[LINE_PLY] = 0;
        GenerateMoves(game, side, LINE_PLY);
        int index = FindGeneratedMove(move);
        if (index < 0) return where + ": not a move of the generator";
        MoveNode node = game.moveTree[index];
        if (node.flags & (MOVE_EN_PASSANT | MOVE_PROMOTION))
            return where + ": en passant or promotion, which the book replay does not know";
        MoveUndo undo;
        int16_t change = 0;
        MakeMove(game, side, node, undo, change);
        // The generator also returns moves that leave the king in check, so this is tested after
        // the move and before side changes.
        if (SquareAttacked(game, game.pieceList[side][0], side ^ 1)) return where + ": leaves the king attacked";
        side ^= 1;
    }
    return "";
}

}  // namespace

class OurBook : public BookTest {};

TEST_F(OurBook, CompilesWithoutMovesThatDoNotFit) {
    CompileBook(ReadFile(BOOK_SOURCE.c_str()));
    EXPECT_EQ(bookErrorCount, 0);
    EXPECT_GT(bookEntryCount, 0);
    // A full table would drop new records without raising bookErrorCount.
    EXPECT_LT(bookEntryCount, BOOK_SIZE);
    EXPECT_EQ(bookUses, BOOK_USES_FULL);
    RecordProperty("bookEntryCount", bookEntryCount);
}

TEST_F(OurBook, EveryLineIsLegalAndFoundInPlay) {
    std::vector<BookLine> lines = ReadBookLines(BOOK_SOURCE.c_str());
    // Without this, an empty list would skip the loop and pass.
    ASSERT_GE(lines.size(), 300u);
    CompileBook(ReadFile(BOOK_SOURCE.c_str()));
    for (const BookLine& line : lines) {
        EXPECT_GE(line.moves.size(), static_cast<size_t>(MIN_LINE_MOVES)) << line.title;
        EXPECT_LE(line.moves.size(), static_cast<size_t>(MAX_LINE_MOVES)) << line.title;
        EXPECT_EQ(PlayLine(line), "");
    }
}

// Each line breaks one rule, and the text must name the exact move. The replay records such moves
// without checking them, so PlayLine gets past the record lookup and reaches the check meant for
// that fault.
TEST_F(OurBook, CheckerNamesTheLineAndMoveOfAFault) {
    const char* text =
        "!castling through a piece\ne2e4 e7e5 g1f3 b8c6 o-o\n"
        "!blocked pawn\ne2e4 e7e5 e4e5 d7d5\n"
        "!king into check\ne2e4 f7f5 d1h5 e8f7\n"
        "!en passant\ne2e4 a7a6 e4e5 d7d5 e5d6\n;\n";
    CompileBook(text);
    std::vector<BookLine> lines = ReadBookLines(BOOK_TEXT_FILE);
    ASSERT_EQ(lines.size(), 4u);
    const char* expected[] = {
        "castling through a piece, move 5: not a move of the generator",
        "blocked pawn, move 3: not a move of the generator",
        "king into check, move 4: leaves the king attacked",
        "en passant, move 5: en passant or promotion, which the book replay does not know",
    };
    // Titles keep their exclamation mark, so it is put before each expected text.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(PlayLine(lines[i]), std::string("!") + expected[i]);
}
