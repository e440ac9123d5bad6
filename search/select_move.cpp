// The computer's move choice: iterative deepening over SearchNode with an
// aspiration window, the book, the game-end rules and the bookkeeping after
// the move.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "board/attack.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "board/move_text.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/reports.h"
#include "core/score.h"
#include "eval/evaluation.h"
#include "search/search.h"
#include "search/search_threads.h"
#include "search/time_control.h"

PER_THREAD int16_t rootScore;
PER_THREAD int16_t rootAlpha, rootBeta;
PER_THREAD int16_t rootRepetitions;
PER_THREAD int16_t previousRootScore;
PER_THREAD int16_t initialRootScore;
int16_t alphaWindowWhite = 90, betaWindowWhite = 90, alphaWindowBlack = 90, betaWindowBlack = 90;
PER_THREAD int16_t plyLimit;
int16_t maxSearchDepth;
PER_THREAD int16_t principalVariation[MAX_PLY];
PER_THREAD int16_t previousLine[MAX_PLY];
PER_THREAD MoveNode bestNode;
PER_THREAD MoveNode* rootNode;
int16_t hintMove;
PER_THREAD const char* drawMessage = "";
PER_THREAD int16_t quietSearch;
PER_THREAD uint32_t nodeCount;
bool (*rootMoveFilter)(const MoveNode& node);

