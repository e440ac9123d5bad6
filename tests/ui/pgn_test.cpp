// Games in PGN: texts that read and write back unchanged, what the reader
// passes over, what it refuses (keeping the game in progress), and what the
// writer makes of games that did not start at the start position.
#include "ui/pgn.h"
#include "search/search.h"
#include "ui/loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>

#include "board/fen.h"
#include "book/book.h"
#include "tests/board/board_helpers.h"
#include "tests/ui/screen_reading.h"
#include "ui/commands.h"
#include "ui/fen_commands.h"
#include "ui/game_files.h"
#include "ui/notation.h"

namespace {

constexpr int64_t NOON_OF_1_JANUARY_1970 = 12 * 3600;  // the same date in every time zone
const char* const BARE_KINGS = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";

// The answer typed at the file-name prompt, then the command.
void Answer(const std::string& name, void (*command)()) {
    platform::PushText((name + "\n").c_str());
    command();
}

// Writes the game as PGN into a file that is not there yet (pgn adds a
// game at the end of an existing one).
void SavePgnAnew(const std::string& name) {
    std::remove(name.c_str());
    Answer(name, SavePgnGame);
}

// What the writer writes for a game whose last move the computer made (the
// user plays the side to move): the seven tags, SetUp and FEN when the game
// starts from a FEN, the movetext.
std::string WrittenPgn(const char* fen, const char* result, int16_t userSide, const std::string& movetext) {
    const char* white = userSide == WHITE ? "?" : "Zembrook";
    const char* black = userSide == BLACK ? "?" : "Zembrook";
    std::string text = std::string("[Event \"?\"]\n[Site \"?\"]\n[Date \"1970.01.01\"]\n[Round \"-\"]\n") +
                       "[White \"" + white + "\"]\n[Black \"" + black + "\"]\n[Result \"" + result + "\"]\n";
    if (fen) text += std::string("[SetUp \"1\"]\n[FEN \"") + fen + "\"]\n";
    return text + "\n" + movetext + "\n\n";
}

// The position and the record that a loaded game must give.
struct GameState {
    int16_t board[64], color[64], squareMoveCount[64], hasCastled[2];
    int16_t gameCount, opponentColor, computerColor;
    int16_t moves[GAME_RECORD_SIZE], moveFlags[GAME_RECORD_SIZE], captured[GAME_RECORD_SIZE];

    static GameState Take() {
        GameState s{};
        std::memcpy(s.board, game.board, sizeof s.board);
        std::memcpy(s.color, game.color, sizeof s.color);
        std::memcpy(s.squareMoveCount, game.squareMoveCount, sizeof s.squareMoveCount);
        std::memcpy(s.hasCastled, game.hasCastled, sizeof s.hasCastled);
        s.gameCount = game.gameCount;
        s.opponentColor = ::opponentColor;
        s.computerColor = ::computerColor;
        for (int i = 1; i <= game.gameCount; i++) {
            s.moves[i] = game.gameRecord[i].move;
            s.moveFlags[i] = game.gameRecord[i].flags;
            s.captured[i] = game.gameRecord[i].capturedKind;
        }
        return s;
    }
    std::string DiffersFrom(const GameState& o) const {
        std::string out;
        if (std::memcmp(game.board, o.board, sizeof game.board) || std::memcmp(game.color, o.color, sizeof game.color))
            out += "board ";
        if (std::memcmp(game.squareMoveCount, o.squareMoveCount, sizeof game.squareMoveCount))
            out += "squareMoveCount ";
        if (std::memcmp(game.hasCastled, o.hasCastled, sizeof game.hasCastled)) out += "hasCastled ";
        if (game.gameCount != o.gameCount) return out + "gameCount";
        if (opponentColor != o.opponentColor || computerColor != o.computerColor) out += "colours ";
        for (int i = 1; i <= game.gameCount; i++)
            if (moves[i] != o.moves[i] || moveFlags[i] != o.moveFlags[i] || captured[i] != o.captured[i])
                out += "ply " + std::to_string(i) + " ";
        return out;
    }
};

class Pgn : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        platform::SetCalendarSeconds(NOON_OF_1_JANUARY_1970);
    }
};

struct RoundTrip {
    const char* what;
    const char* fen;                           // null: the start position
    std::initializer_list<const char*> moves;  // the same game in coordinates
    const char* movetext;
    const char* result;
};

