// Every language of the language file: it holds every message English has,
// with the same conversions, and its texts keep the rules that the loaders,
// the parsers and the screen layout rely on. Each test runs once for each
// language, with that language loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "board/move_text.h"
#include "core/language.h"
#include "platform/glyphs.h"
#include "search/search.h"
#include "tests/support/test_support.h"
#include "tests/ui/screen_reading.h"
#include "ui/game_files.h"
#include "ui/loading.h"
#include "ui/notation.h"

namespace {

// The keyword tests go through this table only: the words must differ from one another and from
// every move text, and the help screen must name them. The comparison of REQUIRED_MESSAGES with
// the language file does not look here, so a new command word needs its own entry in this table.
const Msg KEYWORDS[] = {
    MSG_KEYWORD_PGN,    MSG_KEYWORD_ALPHA,     MSG_KEYWORD_SHOW_FEN,    MSG_KEYWORD_BETA,          MSG_KEYWORD_SET_FEN,
    MSG_KEYWORD_SKIP,   MSG_KEYWORD_REDRAW,    MSG_KEYWORD_BEEP,        MSG_KEYWORD_WHITE,         MSG_KEYWORD_BOOK,
    MSG_KEYWORD_BOTH,   MSG_KEYWORD_CONTEMPT,  MSG_KEYWORD_COORDINATES, MSG_KEYWORD_PIECE_MAP,     MSG_KEYWORD_DEPTH,
    MSG_KEYWORD_EASY,   MSG_KEYWORD_SETUP,     MSG_KEYWORD_GO,          MSG_KEYWORD_FORCE,         MSG_KEYWORD_LOAD,
    MSG_KEYWORD_CHANGE, MSG_KEYWORD_HASH_FILE, MSG_KEYWORD_HASH,        MSG_KEYWORD_HELP,          MSG_KEYWORD_HINT,
    MSG_KEYWORD_LEVEL,  MSG_KEYWORD_LIST,      MSG_KEYWORD_NEW,         MSG_KEYWORD_SHOW_THINKING, MSG_KEYWORD_SCORES,
    MSG_KEYWORD_QUIT,   MSG_KEYWORD_RANDOM,    MSG_KEYWORD_RECAPTURE,   MSG_KEYWORD_REMOVE,        MSG_KEYWORD_REVERSE,
    MSG_KEYWORD_SHADE,  MSG_KEYWORD_SAVE,      MSG_KEYWORD_EDIT,        MSG_KEYWORD_REFRESH,       MSG_KEYWORD_SWITCH,
    MSG_KEYWORD_SPEED,  MSG_KEYWORD_SET_CLOCK, MSG_KEYWORD_UNDO,        MSG_KEYWORD_BLACK,         MSG_KEYWORD_POSITION,
    MSG_KEYWORD_MARGIN, MSG_KEYWORD_EXIT,      MSG_KEYWORD_MENU,        MSG_KEYWORD_DRAW_CHECK,    MSG_KEYWORD_COLORS,
    MSG_KEYWORD_STRONG,
};
constexpr Msg HELP_KEYWORD = MSG_KEYWORD_HELP;  // the help screen is where that word led

// Words no keyword may equal in any language. The comparison is exact, upper and lower case
// included.
const char* const TABLE_WORDS[] = {"Mwpawn", "Mbpawn", "Mwknight", "Mbknight", "Mwbishop", "Mbbishop"};

// Every message the program formats, with the argument types it passes:
// none for the help lines and the usage text, which go through a format
// routine without values (only "%%" may appear in them).
struct FormatCase {
    Msg message;
    // One letter for each value, in the order passed: s for a string, i for an int, l for a long.
    // MSG_CLOCKS_LINES with "lili" gets 123456L, 17, 654321L, 23 in its test below. A character
    // counts as i, as the '&' passed for the second value of MSG_SEARCH_DEPTH.
    const char* signature;
};
// Each message may stand here once. A message left out may hold no '%' at all, not even "%%", so a
// text that gains its first value must also gain an entry with the matching signature.
const FormatCase FORMATS[] = {
    // Messages that get values.
    {MSG_PLAYERS_LINE, "ssi"},
    {MSG_CASTLED_LINE, "ss"},
    {MSG_HELP_COMPUTER_COLOR, "s"},
    {MSG_HASH_FILE_NOT_CREATED, "s"},
    {MSG_HELP_DEPTH_LIMIT, "i"},
    {MSG_SEARCH_DEPTH, "ii"},
    {MSG_LISTING_DRAW, "s"},
    {MSG_GAME_DRAWN, "s"},
    {MSG_HELP_PONDER, "s"},
    {MSG_EDITOR_PLACING_COLOR, "s"},
    {MSG_PANEL_VERSION, "ss"},
    {MSG_HELP_MOVE_TIME, "l"},
    {MSG_TREE_USE, "i"},
    {MSG_COMPUTER_MOVE, "s"},
    {MSG_HELP_BEEP, "s"},
    {MSG_NODE_RATE, "ll"},
    {MSG_HELP_USER_COLOR, "s"},
    {MSG_HELP_RANDOM, "s"},
    {MSG_VERSION_OPTION, "ss"},
    {MSG_SCORE_SUMMARY, "iiiii"},
    {MSG_SCORE, "i"},
    {MSG_HASH_REPORT_SUMMARY, "il"},
    {MSG_HELP_TIME_CONTROL, "silii"},
    {MSG_CLOCK_SETTINGS_LINE, "ii"},
    {MSG_HELP_NO_HASH_TABLE, "s"},
    {MSG_CLOCKS_LINES, "lili"},
    {MSG_HELP_DRAW_CHECK, "s"},
    {MSG_LISTING_HEADING_1, "s"},
    {MSG_HELP_BOOK, "sii"},
    {MSG_HELP_EASY, "s"},
    {MSG_HELP_HASH_TABLE, "s"},
    {MSG_HELP_SHOW_THINKING, "s"},
    {MSG_ILLEGAL_BOOK_MOVE, "iss"},
    {MSG_BOOK_PROGRESS, "ii"},
    {MSG_LISTING_FAILED, "s"},
    {MSG_HELP_BOARD_COLORS, "s"},
    {MSG_HELP_STRONG_SEARCH, "s"},
    {MSG_BOOK_UNREADABLE, "s"},
    // Texts that go through a format routine without values.
    {MSG_HELP_TITLE, ""},
    {MSG_HELP_BACK, ""},
    {MSG_USAGE, ""},
    {MSG_HELP_GAME_COMMANDS, ""},
    {MSG_HELP_VIEW_COMMANDS, ""},
    {MSG_HELP_VALUE_COMMANDS, ""},
    {MSG_HELP_COLOR_COMMANDS, ""},
    {MSG_HELP_MOVES, ""},
    {MSG_HELP_SCREEN_COMMANDS, ""},
    {MSG_HELP_PLAY_COMMANDS, ""},
    {MSG_HELP_SIDE_COMMANDS, ""},
    {MSG_HELP_BOARD_COMMANDS, ""},
    {MSG_HELP_TAKE_BACK_COMMANDS, ""},
};

// Used both for the words the help screen names and for its count of rows. Neither use depends on
// the order, but a line missing here is neither searched for command words nor counted.
const Msg HELP_LINES_FROM_TOP[] = {
    MSG_HELP_TITLE,          MSG_HELP_MOVES,          MSG_HELP_BEEP,          MSG_HELP_DRAW_CHECK,
    MSG_HELP_EASY,           MSG_HELP_HASH_TABLE,     MSG_HELP_GAME_COMMANDS, MSG_HELP_BOOK,
    MSG_HELP_BOARD_COMMANDS, MSG_HELP_COLOR_COMMANDS, MSG_HELP_SIDE_COMMANDS, MSG_HELP_TAKE_BACK_COMMANDS,
    MSG_HELP_VALUE_COMMANDS, MSG_HELP_SHOW_THINKING,  MSG_HELP_PLAY_COMMANDS, MSG_HELP_SCREEN_COMMANDS,
    MSG_HELP_VIEW_COMMANDS,
};
constexpr int HELP_TOP_ROWS = 19;  // rows 1-19; the row after the title holds hyphens
constexpr int SCREEN_COLUMNS = 80;
constexpr int PANEL_WIDTH = 38;   // status line and panel rows from column 43
constexpr int PROMPT_WIDTH = 30;  // leaves room for the echoed answer
constexpr int LABEL_WIDTH = 17;
constexpr int HELP_LEFT_WIDTH = 30;
constexpr int HELP_RIGHT_WIDTH = 41;
constexpr int HELP_BOTTOM_WIDTH = 71;
constexpr int HELP_STRONG_SEARCH_WIDTH = 36;  // from column 44, beside the hash table's line
constexpr int MENU_TITLE_WIDTH = 49;
constexpr int MENU_LINE_WIDTH = 61;
constexpr int EDITOR_PROMPT_WIDTH = 24;
constexpr int HINT_PREFIX_WIDTH = 34;
// This limit and the two after it count bytes, while the widths above count screen cells.
constexpr int KEYWORD_LIMIT = 79;
constexpr int CASTLING_WORD_LIMIT = 5;
constexpr size_t LANGUAGE_LINE_LIMIT = 254;  // the reader's 255 characters hold the line feed too

std::string LanguageFilePath() { return std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.lan"; }

// The language codes of the file, in the order of their first entries.
std::vector<std::string> LanguagesInFile() {
    std::vector<std::string> codes;
    std::ifstream file(LanguageFilePath());
    for (std::string line; std::getline(file, line);) {
        // An entry has its three-letter code at positions 4 to 6, with at least one character
        // after it, so shorter lines are no entries. The length test also keeps substr(4, 3) from
        // throwing on a line of fewer than four characters.
        if (line.empty() || line[0] == '!' || line.size() < 8) continue;
        const std::string code = line.substr(4, 3);
        // The list is searched instead of kept in a set because the order matters: a set would
        // sort "deu" before "eng", and the first code must be the file's first language.
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
    return codes;
}

// The loaded language is state of the whole process, read through Message and messageTable, so
// each test loads its own before it starts. A test that loads another language on the way must
// load GetParam() again before it goes on, as the comparison with English does.
class LanguageData : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { LoadTestLanguage(GetParam().c_str()); }
    // The other tests of the process read the first language.
    void TearDown() override { LoadTestLanguage(); }
};

// The file is read when the tests are registered, before a fixture runs. If it cannot be opened
// the list is empty and no parameterised test exists; EnglishIsTheFirstLanguage then fails and
// shows it. The codes serve as test names, which must be unique and made of letters, digits or
// underscores; LanguagesInFile gives each code once.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageData, testing::ValuesIn(LanguagesInFile()),
                         [](const testing::TestParamInfo<std::string>& language) { return language.param; });

// Returns a copy, so a text can be kept while another language is loaded, as TextsOf does.
std::string Text(Msg message) { return Message(message); }
// The text of each number of the file, for the checks that go through all of them.
std::string TextOfNumber(int n) { return Text(static_cast<Msg>(n)); }

// Screen cells a text takes: one for each UTF-8 character.
size_t Cells(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. The letter "é" is C3
    // A9: C3 & C0 is C0 and counts, A9 & C0 is 80 and does not. So "réfléchir" has 11 bytes and
    // takes 9 cells.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The cast is needed because isalnum is undefined for negative values, which the bytes of a letter
// outside ASCII are where char is signed. In the C locale such bytes are not alphanumeric, so "é"
// is not typeable.
bool IsTypeable(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }
// True for an empty text, so callers that need a word must test for emptiness as well.
bool AllTypeable(const std::string& text) { return std::all_of(text.begin(), text.end(), IsTypeable); }
bool IsOneWord(const std::string& text) { return !text.empty() && text.find_first_of(" \t\n") == std::string::npos; }
bool IsOneRow(const std::string& text) { return text.find('\n') == std::string::npos; }

// The whole formatted text, trailing blanks and line feeds kept.
template <typename... Args>
std::string FormattedText(Msg message, Args... args) {
    char out[512];
    FormatMessage(out, sizeof out, message, args...);
    return out;
}

// A final line feed ends the last line and adds no empty one: "a\nb\n" gives "a" and "b". An empty
// line in the text is kept: "a\n\n" gives "a" and "". A last line without a line feed counts too.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The conversions of a format text in order, "%%" left out.
std::vector<std::string> Conversions(const std::string& text) {
    // "%%" has to match as well, though it is dropped below: it uses up both signs, so "%%d" is
    // not taken for "%d". A blank is a valid flag, so a lone '%' before a word reads as a
    // conversion: "50% of" yields "% o".
    static const std::regex conversion("%[-+ #0]*[0-9]*(\\.[0-9]+)?(hh|h|l)?[a-zA-Z%]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conversion); it != std::sregex_iterator(); ++it)
        if (it->str() != "%%") found.push_back(it->str());
    return found;
}

// The game-file loader's scanning: to the next blank, then over all blanks.
size_t SkipWord(const std::string& line, size_t p) {
    while (p < line.size() && line[p] != ' ') p++;
    while (p < line.size() && line[p] == ' ') p++;
    // From 0 in "ab  c" the first loop stops at 2 and the second at 4, the start of the next word.
    // When no word follows, the result is line.size(), never more.
    return p;
}
// Past the end it gives -12345, a value that no test expects, so a missing number fails the
// comparison. strtol passes over leading blanks, so p may stand on a blank before the number, and
// gives 0 where no digits follow.
long NumberAt(const std::string& line, size_t p) {
    return p < line.size() ? std::strtol(line.c_str() + p, nullptr, 10) : -12345;
}

// Every text that any move can take with the loaded letters: the four forms
// FormatMove writes for every piece between any two squares, as a promotion
// to every kind and as a castling.
std::set<std::string> EveryMoveText() {
    std::set<std::string> texts;
    // FormatMove is given no piece kind, so the kind is put on the from square for the call and
    // the old value set back at once. This leaves the board as it was for the next combination and
    // for the test that called.
    auto add = [&texts](int16_t kind, int16_t from, int16_t to, int16_t moveFlags) {
        const int16_t saved = game.board[from];
        game.board[from] = kind;
        MoveTexts forms;
        FormatMove(game, from, to, moveFlags, forms);
        game.board[from] = saved;
        // Forms left empty are skipped, so the set never holds an empty text. Equal forms of
        // different moves fall together in it.
        for (const char* form : forms)
            if (form[0] != '\0') texts.insert(form);
    };
    // Moves that no piece can make are formatted too, so the set is wider than the legal moves and
    // a word outside it cannot be typed as one of these forms. This makes 24576 plain calls, 4096
    // castlings and 16384 promotions, so a test should build the set once and keep it.
    for (int16_t kind = PAWN; kind <= KING; kind++)
        for (int16_t from = 0; from < 64; from++)
            for (int16_t to = 0; to < 64; to++) {
                add(kind, from, to, 0);
                if (kind == KING) add(kind, from, to, MOVE_CASTLE);
                if (kind != PAWN) continue;
                // The flags word carries the promoted kind together with the promotion bit; knight
                // to queen are the kinds a pawn can become.
                for (int16_t promoted = KNIGHT; promoted <= QUEEN; promoted++)
                    add(kind, from, to, static_cast<int16_t>(MOVE_PROMOTION | promoted));
            }
    return texts;
}

std::string Letter(Msg letters, int kind) { return std::string(1, MessageChar(letters, kind)); }

// MSG_PIECE_LETTERS by country; MSG_SECOND_PIECE_LETTERS holds them in lower case.
const std::map<std::string, std::string> PIECE_LETTERS = {
    {"eng", " PNBRQK"},
    {"deu", " BSLTDK"},
    {"fra", " PCFTDR"},
};

// LoadTestLanguage without a code gives the first language, so an entry of another language at the
// top of the file would change what the other tests of the process read.
TEST(LanguageFile, EnglishIsTheFirstLanguage) {
    const std::vector<std::string> codes = LanguagesInFile();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], "eng");
}

TEST(LanguageFile, EveryLineFitsTheReadersLine) {
    std::ifstream file(LanguageFilePath());
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        number++;
        EXPECT_LE(line.size(), LANGUAGE_LINE_LIMIT) << "line " << number;
    }
    // A file that cannot be opened gives no lines and the loop would check nothing; this makes
    // that case fail.
    EXPECT_GT(number, 0);
}

