// The alpha-beta node search over the shared move tree.
#include <cstdlib>

#include "board/make_move.h"
#include "board/move_gen.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/reports.h"
#include "core/score.h"
#include "eval/evaluation.h"
#include "search/hash_file.h"
#include "search/repetition.h"
#include "search/search.h"
#include "search/search_threads.h"
#include "search/time_control.h"
#include "search/trans_table.h"

int16_t contempt;

namespace {

constexpr int16_t FIFTY_MOVE_PLIES = 99;
constexpr int16_t FIRST_SHOWN_DEPTH = 3;  // new best root lines are shown from here on

// The depth adjustment (check, pawn threat, recapture and the extensions of
// the capture search).
int16_t AdjustDepth(Worker& w, int16_t side, int16_t ply, int16_t depth, int16_t alpha, int16_t beta, int16_t score,
                    int16_t inCheck) {
    if (depth > 0) {
        if (inCheck) return depth < 2 ? 2 : depth;
        if (w.pawnThreatAtPly[ply - 1]) return static_cast<int16_t>(depth + 1);
        if (flags.captureExtensionOn && alpha < score && score < beta && ply > 2 && w.captureAtPly[ply - 1] &&
            w.captureAtPly[ply - 2])
            return static_cast<int16_t>(depth + 1);
        return depth;
    }
    if (score >= alpha &&
        (inCheck || w.pawnThreatAtPly[ply - 1] || (w.hungCount[side] > 1 && ply == w.searchDepth + 1)))
        return 1;
    // Side gave check with each of its last two moves, by different pieces.
    if (score <= beta && ply < w.searchDepth + 4 && ply > 4 && w.checkerAtPly[ply - 2] && w.checkerAtPly[ply - 4] &&
        w.checkerAtPly[ply - 2] != w.checkerAtPly[ply - 4])
        return 1;
    return depth;
}

// Is the move word among the entries of the list last generated at ply?
bool InLastListAtPly(Board& pos, int16_t ply, int16_t move) {
    const int from = MoveFrom(move);
    const int to = MoveTo(move);
    for (int i = pos.treeStart[ply]; i < pos.treeStart[ply + 1]; ++i)
        if (pos.moveTree[i].from == from && pos.moveTree[i].to == to) return true;
    return false;
}

// A probe's bound narrows the window: a lower bound raises alpha to just
// below it, an upper bound lowers beta to just above it.
void NarrowWindow(const ProbeResult& found, int16_t& alpha, int16_t& beta) {
    if (found.bound == Bound::Lower && found.score > alpha) alpha = static_cast<int16_t>(found.score - 1);
    else if (found.bound == Bound::Upper && found.score < beta) beta = static_cast<int16_t>(found.score + 1);
}

// The probe's move heads the node's line, which ends there.
void StartLineWith(int16_t* bestLine, int16_t ply, int16_t move) {
    bestLine[ply] = move;
    bestLine[ply + 1] = 0;
}

bool HashFileInReach(Worker& w, int16_t depth) {
    return !w.searchHelper && hashFile != nullptr && depth > hashFileMinDepth && w.gameCount < hashFileMoveLimit;
}

// Moves root entry i to the front; the entries before it move up by one.
void MoveRootEntryToFront(Board& pos, int16_t i) {
    const MoveNode entry = pos.moveTree[i];
    for (int k = i; k > 0; --k) pos.moveTree[k] = pos.moveTree[k - 1];
    pos.moveTree[0] = entry;
}

// Copies the child's line behind ply into bestLine and puts move at ply.
void CopyLine(int16_t* bestLine, const int16_t* childLine, int16_t ply, int16_t move) {
    int k = ply + 1;
    for (; childLine[k] != 0 && k < MAX_PLY - 1; ++k) bestLine[k] = childLine[k];
    bestLine[k] = 0;
    bestLine[ply] = move;
}

// What the table and then the hash file hold for the node. An exact score
// ends the node, and true is returned with its value in nodeValue; a bound
// narrows the window, and closes the node when the window closes. A
// hash-file record is taken only when its move is one of the list last
// generated at this ply; its score then takes the place of the static score,
// and the table keeps it (an exact one as a lower bound).
bool ProbeStoredResults(Worker& w, int16_t side, int16_t ply, int16_t depth, int16_t& alpha, int16_t& beta,
                        int16_t& score, int16_t* bestLine, int16_t& nodeValue) {
    const ProbeResult entry = ProbeTransTable(w, side, depth, ply);
    if (entry.hit) {
        StartLineWith(bestLine, ply, entry.move);
        if (entry.bound == Bound::Exact) {
            nodeValue = entry.score;
            return true;
        }
        NarrowWindow(entry, alpha, beta);
        nodeValue = alpha;
        return beta < alpha;
    }
    if (!HashFileInReach(w, depth)) return false;
    const ProbeResult record = ProbeHashFile(w, side, depth, ply);
    if (!record.hit || !InLastListAtPly(w, ply, record.move)) return false;
    score = record.score;
    NarrowWindow(record, alpha, beta);
    const Bound kept = record.bound == Bound::Exact ? Bound::Lower : BoundAgainst(score, ply, beta);
    StoreTransTable(w, side, score, depth, ply, kept, record.move);
    StartLineWith(bestLine, ply, record.move);
    nodeValue = record.bound == Bound::Exact ? score : alpha;
    return record.bound == Bound::Exact || beta < alpha;
}

}  // namespace