namespace {

constexpr int32_t PONDER_TIME = 9999999;
constexpr int16_t LOSING_ROOT_SCORE = -50;  // a worse static score earns an extension
constexpr int16_t FIRST_PLY_LIMIT_MARGIN = 5;
constexpr int16_t PLY_LIMIT_MARGIN = 11;
constexpr int16_t SCORE_SWING_PER_PLY = 10;
constexpr int16_t WINDOW_WIDENING = 20;
constexpr int16_t WINDOW_AVERAGE_SHARE = 12;
constexpr int16_t INSUFFICIENT_MATERIAL = 1750;
constexpr int16_t IRREVERSIBLE_FLAGS = MOVE_CAPTURE | MOVE_CASTLE | MOVE_PROMOTION;

int16_t DepthLimit() {
    return maxSearchDepth < 1 || maxSearchDepth > MAX_SEARCH_DEPTH ? MAX_SEARCH_DEPTH : maxSearchDepth;
}

void OrderRootList() {
    for (int16_t i = treeStart[1]; i < treeStart[2]; ++i) PickNextMove(i, static_cast<int16_t>(treeStart[2] - 1));
}

// The root moves the filter turns away are passed over by the search.
void PassOverFilteredRootMoves() {
    if (rootMoveFilter == nullptr) return;
    for (int16_t i = treeStart[1]; i < treeStart[2]; ++i)
        if (!rootMoveFilter(moveTree[i])) moveTree[i].score = NOT_SEARCHED;
}

void MarkDrawn(Msg reason) {
    bestNode.flags |= MOVE_DRAW;
    drawMessage = Message(reason);
}

// The time for this move.
void AllotTime(int16_t side, int16_t mode) {
    if (mode == SEARCH_PONDER) {
        responseTime = PONDER_TIME;
        quietSearch = 1;
        return;
    }
    sideToMove = side;
    // Every move the computer plays is shown, also after a ponder without a
    // time control.
    quietSearch = 0;
    if (timeControlOn) AllotMoveTime(side);
    else responseTime = fixedMoveTime;
}

// More time for a re-search, in the thread that keeps the clock.
void ExtendForResearch() {
    if (!searchHelper && timeControlOn && timeExtensions < TIME_EXTENSION_CAP) GrantTimeExtension();
}

// One iteration at searchDepth with its re-search on a fail.
void SearchIteration(int16_t side) {
    if (!quietSearch) ReportDepth(' ');
    rootScore = SearchNode(side, 1, searchDepth, rootAlpha, rootBeta, principalVariation, &rootRepetitions);
    if (rootScore < rootAlpha) {
        if (!quietSearch) ReportDepth('-');
        ExtendForResearch();
        rootScore = SearchNode(side, 1, searchDepth, -FULL_WINDOW, rootScore, principalVariation, &rootRepetitions);
    }
    if (rootScore > rootBeta && !(rootNode->flags & MOVE_EXACT)) {
        if (!quietSearch) ReportDepth('+');
        ExtendForResearch();
        rootScore = SearchNode(side, 1, searchDepth, rootScore, FULL_WINDOW, principalVariation, &rootRepetitions);
    }
}

// More time when the line or the score moved.
void ExtendForUnsettledSearch() {
    if (!timeControlOn || searchDepth <= 2 || timeExtensions >= TIME_EXTENSION_CAP) return;
    if (principalVariation[1] != previousLine[1] || principalVariation[2] != previousLine[2]) GrantTimeExtension();
    if (std::abs(rootScore - initialRootScore) / searchDepth > SCORE_SWING_PER_PLY) GrantTimeExtension();
}

// The root entry that heads the principal variation is the move to play.
// After a completed iteration the copy is refreshed also when the move is the
// same, so that it carries the entry's final score and its MOVE_EXACT /
// MOVE_DRAW bits; after an interrupted one the entry may hold a half-searched
// score, and only a changed line is taken over.
void TakeBestNodeFromLine(bool iterationComplete) {
    if (!iterationComplete && MoveWord(bestNode) == principalVariation[1]) return;
    for (int16_t i = treeStart[1]; i < treeStart[2]; ++i) {
        if (MoveWord(moveTree[i]) == principalVariation[1]) {
            bestNode = moveTree[i];
            return;
        }
    }
}

// The window of the next iteration around the score and the running average.
void SetNextWindow(int16_t alphaMargin, int16_t betaMargin) {
    const int average = (previousRootScore + rootScore) >> 1;
    previousRootScore = rootScore;
    rootBeta = static_cast<int16_t>(rootScore + betaMargin);
    const int low = rootScore < average ? rootScore : average;
    rootAlpha = static_cast<int16_t>(low - alphaMargin - std::abs(average / WINDOW_AVERAGE_SHARE) - WINDOW_WIDENING);
}

// An iteration below FIRST_TIMED_DEPTH can be stopped only from outside the
// program's own clock (the engine protocol's limits and stop). It is dropped
// whole: the result stays that of the last completed iteration (bestNode,
// the line and its score), or the first root move with the static score when
// none completed.
void DropStoppedIteration() {
    --searchDepth;
    rootScore = previousRootScore;
    std::memcpy(principalVariation, previousLine, sizeof principalVariation);
}

// The iterations count up from 0 (a caller that left a depth behind is not
// trusted to keep the line arrays in bounds).
void KeepDepthInRange(int16_t depthLimit) {
    if (searchDepth < 0 || searchDepth >= depthLimit) searchDepth = 0;
}

// The next iteration's depth and its ply limit.
void StartNextIteration() {
    ++searchDepth;
    plyLimit = static_cast<int16_t>(searchDepth + (searchDepth == 1 ? FIRST_PLY_LIMIT_MARGIN : PLY_LIMIT_MARGIN));
}

// What an iteration leaves for the next: the move to play, the line and the
// root list ordered by the scores it found.
void KeepIterationResult(bool iterationComplete) {
    TakeBestNodeFromLine(iterationComplete);
    std::memcpy(previousLine + 1, principalVariation + 1, sizeof(int16_t) * (searchDepth + 1));
    OrderRootList();
}

// Deepen one ply at a time until a stop rule fires.
void DeepenSearch(int16_t side, int16_t alphaMargin, int16_t betaMargin) {
    const int16_t depthLimit = DepthLimit();
    KeepDepthInRange(depthLimit);
    while (!flags.searchTimeout) {
        StartNextIteration();
        SearchIteration(side);
        if (flags.searchTimeout && searchDepth < FIRST_TIMED_DEPTH) {
            DropStoppedIteration();
            return;
        }
        const bool iterationComplete = !flags.searchTimeout;
        if (searchDepth >= depthLimit) flags.searchTimeout = 1;
        else ExtendForUnsettledSearch();
        if (timeControlOn && HalfAllotmentUsed()) flags.searchTimeout = 1;
        KeepIterationResult(iterationComplete);
        if ((bestNode.flags & MOVE_EXACT) || rootScore < -MATE_THRESHOLD) flags.searchTimeout = 1;
        if (!flags.searchTimeout) SetNextWindow(alphaMargin, betaMargin);
        if (!quietSearch) ReportPrincipalVariation(rootScore, principalVariation, '.');
    }
}

// Repetition, stalemate and the game's length limit. Returns true for a
// stalemate. A mate stands at the length limit too: every root move loses the
// king, so none may be played as the drawn last move.
bool RecogniseDrawnGame(int16_t side) {
    if (rootRepetitions >= 2) {
        MarkDrawn(MSG_REPETITION);
    } else if (bestNode.score == MATED_SCORE && !SquareAttacked(pieceList[side][0], side ^ 1)) {
        MarkDrawn(MSG_STALEMATE);
        return true;
    } else if (gameCount >= MAX_GAME_PLIES && rootScore > MATED_SCORE) {
        MarkDrawn(MSG_GAME_LENGTH_LIMIT);
    }
    return false;
}

// Play the move unless the computer is mated. A stalemated side has only
// moves that leave its king attacked, so none is played either. Returns
// whether the move was played.
bool PlayBestNode(int16_t side, bool stalemated) {
    const bool noMove = (rootScore <= MATED_SCORE || rootRepetitions > 2) && !(bestNode.flags & MOVE_DRAW);
    if (noMove || stalemated) {
        FormatMove(0, 0, 0, moveTexts);
        bestNode.score = rootScore;
        return false;
    }
    MoveUndo undo;
    int16_t scoreChange = 0;
    MakeMove(side, bestNode, undo, scoreChange);
    const Msg materialDraw = MaterialDraw();
    if (materialDraw != MSG_NONE) MarkDrawn(materialDraw);
    // The move that fills the game record ends the game drawn.
    else if (gameCount >= MAX_GAME_PLIES && !(bestNode.flags & MOVE_DRAW)) MarkDrawn(MSG_GAME_LENGTH_LIMIT);
    FormatMove(bestNode.from, bestNode.to, bestNode.flags, moveTexts);
    return true;
}

// The record's last entry keeps what the search found. A move not played
// leaves the entry's move flags (the last move's, which the PGN export reads)
// as they are; a drawn end is marked on it all the same.
void RecordMoveStatistics(bool played) {
    GameRecordEntry& entry = gameRecord[gameCount];
    entry.score = rootScore;
    entry.nodes = static_cast<int32_t>(SearchedNodeCount());
    entry.time = static_cast<int16_t>(elapsedTime);
    entry.depth = searchDepth;
    if (played) entry.flags = moveTree[0].flags;
    if (bestNode.flags & MOVE_DRAW) entry.flags |= MOVE_DRAW;
}

}  // namespace

