// Writing and reading games in PGN. The writer walks the game record back
// to where the game started and replays it to give every move its standard
// notation; the reader tries the file's game out on the board before the game
// in progress is given up for it. Both keep the game in progress exactly as
// it was while they try.
#include "ui/pgn.h"

#include <cctype>
#include <cstring>
#include <ctime>
#include <iterator>

#include "board/board_check.h"
#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "board/san.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/typed_text.h"
#include "display/board_display.h"
#include "platform/platform.h"
#include "search/search.h"
#include "ui/fen_commands.h"
#include "ui/record_replay.h"
#include "ui/save_files.h"

namespace {

// The start position's placement, side, castling and en-passant fields: all
// of its FEN but the move counters "0 1".
constexpr size_t START_POSITION_FIELDS_LENGTH = sizeof START_FEN - sizeof "0 1";
const char PROGRAM_NAME[] = "Zembrook";
const char UNKNOWN[] = "?";

constexpr int FEN_TEXT_SIZE = 128;
constexpr int TAG_NAME_SIZE = 32;
constexpr int TAG_VALUE_SIZE = 256;
constexpr int TOKEN_SIZE = 32;         // a move longer than a SAN text can be is cut, and then names no move
constexpr int SHOWN_MOVE_LENGTH = 10;  // of a refused move on the status line
constexpr int PGN_LINE_WIDTH = 79;
constexpr int DATE_SIZE = 16;
constexpr int STATUS_TEXT_SIZE = 256;

// The tag pairs of a game read from a PGN file, which the writer gives back
// while that game goes on. Result, SetUp and FEN are not among them: the
// writer takes those from the game itself.
constexpr int KEPT_TAG_COUNT = 32;
struct TagPair {
    char name[TAG_NAME_SIZE];
    char value[TAG_VALUE_SIZE];
};
struct TagPairs {
    TagPair pairs[KEPT_TAG_COUNT];
    int count = 0;

    // The value of the named tag, or fallback.
    const char* ValueOf(const char* name, const char* fallback) const {
        for (int i = 0; i < count; i++)
            if (std::strcmp(pairs[i].name, name) == 0) return pairs[i].value;
        return fallback;
    }
};
TagPairs loadedTags;

// The roster's tags, written first and in this order.
const char* const ROSTER_TAGS[] = {"Event", "Site", "Date", "Round", "White", "Black"};

bool IsRosterTag(const char* name) {
    for (const char* roster : ROSTER_TAGS)
        if (std::strcmp(name, roster) == 0) return true;
    return false;
}

// A tag kept for writing back: a name of letters, digits and "_", not one
// the writer makes itself, and a value without control characters.
bool IsKeptTag(const char* name, const char* value) {
    if (name[0] == '\0' || std::strcmp(name, "Result") == 0 || std::strcmp(name, "SetUp") == 0 ||
        std::strcmp(name, "FEN") == 0)
        return false;
    for (const char* p = name; *p != '\0'; p++)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_') return false;
    for (const char* p = value; *p != '\0'; p++)
        if (static_cast<unsigned char>(*p) < ' ') return false;
    return true;
}

// --- Writing -------------------------------------------------------------------

// The game as PGN shows it: where it starts, its moves and its result.
struct PgnRecord {
    char startFen[FEN_TEXT_SIZE];
    bool fromInitialPosition;
    int16_t firstSide;
    int firstNumber;
    int count;
    char moves[MAX_GAME_PLIES][SAN_SIZE];
    const char* result;
};

// The move number of a FEN: its last field.
int FullmoveNumber(const char* fen) {
    const char* last = std::strrchr(fen, ' ');
    int32_t number = 1;
    if (last != nullptr) ParseNumber(last + 1, number);
    return number > 0 ? number : 1;
}

void SetStart(PgnRecord& record, int16_t side, bool atGameStart) {
    WriteFen(game, side, record.startFen, sizeof record.startFen);
    record.firstSide = side;
    record.fromInitialPosition =
        atGameStart && std::strncmp(record.startFen, START_FEN, START_POSITION_FIELDS_LENGTH) == 0;
    record.firstNumber = record.fromInitialPosition ? 1 : FullmoveNumber(record.startFen);
}

// "1-0", "0-1" and "1/2-1/2" for a mate, a stalemate or a draw the program
// declared; "*" for a game that goes on.
const char* GameResult(int16_t sideToMove) {
    LegalMoveList legal;
    ListLegalMoves(game, sideToMove, SAN_PLY, legal);
    if (legal.count == 0) {
        if (!KingInCheck(game, sideToMove)) return "1/2-1/2";
        return sideToMove == WHITE ? "0-1" : "1-0";
    }
    if (game.gameCount > 0 && (game.gameRecord[game.gameCount].flags & MOVE_DRAW)) return "1/2-1/2";
    return "*";
}

// The game from its start: the record is walked back as far as it fits the
// board, then replayed. A record that does not replay to the board gives the
// current position with no moves.
void RecordGame(PgnRecord& record) {
    const Position kept = game;
    const int16_t sideNow = ColorOnMove(game);
    bool replayed;
    {
        // A recorded move can fit its squares and still not be the move
        // that was played: the board may disagree with itself until the
        // game is put back.
        BoardCheckPause pause;
        const int16_t side = TakeBackRecord(sideNow);
        SetStart(record, side, game.gameCount == 0);
        record.count = kept.gameCount - game.gameCount;
        replayed = ReplayRecord(kept, side, record.moves);
    }
    static_cast<Position&>(game) = kept;
    if (!replayed) {
        SetStart(record, sideNow, game.gameCount == 0);
        record.count = 0;
    }
    record.result = GameResult(sideNow);
}

void WriteTag(std::FILE* file, const char* name, const char* value) {
    std::fprintf(file, "[%s \"", name);
    for (const char* p = value; *p != '\0'; p++) {
        if (*p == '"' || *p == '\\') std::fputc('\\', file);
        std::fputc(*p, file);
    }
    std::fputs("\"]\n", file);
}

void WriteDate(char* date, size_t size) {
    const std::time_t now = static_cast<std::time_t>(platform::CalendarSeconds());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr || std::strftime(date, size, "%Y.%m.%d", &local) == 0)
        std::snprintf(date, size, "????.??.??");
}

