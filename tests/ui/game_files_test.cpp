// Saving and loading games, loading positions and writing the listing,
// through the file-name prompt as the user answers it.
#include "ui/game_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "book/book.h"
#include "core/version.h"
#include "search/search.h"
#include "tests/board/board_helpers.h"
#include "tests/ui/screen_reading.h"
#include "ui/pgn.h"

namespace {

using board_test::PlayMoves;

int LineCount(const std::string& text) {
    int lines = 0;
    for (char ch : text) lines += ch == '\n';
    return lines;
}

// The answer typed at the file-name prompt, then the command.
void Answer(const std::string& name, void (*command)()) {
    platform::PushText((name + "\n").c_str());
    command();
}

// Everything a saved game carries.
struct SavedState {
    int16_t board[64], color[64], squareMoveCount[64], hasCastled[2];
    int16_t fiftyMoveBase, gameCount, computerColor, timeControlOn, moveOverhead, movesLeft[2];
    int32_t clockLeft[2];

    static SavedState Take() {
        SavedState s;
        std::memcpy(s.board, ::board, sizeof s.board);
        std::memcpy(s.color, ::color, sizeof s.color);
        std::memcpy(s.squareMoveCount, ::squareMoveCount, sizeof s.squareMoveCount);
        std::memcpy(s.hasCastled, ::hasCastled, sizeof s.hasCastled);
        std::memcpy(s.movesLeft, ::movesLeft, sizeof s.movesLeft);
        std::memcpy(s.clockLeft, ::clockLeft, sizeof s.clockLeft);
        s.fiftyMoveBase = ::fiftyMoveBase;
        s.gameCount = ::gameCount;
        s.computerColor = ::computerColor;
        s.timeControlOn = ::timeControlOn;
        s.moveOverhead = ::moveOverhead;
        return s;
    }
};

void ExpectSameState(const SavedState& a, const SavedState& b) {
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(a.board[s], b.board[s]) << "square " << s;
        EXPECT_EQ(a.color[s], b.color[s]) << "square " << s;
        EXPECT_EQ(a.squareMoveCount[s], b.squareMoveCount[s]) << "square " << s;
    }
    for (int side : {WHITE, BLACK}) {
        EXPECT_EQ(a.hasCastled[side], b.hasCastled[side]);
        EXPECT_EQ(a.clockLeft[side], b.clockLeft[side]);
        EXPECT_EQ(a.movesLeft[side], b.movesLeft[side]);
    }
    EXPECT_EQ(a.fiftyMoveBase, b.fiftyMoveBase);
    EXPECT_EQ(a.gameCount, b.gameCount);
    EXPECT_EQ(a.computerColor, b.computerColor);
    EXPECT_EQ(a.timeControlOn, b.timeControlOn);
    EXPECT_EQ(a.moveOverhead, b.moveOverhead);
}

// The fields a move line carries (the entry's fiftyMoveBase is not saved).
void ExpectSameEntry(const GameRecordEntry& a, const GameRecordEntry& b, int ply) {
    EXPECT_EQ(a.move, b.move) << "ply " << ply;
    EXPECT_EQ(a.score, b.score) << "ply " << ply;
    EXPECT_EQ(a.depth, b.depth) << "ply " << ply;
    EXPECT_EQ(a.nodes, b.nodes) << "ply " << ply;
    EXPECT_EQ(a.time, b.time) << "ply " << ply;
    EXPECT_EQ(a.flags, b.flags) << "ply " << ply;
    EXPECT_EQ(a.hashKey, b.hashKey) << "ply " << ply;
    EXPECT_EQ(a.hashLock, b.hashLock) << "ply " << ply;
    EXPECT_EQ(a.capturedKind, b.capturedKind) << "ply " << ply;
    EXPECT_EQ(a.capturedColor, b.capturedColor) << "ply " << ply;
}

// What a game file keeps beside the moves, set to values it must carry
// whole: search data beyond 16 bits, keys with the top bit set, clocks.
void FillSavedValues() {
    for (int i = 1; i <= gameCount; i++) {
        GameRecordEntry& e = gameRecord[i];
        e.score = static_cast<int16_t>(i % 2 ? -9999 + i : 9998 - i);
        e.depth = static_cast<int16_t>(i);
        e.nodes = 40000 + 123457 * i;
        e.time = static_cast<int16_t>(32000 + i);
        e.hashKey = 0x80000000u | (0x01234567u * static_cast<uint32_t>(i));
        e.hashLock = 0xFEDCBA98u - static_cast<uint32_t>(i);
    }
    clockLeft[WHITE] = 123456;
    clockLeft[BLACK] = 40001;
    movesLeft[WHITE] = 17;
    movesLeft[BLACK] = 23;
    timeControlOn = 1;
    moveOverhead = 250;
}

