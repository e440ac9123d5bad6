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
#include "ui/fen_commands.h"
#include "ui/game_files.h"
#include "ui/game_snapshot.h"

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

// The legal move of side that a game-record entry names, if there is one.
bool FindRecordedMove(int16_t side, const GameRecordEntry& entry, MoveNode& move) {
    const int16_t from = MoveFrom(entry.move);
    const int16_t to = MoveTo(entry.move);
    const int16_t promotion = (entry.flags & MOVE_PROMOTION) ? (entry.flags & MOVE_PROMOTE_KIND) : EMPTY;
    LegalMoveList legal;
    ListLegalMoves(side, SAN_PLY, legal);
    for (int i = 0; i < legal.count; i++) {
        const MoveNode& node = legal.moves[i];
        const int16_t kind = (node.flags & MOVE_PROMOTION) ? (node.flags & MOVE_PROMOTE_KIND) : EMPTY;
        if (node.from == from && node.to == to && kind == promotion) {
            move = node;
            return true;
        }
    }
    return false;
}

// Whether the record's last entry, a move of mover, can be taken back on
// this board without leaving it broken: the piece stands on its to-square,
// its from-square is empty, and a castling rook, a pawn taken en passant, a
// promotion and a captured piece fit where they go. A record read from a
// game file may not fit; its squares are never trusted beyond this.
bool RecordedMoveFits(const GameRecordEntry& e, int16_t mover) {
    const int16_t from = MoveFrom(e.move);
    const int16_t to = MoveTo(e.move);
    const int16_t other = static_cast<int16_t>(mover ^ 1);
    if (from == to || color[to] != mover || color[from] != NEUTRAL) return false;
    if (e.flags & MOVE_CASTLE) {
        const bool kingSide = to == from + 2;
        if (board[to] != KING || from != kingStartSquare[mover] || (!kingSide && to != from - 2)) return false;
        const int16_t rookTo = kingSide ? to - 1 : to + 1;
        const int16_t rookFrom = kingSide ? from + 3 : from - 4;
        return board[rookTo] == ROOK && color[rookTo] == mover && color[rookFrom] == NEUTRAL;
    }
    if (e.flags & MOVE_PROMOTION) {
        const int16_t kind = e.flags & MOVE_PROMOTE_KIND;
        if (kind < KNIGHT || kind > QUEEN || board[to] != kind || (from >> 3) != seventhRank[mover]) return false;
    }
    // Room in the piece list for a piece put back.
    const bool putsBack = e.capturedColor != NEUTRAL || (e.flags & MOVE_EN_PASSANT);
    if (putsBack && pieceCount[other] >= 15) return false;
    if (e.flags & MOVE_EN_PASSANT) {
        const int16_t taken = mover == WHITE ? to - 8 : to + 8;
        return board[to] == PAWN && (to >> 3) == (mover == WHITE ? 5 : 2) && color[taken] == NEUTRAL;
    }
    if (e.capturedColor == NEUTRAL) return true;
    return e.capturedColor == other && e.capturedKind >= PAWN && e.capturedKind <= QUEEN;
}

// Takes back the record's last entry, a move of mover, when it fits.
bool TakeBackRecordedMove(int16_t mover) {
    const GameRecordEntry& e = gameRecord[gameCount];
    if (!RecordedMoveFits(e, mover)) return false;
    MoveNode node{};
    node.from = MoveFrom(e.move);
    node.to = MoveTo(e.move);
    node.flags = e.flags;
    // A castling or an en-passant capture puts nothing back on its to-square.
    const bool captured = !(e.flags & (MOVE_CASTLE | MOVE_EN_PASSANT)) && e.capturedColor != NEUTRAL;
    MoveUndo undo{};
    undo.capturedKind = captured ? e.capturedKind : EMPTY;
    undo.capturedColor = captured ? e.capturedColor : NEUTRAL;
    UnmakeMove(mover, node, undo);
    return true;
}

// Plays the recorded moves after the start, writing each one's notation;
// true when every one is legal and they end on the game's own board.
bool ReplayRecord(const GameSnapshot& game, int16_t side, PgnRecord& record) {
    record.count = 0;
    for (int ply = gameCount + 1; ply <= game.gameCount; ply++) {
        MoveNode move;
        if (!FindRecordedMove(side, game.gameRecord[ply], move)) return false;
        WriteSan(side, move, record.moves[record.count++]);
        MoveUndo undo;
        int16_t scoreChange = 0;
        MakeMove(side, move, undo, scoreChange);
        side ^= 1;
    }
    return std::memcmp(board, game.board, sizeof board) == 0 && std::memcmp(color, game.color, sizeof color) == 0;
}

// The move number of a FEN: its last field.
int FullmoveNumber(const char* fen) {
    const char* last = std::strrchr(fen, ' ');
    int32_t number = 1;
    if (last != nullptr) ParseNumber(last + 1, number);
    return number > 0 ? number : 1;
}

void SetStart(PgnRecord& record, int16_t side, bool atGameStart) {
    WriteFen(side, record.startFen, sizeof record.startFen);
    record.firstSide = side;
    record.fromInitialPosition =
        atGameStart && std::strncmp(record.startFen, START_FEN, START_POSITION_FIELDS_LENGTH) == 0;
    record.firstNumber = record.fromInitialPosition ? 1 : FullmoveNumber(record.startFen);
}