const RoundTrip ROUND_TRIPS[] = {
    {"promotions of every kind, with check marks",
     "4k3/PPP3PP/8/8/8/8/8/4K3 w - - 0 1",
     {"a7a8q", "e8d7", "b7b8n", "d7c7", "g7g8r", "c7b6", "h7h8b"},
     "1. a8=Q+ Kd7 2. b8=N+ Kxc7 3. g8=R Kb6 4. h8=B *",
     "*"},
    {"both castlings, disambiguation by file",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"e1g1", "e8c8", "f1d1", "d8d1", "a1d1"},
     "1. O-O O-O-O 2. Rfd1 Rxd1+ 3. Rxd1 *",
     "*"},
    {"disambiguation by rank and by both",
     "4k3/8/8/7R/8/Q7/8/Q1Q1K2R w - - 0 1",
     {"h1h3", "e8d7", "a1b2", "d7e6"},
     "1. R1h3 Kd7 2. Qa1b2 Ke6 *",
     "*"},
    {"en passant and a check",
     nullptr,
     {"e2e4", "g8f6", "e4e5", "d7d5", "e5d6", "e7e6", "f1b5", "c7c6", "d1e2"},
     "1. e4 Nf6 2. e5 d5 3. exd6 e6 4. Bb5+ c6 5. Qe2 *",
     "*"},
    {"mate", nullptr, {"f2f3", "e7e5", "g2g4", "d8h4"}, "1. f3 e5 2. g4 Qh4# 0-1", "0-1"},
    {"a game from a FEN with Black to move",
     "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
     {"e8g8", "e1c1"},
     "1... O-O 2. O-O-O *",
     "*"},
    {"a game from a FEN with its move counters and an en-passant square",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 30",
     {"e5d6", "e8d7"},
     "30. exd6 Kd7 *",
     "*"},
    {"a game from a FEN numbered from Black's move",
     "4k3/8/8/8/8/8/4P3/4K3 b - - 7 41",
     {"e8f7", "e2e4"},
     "41... Kf7 42. e4 *",
     "*"},
    {"promotions by Black, capturing",
     "4k3/8/8/8/8/8/1p4p1/R3K2R b KQ - 0 1",
     {"b2a1q", "e1e2", "g2h1n"},
     "1... bxa1=Q+ 2. Ke2 gxh1=N *",
     "*"},
};

// Each text reads to the game played in coordinates, and the writer gives
// back the same text.
TEST_F(Pgn, TextsReadToTheirGameAndWriteBackUnchanged) {
    for (const RoundTrip& c : ROUND_TRIPS) {
        const int16_t first = SetupTestPosition(c.fen ? c.fen : START_FEN);
        const int16_t toMove = board_test::PlayMoves(c.moves, first);
        opponentColor = toMove;
        computerColor = static_cast<int16_t>(toMove ^ 1);
        const GameState played = GameState::Take();

        StartInterfaceTest(BARE_KINGS);
        const std::string text = WrittenPgn(c.fen, c.result, toMove, c.movetext);
        WriteFile("game.pgn", text);
        Answer("game.pgn", LoadGame);
        EXPECT_EQ(GameState::Take().DiffersFrom(played), "") << c.what << ": " << StatusLine();
        EXPECT_EQ(flags.fromStartPosition, c.fen ? 0 : 1) << c.what;
        EXPECT_EQ(bookUses, c.fen ? 0 : BOOK_USES_FULL) << c.what;

        SavePgnAnew("again.pgn");
        EXPECT_EQ(StatusLine(), Message(MSG_SAVED)) << c.what;
        EXPECT_EQ(ReadFile("again.pgn"), text) << c.what;
    }
}