class GameFiles : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        saveFileName[0] = '\0';
        listFileName[0] = '\0';
    }
    void TearDown() override {
        timeControlOn = 0;
        moveOverhead = 0;
    }
};

struct RoundTripCase {
    const char* fen;
    int16_t firstSide;
    std::initializer_list<const char*> moves;
};

}  // namespace

TEST_F(GameFiles, SavedGameLoadsBackWithEveryValue) {
    const RoundTripCase cases[] = {
        // captures both ways, castling for white
        {START_FEN, WHITE, {"e2e4", "d7d5", "e4d5", "g8f6", "g1f3", "f6d5", "f1c4", "e7e6", "e1g1"}},
        // en passant, promotion, castling for black
        {"r3k3/3p3P/8/4P3/8/8/8/4K3 b q - 0 1", BLACK, {"d7d5", "e5d6", "e8c8", "h7h8q"}},
    };
    for (const RoundTripCase& c : cases) {
        StartInterfaceTest(c.fen);
        PlayMoves(c.moves, c.firstSide);
        FillSavedValues();
        fiftyMoveBase = 7;
        const SavedState saved = SavedState::Take();
        GameRecordEntry entries[GAME_RECORD_SIZE];
        std::memcpy(entries, gameRecord, sizeof entries);

        Answer("round.sav", SaveGame);
        EXPECT_EQ(StatusLine(), Message(MSG_SAVED));
        StartInterfaceTest();
        clockLeft[WHITE] = clockLeft[BLACK] = 0;
        timeControlOn = moveOverhead = 0;
        Answer("round.sav", LoadGame);

        ExpectSameState(SavedState::Take(), saved);
        for (int i = 1; i <= saved.gameCount; i++) ExpectSameEntry(gameRecord[i], entries[i], i);
    }
}

// A game file holds the words of the language it was saved in: each language
// reads its own files back whole, whichever colour the computer plays, and
// refuses the others' files (read by position they would give wrong
// players and wrong pieces), keeping the game in progress.
TEST_F(GameFiles, EachLanguageLoadsItsOwnGameFilesAndRefusesTheOthers) {
    const char* const languages[] = {"eng", "deu", "fra"};
    for (const char* language : languages) {
        for (int16_t computer : {WHITE, BLACK}) {
            LoadTestLanguage(language);
            StartInterfaceTest();
            computerColor = computer;
            opponentColor = static_cast<int16_t>(computer ^ 1);
            PlayMoves({"e2e4", "d7d5", "e4d5", "g8f6", "g1f3", "f6d5", "f1c4", "e7e6", "e1g1", "b7b5"});
            FillSavedValues();
            fiftyMoveBase = 10;
            const SavedState saved = SavedState::Take();
            GameRecordEntry entries[GAME_RECORD_SIZE];
            std::memcpy(entries, gameRecord, sizeof entries);
            Answer(std::string(language) + ".sav", SaveGame);

            StartInterfaceTest();
            Answer(std::string(language) + ".sav", LoadGame);
            EXPECT_EQ(StatusLine(), "") << language;
            ExpectSameState(SavedState::Take(), saved);
            for (int i = 1; i <= saved.gameCount; i++) ExpectSameEntry(gameRecord[i], entries[i], i);
        }
    }
    for (const char* reader : languages) {
        for (const char* writer : languages) {
            if (reader == writer) continue;
            LoadTestLanguage(reader);
            StartInterfaceTest();
            PlayMoves({"d2d4"});
            const board_test::Snapshot before = board_test::Snapshot::Take();
            Answer(std::string(writer) + ".sav", LoadGame);
            EXPECT_EQ(StatusLine(), Message(MSG_GAME_FILE_OTHER_LANGUAGE)) << writer << " read in " << reader;
            EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "") << writer << " read in " << reader;
        }
    }
    LoadTestLanguage();
}

