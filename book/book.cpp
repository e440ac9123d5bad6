// Building the book table: reading the text book token by token, replaying
// each book line on the board to get the position keys, and loading or
// writing the compiled book.
#include "book/book.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "board/move_text.h"
#include "book/book_file.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/reports.h"

BookEntry* openingBook;
int16_t bookBuckets[BOOK_BUCKETS];
int16_t bookEntryCount;
int16_t bookUses;
int16_t bookErrorCount;
char bookSource[platform::DATA_PATH_SIZE];

namespace {

constexpr int STATUS_TEXT_SIZE = 256;

// One character of the text book; a carriage return right before a newline
// is dropped.
int ReadBookChar(FILE* file) {
    int c = std::fgetc(file);
    if (c != '\r') return c;
    int after = std::fgetc(file);
    if (after == '\n') return '\n';
    if (after != EOF) std::ungetc(after, file);
    return c;
}

// Skips characters up to and including the next newline.
void SkipRestOfLine(FILE* file) {
    int c;
    do c = ReadBookChar(file);
    while (c != '\n' && c != EOF);
}

// Copies the title line that begins with c, cut at 79 characters; the rest
// of the line and its newline are consumed.
void ReadTitle(FILE* file, int c, char* title) {
    int length = 0;
    for (; c != '\n' && c != EOF; c = ReadBookChar(file))
        if (length < BOOK_TITLE_SIZE - 1) title[length++] = static_cast<char>(c);
    title[length] = '\0';
}

bool EndsToken(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '?' || c == EOF; }

// Collects the token that begins with c into token (zero-filled, at most
// BOOK_TOKEN_SIZE - 1 characters kept; the rest up to the separator is
// skipped). Returns the character that ended it.
int ReadToken(FILE* file, int c, char* token, int& length) {
    std::memset(token, 0, BOOK_TOKEN_SIZE);
    length = 0;
    for (; !EndsToken(c); c = ReadBookChar(file))
        if (length < BOOK_TOKEN_SIZE - 1) token[length++] = static_cast<char>(c);
    return c;
}

uint16_t CoordinateMove(const char* token) {
    int from = (token[1] - '1') * 8 + (token[0] - 'a');
    int to = (token[3] - '1') * 8 + (token[2] - 'a');
    return static_cast<uint16_t>(from * 256 + to);
}

uint16_t TokenMove(const char* token, int16_t side) {
    if (token[4] == 'o') return side == BLACK ? BOOK_BLACK_LONG_CASTLE : BOOK_WHITE_LONG_CASTLE;
    if (token[0] == 'o') return side == BLACK ? BOOK_BLACK_SHORT_CASTLE : BOOK_WHITE_SHORT_CASTLE;
    return CoordinateMove(token);
}

void ShowProgress() {
    char text[STATUS_TEXT_SIZE];
    FormatMessage(text, sizeof text, MSG_BOOK_PROGRESS, static_cast<int>(bookEntryCount), BOOK_SIZE);
    ReportMessage(text);
}

void ShowNoBook() {
    ReportMessage(Message(MSG_NO_BOOK));
    bookUses = 0;
}

void ResetToStartPosition(Position& pos) {
    for (int s = 0; s < 64; ++s) {
        pos.board[s] = initialBoard[s];
        pos.color[s] = initialColor[s];
    }
    pos.hashKey = 0;
    pos.hashLock = 0;
}

// The state of one book line being replayed.
struct Replay {
    int16_t side = WHITE;
    int moveNumber = 0;  // moves played in the current line
    int current = -1;    // record of the last move (P), -1 when none
    int previous = -1;   // record of the move before it (Q)
    char title[BOOK_TITLE_SIZE] = "";
};

void StartLine(Position& pos, Replay& replay) {
    ResetToStartPosition(pos);
    replay.side = WHITE;
    replay.moveNumber = 0;
    replay.current = -1;
    replay.previous = -1;
}

void ReportIllegalMove(Position& pos, const Replay& replay, int from, int to) {
    MoveTexts texts;
    FormatMove(pos, static_cast<int16_t>(from), static_cast<int16_t>(to), 0, texts);
    char text[STATUS_TEXT_SIZE];
    FormatMessage(text, sizeof text, MSG_ILLEGAL_BOOK_MOVE, replay.moveNumber + 1, static_cast<const char*>(texts[0]),
                  static_cast<const char*>(replay.title));
    ReportMessage(text);
    ++bookErrorCount;
}

// Enters (or counts again) the move in the current position; when the table
// is full the move gets no record.
int EnterMove(Position& pos, uint16_t move, int16_t side) {
    int index = FindBookRecord(pos.hashKey, pos.hashLock, side, move);
    if (index < 0) return -1;
    BookEntry& entry = openingBook[index];
    if (entry.count == 0) {
        entry = BookEntry{pos.hashKey, pos.hashLock, move, 0, 1, static_cast<uint8_t>(side), 0};
        ++bookEntryCount;
    } else if (entry.count < BOOK_MAX_COUNT) {
        ++entry.count;
    }
    return index;
}

void XorCodes(Position& pos, int16_t side, int16_t kind, int square) {
    pos.hashKey ^= hashCodes[side][kind][square].key;
    pos.hashLock ^= hashCodes[side][kind][square].lock;
}

// Moves whatever stands on from to the empty or cleared square to.
void MovePiece(Position& pos, int16_t side, int from, int to) {
    XorCodes(pos, side, pos.board[from], from);
    XorCodes(pos, side, pos.board[from], to);
    pos.board[to] = pos.board[from];
    pos.color[to] = pos.color[from];
    pos.board[from] = EMPTY;
    pos.color[from] = NEUTRAL;
}

bool IsCastlingWord(uint16_t move) {
    return move == BOOK_WHITE_SHORT_CASTLE || move == BOOK_WHITE_LONG_CASTLE || move == BOOK_BLACK_SHORT_CASTLE ||
           move == BOOK_BLACK_LONG_CASTLE;
}

// Plays the move on the replay board with the keys kept in step. A move that
// does not fit the position is reported and played all the same.
void PlayBookMove(Position& pos, const Replay& replay, uint16_t move) {
    int16_t side = replay.side;
    int16_t opponent = side ^ 1;
    const int16_t squares = static_cast<int16_t>(move & BOOK_SQUARES_MASK);
    int from = MoveFrom(squares);
    int to = MoveTo(squares);
    // Take off what stands on the to-square.
    if (pos.board[to] != EMPTY) {
        if (pos.color[to] != opponent) ReportIllegalMove(pos, replay, from, to);
        XorCodes(pos, opponent, pos.board[to], to);
    }
    // The mover must be one of side's pieces.
    if (pos.board[from] == EMPTY || pos.color[from] != side) ReportIllegalMove(pos, replay, from, to);
    MovePiece(pos, side, from, to);
    // Castling also moves the rook.
    if (pos.board[to] == KING && IsCastlingWord(move)) {
        if (to > from) MovePiece(pos, side, from + 3, to - 1);
        else MovePiece(pos, side, from - 4, to + 1);
    }
}

void AddLineMove(Position& pos, Replay& replay, uint16_t move) {
    // The first occurrence of the previous record learns its reply.
    if (replay.moveNumber > 0 && replay.current >= 0 && openingBook[replay.current].count == 1)
        openingBook[replay.current].next = move & BOOK_SQUARES_MASK;
    // Enter the move in the current position.
    replay.previous = replay.current;
    replay.current = EnterMove(pos, move, replay.side);
    // Play it and hand the move over.
    PlayBookMove(pos, replay, move);
    ++replay.moveNumber;
    replay.side ^= 1;
}

void EndLine(Position& pos, Replay& replay) {
    if (replay.moveNumber == 0) return;
    if (replay.current >= 0) openingBook[replay.current].flags |= BOOK_LINE_END;
    if (replay.moveNumber > 1 && replay.previous >= 0) openingBook[replay.previous].flags |= BOOK_LINE_END;
    StartLine(pos, replay);
}

void ClearBookTable() {
    for (int i = 0; i < BOOK_SIZE; ++i) openingBook[i] = BookEntry{};
    bookEntryCount = 0;
}

void CompileTextBook(Position& pos, FILE* file) {
    bookErrorCount = 0;
    Replay replay;
    StartLine(pos, replay);
    uint16_t move = 0;
    for (int16_t result; (result = ReadBookToken(file, move, replay.side, replay.title)) != -1;) {
        if (result == 1) AddLineMove(pos, replay, move);
        else EndLine(pos, replay);
        ShowProgress();
    }
}

void NoteBookSource(const char* path) { std::snprintf(bookSource, sizeof bookSource, "%s", path); }

// The name of the last book file of the load that was found and could not
// be used (a damaged compiled book without its text, a text book that cannot
// be opened or holds no move); null when there was none.
const char* unreadableBook = nullptr;

// False, with the file noted as one that could not be read.
bool NoteUnreadable(const char* name) {
    unreadableBook = name;
    return false;
}

// Allocates the table once per run and sets the bucket starts; false
// without memory for it.
bool PrepareBookTable() {
    if (openingBook == nullptr) openingBook = new (std::nothrow) BookEntry[BOOK_SIZE];
    if (openingBook == nullptr) return false;
    for (int k = 0; k < BOOK_BUCKETS; ++k) bookBuckets[k] = static_cast<int16_t>(BOOK_BUCKET_SPACING * k);
    return true;
}

// The compiled book of a place is taken when it is valid, holds a move, and
// is not older than the text book beside it (an edited text book is compiled
// again). A compiled book that cannot be read without a text book beside it
// is noted as unreadable.
bool LoadCompiledBookFrom(const char* directory) {
    char compiled[platform::DATA_PATH_SIZE];
    char text[platform::DATA_PATH_SIZE];
    if (!platform::DataFileIn(directory, BOOK_COMPILED_FILE, compiled, sizeof compiled)) return false;
    const bool hasText = platform::DataFileIn(directory, BOOK_TEXT_FILE, text, sizeof text);
    if (hasText && platform::ModifiedLater(text, compiled)) return false;
    if (!ReadCompiledBook(compiled) || bookEntryCount == 0) return hasText ? false : NoteUnreadable(BOOK_COMPILED_FILE);
    NoteBookSource(compiled);
    return true;
}

// Loads the book of one data place: its compiled book as it is, else the
// text book compiled. False when the place has neither, or only books that
// hold no move (an empty or damaged file must not hide a later place's book).
bool LoadBookFrom(Position& pos, const platform::DataPlaces& places, int place) {
    const char* directory = places.directory[place];
    if (LoadCompiledBookFrom(directory)) return true;
    char path[platform::DATA_PATH_SIZE];
    if (!platform::DataFileIn(directory, BOOK_TEXT_FILE, path, sizeof path)) return false;
    if (!CompileTextBookFile(pos, path)) return NoteUnreadable(BOOK_TEXT_FILE);
    NoteBookSource(path);
    // Kept beside the text book for later runs, except in the installed data
    // directory, which the programs only read; without the file the table
    // still serves this run.
    if (places.writable[place] && platform::JoinDataPath(directory, BOOK_COMPILED_FILE, path, sizeof path))
        WriteCompiledBook(path);
    ShowProgress();
    return true;
}

}  // namespace

