#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/attack.h"
#include "board/board_check.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/score.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "tests/board/board_helpers.h"
#include "tests/search/search_fixture.h"

namespace search_test {
namespace {

using board_test::PlayMove;
using SelectMoveTest = SearchFixture;

// Legal moves of side in the current position, counted with the generator.
int LegalMoveCount(int16_t side) {
    game.treeStart[40] = 0;
    GenerateMoves(game, side, 40);
    int legal = 0;
    for (int i = game.treeStart[40]; i < game.treeStart[41]; ++i) {
        const MoveNode node = game.moveTree[i];
        MoveUndo undo;
        int16_t change = 0;
        MakeMove(game, side, node, undo, change);
        if (!SquareAttacked(game, game.pieceList[side][0], side ^ 1)) ++legal;
        UnmakeMove(game, side, node, undo);
    }
    return legal;
}

TEST_F(SelectMoveTest, PlaysAWholeGameBetweenBothColorsToItsEnd) {
    SetUpPosition(nullptr, 2);
    int16_t side = WHITE;
    int moves = 0;
    while (!flags.gameOver && !flags.quitRequested && moves <= MAX_GAME_PLIES) {
        const int16_t before = game.gameCount;
        SelectMove(game, side, SEARCH_PLAY);
        char why[128] = "";
        ASSERT_TRUE(BoardIsOk(game, why, sizeof why)) << "after ply " << game.gameCount << ": " << why;
        if (game.gameCount == before) break;  // mated or stalemated: nothing played
        ASSERT_GE(game.gameRecord[game.gameCount].depth, 1);
        ASSERT_LE(game.gameRecord[game.gameCount].depth, 2);
        side ^= 1;
        ++moves;
    }
    EXPECT_TRUE(flags.gameOver);
    EXPECT_LE(game.gameCount, MAX_GAME_PLIES);
    EXPECT_EQ(game.searchDepth, 0);
}

struct MateCase {
    const char* fen;
    int16_t mateIn;                       // moves of the mating side
    std::vector<const char*> firstMoves;  // every first move that mates as fast
};

TEST_F(SelectMoveTest, PlaysTheMatingMoveOfForcedMates) {
    const MateCase cases[] = {
        {"k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 1, {"c1c8"}},
        {"2q5/8/8/8/8/1k6/8/K7 b - - 0 1", 1, {"c8c1"}},
        {"7k/8/8/8/8/8/1R6/R5K1 w - - 0 1", 2, {"b2b7", "a1a7"}},
        {"r5k1/1r6/8/8/8/8/8/7K b - - 0 1", 2, {"b7b2", "a8a2"}},
        {"rr4k1/5ppp/8/8/8/4Q3/4RPPP/4R1K1 w - - 0 1", 3, {"e3e8"}},
        {"4r1k1/4rppp/4q3/8/8/8/5PPP/RR4K1 b - - 0 1", 3, {"e6e1"}},
    };
    LoadTestLanguage();
    for (const MateCase& c : cases) {
        SCOPED_TRACE(c.fen);
        const int16_t side = SetUpPosition(c.fen, static_cast<int16_t>(2 * c.mateIn));
        SelectMove(game, side, SEARCH_PLAY);
        const int16_t played = game.gameRecord[game.gameCount].move;
        EXPECT_EQ(game.gameCount, 1);
        EXPECT_EQ(game.rootScore, 9999 - (2 * c.mateIn - 1));
        EXPECT_NE(std::find_if(c.firstMoves.begin(), c.firstMoves.end(),
                               [&](const char* text) { return Mv(text) == played; }),
                  c.firstMoves.end())
            << "played " << Text(played);
        if (c.mateIn == 1) {
            EXPECT_EQ(LegalMoveCount(side ^ 1), 0);
            EXPECT_TRUE(SquareAttacked(game, game.pieceList[side ^ 1][0], side));
        }
    }
}

TEST_F(SelectMoveTest, MateInOneScores9998AndEndsTheGame) {
    const int16_t side = SetUpPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 4);
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.rootScore, 9998);
    EXPECT_EQ(game.gameRecord[game.gameCount].score, 9998);
    // The move played carries its final score, which the game-end line shows.
    EXPECT_EQ(game.bestNode.score, 9998);
    EXPECT_TRUE(game.bestNode.flags & MOVE_EXACT);
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);
    EXPECT_EQ(hintMove, 0);
}

