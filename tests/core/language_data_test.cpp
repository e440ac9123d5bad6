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
#include "tests/support/test_support.h"
#include "tests/ui/screen_reading.h"
#include "ui/game_files.h"
#include "ui/notation.h"

namespace {

const int KEYWORDS[] = {30,  33,  38,  39,  43,  129, 131, 132, 133, 134, 135, 143, 145, 148, 151, 152,
                        154, 156, 157, 160, 162, 164, 165, 166, 168, 169, 171, 172, 178,
                        179, 180, 182, 183, 184, 185, 186, 189, 191, 193, 195, 196, 197,
                        201, 203, 207, 209, 216, 217, 221};
constexpr int HELP_KEYWORD = 166;  // the help screen is where that word led

const char* const TABLE_WORDS[] = {"Mwpawn",   "Mbpawn",   "Mwknight",
                                   "Mbknight", "Mwbishop", "Mbbishop"};

// Messages that get values, with the argument types the program passes.
struct FormatCase {
    int number;
    const char* signature;
};
const FormatCase FORMATS[] = {
    {37, "ssi"},   {42, "ss"},   {47, "s"},    {50, "s"},    {52, "i"},     {53, "ii"},
    {54, "s"},     {56, "s"},    {59, "s"},    {60, "s"},    {67, "ss"},    {79, "l"},
    {81, "i"},     {84, "s"},    {86, "s"},    {90, "ll"},   {97, "s"},     {100, "s"},
    {102, "ss"},   {103, "iiiii"}, {104, "i"}, {109, "il"},  {110, "silii"}, {111, "ii"},
    {112, "s"},    {117, "lili"}, {128, "s"},  {161, "s"},   {170, "sii"},  {173, "s"},
    {174, "s"},    {177, "s"},   {211, "iss"}, {213, "ii"},  {219, "s"},
};

// Texts written through a format routine without values: only "%%" may appear.
const int FORMATS_WITHOUT_VALUES[] = {40,  113, 130, 144, 149, 153, 158, 181,
                                      188, 194, 200, 202, 73};

const int HELP_LINES_FROM_TOP[] = {40,  158, 86,  128, 173, 174, 130, 170, 200,
                                   153, 194, 202, 149, 177, 188, 181, 144};
constexpr int HELP_TOP_ROWS = 19;  // rows 1-19; the row after the title holds hyphens
constexpr int SCREEN_COLUMNS = 80;
constexpr int PANEL_WIDTH = 38;    // status line and panel rows from column 43
constexpr int PROMPT_WIDTH = 30;   // leaves room for the echoed answer
constexpr int LABEL_WIDTH = 17;
constexpr int HELP_LEFT_WIDTH = 30;
constexpr int HELP_RIGHT_WIDTH = 41;
constexpr int HELP_BOTTOM_WIDTH = 71;
constexpr int MENU_TITLE_WIDTH = 49;
constexpr int MENU_LINE_WIDTH = 61;
constexpr int EDITOR_PROMPT_WIDTH = 24;
constexpr int HINT_PREFIX_WIDTH = 34;
constexpr int KEYWORD_LIMIT = 79;
constexpr int CASTLING_WORD_LIMIT = 5;
constexpr size_t LANGUAGE_LINE_LIMIT = 254;  // the reader's 255 characters hold the line feed too

std::string LanguageFilePath() { return std::string(ZEMBROOK_SOURCE_DIR) + "/data/zembrook.lan"; }

// The language codes of the file, in the order of their first entries.
std::vector<std::string> LanguagesInFile() {
    std::vector<std::string> codes;
    std::ifstream file(LanguageFilePath());
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '!' || line.size() < 8) continue;
        const std::string code = line.substr(4, 3);
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
    return codes;
}

class LanguageData : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { LoadTestLanguage(GetParam().c_str()); }
    // The other tests of the process read the first language.
    void TearDown() override { LoadTestLanguage(); }
};

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageData, testing::ValuesIn(LanguagesInFile()),
                         [](const testing::TestParamInfo<std::string>& language) { return language.param; });

