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
#include "platform/platform.h"
#include "search/search.h"
#include "search/search_threads.h"
#include "search/time_control.h"

int16_t alphaWindowWhite = 90, betaWindowWhite = 90, alphaWindowBlack = 90, betaWindowBlack = 90;
int16_t maxSearchDepth;
int16_t hintMove;
Worker game;
SearchResult (*gameSearch)(Worker& w, const SearchRequest& request) = Search;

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

int16_t DepthLimitOf(int16_t asked) { return asked < 1 || asked > MAX_SEARCH_DEPTH ? MAX_SEARCH_DEPTH : asked; }

void OrderRootList(Board& pos) {
    for (int16_t i = pos.treeStart[1]; i < pos.treeStart[2]; ++i)
        PickNextMove(pos, i, static_cast<int16_t>(pos.treeStart[2] - 1));
}

// The root moves the filter turns away are passed over by the search.
void PassOverFilteredRootMoves(Board& pos, bool (*filter)(const MoveNode& node)) {
    if (filter == nullptr) return;
    for (int16_t i = pos.treeStart[1]; i < pos.treeStart[2]; ++i)
        if (!filter(pos.moveTree[i])) pos.moveTree[i].score = NOT_SEARCHED;
}

// When every root move is passed over (a book that marks each one bad, a
// filter that accepts none), the search takes them all: it must end with a
// move or with the game's end, never with neither.
void SearchAllWhenAllPassedOver(Board& pos) {
    for (int16_t i = pos.treeStart[1]; i < pos.treeStart[2]; ++i)
        if (pos.moveTree[i].score != NOT_SEARCHED) return;
    for (int16_t i = pos.treeStart[1]; i < pos.treeStart[2]; ++i) pos.moveTree[i].score = 0;
}

void MarkDrawn(Worker& w, Msg reason) {
    w.bestNode.flags |= MOVE_DRAW;
    w.drawMessage = Message(reason);
}

// More time for a re-search, in the thread that keeps the clock.
void ExtendForResearch(Worker& w) {
    if (!w.searchHelper && timeControlOn && timeExtensions < TIME_EXTENSION_CAP) GrantTimeExtension();
}

// One iteration at searchDepth with its re-search on a fail.
void SearchIteration(Worker& w, int16_t side) {
    if (!w.quietSearch) ReportDepth(' ');
    w.rootScore =
        SearchNode(w, side, 1, w.searchDepth, w.rootAlpha, w.rootBeta, w.principalVariation, &w.rootRepetitions);
    if (w.rootScore < w.rootAlpha) {
        if (!w.quietSearch) ReportDepth('-');
        ExtendForResearch(w);
        w.rootScore =
            SearchNode(w, side, 1, w.searchDepth, -FULL_WINDOW, w.rootScore, w.principalVariation, &w.rootRepetitions);
    }
    if (w.rootScore > w.rootBeta && !(w.rootNode->flags & MOVE_EXACT)) {
        if (!w.quietSearch) ReportDepth('+');
        ExtendForResearch(w);
        w.rootScore =
            SearchNode(w, side, 1, w.searchDepth, w.rootScore, FULL_WINDOW, w.principalVariation, &w.rootRepetitions);
    }
}

// More time when the line or the score moved.
void ExtendForUnsettledSearch(Worker& w) {
    if (!timeControlOn || w.searchDepth <= 2 || timeExtensions >= TIME_EXTENSION_CAP) return;
    if (w.principalVariation[1] != w.previousLine[1] || w.principalVariation[2] != w.previousLine[2])
        GrantTimeExtension();
    if (std::abs(w.rootScore - w.initialRootScore) / w.searchDepth > SCORE_SWING_PER_PLY) GrantTimeExtension();
}

// The root entry that heads the principal variation is the move to play.
// After a completed iteration the copy is refreshed also when the move is the
// same, so that it carries the entry's final score and its MOVE_EXACT /
// MOVE_DRAW bits; after an interrupted one the entry may hold a half-searched
// score, and only a changed line is taken over.
void TakeBestNodeFromLine(Worker& w, bool iterationComplete) {
    if (!iterationComplete && MoveWord(w.bestNode) == w.principalVariation[1]) return;
    for (int16_t i = w.treeStart[1]; i < w.treeStart[2]; ++i) {
        if (MoveWord(w.moveTree[i]) == w.principalVariation[1]) {
            w.bestNode = w.moveTree[i];
            return;
        }
    }
}