TEST_F(SelectMoveTest, WhenMatedNothingIsPlayed) {
    // Black is mated by a rook on the back rank, the king boxed in by its
    // pawns; in the second position the pawn can still take the knight.
    for (const char* fen : {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "R6k/6pp/5N2/8/8/8/8/6K1 b - - 0 1"}) {
        SCOPED_TRACE(fen);
        const int16_t side = SetUpPosition(fen, 3);
        game.positionCount[BLACK][game.hashKey & 0xFF] = 1;
        SelectMove(game, side, SEARCH_PLAY);
        EXPECT_EQ(game.gameCount, 0);
        EXPECT_EQ(game.rootScore, -9999);
        EXPECT_TRUE(flags.gameOver);
        EXPECT_FALSE(flags.quitRequested);
        // A move that is not played starts no new repetition window.
        EXPECT_EQ(game.fiftyMoveBase, 1);
        EXPECT_EQ(game.positionCount[BLACK][game.hashKey & 0xFF], 1);
    }
}

TEST_F(SelectMoveTest, StalemateIsADrawAndNoMoveIsPlayed) {
    LoadTestLanguage();
    const int16_t side = SetUpPosition("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", 3);
    const uint32_t key = game.hashKey;
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.hashKey, key);
    EXPECT_TRUE(game.bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(game.drawMessage, Message(MSG_STALEMATE));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands
}

TEST_F(SelectMoveTest, ARootWithoutAnyMoveIsAStalemateWhenTheKingIsNotAttacked) {
    LoadTestLanguage();
    // White's men block each other and the black pawns stand where no white
    // pawn can take them: the generator finds no move at all.
    const int16_t side = SetUpPosition("7k/8/8/8/1p6/pPp5/PRP5/KB6 w - - 0 1", 3);
    const uint32_t key = game.hashKey;
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.treeStart[2], game.treeStart[1]);
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.hashKey, key);
    EXPECT_EQ(game.rootScore, -9999);
    EXPECT_EQ(game.searchDepth, 0);
    EXPECT_TRUE(game.bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(game.drawMessage, Message(MSG_STALEMATE));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands
}

// Whatever the root list and the table hold, a search ends with a move: a
// filter that accepts no root move searches them all, and with every reply
// scored beyond a mate in the table the computer still plays (or declares the
// game's end), never leaving "My move:" empty with the game going on, which
// kept the computer from ever moving again.
TEST_F(SelectMoveTest, EverySearchEndsWithAMoveOrTheGameEnd) {
    int16_t side = SetUpPosition(nullptr, 4);
    SearchRequest request;
    request.side = side;
    request.depthLimit = 4;
    request.rootMoveFilter = [](const MoveNode&) { return false; };
    const SearchResult result = Search(game, request);
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    EXPECT_GE(FindMove(legal, result.move), 0) << "every root move passed over";

    side = SetUpPosition(nullptr, 4);
    game.treeStart[1] = 0;
    GenerateMoves(game, side, 1);
    for (int i = game.treeStart[1]; i < game.treeStart[2]; i++) {
        MoveUndo undo;
        int16_t scoreChange = 0;
        MakeMove(game, side, game.moveTree[i], undo, scoreChange);
        StoreTransTable(game, side ^ 1, 20000, 30, 2, Bound::Lower, Mv("e7e5"));
        UnmakeMove(game, side, game.moveTree[i], undo);
    }
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_TRUE(game.gameCount == 1 || flags.gameOver) << "every reply scored beyond a mate";
}