// Flattened: the evaluation, the move generators, making and unmaking moves
// and the table probes run inline; only the recursion is a call.
[[gnu::flatten]] int16_t SearchNode(Worker& w, int16_t side, int16_t ply, int16_t depth, int16_t alpha, int16_t beta,
                                    int16_t* bestLine, int16_t* repetitions) {
    // Count the node; the time check, or a helper's count for the playing
    // thread.
    ++w.nodeCount;
    if (w.searchHelper) PublishHelperNodeCount(w);
    else CheckNodeTime(w);

    // Repetition near the nominal depth, when the counters say it may be one.
    if (ply <= w.searchDepth + 3 && w.positionCount[side][w.hashKey & 0xFF] > 0) {
        CountRepetitions(w, *repetitions);
        if (*repetitions == 1 && ply > 1) return 0;
    } else {
        *repetitions = 0;
    }

    // Evaluate; above 9000 the previous move left its king en prise. The
    // table entry is fetched meanwhile.
    if (flags.ttEnabled) PrefetchTransTable(w, side);
    int16_t loneKing = 0;
    int16_t inCheck = 0;
    int16_t score = EvaluateNode(w, side, ply, alpha, beta, w.moveScoreChange[ply - 1], loneKing, inCheck);
    if (score > MATE_THRESHOLD) {
        bestLine[ply] = 0;
        return score;
    }

    // Extensions.
    depth = AdjustDepth(w, side, ply, depth, alpha, beta, score, inCheck);

    // The transposition table, then the hash file.
    int16_t stored = 0;
    if (flags.ttEnabled && ply > 1 && ProbeStoredResults(w, side, ply, depth, alpha, beta, score, bestLine, stored))
        return stored;

    // The ply limit and the stand-pat cut of the capture search.
    if (ply > w.plyLimit) return score;
    if (depth < 1 && score > beta) return score;

    // The moves (the root list is generated by the caller).
    if (ply > 1) {
        if (depth > 0) GenerateMoves(w, side, ply);
        else GenerateCaptures(w, side, ply);
    }
    if (w.treeStart[ply] == w.treeStart[ply + 1]) return score;

    // Futility break of the capture search.
    const bool futile = depth < 1 && ply > w.searchDepth + 1 && w.checkerAtPly[ply - 2] == 0 && loneKing == 0;

    // The best score so far: below every score in the full-width search,
    // standing pat in the capture search.
    int16_t best = depth > 0 ? FULL_WIDTH_START : score;
    if (best > alpha) alpha = best;
    int16_t bestIndex = w.treeStart[ply];
    int16_t bestReplies = 0;
    int16_t line[MAX_PLY];

    // Best-first over the moves until one exceeds beta.
    for (int16_t i = w.treeStart[ply]; i < w.treeStart[ply + 1] && best <= beta; ++i) {
        PickNextMove(w, i, static_cast<int16_t>(w.treeStart[ply + 1] - 1));
        MoveNode& node = w.moveTree[i];
        if (ply == 1 && node.score == NOT_SEARCHED) continue;
        line[ply + 1] = 0;
        if (futile && node.score + score < alpha) break;
        if (ply == 1 && flags.showThinking && !w.quietSearch) ReportCurrentMove(i, node.from, node.to);

        if (!(node.flags & MOVE_EXACT)) {
            MoveUndo undo;
            MakeMove(w, side, node, undo, w.moveScoreChange[ply]);
            w.captureAtPly[ply] = static_cast<int16_t>(node.flags & MOVE_CAPTURE);
            w.pawnThreatAtPly[ply] = static_cast<int16_t>(node.flags & MOVE_PAWN_THREAT);
            w.plyScore[ply] = node.score;
            int16_t childRepetitions = 0;
            node.score = static_cast<int16_t>(-SearchNode(w, side ^ 1, static_cast<int16_t>(ply + 1),
                                                          depth > 0 ? depth - 1 : 0, static_cast<int16_t>(-beta),
                                                          static_cast<int16_t>(-alpha), line, &childRepetitions));
            node.replyCount = (ply & 1) ? static_cast<int16_t>(w.treeStart[ply + 2] - w.treeStart[ply + 1]) : 0;
            if (std::abs(node.score) > MATE_THRESHOLD) node.flags |= MOVE_EXACT;
            // A drawn line: repetition, fifty moves, or stalemate one ply down.
            if (childRepetitions >= 2 || w.gameCount - w.fiftyMoveBase > FIFTY_MOVE_PLIES ||
                (node.score == NO_REPLY_SCORE - ply && w.checkerAtPly[ply] == 0)) {
                node.flags |= MOVE_EXACT | MOVE_DRAW;
                w.drawMessage = Message(MSG_DRAWN_LINE);
                node.score = side == computerColor ? contempt : static_cast<int16_t>(-contempt);
            }
            UnmakeMove(w, side, node, undo);
        }

        if (!flags.searchTimeout && (node.score > best || (node.score == best && node.replyCount > bestReplies))) {
            bestReplies = node.replyCount;
            if (depth > 0 && node.score > alpha && !(node.flags & MOVE_EXACT))
                node.score = static_cast<int16_t>(node.score + depth);
            best = node.score;
            bestIndex = i;
            if (best > alpha) alpha = best;
            CopyLine(bestLine, line, ply, MoveWord(node));
            if (ply == 1) {
                if (w.rootNode->score < best || (w.rootNode->score == best && w.rootNode->replyCount < bestReplies)) {
                    MoveRootEntryToFront(w, i);
                    bestIndex = 0;
                }
                if (!w.quietSearch && w.searchDepth >= FIRST_SHOWN_DEPTH) {
                    const char marker = best > beta ? '+' : best < alpha ? '-' : '&';
                    ReportPrincipalVariation(best, bestLine, marker);
                }
            }
        }
        // A stopped search leaves every node at once. The program's own clock
        // and keys stop it from FIRST_TIMED_DEPTH on only; the engine
        // protocol's limits and its stop can come at any depth.
        if (flags.searchTimeout) return w.plyScore[ply];
    }

    // Remember the result.
    const MoveNode& bestMove = w.moveTree[bestIndex];
    if (flags.ttEnabled && w.searchDepth >= ply && *repetitions == 0 && best == alpha &&
        StoreTransTable(w, side, best, depth, ply, BoundAgainst(best, ply, beta), MoveWord(bestMove)) &&
        HashFileInReach(w, depth))
        StoreHashFile(w, side, best, depth, ply, alpha, beta, bestMove.from, bestMove.to);

    return best;
}