TEST_P(LanguageData, SuppliesEveryMessageTheProgramUses) {
    // A filled slot is not enough: a message whose text is empty fails too.
    for (Msg n : REQUIRED_MESSAGES) {
        EXPECT_NE(messageTable[n], nullptr) << "message " << n;
        EXPECT_NE(Text(n), "") << "message " << n;
    }
}

// The file holds exactly the program's messages, so a message that the code
// comes to use and the file gains must also join the table that start-up
// checks.
TEST_P(LanguageData, HoldsNoMessageThatTheRequiredTableLacks) {
    // With the test before it, this makes the table and the loaded language hold the same
    // messages: that one finds entries of the table without a text, this one texts without an
    // entry.
    const std::set<int> required(std::begin(REQUIRED_MESSAGES), std::end(REQUIRED_MESSAGES));
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (messageTable[n] != nullptr) {
            EXPECT_TRUE(required.count(n)) << "message " << n << " is not in REQUIRED_MESSAGES";
        }
    // The table is kept in ascending order of message number, so a new message goes in at its
    // place and not at the end.
    EXPECT_TRUE(std::is_sorted(std::begin(REQUIRED_MESSAGES), std::end(REQUIRED_MESSAGES)));
}

TEST_P(LanguageData, HoldsEveryMessageOfEnglishWithTheSameConversions) {
    // The English conversions are collected first because messageTable holds one language at a
    // time. After that the language under test is loaded again for the comparison.
    std::map<int, std::vector<std::string>> english;
    LoadTestLanguage("eng");
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (messageTable[n] != nullptr) english[n] = Conversions(TextOfNumber(n));
    LoadTestLanguage(GetParam().c_str());
    for (int n = 0; n < MESSAGE_COUNT; n++) {
        const bool inEnglish = english.count(n) != 0;
        // Checked both ways: a language may neither lack a message that English has nor add one of
        // its own.
        EXPECT_EQ(messageTable[n] != nullptr, inEnglish) << "message " << n;
        if (inEnglish && messageTable[n] != nullptr) {
            // The conversions must agree in order, flags and width as well as type: "%5d" against
            // "%d" fails, and so does "%d %s" against "%s %d", since the values are passed in one
            // order for every language.
            EXPECT_EQ(Conversions(TextOfNumber(n)), english[n]) << "message " << n << ": " << TextOfNumber(n);
        }
    }
}