// The game file has no en-passant field: the record's last move gives the
// square, when it is a pawn's two-square step and a pawn of the side on move
// can take it, so that the capture can be played after loading as before.
TEST_F(GameFiles, ALoadedGameKeepsTheEnPassantCaptureOfItsLastMove) {
    const struct {
        const char* what;
        const char* fen;  // White to move
        std::initializer_list<const char*> moves;
        const char* changedLastMove;  // written over the last move line, when given
        int16_t square;
        const char* capture;
    } cases[] = {
        {"Black's step beside a white pawn", START_FEN, {"e2e4", "a7a6", "e4e5", "d7d5"}, nullptr, Sq("d6"), "e5d6"},
        {"White's step beside a black pawn", "4k3/8/8/8/1p6/8/P7/4K3 w - - 0 1", {"a2a4"}, nullptr, Sq("a3"), "b4a3"},
        {"a step with no pawn beside it", START_FEN, {"e2e4"}, nullptr, -1, nullptr},
        {"a one-square step beside a pawn", START_FEN, {"e2e4", "d7d6", "e4e5", "d6d5"}, nullptr, -1, nullptr},
        {"a last move that is not the board's", START_FEN, {"e2e4", "a7a6", "e4e5", "d7d5"}, "c7c5", -1, nullptr},
    };
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        PlayMoves(c.moves);
        Answer("ep.sav", SaveGame);
        if (c.changedLastMove != nullptr) {
            std::string text = ReadFile("ep.sav");
            text.replace(text.rfind('\n', text.size() - 2) + 1, 4, c.changedLastMove);
            WriteFile("ep.sav", text);
        }
        char before[128];
        WriteFen(ColorOnMove(), before, sizeof before);
        StartInterfaceTest();
        Answer("ep.sav", LoadGame);
        ASSERT_EQ(gameCount, static_cast<int>(c.moves.size())) << c.what;
        EXPECT_EQ(enPassantSquare, c.square) << c.what;
        if (c.capture == nullptr) continue;
        char after[128];
        WriteFen(ColorOnMove(), after, sizeof after);
        EXPECT_STREQ(after, before) << c.what;
        bool offered = false;
        for (const MoveNode& node : board_test::RootMoves(ColorOnMove()))
            offered = offered || (board_test::MoveText(node) == c.capture && (node.flags & MOVE_EN_PASSANT));
        EXPECT_TRUE(offered) << c.what;
    }
}

TEST_F(GameFiles, NewGameSavesSeventeenLinesAndLoadsAsTheStartPosition) {
    Answer("", SaveGame);  // an empty answer names the default file
    const std::string text = ReadFile(Message(MSG_DEFAULT_GAME_FILE));
    EXPECT_EQ(LineCount(text), 17);
    // Rank 8 first; white pieces in MSG_SECOND_PIECE_LETTERS, black in MSG_PIECE_LETTERS.
    std::string white, black;
    for (int16_t kind : {ROOK, KNIGHT, BISHOP, QUEEN, KING, BISHOP, KNIGHT, ROOK}) {
        white += MessageChar(MSG_SECOND_PIECE_LETTERS, kind);
        black += MessageChar(MSG_PIECE_LETTERS, kind);
    }
    EXPECT_NE(text.find("\n8 " + black + " 0 0 0 0 0 0 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1 " + white + " 0 0 0 0 0 0 0 0\n"), std::string::npos) << text;

    SetupTestPosition("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    PlayMoves({"e1e2"});
    Answer("", LoadGame);
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(board[s], initialBoard[s]) << s;
        EXPECT_EQ(color[s], initialColor[s]) << s;
    }
    EXPECT_EQ(gameCount, 0);
}

TEST_F(GameFiles, TheSecondWordOfLineOneSaysWhoPlaysBlack) {
    for (int16_t computer : {WHITE, BLACK}) {
        computerColor = computer;
        opponentColor = static_cast<int16_t>(computer ^ 1);
        Answer("players.sav", SaveGame);
        computerColor = opponentColor = WHITE;
        Answer("players.sav", LoadGame);
        EXPECT_EQ(computerColor, computer);
        EXPECT_EQ(opponentColor, computer ^ 1);
    }
}