std::string Text(int n) { return Message(n); }

// Screen cells a text takes: one for each UTF-8 character.
size_t Cells(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool IsTypeable(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }
bool AllTypeable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), IsTypeable);
}
bool IsOneWord(const std::string& text) {
    return !text.empty() && text.find_first_of(" \t\n") == std::string::npos;
}
bool IsOneRow(const std::string& text) { return text.find('\n') == std::string::npos; }

template <typename... Args>
std::string Formatted(int n, Args... args) {
    char out[512];
    FormatMessage(out, sizeof out, n, args...);
    return out;
}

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
    static const std::regex conversion("%[-+ #0]*[0-9]*(\\.[0-9]+)?(hh|h|l)?[a-zA-Z%]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), conversion);
         it != std::sregex_iterator(); ++it)
        if (it->str() != "%%") found.push_back(it->str());
    return found;
}

// The game-file loader's scanning: to the next blank, then over all blanks.
size_t SkipWord(const std::string& line, size_t p) {
    while (p < line.size() && line[p] != ' ') p++;
    while (p < line.size() && line[p] == ' ') p++;
    return p;
}
long NumberAt(const std::string& line, size_t p) {
    return p < line.size() ? std::strtol(line.c_str() + p, nullptr, 10) : -12345;
}

// Every text that any move can take with the loaded letters: the four forms
// FormatMove writes for every piece between any two squares, as a promotion
// to every kind and as a castling.
std::set<std::string> EveryMoveText() {
    std::set<std::string> texts;
    auto add = [&texts](int16_t kind, int16_t from, int16_t to, int16_t moveFlags) {
        const int16_t saved = board[from];
        board[from] = kind;
        MoveTexts forms;
        FormatMove(from, to, moveFlags, forms);
        board[from] = saved;
        for (const char* form : forms)
            if (form[0] != '\0') texts.insert(form);
    };
    for (int16_t kind = PAWN; kind <= KING; kind++)
        for (int16_t from = 0; from < 64; from++)
            for (int16_t to = 0; to < 64; to++) {
                add(kind, from, to, 0);
                if (kind == KING) add(kind, from, to, MOVE_CASTLE);
                if (kind != PAWN) continue;
                for (int16_t promoted = KNIGHT; promoted <= QUEEN; promoted++)
                    add(kind, from, to, static_cast<int16_t>(MOVE_PROMOTION | promoted));
            }
    return texts;
}

std::string Letter(int message, int kind) { return std::string(1, MessageChar(message, kind)); }

// The cell bytes a UTF-8 text takes on the screen.
std::string CellBytes(const char* text) {
    std::string cells;
    while (*text != '\0') cells += static_cast<char>(platform::NextCellByte(text));
    return cells;
}

// The piece letters of message 2 by country; message 1 holds them in lower case.
const std::map<std::string, std::string> PIECE_LETTERS = {
    {"eng", " PNBRQK"},
    {"deu", " BSLTDK"},
    {"fra", " PCFTDR"},
};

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
    EXPECT_GT(number, 0);
}

TEST_P(LanguageData, SuppliesEveryMessageTheProgramUses) {
    for (int n : REQUIRED_MESSAGES) {
        EXPECT_NE(messageTable[n], nullptr) << "message " << n;
        EXPECT_NE(Text(n), "") << "message " << n;
    }
}

// The file holds exactly the program's messages, so a message that the code
// comes to use and the file gains must also join the table that start-up
// checks.
TEST_P(LanguageData, HoldsNoMessageThatTheRequiredTableLacks) {
    const std::set<int> required(std::begin(REQUIRED_MESSAGES), std::end(REQUIRED_MESSAGES));
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (messageTable[n] != nullptr) {
            EXPECT_TRUE(required.count(n)) << "message " << n << " is not in REQUIRED_MESSAGES";
        }
    EXPECT_TRUE(std::is_sorted(std::begin(REQUIRED_MESSAGES), std::end(REQUIRED_MESSAGES)));
}