// Movetext lines of at most PGN_LINE_WIDTH characters, broken between tokens.
class MovetextWriter {
public:
    explicit MovetextWriter(std::FILE* file) : file_(file) {}
    void Add(const char* token) {
        const int length = static_cast<int>(std::strlen(token));
        if (lineLength_ > 0 && lineLength_ + 1 + length > PGN_LINE_WIDTH) {
            std::fputc('\n', file_);
            lineLength_ = 0;
        }
        if (lineLength_ > 0) {
            std::fputc(' ', file_);
            lineLength_++;
        }
        std::fputs(token, file_);
        lineLength_ += length;
    }
    void Finish() { std::fputs("\n\n", file_); }

private:
    std::FILE* file_;
    int lineLength_ = 0;
};

void WriteMovetext(std::FILE* file, const PgnRecord& record) {
    MovetextWriter writer(file);
    int number = record.firstNumber;
    int16_t side = record.firstSide;
    char numberText[16];
    for (int i = 0; i < record.count; i++) {
        if (side == WHITE || i == 0) {
            std::snprintf(numberText, sizeof numberText, side == WHITE ? "%d." : "%d...", number);
            writer.Add(numberText);
        }
        writer.Add(record.moves[i]);
        if (side == BLACK) number++;
        side ^= 1;
    }
    writer.Add(record.result);
    writer.Finish();
}

// --- Reading -------------------------------------------------------------------

// The main line of a file's first game, as read, not yet played.
struct PgnGame {
    char fen[TAG_VALUE_SIZE] = "";
    bool hasFen = false;
    bool setUp = false;      // SetUp "1": the game starts from the FEN
    bool badTag = false;     // a tag that could not be read whole (a file cut inside its tags)
    bool hasResult = false;  // the movetext ends with a result
    char moves[MAX_GAME_PLIES][TOKEN_SIZE];
    int moveCount = 0;
    bool tooLong = false;  // more moves than a game can hold
    TagPairs tags;         // the tags kept for writing back
};

bool IsSpace(int ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }
bool IsDigit(int ch) { return ch >= '0' && ch <= '9'; }

bool IsDigits(const char* text) {
    if (*text == '\0') return false;
    for (; *text != '\0'; text++)
        if (!IsDigit(*text)) return false;
    return true;
}

