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
#include "ui/editing.h"
#include "ui/loading.h"
#include "ui/pgn.h"
#include "ui/take_back.h"

namespace {

using board_test::PlayMoves;

// Exercises the game-file commands by queueing a typed file name, running the command and then
// inspecting the global game state, the status line, the screen or the written text. Round-trip
// tests copy the globals, save, disturb those globals and load, so that a match proves the values
// came from the file. Refusal tests edit the text of a good file and check that the game in
// progress survives untouched. The commands share global state and the working directory, so tests
// must put back the globals they change, and a file must be written before it is loaded.
int LineCount(const std::string& text) {
    int lines = 0;
    for (char ch : text) lines += ch == '\n';
    return lines;
}

// The answer typed at the file-name prompt, then the command.
void Answer(const std::string& name, void (*command)()) {
    // The answer has to be queued before the command runs, because the command reads it at its
    // prompt. The newline ends the answer, so an empty name still sends one key and selects the
    // default file.
    platform::PushText((name + "\n").c_str());
    command();
}

// Everything a saved game carries.
struct SavedState {
    // Take() copies sizeof these members out of the globals, so element types and lengths here
    // must match the globals exactly. A wider global would be cut off without notice.
    int16_t board[64], color[64], squareMoveCount[64], hasCastled[2];
    int16_t fiftyMoveBase, gameCount, computerColor, timeControlOn, moveOverhead, movesLeft[2];
    int32_t clockLeft[2];

    static SavedState Take() {
        SavedState s;
        std::memcpy(s.board, game.board, sizeof s.board);
        std::memcpy(s.color, game.color, sizeof s.color);
        std::memcpy(s.squareMoveCount, game.squareMoveCount, sizeof s.squareMoveCount);
        std::memcpy(s.hasCastled, game.hasCastled, sizeof s.hasCastled);
        std::memcpy(s.movesLeft, ::movesLeft, sizeof s.movesLeft);
        std::memcpy(s.clockLeft, ::clockLeft, sizeof s.clockLeft);
        s.fiftyMoveBase = game.fiftyMoveBase;
        s.gameCount = game.gameCount;
        s.computerColor = ::computerColor;
        s.timeControlOn = ::timeControlOn;
        s.moveOverhead = ::moveOverhead;
        return s;
    }
};

// The checks are of the kind that does not stop the test, so one failing load reports each square
// and field that differs. Squares are numbered rank by rank from a1, for example 12 for e2 and 28
// for e4.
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
    // The ply is added to each message because this runs in a loop over the record, where a bare
    // mismatch would not tell which move line went wrong.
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
    for (int i = 1; i <= game.gameCount; i++) {
        GameRecordEntry& e = game.gameRecord[i];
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
    // Empty names make the commands take their normal path: saving asks at the prompt, and the
    // listing goes to its default file. A name left behind by an earlier test would bypass the
    // queued answer.
    void SetUp() override {
        StartInterfaceTest();
        saveFileName[0] = '\0';
        listFileName[0] = '\0';
    }
    // These globals outlive the fixture, and several tests switch the time control on. Without
    // this a later test in the same program could start with a running clock.
    void TearDown() override {
        timeControlOn = 0;
        moveOverhead = 0;
    }
};

// firstSide is the colour that plays the first word of moves, needed because a position may start
// with Black. The initializer_list does not own its words' array: it lives as long as the case it
// was brace-initialised in, so a list copied to something longer-lived would dangle.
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
        game.fiftyMoveBase = 7;
        const SavedState saved = SavedState::Take();
        GameRecordEntry entries[GAME_RECORD_SIZE];
        std::memcpy(entries, game.gameRecord, sizeof entries);

        Answer("round.sav", SaveGame);
        EXPECT_EQ(StatusLine(), Message(MSG_SAVED));
        StartInterfaceTest();
        clockLeft[WHITE] = clockLeft[BLACK] = 0;
        timeControlOn = moveOverhead = 0;
        Answer("round.sav", LoadGame);

        ExpectSameState(SavedState::Take(), saved);
        for (int i = 1; i <= saved.gameCount; i++) ExpectSameEntry(game.gameRecord[i], entries[i], i);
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
            game.fiftyMoveBase = 10;
            const SavedState saved = SavedState::Take();
            GameRecordEntry entries[GAME_RECORD_SIZE];
            std::memcpy(entries, game.gameRecord, sizeof entries);
            Answer(std::string(language) + ".sav", SaveGame);