// The window of the next iteration around the score and the running average.
void SetNextWindow(Worker& w, int16_t alphaMargin, int16_t betaMargin) {
    const int average = (w.previousRootScore + w.rootScore) >> 1;
    w.previousRootScore = w.rootScore;
    w.rootBeta = static_cast<int16_t>(w.rootScore + betaMargin);
    const int low = w.rootScore < average ? w.rootScore : average;
    w.rootAlpha = static_cast<int16_t>(low - alphaMargin - std::abs(average / WINDOW_AVERAGE_SHARE) - WINDOW_WIDENING);
}

// An iteration below FIRST_TIMED_DEPTH can be stopped only from outside the
// program's own clock (the engine protocol's limits and stop). It is dropped
// whole: the result stays that of the last completed iteration (bestNode,
// the line and its score), or the first root move with the static score when
// none completed.
void DropStoppedIteration(Worker& w) {
    --w.searchDepth;
    w.rootScore = w.previousRootScore;
    std::memcpy(w.principalVariation, w.previousLine, sizeof w.principalVariation);
}

// The iterations count up from 0 (a caller that left a depth behind is not
// trusted to keep the line arrays in bounds).
void KeepDepthInRange(Board& pos, int16_t depthLimit) {
    if (pos.searchDepth < 0 || pos.searchDepth >= depthLimit) pos.searchDepth = 0;
}

// The next iteration's depth and its ply limit.
void StartNextIteration(Worker& w) {
    ++w.searchDepth;
    w.plyLimit = static_cast<int16_t>(w.searchDepth + (w.searchDepth == 1 ? FIRST_PLY_LIMIT_MARGIN : PLY_LIMIT_MARGIN));
}

// What an iteration leaves for the next: the move to play, the line and the
// root list ordered by the scores it found.
void KeepIterationResult(Worker& w, bool iterationComplete) {
    TakeBestNodeFromLine(w, iterationComplete);
    std::memcpy(w.previousLine + 1, w.principalVariation + 1, sizeof(int16_t) * (w.searchDepth + 1));
    OrderRootList(w);
}

// Deepen one ply at a time until a stop rule fires.
void DeepenSearch(Worker& w, int16_t side, int16_t alphaMargin, int16_t betaMargin) {
    const int16_t depthLimit = w.depthLimit;
    KeepDepthInRange(w, depthLimit);
    while (!flags.searchTimeout) {
        StartNextIteration(w);
        EnterDepth(w.searchDepth, true);
        SearchIteration(w, side);
        LeaveDepth(w.searchDepth);
        if (flags.searchTimeout && w.searchDepth < FIRST_TIMED_DEPTH) {
            DropStoppedIteration(w);
            return;
        }
        const bool iterationComplete = !flags.searchTimeout;
        if (w.searchDepth >= depthLimit) flags.searchTimeout = 1;
        else ExtendForUnsettledSearch(w);
        if (timeControlOn && HalfAllotmentUsed()) flags.searchTimeout = 1;
        KeepIterationResult(w, iterationComplete);
        if ((w.bestNode.flags & MOVE_EXACT) || w.rootScore < -MATE_THRESHOLD) flags.searchTimeout = 1;
        if (!flags.searchTimeout) SetNextWindow(w, alphaMargin, betaMargin);
        if (!w.quietSearch) ReportPrincipalVariation(w.rootScore, w.principalVariation, '.');
    }
}

// Repetition, stalemate and the game's length limit. Returns true for a
// stalemate. A mate stands at the length limit too: every root move loses the
// king, so none may be played as the drawn last move.
bool RecogniseDrawnGame(Worker& w, int16_t side) {
    if (w.rootRepetitions >= 2) {
        MarkDrawn(w, MSG_REPETITION);
    } else if (w.bestNode.score == MATED_SCORE && !SquareAttacked(w, w.pieceList[side][0], side ^ 1)) {
        MarkDrawn(w, MSG_STALEMATE);
        return true;
    } else if (w.gameCount >= MAX_GAME_PLIES && w.rootScore > MATED_SCORE) {
        MarkDrawn(w, MSG_GAME_LENGTH_LIMIT);
    }
    return false;
}