bool IsResult(const char* token) {
    return std::strcmp(token, "1-0") == 0 || std::strcmp(token, "0-1") == 0 || std::strcmp(token, "1/2-1/2") == 0 ||
           std::strcmp(token, "*") == 0;
}

// "!", "?!" and the like written apart from their move.
bool IsAnnotation(const char* token) { return std::strspn(token, "!?") == std::strlen(token); }

// Passes over a UTF-8 byte-order mark at the start of the file.
void SkipByteOrderMark(std::FILE* file) {
    const unsigned char mark[] = {0xEF, 0xBB, 0xBF};
    for (unsigned char expected : mark) {
        if (std::fgetc(file) != expected) {
            std::rewind(file);
            return;
        }
    }
}

void SkipLine(std::FILE* file) {
    int ch;
    while ((ch = std::fgetc(file)) != EOF && ch != '\n') {}
}

// A comment in braces, whose "{" is read.
void SkipBraceComment(std::FILE* file) {
    int ch;
    while ((ch = std::fgetc(file)) != EOF && ch != '}') {}
}

// A variation with the variations and comments inside it, whose "(" is read.
void SkipVariation(std::FILE* file) {
    int depth = 1;
    int ch;
    while (depth > 0 && (ch = std::fgetc(file)) != EOF) {
        if (ch == '(') depth++;
        if (ch == ')') depth--;
        if (ch == '{') SkipBraceComment(file);
        if (ch == ';') SkipLine(file);
    }
}

// A numeric annotation glyph, whose "$" is read.
void SkipGlyph(std::FILE* file) {
    int ch;
    while ((ch = std::fgetc(file)) != EOF && IsDigit(ch)) {}
    if (ch != EOF) std::ungetc(ch, file);
}

// Reads characters up to the end character into text (cut to size - 1);
// false when the line or the file ends first.
bool ReadUntil(std::FILE* file, char end, char* text, int size, bool& cut) {
    int length = 0;
    int ch;
    while ((ch = std::fgetc(file)) != EOF && ch != end && ch != '\n') {
        if (end == '"' && ch == '\\') {
            ch = std::fgetc(file);
            if (ch == EOF || ch == '\n') break;
        }
        if (length < size - 1) text[length++] = static_cast<char>(ch);
        else cut = true;
    }
    text[length] = '\0';
    return ch == end;
}

// A tag pair, whose "[" is read: [Name "value"]. FEN and SetUp are kept; a
// tag that cannot be read whole, up to its "]", makes the game unusable.
void ReadTag(std::FILE* file, PgnGame& pgnGame) {
    char name[TAG_NAME_SIZE];
    char value[TAG_VALUE_SIZE];
    char rest[TAG_VALUE_SIZE];
    bool nameCut = false, valueCut = false, restCut = false;
    int ch;
    while ((ch = std::fgetc(file)) == ' ' || ch == '\t') {}
    if (ch != EOF) std::ungetc(ch, file);
    // Each part stops at the end of its line: a broken tag never eats the next.
    const bool whole = ReadUntil(file, '"', name, sizeof name, nameCut) &&
                       ReadUntil(file, '"', value, sizeof value, valueCut) && !valueCut;
    const bool closed = whole && ReadUntil(file, ']', rest, sizeof rest, restCut);
    pgnGame.badTag |= !closed;
    for (char* end = name + std::strlen(name); end > name && IsSpace(end[-1]);) *--end = '\0';
    if (std::strcmp(name, "FEN") == 0) {
        pgnGame.hasFen = true;
        std::snprintf(pgnGame.fen, sizeof pgnGame.fen, "%s", whole ? value : "");
    }
    if (std::strcmp(name, "SetUp") == 0) pgnGame.setUp = whole && std::strcmp(value, "1") == 0;
    if (whole && !nameCut && IsKeptTag(name, value) && pgnGame.tags.count < KEPT_TAG_COUNT &&
        pgnGame.tags.ValueOf(name, nullptr) == nullptr) {
        TagPair& pair = pgnGame.tags.pairs[pgnGame.tags.count++];
        std::snprintf(pair.name, sizeof pair.name, "%s", name);
        // The value as it reads: an escaped quote or backslash is one.
        size_t n = 0;
        for (const char* p = value; *p != '\0'; p++) {
            if (*p == '\\' && (p[1] == '"' || p[1] == '\\')) p++;
            pair.value[n++] = *p;
        }
        pair.value[n] = '\0';
    }
}

