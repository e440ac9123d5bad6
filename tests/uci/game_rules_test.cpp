// The match runner's referee: notation, game ends, and the match arithmetic.
#include "tools/match/game_rules.h"
#include "search/search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "search/start_up.h"
#include "tests/support/test_support.h"
#include "uci/position.h"

namespace {

// Plays the moves from the FEN; fails the test on an illegal one and returns
// the notation of the last move.
std::string PlayAll(match::Referee& referee, const char* fen, const std::vector<std::string>& moves) {
    StartQuietGame(game);
    std::string error, san;
    EXPECT_TRUE(referee.Start(fen, error)) << error;
    for (const std::string& move : moves) EXPECT_TRUE(referee.Play(move, san)) << move;
    // Still empty when there were no moves to play.
    return san;
}

struct SanCase {
    const char* fen;
    const char* move;
    const char* san;
};

TEST(MatchReferee, WritesStandardNotation) {
    // The notation adds only what tells the pieces apart. Knights on b1 and f1 both reach d2, so
    // the file is named; rooks on a1 and a5 share a file, so the rank is. For b2 the queen on a1
    // shares its file with a3 and its rank with c1, so it needs the whole square. On d8 a queen
    // checks the king on h8 along the rank, a knight does not.
    const SanCase cases[] = {
        {START_FEN, "g1f3", "Nf3"},
        {START_FEN, "e2e4", "e4"},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},
        {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
        {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2"},
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8q", "exd8=Q+"},
        {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8n", "exd8=N"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", "O-O"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", "O-O-O"},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "d1d8", "Rd8#"},
    };
    for (const SanCase& c : cases) {
        match::Referee referee;
        EXPECT_EQ(PlayAll(referee, c.fen, {c.move}), c.san) << c.fen << " " << c.move;
    }
}

TEST(MatchReferee, RefusesIllegalMovesAndKeepsThePosition) {
    match::Referee referee;
    PlayAll(referee, START_FEN, {"e2e4"});
    std::string san;
    // After e2e4 the pawn has left e2, e8 is blocked by its own pawn, and e7e4 is a step too far.
    // The last entry is a legal move with one character too many, so a matching beginning is not
    // enough.
    for (const char* move : {"e7e4", "e8e7", "e2e4", "e7e8q", "", "zz", "e7e5x"}) {
        EXPECT_FALSE(referee.Play(move, san)) << move;
    }
    EXPECT_EQ(referee.SideToMove(), BLACK);
    EXPECT_TRUE(referee.Play("e7e5", san));
}

struct EndCase {
    const char* name;
    const char* fen;
    std::vector<std::string> moves;
    match::GameEnd end;
};

TEST(MatchReferee, RecognisesTheEndsOfAGame) {
    // The starting position counts as the first occurrence: four knight moves bring the second,
    // eight the third. A count of 99 in the FEN plus one quiet rook move makes 100, while a pawn
    // move sets it back to 0. Bishops on d6 and b2 both stand on dark squares; the one on c6
    // stands on a light one. Cases without moves judge the FEN position itself.
    const EndCase cases[] = {
        {"checkmate", START_FEN, {"f2f3", "e7e5", "g2g4", "d8h4"}, match::GameEnd::Checkmate},
        {"stalemate", "k7/8/8/8/8/8/2Q5/7K w - - 0 1", {"c2c7"}, match::GameEnd::Stalemate},
        {"third occurrence",
         START_FEN,
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
         match::GameEnd::Repetition},
        {"second occurrence only", START_FEN, {"g1f3", "g8f6", "f3g1", "f6g8"}, match::GameEnd::None},
        {"hundredth quiet ply", "8/8/8/4k3/8/8/R7/4K3 w - - 99 80", {"a2a3"}, match::GameEnd::FiftyMoves},
        {"pawn move resets the count", "8/8/8/4k3/8/P7/R7/4K3 w - - 99 80", {"a3a4"}, match::GameEnd::None},
        {"knight alone", "8/8/8/4k3/8/8/1n6/4K3 w - - 0 1", {}, match::GameEnd::InsufficientMaterial},
        {"bishops on one colour", "8/8/3bk3/8/8/8/1B6/4K3 w - - 0 1", {}, match::GameEnd::InsufficientMaterial},
        {"bishops on both colours", "8/8/2b1k3/8/8/8/1B6/4K3 w - - 0 1", {}, match::GameEnd::None},
    };
    for (const EndCase& c : cases) {
        match::Referee referee;
        PlayAll(referee, c.fen, c.moves);
        EXPECT_EQ(referee.Adjudicate(), c.end) << c.name;
    }
}

TEST(MatchReferee, CountsAnEnPassantSquareOnlyWhenTheCaptureIsPossible) {
    // After d7d5 the d6 square cannot be taken en passant, so the position
    // after the knights' shuffle is the same as right after d7d5.
    match::Referee referee;
    // The position with White to move arises after d7d5 and after each round of four moves, three
    // times in all. Were d6 part of the first one, only two would match. The FEN gives no castling
    // rights, so the king moves change nothing else.
    PlayAll(referee, "4k3/3p4/8/8/8/8/8/4K1N1 b - - 0 1",
            {"d7d5", "g1f3", "e8e7", "f3g1", "e7e8", "g1f3", "e8e7", "f3g1", "e7e8"});
    EXPECT_EQ(referee.Adjudicate(), match::GameEnd::Repetition);
}

TEST(MatchArithmetic, EloFromTheResults) {
    // The arguments are wins, draws and losses: (40 + 20 / 2) / 100 = 0.5.
    match::EloEstimate even = match::EstimateElo(40, 20, 40);
    EXPECT_DOUBLE_EQ(even.score, 0.5);
    EXPECT_NEAR(even.elo, 0.0, 1e-9);
    EXPECT_GT(even.margin, 0.0);

    match::EloEstimate ahead = match::EstimateElo(75, 0, 25);
    // A score of 0.75 gives 400 * log10(0.75 / 0.25) = 190.85.
    EXPECT_NEAR(ahead.elo, 190.85, 0.01);
    EXPECT_TRUE(std::isfinite(ahead.margin));
    // The same score over ten times the games must leave a narrower margin.
    EXPECT_GT(ahead.margin, match::EstimateElo(750, 0, 250).margin);

    // A score of 1 would divide by zero losses, so no finite rating difference fits it.
    EXPECT_TRUE(std::isinf(match::EstimateElo(10, 0, 0).elo));
}

}  // namespace