            StartInterfaceTest();
            Answer(std::string(language) + ".sav", LoadGame);
            EXPECT_EQ(StatusLine(), "") << language;
            ExpectSameState(SavedState::Take(), saved);
            for (int i = 1; i <= saved.gameCount; i++) ExpectSameEntry(game.gameRecord[i], entries[i], i);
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

// Game files saved with the header words German and French used before
// load as they did: the German computer's word in lower case, the move
// overhead as "Zeitzuschlag" and as "surcoût/coup".
TEST_F(GameFiles, GameFilesWithTheEarlierGermanAndFrenchHeaderWordsLoad) {
    const struct {
        const char* language;
        const char* playersLine[2];  // the computer playing White, Black; null: as saved
        const char* clockSettingsLine;
    } cases[] = {
        {"deu",
         {"Schwarz: Spieler  Weiß: computer  10 ist die Basis der 50-Züge-Regel",
          "Schwarz: computer  Weiß: Spieler  10 ist die Basis der 50-Züge-Regel"},
         "Uhren an:  1 Zeitzuschlag: 250"},
        {"fra", {nullptr, nullptr}, "Pendules : 1 surcoût/coup 250"},
    };
    for (const auto& c : cases) {
        for (int16_t computer : {WHITE, BLACK}) {
            LoadTestLanguage(c.language);
            StartInterfaceTest();
            computerColor = computer;
            opponentColor = static_cast<int16_t>(computer ^ 1);
            PlayMoves({"e2e4", "d7d5", "e4d5", "g8f6"});
            FillSavedValues();
            game.fiftyMoveBase = 10;
            const SavedState saved = SavedState::Take();
            Answer("earlier.sav", SaveGame);
            std::string text = ReadFile("earlier.sav");
            const size_t line2 = text.find('\n') + 1, line3 = text.find('\n', line2) + 1;
            const size_t line4 = text.find('\n', line3) + 1;
            text.replace(line3, line4 - line3 - 1, c.clockSettingsLine);
            if (c.playersLine[computer] != nullptr) text.replace(0, line2 - 1, c.playersLine[computer]);
            WriteFile("earlier.sav", text);

            StartInterfaceTest();
            Answer("earlier.sav", LoadGame);
            EXPECT_EQ(StatusLine(), "") << c.language << " " << computer;
            ExpectSameState(SavedState::Take(), saved);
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
        int16_t square;
        const char* capture;
    } cases[] = {
        {"Black's step beside a white pawn", START_FEN, {"e2e4", "a7a6", "e4e5", "d7d5"}, Sq("d6"), "e5d6"},
        {"White's step beside a black pawn", "4k3/8/8/8/1p6/8/P7/4K3 w - - 0 1", {"a2a4"}, Sq("a3"), "b4a3"},
        {"a step with no pawn beside it", START_FEN, {"e2e4"}, -1, nullptr},
        {"a one-square step beside a pawn", START_FEN, {"e2e4", "d7d6", "e4e5", "d6d5"}, -1, nullptr},
    };
    for (const auto& c : cases) {
        StartInterfaceTest(c.fen);
        PlayMoves(c.moves);
        Answer("ep.sav", SaveGame);
        char before[128];
        WriteFen(game, ColorOnMove(game), before, sizeof before);
        StartInterfaceTest();
        Answer("ep.sav", LoadGame);
        ASSERT_EQ(game.gameCount, static_cast<int>(c.moves.size())) << c.what;
        EXPECT_EQ(game.enPassantSquare, c.square) << c.what;
        if (c.capture == nullptr) continue;
        char after[128];
        WriteFen(game, ColorOnMove(game), after, sizeof after);
        EXPECT_STREQ(after, before) << c.what;
        bool offered = false;
        for (const MoveNode& node : board_test::RootMoves(ColorOnMove(game)))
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
        EXPECT_EQ(game.board[s], initialBoard[s]) << s;
        EXPECT_EQ(game.color[s], initialColor[s]) << s;
    }
    EXPECT_EQ(game.gameCount, 0);
}

TEST_F(GameFiles, TheSecondWordOfLineOneSaysWhoPlaysBlack) {
    for (int16_t computer : {WHITE, BLACK}) {
        computerColor = computer;
        opponentColor = static_cast<int16_t>(computer ^ 1);
        Answer("players.sav", SaveGame);
        // Both sides are set to White, a state no real game has, so at least one value must be
        // corrected by the load. When the computer plays White it is opponentColor that has to
        // change, otherwise computerColor.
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
    EXPECT_EQ(game.board[Sq("a1")], ROOK);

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
        EXPECT_EQ(game.board[Sq(e.square)], e.kind) << e.square;
        EXPECT_EQ(game.color[Sq(e.square)], e.side) << e.square;
    }
    EXPECT_EQ(game.pieceCount[WHITE] + game.pieceCount[BLACK] + 2, 5);  // the rebuilt piece lists
}

namespace {

// Lines of a position file: the first line, two free lines, then the ranks
// from the eighth down (as many as asked for), a square at every second
// column; a short rank, when given, stands for the fourth.
std::string PositionFile(const std::string& firstLine, int ranks, const char* shortRank = nullptr) {
    std::string text = firstLine + "\nnot read\nnot read\n";
    // With ranks = 5 the loop writes ranks 8 to 4 and stops, so the white king's line is missing
    // as well. The short rank is used only if at least five ranks are asked for.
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
    const std::string fileText = ReadFile("good.sav");
    const std::string signature = Message(MSG_POSITION_SIGNATURE);
    std::string noBlackKing = fileText;
    noBlackKing[noBlackKing.find("\n8 ") + 1 + 2 + 4] = MessageChar(MSG_PIECE_LETTERS, QUEEN);
    const std::string playersLine = fileText.substr(0, fileText.find('\n') + 1);
    const auto withPlayersLine = [&](const std::string& line) { return line + fileText.substr(playersLine.size()); };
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
        {"a saved game as a position", LoadPosition, "bad.pos", fileText, MSG_NOT_A_POSITION_FILE},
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
        {"a game file with an empty first line", LoadGame, "bad.sav", "\n" + fileText.substr(fileText.find('\n') + 1),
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
        {"a game file cut in its board", LoadGame, "bad.sav", fileText.substr(0, fileText.find("\n4 ") + 1),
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
        const uint32_t key = game.hashKey, lock = game.hashLock;
        GameRecordEntry record[3];
        std::memcpy(record, game.gameRecord, sizeof record);
        if (std::string(c.name).rfind("missing", 0) != 0) WriteFile(c.name, c.text);
        platform::ResetScreen();
        Answer(c.name, c.load);

        EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "") << c.what;
        EXPECT_EQ(game.hashKey, key) << c.what;
        EXPECT_EQ(game.hashLock, lock) << c.what;
        EXPECT_EQ(std::memcmp(record, game.gameRecord, sizeof record), 0) << c.what;
        EXPECT_EQ(clockLeft[WHITE], 12345) << c.what;
        EXPECT_EQ(clockLeft[BLACK], 23456) << c.what;
        EXPECT_EQ(movesLeft[WHITE], 38) << c.what;
        EXPECT_EQ(movesLeft[BLACK], 39) << c.what;
        EXPECT_EQ(timeControlOn, 1) << c.what;
        EXPECT_EQ(computerColor, BLACK) << c.what;
        EXPECT_EQ(opponentColor, WHITE) << c.what;
        EXPECT_EQ(ColorOnMove(game), WHITE) << c.what;
        EXPECT_EQ(flags.fromStartPosition, 1) << c.what;
        EXPECT_EQ(bookUses, BOOK_USES_FULL) << c.what;
        EXPECT_EQ(hintMove, MoveWord(6, 21)) << c.what;
        EXPECT_EQ(StatusLine(), Message(c.message)) << c.what;
        EXPECT_EQ(CharAt(23, 14), MessageChar(MSG_PIECE_LETTERS, PAWN)) << c.what;  // e4, drawn again
        EXPECT_EQ(CharAt(23, 11), MessageChar(MSG_PIECE_LETTERS, PAWN)) << c.what;  // e5
        EXPECT_EQ(TextAt(60, 23, 4), "2:03") << c.what;                             // and the clocks
    }
}

// The moves are read up to the first line that cannot be used, and the game
// is taken only when the moves read lead to its board: a line after the
// game's moves is passed over, one among them makes the file unreadable.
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
        bool taken;
    } cases[] = {
        {"the whole game", good, true},
        {"junk after the game", good + "zzz\n" + good.substr(third), true},
        {"a line that is no move", good.substr(0, third) + "xx\n" + good.substr(third), false},
        {"a capture letter that is no piece", unknownLetter, false},
        {"a line without its fields", good.substr(0, fourth) + "d8d5 12\n", false},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        PlayMoves({"d2d4"});
        WriteFile("moves.sav", c.text);
        Answer("moves.sav", LoadGame);
        EXPECT_EQ(game.gameCount, c.taken ? 4 : 1) << c.what;
        EXPECT_EQ(StatusLine(), c.taken ? "" : Message(MSG_GAME_FILE_UNREADABLE)) << c.what;
    }
}

namespace {

constexpr int HEADER_LINES = 17;

// Where move line n (counted from 0) of a game file starts.
size_t MoveLineStart(const std::string& file, int n) {
    size_t at = 0;
    for (int i = 0; i < HEADER_LINES + n; i++) at = file.find('\n', at) + 1;
    return at;
}

// The file with the move of move line n written over.
std::string WithMove(const std::string& file, int n, const char* move) {
    std::string changed = file;
    changed.replace(MoveLineStart(file, n), 4, move);
    return changed;
}

}  // namespace

// A game file whose moves do not lead to its board, a file cut after a move
// line or with a move changed, is refused and the game in progress kept; it
// used to load without a word, with the wrong side on move.
TEST_F(GameFiles, AGameWhoseMovesDoNotLeadToItsBoardIsRefused) {
    PlayMoves({"e2e4", "d7d5", "e4d5", "g8f6", "g1f3", "f6d5", "f1c4", "e7e6", "e1g1", "a7a5"});
    Answer("whole.sav", SaveGame);
    const std::string whole = ReadFile("whole.sav");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut after the castling, the ninth move line", whole.substr(0, MoveLineStart(whole, 9))},
        {"cut after the eighth move line", whole.substr(0, MoveLineStart(whole, 8))},
        {"cut after the first move line", whole.substr(0, MoveLineStart(whole, 1))},
        {"cut before the move lines", whole.substr(0, MoveLineStart(whole, 0))},
        {"a move's square changed", WithMove(whole, 4, "g1h3")},
        {"the last move changed", WithMove(whole, 9, "a7a6")},
        {"a capture made a quiet move", WithMove(whole, 2, "e4e5")},
        {"two moves swapped", WithMove(WithMove(whole, 0, "d7d5"), 1, "e2e4")},
    };
    for (const auto& c : cases) {
        StartInterfaceTest();
        PlayMoves({"d2d4", "g8f6"});
        const board_test::Snapshot before = board_test::Snapshot::Take();
        WriteFile("damaged.sav", c.text);
        Answer("damaged.sav", LoadGame);
        EXPECT_EQ(StatusLine(), Message(MSG_GAME_FILE_UNREADABLE)) << c.what;
        EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "") << c.what;
        EXPECT_EQ(ColorOnMove(game), WHITE) << c.what;
    }
    Answer("whole.sav", LoadGame);
    EXPECT_EQ(StatusLine(), "");
    EXPECT_EQ(game.gameCount, 10);
    EXPECT_EQ(ColorOnMove(game), WHITE);
}

