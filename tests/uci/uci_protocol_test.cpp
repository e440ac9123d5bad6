// The engine protocol end to end: zembrook-uci driven through pipes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "tools/match/engine_process.h"
#include "uci/legal_moves.h"
#include "uci/position.h"

namespace {

// Bounds on waiting for an answer, generous enough for the sanitizer build;
// they only keep a broken engine from hanging the tests.
constexpr int64_t ANSWER_TIMEOUT_MS = 60000;
constexpr int64_t MOVE_TIME_BOUND_MS = 5000;

const std::string ENGINE_PATH = ZEMBROOK_BINARY_DIR "/zembrook-uci";

std::string Word(const std::string& line, size_t n) {
    std::istringstream words(line);
    std::string word;
    for (size_t i = 0; i <= n; i++)
        if (!(words >> word)) return "";
    return word;
}

// The pv's first move of an info line, or empty.
std::string PvFirstMove(const std::string& line) {
    size_t at = line.find(" pv ");
    return at == std::string::npos ? "" : Word(line.substr(at + 4), 0);
}

bool LegalIn(const char* fen, const std::string& move) {
    int16_t side = SetupTestPosition(fen);
    uci::LegalMoves legal;
    uci::GenerateRootLegalMoves(side, legal);
    return uci::FindMoveByText(legal, move.c_str()) >= 0;
}

class UciSession : public testing::Test {
protected:
    void SetUp() override {
        if (access(ENGINE_PATH.c_str(), X_OK) != 0) GTEST_SKIP() << "zembrook-uci is not built";
        ASSERT_TRUE(engine.Start({ENGINE_PATH}));
    }

    // Sends the commands, then collects lines up to the first that starts with prefix.
    std::vector<std::string> Exchange(const std::vector<std::string>& commands, const std::string& prefix,
                                      int64_t timeoutMs = ANSWER_TIMEOUT_MS) {
        for (const std::string& command : commands) EXPECT_TRUE(engine.Send(command));
        std::vector<std::string> lines;
        std::string line;
        while (engine.ReadLine(line, timeoutMs) == match::ReadStatus::Line) {
            lines.push_back(line);
            if (line.compare(0, prefix.size(), prefix) == 0) return lines;
        }
        ADD_FAILURE() << "no line starting with \"" << prefix << "\"";
        return lines;
    }