// Reads the tags and the main line of the first game in the file.
class PgnReader {
public:
    PgnReader(std::FILE* file, PgnGame& pgnGame) : file_(file), game_(pgnGame) {}

    void Read() {
        SkipByteOrderMark(file_);
        bool lineStart = true;
        int ch;
        while (!over_ && (ch = std::fgetc(file_)) != EOF) {
            if (ch == '%' && lineStart) {  // an escaped line
                SkipLine(file_);
                continue;
            }
            lineStart = ch == '\n';
            if (!IsSeparator(ch)) {
                if (length_ < TOKEN_SIZE - 1) token_[length_++] = static_cast<char>(ch);
                continue;
            }
            EndToken();
            if (over_) break;
            if (ch == '{') SkipBraceComment(file_);
            if (ch == ';') {
                SkipLine(file_);
                lineStart = true;
            }
            if (ch == '(') SkipVariation(file_);
            if (ch == '$') SkipGlyph(file_);
            if (ch == '[') {
                if (inMovetext_) break;  // the tags of the next game
                ReadTag(file_, game_);
            }
        }
        EndToken();
    }

private:
    static bool IsSeparator(int ch) { return IsSpace(ch) || std::strchr("{};()$[].", ch) != nullptr; }

    // A finished token: a move number is passed over, a result ends the
    // game, annotations written apart are passed over, and a move is kept.
    void EndToken() {
        token_[length_] = '\0';
        const bool empty = length_ == 0;
        length_ = 0;
        if (empty || over_ || IsAnnotation(token_)) return;
        inMovetext_ = true;
        if (IsDigits(token_)) return;
        if (IsResult(token_)) {
            game_.hasResult = true;
            over_ = true;
            return;
        }
        if (game_.moveCount == MAX_GAME_PLIES) {
            game_.tooLong = true;
            over_ = true;
            return;
        }
        std::memcpy(game_.moves[game_.moveCount++], token_, TOKEN_SIZE);
    }

    std::FILE* file_;
    PgnGame& game_;
    char token_[TOKEN_SIZE] = "";
    int length_ = 0;
    bool inMovetext_ = false;
    bool over_ = false;
};

// Plays the game's moves for side and the sides after it, booking each as
// a move entered by hand; false at the first move that is not legal, whose
// index is then in refused. side ends as the side to move.
bool PlayGameMoves(const PgnGame& pgnGame, int16_t& side, int& refused) {
    for (int i = 0; i < pgnGame.moveCount; i++) {
        MoveNode move;
        if (ReadSan(game, side, pgnGame.moves[i], move) != SanMatch::Found) {
            refused = i;
            return false;
        }
        const bool irreversible = game.board[move.from] == PAWN || (move.flags & (MOVE_CAPTURE | MOVE_CASTLE));
        MoveUndo undo;
        int16_t scoreChange = 0;
        MakeMove(game, side, move, undo, scoreChange);
        if (irreversible) {
            game.fiftyMoveBase = game.gameCount;
            ClearPositionCounts(game);
        }
        GameRecordEntry& entry = game.gameRecord[game.gameCount];
        entry.score = entry.depth = entry.time = 0;
        entry.nodes = 0;
        side ^= 1;
    }
    return true;
}

// MSG_PGN_MOVE_REFUSED followed by the move as the file numbers it: "12... Nxe5".
void ShowRefusedMove(const PgnGame& pgnGame, int16_t firstSide, int refused) {
    const int16_t side = static_cast<int16_t>(firstSide ^ (refused & 1));
    const int number =
        FullmoveNumber(pgnGame.hasFen ? pgnGame.fen : START_FEN) + (refused + (firstSide == BLACK ? 1 : 0)) / 2;
    char text[STATUS_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%s%d%s %.*s", Message(MSG_PGN_MOVE_REFUSED), number, side == WHITE ? "." : "...",
                  SHOWN_MOVE_LENGTH, pgnGame.moves[refused]);
    ShowMessage(text);
}