TEST_P(LanguageData, HoldsEveryMessageOfEnglishWithTheSameConversions) {
    std::map<int, std::vector<std::string>> english;
    LoadTestLanguage("eng");
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (messageTable[n] != nullptr) english[n] = Conversions(Text(n));
    LoadTestLanguage(GetParam().c_str());
    for (int n = 0; n < MESSAGE_COUNT; n++) {
        const bool inEnglish = english.count(n) != 0;
        EXPECT_EQ(messageTable[n] != nullptr, inEnglish) << "message " << n;
        if (inEnglish && messageTable[n] != nullptr) {
            EXPECT_EQ(Conversions(Text(n)), english[n]) << "message " << n << ": " << Text(n);
        }
    }
}

TEST(LanguageDataConversions, AreReadWithTheirFlagsWidthsAndLengths) {
    EXPECT_EQ(Conversions("%d  a %5ld %-3s%c 100%% %hd"),
              (std::vector<std::string>{"%d", "%5ld", "%-3s", "%c", "%hd"}));
}

// Each character of every text takes one screen cell that shows it: ASCII or
// a letter of the code page, never a control character but the line feed.
TEST_P(LanguageData, EveryCharacterShowsInOneCell) {
    for (int n = 0; n < MESSAGE_COUNT; n++) {
        const std::string text = Text(n);
        size_t cells = 0;
        for (const char* p = text.c_str(); *p != '\0'; cells++) {
            const char* start = p;
            const uint8_t cell = platform::NextCellByte(p);
            const std::string character(start, p);
            EXPECT_TRUE(cell == '\n' || cell >= 0x20) << "message " << n << ": a control character";
            EXPECT_TRUE(cell != platform::UNKNOWN_GLYPH || character == "?")
                << "message " << n << ": \"" << character << "\" has no cell";
        }
        EXPECT_EQ(cells, Cells(text)) << "message " << n;
    }
}

TEST_P(LanguageData, PieceLettersAreTheCountrysOwn) {
    ASSERT_TRUE(PIECE_LETTERS.count(GetParam())) << "the piece letters of " << GetParam();
    const std::string& letters = PIECE_LETTERS.at(GetParam());
    EXPECT_EQ(Text(2), letters);
    for (int kind = PAWN; kind <= KING; kind++)
        EXPECT_EQ(Text(1)[kind], std::tolower(static_cast<unsigned char>(letters[kind]))) << kind;
}

TEST_P(LanguageData, LetterTablesFitTheNotationAndTheFileLoaders) {
    const std::string promotions = Text(1);
    const std::string pieces = Text(2);
    ASSERT_EQ(promotions.size(), 7u);
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(Text(3), "abcdefgh");
    EXPECT_EQ(Text(4), "12345678");
    EXPECT_GE(Text(9).size(), 4u);
    EXPECT_EQ(pieces[0], ' ');
    EXPECT_EQ(promotions[0], ' ');
    std::set<char> seen;
    for (int kind = 1; kind <= 6; kind++) {
        for (char letter : {promotions[kind], pieces[kind]}) {
            EXPECT_TRUE(seen.insert(letter).second) << "letter " << letter << " used twice";
            EXPECT_NE(letter, '.');
            EXPECT_NE(letter, ' ');
            EXPECT_TRUE(IsTypeable(letter)) << letter;
        }
    }
    for (int kind = 2; kind <= 5; kind++) EXPECT_NE(promotions[kind], 'o');
    const std::string colorLetters = Text(9);
    EXPECT_EQ(colorLetters.find_first_of(colorLetters.substr(0, 2), 2), std::string::npos)
        << "a white colour letter is also a black one";
    EXPECT_TRUE(AllTypeable(colorLetters.substr(0, 4)));
}

TEST_P(LanguageData, CastlingWordsAreDistinctTypeableAndShort) {
    for (int n : {5, 6, 7, 8}) {
        EXPECT_LE(Text(n).size(), static_cast<size_t>(CASTLING_WORD_LIMIT)) << n;
        EXPECT_TRUE(!Text(n).empty() && AllTypeable(Text(n))) << n;
    }
    for (int kingSide : {5, 7})
        for (int queenSide : {6, 8}) EXPECT_NE(Text(kingSide), Text(queenSide));
}