// Checks the helper itself: if Conversions missed a form, the comparison with English would
// overlook a difference in it. "100%%" adds nothing to the list, and the "%hd" after it is still
// found.
TEST(LanguageDataConversions, AreReadWithTheirFlagsWidthsAndLengths) {
    EXPECT_EQ(Conversions("%d  a %5ld %-3s%c 100%% %hd"),
              (std::vector<std::string>{"%d", "%5ld", "%-3s", "%c", "%hd"}));
}

// Each character of every text takes one screen cell that shows it: ASCII or
// a letter of the code page, never a control character but the line feed.
TEST_P(LanguageData, EveryCharacterShowsInOneCell) {
    for (int n = 0; n < MESSAGE_COUNT; n++) {
        const std::string text = TextOfNumber(n);
        size_t cells = 0;
        // NextCellByte moves p past the character it reads, which is what advances this loop; the
        // bytes from start to p are then that one character.
        for (const char* p = text.c_str(); *p != '\0'; cells++) {
            const char* start = p;
            const uint8_t cell = platform::NextCellByte(p);
            const std::string character(start, p);
            EXPECT_TRUE(cell == '\n' || cell >= 0x20) << "message " << n << ": a control character";
            // A character without a cell comes back as UNKNOWN_GLYPH. A question mark in the text
            // may give the same cell, so it is let through by its own character.
            EXPECT_TRUE(cell != platform::UNKNOWN_GLYPH || character == "?")
                << "message " << n << ": \"" << character << "\" has no cell";
        }
        // Ties the helper to the program's own reading of the text: the width checks measure with
        // Cells, so it must count as NextCellByte does.
        EXPECT_EQ(cells, Cells(text)) << "message " << n;
    }
}

TEST_P(LanguageData, PieceLettersAreTheCountrysOwn) {
    // A language added to the file needs its letters in PIECE_LETTERS. The assertion stops the
    // test before at() would throw for a missing code.
    ASSERT_TRUE(PIECE_LETTERS.count(GetParam())) << "the piece letters of " << GetParam();
    const std::string& letters = PIECE_LETTERS.at(GetParam());
    EXPECT_EQ(Text(MSG_PIECE_LETTERS), letters);
    for (int kind = PAWN; kind <= KING; kind++)
        EXPECT_EQ(Text(MSG_SECOND_PIECE_LETTERS)[kind], std::tolower(static_cast<unsigned char>(letters[kind])))
            << kind;
}

