// The strong search: iterative deepening over a principal-variation
// alpha-beta search with its own move lists, table and ordering.
#include "strong/strong_search.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <thread>
#include <vector>

#include "board/legal_moves.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "book/book.h"
#include "core/language.h"
#include "core/score.h"
#include "eval/evaluation.h"
#include "search/search_threads.h"
#include "search/time_control.h"
#include "strong/exchange.h"
#include "strong/strong_table.h"

void (*strongLineReport)(const StrongLine& line) = nullptr;
int strongLineCount = 1;

namespace {

constexpr int INFINITE_SCORE = 32000;
constexpr int MATE_SCORE = 31000;              // mate at the node itself; mate in n plies is MATE_SCORE - n
constexpr int MATE_BOUND = MATE_SCORE - 1000;  // beyond: a mate score
constexpr int STRONG_MAX_DEPTH = 100;          // the deepest iteration
constexpr int FIFTY_MOVE_PLIES = 100;
constexpr int CLASSIC_SCORE_LIMIT = MATE_THRESHOLD - 1;  // ordinary scores stay below the classic mate scores

// Move ordering.
constexpr int TABLE_MOVE_ORDER = 3000000;
constexpr int GOOD_CAPTURE_ORDER = 2000000;
constexpr int BAD_CAPTURE_ORDER = -1000000;
constexpr int UNDER_PROMOTION_ORDER = -2000000;
constexpr int HISTORY_LIMIT = 16384;

// Pruning margins, in hundredths of a pawn.
constexpr int REVERSE_FUTILITY_MARGIN = 90;  // per ply of depth
constexpr int REVERSE_FUTILITY_DEPTH = 6;
constexpr int FUTILITY_BASE = 100;
constexpr int FUTILITY_MARGIN = 120;  // per ply of depth
constexpr int FUTILITY_DEPTH = 3;
constexpr int NULL_MOVE_MIN_DEPTH = 2;
constexpr int LMR_MIN_DEPTH = 3;
constexpr int ASPIRATION_MIN_DEPTH = 5;
constexpr int ASPIRATION_WINDOW = 30;

// A move with its ordering score.
struct OrderedMoves {
    MoveNode moves[MOVES_PER_PLY];
    int order[MOVES_PER_PLY];
    int count;
};

// A root move with its score at the current and the previous depth, and its line.
struct RootMove {
    MoveNode move;
    int score;
    int previousScore;
    int selDepth;
    int lineLength;
    MoveNode line[STRONG_MAX_PLY];
};

// The strong search's worker: the position with its evaluation, the clock
// fields of the classic worker that the shared time check reads, and the
// strong search's own lists, lines, ordering tables and counts. The playing
// thread has one, and so has each helper thread.
struct StrongWorker : Worker {
    OrderedMoves lists[STRONG_MAX_PLY + 1];
    MoveNode line[STRONG_MAX_PLY + 1][STRONG_MAX_PLY + 1];  // [ply] the best line found below ply
    int lineLength[STRONG_MAX_PLY + 1];
    int history[2][64][64];
    RootMove rootMoves[MOVES_PER_PLY];
    int rootCount;
    // The nodes this thread searched; the playing thread's count takes in
    // the helpers' nodes before it reports them (TakeInHelperNodes).
    uint64_t nodes;
    int selDepth;
    int16_t rootSide;
    int16_t nullBarrier;  // gameCount at the last null move on the path: no repetition reaches behind it
    int completedDepth;   // a helper's last completed depth, once it has ended
    int depthAhead;       // a helper's plies ahead of the playing thread's depth
    // A helper's node count, published for the playing thread, on a cache
    // line of its own.
    alignas(64) std::atomic<uint64_t> publishedNodes;
};

StrongWorker* strongWorker = nullptr;

int reductions[64][64];  // [depth][move number] of late quiet moves

void FillReductions() {
    for (int d = 1; d < 64; ++d)
        for (int m = 1; m < 64; ++m) reductions[d][m] = static_cast<int>(0.75 + std::log(d) * std::log(m) / 2.25);
}

int Reduction(int depth, int moveNumber) { return reductions[std::min(depth, 63)][std::min(moveNumber, 63)]; }

bool IsQuiet(const MoveNode& move) { return !(move.flags & (MOVE_CAPTURE | MOVE_PROMOTION)); }

bool SameMove(const MoveNode& a, const MoveNode& b) {
    return a.from == b.from && a.to == b.to && (a.flags & MOVE_PROMOTE_KIND) == (b.flags & MOVE_PROMOTE_KIND);
}

// The score of a draw for the side on move: the contempt of the classic
// search, the computer's view.
int DrawScore(int16_t side) { return side == computerColor ? contempt : -contempt; }

// A mate score counted from the root, as the table keeps it counted from the node, and back.
int ScoreToTable(int score, int ply) {
    return score > MATE_BOUND ? score + ply : score < -MATE_BOUND ? score - ply : score;
}
int ScoreFromTable(int score, int ply) {
    return score > MATE_BOUND ? score - ply : score < -MATE_BOUND ? score + ply : score;
}

// The strong scale on the classic one: mate in n plies is NO_REPLY_SCORE - n.
int ClassicScore(int score) {
    if (score > MATE_BOUND) return NO_REPLY_SCORE - (MATE_SCORE - score);
    if (score < -MATE_BOUND) return -(NO_REPLY_SCORE - (MATE_SCORE + score));
    return std::clamp(score, -CLASSIC_SCORE_LIMIT, CLASSIC_SCORE_LIMIT);
}

// Has the position on the board stood before with the same side to move,
// since the last irreversible move (and the last null move)? The game
// record's entries keep the keys of the position before each move.
bool IsRepetition(const StrongWorker& w) {
    const int limit = std::max<int>({w.fiftyMoveBase, w.nullBarrier, 0});
    for (int i = w.gameCount - 1; i > limit; i -= 2)
        if (w.gameRecord[i].hashKey == w.hashKey && w.gameRecord[i].hashLock == w.hashLock) return true;
    return false;
}

uint64_t PositionKey(const Position& pos, int16_t side) {
    constexpr uint64_t BLACK_TO_MOVE = 0x9E3779B97F4A7C15ULL;
    const uint64_t key = (static_cast<uint64_t>(pos.hashLock) << 32) | pos.hashKey;
    return side == BLACK ? key ^ BLACK_TO_MOVE : key;
}

bool HasPieces(const Position& pos, int16_t side) {
    return pos.material[side] - pos.pawnMaterial[side] - pieceValue[KING] > 0;
}

// The static score of the side on move, and whether it is in check.
int Evaluate(StrongWorker& w, int16_t side, bool& inCheck) {
    int16_t loneKing = 0, check = 0;
    const int16_t score = EvaluateNode(w, side, 1, -FULL_WINDOW, FULL_WINDOW, 0, loneKing, check);
    inCheck = check != 0;
    return score;
}

// Counts the node and follows the deepest ply; the playing thread reads the
// shared clock, a helper publishes its count.
void CountNode(StrongWorker& w, int ply) {
    ++w.nodes;
    ++w.nodeCount;
    if (ply > w.selDepth) w.selDepth = ply;
    if (w.searchHelper) w.publishedNodes.store(w.nodes, std::memory_order_relaxed);
    else CheckNodeTime(w);
}

// --- Making moves ------------------------------------------------------------

// What a move made in the search needs to be taken back: MakeMove's record,
// and the en-passant square and last move, which taking back does not
// restore by itself.
struct MadeMove {
    MoveUndo undo;
    int16_t enPassantSquare;
    int16_t lastMoveFrom, lastMoveTo;
};

void Make(StrongWorker& w, int16_t side, const MoveNode& move, MadeMove& made) {
    made.enPassantSquare = w.enPassantSquare;
    made.lastMoveFrom = w.lastMoveFrom;
    made.lastMoveTo = w.lastMoveTo;
    int16_t scoreChange = 0;
    MakeMove(w, side, move, made.undo, scoreChange);
}

void Unmake(StrongWorker& w, int16_t side, const MoveNode& move, const MadeMove& made) {
    UnmakeMove(w, side, move, made.undo);
    w.enPassantSquare = made.enPassantSquare;
    w.lastMoveFrom = made.lastMoveFrom;
    w.lastMoveTo = made.lastMoveTo;
}

// Makes the move; false, with the move taken back, when it leaves side's own
// king attacked.
bool MakeLegalMove(StrongWorker& w, int16_t side, const MoveNode& move, MadeMove& made) {
    Make(w, side, move, made);
    if (!KingInCheck(w, side)) return true;
    Unmake(w, side, move, made);
    return false;
}

// --- Ordering ----------------------------------------------------------------

int CaptureOrder(const Position& pos, const MoveNode& move) {
    const int victim = (move.flags & MOVE_EN_PASSANT) ? PAWN : pos.board[move.to];
    return pieceValue[victim] * 8 - pos.board[move.from];
}

void OrderMoves(const StrongWorker& w, int16_t side, OrderedMoves& list, const MoveNode* tableMove) {
    for (int i = 0; i < list.count; ++i) {
        const MoveNode& move = list.moves[i];
        int& order = list.order[i];
        if (tableMove != nullptr && SameMove(move, *tableMove)) order = TABLE_MOVE_ORDER;
        else if ((move.flags & MOVE_PROMOTION) && (move.flags & MOVE_PROMOTE_KIND) != QUEEN)
            order = UNDER_PROMOTION_ORDER;
        else if (!IsQuiet(move))
            order = (ExchangeValue(w, move) >= 0 ? GOOD_CAPTURE_ORDER : BAD_CAPTURE_ORDER) + CaptureOrder(w, move);
        else order = w.history[side][move.from][move.to];
    }
}

// Brings the best of the moves from index i on to i.
void PickMove(OrderedMoves& list, int i) {
    int best = i;
    for (int k = i + 1; k < list.count; ++k)
        if (list.order[k] > list.order[best]) best = k;
    std::swap(list.moves[i], list.moves[best]);
    std::swap(list.order[i], list.order[best]);
}

void AddHistory(int& entry, int bonus) { entry += bonus - entry * std::abs(bonus) / HISTORY_LIMIT; }

// A quiet move that cut off gains history; the quiet moves tried before it
// lose history.
void RewardCutoff(StrongWorker& w, int16_t side, int depth, const OrderedMoves& list, int index) {
    const MoveNode& move = list.moves[index];
    const int bonus = std::min(depth * depth, 400);
    AddHistory(w.history[side][move.from][move.to], bonus);
    for (int i = 0; i < index; ++i) {
        const MoveNode& tried = list.moves[i];
        if (IsQuiet(tried)) AddHistory(w.history[side][tried.from][tried.to], -bonus);
    }
}

void SetLine(StrongWorker& w, int ply, const MoveNode& move) {
    w.line[ply][0] = move;
    const int childLength = ply + 1 <= STRONG_MAX_PLY ? w.lineLength[ply + 1] : 0;
    for (int i = 0; i < childLength && i + 1 < STRONG_MAX_PLY; ++i) w.line[ply][i + 1] = w.line[ply + 1][i];
    w.lineLength[ply] = std::min(childLength + 1, STRONG_MAX_PLY);
}

// No further move fits the path: the game record or the search's own lists end here.
bool PathFull(const StrongWorker& w, int ply) {
    return ply >= STRONG_MAX_PLY - 1 || w.gameCount >= GAME_RECORD_SIZE - 2;
}

// --- Quiescence ----------------------------------------------------------------

int Quiesce(StrongWorker& w, int16_t side, int ply, int alpha, int beta) {
    CountNode(w, ply);
    w.lineLength[ply] = 0;
    if (flags.searchTimeout) return 0;
    bool inCheck = false;
    const int standPat = Evaluate(w, side, inCheck);
    if (PathFull(w, ply)) return standPat;
    int best = -INFINITE_SCORE;
    if (!inCheck) {
        if (standPat >= beta) return standPat;
        best = standPat;
        alpha = std::max(alpha, standPat);
    }

    // In check every evasion, else the captures and queen promotions.
    OrderedMoves& list = w.lists[ply];
    list.count = GenerateMovesInto(w, side, list.moves, MOVES_PER_PLY, !inCheck);
    OrderMoves(w, side, list, nullptr);
    int legal = 0;
    for (int i = 0; i < list.count; ++i) {
        PickMove(list, i);
        const MoveNode& move = list.moves[i];
        if (!inCheck && !(move.flags & MOVE_PROMOTION)) {
            // Captures that lose material.
            if (list.order[i] < GOOD_CAPTURE_ORDER) continue;
        }
        MadeMove made;
        if (!MakeLegalMove(w, side, move, made)) continue;
        ++legal;
        const int score = -Quiesce(w, side ^ 1, ply + 1, -beta, -alpha);
        Unmake(w, side, move, made);
        if (flags.searchTimeout) return 0;
        if (score > best) {
            best = score;
            if (score > alpha) {
                alpha = score;
                SetLine(w, ply, move);
                if (score >= beta) break;
            }
        }
    }
    if (inCheck && legal == 0) return -MATE_SCORE + ply;
    return best;
}

// --- The node search -----------------------------------------------------------

int AlphaBeta(StrongWorker& w, int16_t side, int ply, int depth, int alpha, int beta, bool nullAllowed);

// The side on move passes: a search of the opponent's move at reduced depth.
int SearchNullMove(StrongWorker& w, int16_t side, int ply, int depth, int beta) {
    const int16_t enPassant = w.enPassantSquare;
    const int16_t barrier = w.nullBarrier;
    w.enPassantSquare = -1;
    w.nullBarrier = w.gameCount;
    const int reduction = 3 + depth / 4;
    const int score = -AlphaBeta(w, side ^ 1, ply + 1, depth - 1 - reduction, -beta, -beta + 1, false);
    w.enPassantSquare = enPassant;
    w.nullBarrier = barrier;
    return score;
}

int AlphaBeta(StrongWorker& w, int16_t side, int ply, int depth, int alpha, int beta, bool nullAllowed) {
    bool inCheck = false;
    // Below the last ply of depth the quiescence search takes over; in check
    // it searches every evasion.
    if (depth <= 0) return Quiesce(w, side, ply, alpha, beta);
    CountNode(w, ply);
    w.lineLength[ply] = 0;
    if (flags.searchTimeout) return 0;
    const bool pvNode = beta - alpha > 1;

    // Draws, and the mates nearer than alpha or beta allow.
    if (w.gameCount - w.fiftyMoveBase >= FIFTY_MOVE_PLIES || IsRepetition(w)) return DrawScore(side);
    alpha = std::max(alpha, -MATE_SCORE + ply);
    beta = std::min(beta, MATE_SCORE - ply - 1);
    if (alpha >= beta) return alpha;

    const int staticScore = Evaluate(w, side, inCheck);
    if (PathFull(w, ply)) return staticScore;
    if (inCheck) ++depth;

    // The table.
    const uint64_t key = PositionKey(w, side);
    StrongProbe probe = ProbeStrongTable(key);
    MoveNode tableMove{};
    if (probe.hit) {
        tableMove.from = MoveFrom(probe.move);
        tableMove.to = MoveTo(probe.move);
        tableMove.flags = probe.promotion;
        const int score = ScoreFromTable(probe.score, ply);
        if (!pvNode && probe.depth >= depth &&
            (probe.bound == StrongBound::Exact || (probe.bound == StrongBound::Lower && score >= beta) ||
             (probe.bound == StrongBound::Upper && score <= alpha)))
            return score;
    }

    // Prunings of a node that is neither in check nor on the principal line.
    if (!pvNode && !inCheck && std::abs(beta) < MATE_BOUND) {
        if (depth <= REVERSE_FUTILITY_DEPTH && staticScore - REVERSE_FUTILITY_MARGIN * depth >= beta)
            return staticScore;
        if (nullAllowed && depth >= NULL_MOVE_MIN_DEPTH && staticScore >= beta && HasPieces(w, side)) {
            const int score = SearchNullMove(w, side, ply, depth, beta);
            if (flags.searchTimeout) return 0;
            if (score >= beta) return score > MATE_BOUND ? beta : score;
        }
    }
    const bool futile = !pvNode && !inCheck && depth <= FUTILITY_DEPTH &&
                        staticScore + FUTILITY_BASE + FUTILITY_MARGIN * depth <= alpha;

    OrderedMoves& list = w.lists[ply];
    list.count = GenerateMovesInto(w, side, list.moves, MOVES_PER_PLY, false);
    OrderMoves(w, side, list, probe.hit ? &tableMove : nullptr);

    const int alphaBefore = alpha;
    int best = -INFINITE_SCORE;
    MoveNode bestMove{};
    int legal = 0;
    for (int i = 0; i < list.count; ++i) {
        PickMove(list, i);
        const MoveNode& move = list.moves[i];
        const bool quiet = IsQuiet(move);
        MadeMove made;
        if (!MakeLegalMove(w, side, move, made)) continue;
        ++legal;
        const bool givesCheck = KingInCheck(w, side ^ 1);
        if (futile && quiet && !givesCheck && legal > 1 && best > -MATE_BOUND) {
            Unmake(w, side, move, made);
            continue;
        }

        // The first move with the full window; the others with a null
        // window, late quiet ones reduced, searched again when they rise above alpha.
        int score;
        if (legal == 1) {
            score = -AlphaBeta(w, side ^ 1, ply + 1, depth - 1, -beta, -alpha, true);
        } else {
            int reduction = 0;
            if (depth >= LMR_MIN_DEPTH && quiet && !inCheck && !givesCheck) {
                reduction = Reduction(depth, legal) - (pvNode ? 1 : 0);
                reduction = std::clamp(reduction, 0, depth - 2);
            }
            score = -AlphaBeta(w, side ^ 1, ply + 1, depth - 1 - reduction, -alpha - 1, -alpha, true);
            if (score > alpha && reduction > 0)
                score = -AlphaBeta(w, side ^ 1, ply + 1, depth - 1, -alpha - 1, -alpha, true);
            if (score > alpha && score < beta) score = -AlphaBeta(w, side ^ 1, ply + 1, depth - 1, -beta, -alpha, true);
        }
        Unmake(w, side, move, made);
        if (flags.searchTimeout) return 0;

        if (score > best) {
            best = score;
            bestMove = move;
            if (score > alpha) {
                alpha = score;
                SetLine(w, ply, move);
                if (score >= beta) {
                    if (quiet) RewardCutoff(w, side, depth, list, i);
                    break;
                }
            }
        }
    }
    if (legal == 0) return inCheck ? -MATE_SCORE + ply : DrawScore(side);

    const StrongBound bound = best >= beta         ? StrongBound::Lower
                              : best > alphaBefore ? StrongBound::Exact
                                                   : StrongBound::Upper;
    StoreStrongTable(key, ScoreToTable(best, ply), depth, bound, MoveWord(bestMove),
                     static_cast<uint8_t>(bestMove.flags & MOVE_PROMOTE_KIND));
    return best;
}

// --- The root ----------------------------------------------------------------------

// The root moves from index first on, each searched to depth in the window;
// the best of them comes to first. Returns its score.
int SearchRoot(StrongWorker& w, int depth, int alpha, int beta, int first) {
    const int16_t side = w.rootSide;
    int best = -INFINITE_SCORE;
    for (int i = first; i < w.rootCount; ++i) {
        RootMove& root = w.rootMoves[i];
        w.selDepth = 0;
        MadeMove made;
        Make(w, side, root.move, made);
        int score;
        if (i == first) {
            score = -AlphaBeta(w, side ^ 1, 1, depth - 1, -beta, -alpha, true);
        } else {
            score = -AlphaBeta(w, side ^ 1, 1, depth - 1, -alpha - 1, -alpha, true);
            if (score > alpha && score < beta) score = -AlphaBeta(w, side ^ 1, 1, depth - 1, -beta, -alpha, true);
        }
        Unmake(w, side, root.move, made);
        if (flags.searchTimeout) return best;
        root.score = -INFINITE_SCORE;
        if (score > best) best = score;
        if (score > alpha) {
            alpha = score;
            root.score = score;
            root.selDepth = w.selDepth;
            root.line[0] = root.move;
            root.lineLength = std::min(w.lineLength[1] + 1, STRONG_MAX_PLY);
            for (int k = 1; k < root.lineLength; ++k) root.line[k] = w.line[1][k - 1];
            std::rotate(w.rootMoves + first, w.rootMoves + i, w.rootMoves + i + 1);
            if (score >= beta) break;
        }
    }
    return best;
}

// One line of a depth: the best root move from first on, searched in an
// aspiration window around its previous score that widens on a fail.
int SearchRootLine(StrongWorker& w, int depth, int first) {
    int delta = ASPIRATION_WINDOW;
    int alpha = -INFINITE_SCORE, beta = INFINITE_SCORE;
    const int previous = w.rootMoves[first].previousScore;
    if (depth >= ASPIRATION_MIN_DEPTH && std::abs(previous) < MATE_BOUND) {
        alpha = previous - delta;
        beta = previous + delta;
    }
    while (true) {
        const int score = SearchRoot(w, depth, alpha, beta, first);
        if (flags.searchTimeout) return score;
        if (score <= alpha) {
            alpha = std::max(score - delta, -INFINITE_SCORE);
        } else if (score >= beta) {
            beta = std::min(score + delta, INFINITE_SCORE);
        } else {
            return score;
        }
        delta *= 2;
    }
}

// A root move's score: the one it rose to in the depth in progress, or the
// one of the last completed depth.
int CurrentScore(const RootMove& root) { return root.score > -INFINITE_SCORE ? root.score : root.previousScore; }

void ReportLine(const StrongWorker& w, int depth, int rank) {
    if (strongLineReport == nullptr || w.quietSearch) return;
    static StrongLine report;
    const RootMove& root = w.rootMoves[rank - 1];
    report.depth = depth;
    report.selDepth = std::max(root.selDepth + 1, depth);
    report.rank = rank;
    report.score = ClassicScore(CurrentScore(root));
    report.nodes = w.nodes;
    report.length = root.lineLength;
    std::copy(root.line, root.line + root.lineLength, report.moves);
    strongLineReport(report);
}

// --- The helper threads -----------------------------------------------------------

// The helpers' workers, made when first needed and kept for later searches,
// and their threads while a search runs.
StrongWorker* helperWorkers[MAX_SEARCH_THREADS - 1];
std::thread helperThreads[MAX_SEARCH_THREADS - 1];
int helperCount = 0;            // helpers of the search that runs or ran last
uint64_t helperNodesTaken = 0;  // the helpers' nodes that the playing thread's count holds

void ForgetLastHelpers() {
    helperCount = 0;
    helperNodesTaken = 0;
    ResetDepthPacing();
}

// The playing thread's count takes in the nodes the helpers searched since
// it last did, so that what it reports counts every thread's.
void TakeInHelperNodes(StrongWorker& w) {
    const uint64_t published = StrongHelperNodeCount();
    w.nodes += published - helperNodesTaken;
    helperNodesTaken = published;
}

// --- Iterative deepening -------------------------------------------------------------

// The lines of a depth, with the nodes of every thread.
void ReportLines(StrongWorker& w, int depth, int lines) {
    TakeInHelperNodes(w);
    for (int rank = 1; rank <= lines; ++rank) ReportLine(w, depth, rank);
}

// Has the best root move's mate been searched deep enough to stand?
bool MateSettled(const StrongWorker& w, int depth) {
    const int score = std::abs(w.rootMoves[0].previousScore);
    return score > MATE_BOUND && depth > 2 * (MATE_SCORE - score) + 2;
}

// The depth a thread searches after depth (0 for its first): the next one,
// and for a helper the one depth pacing gives.
int NextDepth(const StrongWorker& w, int depth, int depthLimit) {
    return w.searchHelper ? NextHelperDepth(depth, w.depthAhead, depthLimit) : depth + 1;
}

// Iterative deepening: every line of each depth, until the depth limit, a
// mate, the clock or a stop ends it. The root moves stay ordered by the
// scores of the last completed depth. Only the playing thread reports lines
// and reads the clock; a helper that ends by itself, at the depth limit or a
// mate, ends the search of every thread. Returns the last depth completed
// (0 for none).
int DeepenStrongSearch(StrongWorker& w, int depthLimit) {
    int completed = 0;
    MoveNode lastBest = w.rootMoves[0].move;
    const int lines = std::min(strongLineCount, w.rootCount);
    for (int depth = NextDepth(w, 0, depthLimit); depth <= depthLimit && !flags.searchTimeout;
         depth = NextDepth(w, depth, depthLimit)) {
        w.searchDepth = static_cast<int16_t>(std::min(depth, MAX_SEARCH_DEPTH));
        EnterDepth(depth, !w.searchHelper);
        for (int rank = 0; rank < lines && !flags.searchTimeout; ++rank) {
            SearchRootLine(w, depth, rank);
            if (flags.searchTimeout) break;
            std::stable_sort(w.rootMoves + rank + 1, w.rootMoves + w.rootCount,
                             [](const RootMove& a, const RootMove& b) { return a.previousScore > b.previousScore; });
            w.rootMoves[rank].previousScore = w.rootMoves[rank].score;
        }
        LeaveDepth(depth);
        if (flags.searchTimeout) {
            // A move that rose above the last depth's best in the stopped
            // depth is played: its line is shown last.
            if (!w.searchHelper && completed > 0 && !SameMove(w.rootMoves[0].move, lastBest)) ReportLines(w, depth, 1);
            break;
        }
        completed = depth;
        lastBest = w.rootMoves[0].move;
        if (!w.searchHelper) {
            ReportLines(w, depth, lines);
            UpdateElapsedTime(w, 2);
            if (timeControlOn && HalfAllotmentUsed()) break;
        }
        if (MateSettled(w, depth)) break;
    }
    if (w.searchHelper) flags.searchTimeout = 1;
    return completed;
}

// --- Setting the search up -------------------------------------------------------------

// A search's start on a worker that searched before: no nodes, no null
// move on the path, and the history of the last search fading.
void StartCounts(StrongWorker& w) {
    w.nodes = 0;
    w.nodeCount = 0;
    w.nullBarrier = 0;
    for (auto& bySide : w.history)
        for (auto& byFrom : bySide)
            for (int& entry : byFrom) entry /= 4;
}

bool HaveWorker() {
    if (strongWorker != nullptr) return true;
    strongWorker = new (std::nothrow) StrongWorker();
    if (strongWorker == nullptr) return false;
    FillReductions();
    return true;
}

// The legal root moves that the book and the filter left to search (all
// of them when they left none), from the root list in the move tree.
void CollectRootMoves(StrongWorker& w, int16_t side) {
    for (bool all : {false, true}) {
        w.rootCount = 0;
        for (int i = w.treeStart[1]; i < w.treeStart[2]; ++i) {
            const MoveNode& move = w.moveTree[i];
            if (!all && move.score == NOT_SEARCHED) continue;
            MadeMove made;
            Make(w, side, move, made);
            const bool legal = !KingInCheck(w, side);
            Unmake(w, side, move, made);
            if (!legal) continue;
            RootMove& root = w.rootMoves[w.rootCount++];
            root = RootMove{};
            root.move = move;
            root.score = root.previousScore = -INFINITE_SCORE;
            root.line[0] = move;
            root.lineLength = 1;
        }
        if (w.rootCount > 0) return;
    }
}

// The root list in the move tree, as the book and the filter see it; true
// when the book chose a move (the list's first), with its expected reply.
bool PrepareRootList(StrongWorker& w, const SearchRequest& request, int16_t& bookHint) {
    w.treeStart[1] = 0;
    w.rootNode = &w.moveTree[0];
    GenerateMoves(w, request.side, 1);
    if (request.rootMoveFilter != nullptr) {
        for (int i = w.treeStart[1]; i < w.treeStart[2]; ++i)
            if (!request.rootMoveFilter(w.moveTree[i])) w.moveTree[i].score = NOT_SEARCHED;
    }
    if (w.treeStart[2] == w.treeStart[1] || !flags.fromStartPosition || !bookUses || !request.useBook) return false;
    return ChooseBookMove(w, &bookHint, request.side) != 0;
}

// --- Starting, stopping and joining the helpers -------------------------------------------

void RunHelper(StrongWorker& helper, int depthLimit) {
    helper.completedDepth = DeepenStrongSearch(helper, depthLimit);
    helper.publishedNodes.store(helper.nodes, std::memory_order_relaxed);
}

// The helper's worker, made when first needed, set up as a copy of the
// playing thread's position, evaluation and root moves; its ordering tables
// are its own. Odd helpers keep a ply ahead of the playing thread, so that
// the threads do not all search the same depth at once. None when the
// memory cannot be had.
StrongWorker* HelperWorker(int number, const StrongWorker& playing) {
    StrongWorker*& helper = helperWorkers[number - 1];
    if (helper == nullptr) helper = new (std::nothrow) StrongWorker();
    if (helper == nullptr) return nullptr;
    static_cast<Evaluation&>(*helper) = playing;
    helper->searchHelper = true;
    helper->quietSearch = 1;
    StartCounts(*helper);
    helper->rootSide = playing.rootSide;
    helper->rootCount = playing.rootCount;
    std::copy(playing.rootMoves, playing.rootMoves + playing.rootCount, helper->rootMoves);
    helper->completedDepth = 0;
    helper->depthAhead = number & 1;
    helper->publishedNodes.store(0, std::memory_order_relaxed);
    return helper;
}

// Sets the stop signal and waits until every helper has ended.
void StopHelpers() {
    if (helperCount == 0) return;
    flags.searchTimeout = 1;
    for (int i = 0; i < helperCount; ++i)
        if (helperThreads[i].joinable()) helperThreads[i].join();
}

// Starts searchThreads - 1 helpers on the playing thread's root moves, as
// many as there are memory and threads for; the search goes on with those.
// A program that ends while they search (the engine's quit during a search)
// stops and joins them first: a thread left running would end it abnormally.
void StartHelpers(const StrongWorker& playing, int depthLimit) {
    static bool stoppedAtExit = false;
    if (!stoppedAtExit && searchThreads > 1) stoppedAtExit = std::atexit(StopHelpers) == 0;
    for (int number = 1; number < searchThreads && number < MAX_SEARCH_THREADS; ++number) {
        StrongWorker* helper = HelperWorker(number, playing);
        if (helper == nullptr) return;
        try {
            helperThreads[number - 1] = std::thread(RunHelper, std::ref(*helper), depthLimit);
        } catch (const std::exception&) {
            return;
        }
        helperCount = number;
    }
}

// After StopHelpers: when a helper completed a deeper depth than the
// playing thread, the playing thread takes the best root move of the
// deepest one, with its score and line, and shows it. Returns the depth
// the result completed.
int TakeDeeperHelperResult(StrongWorker& w, int completed) {
    const StrongWorker* deepest = nullptr;
    for (int i = 0; i < helperCount; ++i) {
        const StrongWorker& helper = *helperWorkers[i];
        if (helper.completedDepth > (deepest != nullptr ? deepest->completedDepth : completed)) deepest = &helper;
    }
    if (deepest == nullptr) return completed;
    const RootMove& best = deepest->rootMoves[0];
    RootMove* const end = w.rootMoves + w.rootCount;
    RootMove* const own =
        std::find_if(w.rootMoves, end, [&best](const RootMove& root) { return SameMove(root.move, best.move); });
    if (own == end) return completed;
    std::rotate(w.rootMoves, own, own + 1);
    w.rootMoves[0] = best;
    ReportLine(w, deepest->completedDepth, 1);
    return deepest->completedDepth;
}

void FillResult(const StrongWorker& w, SearchResult& result) {
    // A move that rose above the best of the last depth in a depth that
    // was stopped carries its new score; the others that of the last depth.
    const RootMove& best = w.rootMoves[0];
    const int score = CurrentScore(best);
    result.move = best.move;
    result.score = static_cast<int16_t>(score > -INFINITE_SCORE ? ClassicScore(score) : 0);
    for (int k = 0; k < best.lineLength && k + 1 < MAX_PLY; ++k) result.line[k + 1] = MoveWord(best.line[k]);
    result.ponderMove = best.lineLength > 1 ? MoveWord(best.line[1]) : 0;
}

}  // namespace