// Play the move unless the computer is mated. A stalemated side has only
// moves that leave its king attacked, so none is played either. Returns
// whether the move was played. A root score below the mated one, which no
// search gives, counts as mated: a search ends with a move or the game's end.
bool PlayBestNode(Worker& w, int16_t side, bool stalemated) {
    const bool noMove = (w.rootScore <= MATED_SCORE || w.rootRepetitions > 2) && !(w.bestNode.flags & MOVE_DRAW);
    if (noMove || stalemated) {
        FormatMove(w, 0, 0, 0, moveTexts);
        if (w.rootScore < MATED_SCORE) w.rootScore = MATED_SCORE;
        w.bestNode.score = w.rootScore;
        return false;
    }
    MoveUndo undo;
    int16_t scoreChange = 0;
    MakeMove(w, side, w.bestNode, undo, scoreChange);
    const Msg materialDraw = MaterialDraw(w);
    if (materialDraw != MSG_NONE) MarkDrawn(w, materialDraw);
    // The move that fills the game record ends the game drawn.
    else if (w.gameCount >= MAX_GAME_PLIES && !(w.bestNode.flags & MOVE_DRAW)) MarkDrawn(w, MSG_GAME_LENGTH_LIMIT);
    FormatMove(w, w.bestNode.from, w.bestNode.to, w.bestNode.flags, moveTexts);
    return true;
}

// The search's figures go into the entry of the last move made: the
// computer's move, or, when it played none, the move before. That move
// keeps the flags that say what kind of move it was (a capture, castling,
// en passant, a promotion): taking it back, a saved game's check and the PGN
// export need them, whatever the root list's first move was; a drawn end is
// marked on it all the same.
void RecordMoveStatistics(Worker& w, const SearchResult& result, bool played) {
    constexpr int16_t MOVE_KIND_FLAGS =
        MOVE_PROMOTE_KIND | MOVE_PROMOTION | MOVE_CASTLE | MOVE_EN_PASSANT | MOVE_CAPTURE;
    GameRecordEntry& entry = w.gameRecord[w.gameCount];
    entry.score = result.score;
    entry.nodes = static_cast<int32_t>(result.nodes);
    entry.time = static_cast<int16_t>(elapsedTime);
    entry.depth = result.depth;
    const int16_t kind = played ? w.moveTree[0].flags : entry.flags;
    entry.flags = static_cast<int16_t>((kind & MOVE_KIND_FLAGS) | (w.moveTree[0].flags & ~MOVE_KIND_FLAGS));
    if (w.bestNode.flags & MOVE_DRAW) entry.flags |= MOVE_DRAW;
}

}  // namespace

Msg MaterialDraw(const Position& pos) {
    if (flags.materialDrawCheck && pos.pawnMaterial[WHITE] == 0 && pos.pawnMaterial[BLACK] == 0 &&
        pos.material[WHITE] < INSUFFICIENT_MATERIAL && pos.material[BLACK] < INSUFFICIENT_MATERIAL)
        return MSG_INSUFFICIENT_MATERIAL;
    if (pos.pieceCount[WHITE] == 0 && pos.pieceCount[BLACK] == 0) return MSG_BARE_KINGS;
    return MSG_NONE;
}

void AllotTime(Worker& w, const SearchRequest& request) {
    timeControlOn = request.timeControlOn;
    fixedMoveTime = request.fixedMoveTime;
    if (timeControlOn) {
        clockLeft[request.side] = request.clockLeft;
        movesLeft[request.side] = request.movesToGo;
    }
    if (request.ponder) {
        responseTime = PONDER_TIME;
        w.quietSearch = 1;
        return;
    }
    sideToMove = request.side;
    w.quietSearch = request.quiet;
    if (timeControlOn) AllotMoveTime(w, request.side);
    else responseTime = fixedMoveTime;
}

