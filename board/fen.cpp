// FEN set-up and output. Castling rights live in squareMoveCount: a right
// that is absent gives its rook's start square a nonzero count, and a colour
// without any right has its king's start square counted as moved too.
#include "board/fen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "board/board_check.h"
#include "board/long_algebraic.h"
#include "core/game_state.h"

namespace {

constexpr size_t FEN_MAX_LENGTH = 120;  // longest accepted FEN text
constexpr int FEN_MIN_FIELDS = 4;       // placement, side, castling, en passant
constexpr int FEN_MAX_FIELDS = 6;       // ... halfmove clock, fullmove number
constexpr int FEN_FIELD_LENGTH = 80;
constexpr long FEN_MAX_COUNTER = 9999;  // bound for the two move counters
constexpr int MAX_MEN = 16;             // men of one side in a game of chess
constexpr int MAX_PAWNS = 8;

constexpr int16_t CASTLE_KING_SIDE = 0;
constexpr int16_t CASTLE_QUEEN_SIDE = 1;
constexpr int16_t kingHome[2] = {4, 60};                // e1, e8
constexpr int16_t rookHome[2][2] = {{7, 0}, {63, 56}};  // [colour][king side, queen side]
constexpr char castleLetter[2][2] = {{'K', 'Q'}, {'k', 'q'}};
constexpr char pieceLetters[] = " pnbrqk";  // by kind; upper case for white

// A position parsed from a FEN, not yet on the board.
struct ParsedPosition {
    int16_t board[64];
    int16_t color[64];
    int16_t side;
    bool castleRight[2][2];  // [colour][king side, queen side]
    int16_t enPassantSquare;
    int16_t halfmoves = 0, fullmove = 1;  // the counters; a FEN of four fields has these
};

bool Fail(char* error, size_t size, const char* reason) {
    if (size > 0) std::snprintf(error, size, "%s", reason);
    return false;
}

// Splits the text at runs of blanks; false if a field is too long or there are too many.
bool SplitFields(const char* text, char (&fields)[FEN_MAX_FIELDS][FEN_FIELD_LENGTH], int& count) {
    count = 0;
    const char* p = text;
    while (true) {
        while (*p == ' ' || *p == '\t') p++;
        if (*p == '\0') return true;
        if (count == FEN_MAX_FIELDS) return false;
        size_t length = 0;
        while (p[length] != '\0' && p[length] != ' ' && p[length] != '\t') length++;
        if (length >= FEN_FIELD_LENGTH) return false;
        std::memcpy(fields[count], p, length);
        fields[count][length] = '\0';
        count++;
        p += length;
    }
}

int16_t KindOfLetter(char letter) {
    char lower = (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    const char* found = std::strchr(pieceLetters + 1, lower);
    if (lower == '\0' || found == nullptr) return EMPTY;
    return static_cast<int16_t>(found - pieceLetters);
}

// The men of one side, counted by kind, are ones a game can reach: at most
// 16 men and 8 pawns, and no more men beyond a side's first set (two
// knights, two bishops, two rooks, a queen) than its missing pawns could
// have been promoted to.
bool MenAGameCanHave(const int (&men)[7]) {
    int total = 0;
    for (int kind = PAWN; kind <= KING; kind++) total += men[kind];
    const int promoted = std::max(0, men[KNIGHT] - 2) + std::max(0, men[BISHOP] - 2) + std::max(0, men[ROOK] - 2) +
                         std::max(0, men[QUEEN] - 1);
    return total <= MAX_MEN && men[PAWN] <= MAX_PAWNS && promoted <= MAX_PAWNS - men[PAWN];
}

bool ParsePlacement(const char* text, ParsedPosition& parsed, char* error, size_t size) {
    for (int s = 0; s < 64; s++) {
        parsed.board[s] = EMPTY;
        parsed.color[s] = NEUTRAL;
    }
    int rank = 7, file = 0;
    int men[2][7] = {};  // by colour and kind
    for (const char* p = text; *p != '\0'; p++) {
        if (*p == '/') {
            if (file != 8) return Fail(error, size, "a rank does not have 8 squares");
            if (rank == 0) return Fail(error, size, "more than 8 ranks");
            rank--;
            file = 0;
        } else if (*p >= '1' && *p <= '8') {
            file += *p - '0';
            if (file > 8) return Fail(error, size, "a rank has more than 8 squares");
        } else {
            int16_t kind = KindOfLetter(*p);
            if (kind == EMPTY) return Fail(error, size, "bad piece letter");
            if (file >= 8) return Fail(error, size, "a rank has more than 8 squares");
            int16_t side = (*p >= 'A' && *p <= 'Z') ? WHITE : BLACK;
            if (kind == PAWN && (rank == 0 || rank == 7)) return Fail(error, size, "a pawn on the first or last rank");
            men[side][kind]++;
            parsed.board[8 * rank + file] = kind;
            parsed.color[8 * rank + file] = side;
            file++;
        }
    }
    if (rank != 0 || file != 8) return Fail(error, size, "the board does not have 8 ranks of 8 squares");
    if (men[WHITE][KING] != 1 || men[BLACK][KING] != 1) return Fail(error, size, "each side needs exactly one king");
    for (int side = WHITE; side <= BLACK; side++) {
        if (!MenAGameCanHave(men[side]))
            return Fail(error, size, "a side has more than 16 men or 8 pawns, or more men than promotions allow");
    }
    return true;
}

bool HasPiece(const ParsedPosition& parsed, int square, int16_t side, int16_t kind) {
    return parsed.color[square] == side && parsed.board[square] == kind;
}

bool ParseCastling(const char* text, ParsedPosition& parsed, char* error, size_t size) {
    std::memset(parsed.castleRight, 0, sizeof parsed.castleRight);
    if (std::strcmp(text, "-") == 0) return true;
    for (const char* p = text; *p != '\0'; p++) {
        bool known = false;
        for (int16_t side = WHITE; side <= BLACK; side++) {
            for (int16_t wing = CASTLE_KING_SIDE; wing <= CASTLE_QUEEN_SIDE; wing++) {
                if (*p != castleLetter[side][wing]) continue;
                if (parsed.castleRight[side][wing]) return Fail(error, size, "a castling right is given twice");
                if (!HasPiece(parsed, kingHome[side], side, KING) ||
                    !HasPiece(parsed, rookHome[side][wing], side, ROOK))
                    return Fail(error, size, "a castling right without king and rook on their start squares");
                parsed.castleRight[side][wing] = true;
                known = true;
            }
        }
        if (!known) return Fail(error, size, "bad castling field");
    }
    return true;
}

// Keeps the square only when a pawn of the side to move can take there; a
// square that no pawn could have passed over is refused.
bool ParseEnPassant(const char* text, ParsedPosition& parsed, char* error, size_t size) {
    parsed.enPassantSquare = -1;
    if (std::strcmp(text, "-") == 0) return true;
    if (std::strlen(text) != 2 || text[0] < 'a' || text[0] > 'h') return Fail(error, size, "bad en-passant field");
    int file = text[0] - 'a';
    int expectedRank = parsed.side == WHITE ? 5 : 2;
    if (text[1] - '1' != expectedRank) return Fail(error, size, "bad en-passant field");
    int square = 8 * expectedRank + file;
    int forward = parsed.side == WHITE ? 8 : -8;  // direction the side to move advances
    int16_t mover = parsed.side ^ 1;              // side that made the two-square step
    if (parsed.color[square] != NEUTRAL || parsed.color[square + forward] != NEUTRAL ||
        !HasPiece(parsed, square - forward, mover, PAWN))
        return Fail(error, size, "en-passant square without a pawn that just passed it");
    if (PawnBesideCanTakeEnPassant(parsed.board, parsed.color, parsed.side, static_cast<int16_t>(square - forward)))
        parsed.enPassantSquare = static_cast<int16_t>(square);
    return true;
}

bool ParseCounter(const char* text, long minimum, int16_t& counter) {
    if (*text == '\0') return false;
    long value = 0;
    for (const char* p = text; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
        if (value > FEN_MAX_COUNTER) return false;
    }
    counter = static_cast<int16_t>(value);
    return value >= minimum;
}

bool ParseFen(const char* fen, ParsedPosition& parsed, char* error, size_t size) {
    if (fen == nullptr) return Fail(error, size, "no FEN given");
    if (strnlen(fen, FEN_MAX_LENGTH + 1) > FEN_MAX_LENGTH) return Fail(error, size, "FEN too long");
    char fields[FEN_MAX_FIELDS][FEN_FIELD_LENGTH];
    int count = 0;
    if (!SplitFields(fen, fields, count) || count < FEN_MIN_FIELDS || count == FEN_MIN_FIELDS + 1)
        return Fail(error, size, "a FEN has 4 or 6 fields");
    if (!ParsePlacement(fields[0], parsed, error, size)) return false;
    if (std::strcmp(fields[1], "w") == 0) {
        parsed.side = WHITE;
    } else if (std::strcmp(fields[1], "b") == 0) {
        parsed.side = BLACK;
    } else {
        return Fail(error, size, "side to move must be w or b");
    }
    if (!ParseCastling(fields[2], parsed, error, size)) return false;
    if (!ParseEnPassant(fields[3], parsed, error, size)) return false;
    if (count == FEN_MAX_FIELDS &&
        (!ParseCounter(fields[4], 0, parsed.halfmoves) || !ParseCounter(fields[5], 1, parsed.fullmove)))
        return Fail(error, size, "bad halfmove clock or fullmove number");
    return true;
}

// Castling rights as squareMoveCount: a missing right marks its rook's start
// square as moved from, no right at all marks the king's too.
void SetCastlingCounts(Position& pos, const ParsedPosition& parsed) {
    for (int16_t side = WHITE; side <= BLACK; side++) {
        bool any = false;
        for (int16_t wing = CASTLE_KING_SIDE; wing <= CASTLE_QUEEN_SIDE; wing++) {
            if (parsed.castleRight[side][wing]) {
                any = true;
            } else {
                pos.squareMoveCount[rookHome[side][wing]] = 1;
            }
        }
        if (!any) pos.squareMoveCount[kingHome[side]] = 1;
    }
}

// The plies since the game record's last pawn move or capture, or since the
// start of the record when it holds none. An entry's flags tell a capture and
// a promotion but not which piece moved, so the walk takes the record's
// quiet moves back, newest first, on a copy of the board's kinds: the kind on
// a move's to-square is then the piece that made it. A castling move goes
// back as its king's move alone; the rook's squares lie on the back rank,
// where no pawn stands, so they never decide. An entry that does not fit the
// board (its squares off the board, or no piece on its to-square) ends the
// walk as an irreversible move would.
int PliesSinceLastPawnMoveOrCapture(Position& pos) {
    int16_t kinds[64];
    std::memcpy(kinds, pos.board, sizeof kinds);
    int ply = pos.gameCount;
    for (; ply >= 1; ply--) {
        const GameRecordEntry& e = pos.gameRecord[ply];
        const int16_t from = MoveFrom(e.move), to = MoveTo(e.move);
        if (from >= 64 || to >= 64 || kinds[to] == EMPTY || kinds[to] == PAWN) break;
        if (e.flags & (MOVE_CAPTURE | MOVE_PROMOTION)) break;
        kinds[from] = kinds[to];
        kinds[to] = EMPTY;
    }
    return pos.gameCount - ply;
}

bool CanCastle(Position& pos, int16_t side, int16_t wing) {
    int16_t king = kingHome[side], rook = rookHome[side][wing];
    return pos.hasCastled[side] == 0 && pos.board[king] == KING && pos.color[king] == side &&
           pos.squareMoveCount[king] == 0 && pos.board[rook] == ROOK && pos.color[rook] == side &&
           pos.squareMoveCount[rook] == 0;
}

}  // namespace

int HalfmoveClock(Position& pos) {
    const int plies = PliesSinceLastPawnMoveOrCapture(pos);
    return plies == pos.gameCount ? pos.recordStartHalfmoves + plies : plies;
}

bool PawnBesideCanTakeEnPassant(const int16_t (&kinds)[64], const int16_t (&colors)[64], int16_t side, int16_t square) {
    const int file = square & 7;
    const auto pawnOfSideAt = [&](int s) { return kinds[s] == PAWN && colors[s] == side; };
    return (file > 0 && pawnOfSideAt(square - 1)) || (file < 7 && pawnOfSideAt(square + 1));
}

bool SetupFen(Position& pos, const char* fen, int16_t& sideToMoveOut, char* error, size_t errorSize) {
    ParsedPosition parsed;
    if (!ParseFen(fen, parsed, error, errorSize)) return false;
    for (int s = 0; s < 64; s++) {
        pos.board[s] = parsed.board[s];
        pos.color[s] = parsed.color[s];
        pos.squareMoveCount[s] = 0;
        pos.squareScore[s] = 0;
    }
    SetCastlingCounts(pos, parsed);
    pos.hasCastled[WHITE] = pos.hasCastled[BLACK] = 0;
    pos.gameCount = 0;
    pos.fiftyMoveBase = 1;
    pos.recordStartHalfmoves = parsed.halfmoves;
    pos.recordStartFullmove = parsed.fullmove;
    pos.lastMoveFrom = pos.lastMoveTo = 0;
    ClearPositionCounts(pos);
    RebuildDerivedState(pos);
    pos.enPassantSquare = parsed.enPassantSquare;
    sideToMoveOut = parsed.side;
    if (errorSize > 0) error[0] = '\0';
    CheckBoard(pos, "SetupFen");
    return true;
}

void WriteFen(Position& pos, int16_t side, char* out, size_t outSize) {
    char text[FEN_MAX_LENGTH + 1];
    size_t n = 0;
    for (int rank = 7; rank >= 0; rank--) {
        int empty = 0;
        for (int file = 0; file < 8; file++) {
            int s = 8 * rank + file;
            if (pos.color[s] == NEUTRAL) {
                empty++;
                continue;
            }
            if (empty > 0) text[n++] = static_cast<char>('0' + empty);
            empty = 0;
            char letter = pieceLetters[pos.board[s]];
            text[n++] = pos.color[s] == WHITE ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        if (empty > 0) text[n++] = static_cast<char>('0' + empty);
        if (rank > 0) text[n++] = '/';
    }
    text[n++] = ' ';
    text[n++] = side == WHITE ? 'w' : 'b';
    text[n++] = ' ';
    size_t castlingStart = n;
    for (int16_t c = WHITE; c <= BLACK; c++)
        for (int16_t wing = CASTLE_KING_SIDE; wing <= CASTLE_QUEEN_SIDE; wing++)
            if (CanCastle(pos, c, wing)) text[n++] = castleLetter[c][wing];
    if (n == castlingStart) text[n++] = '-';
    text[n] = '\0';

    char enPassant[3] = "-";
    if (pos.enPassantSquare >= 0 && pos.enPassantSquare < 64) {
        WriteSquare(pos.enPassantSquare, enPassant);
        enPassant[2] = '\0';
    }
    // The record starts at ply 0 with the side that moved first, from the
    // counters of its starting position; the fullmove number follows from
    // gameCount.
    int firstMover = (side ^ pos.gameCount) & 1;
    int fullmove = pos.recordStartFullmove + (pos.gameCount + firstMover) / 2;
    std::snprintf(out, outSize, "%s %s %d %d", text, enPassant, HalfmoveClock(pos), fullmove);
}