TEST_F(GameFiles, ALoadedGameUsesTheBookAndALoadedPositionDoesNot) {
    SetupTestPosition("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
    flags.fromStartPosition = 0;
    bookUses = 0;
    Answer("setup.sav", SaveGame);
    Answer("setup.sav", LoadGame);
    EXPECT_EQ(flags.fromStartPosition, 1);
    EXPECT_EQ(bookUses, BOOK_USES_FULL);
    EXPECT_EQ(board[Sq("a1")], ROOK);

    // Board characters stand at every second column.
    WriteFile("setup.pos", std::string(Message(MSG_POSITION_SIGNATURE)) +
                               "\nnot read\nnot read\n"
                               ". . . . k . . .\n. . . . . . . .\n. . . . . . . .\n. . . . . . . .\n"
                               ". . . . . . . .\n. . . . . . . .\n. . . . . . . .\n. . . . K . . .\n");
    Answer("setup.pos", LoadPosition);
    EXPECT_EQ(flags.fromStartPosition, 0);
    EXPECT_EQ(bookUses, 0);
}

TEST_F(GameFiles, PositionFilesUseTheLettersTheOtherWayRound) {
    // MSG_PIECE_LETTERS are white here, MSG_SECOND_PIECE_LETTERS black.
    const char m1Queen = MessageChar(MSG_SECOND_PIECE_LETTERS, QUEEN),
               m1King = MessageChar(MSG_SECOND_PIECE_LETTERS, KING),
               m1Pawn = MessageChar(MSG_SECOND_PIECE_LETTERS, PAWN);
    const char m2King = MessageChar(MSG_PIECE_LETTERS, KING), m2Rook = MessageChar(MSG_PIECE_LETTERS, ROOK);
    std::string rows[8];
    for (std::string& row : rows) row = ". . . . . . . .";
    rows[0][2 * 3] = m1Queen;  // d8
    rows[0][2 * 4] = m1King;   // e8
    rows[1][2 * 0] = m1Pawn;   // a7
    rows[7][2 * 4] = m2King;   // e1
    rows[7][2 * 7] = m2Rook;   // h1
    std::string text = std::string(Message(MSG_POSITION_SIGNATURE)) + "\n\n\n";
    for (const std::string& row : rows) text += row + "\n";
    WriteFile("letters.pos", text);
    Answer("letters.pos", LoadPosition);

    const struct {
        const char* square;
        int16_t kind, side;
    } expected[] = {{"d8", QUEEN, BLACK}, {"e8", KING, BLACK}, {"a7", PAWN, BLACK},
                    {"e1", KING, WHITE},  {"h1", ROOK, WHITE}, {"e2", EMPTY, NEUTRAL}};
    for (const auto& e : expected) {
        EXPECT_EQ(board[Sq(e.square)], e.kind) << e.square;
        EXPECT_EQ(color[Sq(e.square)], e.side) << e.square;
    }
    EXPECT_EQ(pieceCount[WHITE] + pieceCount[BLACK] + 2, 5);  // the rebuilt piece lists
}

namespace {

// Lines of a position file: the first line, two free lines, then the ranks
// from the eighth down (as many as asked for), a square at every second
// column; a short rank, when given, stands for the fourth.
std::string PositionFile(const std::string& firstLine, int ranks, const char* shortRank = nullptr) {
    std::string text = firstLine + "\nnot read\nnot read\n";
    for (int rank = 8; rank > 8 - ranks; rank--) {
        if (shortRank != nullptr && rank == 4) {
            text += std::string(shortRank) + "\n";
        } else {
            text += rank == 8 ? ". . . . k . . .\n" : rank == 1 ? ". . . . K . . .\n" : ". . . . . . . .\n";
        }
    }
    return text;
}

}  // namespace

// A file that cannot be used is refused before anything is reset: the game
// in progress stays exactly as it was, the status line says why, and the
// board is drawn again.
TEST_F(GameFiles, FilesThatCannotBeUsedLeaveTheGameInProgress) {
    PlayMoves({"e2e4"});
    Answer("good.sav", SaveGame);
    const std::string game = ReadFile("good.sav");
    const std::string signature = Message(MSG_POSITION_SIGNATURE);
    std::string noBlackKing = game;
    noBlackKing[noBlackKing.find("\n8 ") + 1 + 2 + 4] = MessageChar(MSG_PIECE_LETTERS, QUEEN);
    const std::string playersLine = game.substr(0, game.find('\n') + 1);
    const auto withPlayersLine = [&](const std::string& line) { return line + game.substr(playersLine.size()); };
    std::string twoWhiteKings = PositionFile(signature, 8);
    twoWhiteKings[twoWhiteKings.rfind(". . . . K")] = MessageChar(MSG_PIECE_LETTERS, KING);
    // White moves first in a loaded position: Black may not stand in check,
    // and no pawn on an end rank.
    std::string blackInCheck = PositionFile(signature, 8);
    blackInCheck[blackInCheck.find(". . . . k") + 10] = MessageChar(MSG_PIECE_LETTERS, QUEEN);
    std::string pawnOnFirstRank = PositionFile(signature, 8);
    pawnOnFirstRank[pawnOnFirstRank.rfind(". . . . K")] = MessageChar(MSG_SECOND_PIECE_LETTERS, PAWN);
    std::string pawnOnLastRank = PositionFile(signature, 8);
    pawnOnLastRank[pawnOnLastRank.find(". . . . k")] = MessageChar(MSG_PIECE_LETTERS, PAWN);

    const struct {
        const char* what;
        void (*load)();
        const char* name;
        std::string text;  // written to the file, unless the name is of a missing file
        Msg message;
    } cases[] = {
        {"a saved game as a position", LoadPosition, "bad.pos", game, MSG_NOT_A_POSITION_FILE},
        {"an empty position file", LoadPosition, "bad.pos", "", MSG_NOT_A_POSITION_FILE},
        {"a wrong first line", LoadPosition, "bad.pos", PositionFile("Xboard", 8), MSG_NOT_A_POSITION_FILE},
        {"a position file cut short", LoadPosition, "bad.pos", PositionFile(signature, 5), MSG_NOT_A_POSITION_FILE},
        {"a rank line too short", LoadPosition, "bad.pos", PositionFile(signature, 8, ". . ."),
         MSG_NOT_A_POSITION_FILE},
        {"two white kings", LoadPosition, "bad.pos", twoWhiteKings, MSG_NEEDS_ONE_KING_EACH},
        {"black in check", LoadPosition, "bad.pos", blackInCheck, MSG_SIDE_NOT_TO_MOVE_IN_CHECK},
        {"a black pawn on the first rank", LoadPosition, "bad.pos", pawnOnFirstRank, MSG_PAWN_ON_END_RANK},
        {"a white pawn on the last rank", LoadPosition, "bad.pos", pawnOnLastRank, MSG_PAWN_ON_END_RANK},
        {"a missing position file", LoadPosition, "missing.pos", "", MSG_FILE_CANNOT_BE_OPENED},
        {"a game file with an empty first line", LoadGame, "bad.sav", "\n" + game.substr(game.find('\n') + 1),
         MSG_GAME_FILE_UNREADABLE},
        {"an empty game file", LoadGame, "bad.sav", "", MSG_GAME_FILE_UNREADABLE},
        {"a players line with another language's user word", LoadGame, "bad.sav",
         withPlayersLine(Formatted(MSG_PLAYERS_LINE, Message(MSG_COMPUTER_WORD), "Spieler", 1)),
         MSG_GAME_FILE_UNREADABLE},
        {"a players line with the computer on both sides", LoadGame, "bad.sav",
         withPlayersLine(Formatted(MSG_PLAYERS_LINE, Message(MSG_COMPUTER_WORD), Message(MSG_COMPUTER_WORD), 1)),
         MSG_GAME_FILE_UNREADABLE},
        {"a players line of other words around the players", LoadGame, "bad.sav",
         withPlayersLine("Schwarz: " + playersLine.substr(playersLine.find(' ') + 1)), MSG_GAME_FILE_OTHER_LANGUAGE},
        {"a players line of another language", LoadGame, "bad.sav",
         withPlayersLine("Noirs: calculateur  Blancs: Joueur  1 base de la r\xC3\xA8gle des 50 coups"),
         MSG_GAME_FILE_OTHER_LANGUAGE},
        {"a players line of another form", LoadGame, "bad.sav", withPlayersLine("Schwarz: computer"),
         MSG_GAME_FILE_UNREADABLE},
        {"a position file as a game", LoadGame, "bad.sav", PositionFile(signature, 8), MSG_GAME_FILE_UNREADABLE},
        {"a game file cut in its board", LoadGame, "bad.sav", game.substr(0, game.find("\n4 ") + 1),
         MSG_GAME_FILE_UNREADABLE},
        {"a board without a black king", LoadGame, "bad.sav", noBlackKing, MSG_NEEDS_ONE_KING_EACH},
        {"a missing game file", LoadGame, "missing.sav", "", MSG_FILE_CANNOT_BE_OPENED},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        PlayMoves({"e2e4", "e7e5"});
        flags.fromStartPosition = 1;
        bookUses = BOOK_USES_FULL;
        timeControlOn = 1;
        clockLeft[WHITE] = 12345;
        clockLeft[BLACK] = 23456;
        movesLeft[WHITE] = 38;
        movesLeft[BLACK] = 39;
        hintMove = MoveWord(6, 21);
        const board_test::Snapshot before = board_test::Snapshot::Take();
        const uint32_t key = hashKey, lock = hashLock;
        GameRecordEntry record[3];
        std::memcpy(record, gameRecord, sizeof record);
        if (std::string(c.name).rfind("missing", 0) != 0) WriteFile(c.name, c.text);
        platform::ResetScreen();
        Answer(c.name, c.load);

        EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "") << c.what;
        EXPECT_EQ(hashKey, key) << c.what;
        EXPECT_EQ(hashLock, lock) << c.what;
        EXPECT_EQ(std::memcmp(record, gameRecord, sizeof record), 0) << c.what;
        EXPECT_EQ(clockLeft[WHITE], 12345) << c.what;
        EXPECT_EQ(clockLeft[BLACK], 23456) << c.what;
        EXPECT_EQ(movesLeft[WHITE], 38) << c.what;
        EXPECT_EQ(movesLeft[BLACK], 39) << c.what;
        EXPECT_EQ(timeControlOn, 1) << c.what;
        EXPECT_EQ(computerColor, BLACK) << c.what;
        EXPECT_EQ(opponentColor, WHITE) << c.what;
        EXPECT_EQ(ColorOnMove(), WHITE) << c.what;
        EXPECT_EQ(flags.fromStartPosition, 1) << c.what;
        EXPECT_EQ(bookUses, BOOK_USES_FULL) << c.what;
        EXPECT_EQ(hintMove, MoveWord(6, 21)) << c.what;
        EXPECT_EQ(StatusLine(), Message(c.message)) << c.what;
        EXPECT_EQ(CharAt(23, 14), MessageChar(MSG_PIECE_LETTERS, PAWN)) << c.what;  // e4, drawn again
        EXPECT_EQ(CharAt(23, 11), MessageChar(MSG_PIECE_LETTERS, PAWN)) << c.what;  // e5
        EXPECT_EQ(TextAt(60, 23, 4), "2:03") << c.what;                             // and the clocks
    }
}