Msg MaterialDraw() {
    if (flags.materialDrawCheck && pawnMaterial[WHITE] == 0 && pawnMaterial[BLACK] == 0 &&
        material[WHITE] < INSUFFICIENT_MATERIAL && material[BLACK] < INSUFFICIENT_MATERIAL)
        return MSG_INSUFFICIENT_MATERIAL;
    if (pieceCount[WHITE] == 0 && pieceCount[BLACK] == 0) return MSG_BARE_KINGS;
    return MSG_NONE;
}

void DeepenHelperSearch(int16_t side, int16_t alphaMargin, int16_t betaMargin, int16_t skip) {
    const int16_t depthLimit = DepthLimit();
    KeepDepthInRange(depthLimit);
    searchDepth = static_cast<int16_t>(std::min(searchDepth + skip, depthLimit - 1));
    while (!flags.searchTimeout && searchDepth < depthLimit) {
        StartNextIteration();
        SearchIteration(side);
        if (flags.searchTimeout) return;
        KeepIterationResult(true);
        if ((bestNode.flags & MOVE_EXACT) || rootScore < -MATE_THRESHOLD) return;
        SetNextWindow(alphaMargin, betaMargin);
    }
}

void SelectMove(int16_t side, int16_t mode) {
    // A game past its length limit has no room left for a search path in
    // the game record; it is over.
    if (gameCount > MAX_GAME_PLIES) {
        if (mode == SEARCH_PLAY) {
            drawMessage = Message(MSG_GAME_LENGTH_LIMIT);
            flags.gameOver = 1;
        }
        return;
    }

    // No book move yet, and nothing stops the search.
    int16_t bookMove = 0;
    flags.searchTimeout = 0;
    flags.keyInterrupt = 0;
    keyStoppedSearch = false;
    const int16_t opponent = side ^ 1;

    // The time for this move.
    AllotTime(side, mode);
    extraTime = 0;

    // The static score of the root, and more time when it looks bad.
    PrepareEvaluation();
    rootScore = StaticScore(side);
    // A search that is shown takes the break key for itself: a break stops it.
    if (!quietSearch) {
        InstallSearchBreakHandler();
        ReportSearchStarted();
    }
    if (timeControlOn && rootScore < LOSING_ROOT_SCORE) GrantTimeExtension();

    // No previous move, no line, the first window.
    lastMoveTo = lastMoveFrom = -1;
    if (mode == SEARCH_PLAY) hintMove = 0;
    std::memset(principalVariation, 0, sizeof principalVariation);
    std::memset(previousLine, 0, sizeof previousLine);
    const bool blackWindows = computerColor == BLACK;
    const int16_t alphaMargin = blackWindows ? alphaWindowBlack : alphaWindowWhite;
    const int16_t betaMargin = blackWindows ? betaWindowBlack : betaWindowWhite;
    rootAlpha = static_cast<int16_t>(rootScore - alphaMargin);
    rootBeta = static_cast<int16_t>(rootScore + betaMargin);
    rootRepetitions = 0;

    // The root list, best first.
    treeStart[1] = 0;
    rootNode = &moveTree[0];
    GenerateMoves(side, 1);
    PassOverFilteredRootMoves();
    OrderRootList();
    const bool noRootMoves = treeStart[2] == treeStart[1];

    // The book; a book move skips the search.
    if (!noRootMoves && flags.fromStartPosition && bookUses) {
        bookMove = ChooseBookMove(&hintMove, side);
        flags.searchTimeout = bookMove;
    }

    // The first root move stands as the best so far; nodes and time checks
    // count from here.
    bestNode = moveTree[0];
    nextTimeCheck = 0;
    nodeCount = 0;
    previousRootScore = initialRootScore = rootScore;
    if (noRootMoves) {
        // Nothing can move at all: as mated, or stalemated when not in check.
        bestNode = MoveNode{};
        bestNode.score = rootScore = MATED_SCORE;
        flags.searchTimeout = 1;
    }

    // Iterative deepening, with the helper threads searching beside it when
    // there are any; they end with the search.
    StartHelperSearches(side, alphaMargin, betaMargin);
    DeepenSearch(side, alphaMargin, betaMargin);
    StopHelperSearches();

    // Pondering plays nothing; the key that ended it begins the user's line.
    // A key that came too late to stop the move's search still ended the
    // play of both sides.
    if (mode == SEARCH_PONDER) {
        keyStoppedSearch = false;
        return;
    }
    if (flags.keyInterrupt) NoteKeyThatStoppedSearch();

    // Drawn and finished games; the move.
    const bool stalemated = RecogniseDrawnGame(side);
    if (!bookMove) hintMove = previousLine[1] != 0 ? previousLine[2] : 0;
    const bool played = PlayBestNode(side, stalemated);

    // The move's time is measured and the move shown; a mate ends the game.
    if (timeControlOn) UpdateElapsedTime(1);
    ReportComputerMove();
    if (rootScore == MATED_SCORE || rootScore == MATE_IN_ONE) flags.gameOver = 1;
    if (flags.gameOver) hintMove = 0;

    // An irreversible move starts a new repetition window; a move that
    // was not played leaves the window as it is.
    if (played && (board[bestNode.to & 0x3F] == PAWN || (bestNode.flags & IRREVERSIBLE_FLAGS))) {
        fiftyMoveBase = gameCount;
        ClearPositionCounts();
    }

    // The record keeps what the search found; the computer's clock is charged.
    RecordMoveStatistics(played);
    if (timeControlOn) ChargeComputerClock(side);

    // A draw or a full game record ends the game as a mate does: the game
    // stays on the screen for the commands. Else the user is on move.
    if ((bestNode.flags & MOVE_DRAW) || gameCount >= MAX_GAME_PLIES) {
        flags.gameOver = 1;
    } else {
        sideToMove = opponent;
    }
    searchDepth = 0;
}