int16_t DeepenHelperSearch(Worker& w, int16_t side, int16_t alphaMargin, int16_t betaMargin, int16_t ahead) {
    const int16_t depthLimit = w.depthLimit;
    KeepDepthInRange(w, depthLimit);
    int16_t completedDepth = 0;
    int16_t completedScore = w.rootScore;
    while (!flags.searchTimeout && w.searchDepth < depthLimit) {
        // The depth that pacing gives, which the next iteration starts.
        w.searchDepth = static_cast<int16_t>(NextHelperDepth(w.searchDepth, ahead, depthLimit) - 1);
        StartNextIteration(w);
        EnterDepth(w.searchDepth, false);
        SearchIteration(w, side);
        LeaveDepth(w.searchDepth);
        if (flags.searchTimeout) break;
        KeepIterationResult(w, true);
        completedDepth = w.searchDepth;
        completedScore = w.rootScore;
        // The first thread through the last iteration ends the search.
        if (completedDepth >= depthLimit) flags.searchTimeout = 1;
        if ((w.bestNode.flags & MOVE_EXACT) || w.rootScore < -MATE_THRESHOLD) break;
        SetNextWindow(w, alphaMargin, betaMargin);
    }
    // The stopped iteration is dropped: the worker holds the last completed one.
    w.searchDepth = completedDepth;
    w.rootScore = completedScore;
    std::memcpy(w.principalVariation, w.previousLine, sizeof w.principalVariation);
    return completedDepth;
}

SearchResult Search(Worker& w, const SearchRequest& request) {
    const int16_t side = request.side;
    SearchResult result{};
    result.drawReason = "";
    // A game past its length limit has no room left for a search path in
    // the game record; it is over.
    if (w.gameCount > MAX_GAME_PLIES) {
        w.drawMessage = result.drawReason = Message(MSG_GAME_LENGTH_LIMIT);
        return result;
    }

    // Making and unmaking the moves of the search clears the en-passant
    // square; it is put back at the end.
    const int16_t enPassantBefore = w.enPassantSquare;
    // No book move yet, and nothing stops the search.
    int16_t bookMove = 0;
    int16_t bookHint = 0;
    flags.searchTimeout = 0;
    flags.keyInterrupt = 0;
    keyStoppedSearch = false;

    // The time for this move.
    AllotTime(w, request);
    extraTime = 0;
    w.depthLimit = DepthLimitOf(request.depthLimit);

    // The static score of the root, and more time when it looks bad.
    PrepareEvaluation(w);
    w.rootScore = StaticScore(w, side);
    // The search holds the break key until it returns: a break stops it, and
    // in a silent search on the user's time it also asks whether to quit.
    const SearchBreakHold breakHold(w.quietSearch ? platform::BreakMode::SearchThenAnswer
                                                  : platform::BreakMode::Search);
    if (!w.quietSearch) ReportSearchStarted();
    if (timeControlOn && w.rootScore < LOSING_ROOT_SCORE) GrantTimeExtension();

    // No previous move, no line, the first window.
    w.lastMoveTo = w.lastMoveFrom = -1;
    std::memset(w.principalVariation, 0, sizeof w.principalVariation);
    std::memset(w.previousLine, 0, sizeof w.previousLine);
    const bool blackWindows = computerColor == BLACK;
    const int16_t alphaMargin = blackWindows ? alphaWindowBlack : alphaWindowWhite;
    const int16_t betaMargin = blackWindows ? betaWindowBlack : betaWindowWhite;
    w.rootAlpha = static_cast<int16_t>(w.rootScore - alphaMargin);
    w.rootBeta = static_cast<int16_t>(w.rootScore + betaMargin);
    w.rootRepetitions = 0;

    // The root list, best first.
    w.treeStart[1] = 0;
    w.rootNode = &w.moveTree[0];
    GenerateMoves(w, side, 1);
    PassOverFilteredRootMoves(w, request.rootMoveFilter);
    OrderRootList(w);
    const bool noRootMoves = w.treeStart[2] == w.treeStart[1];

    // The book; a book move skips the search.
    if (!noRootMoves && flags.fromStartPosition && bookUses && request.useBook) {
        bookMove = ChooseBookMove(w, &bookHint, side);
        flags.searchTimeout = bookMove;
    }
    SearchAllWhenAllPassedOver(w);

    // The first root move stands as the best so far; nodes and time checks
    // count from here.
    w.bestNode = w.moveTree[0];
    nextTimeCheck = 0;
    w.nodeCount = 0;
    w.previousRootScore = w.initialRootScore = w.rootScore;
    if (noRootMoves) {
        // Nothing can move at all: as mated, or stalemated when not in check.
        w.bestNode = MoveNode{};
        w.bestNode.score = w.rootScore = MATED_SCORE;
        flags.searchTimeout = 1;
    }

    // Iterative deepening, with the helper threads searching beside it when
    // there are any; they end with the search.
    StartHelperSearches(w, side, alphaMargin, betaMargin);
    DeepenSearch(w, side, alphaMargin, betaMargin);
    StopHelperSearches();
    TakeDeeperHelperResult(w);

    // What the search found; a search that plays nothing draws no game.
    result.fromBook = bookMove != 0;
    result.ponderMove = result.fromBook ? bookHint : w.previousLine[1] != 0 ? w.previousLine[2] : 0;
    if (!request.ponder) {
        result.stalemate = RecogniseDrawnGame(w, side);
        if (w.bestNode.flags & MOVE_DRAW) result.drawReason = w.drawMessage;
    }
    result.move = w.bestNode;
    result.score = w.rootScore;
    result.depth = w.searchDepth;
    result.nodes = SearchedNodeCount(w);
    std::memcpy(result.line, w.principalVariation, sizeof result.line);
    // Between moves the depth is 0; a ponder leaves its depth to its caller.
    if (!request.ponder) w.searchDepth = 0;
    w.enPassantSquare = enPassantBefore;
    return result;
}