TEST_F(GameFiles, MoveLinesAreReadUpToTheFirstUnusableOne) {
    PlayMoves({"e2e4", "d7d5", "e4d5", "d8d5"});
    Answer("moves.sav", SaveGame);
    const std::string good = ReadFile("moves.sav");
    const size_t third = good.find("e4d5");
    const size_t fourth = good.find("d8d5");
    std::string unknownLetter = good;
    unknownLetter[unknownLetter.find(std::string(" ") + MessageChar(MSG_PIECE_LETTERS, PAWN) + " ", fourth) + 1] = '?';
    const struct {
        const char* what;
        std::string text;
        int plies;
    } cases[] = {
        {"the whole game", good, 4},
        {"a line that is no move", good.substr(0, third) + "xx\n" + good.substr(third), 2},
        {"a capture letter that is no piece", unknownLetter, 3},
        {"a line without its fields", good.substr(0, fourth) + "d8d5 12\n", 3},
        {"junk after the game", good + "zzz\n" + good.substr(third), 4},
    };
    for (const auto& c : cases) {
        WriteFile("moves.sav", c.text);
        Answer("moves.sav", LoadGame);
        EXPECT_EQ(gameCount, c.plies) << c.what;
    }
}

TEST_F(GameFiles, ANegativeFiftyMoveBaseIsReadAsZero) {
    fiftyMoveBase = 3;
    Answer("base.sav", SaveGame);
    std::string text = ReadFile("base.sav");
    const std::string written = Formatted(MSG_PLAYERS_LINE, Message(MSG_COMPUTER_WORD), Message(MSG_USER_WORD), 3);
    ASSERT_EQ(text.find(written), 0u);
    text.replace(0, written.size(),
                 Formatted(MSG_PLAYERS_LINE, Message(MSG_COMPUTER_WORD), Message(MSG_USER_WORD), -5));
    WriteFile("base.sav", text);
    Answer("base.sav", LoadGame);
    EXPECT_EQ(fiftyMoveBase, 0);
}

