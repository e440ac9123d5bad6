// Saving, loading and listing games, and loading positions: plain text
// files. The game file's header lines are language-file formats; the loader
// finds its values in them by position, and takes only a file whose first
// line is one the language in use writes. Every file is outside input: the
// loaders read and check a whole file before the game in progress is given
// up for it, refuse a header or board they cannot use and a board without
// exactly one king per colour, read moves up to the first line they cannot
// use, take a game only when those moves lead to its board, never write
// outside the game record and keep piece kinds within 0..6.
#include "ui/game_files.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board_check.h"
#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/move_gen.h"
#include "board/move_text.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/score.h"
#include "core/typed_text.h"
#include "core/version.h"
#include "display/answers.h"
#include "display/board_display.h"
#include "platform/platform.h"
#include "search/search.h"
#include "search/time_control.h"
#include "ui/editing.h"
#include "ui/new_game.h"
#include "ui/record_replay.h"
#include "ui/save_files.h"

char saveFileName[FILE_NAME_OPTION_SIZE];
char listFileName[FILE_NAME_OPTION_SIZE];

namespace {

const char* parsePointer = "";  // where the file's line is read next

constexpr int LINE_SIZE = 256;         // lines read from game and position files
constexpr int TEXT_SIZE = 512;         // one formatted header line
constexpr int LETTERS_SCANNED = 8;     // piece letters looked at in each set of them
constexpr int POSITION_SIGNATURE = 6;  // characters of MSG_POSITION_SIGNATURE compared
const char DEFAULT_LISTING_NAME[] = "chess.lst";

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsLineEnd(char ch) { return ch == '\0' || ch == '\n' || ch == '\r'; }

void SkipBlanks() {
    while (IsBlank(*parsePointer)) parsePointer++;
}

// Passes over the word at parsePointer and the blanks after it.
void SkipWord() {
    while (!IsLineEnd(*parsePointer) && !IsBlank(*parsePointer)) parsePointer++;
    SkipBlanks();
}

// The number at parsePointer, clamped to the range of its field; false when
// no digits stand there.
bool ReadShort(int16_t& value) {
    long long number = 0;
    if (!ParseNumber(parsePointer, INT16_MIN, INT16_MAX, number)) return false;
    value = static_cast<int16_t>(number);
    return true;
}

bool ReadHex(uint32_t& value) {
    char* end = nullptr;
    unsigned long number = std::strtoul(parsePointer, &end, 16);
    if (end == parsePointer) return false;
    value = static_cast<uint32_t>(number);
    return true;
}

// Parses from character `start` of line on; false when the line is shorter.
bool StartAt(const char* line, size_t start) {
    if (std::strlen(line) <= start) return false;
    parsePointer = line + start;
    return true;
}

// Index 1..6 of ch among the first letters of a message, or 0.
int16_t KindOfLetter(Msg letters, char ch) {
    for (int16_t kind = PAWN; kind <= KING && kind < LETTERS_SCANNED; kind++)
        if (MessageChar(letters, kind) == ch) return kind;
    return 0;
}

// A board diagram read from a file, kept apart from the game until the whole
// file has been checked. It starts as the start position: a square whose
// character is no piece letter keeps its piece from there.
struct Diagram {
    int16_t board[64], color[64];

    Diagram() {
        std::memcpy(board, initialBoard, sizeof board);
        std::memcpy(color, initialColor, sizeof color);
    }

    // A board square character: '.' empties; a letter of blackLetters gives a
    // black piece, one of whiteLetters a white piece (that match wins); any
    // other character leaves the square as it was.
    void PlaceSquareCharacter(int16_t square, char ch, Msg whiteLetters, Msg blackLetters) {
        if (ch == '.') {
            board[square] = EMPTY;
            color[square] = NEUTRAL;
            return;
        }
        int16_t kind = KindOfLetter(blackLetters, ch);
        int16_t side = BLACK;
        int16_t whiteKind = KindOfLetter(whiteLetters, ch);
        if (whiteKind != 0) {
            kind = whiteKind;
            side = WHITE;
        }
        if (kind == 0) return;
        board[square] = kind;
        color[square] = side;
    }