// The move texts in the language's letters: pawns without a letter, the
// other pieces with theirs.
TEST_P(LanguageData, MoveTextsAreTheFormsOfTheLanguagesLetters) {
    const std::set<std::string> moves = EveryMoveText();
    const std::string knight = Letter(2, KNIGHT);
    const std::string king = Letter(2, KING);
    const std::string queen = Letter(1, QUEEN);
    for (const std::string& move :
         {std::string("e2e4"), "e7e8" + queen, std::string("e4"), std::string("ed"), std::string("ed5"),
          "e8" + queen, "ed" + queen, "ed8" + queen, knight + "f3", knight + "1f3", knight + "gf3",
          king + "d1", Text(5), Text(6), Text(7), Text(8)})
        EXPECT_TRUE(moves.count(move)) << move;
    for (const std::string& word : {std::string("beta"), std::string("go"), std::string("ab9"),
                                    Letter(2, PAWN) + "e4", Letter(2, PAWN) + "ed5", std::string("e9")})
        EXPECT_FALSE(moves.count(word)) << word;
}

TEST_P(LanguageData, KeywordsAreDistinctWordsThatHideNoMoveOrView) {
    const std::set<std::string> moves = EveryMoveText();
    std::set<std::pair<int, int>> mayEqual = {{180, 216}, {154, 191}, {169, 217}};
    for (int n : KEYWORDS) {
        const std::string word = Text(n);
        EXPECT_TRUE(!word.empty() && word.size() <= KEYWORD_LIMIT && AllTypeable(word))
            << "keyword " << n << " \"" << word << "\"";
        EXPECT_FALSE(moves.count(word)) << "keyword " << n << " \"" << word << "\" is a move";
        for (const char* table : TABLE_WORDS) EXPECT_NE(word, table) << n;
        for (int other : KEYWORDS)
            if (other > n && !mayEqual.count({n, other})) {
                EXPECT_NE(word, Text(other)) << "keywords " << n << " and " << other;
            }
    }
}

// The words of a text: its runs of letters, digits and "-".
std::set<std::string> WordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string word;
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
    std::string help;
    for (int n : HELP_LINES_FROM_TOP) help += Text(n);
    const std::set<std::string> words = WordsOf(help);
    for (int n : KEYWORDS)
        if (n != HELP_KEYWORD) {
            EXPECT_TRUE(words.count(Text(n))) << "keyword " << n << " \"" << Text(n) << "\"";
        }
}

TEST_P(LanguageData, WordsThatTheProgramComparesByTheirFirstLetters) {
    EXPECT_EQ(Text(141)[0], 'c');
    EXPECT_NE(Text(74)[0], 'c');
    for (int n : {74, 141, 214, 215, 210}) EXPECT_TRUE(IsOneWord(Text(n))) << n;
    EXPECT_LE(Text(210).size(), static_cast<size_t>(KEYWORD_LIMIT));
    EXPECT_TRUE(AllTypeable(Text(210)));
    EXPECT_NE(Text(214)[0], Text(215)[0]);
    EXPECT_NE(Text(118)[0], ' ');
    EXPECT_NE(Text(118)[0], Text(119)[0]);
    for (int n : {92, 93, 3, 58, 80, 87, 88, 101, 224}) EXPECT_TRUE(IsOneRow(Text(n))) << n;
    EXPECT_EQ(Text(206).size(), 6u);
    EXPECT_TRUE(IsOneRow(Text(206)));
    // Editor keys: distinct from one another and from every piece letter.
    const std::string letters = Text(1).substr(1) + Text(2).substr(1);
    const char keys[] = {Text(28)[0], Text(29)[0], Text(136)[0]};
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(IsTypeable(keys[i])) << keys[i];
        EXPECT_EQ(letters.find(keys[i]), std::string::npos) << keys[i];
        for (int j = i + 1; j < 3; j++) EXPECT_NE(keys[i], keys[j]);
    }
}