TEST_F(GameFiles, AtMostTheGameLengthLimitOfMovesIsRead) {
    PlayMoves({"g1f3", "g8f6"});
    Answer("long.sav", SaveGame);
    std::string text = ReadFile("long.sav");
    const std::string moves = text.substr(text.find("g1f3"));
    for (int i = 0; i < MAX_GAME_PLIES; i++) text += moves;
    WriteFile("long.sav", text);
    Answer("long.sav", LoadGame);
    EXPECT_EQ(gameCount, MAX_GAME_PLIES);
}

TEST_F(GameFiles, FileNameAnswersOverTwoHundredFiftyFiveCharactersAreRefused) {
    const std::string longest(255, 'n');
    Answer(longest, SaveGame);
    EXPECT_TRUE(FileExists(longest.c_str()));
    std::remove(longest.c_str());

    // Too long to be a name: nothing is written, and the save says so.
    const std::string tooLong(256, 'n');
    platform::ResetScreen();
    Answer(tooLong, SaveGame);
    EXPECT_EQ(StatusLine(), Message(MSG_SAVE_FAILED));
    EXPECT_FALSE(FileExists(tooLong.substr(0, 255).c_str()));
}

// A file name longer than the rest of the status row is echoed only as far
// as the row goes, so that it never runs onto the board, and is used whole.
TEST_F(GameFiles, ALongFileNameIsEchoedOnlyAsFarAsItsRowGoes) {
    FullRedraw();
    const std::string below = TextAt(1, 7, 40);
    const std::string name = std::string(66, 'n') + ".sav";
    const int answerColumn = 43 + static_cast<int>(std::strlen(Message(MSG_FILE_NAME_PROMPT)));
    platform::PushText(name.c_str());
    EXPECT_THROW(SaveGame(), platform::ProgramExit);  // still typing when the keys run out
    EXPECT_EQ(RowFrom(answerColumn, 6), name.substr(0, 80 - answerColumn));
    EXPECT_EQ(TextAt(1, 7, 40), below);

    Answer(name, SaveGame);
    EXPECT_TRUE(FileExists(name.c_str()));
    EXPECT_EQ(TextAt(1, 7, 40), below);
    std::remove(name.c_str());
}