    // Exactly one king of each colour, as the game needs (HasOneKingEach for
    // the board in play).
    bool HasOneKingEach() const {
        int kings[2] = {0, 0};
        for (int s = 0; s < 64; s++)
            if (board[s] == KING && color[s] != NEUTRAL) kings[color[s]]++;
        return kings[WHITE] == 1 && kings[BLACK] == 1;
    }

    void PutOnBoard() const {
        std::memcpy(game.board, board, sizeof board);
        std::memcpy(game.color, color, sizeof color);
    }
};

// Reads the next line without its line feed, keeping its first LINE_SIZE - 1
// characters: the rest of an overlong line is dropped, so it never counts as
// a line of its own. False at the end of the file.
bool NextLine(std::FILE* file, char* line) {
    int length = 0;
    int ch;
    while ((ch = std::fgetc(file)) != EOF && ch != '\n')
        if (length < LINE_SIZE - 1) line[length++] = static_cast<char>(ch);
    line[length] = '\0';
    return ch == '\n' || length > 0;
}

void WriteMessage(std::FILE* file, const char* text) { std::fputs(text, file); }

template <typename... Args>
void WriteFormattedMessage(std::FILE* file, Msg message, Args... args) {
    char text[TEXT_SIZE];
    FormatMessage(text, sizeof text, message, args...);
    std::fputs(text, file);
}

// Line 1 of a game file, line feed included: the player words of Black and
// White, the computer playing computer under computerWord, and the
// fifty-move base.
void FormatPlayersLine(char* text, size_t size, int16_t computer, const char* computerWord, int16_t base) {
    const char* userWord = Message(MSG_USER_WORD);
    FormatMessage(text, size, MSG_PLAYERS_LINE, computer == BLACK ? computerWord : userWord,
                  computer == WHITE ? computerWord : userWord, static_cast<int>(base));
}

const char* CastledWord(int16_t side) {
    return Message(game.hasCastled[side] ? MSG_CASTLED_WORD : MSG_NOT_CASTLED_WORD);
}

void WriteBoardLines(std::FILE* file) {
    for (int rank = 7; rank >= 0; rank--) {
        std::fprintf(file, "%1d ", rank + 1);
        for (int f = 0; f < 8; f++) {
            int s = rank * 8 + f;
            char letter = '.';
            if (game.color[s] == WHITE) letter = MessageChar(MSG_SECOND_PIECE_LETTERS, game.board[s]);
            if (game.color[s] == BLACK) letter = MessageChar(MSG_PIECE_LETTERS, game.board[s]);
            std::fputc(letter, file);
        }
        for (int f = 0; f < 8; f++) std::fprintf(file, " %d", game.squareMoveCount[rank * 8 + f]);
        std::fputc('\n', file);
    }
}

void WriteMoveLine(std::FILE* file, const GameRecordEntry& e) {
    MoveTexts texts;
    FormatMove(game, MoveFrom(e.move), MoveTo(e.move), e.flags, texts);
    const char* colorName = e.capturedColor == NEUTRAL ? "     " : colorNames[e.capturedColor & 1];
    std::fprintf(file, "%s %5d %5d %7ld %5d %5d  %#08lx %#08lx  %c   %s\n", texts[0], e.score, e.depth,
                 static_cast<long>(e.nodes), e.time, e.flags, static_cast<unsigned long>(e.hashKey),
                 static_cast<unsigned long>(e.hashLock), MessageChar(MSG_PIECE_LETTERS, e.capturedKind), colorName);
}

// --- Loading a game file, line by line --------------------------------------

// What a game file holds, read and checked before the game in progress is
// given up for it.
struct GameFileContents {
    int16_t computerColor;
    int16_t fiftyMoveBase;
    int16_t hasCastled[2];
    int16_t timeControlOn, moveOverhead, movesLeft[2];
    int32_t clockLeft[2];
    Diagram diagram;
    int16_t squareMoveCount[64];
    int16_t moveCount;
    GameRecordEntry moves[MAX_GAME_PLIES + 1];  // entry n is ply n; entry 0 unused
};

// True when line is text without its line feed (a carriage return may end
// the line as well).
bool IsLineOf(const char* line, const char* text) {
    const size_t length = std::strcspn(text, "\n");
    return std::strncmp(line, text, length) == 0 && IsLineEnd(line[length]);
}

// Line 1 gives who plays which colour and the fifty-move base (word 5). It
// must be the very line this language writes for one of the two colours the
// computer can play: a file saved in another language is refused here, as
// its header and board, read by position with this language's words and
// letters, would give wrong players and wrong pieces. The computer's word
// may also begin with a lower-case letter, as German files wrote it before
// the noun was capitalised.
bool ReadPlayersLine(const char* line, GameFileContents& contents) {
    if (!StartAt(line, 0)) return false;
    for (int word = 1; word < 5; word++) SkipWord();
    int16_t base;
    if (!ReadShort(base)) return false;
    char lowerCaseWord[TEXT_SIZE];
    std::snprintf(lowerCaseWord, sizeof lowerCaseWord, "%s", Message(MSG_COMPUTER_WORD));
    lowerCaseWord[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowerCaseWord[0])));
    for (const char* computerWord : {Message(MSG_COMPUTER_WORD), static_cast<const char*>(lowerCaseWord)}) {
        for (int16_t computer : {BLACK, WHITE}) {
            char text[TEXT_SIZE];
            FormatPlayersLine(text, sizeof text, computer, computerWord, base);
            if (!IsLineOf(line, text)) continue;
            contents.computerColor = computer;
            contents.fiftyMoveBase = base < 0 ? 0 : base;
            return true;
        }
    }
    return false;
}