TEST_P(LanguageData, LetterTablesFitTheNotationAndTheFileLoaders) {
    const std::string promotions = Text(MSG_SECOND_PIECE_LETTERS);
    const std::string pieces = Text(MSG_PIECE_LETTERS);
    // Assertions, not expectations, because the loops below index both tables up to 6: a blank for
    // the empty square at 0, then one letter for each kind from pawn to king.
    ASSERT_EQ(promotions.size(), 7u);
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(Text(MSG_FILE_LETTERS), "abcdefgh");
    EXPECT_EQ(Text(MSG_RANK_CHARACTERS), "12345678");
    EXPECT_GE(Text(MSG_COLOR_LETTERS).size(), 4u);
    EXPECT_EQ(pieces[0], ' ');
    EXPECT_EQ(promotions[0], ' ');
    // One set for both tables, so all twelve letters must differ. An upper and a lower case letter
    // count as different: 'B' and 'b' may both stand, but no kind may share a letter with another.
    std::set<char> seen;
    for (int kind = 1; kind <= 6; kind++) {
        for (char letter : {promotions[kind], pieces[kind]}) {
            EXPECT_TRUE(seen.insert(letter).second) << "letter " << letter << " used twice";
            EXPECT_NE(letter, '.');
            EXPECT_NE(letter, ' ');
            EXPECT_TRUE(IsTypeable(letter)) << letter;
        }
    }
    // Kinds 2 to 5 are knight to queen, as in " PNBRQK", the kinds that a promotion letter can
    // name. The pawn and the king are exempt.
    for (int kind = 2; kind <= 5; kind++) EXPECT_NE(promotions[kind], 'o');
    const std::string colorLetters = Text(MSG_COLOR_LETTERS);
    // The first two letters stand for white and the rest for black. With "WwBb" the search for 'W'
    // or 'w' from position 2 finds nothing and passes; with "WwBw" it finds the 'w' at 3 and
    // fails. The two letters of one colour may be equal.
    EXPECT_EQ(colorLetters.find_first_of(colorLetters.substr(0, 2), 2), std::string::npos)
        << "a white colour letter is also a black one";
    EXPECT_TRUE(AllTypeable(colorLetters.substr(0, 4)));
}

TEST_P(LanguageData, CastlingWordsAreDistinctTypeableAndShort) {
    for (Msg n : {MSG_CASTLE_H_SIDE_SHORT_FORM, MSG_CASTLE_A_SIDE_SHORT_FORM, MSG_CASTLE_H_SIDE_LONG_FORM,
                  MSG_CASTLE_A_SIDE_LONG_FORM}) {
        // The limit of 5 just holds "O-O-O". The words must be typeable ASCII, so their bytes are
        // also their characters.
        EXPECT_LE(Text(n).size(), static_cast<size_t>(CASTLING_WORD_LIMIT)) << n;
        EXPECT_TRUE(!Text(n).empty() && AllTypeable(Text(n))) << n;
    }
    // Each word for one side is held against both for the other. The short and the long form of
    // the same side may be equal, as they mean the same move.
    for (Msg hSide : {MSG_CASTLE_H_SIDE_SHORT_FORM, MSG_CASTLE_H_SIDE_LONG_FORM})
        for (Msg aSide : {MSG_CASTLE_A_SIDE_SHORT_FORM, MSG_CASTLE_A_SIDE_LONG_FORM})
            EXPECT_NE(Text(hSide), Text(aSide));
}

// The move texts in the language's letters: pawns without a letter, the
// other pieces with theirs.
TEST_P(LanguageData, MoveTextsAreTheFormsOfTheLanguagesLetters) {
    // This also guards EveryMoveText: were its set empty or too small, the keyword test would find
    // no clash and pass without checking anything.
    const std::set<std::string> moves = EveryMoveText();
    const std::string knight = Letter(MSG_PIECE_LETTERS, KNIGHT);
    const std::string king = Letter(MSG_PIECE_LETTERS, KING);
    const std::string queen = Letter(MSG_SECOND_PIECE_LETTERS, QUEEN);
    for (const std::string& move :
         {std::string("e2e4"), "e7e8" + queen, std::string("e4"), std::string("ed"), std::string("ed5"), "e8" + queen,
          "ed" + queen, "ed8" + queen, knight + "f3", knight + "1f3", knight + "gf3", king + "d1",
          Text(MSG_CASTLE_H_SIDE_SHORT_FORM), Text(MSG_CASTLE_A_SIDE_SHORT_FORM), Text(MSG_CASTLE_H_SIDE_LONG_FORM),
          Text(MSG_CASTLE_A_SIDE_LONG_FORM)})
        EXPECT_TRUE(moves.count(move)) << move;
    // The other direction: a set that took in too much would refuse good keywords. Pawn moves
    // carry no piece letter, so in English "Pe4" must be absent while "e4" is present.
    for (const std::string& word :
         {std::string("beta"), std::string("go"), std::string("ab9"), Letter(MSG_PIECE_LETTERS, PAWN) + "e4",
          Letter(MSG_PIECE_LETTERS, PAWN) + "ed5", std::string("e9")})
        EXPECT_FALSE(moves.count(word)) << word;
}

TEST_P(LanguageData, KeywordsAreDistinctWordsThatHideNoMoveOrView) {
    const std::set<std::string> moves = EveryMoveText();
    // Pairs of commands that a language may call by the same word. The lookup below asks for {n,
    // other} with other greater than n, so an entry has an effect only with the smaller message
    // number first.
    const std::set<std::pair<Msg, Msg>> mayEqual = {{MSG_KEYWORD_QUIT, MSG_KEYWORD_EXIT},
                                                    {MSG_KEYWORD_SETUP, MSG_KEYWORD_EDIT},
                                                    {MSG_KEYWORD_LEVEL, MSG_KEYWORD_MENU}};
    for (Msg n : KEYWORDS) {
        const std::string word = Text(n);
        EXPECT_TRUE(!word.empty() && word.size() <= KEYWORD_LIMIT && AllTypeable(word))
            << "keyword " << n << " \"" << word << "\"";
        EXPECT_FALSE(moves.count(word)) << "keyword " << n << " \"" << word << "\" is a move";
        for (const char* table : TABLE_WORDS) EXPECT_NE(word, table) << n;
        // Looking only at greater numbers takes each pair once and never compares a word with
        // itself.
        for (Msg other : KEYWORDS)
            if (other > n && !mayEqual.count({n, other})) {
                EXPECT_NE(word, Text(other)) << "keywords " << n << " and " << other;
            }
    }
}