// Games as the program plays them load back: the computer's moves, also
// after one of them was taken back and played anew, and a mate.
TEST_F(GameFiles, GamesAsPlayedLoadBack) {
    maxSearchDepth = 2;
    int16_t side = WHITE;
    for (int ply = 0; ply < 60 && !flags.gameOver && !flags.quitRequested; ply++) {
        const int16_t before = game.gameCount;
        SelectMove(game, side, SEARCH_PLAY);
        if (game.gameCount == before) break;
        side ^= 1;
    }
    ASSERT_GT(game.gameCount, 20);
    for (bool takenBack : {false, true}) {
        if (takenBack) {
            TakeBack();
            SelectMove(game, ColorOnMove(game), SEARCH_PLAY);
        }
        const int16_t played = game.gameCount;
        Answer("played.sav", SaveGame);
        StartInterfaceTest();
        Answer("played.sav", LoadGame);
        EXPECT_EQ(StatusLine(), "") << takenBack;
        EXPECT_EQ(game.gameCount, played) << takenBack;
    }
    // A game the user ends with a mate, the computer left without a move: the
    // record of the mating move keeps its own kind, also when the computer's
    // first move in its list would have been a promotion.
    for (const char* fen : {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "6k1/5ppp/8/8/8/8/1p6/R5K1 w - - 0 1"}) {
        StartInterfaceTest(fen);
        computerColor = BLACK;
        opponentColor = WHITE;
        PlayMoves({"a1a8"});
        SelectMove(game, BLACK, SEARCH_PLAY);
        ASSERT_TRUE(flags.gameOver) << fen;
        EXPECT_EQ(game.gameRecord[1].flags & MOVE_PROMOTION, 0) << fen;
        Answer("mated.sav", SaveGame);
        StartInterfaceTest();
        Answer("mated.sav", LoadGame);
        EXPECT_EQ(StatusLine(), "") << fen;
        EXPECT_EQ(game.gameCount, 1) << fen;
    }
    maxSearchDepth = 0;
    flags.gameOver = flags.quitRequested = 0;
}

