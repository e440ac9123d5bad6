// Damaged game, position, hash, book and language files fed to their
// loaders: whatever a file holds, the program must not crash, and after every
// load the position is sound (kinds 0..6 with matching colours, one king per
// colour, derived state in step) and the game record holds gameCount entries.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/attack.h"
#include "board/board_check.h"
#include "board/make_move.h"
#include "board/move_gen.h"
#include "book/book.h"
#include "core/language.h"
#include "search/hash_file.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tests/board/board_helpers.h"
#include "tests/robustness/damage.h"
#include "tests/ui/screen_reading.h"
#include "ui/editing.h"
#include "ui/game_files.h"
#include "ui/loading.h"
#include "ui/take_back.h"

namespace {

using robustness::CaseGenerator;
using robustness::DamageCounts;
using robustness::DamagedCopies;

long FileSize(const char* name) { return static_cast<long>(ReadFile(name).size()); }

// Everything a load must leave sound; the text names the first fault.
std::string PositionFault() {
    int kings[2] = {0, 0};
    for (int s = 0; s < 64; s++) {
        if (game.board[s] < EMPTY || game.board[s] > KING) return "kind out of range on " + std::to_string(s);
        if (game.color[s] < WHITE || game.color[s] > NEUTRAL) return "colour out of range on " + std::to_string(s);
        if ((game.board[s] == EMPTY) != (game.color[s] == NEUTRAL))
            return "kind and colour disagree on " + std::to_string(s);
        if (game.board[s] == KING) kings[game.color[s]]++;
    }
    if (kings[WHITE] != 1 || kings[BLACK] != 1) return "not one king per colour";
    if (game.gameCount < 0 || game.gameCount > MAX_GAME_PLIES) return "gameCount " + std::to_string(game.gameCount);
    for (int i = 1; i <= game.gameCount; i++) {
        const GameRecordEntry& e = game.gameRecord[i];
        if (e.capturedKind < EMPTY || e.capturedKind > KING || e.capturedColor < WHITE || e.capturedColor > NEUTRAL)
            return "record entry " + std::to_string(i);
    }
    char why[128] = "";
    if (!BoardIsOk(game, why, sizeof why)) return why;
    return "";
}

// A loaded position must also be playable: every generated move of either
// side is made and unmade with the derived state kept in step. Capturing a
// king is left out: the search stops at a position that allows it.
std::string PlayingFault() {
    for (int16_t side : {WHITE, BLACK}) {
        for (bool capturesOnly : {false, true}) {
            for (const MoveNode& node : board_test::RootMoves(side, capturesOnly)) {
                if (game.board[node.to] == KING) continue;
                MoveUndo undo;
                int16_t scoreChange;
                MakeMove(game, side, node, undo, scoreChange);
                SquareAttacked(game, game.pieceList[side][0], static_cast<int16_t>(side ^ 1));
                UnmakeMove(game, side, node, undo);
            }
        }
    }
    return PositionFault();
}

// The case number and the first bytes of a damaged file, for a failure message.
std::string CaseName(size_t index, const std::string& bytes) {
    std::string shown = bytes.substr(0, 60);
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < ' ') ch = '~';
    return "case " + std::to_string(index) + " (" + std::to_string(bytes.size()) + " bytes: " + shown + ")";
}

class DamagedFiles : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        saveFileName[0] = '\0';
        listFileName[0] = '\0';
        game.drawMessage = Message(MSG_DRAWN_LINE);
        bookUses = 0;
    }
    void TearDown() override {
        timeControlOn = 0;
        bookUses = 0;
    }
};