// The words of a text: its runs of letters, digits and "-".
std::set<std::string> WordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    // The added blank closes a word that ends the text; without it the last word would be lost.
    // "go-on, x" gives "go-on" and "x", and "l'ordinateur" gives "l" and "ordinateur".
    for (char c : text + " ") {
        if (IsTypeable(c)) {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// The help screen names every command word, so each language's words can be
// found there.
TEST_P(LanguageData, TheHelpScreenNamesEveryCommandWord) {
    // These two texts are not among HELP_LINES_FROM_TOP, so they are added by hand. The blank
    // between them keeps the last word of one and the first word of the other from running
    // together.
    std::string help = Text(MSG_HELP_BOARD_COLORS);  // the last row names its word
    help += ' ';
    help += Text(MSG_HELP_STRONG_SEARCH);  // and so does the strong search's setting
    for (Msg n : HELP_LINES_FROM_TOP) help += Text(n);
    const std::set<std::string> words = WordsOf(help);
    for (Msg n : KEYWORDS)
        if (n != HELP_KEYWORD) {
            // The whole word must appear, not a part of a longer one: "go" is not found in
            // "going". Case counts as well.
            EXPECT_TRUE(words.count(Text(n))) << "keyword " << n << " \"" << Text(n) << "\"";
        }
}

TEST_P(LanguageData, WordsThatTheProgramComparesByTheirFirstLetters) {
    // A saved game tells the computer from the user by this first letter alone, in either case, so
    // the user's word may not begin with it in any language.
    EXPECT_EQ(std::tolower(static_cast<unsigned char>(Text(MSG_COMPUTER_WORD)[0])), 'c');
    EXPECT_NE(std::tolower(static_cast<unsigned char>(Text(MSG_USER_WORD)[0])), 'c');
    for (Msg n : {MSG_USER_WORD, MSG_COMPUTER_WORD, MSG_CASTLED_WORD, MSG_NOT_CASTLED_WORD, MSG_QUIT_WORD})
        EXPECT_TRUE(IsOneWord(Text(n))) << n;
    EXPECT_LE(Text(MSG_QUIT_WORD).size(), static_cast<size_t>(KEYWORD_LIMIT));
    EXPECT_TRUE(AllTypeable(Text(MSG_QUIT_WORD)));
    // The castling line of a saved game is read back by the first letter of these words; equal
    // letters would make both answers look the same.
    EXPECT_NE(Text(MSG_CASTLED_WORD)[0], Text(MSG_NOT_CASTLED_WORD)[0]);
    EXPECT_NE(Text(MSG_WHITE_NAME)[0], ' ');
    EXPECT_NE(Text(MSG_WHITE_NAME)[0], Text(MSG_BLACK_NAME)[0]);
    for (Msg n : {MSG_ON, MSG_OFF, MSG_FILE_LETTERS, MSG_DRAWN_LINE, MSG_GAME_LENGTH_LIMIT, MSG_STALEMATE,
                  MSG_BARE_KINGS, MSG_REPETITION, MSG_INSUFFICIENT_MATERIAL})
        EXPECT_TRUE(IsOneRow(Text(n))) << n;
    EXPECT_EQ(Text(MSG_POSITION_SIGNATURE).size(), 6u);
    EXPECT_TRUE(IsOneRow(Text(MSG_POSITION_SIGNATURE)));
    // Editor keys: distinct from one another and from every piece letter.
    const std::string letters = Text(MSG_SECOND_PIECE_LETTERS).substr(1) + Text(MSG_PIECE_LETTERS).substr(1);
    // The first character of each of these texts is the key itself; the rest is what the screen
    // shows about it.
    const char keys[] = {Text(MSG_EDITOR_CLEAR_KEY)[0], Text(MSG_EDITOR_END_KEY)[0], Text(MSG_EDITOR_SWITCH_KEY)[0]};
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(IsTypeable(keys[i])) << keys[i];
        // The editor takes piece letters and keys in the same place, so a key that is also a piece
        // letter in either case would be ambiguous.
        EXPECT_EQ(letters.find(keys[i]), std::string::npos) << keys[i];
        for (int j = i + 1; j < 3; j++) EXPECT_NE(keys[i], keys[j]);
    }
}

// --- German and French as their speakers write them ---------------------------

// The texts of a language, by number, for the checks of its wording.
std::map<int, std::string> TextsOf(const char* language) {
    // The first language is loaded again before returning, as these tests have no fixture to do
    // it. Only messages the language holds are in the map, so callers must reckon with a missing
    // number.
    LoadTestLanguage(language);
    std::map<int, std::string> texts;
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (messageTable[n] != nullptr) texts[n] = TextOfNumber(n);
    LoadTestLanguage();
    return texts;
}

// The chess and program terms of each language: a phrase a message holds,
// or (message MSG_NONE) a word that no text may hold.
TEST(LanguageTerms, GermanAndFrenchUseTheirOwnChessAndProgramTerms) {
    const struct {
        const char* language;
        Msg message;
        const char* phrase;
    } cases[] = {
        {"deu", MSG_NO_HASH_FILE, "Keine Hash-Datei - "},
        {"deu", MSG_CONTEMPT_PROMPT, "Remisfaktor: "},
        {"deu", MSG_SPEED_TEST_MOVES, "Geschwindigkeitstest 1: "},
        {"deu", MSG_SPEED_TEST_CAPTURES, "Geschwindigkeitstest 2: "},
        {"deu", MSG_SPEED_TEST_EVALUATION, "Geschwindigkeitstest 3: "},
        {"deu", MSG_HELP_PLAY_COMMANDS, "tempo  Geschwindigkeitstests"},
        {"deu", MSG_HELP_PONDER, "Mitdenken in Ihrer Zeit: %s"},
        {"deu", MSG_OFF, "aus"},
        {"deu", MSG_COMPUTER_WORD, "Computer"},
        {"deu", MSG_HELP_TIME_CONTROL, "Zeitpuffer: %d"},
        {"deu", MSG_CLOCK_SETTINGS_LINE, "Zeitpuffer:"},
        // The program has no increment, so no text speaks of one.
        {"deu", MSG_NONE, "Zeitzuschlag"},
        {"deu", MSG_NONE, "Zuschlag"},
        {"deu", MSG_NONE, "Tempotest"},
        {"deu", MSG_NONE, "Verachtung"},
        {"deu", MSG_NONE, "Hashdatei"},
        {"fra", MSG_NO_HASH_FILE, "Pas de fichier de hachage ; "},
        {"fra", MSG_HELP_EASY, "réfléchir pendant votre temps"},
        {"fra", MSG_HELP_SIDE_COMMANDS, "deux  l'ordinateur joue les deux camps"},
        {"fra", MSG_HELP_TIME_CONTROL, "marge de temps : %d"},
        {"fra", MSG_CLOCK_SETTINGS_LINE, "marge de temps %d"},
        {"fra", MSG_NONE, "surcoût"},
        {"fra", MSG_NONE, "Penser sur"},
    };
    // The texts of each language are loaded once, at its first case, and kept for the others.
    std::map<std::string, std::map<int, std::string>> texts;
    for (const auto& c : cases) {
        if (!texts.count(c.language)) texts[c.language] = TextsOf(c.language);
        const std::map<int, std::string>& language = texts[c.language];
        if (c.message != MSG_NONE) {
            ASSERT_TRUE(language.count(c.message)) << c.language << " " << c.message;
            EXPECT_NE(language.at(c.message).find(c.phrase), std::string::npos)
                << c.language << " " << c.message << ": " << language.at(c.message);
            continue;
        }
        // The search is case-sensitive and finds parts of words. That is why both "Zeitzuschlag"
        // and "Zuschlag" are listed: the first holds "zuschlag" with a small letter, which the
        // second does not match.
        for (const auto& [n, text] : language)
            EXPECT_EQ(text.find(c.phrase), std::string::npos) << c.language << " " << n << ": " << text;
    }
}

// A help line that shows an on/off word names the setting the word answers,
// never its negation: "Mitdenken in Ihrer Zeit: aus", not "kein Mitdenken
// in Ihrer Zeit: ja". The label is the text before the word.
TEST(LanguageTerms, NoHelpSettingIsANegationAnsweredYesOrNo) {
    // The words are searched as parts of the label, not as whole words. The blank in "pas " and
    // "ne " lets "passer" or "neuf" through, but "ne " also matches the end of "une ", so a French
    // label with that article fails here.
    const std::map<std::string, std::vector<std::string>> negations = {
        {"deu", {"kein", "Kein", "nicht", "ohne", "Ohne"}},
        {"fra", {"pas ", "Pas ", "sans", "Sans", "aucun", "Aucun", "ne "}},
    };
    const Msg onOffLines[] = {MSG_HELP_BEEP,         MSG_HELP_DRAW_CHECK,   MSG_HELP_EASY,
                              MSG_HELP_HASH_TABLE,   MSG_HELP_BOOK,         MSG_HELP_SHOW_THINKING,
                              MSG_HELP_PONDER,       MSG_HELP_RANDOM,       MSG_HELP_NO_HASH_TABLE,
                              MSG_HELP_TIME_CONTROL, MSG_HELP_STRONG_SEARCH};
    for (const auto& [language, words] : negations) {
        const std::map<int, std::string> texts = TextsOf(language.c_str());
        for (Msg n : onOffLines) {
            const std::string& text = texts.at(n);
            // Only the label before the word is looked at, so a negation later in the line is
            // allowed. Without a "%s" find gives npos and the whole text is taken as the label.
            const std::string label = text.substr(0, text.find("%s"));
            for (const std::string& word : words)
                EXPECT_EQ(label.find(word), std::string::npos) << language << " " << n << ": " << text;
        }
    }
}

// French sets a space before ":", ";", "!" and "?" where they end a label or
// a part of a sentence; "M:S" and "[:S]" of the time formats are no such
// place. The first game-file line keeps "Noirs:" and "Blancs:", as the
// loader finds the player words and the number by their word positions and
// reads the files saved before.
TEST(LanguageTerms, FrenchPunctuationHasASpaceBeforeIt) {
    for (const auto& [n, text] : TextsOf("fra")) {
        if (n == MSG_PLAYERS_LINE) continue;
        for (size_t i = 0; i < text.size(); i++) {
            if (std::strchr(":;!?", text[i]) == nullptr) continue;
            // In "M:S" a letter follows the colon, so it is passed over. In "temps : %d" a blank
            // follows, the colon ends a part and the blank before it satisfies the check; "temps:
            // %d" fails. Only a plain blank counts: the last byte of a no-break space is not ' '.
            const bool endsAPart = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n';
            if (endsAPart) {
                EXPECT_TRUE(i > 0 && text[i - 1] == ' ') << "message " << n << ": " << text;
            }
        }
    }
}

TEST_P(LanguageData, FormatsTakeExactlyTheValuesTheProgramPasses) {
    std::set<int> formats;
    for (const FormatCase& c : FORMATS) {
        EXPECT_TRUE(MessageFormatFits(Message(c.message), c.signature))
            << "message " << c.message << " takes \"" << c.signature << "\": " << Text(c.message);
        // insert reports a number already present, which catches an entry made twice. The numbers
        // gathered here are also what the loop below leaves out.
        EXPECT_TRUE(formats.insert(c.message).second) << "message " << c.message << " is in the table twice";
    }
    // Whole texts stay free of '%', whether or not a caller formats them.
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (!formats.count(n)) {
            EXPECT_EQ(TextOfNumber(n).find('%'), std::string::npos) << "message " << n;
        }
}

TEST_P(LanguageData, GameFilePlayersLineIsReadBackByWords) {
    // Both arrangements are written, so the loader's test for the computer must hold for each
    // player's word in each place.
    for (bool computerIsBlack : {true, false}) {
        const char* black = Message(computerIsBlack ? MSG_COMPUTER_WORD : MSG_USER_WORD);
        const char* white = Message(computerIsBlack ? MSG_USER_WORD : MSG_COMPUTER_WORD);
        const std::string text = FormattedText(MSG_PLAYERS_LINE, black, white, 57);
        ASSERT_EQ(Lines(text).size(), 1u);
        ASSERT_EQ(text.back(), '\n');
        const std::string line = Lines(text)[0];
        EXPECT_NE(line[0], ' ');
        // The loader counts words: label, Black's player, label, White's player, number. Each must
        // therefore be a single word. A label such as "Noirs :" would be two and put ":" where
        // Black's player is looked for.
        size_t word2 = SkipWord(line, 0);
        EXPECT_EQ(std::tolower(static_cast<unsigned char>(line[word2])) == 'c', computerIsBlack);
        // Three words on from the second is the fifth, the number.
        size_t word5 = SkipWord(line, SkipWord(line, SkipWord(line, word2)));
        EXPECT_EQ(NumberAt(line, word5), 57);
    }
}

// The loader counts bytes, so a letter outside ASCII before a place it
// reads counts twice.
TEST_P(LanguageData, GameFileCastlingLineIsReadBackByPosition) {
    // The byte at which White's castling word must begin. The label before it has to be padded or
    // shortened to end there, in bytes and not in cells.
    constexpr size_t WHITE_WORD = 14;
    for (bool whiteCastled : {true, false}) {
        for (bool blackCastled : {true, false}) {
            const std::string text =
                FormattedText(MSG_CASTLED_LINE, Message(whiteCastled ? MSG_CASTLED_WORD : MSG_NOT_CASTLED_WORD),
                              Message(blackCastled ? MSG_CASTLED_WORD : MSG_NOT_CASTLED_WORD));
            ASSERT_EQ(Lines(text).size(), 1u);
            ASSERT_EQ(text.back(), '\n');
            const std::string line = Lines(text)[0];
            ASSERT_GT(line.size(), WHITE_WORD);
            EXPECT_EQ(line[WHITE_WORD] == Text(MSG_CASTLED_WORD)[0], whiteCastled);
            // One skip passes White's word and the next the label for Black, so that label must be
            // one word without blanks.
            size_t blackWord = SkipWord(line, SkipWord(line, WHITE_WORD));
            ASSERT_LT(blackWord, line.size());
            EXPECT_EQ(line[blackWord] == Text(MSG_CASTLED_WORD)[0], blackCastled);
        }
    }
}

TEST_P(LanguageData, GameFileTimeControlLineIsReadBackByPosition) {
    constexpr size_t FIRST_VALUE = 11;
    // The second number is sought this many bytes after the word that follows the first value.
    // "marge de temps" has exactly 14 bytes, so counted from its start the search lands on the
    // blank before the number, which strtol passes over. A number that began earlier would lose
    // its first digits: one byte earlier, 250 would read as 50.
    constexpr size_t GAP = 14;
    const std::string text = FormattedText(MSG_CLOCK_SETTINGS_LINE, 1, 250);
    ASSERT_EQ(Lines(text).size(), 1u);
    ASSERT_EQ(text.back(), '\n');
    const std::string line = Lines(text)[0];
    size_t p = FIRST_VALUE;
    while (p < line.size() && line[p] == ' ') p++;
    EXPECT_EQ(NumberAt(line, p), 1);
    p = SkipWord(line, p);
    ASSERT_LT(p + GAP, line.size());
    EXPECT_NE(line[p], ' ');
    EXPECT_EQ(NumberAt(line, p + GAP), 250);
}

TEST_P(LanguageData, GameFileClockLinesAreReadBackByPosition) {
    constexpr size_t CLOCK_VALUE = 11;
    // Four different values, so that a mix-up of the sides or of the two numbers on a line shows
    // in the comparison.
    const std::string text = FormattedText(MSG_CLOCKS_LINES, 123456L, 17, 654321L, 23);
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 3u);
    const long expected[2][2] = {{123456, 17}, {654321, 23}};
    for (int side = 0; side < 2; side++) {
        const std::string& line = lines[side];
        size_t p = CLOCK_VALUE;
        while (p < line.size() && line[p] == ' ') p++;
        EXPECT_EQ(NumberAt(line, p), expected[side][0]) << line;
        // Exactly one word may stand between the two numbers: the first skip passes the first
        // number, the second that word.
        EXPECT_EQ(NumberAt(line, SkipWord(line, SkipWord(line, p))), expected[side][1]) << line;
    }
}

