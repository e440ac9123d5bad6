// The user's typed moves: a word is a move when it names exactly one
// generated move, by one of its forms (board/move_text.h) or by a form
// written the standard way (exd5, Nxe5, e8=Q, e8Q, O-O, Qxf7+).
#include "ui/notation.h"

#include <cstring>

#include "board/attack.h"
#include "board/move_gen.h"
#include "board/move_text.h"
#include "core/language.h"
#include "display/board_display.h"
#include "search/search.h"
#include "search/time_control.h"

MoveNode enteredMove;
int16_t enteredMatchCount;
MoveUndo enteredUndo;

namespace {

constexpr int USER_MOVE_PLY = 2;  // the user's moves are generated at this ply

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
bool NamesMove(const char* text, const StandardReading& reading, const MoveNode& node) {
    MoveTexts forms;
    FormatMove(game, node.from, node.to, node.flags, forms);
    if (IsOneOfTheForms(text, forms)) return true;
    if (reading.castling != Castling::None)
        return (node.flags & MOVE_CASTLE) && (reading.castling == Castling::TowardsHFile) == (node.to > node.from);
    if (!reading.differs) return false;
    if (reading.capture && !(node.flags & MOVE_CAPTURE)) return false;
    if (reading.kind != EMPTY && game.board[node.from] != reading.kind) return false;
    return IsOneOfTheForms(reading.plain, forms);
}

// Counts the generated moves of the user's side that the text names and
// keeps the last of them in enteredMove.
void FindEnteredMove(const char* text) {
    StandardReading reading;
    ReadStandardForm(text, reading);
    GenerateMoves(game, opponentColor, USER_MOVE_PLY);
    for (int i = game.treeStart[USER_MOVE_PLY]; i < game.treeStart[USER_MOVE_PLY + 1]; i++) {
        if (NamesMove(text, reading, game.moveTree[i])) {
            enteredMatchCount++;
            enteredMove = game.moveTree[i];
        }
    }
}

// Shows the played move and books its time and irreversibility.
void RecordPlayedMove() {
    const int from = enteredMove.from;
    const int to = enteredMove.to;
    UpdateDisplay(from, to, 0, enteredMove.flags);
    if (game.board[to] == PAWN || (enteredMove.flags & (MOVE_CAPTURE | MOVE_CASTLE))) {
        game.fiftyMoveBase = game.gameCount;
        ClearPositionCounts(game);
    }
    GameRecordEntry& entry = game.gameRecord[game.gameCount];
    entry.score = 0;
    entry.depth = 0;
    entry.nodes = 0;
    UpdateElapsedTime(game, 1);
    // After thinking on the user's time the search output is off; the
    // user's clock is shown all the same, before the move is charged to it.
    if (game.quietSearch) ShowClock();
    entry.time = static_cast<int16_t>(elapsedTime);
    if (timeControlOn) {
        clockLeft[opponentColor] -= elapsedTime;
        movesLeft[opponentColor] -= 1;
    }
}

}  // namespace

int16_t ParseUserMove(const char* text, int16_t mode, int16_t* outMove) {
    *outMove = 0;
    if (mode == MOVE_INPUT_RETRACT) {
        UnmakeMove(game, opponentColor, enteredMove, enteredUndo);
        return 0;
    }
    // The game record ends at the length limit: no further move fits.
    if (game.gameCount >= MAX_GAME_PLIES) {
        ShowMessage(Message(MSG_GAME_LENGTH_LIMIT));
        return 0;
    }
    // Exactly one generated move must carry the text among its forms.
    enteredMatchCount = 0;
    FindEnteredMove(text);
    if (enteredMatchCount != 1) {
        ShowMessage(Message(MSG_MOVE_NOT_ACCEPTED));
        if (enteredMatchCount > 1) ShowMessage(Message(MSG_MOVE_AMBIGUOUS));
        return 0;
    }
    // Play it; a move that leaves the own king attacked is taken back.
    int16_t scoreChange = 0;
    MakeMove(game, opponentColor, enteredMove, enteredUndo, scoreChange);
    if (SquareAttacked(game, game.pieceList[opponentColor][0], computerColor)) {
        UnmakeMove(game, opponentColor, enteredMove, enteredUndo);
        ShowMessage(Message(MSG_KING_LEFT_IN_CHECK));
        return 0;
    }
    if (mode == MOVE_INPUT_TRY) return 1;
    // The user's move: show it, book it, charge the clock.
    RecordPlayedMove();
    *outMove = MoveWord(enteredMove.from, enteredMove.to);
    FormatMove(game, enteredMove.from, enteredMove.to, 0, moveTexts);
    return 1;
}