bool ResizeStrongTable(long megabytes) { return ResizeStrongTableEntries(megabytes); }
void ClearStrongTable() { ClearStrongTableEntries(); }

uint64_t StrongNodeCount() {
    return strongWorker != nullptr ? strongWorker->nodes + StrongHelperNodeCount() - helperNodesTaken : 0;
}

// The nodes the helpers have published so far.
uint64_t StrongHelperNodeCount() {
    uint64_t total = 0;
    for (int i = 0; i < helperCount; ++i) total += helperWorkers[i]->publishedNodes.load(std::memory_order_relaxed);
    return total;
}

SearchResult StrongSearch(const Worker& source, const SearchRequest& request) {
    SearchResult result{};
    result.drawReason = "";
    if (source.gameCount > MAX_GAME_PLIES || !HaveWorker() || !StrongTableReady()) {
        result.drawReason = Message(MSG_GAME_LENGTH_LIMIT);
        return result;
    }
    ForgetLastHelpers();
    StrongWorker& w = *strongWorker;
    static_cast<Evaluation&>(w) = source;
    w.searchHelper = false;
    StartCounts(w);
    w.rootSide = request.side;

    flags.searchTimeout = 0;
    flags.keyInterrupt = 0;
    AllotTime(w, request);
    extraTime = 0;
    nextTimeCheck = 0;
    w.searchDepth = 1;
    PrepareEvaluation(w);
    const SearchBreakHold breakHold(w.quietSearch ? platform::BreakMode::SearchThenAnswer
                                                  : platform::BreakMode::Search);
    if (!w.quietSearch) ReportSearchStarted();

    int16_t bookHint = 0;
    const bool fromBook = PrepareRootList(w, request, bookHint);
    CollectRootMoves(w, request.side);
    if (w.rootCount == 0) {
        // No legal move: mated, or stalemated when not in check.
        bool inCheck = false;
        Evaluate(w, request.side, inCheck);
        result.score = MATED_SCORE;
        result.stalemate = !inCheck;
        return result;
    }
    if (fromBook) {
        result.fromBook = true;
        result.move = w.moveTree[0];
        result.ponderMove = bookHint;
        result.line[1] = MoveWord(result.move);
        return result;
    }

    const int depthLimit =
        request.depthLimit >= 1 && request.depthLimit <= MAX_SEARCH_DEPTH ? request.depthLimit : STRONG_MAX_DEPTH;
    StartHelpers(w, depthLimit);
    const int completed = DeepenStrongSearch(w, depthLimit);
    StopHelpers();
    TakeInHelperNodes(w);
    result.depth = static_cast<int16_t>(TakeDeeperHelperResult(w, completed));
    FillResult(w, result);
    result.nodes = w.nodes;
    return result;
}