TEST_P(LanguageData, GameFileMoveHeadingIsTwoLines) {
    ASSERT_EQ(Text(MSG_GAME_FILE_MOVE_HEADING).back(), '\n');
    // As Lines adds nothing for the final line feed, the heading must hold exactly two line feeds,
    // the second at its very end.
    EXPECT_EQ(Lines(Text(MSG_GAME_FILE_MOVE_HEADING)).size(), 2u);
}

TEST_P(LanguageData, TextsFitTheirPlacesOnTheScreen) {
    struct Room {
        std::string text;
        int width;
    };
    // A text that gets a fixed place on the screen needs an entry here. Formatted ones are given
    // long values, such as 9999999 nodes or a score of -9999, as the room must do for the filled
    // text. Where the longer of two words depends on the language, both are tried.
    const Room rooms[] = {
        // Status line and panel rows.
        {Text(MSG_NEEDS_ONE_KING_EACH), PANEL_WIDTH},
        {Text(MSG_PAWN_ON_END_RANK), PANEL_WIDTH},
        {Text(MSG_SIDE_NOT_TO_MOVE_IN_CHECK), PANEL_WIDTH},
        {Text(MSG_MOVE_AMBIGUOUS), PANEL_WIDTH},
        {Text(MSG_SAVE_FAILED), PANEL_WIDTH},
        {Text(MSG_BAD_SQUARE_COLOR), PANEL_WIDTH},
        {Text(MSG_SAVED), PANEL_WIDTH},
        {Text(MSG_MOVE_NOT_ACCEPTED), PANEL_WIDTH},
        {Text(MSG_KING_LEFT_IN_CHECK), PANEL_WIDTH},
        {Text(MSG_SPEED_TEST_EVALUATION), PANEL_WIDTH},
        {Text(MSG_NO_HASH_FILE), PANEL_WIDTH},
        {Text(MSG_SPEED_TEST_CAPTURES), PANEL_WIDTH},
        {Text(MSG_SPEED_TEST_MOVES), PANEL_WIDTH},
        {Text(MSG_NO_BOOK), PANEL_WIDTH},
        {Text(MSG_NO_HINT), PANEL_WIDTH},
        {Text(MSG_NO_COLORS), PANEL_WIDTH},
        {FormattedText(MSG_BOOK_UNREADABLE, "zembrook.bin"), PANEL_WIDTH},
        {Text(MSG_EDITOR_CLEAR_KEY), PANEL_WIDTH},
        {Text(MSG_EDITOR_END_KEY), PANEL_WIDTH},
        {Text(MSG_EDITOR_SWITCH_KEY), PANEL_WIDTH},
        {Text(MSG_COMPUTER_MATES), PANEL_WIDTH},
        {Text(MSG_COMPUTER_MATED), PANEL_WIDTH},
        {FormattedText(MSG_SEARCH_DEPTH, 34, '&'), PANEL_WIDTH},
        {FormattedText(MSG_EDITOR_PLACING_COLOR, Message(MSG_BLACK_NAME)), PANEL_WIDTH},
        {FormattedText(MSG_EDITOR_PLACING_COLOR, Message(MSG_WHITE_NAME)), PANEL_WIDTH},
        {FormattedText(MSG_PANEL_VERSION, "1.00", "01"), PANEL_WIDTH},
        {FormattedText(MSG_TREE_USE, 1500), PANEL_WIDTH},
        {FormattedText(MSG_COMPUTER_MOVE, "e7e8q"), PANEL_WIDTH},
        {FormattedText(MSG_NODE_RATE, 9999999L, 999999L), PANEL_WIDTH},
        {FormattedText(MSG_SCORE_SUMMARY, -1234, 5610, -123, 5610, -123), PANEL_WIDTH},
        {FormattedText(MSG_SCORE, -9999), PANEL_WIDTH},
        {FormattedText(MSG_BOOK_PROGRESS, 16000, 16000), PANEL_WIDTH},
        // Prompts, with room for the answer.
        {Text(MSG_QUIT_QUESTION), PROMPT_WIDTH},
        {Text(MSG_LOWER_WINDOW_BLACK_PROMPT), PROMPT_WIDTH},
        {Text(MSG_UPPER_WINDOW_BLACK_PROMPT), PROMPT_WIDTH},
        {Text(MSG_FILE_NAME_PROMPT), PROMPT_WIDTH},
        {Text(MSG_PIECE_VIEW_PROMPT), PROMPT_WIDTH},
        {Text(MSG_HASH_FILE_MOVE_LIMIT_PROMPT), PROMPT_WIDTH},
        {Text(MSG_LOWER_WINDOW_WHITE_PROMPT), PROMPT_WIDTH},
        {Text(MSG_UPPER_WINDOW_WHITE_PROMPT), PROMPT_WIDTH},
        {Text(MSG_MOVE_PROMPT), PROMPT_WIDTH},
        {Text(MSG_CONTEMPT_PROMPT), PROMPT_WIDTH},
        {Text(MSG_DEPTH_LIMIT_PROMPT), PROMPT_WIDTH},
        {Text(MSG_HASH_FILE_MIN_DEPTH_PROMPT), PROMPT_WIDTH},
        {Text(MSG_EVALUATION_MARGIN_PROMPT), PROMPT_WIDTH},
        {Text(MSG_LEVEL_PROMPT), PROMPT_WIDTH},
        // Player labels, the editor prompt and the hint prefix.
        {Text(MSG_USER_WORD), LABEL_WIDTH},
        {Text(MSG_COMPUTER_LABEL), LABEL_WIDTH},
        {Text(MSG_EDITOR_PROMPT), EDITOR_PROMPT_WIDTH},
        {Text(MSG_HINT), HINT_PREFIX_WIDTH},
        // Help screen texts at fixed places, with the longer word of each pair.
        {FormattedText(MSG_HELP_COMPUTER_COLOR, Message(MSG_BLACK_NAME)), HELP_LEFT_WIDTH},
        {FormattedText(MSG_HELP_COMPUTER_COLOR, Message(MSG_WHITE_NAME)), HELP_LEFT_WIDTH},
        {FormattedText(MSG_HELP_USER_COLOR, Message(MSG_WHITE_NAME)), HELP_LEFT_WIDTH},
        {FormattedText(MSG_HELP_USER_COLOR, Message(MSG_BLACK_NAME)), HELP_LEFT_WIDTH},
        {FormattedText(MSG_HELP_MOVE_TIME, 36000L), HELP_LEFT_WIDTH},
        {FormattedText(MSG_HELP_PONDER, Message(MSG_ON)), HELP_LEFT_WIDTH},
        {FormattedText(MSG_HELP_PONDER, Message(MSG_OFF)), HELP_LEFT_WIDTH},
        {FormattedText(MSG_HELP_DEPTH_LIMIT, 34), HELP_RIGHT_WIDTH},
        {FormattedText(MSG_HELP_RANDOM, Message(MSG_ON)), HELP_RIGHT_WIDTH},
        {FormattedText(MSG_HELP_RANDOM, Message(MSG_OFF)), HELP_RIGHT_WIDTH},
        {FormattedText(MSG_HELP_NO_HASH_TABLE, Message(MSG_ON)), HELP_RIGHT_WIDTH},
        {FormattedText(MSG_HELP_NO_HASH_TABLE, Message(MSG_OFF)), HELP_RIGHT_WIDTH},
        {Text(MSG_HELP_BACK), HELP_RIGHT_WIDTH},
        {FormattedText(MSG_HELP_TIME_CONTROL, Message(MSG_OFF), 60, 36000L, 100, 34), HELP_BOTTOM_WIDTH},
        {FormattedText(MSG_HELP_TIME_CONTROL, Message(MSG_ON), 60, 36000L, 100, 34), HELP_BOTTOM_WIDTH},
        {FormattedText(MSG_HELP_BOARD_COLORS, Message(MSG_OFF_WITHOUT_COLORS)), HELP_BOTTOM_WIDTH},
        {FormattedText(MSG_HELP_BOARD_COLORS, Message(MSG_OFF)), HELP_BOTTOM_WIDTH},
        {FormattedText(MSG_HELP_STRONG_SEARCH, Message(MSG_ON)), HELP_STRONG_SEARCH_WIDTH},
        {FormattedText(MSG_HELP_STRONG_SEARCH, Message(MSG_OFF)), HELP_STRONG_SEARCH_WIDTH},
        // Level menu.
        {Text(MSG_LEVEL_TITLE), MENU_TITLE_WIDTH},
    };
    for (const Room& room : rooms) {
        // Checked apart from the width, because Cells counts a line feed as one cell and would let
        // a short text of two rows pass.
        EXPECT_TRUE(IsOneRow(room.text)) << room.text;
        EXPECT_LE(Cells(room.text), static_cast<size_t>(room.width)) << room.text;
    }
    for (Msg n : LEVEL_MENU_LINES) {
        EXPECT_TRUE(IsOneRow(Text(n))) << n;
        EXPECT_LE(Cells(Text(n)), static_cast<size_t>(MENU_LINE_WIDTH)) << n;
    }
    // The reason is set into another message, so the two together must fit the panel, not each
    // alone.
    for (const char* reason : {Message(MSG_DRAWN_LINE), Message(MSG_GAME_LENGTH_LIMIT), Message(MSG_STALEMATE),
                               Message(MSG_BARE_KINGS), Message(MSG_REPETITION), Message(MSG_INSUFFICIENT_MATERIAL)})
        EXPECT_LE(Cells(FormattedText(MSG_GAME_DRAWN, reason)), static_cast<size_t>(PANEL_WIDTH)) << reason;
}