// Comments, annotation glyphs, variations, escaped lines and move numbers
// written onto their moves are passed over; the tags are kept (an escaped
// quote in a value read and written back as one) and the result follows
// from the game.
TEST_F(Pgn, TheMainLineIsReadPastEverythingElse) {
    const std::string annotated =
        "\xEF\xBB\xBF% written by another program\n"
        "[Event \"Club \\\"night\\\" [2]\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n[ECO \"C60\"]\n\n"
        "{A game with notes.} 1.e4 $1 e5 (1... c5 2. Nf3 (2. c3 {Alapin; (not here)}) d6)\n"
        "2. Nf3!? Nc6 ; a comment to the end of the line (\n"
        "3. Bb5 a6 {The Morphy defence} 4. Ba4 ! Nf6 5. O-O 1-0\n"
        "\n[Event \"The next game\"]\n\n1. d4 d5 *\n";
    WriteFile("notes.pgn", annotated);
    Answer("notes.pgn", LoadGame);
    ASSERT_EQ(game.gameCount, 9) << StatusLine();
    EXPECT_EQ(game.board[Sq("g1")], KING);
    EXPECT_EQ(game.board[Sq("f6")], KNIGHT);
    SavePgnAnew("clean.pgn");
    EXPECT_EQ(ReadFile("clean.pgn"),
              "[Event \"Club \\\"night\\\" [2]\"]\n[Site \"?\"]\n[Date \"1970.01.01\"]\n[Round \"-\"]\n"
              "[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n[ECO \"C60\"]\n\n"
              "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O *\n\n");
}

// A game that cannot be played is refused with the reason on the status
// line; the game in progress stays as it was, colours and book included.
TEST_F(Pgn, AGameThatCannotBePlayedIsRefusedAndTheGameGoesOn) {
    const std::string twoKnights = "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1\"]\n\n";
    const std::string longToken(40, 'x');
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"an illegal move", "1. e4 e5 2. Ke3 *", std::string(Message(MSG_PGN_MOVE_REFUSED)) + "2. Ke3"},
        {"a move of Black", "1. e4 e5 2. Ke2 Kf9 *", std::string(Message(MSG_PGN_MOVE_REFUSED)) + "2... Kf9"},
        {"an ambiguous move", twoKnights + "1. Nd2 *", std::string(Message(MSG_PGN_MOVE_REFUSED)) + "1. Nd2"},
        {"a word that is no move", "1. e4 e5 2. hello", std::string(Message(MSG_PGN_MOVE_REFUSED)) + "2. hello"},
        {"a move after a FEN, by the FEN's numbers",
         "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 3 30\"]\n\n30... Kd7 31. e5 *",
         std::string(Message(MSG_PGN_MOVE_REFUSED)) + "31. e5"},
        {"a null move", "1. e4 -- 2. d4", std::string(Message(MSG_PGN_MOVE_REFUSED)) + "1... --"},
        {"an overlong word, cut", "1. Nf3" + longToken, std::string(Message(MSG_PGN_MOVE_REFUSED)) + "1. Nf3xxxxxxx"},
        {"a FEN whose side not to move is in check",
         "[SetUp \"1\"]\n[FEN \"4k2R/8/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. Kd2 *", Message(MSG_PGN_TAG_REFUSED)},
        {"a FEN that does not read", "[SetUp \"1\"]\n[FEN \"4k3/8/8 w - -\"]\n\n*", Message(MSG_PGN_TAG_REFUSED)},
        {"a FEN tag without its closing quote", "[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1]\n\n1. Kd2 *",
         Message(MSG_PGN_TAG_REFUSED)},
        {"SetUp without a FEN", "[SetUp \"1\"]\n\n1. e4 *", Message(MSG_PGN_TAG_REFUSED)},
        // A file cut inside its tags, or holding tags only: it used to replace the game by a new one.
        {"a tag's opening bracket only", "[", Message(MSG_PGN_TAG_REFUSED)},
        {"cut in a tag's name", "[Event \"x\"]\n[Si", Message(MSG_PGN_TAG_REFUSED)},
        {"cut in a tag's value", "[Event \"x\"]\n[Site \"Lon", Message(MSG_PGN_TAG_REFUSED)},
        {"cut before a tag's bracket", "[Event \"x\"]\n[Site \"London\"", Message(MSG_PGN_TAG_REFUSED)},
        {"a tag cut at its line end", "[Event \"x\n\"]\n\n1. e4 *", Message(MSG_PGN_TAG_REFUSED)},
        {"whole tags and nothing else", "[Event \"x\"]\n[Site \"London\"]\n", Message(MSG_GAME_FILE_UNREADABLE)},
        {"whole tags and a comment", "[Event \"x\"]\n\n{ no moves }\n", Message(MSG_GAME_FILE_UNREADABLE)},
    };
    for (const auto& c : cases) {
        StartInterfaceTest("4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
        board_test::PlayMoves({"e8d8", "e2e4"}, BLACK);
        opponentColor = BLACK;
        computerColor = WHITE;
        flags.fromStartPosition = 0;
        bookUses = 0;
        const GameState before = GameState::Take();
        WriteFile("bad.pgn", c.text);
        Answer("bad.pgn", LoadGame);
        EXPECT_EQ(StatusLine(), c.shown) << c.what;
        EXPECT_EQ(GameState::Take().DiffersFrom(before), "") << c.what;
        EXPECT_EQ(bookUses, 0) << c.what;
        EXPECT_EQ(flags.fromStartPosition, 0) << c.what;
    }
}