TEST_P(LanguageData, FormatsTakeExactlyTheValuesTheProgramPasses) {
    std::set<int> formats;
    for (const FormatCase& c : FORMATS) {
        EXPECT_TRUE(MessageFormatFits(Message(c.number), c.signature)) << "message " << c.number;
        formats.insert(c.number);
    }
    for (int n : FORMATS_WITHOUT_VALUES) {
        EXPECT_TRUE(MessageFormatFits(Message(n), "")) << "message " << n;
        formats.insert(n);
    }
    // Whole texts stay free of '%', whether or not a caller formats them.
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (!formats.count(n)) {
            EXPECT_EQ(Text(n).find('%'), std::string::npos) << "message " << n;
        }
}

TEST_P(LanguageData, GameFilePlayersLineIsReadBackByWords) {
    for (bool computerIsBlack : {true, false}) {
        const char* black = Message(computerIsBlack ? 141 : 74);
        const char* white = Message(computerIsBlack ? 74 : 141);
        const std::string text = Formatted(37, black, white, 57);
        ASSERT_EQ(Lines(text).size(), 1u);
        ASSERT_EQ(text.back(), '\n');
        const std::string line = Lines(text)[0];
        EXPECT_NE(line[0], ' ');
        size_t word2 = SkipWord(line, 0);
        EXPECT_EQ(line[word2] == 'c', computerIsBlack);
        size_t word5 = SkipWord(line, SkipWord(line, SkipWord(line, word2)));
        EXPECT_EQ(NumberAt(line, word5), 57);
    }
}

// The loader counts bytes, so a letter outside ASCII before a place it
// reads counts twice.
TEST_P(LanguageData, GameFileCastlingLineIsReadBackByPosition) {
    constexpr size_t WHITE_WORD = 14;
    for (bool whiteCastled : {true, false}) {
        for (bool blackCastled : {true, false}) {
            const std::string text =
                Formatted(42, Message(whiteCastled ? 214 : 215), Message(blackCastled ? 214 : 215));
            ASSERT_EQ(Lines(text).size(), 1u);
            ASSERT_EQ(text.back(), '\n');
            const std::string line = Lines(text)[0];
            ASSERT_GT(line.size(), WHITE_WORD);
            EXPECT_EQ(line[WHITE_WORD] == Text(214)[0], whiteCastled);
            size_t blackWord = SkipWord(line, SkipWord(line, WHITE_WORD));
            ASSERT_LT(blackWord, line.size());
            EXPECT_EQ(line[blackWord] == Text(214)[0], blackCastled);
        }
    }
}

TEST_P(LanguageData, GameFileTimeControlLineIsReadBackByPosition) {
    constexpr size_t FIRST_VALUE = 11;
    constexpr size_t GAP = 14;
    const std::string text = Formatted(111, 1, 250);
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
    const std::string text = Formatted(117, 123456L, 17, 654321L, 23);
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 3u);
    const long expected[2][2] = {{123456, 17}, {654321, 23}};
    for (int side = 0; side < 2; side++) {
        const std::string& line = lines[side];
        size_t p = CLOCK_VALUE;
        while (p < line.size() && line[p] == ' ') p++;
        EXPECT_EQ(NumberAt(line, p), expected[side][0]) << line;
        EXPECT_EQ(NumberAt(line, SkipWord(line, SkipWord(line, p))), expected[side][1]) << line;
    }
}

TEST_P(LanguageData, GameFileMoveHeadingIsTwoLines) {
    ASSERT_EQ(Text(126).back(), '\n');
    EXPECT_EQ(Lines(Text(126)).size(), 2u);
}