TEST_F(SelectMoveTest, TheGameEndsAtFourHundredPlies) {
    LoadTestLanguage();
    // Before the computer moves the record is full: the move is played and drawn.
    const int16_t side = SetUpPosition("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 2);
    game.gameCount = game.fiftyMoveBase = MAX_GAME_PLIES;
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.gameCount, MAX_GAME_PLIES + 1);
    EXPECT_TRUE(game.bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(game.drawMessage, Message(MSG_GAME_LENGTH_LIMIT));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands

    // Past the limit the record has no room for a search path: nothing is
    // searched or played, and the game is over.
    flags.gameOver = flags.quitRequested = 0;
    game.drawMessage = "";
    game.nodeCount = 0;
    SelectMove(game, side ^ 1, SEARCH_PLAY);
    EXPECT_EQ(game.gameCount, MAX_GAME_PLIES + 1);
    EXPECT_EQ(game.nodeCount, 0u);
    EXPECT_STREQ(game.drawMessage, Message(MSG_GAME_LENGTH_LIMIT));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands

    // Mated when the record is full: the mate stands, no move is played.
    SetUpPosition("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", 2);
    game.gameCount = game.fiftyMoveBase = MAX_GAME_PLIES;
    SelectMove(game, BLACK, SEARCH_PLAY);
    EXPECT_EQ(game.gameCount, MAX_GAME_PLIES);
    EXPECT_EQ(game.rootScore, -9999);
    EXPECT_FALSE(game.bestNode.flags & MOVE_DRAW);
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands

    // The computer's move is the 400th: the game ends drawn at the limit,
    // the record's last entry marked so.
    SetUpPosition("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 2);
    game.gameCount = game.fiftyMoveBase = MAX_GAME_PLIES - 1;
    game.drawMessage = "";
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.gameCount, MAX_GAME_PLIES);
    EXPECT_TRUE(game.bestNode.flags & MOVE_DRAW);
    EXPECT_TRUE(game.gameRecord[game.gameCount].flags & MOVE_DRAW);
    EXPECT_STREQ(game.drawMessage, Message(MSG_GAME_LENGTH_LIMIT));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands
}

TEST_F(SelectMoveTest, CapturingTheLastPieceLeavesBareKingsAndEndsTheGame) {
    LoadTestLanguage();
    flags.materialDrawCheck = 0;  // else the draw is named for the material
    // The king's only legal move takes the queen.
    const int16_t side = SetUpPosition("8/8/8/4k3/8/8/1q6/K7 w - - 0 1", 2);
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.gameRecord[game.gameCount].move, Mv("a1b2"));
    EXPECT_STREQ(game.drawMessage, Message(MSG_BARE_KINGS));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands
    EXPECT_EQ(game.fiftyMoveBase, game.gameCount);
}

TEST_F(SelectMoveTest, AMoveRecordsItsSearchAndLeavesTheExpectedReplyAsHint) {
    const int16_t side = SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 3);
    SelectMove(game, side, SEARCH_PLAY);
    const GameRecordEntry& entry = game.gameRecord[game.gameCount];
    EXPECT_EQ(game.gameCount, 1);
    EXPECT_EQ(entry.move, game.previousLine[1]);
    EXPECT_EQ(entry.depth, 3);
    EXPECT_EQ(entry.score, game.rootScore);
    EXPECT_EQ(entry.nodes, static_cast<int32_t>(game.nodeCount));
    EXPECT_EQ(entry.flags, game.moveTree[0].flags);
    EXPECT_NE(hintMove, 0);
    EXPECT_EQ(hintMove, game.previousLine[2]);
    EXPECT_EQ(game.searchDepth, 0);
}

TEST_F(SelectMoveTest, DepthLimitOneRunsOneIteration) {
    const int16_t side = SetUpPosition(nullptr, 1);
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.gameRecord[game.gameCount].depth, 1);
    // A limit outside 1..34 is taken as 34; the search still ends on the
    // clock-free stop rules of a forced mate.
    SetUpPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 99);
    SelectMove(game, WHITE, SEARCH_PLAY);
    EXPECT_EQ(game.rootScore, 9998);
}