// A saved game with captures, castling, en passant and a promotion.
std::string GoodGameFile() {
    SetupTestPosition("r3k2r/pp1p1pPp/8/4P3/8/8/PPP2PPP/R3K2R b KQkq - 0 1");
    board_test::PlayMoves({"d7d5", "e5d6", "e8c8", "g7h8q", "d8h8", "e1g1", "h8e8", "f1e1"}, BLACK);
    for (int i = 1; i <= game.gameCount; i++) {
        game.gameRecord[i].nodes = 70000 * i;
        game.gameRecord[i].hashKey = 0x9ABCDEF0u + static_cast<uint32_t>(i);
    }
    clockLeft[WHITE] = 90000;
    clockLeft[BLACK] = 45000;
    movesLeft[WHITE] = movesLeft[BLACK] = 12;
    timeControlOn = 1;
    platform::PushText("good.sav\n");
    SaveGame();
    return ReadFile("good.sav");
}

}  // namespace

TEST_F(DamagedFiles, GameFilesLoadSoundlyAndTheirMovesTakeBackSoundly) {
    const std::string good = GoodGameFile();
    ASSERT_GT(good.size(), 600u);
    CaseGenerator random(20261);
    const std::vector<std::string> copies = DamagedCopies(good, random, {7, 250, 20, 20, 40});
    for (size_t i = 0; i < copies.size(); i++) {
        StartInterfaceTest();
        WriteFile("damaged.sav", copies[i]);
        platform::PushText("damaged.sav\n");
        LoadGame();
        ASSERT_EQ(PlayingFault(), "") << CaseName(i, copies[i]);
        // Every move of the record is taken back until one does not fit the board.
        for (int16_t before = game.gameCount; game.gameCount > 0; before = game.gameCount) {
            TakeBack();
            ASSERT_EQ(PositionFault(), "") << "after a take-back, " << CaseName(i, copies[i]);
            if (game.gameCount == before) break;
        }
        if (i % 4 == 0) {  // listing and saving what was loaded
            ListGame();
            platform::PushText("again.sav\n");
            SaveGame();
        }
    }
}

// A game from the start position cut at every line end after its board, and
// with each square of each move line moved by a file or a rank: the moves
// no longer lead to the board, and every such file is refused with the game
// in progress kept.
TEST_F(DamagedFiles, GameFilesCutOrWithAMoveChangedAreRefused) {
    board_test::PlayMoves({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6", "e1g1", "f7f6", "d2d4",
                           "e5d4", "f3d4", "c6c5", "d4e6", "c8e6"});
    platform::PushText("good.sav\n");
    SaveGame();
    const std::string good = ReadFile("good.sav");
    size_t movesStart = 0;
    for (int line = 0; line < 17; line++) movesStart = good.find('\n', movesStart) + 1;
    std::vector<std::string> copies;
    for (size_t end = good.find('\n', movesStart); end + 1 < good.size(); end = good.find('\n', end + 1))
        copies.push_back(good.substr(0, end + 1));
    for (size_t line = movesStart; line < good.size(); line = good.find('\n', line) + 1) {
        for (size_t at = line; at < line + 4; at++) {
            std::string copy = good;
            const bool isFile = (at - line) % 2 == 0;
            copy[at] = static_cast<char>(isFile ? 'a' + (copy[at] - 'a' + 1) % 8 : '1' + (copy[at] - '1' + 1) % 8);
            copies.push_back(copy);
        }
    }
    for (size_t i = 0; i < copies.size(); i++) {
        StartInterfaceTest();
        board_test::PlayMoves({"d2d4"});
        const board_test::Snapshot before = board_test::Snapshot::Take();
        WriteFile("damaged.sav", copies[i]);
        platform::PushText("damaged.sav\n");
        LoadGame();
        EXPECT_EQ(StatusLine(), Message(MSG_GAME_FILE_UNREADABLE)) << CaseName(i, copies[i]);
        EXPECT_EQ(before.DiffersFrom(board_test::Snapshot::Take()), "") << CaseName(i, copies[i]);
    }
}