    std::string Answer(const std::vector<std::string>& commands, const std::string& prefix,
                       int64_t timeoutMs = ANSWER_TIMEOUT_MS) {
        std::vector<std::string> lines = Exchange(commands, prefix, timeoutMs);
        return lines.empty() ? "" : lines.back();
    }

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
    EXPECT_TRUE(has("id name Zembrook"));
    EXPECT_TRUE(has("id author the Zembrook team"));
    EXPECT_TRUE(has("option name Hash type spin default 16 min 1 max 192"));
    EXPECT_TRUE(has("option name OwnBook type check default true"));
    ExpectReady();
}

TEST_F(UciSession, DepthSearchAnswersALegalMoveThatLeadsItsLine) {
    std::vector<std::string> lines =
        Exchange({"position startpos moves e2e4 e7e5", "go depth 5"}, "bestmove");
    ASSERT_GE(lines.size(), 2u);
    const std::string best = Word(lines.back(), 1);
    EXPECT_TRUE(LegalIn("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", best)) << best;
    const std::string& lastInfo = lines[lines.size() - 2];
    EXPECT_EQ(Word(lastInfo, 0), "info");
    EXPECT_EQ(Word(lastInfo, 2), "5");
    EXPECT_EQ(PvFirstMove(lastInfo), best);
    // The board is as the position command left it.
    EXPECT_EQ(Answer({"d"}, "Fen:"), "Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
}

TEST_F(UciSession, MoveTimeIsKept) {
    std::string best = Answer({"position startpos", "go movetime 500"}, "bestmove", MOVE_TIME_BOUND_MS);
    EXPECT_TRUE(LegalIn(uci::START_FEN, Word(best, 1))) << best;
}

TEST_F(UciSession, InfiniteSearchAnswersIsreadyAndEndsOnStop) {
    std::vector<std::string> lines = Exchange({"position startpos", "go infinite", "isready"}, "readyok");
    for (const std::string& line : lines) EXPECT_NE(Word(line, 0), "bestmove");
    std::string best = Answer({"stop"}, "bestmove");
    EXPECT_TRUE(LegalIn(uci::START_FEN, Word(best, 1))) << best;
    ExpectReady();
}

TEST_F(UciSession, PonderSearchEndsAfterPonderhit) {
    std::vector<std::string> lines =
        Exchange({"position startpos moves d2d4", "go ponder wtime 2000 btime 2000", "isready"}, "readyok");
    for (const std::string& line : lines) EXPECT_NE(Word(line, 0), "bestmove");
    std::string best = Answer({"ponderhit"}, "bestmove");
    EXPECT_TRUE(LegalIn("rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1", Word(best, 1))) << best;
}

TEST_F(UciSession, PerftCountsEachRootMoveAndTheTotal) {
    std::vector<std::string> lines =
        Exchange({"position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                  "go perft 4"},
                 "Nodes searched");
    EXPECT_EQ(lines.back(), "Nodes searched: 4085603");
    EXPECT_EQ(lines.size(), 48u + 2u);  // one line per legal root move, a blank line, the total
    EXPECT_EQ(lines.front(), "e5c6: 83885");
}

TEST_F(UciSession, MalformedInputIsAnsweredAndSurvived) {
    const std::string longLine(200000, 'x');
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
    for (const char* input : inputs) {
        EXPECT_TRUE(engine.Send(input));
        ExpectReady();
    }
    EXPECT_TRUE(engine.Send(longLine));
    ExpectReady();
    // A go with broken limits searches without them, until stop.
    for (const char* input : {"go depth x", "go wtime", "go sideways"}) {
        EXPECT_TRUE(engine.Send("position startpos"));
        EXPECT_TRUE(engine.Send(input));
        ExpectReady();
        std::string best = Answer({"stop"}, "bestmove");
        EXPECT_TRUE(LegalIn(uci::START_FEN, Word(best, 1))) << input << ": " << best;
    }
    // A bad FEN leaves the last good position; an illegal move leaves the
    // position before it.
    EXPECT_EQ(Answer({"position startpos moves e2e4 e7e5 e1e3", "d"}, "Fen:"),
              "Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
    EXPECT_EQ(Answer({"position fen 8/8/8/8 w - - 0 1", "d"}, "Fen:"),
              "Fen: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
    std::string best = Answer({"go depth 3"}, "bestmove");
    EXPECT_TRUE(LegalIn("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", Word(best, 1)));
}

std::string Repeat(const std::string& moves, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += " " + moves;
    return text;
}

// The first four FEN fields of the engine's "d".
std::string BoardFields(const std::string& fenLine) {
    std::string fields = Word(fenLine, 1);
    for (size_t i = 2; i <= 4; i++) {
        fields += ' ';
        fields += Word(fenLine, i);
    }
    return fields;
}

TEST_F(UciSession, GamesLongerThanTheRecordStillSetUp) {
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
        EXPECT_NE(Word(best, 1), "0000");
        EXPECT_EQ(BoardFields(Answer({"d"}, "Fen:")), c.fields);
    }
}

bool HasSearchInfo(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.compare(0, 11, "info depth ") == 0) return true;
    return false;
}

TEST(UciBook, OwnBookDecidesWhetherTheBookAnswers) {
    if (access(ENGINE_PATH.c_str(), X_OK) != 0) GTEST_SKIP() << "zembrook-uci is not built";
    char directory[] = "uci_book_XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    char command[256];
    std::snprintf(command, sizeof command, "cp %s/data/zembrook.boo %s/", ZEMBROOK_SOURCE_DIR, directory);
    ASSERT_EQ(std::system(command), 0);
    {
        match::EngineProcess engine;
        ASSERT_TRUE(engine.Start({ENGINE_PATH}, directory));
        const struct {
            const char* option;
            bool searched;
        } cases[] = {{"true", false}, {"false", true}, {"true", false}};
        for (const auto& c : cases) {
            char option[64];
            std::snprintf(option, sizeof option, "setoption name OwnBook value %s", c.option);
            engine.Send(option);
            engine.Send("position startpos");
            engine.Send("go depth 3");
            std::vector<std::string> lines;
            std::string line;
            while (engine.ReadLine(line, ANSWER_TIMEOUT_MS) == match::ReadStatus::Line) {
                lines.push_back(line);
                if (line.compare(0, 9, "bestmove ") == 0) break;
            }
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(HasSearchInfo(lines), c.searched) << "OwnBook " << c.option;
            EXPECT_TRUE(LegalIn(uci::START_FEN, Word(lines.back(), 1))) << lines.back();
        }
    }
    std::snprintf(command, sizeof command, "rm -r %s", directory);
    EXPECT_EQ(std::system(command), 0);
}

TEST_F(UciSession, ForcedPositionsGetTheOnlyAnswer) {
    const struct {
        const char* position;
        const char* go;
        const char* answer;
    } cases[] = {
        {"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go depth 3", "0000"},        // mated
        {"position fen k7/8/1Q6/8/8/8/8/7K b - - 0 1", "go movetime 100", "0000"},   // stalemate
        {"position startpos moves e2e4 e7e5 d1h5 b8c6 h5f7", "go depth 3", "e8f7"},  // in check, one way out
    };
    for (const auto& c : cases)
        EXPECT_EQ(Word(Answer({c.position, c.go}, "bestmove"), 1), c.answer) << c.position;
}

TEST_F(UciSession, BenchNodeTotalRepeats) {
    std::string first = Answer({"bench 2"}, "Nodes searched");
    std::string second = Answer({"bench 2"}, "Nodes searched");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, "Nodes searched: 0");
    EXPECT_EQ(Word(Answer({}, "Nodes per second"), 0), "Nodes");
}

}  // namespace