TEST_P(LanguageData, HelpLinesFillTheTopRowsOneLineEach) {
    int rows = 1;  // the line of hyphens after the title
    for (Msg n : HELP_LINES_FROM_TOP) {
        for (const char* onOff : {Message(MSG_ON), Message(MSG_OFF)}) {
            // Every line is offered the same three values and uses the leading ones it has
            // conversions for: MSG_HELP_BOOK takes all three, MSG_HELP_EASY the word only,
            // MSG_HELP_TITLE none.
            const std::string text = FormattedText(n, onOff, 16000, 16000);
            ASSERT_EQ(text.back(), '\n') << n;
            for (const std::string& line : Lines(text))
                EXPECT_LT(Cells(line), static_cast<size_t>(SCREEN_COLUMNS)) << n << ": " << line;
        }
        // Counted once for each message, outside the on/off loop. The unformatted text will do,
        // since the words for on and off hold no line feed and so cannot change the number of
        // rows.
        rows += static_cast<int>(Lines(Text(n)).size());
    }
    EXPECT_LE(rows, HELP_TOP_ROWS);
}

// --- A game typed in the language, saved and loaded back ----------------------

// The user types both sides' moves, as in force mode.
bool TypeMove(const std::string& word) {
    if (PlayTypedMove(word.c_str()) == 0) return false;
    // The colours change places so that the next typed move belongs to the other side: with the
    // computer 1 and the user 0, they become 0 and 1. A refused move returns before this and
    // leaves the turn as it was.
    computerColor = opponentColor;
    opponentColor ^= 1;
    return true;
}

