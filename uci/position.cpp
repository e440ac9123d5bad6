#include "uci/position.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "board/board_check.h"
#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/long_algebraic.h"
#include "board/make_move.h"
#include "core/game_state.h"
#include "core/typed_text.h"
#include "search/search.h"

namespace uci {

constexpr size_t FEN_FIELDS = 6;
constexpr size_t CASTLING_FIELD = 2;
constexpr size_t EN_PASSANT_FIELD = 3;
constexpr size_t HALFMOVE_FIELD = 4;
constexpr size_t FULLMOVE_FIELD = 5;
constexpr const char* CASTLING_LETTERS = "KQkq";

struct StoredPosition {
    bool usable = true;  // false after a position command that could not be set up
    bool fromStart = true;
    std::string fen;                 // when not from the start position: six fields
    std::vector<std::string> moves;  // each one legal in turn
};

static StoredPosition stored;
static int16_t currentSide = WHITE;
static int baseMoveNumber = 1;
static int16_t baseSide = WHITE;
static int halfmoveClock = 0;  // plies since the last capture or pawn move

bool HasPosition() { return stored.usable; }

int16_t CurrentSide() { return currentSide; }

int CurrentMoveNumber() {
    return baseMoveNumber + (static_cast<int>(stored.moves.size()) + (baseSide == BLACK ? 1 : 0)) / 2;
}

std::string CurrentFen() {
    char fen[MAX_FEN_LENGTH + 28];
    WriteFen(game, currentSide, fen, sizeof fen);
    // The board's own counters start again with the game record, which a
    // long game outgrows; the game's counters are kept here.
    std::string text = fen;
    text.erase(text.rfind(' '));
    text.erase(text.rfind(' '));
    return text + ' ' + std::to_string(halfmoveClock) + ' ' + std::to_string(CurrentMoveNumber());
}

static std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::istringstream stream(text);
    std::string field;
    while (stream >> field) fields.push_back(field);
    return fields;
}

static std::string JoinFields(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty()) text += ' ';
        text += field;
    }
    return text;
}

// The game record starts empty at the position now on the board.
static void StartRecordHere() {
    game.gameCount = 0;
    game.fiftyMoveBase = 1;
    game.lastMoveFrom = game.lastMoveTo = -1;
    ClearPositionCounts(game);
}

// The start position with the keys of a new game (0), so that the opening
// book recognises it; the transposition table is kept.
static void SetUpStartPosition() {
    for (int square = 0; square < 64; square++) {
        game.board[square] = initialBoard[square];
        game.color[square] = initialColor[square];
        game.squareMoveCount[square] = 0;
    }
    game.hasCastled[WHITE] = game.hasCastled[BLACK] = 0;
    RebuildDerivedState(game);
    game.hashKey = 0;
    game.hashLock = 0;
    StartRecordHere();
    CheckBoard(game, "the start position");
    flags.fromStartPosition = 1;
    currentSide = WHITE;
    baseSide = WHITE;
    baseMoveNumber = 1;
    halfmoveClock = 0;
}

std::string CheckPositionSound(int16_t sideToMove) {
    if (KingInCheck(game, sideToMove ^ 1)) return "the side not to move is in check";
    return "";
}

// Four to six FEN fields; the missing counters are filled in.
static void CompleteFen(std::vector<std::string>& fields) {
    if (fields.size() < FEN_FIELDS - 1) fields.push_back("0");
    if (fields.size() < FEN_FIELDS) fields.push_back("1");
}

static bool SetsUp(const std::vector<std::string>& fields) {
    int16_t side;
    char reason[128];
    return SetupFen(game, JoinFields(fields).c_str(), side, reason, sizeof reason);
}

// The castling letters of the field whose king and rook are not on their
// start squares. bare: the FEN's fields without castling rights and
// en-passant square, a position that sets up.
static std::string RightsWithoutTheirPieces(const std::vector<std::string>& bare, const std::string& castling) {
    std::string missing;
    for (char right : castling) {
        if (std::strchr(CASTLING_LETTERS, right) == nullptr) continue;  // refused by the set-up
        std::vector<std::string> one = bare;
        one[CASTLING_FIELD] = std::string(1, right);
        if (!SetsUp(one)) missing += right;
    }
    return missing;
}

// Drops the castling rights without their king and rook, and an en-passant
// square where no pawn can take, each with a note. Anything else wrong with
// the FEN is left for the set-up to refuse.
static void DropUnusableFields(std::vector<std::string>& fields, std::vector<std::string>& notes) {
    std::vector<std::string> bare = fields;
    bare[CASTLING_FIELD] = bare[EN_PASSANT_FIELD] = "-";
    if (!SetsUp(bare)) return;
    const std::string& castling = fields[CASTLING_FIELD];
    const std::string missing = RightsWithoutTheirPieces(bare, castling);
    if (!missing.empty()) {
        std::string kept;
        for (char right : castling)
            if (missing.find(right) == std::string::npos) kept += right;
        notes.push_back("castling rights " + missing + " dropped: their king and rook are not on their start squares");
        fields[CASTLING_FIELD] = kept.empty() ? "-" : kept;
    }
    const std::string& square = fields[EN_PASSANT_FIELD];
    if (square.size() == 2 && ParseSquare(square.c_str()) >= 0) {
        std::vector<std::string> withSquare = bare;
        withSquare[EN_PASSANT_FIELD] = square;
        if (!SetsUp(withSquare) || game.enPassantSquare < 0) {
            notes.push_back("en-passant square " + square + " dropped: no pawn can take there");
            fields[EN_PASSANT_FIELD] = "-";
        }
    }
}