TEST_F(GameFiles, TheSaveFileNameOfTheCommandLineIsUsedWithoutAsking) {
    std::snprintf(saveFileName, sizeof saveFileName, "%s", "given.sav");
    SaveGame();  // no answer is queued: asking would end the test program
    EXPECT_EQ(LineCount(ReadFile("given.sav")), 17);
    saveFileName[0] = '\0';
}

TEST_F(GameFiles, AFileThatCannotBeOpenedLeavesTheGameAsItIs) {
    for (void (*load)() : {LoadGame, LoadPosition}) {
        StartInterfaceTest();
        PlayMoves({"e2e4"});
        const board_test::Snapshot before = board_test::Snapshot::Take();
        searchDepth = 5;
        Answer("missing.sav", load);
        EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "");
        EXPECT_EQ(searchDepth, 0);
    }
}

TEST_F(GameFiles, ASaveThatCannotBeOpenedSaysSo) {
    Answer("no-such-folder/game.sav", SaveGame);
    EXPECT_EQ(StatusLine(), Message(MSG_SAVE_FAILED));
}

// A file that opens but cannot take what is written (a full disk) is a
// failed save, never a saved one.
// save over a file that is no game file asks first: no keeps the file,
// yes replaces it; a game file of the program is replaced without a word.
TEST_F(GameFiles, SavingOverAFileThatIsNoGameFileAsksFirst) {
    PlayMoves({"e2e4", "e7e5"});
    WriteFile("letter.txt", "Dear friend\n");
    platform::PushText("letter.txt\nno\n");
    SaveGame();
    EXPECT_EQ(StatusLine(), Message(MSG_FILE_KEPT));
    EXPECT_EQ(ReadFile("letter.txt"), "Dear friend\n");

    platform::PushText((std::string("letter.txt\n") + Message(MSG_YES_WORD) + "\n").c_str());
    SaveGame();
    EXPECT_EQ(StatusLine(), Message(MSG_SAVED));
    const std::string saved = ReadFile("letter.txt");
    EXPECT_NE(saved, "Dear friend\n");

    PlayMoves({"g1f3"});
    platform::ResetScreen();
    Answer("letter.txt", SaveGame);  // now a game file: no question
    EXPECT_EQ(StatusLine(), Message(MSG_SAVED));
    EXPECT_NE(ReadFile("letter.txt"), saved);
}