// A line 1 that is no players line of this language but has the form of
// one (four words, then the fifty-move base) and starts with another word:
// the file was saved in another language.
bool IsPlayersLineOfAnotherLanguage(const char* line) {
    if (!StartAt(line, 0)) return false;
    for (int word = 1; word < 5; word++) SkipWord();
    int16_t base;
    if (!ReadShort(base)) return false;
    const char* ownWord = Message(MSG_PLAYERS_LINE);
    const size_t ownLength = std::strcspn(ownWord, " \t");
    return std::strncmp(line, ownWord, ownLength) != 0 || !IsBlank(line[ownLength]);
}

bool ReadCastledLine(const char* line, GameFileContents& contents) {
    if (!StartAt(line, 14)) return false;
    char castled = MessageChar(MSG_CASTLED_WORD, 0);
    contents.hasCastled[WHITE] = *parsePointer == castled;
    SkipWord();
    SkipWord();
    contents.hasCastled[BLACK] = *parsePointer == castled;
    return true;
}

bool ReadClockSettingsLine(const char* line, GameFileContents& contents) {
    if (!StartAt(line, 11)) return false;
    SkipBlanks();
    if (!ReadShort(contents.timeControlOn)) return false;
    SkipWord();
    for (int i = 0; i < 14 && !IsLineEnd(*parsePointer); i++) parsePointer++;
    SkipBlanks();
    return ReadShort(contents.moveOverhead);
}

bool ReadClockLine(const char* line, int16_t side, GameFileContents& contents) {
    if (!StartAt(line, 11)) return false;
    SkipBlanks();
    if (!ParseNumber(parsePointer, contents.clockLeft[side])) return false;
    SkipWord();
    SkipWord();
    return ReadShort(contents.movesLeft[side]);
}

bool ReadBoardLine(const char* line, int rank, GameFileContents& contents) {
    if (!StartAt(line, 11)) return false;
    for (int f = 0; f < 8; f++)
        contents.diagram.PlaceSquareCharacter(static_cast<int16_t>(rank * 8 + f), line[2 + f], MSG_SECOND_PIECE_LETTERS,
                                              MSG_PIECE_LETTERS);
    SkipBlanks();
    for (int f = 0; f < 8; f++) {
        if (!ReadShort(contents.squareMoveCount[rank * 8 + f])) return false;
        SkipWord();
    }
    return true;
}

