#include "uci/position.h"

#include <cstdlib>
#include <cstring>

#include "board/fen.h"
#include "driver/game_state.h"
#include "search/repetition.h"
#include "uci/legal_moves.h"

namespace uci {

struct StoredPosition {
    bool fromStart = true;
    std::string fen;                 // when not from the start position
    std::vector<std::string> moves;  // each one legal in turn
};

static StoredPosition stored;
static int16_t currentSide = WHITE;
static int baseMoveNumber = 1;
static int16_t baseSide = WHITE;

int16_t CurrentSide() { return currentSide; }

int CurrentMoveNumber() {
    return baseMoveNumber + (static_cast<int>(stored.moves.size()) + (baseSide == BLACK ? 1 : 0)) / 2;
}

std::string CurrentFen() {
    char fen[MAX_FEN_LENGTH + 28];
    WriteFen(currentSide, fen, sizeof fen);
    return fen;
}

// The game record starts empty at the position now on the board.
static void StartRecordHere() {
    gameCount = 0;
    fiftyMoveBase = 1;
    lastMoveFrom = lastMoveTo = -1;
    ClearPositionCounts();
}

// The start position with the keys of a new game (0), so that the opening
// book recognises it; the transposition table is kept.
static void SetUpStartPosition() {
    for (int square = 0; square < 64; square++) {
        board[square] = initialBoard[square];
        color[square] = initialColor[square];
        squareMoveCount[square] = 0;
    }
    hasCastled[WHITE] = hasCastled[BLACK] = 0;
    RebuildDerivedState();
    hashKey = 0;
    hashLock = 0;
    StartRecordHere();
    flags.fromStartPosition = 1;
    currentSide = WHITE;
}

std::string CheckPositionSound(int16_t sideToMove) {
    for (int16_t side = WHITE; side <= BLACK; side++) {
        int kings = 0, pawns = 0, pieces = 0;
        int knights = 0, bishops = 0, rooks = 0, queens = 0;
        for (int square = 0; square < 64; square++) {
            if (color[square] != side) continue;
            pieces++;
            switch (board[square]) {
                case KING: kings++; break;
                case PAWN:
                    pawns++;
                    if ((square >> 3) == 0 || (square >> 3) == 7) return "a pawn on the first or last rank";
                    break;
                case KNIGHT: knights++; break;
                case BISHOP: bishops++; break;
                case ROOK: rooks++; break;
                default: queens++; break;
            }
        }
        if (kings != 1) return "each side needs exactly one king";
        if (pieces > 16 || pawns > 8) return "too many pieces";
        int promoted = std::max(0, knights - 2) + std::max(0, bishops - 2) + std::max(0, rooks - 2) +
                       std::max(0, queens - 1);
        if (promoted > 8 - pawns) return "more pieces than promotions allow";
    }
    if (KingAttacked(sideToMove ^ 1)) return "the side not to move is in check";
    return "";
}

// Four to six FEN fields; the missing counters are filled in.
static std::string CompleteFen(const std::vector<std::string>& fields) {
    std::string fen;
    for (const std::string& field : fields) {
        if (!fen.empty()) fen += ' ';
        fen += field;
    }
    if (fields.size() == 4) fen += " 0 1";
    else if (fields.size() == 5) fen += " 1";
    return fen;
}

static bool SetUpFen(const std::string& fen, std::string& error) {
    int16_t side = WHITE;
    char reason[128] = "";
    if (!SetupFen(fen.c_str(), side, reason, sizeof reason)) {
        error = std::string("bad FEN: ") + reason;
        return false;
    }
    std::string unsound = CheckPositionSound(side);
    if (!unsound.empty()) {
        error = "bad FEN: " + unsound;
        return false;
    }
    hasCastled[WHITE] = hasCastled[BLACK] = 0;
    StartRecordHere();
    flags.fromStartPosition = 0;
    currentSide = side;
    baseSide = side;
    size_t lastBlank = fen.rfind(' ');
    baseMoveNumber = std::max(1, std::atoi(fen.c_str() + lastBlank + 1));
    return true;
}

// A game longer than the record keeps only the moves since its last
// irreversible move: the board is set up afresh at that move.
static void RebaseRecord() {
    int16_t castled[2] = {hasCastled[WHITE], hasCastled[BLACK]};
    int16_t fromStart = flags.fromStartPosition;
    char fen[MAX_FEN_LENGTH + 28];
    WriteFen(currentSide, fen, sizeof fen);
    int16_t side;
    char reason[128];
    if (!SetupFen(fen, side, reason, sizeof reason)) return;  // our own FEN always reads back
    hasCastled[WHITE] = castled[WHITE];
    hasCastled[BLACK] = castled[BLACK];
    StartRecordHere();
    flags.fromStartPosition = fromStart;
}

// Plays one move given as text if it is legal.
static bool PlayMoveText(const std::string& text) {
    LegalMoves legal;
    GenerateRootLegalMoves(currentSide, legal);
    int index = FindMoveByText(legal, text.c_str());
    if (index < 0) return false;
    MoveNode node = legal.moves[index];
    MoveUndo undo;
    int16_t scoreChange;
    MakeMove(currentSide, node, undo, scoreChange);
    bool irreversible = board[node.to] == PAWN || (node.flags & (MOVE_CAPTURE | MOVE_CASTLE | MOVE_PROMOTION));
    if (irreversible) {
        fiftyMoveBase = gameCount;
        ClearPositionCounts();
    }
    currentSide ^= 1;
    if (irreversible && gameCount >= REPLAY_REBASE_PLIES) RebaseRecord();
    else if (gameCount >= MAX_GAME_PLIES - 1) RebaseRecord();
    return true;
}

// Sets up the base and plays the moves; the count of moves played.
static size_t Replay(const StoredPosition& position, std::string& error) {
    if (position.fromStart) {
        SetUpStartPosition();
        baseSide = WHITE;
        baseMoveNumber = 1;
    } else if (!SetUpFen(position.fen, error)) {
        return 0;
    }
    for (size_t i = 0; i < position.moves.size(); i++) {
        if (!PlayMoveText(position.moves[i])) {
            error = "illegal move " + position.moves[i].substr(0, 8) +
                    ", the position stays at the move before it";
            return i;
        }
    }
    return position.moves.size();
}

void RestorePosition() {
    std::string error;
    Replay(stored, error);
}

bool SetPosition(const std::vector<std::string>& words, std::string& error) {
    StoredPosition next;
    size_t i = 1;
    if (i < words.size() && words[i] == "startpos") {
        i++;
    } else if (i < words.size() && words[i] == "fen") {
        i++;
        std::vector<std::string> fields;
        while (i < words.size() && words[i] != "moves" && fields.size() < 7) fields.push_back(words[i++]);
        if (fields.size() < 4 || fields.size() > 6) {
            error = "bad FEN: it needs four to six fields";
            return false;
        }
        next.fen = CompleteFen(fields);
        if (next.fen.size() > MAX_FEN_LENGTH) {
            error = "bad FEN: too long";
            return false;
        }
        next.fromStart = next.fen == START_FEN;  // the book knows it by its start keys
    } else {
        error = "position needs startpos or fen";
        return false;
    }
    if (i < words.size() && words[i] != "moves") {
        error = "position: expected moves, found " + words[i].substr(0, 20);
        return false;
    }
    for (i++; i < words.size(); i++) next.moves.push_back(words[i]);

    size_t played = Replay(next, error);
    if (!next.fromStart && played == 0 && !error.empty() && error.rfind("bad FEN", 0) == 0) {
        RestorePosition();  // the earlier position stays
        return false;
    }
    next.moves.resize(played);
    stored = next;
    return error.empty();
}

}  // namespace uci