TEST_F(GameFiles, AWriteThatDoesNotReachTheFileSaysSo) {
    PlayMoves({"e2e4", "e7e5"});
    for (void (*save)() : {SaveGame, SavePgnGame}) {
        platform::ResetScreen();
        Answer("/dev/full", save);
        EXPECT_EQ(StatusLine(), Message(MSG_SAVE_FAILED));
    }
    std::snprintf(listFileName, sizeof listFileName, "%s", "/dev/full");
    platform::ResetScreen();
    ListGame();
    EXPECT_EQ(StatusLine(), Formatted(MSG_LISTING_FAILED, listFileName));
    listFileName[0] = '\0';
}

TEST_F(GameFiles, ListingHoldsTwoMovesALineAndTheGameEnd) {
    PlayMoves({"e2e4", "e7e5", "g1f3"});
    const int16_t scores[] = {0, 12, -30, 0};
    for (int i = 1; i <= 3; i++) {
        gameRecord[i].score = scores[i];
        gameRecord[i].depth = static_cast<int16_t>(i + 2);
        gameRecord[i].nodes = 45678 * i;
        gameRecord[i].time = static_cast<int16_t>(150 * i);
    }
    const std::string heading = Formatted(MSG_LISTING_HEADING_1, patchText) +
                                std::string(Message(MSG_LISTING_HEADING_2)) + Message(MSG_LISTING_HEADING_3);
    const std::string firstLine = " e2e4     12      3   45678   150          e7e5    -30      4   91356   300\n";
    const std::string nineBlanks(9, ' ');
    drawMessage = Message(MSG_DRAWN_LINE);
    sideToMove = BLACK;
    const struct {
        const char* what;
        int16_t flags, score;
        const char* lastMove;
        std::string end;
    } cases[] = {
        {"the computer mates", 0, 9998, " g1f3   9998      5  137034   450",
         std::string(Message(MSG_WHITE_NAME)) + "\n"},
        {"the computer is mated", 0, -9999, " g1f3  -9999      5  137034   450",
         std::string(Message(MSG_BLACK_NAME)) + "\n"},
        {"a draw", MOVE_DRAW, 0, " g1f3      0      5  137034   450",
         Formatted(MSG_LISTING_DRAW, Message(MSG_DRAWN_LINE))},
        {"the game goes on", 0, 20, " g1f3     20      5  137034   450", ""},
    };
    for (const auto& c : cases) {
        gameRecord[3].flags = c.flags;
        gameRecord[3].score = c.score;
        ListGame();
        EXPECT_EQ(ReadFile("chess.lst"), heading + firstLine + c.lastMove + nineBlanks + "\n\n" + c.end) << c.what;
    }
}

TEST_F(GameFiles, AListingThatCannotBeCreatedLeavesThePlayGoingOn) {
    std::snprintf(listFileName, sizeof listFileName, "%s", "nodir/x.lst");
    ListGame();
    EXPECT_EQ(StatusLine(), Formatted(MSG_LISTING_FAILED, listFileName));
    listFileName[0] = '\0';
}

TEST_F(GameFiles, GameFileMovesAreCoordinatesOrCastlingWords) {
    const struct {
        const char* text;
        int16_t side;
        int16_t move;
    } cases[] = {
        {"e2e4 ", WHITE, MoveWord(Sq("e2"), Sq("e4"))},
        {"a7a8q 0", BLACK, MoveWord(Sq("a7"), Sq("a8"))},
        {"o-o", WHITE, MoveWord(4, 6)},
        {"o-o", BLACK, MoveWord(60, 62)},
        {"o-o-o", WHITE, MoveWord(4, 2)},
        {"o-o-o 12", BLACK, MoveWord(60, 58)},
        {"e2e", WHITE, 0},
        {"i2e4", WHITE, 0},
        {"e9e4", WHITE, 0},
        {"e2e2", WHITE, 0},
        {"", WHITE, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseGameFileMove(c.text, c.side), c.move) << c.text;
}