// One move line into entry e; false when the line cannot be used. The
// user's colour decides the castling side of a castling word.
bool ReadMoveLine(const char* line, int16_t userColor, GameRecordEntry& e) {
    parsePointer = line;
    SkipBlanks();
    e.move = ParseGameFileMove(parsePointer, userColor);
    if (e.move == 0) return false;
    SkipWord();
    if (!ReadShort(e.score)) return false;
    SkipWord();
    if (!ReadShort(e.depth)) return false;
    SkipWord();
    if (!ParseNumber(parsePointer, e.nodes)) return false;
    SkipWord();
    if (!ReadShort(e.time)) return false;
    SkipWord();
    if (!ReadShort(e.flags)) return false;
    SkipWord();
    if (!ReadHex(e.hashKey)) return false;
    SkipWord();
    if (!ReadHex(e.hashLock)) return false;
    e.capturedKind = 0;
    e.capturedColor = NEUTRAL;
    // The pawn taken en passant stood beside the to-square, which was empty:
    // the line has no captured letter, and the entry keeps kind 0, colour 2.
    if (e.flags & MOVE_EN_PASSANT) return true;
    if (e.flags & (MOVE_CAPTURE | MOVE_CASTLE)) {
        if (e.flags & MOVE_CAPTURE) {
            SkipWord();
            e.capturedKind = KindOfLetter(MSG_PIECE_LETTERS, *parsePointer);
            if (e.capturedKind == 0) return false;
        }
        SkipWord();
        e.capturedColor = *parsePointer == MessageChar(MSG_BLACK_NAME, 0) ? BLACK : WHITE;
    }
    return true;
}

// Reads the whole file into game: the header and the board must be whole,
// the moves are read up to the first line that cannot be used. Returns
// MSG_NONE for a usable file, else the message that says why it is not.
Msg ReadGameFile(std::FILE* file, GameFileContents& contents) {
    char line[LINE_SIZE];
    const bool players = NextLine(file, line) && ReadPlayersLine(line, contents);
    if (!players && IsPlayersLineOfAnotherLanguage(line)) return MSG_GAME_FILE_OTHER_LANGUAGE;
    bool whole = players && NextLine(file, line) && ReadCastledLine(line, contents) && NextLine(file, line) &&
                 ReadClockSettingsLine(line, contents) && NextLine(file, line) &&
                 ReadClockLine(line, WHITE, contents) && NextLine(file, line) && ReadClockLine(line, BLACK, contents) &&
                 NextLine(file, line);
    for (int rank = 7; whole && rank >= 0; rank--) whole = NextLine(file, line) && ReadBoardLine(line, rank, contents);
    if (!whole) return MSG_GAME_FILE_UNREADABLE;
    if (!contents.diagram.HasOneKingEach()) return MSG_NEEDS_ONE_KING_EACH;

    contents.moveCount = 0;
    bool reading = true;
    for (int skipped = 0; reading && skipped < 3; skipped++) reading = NextLine(file, line);
    const int16_t userColor = static_cast<int16_t>(contents.computerColor ^ 1);
    while (reading && contents.moveCount < MAX_GAME_PLIES && NextLine(file, line)) {
        GameRecordEntry entry{};
        if (!ReadMoveLine(line, userColor, entry)) break;
        contents.moves[++contents.moveCount] = entry;
    }
    if (contents.clockLeft[WHITE] > 0) contents.timeControlOn = 1;
    return MSG_NONE;
}

// The colour on move after a loaded game: the one that did not make the
// record's last move, when the piece of that move stands on its to-square;
// otherwise the user's, who was on move when the game was saved.
int16_t ColorOnMoveAfterRecord() {
    if (game.gameCount > 0) {
        const int16_t to = MoveTo(game.gameRecord[game.gameCount].move);
        if (game.color[to] != NEUTRAL) return static_cast<int16_t>(game.color[to] ^ 1);
    }
    return opponentColor;
}

