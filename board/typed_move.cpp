// Typed moves: a word names a generated move by one of its forms
// (board/move_text.h) or by a form written the standard way (exd5, Nxe5,
// e8=Q, e8Q, O-O, Qxf7+).
#include "board/typed_move.h"

#include <cstring>

#include "board/move_gen.h"
#include "board/move_text.h"
#include "core/language.h"

namespace {

// --- Reading typed words the standard way ----------------------------------

constexpr int TYPED_WORD_SIZE = 2 * MOVE_TEXT_SIZE;  // a longer word is no move form
const char TRAILING_MARKS[] = "+#!?";                // check, mate and annotation marks
constexpr char CAPTURE_SIGN = 'x';
constexpr char PROMOTION_SIGN = '=';
constexpr int COORDINATE_MOVE_LENGTH = 4;

enum class Castling { None, TowardsHFile, TowardsAFile };

// A typed word read with the standard additions taken out: the capture
// sign, "=" before the promotion letter, the marks at its end, and a piece
// letter before a coordinate move; an upper-case promotion letter becomes
// the letter of the move forms. What the additions ask of the move is kept
// beside the plain word.
struct StandardReading {
    char plain[TYPED_WORD_SIZE] = "";
    bool differs = false;                // plain is not the typed word
    bool capture = false;                // an "x" was written: the move must capture
    int16_t kind = EMPTY;                // the piece letter written before a coordinate move
    Castling castling = Castling::None;  // O-O, O-O-O, 0-0 or 0-0-0
};

bool IsLetterOf(Msg letters, char ch, int first, int last) {
    if (ch == ' ' || ch == '\0') return false;
    for (int i = first; i <= last; i++)
        if (MessageChar(letters, i) == ch) return true;
    return false;
}
bool IsFileLetter(char ch) { return IsLetterOf(MSG_FILE_LETTERS, ch, 0, 7); }
bool IsRankCharacter(char ch) { return IsLetterOf(MSG_RANK_CHARACTERS, ch, 0, 7); }
bool IsSquareText(const char* text) { return IsFileLetter(text[0]) && IsRankCharacter(text[1]); }

// The kind whose letter for a moving piece (MSG_PIECE_LETTERS) is ch, or EMPTY.
int16_t MovingPieceKind(char ch) {
    for (int16_t kind = PAWN; kind <= KING; kind++)
        if (ch != ' ' && MessageChar(MSG_PIECE_LETTERS, kind) == ch) return kind;
    return EMPTY;
}

// Whether the language writes moves with the character itself.
bool IsNotationCharacter(char ch) {
    return IsFileLetter(ch) || IsRankCharacter(ch) || IsLetterOf(MSG_PIECE_LETTERS, ch, PAWN, KING) ||
           IsLetterOf(MSG_SECOND_PIECE_LETTERS, ch, PAWN, KING);
}

void RemoveCharacter(char* word, int& length, int at) {
    std::memmove(word + at, word + at + 1, static_cast<size_t>(length - at));
    length--;
}

Castling CastlingOf(const char* word) {
    if (std::strcmp(word, "O-O") == 0 || std::strcmp(word, "0-0") == 0) return Castling::TowardsHFile;
    if (std::strcmp(word, "O-O-O") == 0 || std::strcmp(word, "0-0-0") == 0) return Castling::TowardsAFile;
    return Castling::None;
}

// e8=Q, e8=q and e8Q all become e8q (with the language's letters).
void TakeOutPromotionSign(char* word, int& length) {
    if (length >= 3 && word[length - 2] == PROMOTION_SIGN && IsRankCharacter(word[length - 3]))
        RemoveCharacter(word, length, length - 2);
    if (length < 2 || !IsRankCharacter(word[length - 2])) return;
    const int16_t kind = MovingPieceKind(word[length - 1]);
    if (kind >= KNIGHT && kind <= QUEEN) word[length - 1] = MessageChar(MSG_SECOND_PIECE_LETTERS, kind);
}

// exd5, Nxe5 and e4xd5 become ed5, Ne5 and e4d5: the move must capture.
void TakeOutCaptureSign(char* word, int& length, bool& capture) {
    if (IsNotationCharacter(CAPTURE_SIGN)) return;
    for (int i = 1; i + 1 < length; i++) {
        if (word[i] == CAPTURE_SIGN && IsFileLetter(word[i + 1])) {
            RemoveCharacter(word, length, i);
            capture = true;
            return;
        }
    }
}

// Qa1b2 becomes a1b2: the move must be the queen's.
void TakeOutPieceBeforeCoordinates(char* word, int& length, int16_t& kind) {
    if (length != COORDINATE_MOVE_LENGTH + 1 || !IsSquareText(word + 1) || !IsSquareText(word + 3)) return;
    const int16_t letterKind = MovingPieceKind(word[0]);
    if (letterKind == EMPTY) return;
    RemoveCharacter(word, length, 0);
    kind = letterKind;
}

void ReadStandardForm(const char* text, StandardReading& reading) {
    if (strnlen(text, TYPED_WORD_SIZE) >= TYPED_WORD_SIZE) return;
    char* word = reading.plain;
    std::strcpy(word, text);
    int length = static_cast<int>(std::strlen(word));
    while (length > 0 && std::strchr(TRAILING_MARKS, word[length - 1])) word[--length] = '\0';
    reading.castling = CastlingOf(word);
    TakeOutPromotionSign(word, length);
    TakeOutCaptureSign(word, length, reading.capture);
    TakeOutPieceBeforeCoordinates(word, length, reading.kind);
    reading.differs = std::strcmp(word, text) != 0;
}

// Whether the text equals one of the forms.
bool IsOneOfTheForms(const char* text, const MoveTexts& forms) {
    for (const char* form : forms) {
        if (std::strcmp(text, form) == 0) return true;
    }
    return false;
}

// Whether the typed word names the move: as one of its forms, or read the
// standard way, with what the standard additions ask of the move.
bool NamesMove(Board& pos, const char* text, const StandardReading& reading, const MoveNode& node) {
    MoveTexts forms;
    FormatMove(pos, node.from, node.to, node.flags, forms);
    if (IsOneOfTheForms(text, forms)) return true;
    if (reading.castling != Castling::None)
        return (node.flags & MOVE_CASTLE) && (reading.castling == Castling::TowardsHFile) == (node.to > node.from);
    if (!reading.differs) return false;
    if (reading.capture && !(node.flags & MOVE_CAPTURE)) return false;
    if (reading.kind != EMPTY && pos.board[node.from] != reading.kind) return false;
    return IsOneOfTheForms(reading.plain, forms);
}

}  // namespace

TypedMoveMatch FindTypedMove(Board& pos, int16_t side, int16_t ply, const char* text) {
    TypedMoveMatch match;
    StandardReading reading;
    ReadStandardForm(text, reading);
    GenerateMoves(pos, side, ply);
    for (int i = pos.treeStart[ply]; i < pos.treeStart[ply + 1]; i++) {
        if (NamesMove(pos, text, reading, pos.moveTree[i])) {
            match.count++;
            match.move = pos.moveTree[i];
        }
    }
    return match;
}
