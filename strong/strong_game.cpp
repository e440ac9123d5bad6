// The strong search as the search of the console's game.
#include <cstring>

#include "board/legal_moves.h"
#include "core/language.h"
#include "core/score.h"
#include "search/repetition.h"
#include "strong/strong_search.h"

namespace {

// DrawAfter tests for more than this, so the draw begins at a difference of 100, where AlphaBeta's
// >= 100 test begins too.
constexpr int16_t FIFTY_MOVE_PLIES = 99;

// Why the move ends the game in a draw: a third repetition, the fifty-move
// limit or stalemate; MSG_NONE when it does not.
Msg DrawAfter(Worker& w, int16_t side, const MoveNode& move) {
    TrialMove trial(w, side, move);
    int16_t repetitions = 0;
    CountRepetitions(w, repetitions);
    if (repetitions >= 2 || w.gameCount - w.fiftyMoveBase > FIFTY_MOVE_PLIES) return MSG_DRAWN_LINE;
    LegalMoveList replies;
    ListRootLegalMoves(w, side ^ 1, replies);
    // No reply while in check is mate, not a draw, and falls through to MSG_NONE.
    if (replies.count == 0 && !KingInCheck(w, side ^ 1)) return MSG_DRAWN_LINE;
    return MSG_NONE;
}

// Flags w.bestNode, not result.move; the caller's final copy carries the flag into the result.
void MarkDrawn(Worker& w, SearchResult& result, Msg reason) {
    w.bestNode.flags |= MOVE_DRAW;
    w.drawMessage = result.drawReason = Message(reason);
}

}  // namespace

// StrongSearch takes w as const and searches on a worker of its own, so the outcome is copied back
// into w here.
SearchResult StrongSearchOfGame(Worker& w, const SearchRequest& request) {
    SearchResult result = StrongSearch(w, request);
    w.bestNode = result.move;
    w.rootScore = result.score;
    w.nodeCount = static_cast<uint32_t>(result.nodes);
    w.searchDepth = request.ponder ? result.depth : 0;
    std::memcpy(w.principalVariation, result.line, sizeof w.principalVariation);
    std::memcpy(w.previousLine, result.line, sizeof w.previousLine);
    // Counts the position before the move; DrawAfter counts again with the move made.
    CountRepetitions(w, w.rootRepetitions);
    const bool hasMove = result.move.from != result.move.to;
    if (!request.ponder) {
        if (result.stalemate) MarkDrawn(w, result, MSG_STALEMATE);
        else if (w.rootRepetitions >= 2) MarkDrawn(w, result, MSG_REPETITION);
        else if (hasMove) {
            const Msg reason = DrawAfter(w, request.side, result.move);
            if (reason != MSG_NONE) MarkDrawn(w, result, reason);
        }
    }
    // Copied only after MarkDrawn, or both copies would lack MOVE_DRAW.
    w.moveTree[0] = w.bestNode;
    result.move = w.bestNode;
    return result;
}