TEST_F(SelectMoveTest, TheNextWindowLiesAroundTheScoreAndTheRunningAverage) {
    const char* fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    // A new game sets the margins; only those of the computer's colour count.
    const auto setUp = [&](int16_t depthLimit) {
        const int16_t side = SetUpPosition(fen, depthLimit);
        alphaWindowWhite = 70;
        betaWindowWhite = 110;
        alphaWindowBlack = betaWindowBlack = 5;
        return side;
    };
    // The first iteration's score, and the static score it started from.
    SelectMove(game, setUp(1), SEARCH_PONDER);
    const int16_t first = game.rootScore, staticScore = game.initialRootScore;
    ASSERT_NE(first, staticScore);
    // The window of the second iteration.
    SelectMove(game, setUp(2), SEARCH_PONDER);
    const int average = (staticScore + first) >> 1;
    EXPECT_EQ(game.rootBeta, first + 110);
    EXPECT_EQ(game.rootAlpha, std::min<int>(first, average) - 70 - std::abs(average / 12) - 20);
    alphaWindowWhite = betaWindowWhite = alphaWindowBlack = betaWindowBlack = 90;
}

TEST_F(SelectMoveTest, PonderingChangesNeitherTheBoardNorTheRecord) {
    const int16_t side = SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 3);
    const uint32_t key = game.hashKey, lock = game.hashLock;
    hintMove = 1234;
    SelectMove(game, side, SEARCH_PONDER);
    EXPECT_EQ(game.gameCount, 0);
    EXPECT_EQ(game.hashKey, key);
    EXPECT_EQ(game.hashLock, lock);
    EXPECT_EQ(hintMove, 1234);
    EXPECT_EQ(game.searchDepth, 3);
    EXPECT_EQ(game.quietSearch, 1);
    EXPECT_NE(game.principalVariation[1], 0);
    // The next move the computer plays is shown again.
    game.searchDepth = 0;
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.quietSearch, 0);
}

TEST_F(SelectMoveTest, UnderATimeControlTheMoveIsChargedToTheComputersClock) {
    const int16_t side = SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 3);
    timeControlOn = 1;
    tcMoves = 40;
    tcMinutes = 5;
    tcSeconds = 0;
    SetTimeControl(game);
    // Seven seconds have passed since the end of the user's turn; the
    // clock stands still while the computer thinks.
    clockStart = platform::ClockCentiseconds() - 700;
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(responseTime, 375);
    EXPECT_EQ(game.gameRecord[game.gameCount].time, 700);
    EXPECT_EQ(clockLeft[side], 30000 - 700);
    EXPECT_EQ(movesLeft[side], 39);
    EXPECT_EQ(clockLeft[side ^ 1], 30000);
    EXPECT_EQ(clockStart, platform::ClockCentiseconds());
    timeControlOn = 0;
}

TEST_F(SelectMoveTest, AStaticRootScoreBelowMinusFiftyEarnsOneExtensionAtTheStart) {
    struct Case {
        const char* fen;
        int16_t extensions;
    };
    const Case cases[] = {
        {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 0},
        {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/8/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 1},  // a knight down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        // Two iterations: no extension for an unsettled line yet.
        const int16_t side = SetUpPosition(c.fen, 2);
        timeControlOn = 1;
        tcMoves = 40;
        tcMinutes = 5;
        tcSeconds = 0;
        SetTimeControl(game);
        SelectMove(game, side, SEARCH_PLAY);
        EXPECT_EQ(extensionStep, 187);
        EXPECT_EQ(timeExtensions, c.extensions);
        EXPECT_EQ(extraTime, c.extensions * 187);
        timeControlOn = 0;
    }
}

TEST_F(SelectMoveTest, AKeyStopsAFixedTimeSearchInTheFourthIterationWithTheThirdsMove) {
    const char* fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    int16_t side = SetUpPosition(fen, 3);
    SelectMove(game, side, SEARCH_PLAY);
    const int16_t thirdIterationMove = game.gameRecord[game.gameCount].move;

    side = SetUpPosition(fen, 10);
    fixedMoveTime = 100000;
    platform::PushKey('x');
    SelectMove(game, side, SEARCH_PLAY);
    platform::ClearKeys();
    EXPECT_EQ(game.gameRecord[game.gameCount].depth, 4);
    EXPECT_EQ(game.gameRecord[game.gameCount].move, thirdIterationMove);
    EXPECT_FALSE(flags.keyInterrupt);
}

