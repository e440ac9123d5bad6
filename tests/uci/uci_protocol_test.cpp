// The engine protocol end to end: zembrook-uci driven through pipes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/legal_moves.h"
#include "board/long_algebraic.h"
#include "search/search.h"
#include "tests/support/engine_process.h"
#include "tests/support/test_support.h"
#include "uci/io.h"
#include "uci/position.h"

namespace {

// Bounds on waiting for an answer, generous enough for the sanitizer build;
// they only keep a broken engine from hanging the tests.
constexpr int64_t ANSWER_TIMEOUT_MS = 60000;
// Ten times the longest movetime tested under it (500 ms), so a slow machine passes but a search
// that ignores its limit does not.
constexpr int64_t MOVE_TIME_BOUND_MS = 5000;
// A search stopped by a small limit, or by stop, answers well within this on
// a slow, loaded machine; the fault it guards against is a search that never ends.
constexpr int64_t EARLY_STOP_BOUND_MS = 15000;
// An answer that must come while the engine is still busy.
constexpr int64_t BUSY_ANSWER_BOUND_MS = 10000;

// The macro must expand to a string literal, since it is joined to the file name at compile time.
const std::string ENGINE_PATH = ZEMBROOK_BINARY_DIR "/zembrook-uci";

using Clock = std::chrono::steady_clock;

// Held at zero once the deadline has passed, so that the reader is never handed a negative wait.
// Callers work it out anew before each read, which makes one deadline cover a whole series of
// lines.
int64_t MillisecondsLeft(Clock::time_point deadline) {
    return std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

// Counts from zero: word 1 of "bestmove e2e4" is "e2e4", and word 2 of "info depth 5" is "5". A
// line with too few words gives an empty string, so a short answer fails a comparison instead of
// breaking the test.
std::string Word(const std::string& line, size_t n) {
    std::istringstream words(line);
    std::string word;
    for (size_t i = 0; i <= n; i++)
        if (!(words >> word)) return "";
    return word;
}

// The pv's first move of an info line, or empty.
std::string PvFirstMove(const std::string& line) {
    // The spaces on both sides keep a word that merely ends in pv, such as multipv, from matching.
    // The 4 skips the length of the search text.
    size_t at = line.find(" pv ");
    return at == std::string::npos ? "" : Word(line.substr(at + 4), 0);
}

// The last of the lines that starts with prefix, or empty.
std::string LastLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    // Searches from the end, so that with several matches the newest wins.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (line->compare(0, prefix.size(), prefix) == 0) return *line;
    return "";
}

bool LegalIn(const char* fen, const std::string& move) {
    int16_t side = SetupTestPosition(fen);
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    return FindMoveByText(legal, move.c_str()) >= 0;
}

// Runs the engine as a child process and talks to it line by line. Googletest builds a new fixture
// for each test, so options, positions and unread output of one test do not reach the next. Within
// a test the output is one stream: lines that an exchange does not read are waiting for the
// following one.
class UciSession : public testing::Test {
protected:
    void SetUp() override {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the bodies may
        // take a started engine for granted.
        if (access(ENGINE_PATH.c_str(), X_OK) != 0) GTEST_SKIP() << "zembrook-uci is not built";
        ASSERT_TRUE(engine.Start({ENGINE_PATH}));
    }

    // Sends the commands, then collects lines up to the first that starts
    // with prefix, for at most timeoutMs in all.
    std::vector<std::string> Exchange(const std::vector<std::string>& commands, const std::string& prefix,
                                      int64_t timeoutMs = ANSWER_TIMEOUT_MS) {
        // The commands go out together, before any answer is read, so later ones may reach the
        // engine while it is still busy with an earlier one. Several tests depend on this to send
        // stop or isready into a running search.
        for (const std::string& command : commands) EXPECT_TRUE(engine.Send(command));
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        std::vector<std::string> lines;
        std::string line;
        // Ends on the wanted line, on a timeout or when the engine closes its output. The wanted
        // line is the last one returned, and what the engine prints after it stays unread. Output
        // left over from earlier commands is collected first, so a prefix that also fits an old
        // line would match too early.
        while (engine.ReadLine(line, MillisecondsLeft(deadline)) == match::ReadStatus::Line) {
            lines.push_back(line);
            if (line.compare(0, prefix.size(), prefix) == 0) return lines;
        }
        // The failure is recorded without stopping the test, and the lines so far are returned.
        // The list may then be empty or end in some other line, which is why callers check its
        // size before indexing.
        ADD_FAILURE() << "no line starting with \"" << prefix << "\" within " << timeoutMs << " ms";
        return lines;
    }

    std::string Answer(const std::vector<std::string>& commands, const std::string& prefix,
                       int64_t timeoutMs = ANSWER_TIMEOUT_MS) {
        // After a timeout this returns the last line that did arrive, or an empty string; Exchange
        // has by then marked the test as failed.
        std::vector<std::string> lines = Exchange(commands, prefix, timeoutMs);
        return lines.empty() ? "" : lines.back();
    }

    // Besides proving that the engine is alive, this reads away pending output up to readyok.
    // Outside a search it also shows that the commands sent before have been dealt with.
    void ExpectReady() { EXPECT_EQ(Answer({"isready"}, "readyok"), "readyok"); }