// Knight moves there and back: any number of plies without a game end.
std::string KnightShuffle(int plies) {
    const char* moves[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    std::string text;
    for (int i = 0; i < plies; i++) {
        if (i % 2 == 0) text += std::to_string(i / 2 + 1) + ". ";
        text += std::string(moves[i % 4]) + " ";
    }
    return text + "*";
}

TEST_F(Pgn, AGameFillsTheRecordAtMostToTheGameLengthLimit) {
    WriteFile("limit.pgn", KnightShuffle(MAX_GAME_PLIES));
    Answer("limit.pgn", LoadGame);
    EXPECT_EQ(game.gameCount, MAX_GAME_PLIES);

    StartInterfaceTest();
    WriteFile("over.pgn", KnightShuffle(MAX_GAME_PLIES + 1));
    Answer("over.pgn", LoadGame);
    EXPECT_EQ(StatusLine(), Message(MSG_PGN_TOO_LONG));
    EXPECT_EQ(game.gameCount, 0);
}

TEST_F(Pgn, MovetextLinesStayWithinSeventyNineCharacters) {
    WriteFile("long.pgn", KnightShuffle(120));
    Answer("long.pgn", LoadGame);
    ASSERT_EQ(game.gameCount, 120);
    SavePgnAnew("long-again.pgn");
    std::istringstream lines(ReadFile("long-again.pgn"));
    std::string line, movetext;
    int longest = 0;
    while (std::getline(lines, line)) {
        longest = std::max(longest, static_cast<int>(line.size()));
        if (!line.empty() && line[0] != '[') movetext += (movetext.empty() ? "" : " ") + line;
    }
    EXPECT_LE(longest, 79);
    EXPECT_GT(longest, 70);
    EXPECT_EQ(movetext, KnightShuffle(120));
}

// The file's first characters decide: a tag or a move number is PGN, the
// program's own game files are not.
TEST_F(Pgn, FilesStartingWithATagOrAMoveNumberAreReadAsPgn) {
    const struct {
        const char* text;
        bool pgn;
    } cases[] = {
        {"[Event \"x\"]\n", true},
        {"\n\n  1. e4 *", true},
        {"12... Nf6", true},
        {"\xEF\xBB\xBF[Site \"y\"]", true},
        {"%escape\n[Round \"1\"]", true},
        {"{opening comment}\n1. d4 d5 *", true},
        {"; a line comment\n{and one in braces} [Event \"x\"]", true},
        {"{a comment and nothing else}", false},
        {"e4 e5", false},
        {"12 is no move number", false},
        {"", false},
        {"Black: computer  White: You  0 is the fifty-move base\n", false},
    };
    for (const auto& c : cases) {
        WriteFile("start.txt", c.text);
        std::FILE* file = std::fopen("start.txt", "r");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(StartsAsPgn(file), c.pgn) << c.text;
        EXPECT_EQ(std::ftell(file), 0) << c.text;  // read from the start again
        std::fclose(file);
    }
}

// The user mates the computer: the side to move on the board is the
// computer's, though the user is still at the prompt.
TEST_F(Pgn, TheResultFollowsFromTheFinalPosition) {
    const struct {
        const char* what;
        const char* fen;
        const char* move;
        const char* result;
        const char* movetext;
    } cases[] = {
        {"the user mates", "6k1/5ppp/8/8/8/8/8/3R2K1 w - - 0 1", "Rd8", "1-0", "1. Rd8# 1-0"},
        {"the user stalemates", "k7/8/8/8/8/8/2Q5/7K w - - 0 1", "Qc7", "1/2-1/2", "1. Qc7 1/2-1/2"},
        {"the game goes on", "k7/8/8/8/8/8/2Q5/7K w - - 0 1", "Qc6+", "*", "1. Qc6+ *"},
    };
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        int16_t move = 0;
        move = PlayTypedMove(c.move);
        ASSERT_NE(move, 0) << c.what;
        SavePgnAnew("result.pgn");
        EXPECT_EQ(ReadFile("result.pgn"), WrittenPgn(c.fen, c.result, WHITE, c.movetext)) << c.what;
    }
    // A draw the program declared.
    StartInterfaceTest();
    board_test::PlayMoves({"g1f3"});
    game.gameRecord[game.gameCount].flags |= MOVE_DRAW;
    SavePgnAnew("draw.pgn");
    EXPECT_NE(ReadFile("draw.pgn").find("[Result \"1/2-1/2\"]"), std::string::npos);
    EXPECT_NE(ReadFile("draw.pgn").find("1. Nf3 1/2-1/2\n"), std::string::npos);
}