TEST_F(SelectMoveTest, TheThirdOccurrenceOfThePositionIsADrawByRepetition) {
    LoadTestLanguage();
    const int16_t side = SetUpPosition(nullptr, 3);
    for (int round = 0; round < 2; ++round) {
        PlayMove(WHITE, "g1f3");
        PlayMove(BLACK, "g8f6");
        PlayMove(WHITE, "f3g1");
        PlayMove(BLACK, "f6g8");
    }
    SelectMove(game, side, SEARCH_PLAY);
    EXPECT_EQ(game.rootRepetitions, 2);
    EXPECT_EQ(game.gameCount, 9);
    EXPECT_TRUE(game.bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(game.drawMessage, Message(MSG_REPETITION));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);  // the game stays for the commands
}

// A stop from outside the program's clock, as the engine protocol's limits
// give one: the key-waiting hook sets the timeout once the search has
// counted stopAtNode nodes.
uint32_t stopAtNode;
uint32_t stoppedAtNode;

bool StopAtNodeCount() {
    if (game.nodeCount >= stopAtNode && !flags.searchTimeout) {
        flags.searchTimeout = 1;
        stoppedAtNode = game.nodeCount;
    }
    return false;
}

// The first root move in the search's own order.
MoveNode FirstRootMove(int16_t side) {
    game.treeStart[1] = 0;
    GenerateMoves(game, side, 1);
    PickNextMove(game, 0, static_cast<int16_t>(game.treeStart[2] - 1));
    return game.moveTree[0];
}

struct CompletedSearch {
    uint32_t nodes;
    int16_t move, score, hint;
};

class EarlyStopTest : public SearchFixture {
protected:
    // A search of the position that ends at the depth limit.
    CompletedSearch SearchToDepth(const char* fen, int16_t depth) {
        const int16_t side = SetUpPosition(fen, depth);
        SelectMove(game, side, SEARCH_PLAY);
        return {game.nodeCount, game.gameRecord[game.gameCount].move, game.rootScore, hintMove};
    }

    void TearDown() override {
        platform::SetKeyWaitingHook(nullptr);
        SearchFixture::TearDown();
    }
};

TEST_F(EarlyStopTest, AStopBeforeTheFourthIterationEndsAtOnceWithTheLastCompletedIteration) {
    const char* const fens[] = {
        "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "2r3k1/p4p2/3Rp2p/1p2P1pK/8/1P4P1/P3Q2P/1q6 b - - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    };
    // The hook runs at the first node and then every thousand nodes.
    const uint32_t limits[] = {1, 500, 1000, 1500, 2500, 4000};
    int stopsChecked = 0;
    for (const char* fen : fens) {
        CompletedSearch completed[FIRST_TIMED_DEPTH];
        for (int16_t depth = 1; depth < FIRST_TIMED_DEPTH; ++depth) completed[depth] = SearchToDepth(fen, depth);
        for (uint32_t limit : limits) {
            SCOPED_TRACE(std::string(fen) + " stop at " + std::to_string(limit));
            const int16_t side = SetUpPosition(fen, 10);
            const MoveNode first = FirstRootMove(side);
            fixedMoveTime = 1 << 30;  // the clock is read, and never runs out
            stopAtNode = limit;
            stoppedAtNode = 0;
            platform::SetKeyWaitingHook(StopAtNodeCount);
            SelectMove(game, side, SEARCH_PLAY);
            platform::SetKeyWaitingHook(nullptr);
            // The hook stopped the search, unless the search ended by itself (a
            // mate found) before the hook was read past the limit.
            if (stoppedAtNode == 0) {
                EXPECT_LT(game.nodeCount, limit + 1000);
                continue;
            }
            // Only stops in the first three iterations count here.
            if (stoppedAtNode > completed[FIRST_TIMED_DEPTH - 1].nodes) continue;
            ++stopsChecked;
            // Leaving the stopped iteration takes a few nodes, not a search.
            EXPECT_LE(game.nodeCount, stoppedAtNode + 200);
            const int16_t depth = game.gameRecord[game.gameCount].depth;
            ASSERT_GE(depth, 0);
            ASSERT_LT(depth, FIRST_TIMED_DEPTH - 1);
            // The iterations up to depth completed, the next one was stopped.
            if (depth > 0) {
                EXPECT_LT(completed[depth].nodes, stoppedAtNode);
            }
            EXPECT_LE(stoppedAtNode, completed[depth + 1].nodes);
            if (depth == 0) {
                EXPECT_EQ(game.gameRecord[game.gameCount].move, MoveWord(first.from, first.to));
                EXPECT_EQ(hintMove, 0);
            } else {
                EXPECT_EQ(game.gameRecord[game.gameCount].move, completed[depth].move);
                EXPECT_EQ(game.rootScore, completed[depth].score);
                EXPECT_EQ(hintMove, completed[depth].hint);
            }
        }
    }
    // Most limits fall in the first three iterations: a table of stops that
    // all fell later would check nothing.
    EXPECT_GE(stopsChecked, 12);
}