    match::EngineProcess engine;
};

TEST_F(UciSession, HandshakeNamesTheEngineAndItsOptions) {
    std::vector<std::string> lines = Exchange({"uci"}, "uciok");
    auto has = [&](const std::string& wanted) {
        for (const std::string& line : lines)
            if (line == wanted) return true;
        return false;
    };
    EXPECT_TRUE(has("id name Zembrook 1.00"));
    EXPECT_TRUE(has("id author the Zembrook team"));
    EXPECT_TRUE(has("option name Hash type spin default 16 min 1 max 192"));
    EXPECT_TRUE(has("option name Threads type spin default 1 min 1 max 256"));
    EXPECT_TRUE(has("option name OwnBook type check default true"));
    EXPECT_TRUE(has("option name Ponder type check default false"));
    EXPECT_TRUE(has("option name Search type combo default strong var strong var classic"));
    EXPECT_TRUE(has("option name MultiPV type spin default 1 min 1 max 8"));
    ExpectReady();
}

TEST_F(UciSession, DepthSearchAnswersALegalMoveThatLeadsItsLine) {
    std::vector<std::string> lines = Exchange({"position startpos moves e2e4 e7e5", "go depth 5"}, "bestmove");
    // The checks below index the line before the last, so there must be at least two.
    ASSERT_GE(lines.size(), 2u);
    const std::string best = Word(lines.back(), 1);
    // The FEN names e6 although no white pawn can capture there: after moves, the engine shows the
    // square behind a double step as it is. The same text is expected from "d" below.
    EXPECT_TRUE(LegalIn("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", best)) << best;
    const std::string& lastInfo = lines[lines.size() - 2];
    EXPECT_EQ(Word(lastInfo, 0), "info");
    EXPECT_EQ(Word(lastInfo, 2), "5");
    // The move answered must come from the last line reported, not from an earlier or unfinished
    // iteration.
    EXPECT_EQ(PvFirstMove(lastInfo), best);
    // The board is as the position command left it.
    EXPECT_EQ(Answer({"d"}, "Fen:"), "Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
}

// Interfaces count on the engine's use of its time from below as well as
// from above: a move time is spent, not just kept under, and a short clock
// is not overrun. Load on the machine only lengthens an answer, so the lower
// bound is firm, and the short clock counts the fastest of a few tries.
TEST_F(UciSession, MoveTimeIsSpentAndKept) {
    constexpr int64_t MOVE_TIME_MS = 500;
    constexpr int64_t LEAST_SPENT_MS = 450;
    engine.Send("setoption name OwnBook value false");  // a book move would answer at once
    ExpectReady();
    const Clock::time_point start = Clock::now();
    std::string best =
        Answer({"position startpos", "go movetime " + std::to_string(MOVE_TIME_MS)}, "bestmove", MOVE_TIME_BOUND_MS);
    const int64_t spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_TRUE(LegalIn(START_FEN, Word(best, 1))) << best;
    EXPECT_GE(spent, LEAST_SPENT_MS) << best;
}

TEST_F(UciSession, AHundredMillisecondClockIsAnsweredInsideIt) {
    constexpr int64_t CLOCK_MS = 100;
    constexpr int TRIES = 3;
    engine.Send("setoption name OwnBook value false");
    int64_t fastest = ANSWER_TIMEOUT_MS;
    for (int i = 0; i < TRIES; i++) {
        ExpectReady();
        const Clock::time_point start = Clock::now();
        std::string best = Answer({"position startpos", "go wtime 100 btime 100"}, "bestmove");
        fastest = std::min<int64_t>(
            fastest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        EXPECT_TRUE(LegalIn(START_FEN, Word(best, 1))) << best;
    }
    EXPECT_LT(fastest, CLOCK_MS);
}

TEST_F(UciSession, InfiniteSearchAnswersIsreadyAndEndsOnStop) {
    std::vector<std::string> lines = Exchange({"position startpos", "go infinite", "isready"}, "readyok");
    // A bestmove before readyok would mean that the search had ended by itself, which an infinite
    // search must not do.
    for (const std::string& line : lines) EXPECT_NE(Word(line, 0), "bestmove");
    std::string best = Answer({"stop"}, "bestmove");
    EXPECT_TRUE(LegalIn(START_FEN, Word(best, 1))) << best;
    ExpectReady();
}

TEST_F(UciSession, PonderSearchEndsAfterPonderhit) {
    std::vector<std::string> lines =
        Exchange({"position startpos moves d2d4", "go ponder wtime 2000 btime 2000", "isready"}, "readyok");
    // The go command carries clocks, but they must not end the search before ponderhit. Only after
    // that may the answer come, and it is Black's move, since d2d4 has been played.
    for (const std::string& line : lines) EXPECT_NE(Word(line, 0), "bestmove");
    std::string best = Answer({"ponderhit"}, "bestmove");
    EXPECT_TRUE(LegalIn("rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1", Word(best, 1))) << best;
}

TEST_F(UciSession, PerftCountsEachRootMoveAndTheTotal) {
    std::vector<std::string> lines =
        Exchange({"position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", "go perft 4"},
                 "Nodes searched");
    // The position is one with well-known counts, rich in castling, captures and pins, so that a
    // fault in move generation shows in the total.
    EXPECT_EQ(lines.back(), "Nodes searched: 4085603");
    EXPECT_EQ(lines.size(), 48u + 2u);  // one line per legal root move, a blank line, the total
    // Pins the order of the root moves as well as the count below the first of them; a change in
    // the generator's order fails here even when the total is right.
    EXPECT_EQ(lines.front(), "e5c6: 83885");
}

TEST_F(UciSession, MalformedInputIsAnsweredAndSurvived) {
    // A single word of 200000 characters, to show that the length of a line does not upset the
    // reader.
    const std::string longLine(200000, 'x');
    // The list mixes missing words, unknown words and text that reads well but cannot stand. In
    // the FEN with the queen on e2, for example, White is to move while Black's king is already in
    // check; e1e3 moves a king two squares up the board.
    const char* inputs[] = {
        "position",
        "position middle",
        "position fen",
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "position fen 4k3/8/8/8/8/8/8/4K2R w K - 0 1 extra words",
        "position fen 4k3/8/8/8/8/8/4Q3/4K3 w - - 0 1",
        "position startpos moves e2e5",
        "position startpos moves e7e5",
        "position startpos moves e2e4 e7e5 e1e3 e8e7",
        "position startpos moves e7e8q",
        "position startpos moves e2",
        "setoption",
        "setoption name",
        "setoption name Hash value lots",
        "setoption name Hash value -5",
        "setoption name OwnBook value maybe",
        "setoption name Colour value red",
        "bench deep",
        "xyzzy",
        "   ",
        "\t",
    };
    // An isready after each input ties a hang or a crash to the input that caused it.
    for (const char* input : inputs) {
        EXPECT_TRUE(engine.Send(input));
        ExpectReady();
    }
    EXPECT_TRUE(engine.Send(longLine));
    ExpectReady();
    // A go with broken limits searches without them, until stop.
    for (const char* input : {"go depth x", "go wtime", "go sideways"}) {
        // The inputs before this leave various positions or none, so the start position is set
        // again for each go.
        EXPECT_TRUE(engine.Send("position startpos"));
        EXPECT_TRUE(engine.Send(input));
        ExpectReady();
        std::string best = Answer({"stop"}, "bestmove");
        EXPECT_TRUE(LegalIn(START_FEN, Word(best, 1))) << input << ": " << best;
    }
    // An illegal move leaves the position before it.
    EXPECT_EQ(Answer({"position startpos moves e2e4 e7e5 e1e3", "d"}, "Fen:"),
              "Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
    // The search must also run from the position kept, not merely display it.
    std::string best = Answer({"go depth 3"}, "bestmove");
    EXPECT_TRUE(LegalIn("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", Word(best, 1)));
}

// A line over the bound is dropped whole, also when the read that brings its
// end brings it over the bound; a line at the bound is carried out. The
// engine says so before the next line's answer.
TEST_F(UciSession, EveryLineOverTheBoundIsDropped) {
    const size_t bound = uci::MAX_LINE_LENGTH;
    const std::vector<std::string> dropped = {"info string line too long, ignored", "readyok"};
    for (size_t length : {bound + 1, bound + 100, bound + 2000, bound + uci::READ_CHUNK - 1, bound + uci::READ_CHUNK}) {
        EXPECT_EQ(Exchange({"xyzzy" + std::string(length - 5, 'x'), "isready"}, "readyok"), dropped) << length;
    }
    const std::vector<std::string> carriedOut = {"info string unknown command: xyzzy", "readyok"};
    EXPECT_EQ(Exchange({"xyzzy" + std::string(bound - 5, ' '), "isready"}, "readyok"), carriedOut);
}

// Puts a space before each copy, so the result can be added straight after "moves" and further
// moves can follow it.
std::string Repeat(const std::string& moves, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += " " + moves;
    return text;
}

// The first four FEN fields of the engine's "d".
std::string BoardFields(const std::string& fenLine) {
    // Word 0 is the label "Fen:", so words 1 to 4 are the placement, the side to move, the
    // castling rights and the en-passant square. The two counters are left out.
    std::string fields = Word(fenLine, 1);
    for (size_t i = 2; i <= 4; i++) {
        fields += ' ';
        fields += Word(fenLine, i);
    }
    return fields;
}

TEST_F(UciSession, GamesLongerThanTheRecordStillSetUp) {
    // The first game has 110 * 4 = 440 plies. The second has 48 * 4 + 2 * 4 = 200 quiet plies and
    // then three more, so its pawn moves come late in a long game. Knights return home each time,
    // which leaves the castling rights whole.
    const std::string knights = "g1f3 g8f6 f3g1 f6g8";
    const struct {
        std::string moves;
        const char* fields;
    } cases[] = {
        {Repeat(knights, 110), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"},
        {Repeat(knights, 48) + Repeat("b1c3 b8c6 c3b1 c6b8", 2) + " e2e4 e7e5 g1f3",
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoardFields(Answer({"position startpos moves" + c.moves, "d"}, "Fen:")), c.fields);
        std::string best = Answer({"go depth 3"}, "bestmove");
        // The position has occurred many times over, yet the engine must still name a move rather
        // than the null move.
        EXPECT_NE(Word(best, 1), "0000");
        // Shown once more because a search must hand back the same board that it was given.
        EXPECT_EQ(BoardFields(Answer({"d"}, "Fen:")), c.fields);
    }
}

// The 11 is the length of "info depth ". Lines such as "info string" do not count, so false means
// that no search iteration was reported.
bool HasSearchInfo(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.compare(0, 11, "info depth ") == 0) return true;
    return false;
}

// Starts its own engine instead of using the fixture, because the process has to run in a
// directory that holds a copy of the book.
TEST(UciBook, OwnBookDecidesWhetherTheBookAnswers) {
    if (access(ENGINE_PATH.c_str(), X_OK) != 0) GTEST_SKIP() << "zembrook-uci is not built";
    // mkdtemp overwrites the X characters with the name it chose, so this must be a writable array
    // and not a pointer to a literal.
    char directory[] = "uci_book_XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    char command[256];
    std::snprintf(command, sizeof command, "cp %s/data/zembrook.boo %s/", ZEMBROOK_SOURCE_DIR, directory);
    ASSERT_EQ(std::system(command), 0);
    {
        // The inner block ends the engine object's life before the directory it ran in is removed.
        match::EngineProcess engine;
        ASSERT_TRUE(engine.Start({ENGINE_PATH}, directory));
        // With searchmoves the book stays shut: its move might not be among them.
        const struct {
            // The option goes true, false, true, so the test also shows that the book can be
            // switched on again in the same process. An answer from the book is recognised by the
            // absence of search lines.
            const char* option;
            const char* go;
            bool searched;
        } cases[] = {
            {"true", "go depth 3", false},
            {"false", "go depth 3", true},
            {"true", "go depth 3", false},
            {"true", "go depth 3 searchmoves a2a3 h2h3", true},
        };
        for (const auto& c : cases) {
            char option[64];
            std::snprintf(option, sizeof option, "setoption name OwnBook value %s", c.option);
            engine.Send(option);
            engine.Send("position startpos");
            engine.Send(c.go);
            std::vector<std::string> lines;
            std::string line;
            // Here the timeout applies to each line and not to the whole answer, unlike in
            // Exchange.
            while (engine.ReadLine(line, ANSWER_TIMEOUT_MS) == match::ReadStatus::Line) {
                lines.push_back(line);
                if (line.compare(0, 9, "bestmove ") == 0) break;
            }
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(HasSearchInfo(lines), c.searched) << "OwnBook " << c.option << ", " << c.go;
            EXPECT_TRUE(LegalIn(START_FEN, Word(lines.back(), 1))) << lines.back();
            // A book move would be legal too, so legality alone would not show that the
            // restriction held.
            if (std::strstr(c.go, "searchmoves") != nullptr) {
                EXPECT_TRUE(Word(lines.back(), 1) == "a2a3" || Word(lines.back(), 1) == "h2h3") << lines.back();
            }
        }
    }
    std::snprintf(command, sizeof command, "rm -r %s", directory);
    EXPECT_EQ(std::system(command), 0);
}

TEST_F(UciSession, ForcedPositionsGetTheOnlyAnswer) {
    // Without a legal move the answer is the null move 0000, for mate and stalemate alike. In the
    // third row the queen on f7 has no protector, as the bishop is still on f1, and taking it with
    // the king is Black's one legal move.
    const struct {
        const char* position;
        const char* go;
        const char* answer;
    } cases[] = {
        {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go depth 3", "0000"},       // mated
        {"position fen k7/8/1Q6/8/8/8/8/7K b - - 0 1", "go movetime 100", "0000"},   // stalemate
        {"position startpos moves e2e4 e7e5 d1h5 b8c6 h5f7", "go depth 3", "e8f7"},  // in check, one way out
    };
    for (const auto& c : cases) EXPECT_EQ(Word(Answer({c.position, c.go}, "bestmove"), 1), c.answer) << c.position;
}

TEST_F(UciSession, BenchNodeTotalRepeats) {
    // Equal totals mean that nothing left by the first run, such as stored positions, alters the
    // second. The engine is at its default of one thread here, where the order of work is fixed.
    std::string first = Answer({"bench 2"}, "Nodes searched");
    std::string second = Answer({"bench 2"}, "Nodes searched");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, "Nodes searched: 0");
    // Sends nothing and reads on: the speed line follows the total, at which the second Answer
    // stopped. The first run's speed line was read away while waiting for the second total.
    EXPECT_EQ(Word(Answer({}, "Nodes per second"), 0), "Nodes");
}

// The lines that start with "info depth ".
std::vector<std::string> SearchInfoLines(const std::vector<std::string>& lines) {
    // Leaves out "info string" remarks, which have no pv, so that callers can compare the first
    // move of the lines that remain.
    std::vector<std::string> info;
    for (const std::string& line : lines)
        if (line.compare(0, 11, "info depth ") == 0) info.push_back(line);
    return info;
}

// Drops the label: "Fen: 8/8 w" becomes "8/8 w". For a line without a space, find gives npos and
// npos + 1 wraps to 0, so the whole line comes back.
std::string FenOf(const std::string& fenLine) { return fenLine.substr(fenLine.find(' ') + 1); }

// Positions after a few moves, where a limit reached in the first iterations
// used to leave the search running for ever.
const char* const EARLY_STOP_POSITIONS[] = {
    "position startpos moves e2e4 e7e5 g1f3 b8c6",
    "position startpos moves d2d4 d7d5 c2c4 e7e6 b1c3 g8f6",
    "position startpos moves e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4",
    "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "position fen 2r3k1/p4p2/3Rp2p/1p2P1pK/8/1P4P1/P3Q2P/1q6 b - - 0 1",
    "position fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};

TEST_F(UciSession, EverySmallLimitEndsInALegalMoveSoon) {
    // OWN stands for the clock of the side to move.
    const char* const limits[] = {
        "go nodes 1",
        "go nodes 100",
        "go nodes 1000",
        "go nodes 5000",
        "go movetime 1",
        "go movetime 20",
        "go wtime 10 btime 10",
        "go wtime 0 btime 0",
        "go OWN 0",
        "go OWN 1 movestogo 1",
        "go wtime 50 btime 50 winc 0 binc 0 movestogo 1",
    };
    for (const char* position : EARLY_STOP_POSITIONS) {
        // Some positions are given as moves, so the engine is asked for the FEN that LegalIn and
        // the side to move need.
        const std::string fen = FenOf(Answer({position, "d"}, "Fen:"));
        const std::string ownClock = Word(fen, 1) == "w" ? "wtime" : "btime";
        // Taken by value, since OWN is replaced in the copy. With Black to move, "go OWN 0"
        // becomes "go btime 0": the side to move has no time and the other clock is not mentioned.
        for (std::string limit : limits) {
            if (limit.find("OWN") != std::string::npos) limit.replace(limit.find("OWN"), 3, ownClock);
            SCOPED_TRACE(std::string(position) + " / " + limit);
            // The position is sent again with every limit, so the cases do not rely on what the
            // search before left behind.
            std::vector<std::string> lines = Exchange({position, limit}, "bestmove", EARLY_STOP_BOUND_MS);
            ASSERT_FALSE(lines.empty());
            const std::string best = Word(lines.back(), 1);
            EXPECT_TRUE(LegalIn(fen.c_str(), best)) << lines.back();
            // The last line shown leads with the move played.
            std::vector<std::string> info = SearchInfoLines(lines);
            // A very small limit may end the search before an iteration is reported. Then there is
            // no line to compare, but the move must still be legal.
            if (!info.empty()) {
                EXPECT_EQ(PvFirstMove(info.back()), best) << info.back();
            }
        }
    }
    ExpectReady();
}

TEST_F(UciSession, StopEndsASearchAtAnyMoment) {
    // These searches have no limit that ends them soon, so a prompt answer has to come from stop.
    const char* const searches[] = {"go infinite", "go depth 30", "go", "go ponder wtime 100000 btime 100000"};
    for (const char* position : EARLY_STOP_POSITIONS) {
        const std::string fen = FenOf(Answer({position, "d"}, "Fen:"));
        for (const char* search : searches) {
            SCOPED_TRACE(std::string(position) + " / " + search);
            // At once; one look at the input later (in the first iterations);
            // and after the search has run a little.
            std::string best = Answer({"ucinewgame", position, search, "stop"}, "bestmove", EARLY_STOP_BOUND_MS);
            // In the exchange above, stop is already on its way when the search starts. The engine
            // must neither lose it nor answer without a legal move.
            EXPECT_TRUE(LegalIn(fen.c_str(), Word(best, 1))) << best;
            // A search that finds a mate at once may end by itself before
            // isready is read: its answer then comes before readyok.
            best = LastLineStartingWith(
                Exchange({"ucinewgame", position, search, "isready"}, "readyok", BUSY_ANSWER_BOUND_MS), "bestmove");
            // Stop is sent only when no answer has come yet. A finished search would not answer a
            // second time, and the wait would run into its timeout.
            if (best.empty()) best = Answer({"stop"}, "bestmove", EARLY_STOP_BOUND_MS);
            EXPECT_TRUE(LegalIn(fen.c_str(), Word(best, 1))) << best;
            EXPECT_TRUE(engine.Send(position));
            EXPECT_TRUE(engine.Send(search));
            // Gives the search 30 ms to get beyond its first moments. If it ends by itself in that
            // time, its bestmove is waiting in the pipe and the next read finds it.
            usleep(30000);
            best = Answer({"stop"}, "bestmove", EARLY_STOP_BOUND_MS);
            EXPECT_TRUE(LegalIn(fen.c_str(), Word(best, 1))) << best;
        }
    }
}

// Either search, as the Search option chooses, on one thread and on four:
// a depth ends with a line of that depth led by the move played, a node
// limit (counted over every thread) ends it, the clock and a move time end
// it, an infinite search answers isready and ends on stop at once and after a
// while, and a ponder search ends after ponderhit under the clock.
TEST_F(UciSession, EitherSearchOnOneOrFourThreadsKeepsItsLimitsAndStops) {
    const char* const fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    const std::string position = std::string("position fen ") + fen;
    for (const char* search : {"classic", "strong"}) {
        for (const char* threads : {"1", "4"}) {
            SCOPED_TRACE(std::string(search) + " search, threads " + threads);
            EXPECT_TRUE(engine.Send(std::string("setoption name Search value ") + search));
            EXPECT_TRUE(engine.Send(std::string("setoption name Threads value ") + threads));
            // (A depth within the answer bound of the sanitizer build on a
            // loaded machine: depth 6 here is about five times the nodes.)
            std::vector<std::string> lines = Exchange({position, "go depth 5"}, "bestmove");
            const std::vector<std::string> info = SearchInfoLines(lines);
            ASSERT_FALSE(info.empty());
            EXPECT_EQ(Word(info.back(), 2), "5");
            EXPECT_EQ(PvFirstMove(info.back()), Word(lines.back(), 1));
            EXPECT_TRUE(LegalIn(fen, Word(lines.back(), 1))) << lines.back();

            lines = Exchange({position, "go nodes 200000"}, "bestmove", EARLY_STOP_BOUND_MS);
            EXPECT_TRUE(LegalIn(fen, Word(lines.back(), 1))) << lines.back();

            for (const char* go : {"go movetime 300", "go wtime 2000 btime 2000 winc 20 binc 20"}) {
                SCOPED_TRACE(go);
                const std::string best = Answer({position, go}, "bestmove", MOVE_TIME_BOUND_MS);
                EXPECT_TRUE(LegalIn(fen, Word(best, 1))) << best;
            }

            std::string best = Answer({position, "go infinite", "stop"}, "bestmove", EARLY_STOP_BOUND_MS);
            EXPECT_TRUE(LegalIn(fen, Word(best, 1))) << best;
            lines = Exchange({position, "go infinite", "isready"}, "readyok", BUSY_ANSWER_BOUND_MS);
            for (const std::string& line : lines) EXPECT_NE(Word(line, 0), "bestmove");
            usleep(200000);
            best = Answer({"stop"}, "bestmove", EARLY_STOP_BOUND_MS);
            EXPECT_TRUE(LegalIn(fen, Word(best, 1))) << best;

            lines = Exchange({position, "go ponder wtime 1000 btime 1000", "isready"}, "readyok", BUSY_ANSWER_BOUND_MS);
            for (const std::string& line : lines) EXPECT_NE(Word(line, 0), "bestmove");
            best = Answer({"ponderhit"}, "bestmove", MOVE_TIME_BOUND_MS);
            EXPECT_TRUE(LegalIn(fen, Word(best, 1))) << best;
        }
    }
    EXPECT_EQ(Answer({"setoption name Search value fast"}, "info string"),
              "info string Search needs strong or classic");
    ExpectReady();
}

// With MultiPV the strong search shows its best lines at each depth, once
// each, ranked and led by different moves; the first leads with the move
// played, and no line reaches less deep than its depth.
TEST_F(UciSession, MultiPvShowsTheBestLinesOfEachDepthOnce) {
    constexpr int LINES = 3;
    constexpr int DEPTH = 6;
    EXPECT_TRUE(engine.Send("setoption name MultiPV value 3"));
    std::vector<std::string> lines = Exchange({"position startpos moves e2e4", "go depth 6"}, "bestmove");
    const std::vector<std::string> info = SearchInfoLines(lines);
    ASSERT_EQ(info.size(), static_cast<size_t>(LINES * DEPTH));
    for (int depth = 1; depth <= DEPTH; depth++) {
        std::vector<std::string> firstMoves;
        for (int rank = 1; rank <= LINES; rank++) {
            const std::string& line = info[(depth - 1) * LINES + rank - 1];
            SCOPED_TRACE(line);
            EXPECT_EQ(Word(line, 2), std::to_string(depth));
            EXPECT_GE(std::stoi(Word(line, 4)), depth);
            EXPECT_EQ(Word(line, 5), "multipv");
            EXPECT_EQ(Word(line, 6), std::to_string(rank));
            EXPECT_EQ(std::find(firstMoves.begin(), firstMoves.end(), PvFirstMove(line)), firstMoves.end());
            firstMoves.push_back(PvFirstMove(line));
        }
    }
    EXPECT_EQ(PvFirstMove(info[(DEPTH - 1) * LINES]), Word(lines.back(), 1));
    EXPECT_EQ(Answer({"setoption name MultiPV value 9"}, "info string"), "info string 9 is outside 1..8: 8 used");
}

// A number outside an option's or a limit's range is held to the nearer
// end, and the engine says which value it used.
TEST_F(UciSession, OutOfRangeNumbersAreHeldAndSaidSo) {
    // The number with twenty nines does not fit in 64 bits. It must be held at the upper end
    // instead of wrapping round, and the note quotes it as it was typed.
    const struct {
        const char* command;
        const char* note;
    } cases[] = {
        {"setoption name Hash value 0", "info string 0 is outside 1..192: 1 used"},
        {"setoption name Hash value 99999999999999999999",
         "info string 99999999999999999999 is outside 1..192: 192 used"},
        {"setoption name Threads value 257", "info string 257 is outside 1..256: 256 used"},
        {"go perft 0", "info string 0 is outside 1..12: 1 used"},
    };
    for (const auto& c : cases) EXPECT_EQ(Answer({c.command}, "info string"), c.note) << c.command;
    // Reads away what the last command prints after its note, so that the final ready check starts
    // from an empty stream.
    Exchange({"isready"}, "readyok");
    // The third case left the engine at 256 threads, so it is set back to one.
    EXPECT_TRUE(engine.Send("setoption name Threads value 1"));
    ExpectReady();
}

// What the engine quotes back of an unknown command holds no control
// character and no piece of a cut character.
TEST_F(UciSession, UnknownCommandsAreQuotedAsPlainText) {
    // The quote holds at most 60 bytes. With 60 letters and a "b", the last is cut. With 59
    // letters and a two-byte character, a cut at 60 would split the character, so it is dropped
    // and 59 remain; after 58 letters it ends exactly at 60 and stays. The escape, bell and
    // backspace bytes each become a question mark.
    const std::string sixty(60, 'a');
    const struct {
        std::string command;
        std::string quoted;
    } cases[] = {
        {"xyzzy", "xyzzy"},
        {"\x1b[A\x07\x08x", "?[A??x"},
        {sixty + "b", sixty},
        {std::string(59, 'a') + "\xC3\xA9", std::string(59, 'a')},
        {std::string(58, 'a') + "\xC3\xA9", std::string(58, 'a') + "\xC3\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer({c.command}, "info string"), "info string unknown command: " + c.quoted) << c.quoted;
    }
    ExpectReady();
}

TEST_F(UciSession, IsreadyIsAnsweredDuringASearchAndOtherCommandsWaitForItsEnd) {
    EXPECT_TRUE(engine.Send("position startpos"));
    EXPECT_TRUE(engine.Send("go infinite"));
    // The order carries the test: the position after e2e4 is followed by one after d2d4, so the
    // final "d" shows whether the commands were run in turn. Each isready stands behind commands
    // that must wait, and has to overtake them.
    const char* const deferred[] = {
        "setoption name Hash value 8",
        "xyzzy",
        "position startpos moves e2e4",
        "isready",
        "position startpos moves d2d4",
        "d",
        "isready",
    };
    for (const char* command : deferred) EXPECT_TRUE(engine.Send(command));
    // Both isready are answered while the search runs; nothing else is done yet.
    std::vector<std::string> lines = Exchange({}, "readyok", BUSY_ANSWER_BOUND_MS);
    // The second readyok is fetched separately because Exchange stops at the first.
    std::vector<std::string> more = Exchange({}, "readyok", BUSY_ANSWER_BOUND_MS);
    lines.insert(lines.end(), more.begin(), more.end());
    for (const std::string& line : lines) {
        // While the search runs, search output and readyok are all that may appear. A report about
        // xyzzy or a Fen line would mean that a deferred command had been carried out early.
        EXPECT_TRUE(Word(line, 0) == "info" || line == "readyok") << line;
        EXPECT_EQ(line.find("unknown command"), std::string::npos) << line;
    }
    // The search was of the position before the deferred commands.
    lines = Exchange({"stop"}, "Fen:");
    ASSERT_GE(lines.size(), 2u);
    // The search may print more lines between stop and its answer, so the answer is looked for
    // rather than expected at a fixed place.
    size_t at = 0;
    while (at < lines.size() && Word(lines[at], 0) != "bestmove") at++;
    ASSERT_LT(at, lines.size());
    EXPECT_TRUE(LegalIn(START_FEN, Word(lines[at], 1))) << lines[at];
    // Then the deferred commands, in order: the unknown word is reported,
    // and the last position stands.
    ASSERT_LT(at + 1, lines.size());
    // The setoption before xyzzy prints nothing, so the report of the unknown word comes directly
    // after bestmove.
    EXPECT_EQ(lines[at + 1], "info string unknown command: xyzzy");
    EXPECT_EQ(lines.back(), "Fen: rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1");
    ExpectReady();
}

TEST_F(UciSession, SearchmovesLimitsTheMovesSearched) {
    // The last rows check the fallback. After e2e4 it is Black's turn, so e2e4 is no longer legal,
    // the list becomes empty and any legal answer is accepted.
    const struct {
        const char* position;
        const char* go;
        std::vector<std::string> allowed;  // empty: any legal move
    } cases[] = {
        {"position startpos", "go depth 4 searchmoves a2a3 h2h3", {"a2a3", "h2h3"}},
        // The free queen on g5 is not taken when the capture is not among them.
        {"position fen rnb1kbnr/pppp1ppp/8/4p1q1/4P3/3P4/PPP2PPP/RNBQKBNR w KQkq - 0 3",
         "go depth 4 searchmoves b1c3",
         {"b1c3"}},
        {"position fen rnb1kbnr/pppp1ppp/8/4p1q1/4P3/3P4/PPP2PPP/RNBQKBNR w KQkq - 0 3",
         "go movetime 200 searchmoves a2a3 c1g5",
         {"c1g5"}},
        // The underpromotion asked for, not the queen.
        {"position fen 8/P7/8/8/8/8/8/k6K w - - 0 1", "go depth 3 searchmoves a7a8n", {"a7a8n"}},
        // Illegal and malformed moves are ignored; with none left every move is searched.
        {"position startpos", "go depth 3 searchmoves e2e5 h2h4 e7e5", {"h2h4"}},
        {"position startpos", "go depth 3 searchmoves e2e5 a1a1", {}},
        {"position startpos moves e2e4", "go depth 3 searchmoves e2e4", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " / " + c.go);
        const std::string fen = FenOf(Answer({c.position, "d"}, "Fen:"));
        std::vector<std::string> lines = Exchange({c.position, c.go}, "bestmove");
        ASSERT_FALSE(lines.empty());
        const std::string best = Word(lines.back(), 1);
        EXPECT_TRUE(LegalIn(fen.c_str(), best)) << best;
        // For these rows legality, checked above, is the whole requirement.
        if (c.allowed.empty()) continue;
        // Compares the full text, promotion letter included, so a7a8q does not pass for a7a8n.
        auto allowed = [&](const std::string& move) {
            return std::find(c.allowed.begin(), c.allowed.end(), move) != c.allowed.end();
        };
        EXPECT_TRUE(allowed(best)) << best;
        // The restriction must hold in each iteration reported, not merely in the final answer. A
        // search line without a pv would fail here too, as its first move reads as empty.
        for (const std::string& info : SearchInfoLines(lines)) EXPECT_TRUE(allowed(PvFirstMove(info))) << info;
    }
    // searchmoves also holds for a search that ends on stop.
    EXPECT_TRUE(engine.Send("position startpos"));
    EXPECT_TRUE(engine.Send("go infinite searchmoves g2g4"));
    usleep(100000);
    EXPECT_EQ(Word(Answer({"stop"}, "bestmove"), 1), "g2g4");
}

TEST_F(UciSession, FenFieldsThePositionCannotHaveAreDropped) {
    // A right stays only where king and rook stand at home: with rooks on a8 and h1, KQkq shrinks
    // to Kq and the note names Qk. An en-passant square needs the pawn that has just passed it and
    // an enemy pawn able to take it, so d6 goes when White has no pawn beside d5 and stays with
    // one on e5.
    const struct {
        const char* fen;
        const char* taken;  // the FEN that "d" shows
        const char* note;   // part of the info string, or "" for none
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "castling rights KQkq dropped"},
        {"r3k3/8/8/8/8/8/8/4K2R w KQkq - 3 20", "r3k3/8/8/8/8/8/8/4K2R w Kq - 3 20", "castling rights Qk dropped"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", ""},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "en-passant square e6 dropped"},
        {"4k3/8/8/3p4/8/8/8/4K3 w - d6 0 1", "4k3/8/8/3p4/8/8/8/4K3 w - - 0 1", "en-passant square d6 dropped"},
        {"4k3/8/8/8/8/8/8/4K3 b - e3 0 1", "4k3/8/8/8/8/8/8/4K3 b - - 0 1", "en-passant square e3 dropped"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", ""},
        {"4k2r/8/8/3pP3/8/8/8/4K3 w Kk d6 4 9", "4k2r/8/8/3pP3/8/8/8/4K3 w k d6 4 9", "castling rights K dropped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        std::vector<std::string> lines = Exchange({std::string("position fen ") + c.fen, "d"}, "Fen:");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(FenOf(lines.back()), c.taken);
        bool noted = false;
        for (const std::string& line : lines) {
            if (line.compare(0, 12, "info string ") != 0) continue;
            noted = true;
            // Needed beside the next check: searching for an empty note succeeds in any line, so
            // an unwanted remark would otherwise go unnoticed here.
            EXPECT_NE(*c.note, '\0') << line;
            EXPECT_NE(line.find(c.note), std::string::npos) << line;
        }
        // Covers the other direction, a remark that was expected and did not come.
        EXPECT_EQ(noted, *c.note != '\0');
        const std::string best = Answer({"go depth 3"}, "bestmove");
        EXPECT_TRUE(LegalIn(c.taken, Word(best, 1))) << best;
    }
}

TEST_F(UciSession, AFenThatCannotBeUsedLeavesNoPositionToSearch) {
    const char* const unusable[] = {
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
        "position fen 8/8/8/8 w - - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "position fen 4k3/8/8/8/8/8/4Q3/4K3 w - - 0 1",
        "position fen 4k3/8/8/8/8/8/8/4K3 w KX - 0 1",
        "position fen 4k3/8/8/8/8/8/8/4K3 w - e9 0 1",
        "position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 0",
        "position fen 4k3/8/8/8/8/8/PPPPPPP1/QQQ1K3 w - - 0 1",  // more men than promotions allow
        "position fen",
        "position middle",
    };
    for (const char* command : unusable) {
        SCOPED_TRACE(command);
        // A good position first, which the bad command must not leave standing.
        EXPECT_TRUE(engine.Send("position startpos moves e2e4"));
        std::vector<std::string> lines = Exchange({command, "go depth 3"}, "bestmove");
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.back(), "bestmove 0000");
        EXPECT_EQ(Word(lines[lines.size() - 2], 1), "string");
        EXPECT_EQ(Word(lines.front(), 1), "string");
        // Nothing to show or count either; a search without end waits for stop.
        EXPECT_EQ(Word(Answer({"d"}, "info string"), 2), "no");
        lines = Exchange({"go perft 2", "isready"}, "readyok");
        for (const std::string& line : lines) EXPECT_EQ(line.find("Nodes searched"), std::string::npos) << line;
        lines = Exchange({"go infinite", "isready"}, "readyok");
        for (const std::string& line : lines) EXPECT_NE(Word(line, 0), "bestmove") << line;
        EXPECT_EQ(Answer({"stop"}, "bestmove"), "bestmove 0000");
    }
    // The next good position is searched as usual.
    const std::string best = Answer({"position startpos", "go depth 3"}, "bestmove");
    EXPECT_TRUE(LegalIn(START_FEN, Word(best, 1))) << best;
}

TEST_F(UciSession, PerftCanBeStoppedAndAnswersIsreadyMeanwhile) {
    // The order matters: quit ends the process, so it must come last, and the loop is left after
    // it.
    for (const char* stopper : {"stop", "quit"}) {
        SCOPED_TRACE(stopper);
        EXPECT_TRUE(engine.Send("position startpos"));
        // Twelve plies from the start position are far too many to count within the test, so the
        // count is sure to be running when the stopper arrives.
        EXPECT_TRUE(engine.Send("go perft 12"));
        Exchange({"isready"}, "readyok", BUSY_ANSWER_BOUND_MS);
        if (std::string(stopper) == "quit") {
            EXPECT_TRUE(engine.Send("quit"));
            const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(BUSY_ANSWER_BOUND_MS);
            std::string line;
            match::ReadStatus status;
            // Reads past leftover output until something other than a line comes back. Closed
            // means that the engine ended its output; a timeout leaves another status and fails
            // the check.
            while ((status = engine.ReadLine(line, MillisecondsLeft(deadline))) == match::ReadStatus::Line) {}
            EXPECT_EQ(status, match::ReadStatus::Closed);
            break;
        }
        // Commands that came meanwhile wait for the end of the count.
        EXPECT_TRUE(engine.Send("position startpos moves e2e4"));
        std::vector<std::string> lines = Exchange({"stop"}, "info string perft stopped", BUSY_ANSWER_BOUND_MS);
        // A stopped count must not print a total, which would be wrong.
        for (const std::string& line : lines) EXPECT_EQ(line.find("Nodes searched"), std::string::npos) << line;
        // Counting works afterwards, in the position set meanwhile, and over
        // more plies than one piece of the walk.
        EXPECT_EQ(Answer({"go perft 3"}, "Nodes searched"), "Nodes searched: 13160");
        EXPECT_EQ(Answer({"position fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", "go perft 5"}, "Nodes searched"),
                  "Nodes searched: 674624");
    }
}

TEST_F(UciSession, ShowsTheMoveCountersOfTheGameAsItStands) {
    // Repeats the four plies 110 times: the quiet count reaches 440 and the move number 1 + 440 /
    // 2 = 221.
    const std::string knights = Repeat("g1f3 g8f6 f3g1 f6g8", 110);
    // The rook's capture on a7 resets the quiet count, and the king's reply makes it 1 while the
    // move number goes from 30 to 31. Without a capture, 30 grows to 32. The last row's FEN has no
    // counters, so they begin at 0 and 1 and end at 60 * 4 = 240 and 121; its castling right is
    // gone although the rook is back on h1.
    const struct {
        std::string position;
        const char* fen;
    } cases[] = {
        {"position startpos moves" + knights, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 440 221"},
        {"position startpos moves" + knights + " e2e4 e7e5 g1f3",
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 222"},
        {"position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 e1g1",
         "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 1 4"},
        {"position fen 4k3/8/8/8/8/8/8/4K2R b K - 7 12 moves e8e7 h1h2", "8/4k3/8/8/8/8/7R/4K3 b - - 9 13"},
        {"position fen 4k3/p7/8/8/8/8/8/R3K3 w Q - 50 30 moves a1a7 e8d8", "3k4/R7/8/8/8/8/8/4K3 w - - 1 31"},
        {"position fen 4k3/8/8/8/8/8/8/4K2R w K - 30 5 moves h1h8 e8e7", "7R/4k3/8/8/8/8/8/4K3 w - - 32 6"},
        {"position fen 4k3/8/8/8/8/8/8/4K2R w K - moves" + Repeat("h1h2 e8e7 h2h1 e7e8", 60),
         "4k3/8/8/8/8/8/8/4K2R w - - 240 121"},
    };
    for (const auto& c : cases) {
        // Cuts the trace to 80 characters, since some commands hold hundreds of moves.
        SCOPED_TRACE(c.position.substr(0, 80));
        EXPECT_EQ(FenOf(Answer({c.position, "d"}, "Fen:")), c.fen);
        // And again after a search, which sets the board up anew.
        Answer({"go depth 2"}, "bestmove");
        EXPECT_EQ(FenOf(Answer({"d"}, "Fen:")), c.fen);
    }
}
// --- Several threads ------------------------------------------------------------

TEST_F(UciSession, ThreadsTakesANumberHeldWithinOneTo256) {
    // Text that is no number has no nearer end to be held to, so it gets an error instead of a
    // replacement value.
    for (const char* value : {"four", ""}) {
        SCOPED_TRACE(value);
        const std::string answer = Answer({std::string("setoption name Threads value ") + value}, "info string");
        EXPECT_EQ(answer, "info string Threads needs a number from 1 to 256");
    }
    // A number beyond either end is held at that end, as for Hash; the
    // searches go on answering.
    for (const char* value : {"0", "300", "2"}) {
        // The remark about a value that was held comes before the search output, and Answer reads
        // past it to bestmove. The value 300 therefore runs one search with 256 threads.
        SCOPED_TRACE(value);
        std::string best = Answer(
            {std::string("setoption name Threads value ") + value, "position startpos", "go depth 3"}, "bestmove");
        EXPECT_TRUE(LegalIn(START_FEN, Word(best, 1))) << best;
    }
}

TEST_F(UciSession, ThreadsAndHashChangeBetweenSearches) {
    // The pairs are threads and megabytes of hash. They change one value at a time as well as both
    // together, upwards and downwards, so each search has to run on what the change before it
    // left.
    const char* const settings[][2] = {{"4", "16"}, {"4", "64"}, {"2", "1"}, {"1", "16"}, {"8", "16"}};
    for (const auto& setting : settings) {
        SCOPED_TRACE(std::string("Threads ") + setting[0] + " Hash " + setting[1]);
        EXPECT_TRUE(engine.Send(std::string("setoption name Threads value ") + setting[0]));
        EXPECT_TRUE(engine.Send(std::string("setoption name Hash value ") + setting[1]));
        std::string best = Answer({"ucinewgame", "position startpos moves e2e4 c7c5", "go depth 5"}, "bestmove");
        EXPECT_TRUE(LegalIn("rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2", Word(best, 1))) << best;
    }
}

TEST_F(UciSession, QuitDuringAFourThreadSearchEndsTheEngine) {
    // Waiting for readyok makes sure that the engine has read the go command before quit is sent.
    Exchange({"setoption name Threads value 4", "position startpos", "go infinite", "isready"}, "readyok");
    usleep(100000);
    EXPECT_TRUE(engine.Send("quit"));
    std::string line;
    // Starts as Line so that the loop makes its first read. It then passes over search output
    // still in the pipe until the engine closes it or the time is up.
    match::ReadStatus status = match::ReadStatus::Line;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(EARLY_STOP_BOUND_MS);
    while (status == match::ReadStatus::Line) status = engine.ReadLine(line, MillisecondsLeft(deadline));
    EXPECT_EQ(status, match::ReadStatus::Closed);
}

}  // namespace