// A game loaded from a game file has its record but was never replayed: the
// writer walks the record back to the start position of the saved game.
TEST_F(Pgn, AGameReadFromAGameFileIsWrittenFromWhereItStarted) {
    const char* start = "r3k3/3p3P/8/4P3/8/8/8/4K3 b q - 0 1";
    StartInterfaceTest(start);
    board_test::PlayMoves({"d7d5", "e5d6", "e8c8", "h7h8q"}, BLACK);
    opponentColor = BLACK;
    computerColor = WHITE;
    Answer("walk.sav", SaveGame);
    StartInterfaceTest();
    Answer("walk.sav", LoadGame);
    ASSERT_EQ(game.gameCount, 4);
    SavePgnAnew("walk.pgn");
    EXPECT_EQ(ReadFile("walk.pgn"), WrittenPgn(start, "*", BLACK, "1... d5 2. exd6 O-O-O 3. h8=Q *"));
}

// A record that does not fit the board is written from where it stops
// fitting; one that fits but does not replay gives the position alone.
TEST_F(Pgn, ARecordThatDoesNotFitTheBoardIsWrittenAsFarAsItFits) {
    board_test::PlayMoves({"e2e4", "e7e5", "g1f3"});
    opponentColor = BLACK;
    computerColor = WHITE;
    game.gameRecord[1].move = MoveWord(Sq("d2"), Sq("d4"));  // no pawn stands on d4
    SavePgnAnew("part.pgn");
    EXPECT_EQ(ReadFile("part.pgn"),
              WrittenPgn("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", "*", BLACK, "1... e5 2. Nf3 *"));

    StartInterfaceTest();
    board_test::PlayMoves({"e2e4"});
    opponentColor = BLACK;
    computerColor = WHITE;
    game.gameRecord[1].move = MoveWord(Sq("d3"), Sq("e4"));  // fits, but a pawn cannot go so
    char now[128];
    WriteFen(game, BLACK, now, sizeof now);
    SavePgnAnew("none.pgn");
    EXPECT_EQ(ReadFile("none.pgn"), WrittenPgn(now, "*", BLACK, "*"));
}

TEST_F(Pgn, WritingNamesTheDefaultFileOrSaysWhenItCannot) {
    std::remove(Message(MSG_DEFAULT_PGN_FILE));
    Answer("", SavePgnGame);
    EXPECT_EQ(StatusLine(), Message(MSG_SAVED));
    EXPECT_EQ(ReadFile(Message(MSG_DEFAULT_PGN_FILE)), WrittenPgn(nullptr, "*", WHITE, "*"));
    Answer("no-such-directory/game.pgn", SavePgnGame);
    EXPECT_EQ(StatusLine(), Message(MSG_SAVE_FAILED));
}