TEST_F(GameFiles, ANegativeFiftyMoveBaseIsReadAsZero) {
    game.fiftyMoveBase = 3;
    Answer("base.sav", SaveGame);
    std::string text = ReadFile("base.sav");
    const std::string written = Formatted(MSG_PLAYERS_LINE, Message(MSG_COMPUTER_WORD), Message(MSG_USER_WORD), 3);
    ASSERT_EQ(text.find(written), 0u);
    text.replace(0, written.size(),
                 Formatted(MSG_PLAYERS_LINE, Message(MSG_COMPUTER_WORD), Message(MSG_USER_WORD), -5));
    WriteFile("base.sav", text);
    Answer("base.sav", LoadGame);
    EXPECT_EQ(game.fiftyMoveBase, 0);
}

TEST_F(GameFiles, AtMostTheGameLengthLimitOfMovesIsRead) {
    static_assert(MAX_GAME_PLIES % 4 == 0, "the knights' round trip fills the record");
    for (int i = 0; i < MAX_GAME_PLIES / 4; i++) PlayMoves({"g1f3", "g8f6", "f3g1", "f6g8"});
    Answer("long.sav", SaveGame);
    std::string text = ReadFile("long.sav");
    text += text.substr(text.find("g1f3"), 200);  // more move lines than the record holds
    WriteFile("long.sav", text);
    Answer("long.sav", LoadGame);
    EXPECT_EQ(game.gameCount, MAX_GAME_PLIES);
}