static bool SetUpFen(const std::string& fen, std::string& error) {
    int16_t side = WHITE;
    char reason[128] = "";
    if (!SetupFen(game, fen.c_str(), side, reason, sizeof reason)) {
        error = std::string("bad FEN: ") + reason;
        return false;
    }
    std::string unsound = CheckPositionSound(side);
    if (!unsound.empty()) {
        error = "bad FEN: " + unsound;
        return false;
    }
    game.hasCastled[WHITE] = game.hasCastled[BLACK] = 0;
    StartRecordHere();
    flags.fromStartPosition = 0;
    currentSide = side;
    baseSide = side;
    // The set-up has checked both counters.
    const std::vector<std::string> fields = SplitFields(fen);
    int32_t halfmoves = 0, moveNumber = 1;
    ParseNumber(fields[HALFMOVE_FIELD].c_str(), halfmoves);
    ParseNumber(fields[FULLMOVE_FIELD].c_str(), moveNumber);
    halfmoveClock = halfmoves;
    baseMoveNumber = std::max(1, moveNumber);
    return true;
}

// A game longer than the record keeps only the moves since its last
// irreversible move: the board is set up afresh at that move.
static void RebaseRecord() {
    int16_t castled[2] = {game.hasCastled[WHITE], game.hasCastled[BLACK]};
    int16_t fromStart = flags.fromStartPosition;
    char fen[MAX_FEN_LENGTH + 28];
    WriteFen(game, currentSide, fen, sizeof fen);
    int16_t side;
    char reason[128];
    if (!SetupFen(game, fen, side, reason, sizeof reason)) return;  // our own FEN always reads back
    game.hasCastled[WHITE] = castled[WHITE];
    game.hasCastled[BLACK] = castled[BLACK];
    StartRecordHere();
    flags.fromStartPosition = fromStart;
}

// Plays one move given as text if it is legal.
static bool PlayMoveText(const std::string& text) {
    LegalMoveList legal;
    ListRootLegalMoves(game, currentSide, legal);
    int index = FindMoveByText(legal, text.c_str());
    if (index < 0) return false;
    MoveNode node = legal.moves[index];
    MoveUndo undo;
    int16_t scoreChange;
    MakeMove(game, currentSide, node, undo, scoreChange);
    const bool pawnOrCapture = game.board[node.to] == PAWN || (node.flags & (MOVE_CAPTURE | MOVE_PROMOTION));
    const bool irreversible = pawnOrCapture || (node.flags & MOVE_CASTLE);
    halfmoveClock = pawnOrCapture ? 0 : halfmoveClock + 1;
    if (irreversible) {
        game.fiftyMoveBase = game.gameCount;
        ClearPositionCounts(game);
    }
    currentSide ^= 1;
    if (irreversible && game.gameCount >= REPLAY_REBASE_PLIES) RebaseRecord();
    else if (game.gameCount >= MAX_GAME_PLIES - 1) RebaseRecord();
    return true;
}

// Sets up the base and plays the moves, as many as are legal one after
// another (played). False when the base cannot be set up.
static bool Replay(const StoredPosition& position, size_t& played, std::string& error) {
    played = 0;
    if (position.fromStart) SetUpStartPosition();
    else if (!SetUpFen(position.fen, error)) return false;
    for (; played < position.moves.size(); played++) {
        if (!PlayMoveText(position.moves[played])) {
            error =
                "illegal move " + position.moves[played].substr(0, 8) + ", the position stays at the move before it";
            break;
        }
    }
    return true;
}

// Reads the command into next; false with the reason in error when it is
// malformed. The FEN fields dropped are noted in dropped.
static bool ReadPositionCommand(const std::vector<std::string>& words, StoredPosition& next,
                                std::vector<std::string>& dropped, std::string& error) {
    size_t i = 1;
    if (i < words.size() && words[i] == "startpos") {
        i++;
    } else if (i < words.size() && words[i] == "fen") {
        i++;
        std::vector<std::string> fields;
        while (i < words.size() && words[i] != "moves" && fields.size() <= FEN_FIELDS) fields.push_back(words[i++]);
        if (fields.size() < 4 || fields.size() > FEN_FIELDS) {
            error = "bad FEN: it needs four to six fields";
            return false;
        }
        CompleteFen(fields);
        if (JoinFields(fields).size() > MAX_FEN_LENGTH) {
            error = "bad FEN: too long";
            return false;
        }
        DropUnusableFields(fields, dropped);
        next.fen = JoinFields(fields);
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
    return true;
}

bool SetPosition(const std::vector<std::string>& words, std::vector<std::string>& notes) {
    StoredPosition next;
    std::vector<std::string> dropped;
    std::string error;
    size_t played = 0;
    if (!ReadPositionCommand(words, next, dropped, error) || !Replay(next, played, error)) {
        stored = StoredPosition();
        stored.usable = false;
        notes.push_back(error + "; no position is set up");
        return false;
    }
    notes.insert(notes.end(), dropped.begin(), dropped.end());
    if (played < next.moves.size()) notes.push_back(error);
    next.moves.resize(played);
    stored = next;
    return true;
}

}  // namespace uci