TEST_P(LanguageData, AGameTypedWithTheLanguagesLettersIsSavedAndLoadedBack) {
    StartInterfaceTest();  // loads the first language on its first call
    // Must come after StartInterfaceTest, whose first call would replace this language. The second
    // call below leaves it loaded, so the game is read back with the letters it was saved with.
    LoadTestLanguage(GetParam().c_str());
    saveFileName[0] = '\0';
    const std::string knight = Letter(MSG_PIECE_LETTERS, KNIGHT);
    const std::string bishop = Letter(MSG_PIECE_LETTERS, BISHOP);
    // 1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.O-O Nf6 5.d4 exd4 6.Nxd4
    for (const std::string& word :
         {std::string("e4"), std::string("e5"), knight + "f3", knight + "c6", bishop + "c4", bishop + "c5",
          Text(MSG_CASTLE_H_SIDE_SHORT_FORM), knight + "f6", std::string("d4"), std::string("ed"), knight + "d4"})
        ASSERT_TRUE(TypeMove(word)) << word << ": " << StatusLine();
    // Six moves by White and five by Black. They cover a piece letter, a castling word and a
    // capture typed by its files alone, "ed" for exd4.
    ASSERT_EQ(game.gameCount, 11);
    // Copies are needed because LoadGame writes into the same game that was saved.
    int16_t savedBoard[64], savedColor[64], savedMoveCount[64];
    std::memcpy(savedBoard, game.board, sizeof game.board);
    std::memcpy(savedColor, game.color, sizeof game.color);
    std::memcpy(savedMoveCount, game.squareMoveCount, sizeof game.squareMoveCount);
    GameRecordEntry entries[GAME_RECORD_SIZE];
    std::memcpy(entries, game.gameRecord, sizeof entries);
    const int16_t savedComputer = computerColor;

    // The file name is the answer to a prompt, so it has to be waiting as typed input before
    // SaveGame is called; the same goes for LoadGame.
    platform::PushText("language.sav\n");
    SaveGame();
    EXPECT_EQ(StatusLine(), CellBytes(Message(MSG_SAVED)));
    // Starts afresh between saving and loading. Without it a load that did nothing would leave the
    // typed game in place and the comparisons would still pass.
    StartInterfaceTest();
    platform::PushText("language.sav\n");
    LoadGame();

    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(game.board[s], savedBoard[s]) << "square " << s;
        EXPECT_EQ(game.color[s], savedColor[s]) << "square " << s;
        EXPECT_EQ(game.squareMoveCount[s], savedMoveCount[s]) << "square " << s;
    }
    // White castled at ply 7 and Black never did, so the two flags differ and a reader that
    // swapped them or took one word for both would be found out.
    EXPECT_EQ(game.hasCastled[WHITE], 1);
    EXPECT_EQ(game.hasCastled[BLACK], 0);
    EXPECT_EQ(computerColor, savedComputer);
    ASSERT_EQ(game.gameCount, 11);
    // The plies are recorded from 1, so entry 0 is not compared.
    for (int i = 1; i <= game.gameCount; i++) {
        EXPECT_EQ(game.gameRecord[i].move, entries[i].move) << "ply " << i;
        EXPECT_EQ(game.gameRecord[i].flags, entries[i].flags) << "ply " << i;
        EXPECT_EQ(game.gameRecord[i].capturedKind, entries[i].capturedKind) << "ply " << i;
        EXPECT_EQ(game.gameRecord[i].capturedColor, entries[i].capturedColor) << "ply " << i;
    }
}

}  // namespace
