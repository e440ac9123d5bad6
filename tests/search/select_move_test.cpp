#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/attack.h"
#include "board/board_check.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "driver/game_state.h"
#include "driver/language.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "tests/search/search_fixture.h"

namespace search_test {
namespace {

using SelectMoveTest = SearchFixture;

// Legal moves of side in the current position, counted with the generator.
int LegalMoveCount(int16_t side) {
    treeStart[40] = 0;
    GenerateMoves(side, 40);
    int legal = 0;
    for (int i = treeStart[40]; i < treeStart[41]; ++i) {
        const MoveNode node = moveTree[i];
        MoveUndo undo;
        int16_t change = 0;
        MakeMove(side, node, undo, change);
        if (!SquareAttacked(pieceList[side][0], side ^ 1)) ++legal;
        UnmakeMove(side, node, undo);
    }
    return legal;
}

// Plays a generated move given as coordinate text, as the user's moves are.
void PlayMove(int16_t side, const char* text) {
    treeStart[40] = 0;
    GenerateMoves(side, 40);
    for (int i = treeStart[40]; i < treeStart[41]; ++i) {
        if (MoveWord(moveTree[i].from, moveTree[i].to) != Word(text)) continue;
        MoveUndo undo;
        int16_t change = 0;
        MakeMove(side, moveTree[i], undo, change);
        return;
    }
    ADD_FAILURE() << "no move " << text;
}

TEST_F(SelectMoveTest, PlaysAWholeGameBetweenBothColoursToItsEnd) {
    SetUpPosition(nullptr, 2);
    int16_t side = WHITE;
    int moves = 0;
    while (!flags.gameOver && !flags.quitRequested && moves <= MAX_GAME_PLIES) {
        const int16_t before = gameCount;
        SelectMove(side, SEARCH_PLAY);
        char why[128] = "";
        ASSERT_TRUE(BoardIsOk(why, sizeof why)) << "after ply " << gameCount << ": " << why;
        if (gameCount == before) break;  // mated or stalemated: nothing played
        ASSERT_GE(gameRecord[gameCount].depth, 1);
        ASSERT_LE(gameRecord[gameCount].depth, 2);
        side ^= 1;
        ++moves;
    }
    EXPECT_TRUE(flags.gameOver);
    EXPECT_LE(gameCount, MAX_GAME_PLIES);
    EXPECT_EQ(searchDepth, 0);
}

struct MateCase {
    const char* fen;
    int16_t mateIn;                     // moves of the mating side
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
        SelectMove(side, SEARCH_PLAY);
        const int16_t played = gameRecord[gameCount].move;
        EXPECT_EQ(gameCount, 1);
        EXPECT_EQ(rootScore, 9999 - (2 * c.mateIn - 1));
        EXPECT_NE(std::find_if(c.firstMoves.begin(), c.firstMoves.end(),
                               [&](const char* text) { return Word(text) == played; }),
                  c.firstMoves.end())
            << "played " << Text(played);
        if (c.mateIn == 1) {
            EXPECT_EQ(LegalMoveCount(side ^ 1), 0);
            EXPECT_TRUE(SquareAttacked(pieceList[side ^ 1][0], side));
        }
    }
}

TEST_F(SelectMoveTest, MateInOneScores9998AndEndsTheGame) {
    const int16_t side = SetUpPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 4);
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(rootScore, 9998);
    EXPECT_EQ(gameRecord[gameCount].score, 9998);
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);
    EXPECT_EQ(hintMove, 0);
}

TEST_F(SelectMoveTest, WhenMatedNothingIsPlayed) {
    // Black is mated: a rook on the back rank, the king boxed in by its pawns.
    const int16_t side = SetUpPosition("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", 3);
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(gameCount, 0);
    EXPECT_EQ(rootScore, -9999);
    EXPECT_TRUE(flags.gameOver);
    EXPECT_FALSE(flags.quitRequested);
}