TEST_F(GameFiles, FileNameAnswersOverTwoHundredFiftyFiveCharactersAreRefused) {
    const std::string longest(255, 'n');
    Answer(longest, SaveGame);
    EXPECT_TRUE(FileExists(longest.c_str()));
    // Removed right away because the check at the end asks for a file of this very name: a
    // 256-character answer cut to 255 would create it again.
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
    // No newline was queued, so the prompt is still waiting when the keys run out and the test
    // platform throws. That freezes the screen with the name half entered, the state whose echo is
    // checked next.
    EXPECT_THROW(SaveGame(), platform::ProgramExit);  // still typing when the keys run out
    // The echo may fill 80 - answerColumn cells, which ends it in column 79. An answer starting in
    // column 55, for example, would show 25 of the 70 characters.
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
        game.searchDepth = 5;
        Answer("missing.sav", load);
        EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "");
        EXPECT_EQ(game.searchDepth, 0);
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

// A file that opens but cannot take what is written (a full disk) is a
// failed save, never a saved one.
TEST_F(GameFiles, AWriteThatDoesNotReachTheFileSaysSo) {
    PlayMoves({"e2e4", "e7e5"});
    // On Linux this device opens normally but fails writes as if the disk were full. With buffered
    // output such an error may appear only on flushing or closing, so a successful open proves
    // nothing about the save.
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
        game.gameRecord[i].score = scores[i];
        game.gameRecord[i].depth = static_cast<int16_t>(i + 2);
        game.gameRecord[i].nodes = 45678 * i;
        game.gameRecord[i].time = static_cast<int16_t>(150 * i);
    }
    const std::string heading = Formatted(MSG_LISTING_HEADING_1, patchText) +
                                std::string(Message(MSG_LISTING_HEADING_2)) + Message(MSG_LISTING_HEADING_3);
    const std::string firstLine = " e2e4     12      3   45678   150          e7e5    -30      4   91356   300\n";
    const std::string nineBlanks(9, ' ');
    game.drawMessage = Message(MSG_DRAWN_LINE);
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
        game.gameRecord[3].flags = c.flags;
        game.gameRecord[3].score = c.score;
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
    // The result packs the two squares and 0 means no move. Text behind the squares, such as a
    // promotion letter or further fields, does not change it. The side matters for the castling
    // words, where o-o is 4 to 6 for White and 60 to 62 for Black; a7a8q is accepted for Black
    // because no board is consulted.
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