// The square the record's last move leaves for an en-passant capture, as
// making that move sets it: the square a pawn passed on its two-square step,
// when a pawn of the side now on move stands beside it; else -1. The file has
// no field for it; a last move that does not fit the board gives -1.
int16_t EnPassantSquareAfterRecord() {
    if (game.gameCount == 0) return -1;
    const int16_t from = MoveFrom(game.gameRecord[game.gameCount].move),
                  to = MoveTo(game.gameRecord[game.gameCount].move);
    const int16_t mover = game.color[to];
    if (game.board[to] != PAWN || mover == NEUTRAL) return -1;
    const int16_t step = mover == WHITE ? 8 : -8;
    const int16_t startRank = mover == WHITE ? 1 : 6;
    const int16_t passed = static_cast<int16_t>(from + step);
    if (from / 8 != startRank || to != passed + step) return -1;
    if (game.color[from] != NEUTRAL || game.color[passed] != NEUTRAL) return -1;
    return PawnBesideCanTakeEnPassant(game.board, game.color, static_cast<int16_t>(mover ^ 1), to) ? passed : -1;
}

// Whether a move count is one that a game can start with: none, the mark
// of a castling right a set-up position gave up (on a king's or a rook's
// start square), or the mark the editor gives a changed square.
bool IsStartCount(int16_t square, int16_t count) {
    if (count == 0 || count == MOVED_SQUARE_COUNT) return true;
    for (int16_t king : kingStartSquare)
        if (count == 1 && (square == king || square == king - 4 || square == king + 3)) return true;
    return false;
}

bool HasStartCounts() {
    for (int16_t s = 0; s < 64; s++)
        if (!IsStartCount(s, game.squareMoveCount[s])) return false;
    return true;
}

// Whether the file's moves lead to its board: taken back from the board,
// last first, every one must fit, down to the move counts a game starts
// with, and played again from there as legal moves they must end on the
// board. A file cut after a move line, or with a move line changed, fails
// this. The game in progress is put back either way.
bool MovesLeadToBoard(const GameFileContents& contents) {
    const Position kept = game;
    bool leads;
    {
        BoardCheckPause pause;  // a record that does not fit may leave the board at odds with itself
        contents.diagram.PutOnBoard();
        std::memcpy(game.squareMoveCount, contents.squareMoveCount, sizeof game.squareMoveCount);
        game.gameCount = contents.moveCount;
        for (int i = 1; i <= game.gameCount; i++) game.gameRecord[i] = contents.moves[i];
        RebuildDerivedState(game);
        const Position loaded = game;
        const int16_t first = TakeBackRecord(ColorOnMoveAfterRecord());
        leads = game.gameCount == 0 && HasStartCounts() && ReplayRecord(loaded, first, nullptr);
    }
    static_cast<Position&>(game) = kept;
    return leads;
}

// A new game in the file's state.
void TakeGameFile(const GameFileContents& contents) {
    NewGame();
    computerColor = contents.computerColor;
    opponentColor = static_cast<int16_t>(contents.computerColor ^ 1);
    game.fiftyMoveBase = contents.fiftyMoveBase;
    std::memcpy(game.hasCastled, contents.hasCastled, sizeof game.hasCastled);
    timeControlOn = contents.timeControlOn;
    moveOverhead = contents.moveOverhead;
    std::memcpy(movesLeft, contents.movesLeft, sizeof movesLeft);
    std::memcpy(clockLeft, contents.clockLeft, sizeof clockLeft);
    contents.diagram.PutOnBoard();
    std::memcpy(game.squareMoveCount, contents.squareMoveCount, sizeof game.squareMoveCount);
    flags.fromStartPosition = 1;
    bookUses = BOOK_USES_FULL;
    game.gameCount = contents.moveCount;
    for (int i = 1; i <= game.gameCount; i++) game.gameRecord[i] = contents.moves[i];
    SetColorOnMove(game, ColorOnMoveAfterRecord());
}