// A game read from a PGN file keeps its tags: the roster's values, and the
// others after Result (and SetUp and FEN), in the order read. A new game has
// the program's own again.
TEST_F(Pgn, AGameReadFromAPgnFileWritesItsTagsBack) {
    WriteFile("tagged.pgn",
              "[Event \"Club final\"]\n[Site \"Kiel\"]\n[Date \"2024.05.01\"]\n[Round \"3\"]\n"
              "[White \"Anna\"]\n[Black \"Ben\"]\n[Result \"*\"]\n[ECO \"C20\"]\n[WhiteElo \"1800\"]\n\n"
              "1. e4 e5 *\n");
    Answer("tagged.pgn", LoadGame);
    ASSERT_EQ(game.gameCount, 2) << StatusLine();
    SavePgnAnew("tagged-again.pgn");
    EXPECT_EQ(ReadFile("tagged-again.pgn"),
              "[Event \"Club final\"]\n[Site \"Kiel\"]\n[Date \"2024.05.01\"]\n[Round \"3\"]\n"
              "[White \"Anna\"]\n[Black \"Ben\"]\n[Result \"*\"]\n[ECO \"C20\"]\n[WhiteElo \"1800\"]\n\n"
              "1. e4 e5 *\n\n");
    platform::PushText((std::string(Message(MSG_KEYWORD_NEW)) + "\n" + Message(MSG_KEYWORD_QUIT) + "\n").c_str());
    ReadCommand();
    SavePgnAnew("new.pgn");
    EXPECT_EQ(ReadFile("new.pgn"), WrittenPgn(nullptr, "*", WHITE, "*"));
}

// pgn to an existing PGN file adds the game at its end, after a blank line;
// a file that holds something else is replaced only when the user says yes.
TEST_F(Pgn, WritingToAnExistingPgnFileAddsTheGameAtItsEnd) {
    const std::string first = "[Event \"Old\"]\n\n1. d4 *";  // no line feed at its end
    WriteFile("base.pgn", first);
    Answer("base.pgn", SavePgnGame);
    EXPECT_EQ(StatusLine(), Message(MSG_SAVED));
    const std::string game = WrittenPgn(nullptr, "*", WHITE, "*");
    EXPECT_EQ(ReadFile("base.pgn"), first + "\n\n" + game);
    Answer("base.pgn", SavePgnGame);
    EXPECT_EQ(ReadFile("base.pgn"), first + "\n\n" + game + game);

    WriteFile("notes.txt", "my notes\n");
    platform::PushText("notes.txt\nno\n");
    SavePgnGame();
    EXPECT_EQ(StatusLine(), Message(MSG_FILE_KEPT));
    EXPECT_EQ(ReadFile("notes.txt"), "my notes\n");
}

// Runs the user's turns on the typed lines until they are used up; the
// last line must end a turn (a move in force mode, or quit).
void Type(const std::string& lines) {
    platform::PushText(lines.c_str());
    while (platform::KeyWaiting()) ReadCommand();
}

// Castling with capitals, captures with "x", en passant and a promotion with
// "=Q" typed in force mode from a FEN typed at its prompt; the game written
// with pgn reads back with load to the same position and record.
TEST_F(Pgn, AGamePlayedAtTheKeyboardReadsBackAsItWas) {
    const char* fen = "r3k2r/P7/8/8/3p4/8/4P3/R3K2R w KQkq - 0 1";
    const std::string quit = std::string(Message(MSG_KEYWORD_QUIT)) + "\n";
    const std::string force = std::string(Message(MSG_KEYWORD_FORCE)) + "\n";
    Type(std::string(Message(MSG_KEYWORD_SET_FEN)) + "\n" + fen + "\n" + force +
         "O-O\nO-O-O\ne4\ndxe3\na8=Q+\nKd7\nQxd8+\nKxd8\n");
    ASSERT_EQ(game.gameCount, 8) << StatusLine();
    EXPECT_EQ(game.board[Sq("d8")], KING);
    EXPECT_EQ(game.board[Sq("e3")], PAWN);
    EXPECT_EQ(game.hasCastled[WHITE] + game.hasCastled[BLACK], 2);
    const GameState played = GameState::Take();

    // Force mode off first: quitting in force mode would hand the colours over.
    std::remove("game.pgn");
    Type(force + Message(MSG_KEYWORD_PGN) + "\ngame.pgn\n" + quit);
    EXPECT_EQ(StatusLine(), Message(MSG_SAVED));
    EXPECT_EQ(ReadFile("game.pgn"),
              WrittenPgn(fen, "*", WHITE, "1. O-O O-O-O 2. e4 dxe3 3. a8=Q+ Kd7 4. Qxd8+ Kxd8 *"));

    Type(std::string(Message(MSG_KEYWORD_NEW)) + "\n" + Message(MSG_KEYWORD_LOAD) + "\ngame.pgn\n" + quit);
    EXPECT_EQ(GameState::Take().DiffersFrom(played), "");
}

}  // namespace