// Tries the game out on the board and puts the game in progress back;
// false, with the reason on the status line, when it cannot be played.
bool IsPlayable(const PgnGame& pgnGame) {
    if (pgnGame.badTag || (pgnGame.setUp && !pgnGame.hasFen)) {
        ShowMessage(Message(MSG_PGN_TAG_REFUSED));
        return false;
    }
    if (pgnGame.tooLong) {
        ShowMessage(Message(MSG_PGN_TOO_LONG));
        return false;
    }
    // Tags with neither moves nor a result: the rest of the file is missing.
    if (pgnGame.moveCount == 0 && !pgnGame.hasResult) {
        ShowMessage(Message(MSG_GAME_FILE_UNREADABLE));
        return false;
    }
    const Position kept = game;
    int16_t side = WHITE;
    const bool started = SetUpLegalPosition(pgnGame.hasFen ? pgnGame.fen : START_FEN, side);
    const int16_t firstSide = side;
    int refused = 0;
    const bool played = started && PlayGameMoves(pgnGame, side, refused);
    static_cast<Position&>(game) = kept;
    if (!started) ShowMessage(Message(MSG_PGN_TAG_REFUSED));
    else if (!played) ShowRefusedMove(pgnGame, firstSide, refused);
    return played;
}

// The game as PGN: the seven tags of the roster, SetUp and FEN when it did
// not start from the start position, the moves and the result (or "*").
void WritePgn(std::FILE* file) {
    PgnRecord record;
    RecordGame(record);
    char date[DATE_SIZE];
    WriteDate(date, sizeof date);
    // A game read from a PGN file keeps its tags; the others have these.
    const char* const ownValues[] = {UNKNOWN,
                                     UNKNOWN,
                                     date,
                                     "-",
                                     computerColor == WHITE ? PROGRAM_NAME : UNKNOWN,
                                     computerColor == BLACK ? PROGRAM_NAME : UNKNOWN};
    for (size_t i = 0; i < std::size(ROSTER_TAGS); i++)
        WriteTag(file, ROSTER_TAGS[i], loadedTags.ValueOf(ROSTER_TAGS[i], ownValues[i]));
    WriteTag(file, "Result", record.result);
    if (!record.fromInitialPosition) {
        WriteTag(file, "SetUp", "1");
        WriteTag(file, "FEN", record.startFen);
    }
    for (int i = 0; i < loadedTags.count; i++)
        if (!IsRosterTag(loadedTags.pairs[i].name)) WriteTag(file, loadedTags.pairs[i].name, loadedTags.pairs[i].value);
    std::fputc('\n', file);
    WriteMovetext(file, record);
}

}  // namespace

void ForgetPgnTags() { loadedTags.count = 0; }

void SavePgnGame() {
    std::FILE* file = OpenSaveFile("", MSG_DEFAULT_PGN_FILE, MSG_PGN_FILE_PROMPT, SaveInto::PgnFile, StartsAsPgn);
    if (file == nullptr) return;
    WritePgn(file);
    ShowMessage(Message(CloseWrittenFile(file) ? MSG_SAVED : MSG_SAVE_FAILED));
}

bool StartsAsPgn(std::FILE* file) {
    SkipByteOrderMark(file);
    // The first character that is not white space, in an escaped line or in
    // a comment: a game may open with a comment before its tags or moves.
    bool lineStart = true;
    int ch;
    while ((ch = std::fgetc(file)) != EOF) {
        if ((ch == '%' && lineStart) || ch == ';') {
            SkipLine(file);
            lineStart = true;
            continue;
        }
        if (ch == '{') {
            SkipBraceComment(file);
            lineStart = false;
            continue;
        }
        if (!IsSpace(ch)) break;
        lineStart = ch == '\n';
    }
    bool pgn = ch == '[';
    if (IsDigit(ch)) {
        while ((ch = std::fgetc(file)) != EOF && IsDigit(ch)) {}
        pgn = ch == '.';
    }
    std::rewind(file);
    return pgn;
}

bool LoadPgnGame(std::FILE* file) {
    PgnGame pgnGame;
    PgnReader(file, pgnGame).Read();
    if (!IsPlayable(pgnGame)) return false;
    int16_t side = StartGameFrom(pgnGame.hasFen ? pgnGame.fen : nullptr);
    loadedTags = pgnGame.tags;  // after the new game, which forgets those of the game before
    int refused = 0;
    PlayGameMoves(pgnGame, side, refused);  // they were all played from this position before
    ContinueGameWithUser(side);
    CheckBoard(game, "LoadPgnGame");
    return true;
}