// Why the diagram cannot start a game with White to move, as a loaded
// position does; the game in progress is put back either way.
Msg DiagramProblem(const Diagram& diagram) {
    const Position kept = game;
    diagram.PutOnBoard();
    const Msg problem = PositionProblem(game, WHITE);
    static_cast<Position&>(game) = kept;
    return problem;
}

// Reads the position file's diagram; MSG_NONE for a usable file, else the
// message that says why it is not.
Msg ReadPositionFile(std::FILE* file, Diagram& diagram) {
    char line[LINE_SIZE];
    if (!NextLine(file, line) || std::strncmp(line, Message(MSG_POSITION_SIGNATURE), POSITION_SIGNATURE) != 0) {
        return MSG_NOT_A_POSITION_FILE;
    }
    if (!NextLine(file, line) || !NextLine(file, line)) return MSG_NOT_A_POSITION_FILE;
    for (int rank = 7; rank >= 0; rank--) {
        if (!NextLine(file, line) || std::strlen(line) < 15) return MSG_NOT_A_POSITION_FILE;
        for (int f = 0; f < 8; f++)
            diagram.PlaceSquareCharacter(static_cast<int16_t>(rank * 8 + f), line[2 * f], MSG_PIECE_LETTERS,
                                         MSG_SECOND_PIECE_LETTERS);
    }
    return DiagramProblem(diagram);
}

// A new game from the diagram, with fresh clocks and no opening book.
void TakePositionFile(const Diagram& diagram) {
    NewGame();
    RestartClocks(game);
    flags.fromStartPosition = 0;
    bookUses = 0;
    diagram.PutOnBoard();
}

// A loaded game or position starts afresh from its board.
void FinishLoading() {
    ClearPositionCounts(game);
    RebuildDerivedState(game);
    hintMove = 0;
    CheckBoard(game, "loading");
}

// Every load ends with the board drawn again and, when the file could not be
// used, the reason on the status line; the game in progress then stays as
// it was.
void EndLoading(Msg refusal) {
    FullRedraw();
    game.searchDepth = 0;
    if (refusal != MSG_NONE) ShowMessage(Message(refusal));
}

}  // namespace

int16_t ParseGameFileMove(const char* text, int16_t side) {
    size_t length = std::strlen(text);
    if (length > 4 && text[4] == 'o') return side == BLACK ? MoveWord(60, 58) : MoveWord(4, 2);
    if (text[0] == 'o') return side == BLACK ? MoveWord(60, 62) : MoveWord(4, 6);
    if (length < 4) return 0;
    for (int i = 0; i < 4; i += 2)
        if (text[i] < 'a' || text[i] > 'h' || text[i + 1] < '1' || text[i + 1] > '8') return 0;
    int from = 8 * (text[1] - '1') + (text[0] - 'a');
    int to = 8 * (text[3] - '1') + (text[2] - 'a');
    return from == to ? 0 : MoveWord(from, to);
}

bool IsGameFile(std::FILE* file) {
    char line[LINE_SIZE];
    if (!NextLine(file, line)) return false;
    GameFileContents contents{};
    return ReadPlayersLine(line, contents) || IsPlayersLineOfAnotherLanguage(line);
}