TEST_P(LanguageData, TextsFitTheirPlacesOnTheScreen) {
    struct Room {
        std::string text;
        int width;
    };
    const Room rooms[] = {
        // Status line and panel rows.
        {Text(12), PANEL_WIDTH},
        {Text(32), PANEL_WIDTH}, {Text(48), PANEL_WIDTH}, {Text(55), PANEL_WIDTH},
        {Text(70), PANEL_WIDTH}, {Text(76), PANEL_WIDTH}, {Text(77), PANEL_WIDTH},
        {Text(85), PANEL_WIDTH}, {Text(98), PANEL_WIDTH}, {Text(107), PANEL_WIDTH},
        {Text(108), PANEL_WIDTH}, {Text(212), PANEL_WIDTH},
        {Text(223), PANEL_WIDTH}, {Text(28), PANEL_WIDTH}, {Text(29), PANEL_WIDTH},
        {Text(136), PANEL_WIDTH}, {Text(44), PANEL_WIDTH}, {Text(95), PANEL_WIDTH},
        {Formatted(53, 34, '&'), PANEL_WIDTH}, {Formatted(60, Message(119)), PANEL_WIDTH},
        {Formatted(60, Message(118)), PANEL_WIDTH},
        {Formatted(67, "1.00", "01"), PANEL_WIDTH}, {Formatted(81, 1500), PANEL_WIDTH},
        {Formatted(84, "e7e8q"), PANEL_WIDTH}, {Formatted(90, 9999999L, 999999L), PANEL_WIDTH},
        {Formatted(103, -1234, 5610, -123, 5610, -123), PANEL_WIDTH},
        {Formatted(104, -9999), PANEL_WIDTH}, {Formatted(213, 16000, 16000), PANEL_WIDTH},
        // Prompts, with room for the answer.
        {Text(31), PROMPT_WIDTH}, {Text(34), PROMPT_WIDTH}, {Text(35), PROMPT_WIDTH},
        {Text(63), PROMPT_WIDTH}, {Text(65), PROMPT_WIDTH}, {Text(82), PROMPT_WIDTH},
        {Text(114), PROMPT_WIDTH}, {Text(115), PROMPT_WIDTH}, {Text(121), PROMPT_WIDTH},
        {Text(142), PROMPT_WIDTH}, {Text(150), PROMPT_WIDTH}, {Text(163), PROMPT_WIDTH},
        {Text(208), PROMPT_WIDTH}, {Text(62), PROMPT_WIDTH},
        // Player labels, the editor prompt and the hint prefix.
        {Text(74), LABEL_WIDTH}, {Text(218), LABEL_WIDTH}, {Text(64), EDITOR_PROMPT_WIDTH},
        {Text(198), HINT_PREFIX_WIDTH},
        // Help screen texts at fixed places, with the longer word of each pair.
        {Formatted(47, Message(119)), HELP_LEFT_WIDTH}, {Formatted(47, Message(118)), HELP_LEFT_WIDTH},
        {Formatted(97, Message(118)), HELP_LEFT_WIDTH}, {Formatted(97, Message(119)), HELP_LEFT_WIDTH},
        {Formatted(79, 36000L), HELP_LEFT_WIDTH},
        {Formatted(59, Message(92)), HELP_LEFT_WIDTH}, {Formatted(59, Message(93)), HELP_LEFT_WIDTH},
        {Formatted(52, 34), HELP_RIGHT_WIDTH},
        {Formatted(100, Message(92)), HELP_RIGHT_WIDTH}, {Formatted(100, Message(93)), HELP_RIGHT_WIDTH},
        {Formatted(112, Message(92)), HELP_RIGHT_WIDTH}, {Formatted(112, Message(93)), HELP_RIGHT_WIDTH},
        {Text(73), HELP_RIGHT_WIDTH},
        {Formatted(110, Message(93), 60, 36000L, 100, 34), HELP_BOTTOM_WIDTH},
        {Formatted(110, Message(92), 60, 36000L, 100, 34), HELP_BOTTOM_WIDTH},
        // Level menu.
        {Text(41), MENU_TITLE_WIDTH},
    };
    for (const Room& room : rooms) {
        EXPECT_TRUE(IsOneRow(room.text)) << room.text;
        EXPECT_LE(Cells(room.text), static_cast<size_t>(room.width)) << room.text;
    }
    for (int n = 18; n <= 27; n++) {
        EXPECT_TRUE(IsOneRow(Text(n))) << n;
        EXPECT_LE(Cells(Text(n)), static_cast<size_t>(MENU_LINE_WIDTH)) << n;
    }
    for (const char* reason : {Message(58), Message(80), Message(87), Message(88), Message(101),
                               Message(224)})
        EXPECT_LE(Cells(Formatted(56, reason)), static_cast<size_t>(PANEL_WIDTH)) << reason;
}

