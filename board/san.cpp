// Standard algebraic notation: a move's text with its disambiguation and
// check mark, and the move a text names.
#include "board/san.h"

#include <cstring>

#include "board/legal_moves.h"
#include "board/long_algebraic.h"

namespace {

constexpr int SAN_INPUT_SIZE = 2 * SAN_SIZE;  // longest text that ReadSan looks at
const char PIECE_LETTERS[] = " PNBRQK";       // by kind
const char TRAILING_MARKS[] = "+#!?";

int FileOf(int square) { return square & 7; }
int RankOf(int square) { return square >> 3; }

void AppendSquare(char* out, int& length, int square) {
    WriteSquare(square, out + length);
    length += 2;
}

// The from-file, the from-rank or both, when another man of the same kind
// could also go to the move's square.
void AppendDisambiguation(Position& pos, const MoveNode& move, const LegalMoveList& legal, char* out, int& length) {
    bool ambiguous = false, sameFile = false, sameRank = false;
    for (int i = 0; i < legal.count; i++) {
        const MoveNode& other = legal.moves[i];
        if (other.to != move.to || other.from == move.from || pos.board[other.from] != pos.board[move.from]) continue;
        ambiguous = true;
        sameFile |= FileOf(other.from) == FileOf(move.from);
        sameRank |= RankOf(other.from) == RankOf(move.from);
    }
    if (!ambiguous) return;
    if (!sameFile) {
        out[length++] = static_cast<char>('a' + FileOf(move.from));
    } else if (!sameRank) {
        out[length++] = static_cast<char>('1' + RankOf(move.from));
    } else {
        AppendSquare(out, length, move.from);
    }
}

// --- Reading -------------------------------------------------------------------

enum class Wing { None, KingSide, QueenSide };

// What a text says about the move it names; -1 where it says nothing.
struct SanPattern {
    Wing castling = Wing::None;
    int16_t kind = PAWN;
    int fromFile = -1;
    int fromRank = -1;
    int to = -1;
    int16_t promotion = EMPTY;
    bool capture = false;  // an "x" was written
};

bool IsFile(char ch) { return ch >= 'a' && ch <= 'h'; }
bool IsRank(char ch) { return ch >= '1' && ch <= '8'; }

int16_t KindOfLetter(char letter) {
    const char* found = letter == ' ' || letter == '\0' ? nullptr : std::strchr(PIECE_LETTERS, letter);
    return found ? static_cast<int16_t>(found - PIECE_LETTERS) : EMPTY;
}

int16_t PromotionKindOfLetter(char letter) {
    char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    int16_t kind = KindOfLetter(upper);
    return kind >= KNIGHT && kind <= QUEEN ? kind : EMPTY;
}

// O-O and O-O-O, also written with zeros or lower-case letters.
Wing CastlingWing(const char* text) {
    char shape[SAN_INPUT_SIZE];
    size_t length = std::strlen(text);
    for (size_t i = 0; i <= length; i++) shape[i] = text[i] == '0' || text[i] == 'o' ? 'O' : text[i];
    if (std::strcmp(shape, "O-O") == 0) return Wing::KingSide;
    if (std::strcmp(shape, "O-O-O") == 0) return Wing::QueenSide;
    return Wing::None;
}

// Splits a text into what it says about its move; false for a text that is
// no move at all.
bool ParsePattern(const char* text, SanPattern& pattern) {
    if (strnlen(text, SAN_INPUT_SIZE) >= SAN_INPUT_SIZE) return false;
    char word[SAN_INPUT_SIZE];
    std::strcpy(word, text);
    int length = static_cast<int>(std::strlen(word));
    while (length > 0 && std::strchr(TRAILING_MARKS, word[length - 1])) word[--length] = '\0';

    pattern.castling = CastlingWing(word);
    if (pattern.castling != Wing::None) return true;

    // The promotion letter, after "=" or straight after the rank.
    if (length >= 3) {
        int16_t promotion = PromotionKindOfLetter(word[length - 1]);
        char before = word[length - 2];
        if (promotion != EMPTY && (before == '=' || IsRank(before))) {
            pattern.promotion = promotion;
            length -= before == '=' ? 2 : 1;
        }
    }
    // The to-square, then a capture sign or a hyphen.
    if (length < 2 || !IsFile(word[length - 2]) || !IsRank(word[length - 1])) return false;
    pattern.to = 8 * (word[length - 1] - '1') + (word[length - 2] - 'a');
    length -= 2;
    if (length > 0 && (word[length - 1] == 'x' || word[length - 1] == '-')) {
        pattern.capture = word[length - 1] == 'x';
        length--;
    }
    // The piece letter, then the from-file and the from-rank, each optional.
    int at = 0;
    if (at < length && KindOfLetter(word[at]) != EMPTY) pattern.kind = KindOfLetter(word[at++]);
    if (at < length && IsFile(word[at])) pattern.fromFile = word[at++] - 'a';
    if (at < length && IsRank(word[at])) pattern.fromRank = word[at++] - '1';
    return at == length;
}

bool FitsPattern(Position& pos, const MoveNode& move, const SanPattern& pattern) {
    const bool castles = (move.flags & MOVE_CASTLE) != 0;
    if (pattern.castling != Wing::None) {
        return castles && (pattern.castling == Wing::KingSide) == (move.to > move.from);
    }
    if (pos.board[move.from] != pattern.kind || move.to != pattern.to) return false;
    if (pattern.fromFile >= 0 && FileOf(move.from) != pattern.fromFile) return false;
    if (pattern.fromRank >= 0 && RankOf(move.from) != pattern.fromRank) return false;
    if (pattern.capture && !(move.flags & MOVE_CAPTURE)) return false;
    // A pawn leaves its file only to capture, and then its file is written.
    if (pattern.kind == PAWN && pattern.fromFile < 0 && FileOf(move.from) != FileOf(move.to)) return false;
    const int16_t promotion = (move.flags & MOVE_PROMOTION) ? (move.flags & MOVE_PROMOTE_KIND) : EMPTY;
    return promotion == pattern.promotion;
}

}  // namespace