int FindBookRecord(uint32_t key, uint32_t lock, int16_t side, uint16_t move) {
    int index = bookBuckets[key & BOOK_BUCKET_MASK];
    for (int probes = 0; probes < BOOK_SIZE; ++probes) {
        const BookEntry& entry = openingBook[index];
        if (entry.count == 0) return index;
        if (entry.key == key && entry.lock == lock && (entry.flags & BOOK_SIDE) == side && entry.move == move)
            return index;
        if (++index == BOOK_SIZE) index = 0;
    }
    return -1;
}

int16_t ReadBookToken(FILE* file, uint16_t& move, int16_t side, char* title) {
    // Skip spaces and newlines (not tabs).
    int c;
    do c = ReadBookChar(file);
    while (c == ' ' || c == '\n');
    // A title line.
    if (c == '!') {
        ReadTitle(file, c, title);
        return 0;
    }
    // Collect the token.
    char token[BOOK_TOKEN_SIZE];
    int length = 0;
    int end = ReadToken(file, c, token, length);
    // A token cut by the end of the file is lost.
    if (end == EOF) return -1;
    // Comments and short tokens end the book line.
    if (token[0] == ';' || length < 2) {
        if (end != '\n') SkipRestOfLine(file);
        return 0;
    }
    // Castling or coordinates.
    move = TokenMove(token, side);
    // A question mark marks a move to avoid.
    if (end == '?') {
        move |= BOOK_BAD_MOVE;
        ReadBookChar(file);
    }
    return 1;
}

bool CompileTextBookFile(Position& pos, const char* path) {
    if (!PrepareBookTable()) return false;
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) return false;
    ClearBookTable();
    CompileTextBook(pos, file);
    std::fclose(file);
    return bookEntryCount > 0;
}

void ReportUnreadableBook() {
    if (unreadableBook == nullptr) return;
    char text[STATUS_TEXT_SIZE];
    FormatMessage(text, sizeof text, MSG_BOOK_UNREADABLE, unreadableBook);
    ReportMessage(text);
}

void LoadOpeningBook(Position& pos) {
    bookSource[0] = '\0';
    unreadableBook = nullptr;
    if (!PrepareBookTable()) {
        ShowNoBook();
        return;
    }
    // The first data place with a book.
    platform::DataPlaces places;
    platform::ListDataPlaces(places);
    for (int i = 0; i < places.count; ++i) {
        if (LoadBookFrom(pos, places, i)) {
            bookUses = BOOK_USES_FULL;
            ResetToStartPosition(pos);
            ReportUnreadableBook();
            return;
        }
    }
    ClearBookTable();
    ShowNoBook();
    ReportUnreadableBook();
}