void SaveGame() {
    std::FILE* file =
        OpenSaveFile(saveFileName, MSG_DEFAULT_GAME_FILE, MSG_FILE_NAME_PROMPT, SaveInto::GameFile, IsGameFile);
    if (file == nullptr) return;
    char playersLine[TEXT_SIZE];
    FormatPlayersLine(playersLine, sizeof playersLine, computerColor, Message(MSG_COMPUTER_WORD), game.fiftyMoveBase);
    WriteMessage(file, playersLine);
    WriteFormattedMessage(file, MSG_CASTLED_LINE, CastledWord(WHITE), CastledWord(BLACK));
    WriteFormattedMessage(file, MSG_CLOCK_SETTINGS_LINE, static_cast<int>(timeControlOn),
                          static_cast<int>(moveOverhead));
    WriteFormattedMessage(file, MSG_CLOCKS_LINES, static_cast<long>(clockLeft[WHITE]),
                          static_cast<int>(movesLeft[WHITE]), static_cast<long>(clockLeft[BLACK]),
                          static_cast<int>(movesLeft[BLACK]));
    WriteBoardLines(file);
    std::fprintf(file, "  %s\n", Message(MSG_FILE_LETTERS));
    WriteMessage(file, Message(MSG_GAME_FILE_MOVE_HEADING));
    for (int i = 1; i <= game.gameCount; i++) WriteMoveLine(file, game.gameRecord[i]);
    ShowMessage(Message(CloseWrittenFile(file) ? MSG_SAVED : MSG_SAVE_FAILED));
}

void LoadGameFile(std::FILE* file) {
    Msg refusal = MSG_FILE_CANNOT_BE_OPENED;
    GameFileContents contents{};
    if (file != nullptr) {
        refusal = ReadGameFile(file, contents);
        parsePointer = "";  // it pointed into the line buffer of the reading
    }
    if (refusal == MSG_NONE && !MovesLeadToBoard(contents)) refusal = MSG_GAME_FILE_UNREADABLE;
    if (refusal == MSG_NONE) {
        TakeGameFile(contents);
        FinishLoading();
        game.enPassantSquare = EnPassantSquareAfterRecord();  // the rebuilt derived state has none
    }
    EndLoading(refusal);
}

void LoadPosition() {
    char name[FILE_NAME_SIZE];
    Msg refusal = MSG_FILE_CANNOT_BE_OPENED;
    Diagram diagram;
    std::FILE* file = AskFileName(MSG_DEFAULT_POSITION_FILE, name) ? std::fopen(name, "r") : nullptr;
    if (file != nullptr) {
        refusal = ReadPositionFile(file, diagram);
        std::fclose(file);
    }
    if (refusal == MSG_NONE) {
        TakePositionFile(diagram);
        FinishLoading();
    }
    EndLoading(refusal);
}

namespace {

// The listing names no file when it was written; the game in progress goes
// on either way.
void ShowListingFailed(const char* name) {
    char text[TEXT_SIZE];
    FormatMessage(text, sizeof text, MSG_LISTING_FAILED, name);
    ShowMessage(text);
}

}  // namespace

void ListGame() {
    const char* name = listFileName[0] != '\0' ? listFileName : DEFAULT_LISTING_NAME;
    std::FILE* file = std::fopen(name, "w");
    if (file == nullptr) {
        ShowListingFailed(name);
        return;
    }
    WriteFormattedMessage(file, MSG_LISTING_HEADING_1, patchText);
    WriteMessage(file, Message(MSG_LISTING_HEADING_2));
    WriteMessage(file, Message(MSG_LISTING_HEADING_3));
    for (int i = 1; i <= game.gameCount; i++) {
        const GameRecordEntry& e = game.gameRecord[i];
        MoveTexts texts;
        FormatMove(game, MoveFrom(e.move), MoveTo(e.move), e.flags, texts);
        std::fprintf(file, "%5s  %5d     %2d %7ld %5d", texts[0], e.score, e.depth, static_cast<long>(e.nodes), e.time);
        std::fputs(i % 2 == 1 ? "         " : "\n", file);
    }
    std::fputs("\n\n", file);
    if (game.gameCount >= 1) {
        const GameRecordEntry& last = game.gameRecord[game.gameCount];
        if (last.flags & MOVE_DRAW)
            WriteFormattedMessage(file, MSG_LISTING_DRAW, game.drawMessage ? game.drawMessage : "");
        else if (last.score == MATED_SCORE) std::fprintf(file, "%s\n", colorNames[sideToMove & 1]);
        else if (last.score == MATE_IN_ONE) std::fprintf(file, "%s\n", colorNames[(sideToMove ^ 1) & 1]);
    }
    if (!CloseWrittenFile(file)) ShowListingFailed(name);
}