// The root-move filter: only the moves it accepts are searched and played.
const char* const* acceptedMoves;

bool AcceptListedMoves(const MoveNode& node) {
    for (const char* const* move = acceptedMoves; *move != nullptr; ++move)
        if (MoveWord(node.from, node.to) == Mv(*move)) return true;
    return false;
}

TEST_F(SelectMoveTest, TheRootMoveFilterLimitsTheMovesSearchedAndPlayed) {
    const char* const quietPawn[] = {"a2a3", nullptr};
    const char* const twoMoves[] = {"h2h3", "b1c3", nullptr};
    const char* const notTheMate[] = {"d1e1", "d1c1", nullptr};
    const struct {
        const char* fen;
        const char* const* accepted;
    } cases[] = {
        // A queen to take for free, and a back-rank mate in one, both passed over.
        {"rnb1kbnr/pppp1ppp/8/4p1q1/4P3/3P4/PPP2PPP/RNBQKBNR w KQkq - 0 3", quietPawn},
        {"rnb1kbnr/pppp1ppp/8/4p1q1/4P3/3P4/PPP2PPP/RNBQKBNR w KQkq - 0 3", twoMoves},
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", notTheMate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        const int16_t side = SetUpPosition(c.fen, 3);
        acceptedMoves = c.accepted;
        SearchRequest request;
        request.side = side;
        request.depthLimit = 3;
        request.rootMoveFilter = AcceptListedMoves;
        const SearchResult result = Search(game, request);
        EXPECT_TRUE(AcceptListedMoves(result.move)) << Text(MoveWord(result.move));
        EXPECT_LT(result.score, MATE_THRESHOLD);
    }
}

// A search plays nothing: the board and the record stay as they were (the
// piece lists as sets), and the result holds the move that heads its line,
// the depth asked for, its nodes and the reply it expects.
TEST_F(SelectMoveTest, ASearchPlaysNothingAndReturnsWhatItFound) {
    const int16_t side = SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 0);
    const board_test::Snapshot before = board_test::Snapshot::Take();
    SearchRequest request;
    request.side = side;
    request.depthLimit = 4;
    const SearchResult result = Search(game, request);
    EXPECT_EQ(board_test::Snapshot::Take().DiffersFrom(before), "");
    EXPECT_EQ(game.gameCount, before.gameCount);
    EXPECT_EQ(result.depth, 4);
    EXPECT_EQ(result.line[1], MoveWord(result.move));
    EXPECT_EQ(result.ponderMove, result.line[2]);
    EXPECT_EQ(result.nodes, game.nodeCount);
    EXPECT_GT(result.nodes, 100u);
    EXPECT_FALSE(result.fromBook);
    EXPECT_STREQ(result.drawReason, "");
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    EXPECT_GE(FindMove(legal, result.move), 0);
}

}  // namespace
}  // namespace search_test
