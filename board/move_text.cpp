// A move's texts in their four forms, written with the language's letters.
#include "board/move_text.h"

#include <cstring>

#include "core/language.h"

namespace {

int FileOf(int square) { return square & 7; }
int RankOf(int square) { return square >> 3; }
bool IsSquare(int square) { return square >= 0 && square < 64; }

// Appends one character to a move text, keeping room for the terminator.
void Append(char* text, char ch) {
    size_t length = std::strlen(text);
    if (length + 1 < MOVE_TEXT_SIZE) {
        text[length] = ch;
        text[length + 1] = '\0';
    }
}

void AppendSquare(char* text, int square) {
    Append(text, MessageChar(MSG_FILE_LETTERS, FileOf(square)));
    Append(text, MessageChar(MSG_RANK_CHARACTERS, RankOf(square)));
}

// Copies a castling word; a word longer than the buffer is cut.
void CopyWord(char* text, Msg message) {
    std::strncpy(text, Message(message), MOVE_TEXT_SIZE - 1);
    text[MOVE_TEXT_SIZE - 1] = '\0';
}

void ClearTexts(MoveTexts& texts) {
    for (auto& text : texts) text[0] = '\0';
}

void FormatPawnMove(int from, int to, int16_t moveFlags, MoveTexts& texts) {
    char* shortForm = texts[1];
    char* longForm = texts[2];
    if (FileOf(from) == FileOf(to)) {
        AppendSquare(shortForm, to);
        AppendSquare(longForm, to);
    } else {
        Append(shortForm, MessageChar(MSG_FILE_LETTERS, FileOf(from)));
        Append(shortForm, MessageChar(MSG_FILE_LETTERS, FileOf(to)));
        Append(longForm, MessageChar(MSG_FILE_LETTERS, FileOf(from)));
        AppendSquare(longForm, to);
    }
    if (moveFlags & MOVE_PROMOTION) {
        char letter = MessageChar(MSG_SECOND_PIECE_LETTERS, moveFlags & MOVE_PROMOTE_KIND);
        for (int form = 0; form < 3; form++) Append(texts[form], letter);
    }
}

void FormatPieceMove(int from, int to, int16_t moveFlags, char letter, MoveTexts& texts) {
    Append(texts[1], letter);
    AppendSquare(texts[1], to);
    Append(texts[2], letter);
    Append(texts[2], MessageChar(MSG_RANK_CHARACTERS, RankOf(from)));
    AppendSquare(texts[2], to);
    Append(texts[3], letter);
    Append(texts[3], MessageChar(MSG_FILE_LETTERS, FileOf(from)));
    AppendSquare(texts[3], to);
    if (moveFlags & MOVE_CASTLE) {
        bool towardsHFile = to > from;
        CopyWord(texts[1], towardsHFile ? MSG_CASTLE_H_SIDE_SHORT_FORM : MSG_CASTLE_A_SIDE_SHORT_FORM);
        CopyWord(texts[2], towardsHFile ? MSG_CASTLE_H_SIDE_LONG_FORM : MSG_CASTLE_A_SIDE_LONG_FORM);
    }
}

}  // namespace

void FormatMove(Position& pos, int16_t from, int16_t to, int16_t moveFlags, MoveTexts& texts) {
    ClearTexts(texts);
    if (from == to || !IsSquare(from) || !IsSquare(to)) return;
    AppendSquare(texts[0], from);
    AppendSquare(texts[0], to);
    // The piece standing on the from-square now. A pawn takes the pawn
    // forms whatever its letter, so that e4 and ed5 are moves in every
    // language, also where the pawn's letter is not P.
    const int16_t kind = pos.board[from];
    if (kind == PAWN || (moveFlags & MOVE_PROMOTION)) {
        FormatPawnMove(from, to, moveFlags, texts);
    } else {
        FormatPieceMove(from, to, moveFlags, MessageChar(MSG_PIECE_LETTERS, kind), texts);
    }
}

int16_t PieceKindOfLetter(char letter) {
    for (int16_t kind = KING; kind >= PAWN; kind--)
        if (letter == MessageChar(MSG_PIECE_LETTERS, kind) || letter == MessageChar(MSG_SECOND_PIECE_LETTERS, kind))
            return kind;
    return EMPTY;
}