// "1-0", "0-1" and "1/2-1/2" for a mate, a stalemate or a draw the program
// declared; "*" for a game that goes on.
const char* GameResult(int16_t sideToMove) {
    LegalMoveList legal;
    ListLegalMoves(sideToMove, SAN_PLY, legal);
    if (legal.count == 0) {
        if (!KingInCheck(sideToMove)) return "1/2-1/2";
        return sideToMove == WHITE ? "0-1" : "1-0";
    }
    if (gameCount > 0 && (gameRecord[gameCount].flags & MOVE_DRAW)) return "1/2-1/2";
    return "*";
}

// The game from its start: the record is walked back as far as it fits the
// board, then replayed. A record that does not replay to the board gives the
// current position with no moves.
void RecordGame(PgnRecord& record) {
    GameSnapshot game;
    game.Take();
    const int16_t sideNow = ColorOnMove();
    bool replayed;
    {
        // A recorded move can fit its squares and still not be the move
        // that was played: the board may disagree with itself until the
        // game is put back.
        BoardCheckPause pause;
        int16_t side = sideNow;
        while (gameCount > 0 && game.gameCount - gameCount < MAX_GAME_PLIES &&
               TakeBackRecordedMove(static_cast<int16_t>(side ^ 1)))
            side ^= 1;
        SetStart(record, side, gameCount == 0);
        replayed = ReplayRecord(game, side, record);
    }
    game.Restore();
    if (!replayed) {
        SetStart(record, sideNow, gameCount == 0);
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
    bool setUp = false;   // SetUp "1": the game starts from the FEN
    bool badTag = false;  // a FEN tag that could not be read whole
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
// FEN tag that cannot be read whole makes the game unusable.
void ReadTag(std::FILE* file, PgnGame& game) {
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
    if (whole) ReadUntil(file, ']', rest, sizeof rest, restCut);
    for (char* end = name + std::strlen(name); end > name && IsSpace(end[-1]);) *--end = '\0';
    if (std::strcmp(name, "FEN") == 0) {
        game.hasFen = true;
        game.badTag |= !whole;
        std::snprintf(game.fen, sizeof game.fen, "%s", whole ? value : "");
    }
    if (std::strcmp(name, "SetUp") == 0) game.setUp = whole && std::strcmp(value, "1") == 0;
    if (whole && !nameCut && IsKeptTag(name, value) && game.tags.count < KEPT_TAG_COUNT &&
        game.tags.ValueOf(name, nullptr) == nullptr) {
        TagPair& pair = game.tags.pairs[game.tags.count++];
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
    PgnReader(std::FILE* file, PgnGame& game) : file_(file), game_(game) {}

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
bool PlayGameMoves(const PgnGame& game, int16_t& side, int& refused) {
    for (int i = 0; i < game.moveCount; i++) {
        MoveNode move;
        if (ReadSan(side, game.moves[i], move) != SanMatch::Found) {
            refused = i;
            return false;
        }
        const bool irreversible = board[move.from] == PAWN || (move.flags & (MOVE_CAPTURE | MOVE_CASTLE));
        MoveUndo undo;
        int16_t scoreChange = 0;
        MakeMove(side, move, undo, scoreChange);
        if (irreversible) {
            fiftyMoveBase = gameCount;
            ClearPositionCounts();
        }
        GameRecordEntry& entry = gameRecord[gameCount];
        entry.score = entry.depth = entry.time = 0;
        entry.nodes = 0;
        side ^= 1;
    }
    return true;
}

// MSG_PGN_MOVE_REFUSED followed by the move as the file numbers it: "12... Nxe5".
void ShowRefusedMove(const PgnGame& game, int16_t firstSide, int refused) {
    const int16_t side = static_cast<int16_t>(firstSide ^ (refused & 1));
    const int number =
        FullmoveNumber(game.hasFen ? game.fen : START_FEN) + (refused + (firstSide == BLACK ? 1 : 0)) / 2;
    char text[STATUS_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%s%d%s %.*s", Message(MSG_PGN_MOVE_REFUSED), number, side == WHITE ? "." : "...",
                  SHOWN_MOVE_LENGTH, game.moves[refused]);
    ShowMessage(text);
}

// Tries the game out on the board and puts the game in progress back;
// false, with the reason on the status line, when it cannot be played.
bool IsPlayable(const PgnGame& game) {
    if (game.badTag || (game.setUp && !game.hasFen)) {
        ShowMessage(Message(MSG_PGN_TAG_REFUSED));
        return false;
    }
    if (game.tooLong) {
        ShowMessage(Message(MSG_PGN_TOO_LONG));
        return false;
    }
    GameSnapshot kept;
    kept.Take();
    int16_t side = WHITE;
    const bool started = SetUpLegalPosition(game.hasFen ? game.fen : START_FEN, side);
    const int16_t firstSide = side;
    int refused = 0;
    const bool played = started && PlayGameMoves(game, side, refused);
    kept.Restore();
    if (!started) ShowMessage(Message(MSG_PGN_TAG_REFUSED));
    else if (!played) ShowRefusedMove(game, firstSide, refused);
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
    std::FILE* file = OpenSaveFile("", MSG_DEFAULT_PGN_FILE, MSG_PGN_FILE_PROMPT, SaveInto::PgnFile);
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
    PgnGame game;
    PgnReader(file, game).Read();
    if (!IsPlayable(game)) return false;
    int16_t side = StartGameFrom(game.hasFen ? game.fen : nullptr);
    loadedTags = game.tags;  // after the new game, which forgets those of the game before
    int refused = 0;
    PlayGameMoves(game, side, refused);  // they were all played from this position before
    ContinueGameWithUser(side);
    CheckBoard("LoadPgnGame");
    return true;
}