TEST_F(DamagedFiles, PositionFilesLoadSoundly) {
    std::string good = std::string(Message(MSG_POSITION_SIGNATURE)) + " a position\n\n\n";
    const char* const rows[] = {"r . b q k b . r", "p p p p . p p p", ". . n . . n . .", ". . . . p . . .",
                                ". . B . P . . .", ". . . . . N . .", "P P P P . P P P", "R N B Q K . . R"};
    for (const char* row : rows) good += std::string(row) + "\n";
    CaseGenerator random(7);
    const std::vector<std::string> copies = DamagedCopies(good, random, {1, 200, 20, 20, 40});
    for (size_t i = 0; i < copies.size(); i++) {
        StartInterfaceTest();
        WriteFile("damaged.pos", copies[i]);
        platform::PushText("damaged.pos\n");
        LoadPosition();
        ASSERT_EQ(PlayingFault(), "") << CaseName(i, copies[i]);
    }
}

TEST_F(DamagedFiles, HashFilesAreProbedAndStoredWithinTheirRecords) {
    // A good file: 70 records holding the positions along a short line.
    const char* const line[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6"};
    std::remove("zembrook.has");
    WriteFile("zembrook.has", std::string(70 * HASH_RECORD_SIZE, '\0'));
    OpenHashFile();
    ASSERT_NE(hashFile, nullptr);
    auto walkLine = [&line](bool store) {
        StartQuietGame(game);
        RebuildDerivedState(game);
        int16_t side = WHITE;
        for (const char* move : line) {
            if (store) StoreHashFile(game, side, 9990, 6, 4, -50, 50, 12, 28);
            ProbeHashFile(game, side, 5, 2);
            side = board_test::PlayMoves({move}, side);
        }
    };
    walkLine(true);
    CloseHashFile();
    const std::string good = ReadFile("zembrook.has");

    CaseGenerator random(38);
    std::vector<std::string> copies = DamagedCopies(good, random, {17, 150, 10, 0, 20});
    for (int i = 0; i < 60; i++) {  // damage where a hit reads its move, bound, depth and score
        std::string copy = good;
        for (int r = 0; r < 70; r++)
            if (random.Below(3) == 0)
                copy[r * HASH_RECORD_SIZE + 32 + random.Below(6)] = static_cast<char>(random.Next());
        copies.push_back(copy);
    }
    for (size_t i = 0; i < copies.size(); i++) {
        WriteFile("zembrook.has", copies[i]);
        OpenHashFile();
        if (hashFile != nullptr) {
            walkLine(true);
            walkLine(false);
            CloseHashFile();
        }
        ASSERT_EQ(FileSize("zembrook.has"), static_cast<long>(copies[i].size())) << "case " << i;
        ASSERT_EQ(PositionFault(), "") << "case " << i;

        testing::internal::CaptureStdout();
        int code = -1;
        try {
            ReportHashFile();
        } catch (const platform::ProgramExit& exit) {
            code = exit.code;
        }
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(code, 0) << "case " << i;
    }
    std::remove("zembrook.has");
}

TEST_F(DamagedFiles, BookFilesLoadSoundly) {
    const std::string text =
        "!Open games\ne2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 o-o f8e7\n"
        "!Sicilian\ne2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6\n"
        "; a comment\n!Queen's gambit\nd2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 o-o\n"
        "!Avoid\ne2e4 f7f6? d2d4\n";
    auto loadAndChoose = [](const std::string& what) {
        StartQuietGame(game);
        LoadOpeningBook(game);
        ASSERT_GE(bookEntryCount, 0) << what;
        ASSERT_LE(bookEntryCount, BOOK_SIZE) << what;
        ASSERT_EQ(PositionFault(), "") << what;
        game.treeStart[1] = 0;
        GenerateMoves(game, WHITE, 1);
        int16_t hint = 0;
        ChooseBookMove(game, &hint, WHITE);
        ASSERT_EQ(PositionFault(), "") << what;
    };

    std::remove(BOOK_COMPILED_FILE);
    WriteFile(BOOK_TEXT_FILE, text);
    loadAndChoose("the good book");
    const std::string compiled = ReadFile(BOOK_COMPILED_FILE);
    ASSERT_GT(compiled.size(), static_cast<size_t>(BOOK_SIZE * BOOK_RECORD_BYTES));

    // The text book, compiled afresh each time.
    CaseGenerator random(5);
    std::vector<std::string> texts = DamagedCopies(text, random, {4, 100, 10, 10, 20});
    std::string longTitleAndToken = "!";
    longTitleAndToken.append(500, 't').append("\n").append(400, 'e').append(" e2e4\n");
    texts.push_back(longTitleAndToken);
    for (size_t i = 0; i < texts.size(); i++) {
        std::remove(BOOK_COMPILED_FILE);
        WriteFile(BOOK_TEXT_FILE, texts[i]);
        loadAndChoose(CaseName(i, texts[i]));
        if (HasFailure()) return;
    }

    // The compiled book, with the text book gone.
    std::remove(BOOK_TEXT_FILE);
    std::vector<std::string> binaries;
    for (int i = 0; i < 40; i++)
        binaries.push_back(compiled.substr(0, random.Below(static_cast<uint32_t>(compiled.size()))));
    for (int i = 0; i < 60; i++) {
        std::string copy = compiled;
        // Damage within the header or the used records at the front.
        for (int n = 0; n < 4; n++) copy[random.Below(2000)] = static_cast<char>(random.Next());
        binaries.push_back(copy);
    }
    binaries.push_back(compiled + "x");
    for (size_t i = 0; i < binaries.size(); i++) {
        WriteFile(BOOK_COMPILED_FILE, binaries[i]);
        loadAndChoose("compiled case " + std::to_string(i));
        if (HasFailure()) return;
    }
    std::remove(BOOK_COMPILED_FILE);
}

TEST_F(DamagedFiles, LanguageFilesLoadOrEndTheProgramWithTheirError) {
    const std::string good = ReadFile(std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.lan");
    ASSERT_GT(good.size(), 1000u);
    CaseGenerator random(225);
    std::vector<std::string> copies = DamagedCopies(good, random, {11, 400, 20, 30, 40});
    copies.push_back("001:eng:{" + std::string(1000, 'a') + "}\n");
    copies.push_back("037:eng:{%s %s %d %n %s}\n117:eng:{%ld %ld %ld %ld %ld}\n090:eng:{%*d %99999d}\n");
    testing::internal::CaptureStdout();
    for (size_t i = 0; i < copies.size(); i++) {
        WriteFile("zembrook.lan", copies[i]);
        int code = 0;
        try {
            LoadLanguageFile(nullptr);
        } catch (const platform::ProgramExit& exit) {
            code = exit.code;
        }
        EXPECT_TRUE(code == 0 || code == 1) << CaseName(i, copies[i]);
        // Whatever was read, the messages are safe to use, also as formats.
        char text[256];
        FormatMessage(text, sizeof text, MSG_PLAYERS_LINE, "computer", "You", 12);
        FormatMessage(text, sizeof text, MSG_CLOCKS_LINES, 1L, 2, 3L, 4);
        FormatMessage(text, sizeof text, MSG_NODE_RATE, 100000L, 2000L);
        FormatMessage(text, sizeof text, MSG_LISTING_DRAW, "draw");
        for (int n = -1; n <= MESSAGE_COUNT; n++) {
            const Msg numbered = static_cast<Msg>(n);
            ASSERT_NE(Message(numbered), nullptr);
            MessageChar(numbered, 0);
            MessageChar(numbered, 300);
        }
    }
    testing::internal::GetCapturedStdout();
    // Back to the real texts, with the pointers into them that start-up keeps.
    LoadTestLanguage();
    colorNames[WHITE] = Message(MSG_WHITE_NAME);
    colorNames[BLACK] = Message(MSG_BLACK_NAME);
    game.drawMessage = Message(MSG_DRAWN_LINE);
}