TEST_P(LanguageData, HelpLinesFillTheTopRowsOneLineEach) {
    int rows = 1;  // the line of hyphens after the title
    for (int n : HELP_LINES_FROM_TOP) {
        for (const char* onOff : {Message(92), Message(93)}) {
            const std::string text = Formatted(n, onOff, 16000, 16000);
            ASSERT_EQ(text.back(), '\n') << n;
            for (const std::string& line : Lines(text))
                EXPECT_LT(Cells(line), static_cast<size_t>(SCREEN_COLUMNS)) << n << ": " << line;
        }
        rows += static_cast<int>(Lines(Text(n)).size());
    }
    EXPECT_LE(rows, HELP_TOP_ROWS);
}

// --- A game typed in the language, saved and loaded back ----------------------

// The user types both sides' moves, as in force mode.
bool TypeMove(const std::string& word) {
    int16_t move = 0;
    if (ParseUserMove(word.c_str(), MOVE_INPUT_PLAY, &move) == 0) return false;
    computerColor = opponentColor;
    opponentColor ^= 1;
    return true;
}

TEST_P(LanguageData, AGameTypedWithTheLanguagesLettersIsSavedAndLoadedBack) {
    StartInterfaceTest();  // loads the first language on its first call
    LoadTestLanguage(GetParam().c_str());
    saveFileName[0] = '\0';
    const std::string knight = Letter(2, KNIGHT);
    const std::string bishop = Letter(2, BISHOP);
    // 1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.O-O Nf6 5.d4 exd4 6.Nxd4
    for (const std::string& word : {std::string("e4"), std::string("e5"), knight + "f3", knight + "c6",
                                    bishop + "c4", bishop + "c5", Text(5), knight + "f6",
                                    std::string("d4"), std::string("ed"), knight + "d4"})
        ASSERT_TRUE(TypeMove(word)) << word << ": " << StatusLine();
    ASSERT_EQ(gameCount, 11);
    int16_t savedBoard[64], savedColor[64], savedMoveCount[64];
    std::memcpy(savedBoard, board, sizeof board);
    std::memcpy(savedColor, color, sizeof color);
    std::memcpy(savedMoveCount, squareMoveCount, sizeof squareMoveCount);
    GameRecordEntry entries[GAME_RECORD_SIZE];
    std::memcpy(entries, gameRecord, sizeof entries);
    const int16_t savedComputer = computerColor;

    platform::PushText("language.sav\n");
    SaveGame();
    EXPECT_EQ(StatusLine(), CellBytes(Message(70)));
    StartInterfaceTest();
    platform::PushText("language.sav\n");
    LoadGame();

    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(board[s], savedBoard[s]) << "square " << s;
        EXPECT_EQ(color[s], savedColor[s]) << "square " << s;
        EXPECT_EQ(squareMoveCount[s], savedMoveCount[s]) << "square " << s;
    }
    EXPECT_EQ(hasCastled[WHITE], 1);
    EXPECT_EQ(hasCastled[BLACK], 0);
    EXPECT_EQ(computerColor, savedComputer);
    ASSERT_EQ(gameCount, 11);
    for (int i = 1; i <= gameCount; i++) {
        EXPECT_EQ(gameRecord[i].move, entries[i].move) << "ply " << i;
        EXPECT_EQ(gameRecord[i].flags, entries[i].flags) << "ply " << i;
        EXPECT_EQ(gameRecord[i].capturedKind, entries[i].capturedKind) << "ply " << i;
        EXPECT_EQ(gameRecord[i].capturedColor, entries[i].capturedColor) << "ply " << i;
    }
}

}  // namespace