namespace {

// The console's request: the game's side under the program's clock, depth
// limit and book.
SearchRequest ConsoleRequest(int16_t side, int16_t mode) {
    SearchRequest request;
    request.side = side;
    request.ponder = mode == SEARCH_PONDER;
    request.depthLimit = maxSearchDepth;
    request.timeControlOn = timeControlOn != 0;
    request.clockLeft = clockLeft[side];
    request.movesToGo = movesLeft[side];
    request.fixedMoveTime = fixedMoveTime;
    return request;
}

// The computer's move on the board and what follows it: the move shown, the
// repetition window, the record, the clock, the hint and the game's end.
void PlayComputerMove(Worker& w, int16_t side, SearchResult& result) {
    const bool played = PlayBestNode(w, side, result.stalemate);
    result.move = w.bestNode;
    result.score = w.rootScore;
    if (w.bestNode.flags & MOVE_DRAW) result.drawReason = w.drawMessage;
    std::memcpy(result.moveText, moveTexts[0], sizeof result.moveText);

    // The move's time is measured and the move shown; a mate ends the game.
    if (timeControlOn) UpdateElapsedTime(w, 1);
    ReportComputerMove(result);
    if (w.rootScore == MATED_SCORE || w.rootScore == MATE_IN_ONE) flags.gameOver = 1;
    hintMove = flags.gameOver ? 0 : result.ponderMove;

    // An irreversible move starts a new repetition window; a move that
    // was not played leaves the window as it is.
    if (played && (w.board[w.bestNode.to & 0x3F] == PAWN || (w.bestNode.flags & IRREVERSIBLE_FLAGS))) {
        w.fiftyMoveBase = w.gameCount;
        ClearPositionCounts(w);
    }

    // The record keeps what the search found; the computer's clock is charged.
    RecordMoveStatistics(w, result, played);
    if (timeControlOn) ChargeComputerClock(w, side);

    // A draw or a full game record ends the game as a mate does: the game
    // stays on the screen for the commands. Else the user is on move.
    if ((w.bestNode.flags & MOVE_DRAW) || w.gameCount >= MAX_GAME_PLIES) {
        flags.gameOver = 1;
    } else {
        sideToMove = side ^ 1;
    }
}

}  // namespace

void SelectMove(Worker& w, int16_t side, int16_t mode) {
    if (mode == SEARCH_PLAY) hintMove = 0;
    const bool overLong = w.gameCount > MAX_GAME_PLIES;
    SearchResult result = gameSearch(w, ConsoleRequest(side, mode));
    // Pondering plays nothing; the key that ended it begins the user's line.
    if (mode == SEARCH_PONDER) {
        if (result.fromBook) hintMove = result.ponderMove;
        keyStoppedSearch = false;
        return;
    }
    // A key that came too late to stop the move's search still ended the
    // play of both sides.
    if (flags.keyInterrupt) NoteKeyThatStoppedSearch();
    if (overLong) {
        flags.gameOver = 1;
        return;
    }
    PlayComputerMove(w, side, result);
}