void WriteSan(Board& pos, int16_t side, const MoveNode& move, char* out) {
    int length = 0;
    const int16_t kind = pos.board[move.from];
    if (move.flags & MOVE_CASTLE) {
        const char* castling = move.to > move.from ? "O-O" : "O-O-O";
        length = static_cast<int>(std::strlen(castling));
        std::memcpy(out, castling, length);
    } else {
        const bool capture = (move.flags & MOVE_CAPTURE) != 0;
        if (kind == PAWN) {
            if (capture) out[length++] = static_cast<char>('a' + FileOf(move.from));
        } else {
            out[length++] = PIECE_LETTERS[kind];
            LegalMoveList legal;
            ListLegalMoves(pos, side, SAN_PLY, legal);
            AppendDisambiguation(pos, move, legal, out, length);
        }
        if (capture) out[length++] = 'x';
        AppendSquare(out, length, move.to);
        if (move.flags & MOVE_PROMOTION) {
            out[length++] = '=';
            out[length++] = PIECE_LETTERS[move.flags & MOVE_PROMOTE_KIND];
        }
    }
    const int16_t opponent = static_cast<int16_t>(side ^ 1);
    TrialMove trial(pos, side, move);
    if (KingInCheck(pos, opponent)) {
        LegalMoveList replies;
        ListLegalMoves(pos, opponent, SAN_PLY, replies);
        out[length++] = replies.count == 0 ? '#' : '+';
    }
    out[length] = '\0';
}

SanMatch ReadSan(Board& pos, int16_t side, const char* text, MoveNode& move) {
    SanPattern pattern;
    if (text == nullptr || !ParsePattern(text, pattern)) return SanMatch::NotFound;
    LegalMoveList legal;
    ListLegalMoves(pos, side, SAN_PLY, legal);
    int matches = 0;
    for (int i = 0; i < legal.count; i++) {
        if (!FitsPattern(pos, legal.moves[i], pattern)) continue;
        matches++;
        move = legal.moves[i];
    }
    if (matches == 0) return SanMatch::NotFound;
    return matches == 1 ? SanMatch::Found : SanMatch::Ambiguous;
}