TEST_F(SelectMoveTest, StalemateIsADrawAndNoMoveIsPlayed) {
    LoadTestLanguage();
    const int16_t side = SetUpPosition("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", 3);
    const uint32_t key = hashKey;
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(gameCount, 0);
    EXPECT_EQ(hashKey, key);
    EXPECT_TRUE(bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(drawMessage, Message(87));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_TRUE(flags.quitRequested);
}

TEST_F(SelectMoveTest, TheGameEndsAtFourHundredPlies) {
    LoadTestLanguage();
    // Before the computer moves the record is full: the move is played and drawn.
    const int16_t side = SetUpPosition("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 2);
    gameCount = fiftyMoveBase = MAX_GAME_PLIES;
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(gameCount, MAX_GAME_PLIES + 1);
    EXPECT_TRUE(bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(drawMessage, Message(80));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_TRUE(flags.quitRequested);

    // The computer's move is the 400th: the game ends without a draw mark.
    SetUpPosition("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 2);
    gameCount = fiftyMoveBase = MAX_GAME_PLIES - 1;
    drawMessage = "";
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(gameCount, MAX_GAME_PLIES);
    EXPECT_FALSE(bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(drawMessage, "");
    EXPECT_TRUE(flags.gameOver);
    EXPECT_TRUE(flags.quitRequested);
}

TEST_F(SelectMoveTest, CapturingTheLastPieceLeavesBareKingsAndEndsTheGame) {
    LoadTestLanguage();
    // The king's only legal move takes the queen.
    const int16_t side = SetUpPosition("8/8/8/4k3/8/8/1q6/K7 w - - 0 1", 2);
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(gameRecord[gameCount].move, Word("a1b2"));
    EXPECT_STREQ(drawMessage, Message(88));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_TRUE(flags.quitRequested);
    EXPECT_EQ(fiftyMoveBase, gameCount);
}

TEST_F(SelectMoveTest, AMoveRecordsItsSearchAndLeavesTheExpectedReplyAsHint) {
    const int16_t side = SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 3);
    SelectMove(side, SEARCH_PLAY);
    const GameRecordEntry& entry = gameRecord[gameCount];
    EXPECT_EQ(gameCount, 1);
    EXPECT_EQ(entry.move, previousLine[1]);
    EXPECT_EQ(entry.depth, 3);
    EXPECT_EQ(entry.score, rootScore);
    EXPECT_EQ(entry.nodes, static_cast<int32_t>(nodeCount));
    EXPECT_EQ(entry.flags, moveTree[0].flags);
    EXPECT_NE(hintMove, 0);
    EXPECT_EQ(hintMove, previousLine[2]);
    EXPECT_EQ(searchDepth, 0);
}

TEST_F(SelectMoveTest, DepthLimitOneRunsOneIteration) {
    const int16_t side = SetUpPosition(nullptr, 1);
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(gameRecord[gameCount].depth, 1);
    // A limit outside 1..34 is taken as 34; the search still ends on the
    // clock-free stop rules of a forced mate.
    SetUpPosition("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 99);
    SelectMove(WHITE, SEARCH_PLAY);
    EXPECT_EQ(rootScore, 9998);
}

TEST_F(SelectMoveTest, PonderingChangesNeitherTheBoardNorTheRecord) {
    const int16_t side = SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 3);
    const uint32_t key = hashKey, lock = hashLock;
    hintMove = 1234;
    SelectMove(side, SEARCH_PONDER);
    EXPECT_EQ(gameCount, 0);
    EXPECT_EQ(hashKey, key);
    EXPECT_EQ(hashLock, lock);
    EXPECT_EQ(hintMove, 1234);
    EXPECT_EQ(searchDepth, 3);
    EXPECT_EQ(quietSearch, 1);
    EXPECT_NE(principalVariation[1], 0);
    // The next move the computer plays is shown again.
    searchDepth = 0;
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(quietSearch, 0);
}

TEST_F(SelectMoveTest, UnderATimeControlTheMoveIsChargedToTheComputersClock) {
    const int16_t side = SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 3);
    timeControlOn = 1;
    tcMoves = 40;
    tcMinutes = 5;
    tcSeconds = 0;
    SetTimeControl();
    // Seven seconds have passed since the end of the user's turn; the
    // clock stands still while the computer thinks.
    clockStart = platform::ClockCentiseconds() - 700;
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(responseTime, 375);
    EXPECT_EQ(gameRecord[gameCount].time, 700);
    EXPECT_EQ(clockLeft[side], 30000 - 700);
    EXPECT_EQ(movesLeft[side], 39);
    EXPECT_EQ(clockLeft[side ^ 1], 30000);
    EXPECT_EQ(clockStart, platform::ClockCentiseconds());
    timeControlOn = 0;
}

TEST_F(SelectMoveTest, AKeyStopsAFixedTimeSearchInTheFourthIterationWithTheThirdsMove) {
    const char* fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    int16_t side = SetUpPosition(fen, 3);
    SelectMove(side, SEARCH_PLAY);
    const int16_t thirdIterationMove = gameRecord[gameCount].move;

    side = SetUpPosition(fen, 10);
    fixedMoveTime = 100000;
    platform::PushKey('x');
    SelectMove(side, SEARCH_PLAY);
    platform::ClearKeys();
    EXPECT_EQ(gameRecord[gameCount].depth, 4);
    EXPECT_EQ(gameRecord[gameCount].move, thirdIterationMove);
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
    SelectMove(side, SEARCH_PLAY);
    EXPECT_EQ(rootRepetitions, 2);
    EXPECT_EQ(gameCount, 9);
    EXPECT_TRUE(bestNode.flags & MOVE_DRAW);
    EXPECT_STREQ(drawMessage, Message(101));
    EXPECT_TRUE(flags.gameOver);
    EXPECT_TRUE(flags.quitRequested);
}

}  // namespace
}  // namespace search_test
