// The English language file: every message the program uses is there, and
// the texts keep the rules that the loaders, the parsers and the screen
// layout rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "driver/language.h"
#include "tests/support/test_support.h"

namespace {

// Message numbers of the typed command words. KeywordsAreDistinctWordsThatHideNoMoveOrView runs
// its checks over this list alone, so a new command word is compared with moves, castling words
// and the other keywords only once its number stands here. The order is free, because pairs are
// compared by number and not by position.
const int KEYWORDS[] = {30,  33,  38,  39,  43,  129, 131, 132, 133, 134, 135, 143, 145, 148, 151, 152,
                        154, 156, 157, 160, 162, 164, 165, 166, 168, 169, 171, 172, 178,
                        179, 180, 182, 183, 184, 185, 186, 189, 191, 193, 195, 196, 197,
                        201, 203, 207, 209, 216, 217, 221};

const char* const TABLE_WORDS[] = {"Mwpawn",   "Mbpawn",   "Mwknight",
                                   "Mbknight", "Mwbishop", "Mbbishop"};

// Messages that get values, with the argument types the program passes.
struct FormatCase {
    int number;
    // One letter per value, in the order of the arguments: i for an int, l for a long, s for a
    // string. Message 110 has "silii", which matches the call below that passes a string, 60,
    // 36000L, 100 and 34.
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

// Seventeen messages that share the top of the help screen. The row count below adds up their
// lines, so a message added to that part of the screen must be added here too.
const int HELP_LINES_FROM_TOP[] = {40,  158, 86,  128, 173, 174, 130, 170, 200,
                                   153, 194, 202, 149, 177, 188, 181, 144};
constexpr int HELP_TOP_ROWS = 19;  // rows 1-19; the row after the title holds hyphens
constexpr int SCREEN_COLUMNS = 80;
// Columns 43 to 80 of an 80-column row leave 80 - 42 = 38 characters.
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

class LanguageData : public testing::Test {
protected:
    void SetUp() override { LoadTestLanguage(); }
};

// The std::string result lets callers write Text(n)[0] even for a missing or empty message: index
// 0 then yields the terminating '\0'. Calling back() has no such allowance and needs a text with
// at least one character.
std::string Text(int n) { return Message(n); }

// The cast is needed because isalnum is undefined for negative values, which a plain char above
// 127 can have.
bool IsTypeable(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }
// An empty text passes, since all_of is true for an empty range. Callers that need a real word
// must test for emptiness as well.
bool AllTypeable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), IsTypeable);
}
// Unlike IsOneRow, this refuses an empty text.
bool IsOneWord(const std::string& text) {
    return !text.empty() && text.find_first_of(" \t\n") == std::string::npos;
}
bool IsOneRow(const std::string& text) { return text.find('\n') == std::string::npos; }

// The argument types count as much as the values. A text that does not fit them comes back with
// its conversions still in it, so a message that takes a long must be given 36000L and not 36000.
template <typename... Args>
std::string Formatted(int n, Args... args) {
    char out[512];
    FormatMessage(out, sizeof out, n, args...);
    return out;
}

// Splits at each '\n' and drops it. A newline at the very end opens no further line, so "a\nb\n"
// gives two lines, while "a\n\n" gives "a" and an empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // Keeps a last line that has no newline, so a text without one still counts as a line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The game-file loader's scanning: to the next blank, then over all blanks.
size_t SkipWord(const std::string& line, size_t p) {
    while (p < line.size() && line[p] != ' ') p++;
    while (p < line.size() && line[p] == ' ') p++;
    // When no further word follows, p is line.size(). Nested calls therefore stop at the end, and
    // callers compare the result with the size or pass it to NumberAt, which checks it.
    return p;
}
// Past the end of the line the result is -12345, a value that no test expects, so a missing field
// fails the comparison. Otherwise strtol skips leading blanks and stops at the first character
// that is not a digit; text without a number gives 0.
long NumberAt(const std::string& line, size_t p) {
    return p < line.size() ? std::strtol(line.c_str() + p, nullptr, 10) : -12345;
}

// Every text form a move can take, as a pattern built from the letter tables.
std::regex MoveForms() {
    // Builds a bracket set from characters first to last of message n; for message 3 and 0 to 7
    // this is "[abcdefgh]". MessageChar gives a blank past the end of a text, so a table that is
    // too short puts a blank into the set instead of failing here.
    auto letters = [](int n, int first, int last) {
        std::string set = "[";
        for (int i = first; i <= last; i++) set += MessageChar(n, i);
        return set + "]";
    };
    const std::string file = letters(3, 0, 7);
    const std::string rank = letters(4, 0, 7);
    // Starts at index 2 to leave out the blank at 0 and the pawn letter at 1. Pawn moves are
    // written without a letter, so "Pe4" must not match.
    const std::string piece = letters(2, 2, 6);
    const std::string promotion = letters(1, 2, 5) + "?";
    const std::string coordinate = file + rank + file + rank + promotion;
    // A pawn move is a target square (e4), two files (ed), or two files and a rank (ed5). Each may
    // end in a promotion letter, as in e8q, edq and ed8q.
    const std::string pawn = "(" + file + rank + "|" + file + file + "|" + file + file + rank +
                             ")" + promotion;
    // After the piece letter comes the target square, with an optional rank or file of origin
    // before it: Nf3, N1f3, Ngf3.
    const std::string pieceForms =
        piece + "(" + file + rank + "|" + rank + file + rank + "|" + file + file + rank + ")";
    return std::regex(coordinate + "|" + pawn + "|" + pieceForms);
}

TEST_F(LanguageData, SuppliesEveryMessageTheProgramUses) {
    for (int n : REQUIRED_MESSAGES) {
        // The table is read directly because Message turns a missing entry into an empty text.
        // Together the two checks tell an absent message, which fails both, from an entry with
        // nothing between its braces, which fails only the second.
        EXPECT_NE(messageTable[n], nullptr) << "message " << n;
        EXPECT_NE(Text(n), "") << "message " << n;
    }
}

// The English file holds exactly the program's messages, so a message that
// the code comes to use and the file gains must also join the table that
// start-up checks.
TEST_F(LanguageData, HoldsNoMessageThatTheRequiredTableLacks) {
    const std::set<int> required(std::begin(REQUIRED_MESSAGES), std::end(REQUIRED_MESSAGES));
    for (int n = 0; n < MESSAGE_COUNT; n++)
        if (messageTable[n] != nullptr) {
            // This is the reverse of the test above: together they make the table and the language
            // file hold the same set of numbers.
            EXPECT_TRUE(required.count(n)) << "message " << n << " is not in REQUIRED_MESSAGES";
        }
    EXPECT_TRUE(std::is_sorted(std::begin(REQUIRED_MESSAGES), std::end(REQUIRED_MESSAGES)));
}

TEST_F(LanguageData, LetterTablesFitTheNotationAndTheFileLoaders) {
    const std::string promotions = Text(1);
    const std::string pieces = Text(2);
    // These sizes are asserted, not merely expected, because the loops below index both tables up
    // to 6.
    ASSERT_EQ(promotions.size(), 7u);
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(Text(3), "abcdefgh");
    EXPECT_EQ(Text(4), "12345678");
    EXPECT_GE(Text(9).size(), 4u);
    EXPECT_EQ(pieces[0], ' ');
    EXPECT_EQ(pieces[1], 'P');
    std::set<char> seen;
    for (int kind = 1; kind <= 6; kind++) {
        for (char letter : {promotions[kind], pieces[kind]}) {
            // One set serves both tables, so all twelve letters must differ from one another. Case
            // counts: 'N' and 'n' are two letters here.
            EXPECT_TRUE(seen.insert(letter).second) << "letter " << letter << " used twice";
            EXPECT_NE(letter, '.');
            EXPECT_NE(letter, ' ');
            EXPECT_TRUE(IsTypeable(letter)) << letter;
        }
        if (kind != 1) {
            EXPECT_NE(pieces[kind], 'P');
        }
    }
    for (int kind = 2; kind <= 5; kind++) EXPECT_NE(promotions[kind], 'o');
    // The first two characters stand for white, the rest for black. The search starts at index 2
    // and looks for either white letter, so "WwBb" would pass and "WwBW" would fail.
    const std::string colours = Text(9);
    EXPECT_EQ(colours.find_first_of(colours.substr(0, 2), 2), std::string::npos)
        << "a white colour letter is also a black one";
}

TEST_F(LanguageData, CastlingWordsAreDistinctTypeableAndShort) {
    for (int n : {5, 6, 7, 8}) {
        EXPECT_LE(Text(n).size(), static_cast<size_t>(CASTLING_WORD_LIMIT)) << n;
        EXPECT_TRUE(!Text(n).empty() && AllTypeable(Text(n))) << n;
    }
    // Only king side against queen side must differ. Messages 5 and 7 may be the same word, and so
    // may 6 and 8.
    for (int kingSide : {5, 7})
        for (int queenSide : {6, 8}) EXPECT_NE(Text(kingSide), Text(queenSide));
}

TEST_F(LanguageData, KeywordsAreDistinctWordsThatHideNoMoveOrView) {
    const std::regex moveForm = MoveForms();
    // Pairs that may share one word. The lower number must come first, because the loop below
    // looks up {n, other} only when other is greater than n; a pair written the other way round
    // would excuse nothing.
    std::set<std::pair<int, int>> mayEqual = {{180, 216}, {154, 191}, {169, 217}};
    for (int n : KEYWORDS) {
        const std::string word = Text(n);
        EXPECT_TRUE(!word.empty() && word.size() <= KEYWORD_LIMIT && AllTypeable(word))
            << "keyword " << n << " \"" << word << "\"";
        // Short words are the ones at risk: any two letters from a to h, such as "ab", already
        // read as a pawn capture.
        EXPECT_FALSE(std::regex_match(word, moveForm)) << "keyword " << n << " looks like a move";
        for (int castling : {5, 6, 7, 8}) EXPECT_NE(word, Text(castling)) << n;
        for (const char* table : TABLE_WORDS) EXPECT_NE(word, table) << n;
        for (int other : KEYWORDS)
            if (other > n && !mayEqual.count({n, other})) {
                EXPECT_NE(word, Text(other)) << "keywords " << n << " and " << other;
            }
    }
}

TEST_F(LanguageData, TheMoveFormPatternRecognisesMoves) {
    const std::regex moveForm = MoveForms();
    for (const char* move : {"e2e4", "e7e8q", "e4", "ed", "ed5", "e8q", "edq", "ed8q", "Nf3",
                             "N1f3", "Ngf3", "Kd1"})
        EXPECT_TRUE(std::regex_match(move, moveForm)) << move;
    // Near misses: "ab9" and "e9" name a rank beyond 8, "Pe4" uses the pawn letter, and the 'o' in
    // "go" is neither a file nor a rank.
    for (const char* word : {"beta", "go", "ab9", "Pe4", "e9"})
        EXPECT_FALSE(std::regex_match(word, moveForm)) << word;
}

TEST_F(LanguageData, WordsThatTheProgramComparesByTheirFirstLetters) {
    // The players line of a game file is read back by testing whether its second word starts with
    // 'c'. Message 141 must therefore start with that letter and message 74 must not.
    EXPECT_EQ(Text(141)[0], 'c');
    EXPECT_NE(Text(74)[0], 'c');
    for (int n : {74, 141, 214, 215, 210}) EXPECT_TRUE(IsOneWord(Text(n))) << n;
    EXPECT_LE(Text(210).size(), static_cast<size_t>(KEYWORD_LIMIT));
    // The castling line of a game file is told apart by this first letter alone.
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
        EXPECT_EQ(letters.find(keys[i]), std::string::npos) << keys[i];
        for (int j = i + 1; j < 3; j++) EXPECT_NE(keys[i], keys[j]);
    }
}

TEST_F(LanguageData, FormatsTakeExactlyTheValuesTheProgramPasses) {
    std::set<int> formats;
    for (const FormatCase& c : FORMATS) {
        EXPECT_TRUE(MessageFormatFits(Message(c.number), c.signature)) << "message " << c.number;
        // Remembers each number that may hold a '%'. The last loop demands that all others have
        // none, so a message that gains a conversion fails until it is listed in FORMATS with its
        // signature.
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

TEST_F(LanguageData, GameFilePlayersLineIsReadBackByWords) {
    for (bool computerIsBlack : {true, false}) {
        const char* black = Message(computerIsBlack ? 141 : 74);
        const char* white = Message(computerIsBlack ? 74 : 141);
        const std::string text = Formatted(37, black, white, 57);
        ASSERT_EQ(Lines(text).size(), 1u);
        ASSERT_EQ(text.back(), '\n');
        const std::string line = Lines(text)[0];
        // A leading blank would make the first SkipWord stop at word one instead of word two and
        // shift every later position.
        EXPECT_NE(line[0], ' ');
        size_t word2 = SkipWord(line, 0);
        EXPECT_EQ(line[word2] == 'c', computerIsBlack);
        // Three more skips lead from word two to word five. This works only while both player
        // names are single words, which is why 74 and 141 are tested with IsOneWord.
        size_t word5 = SkipWord(line, SkipWord(line, SkipWord(line, word2)));
        EXPECT_EQ(NumberAt(line, word5), 57);
    }
}

TEST_F(LanguageData, GameFileCastlingLineIsReadBackByPosition) {
    // Offset, counted from 0, at which white's word must start; a longer or shorter label before
    // it breaks the reading.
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
            // The first skip passes white's word and the second passes one word after it, so
            // exactly one word may stand between the two values.
            size_t blackWord = SkipWord(line, SkipWord(line, WHITE_WORD));
            ASSERT_LT(blackWord, line.size());
            EXPECT_EQ(line[blackWord] == Text(214)[0], blackCastled);
        }
    }
}

TEST_F(LanguageData, GameFileTimeControlLineIsReadBackByPosition) {
    constexpr size_t FIRST_VALUE = 11;
    // Distance from the start of the word after the first value to the second value. Leading
    // blanks there do no harm, but a text one column too short would make 250 read as 50.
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

TEST_F(LanguageData, GameFileClockLinesAreReadBackByPosition) {
    constexpr size_t CLOCK_VALUE = 11;
    // Four different values, so that a swapped side or field shows up. The third line of the text
    // is counted but its content is not read.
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
        // From the clock value, one skip reaches the next word and a second skip reaches the int
        // that belongs to the same side.
        EXPECT_EQ(NumberAt(line, SkipWord(line, SkipWord(line, p))), expected[side][1]) << line;
    }
}

TEST_F(LanguageData, GameFileMoveHeadingIsTwoLines) {
    ASSERT_EQ(Text(126).back(), '\n');
    EXPECT_EQ(Lines(Text(126)).size(), 2u);
}

TEST_F(LanguageData, TextsFitTheirPlacesOnTheScreen) {
    struct Room {
        std::string text;
        int width;
    };
    // Formatted entries use long sample values, because the text grows with them: 9999999L alone
    // takes seven of the 38 panel columns.
    const Room rooms[] = {
        // Status line and panel rows.
        {Text(32), PANEL_WIDTH}, {Text(48), PANEL_WIDTH}, {Text(55), PANEL_WIDTH},
        {Text(70), PANEL_WIDTH}, {Text(76), PANEL_WIDTH}, {Text(77), PANEL_WIDTH},
        {Text(85), PANEL_WIDTH}, {Text(98), PANEL_WIDTH}, {Text(107), PANEL_WIDTH},
        {Text(108), PANEL_WIDTH}, {Text(212), PANEL_WIDTH},
        {Text(223), PANEL_WIDTH}, {Text(28), PANEL_WIDTH}, {Text(29), PANEL_WIDTH},
        {Text(136), PANEL_WIDTH}, {Text(44), PANEL_WIDTH}, {Text(95), PANEL_WIDTH},
        {Formatted(53, 34, '&'), PANEL_WIDTH}, {Formatted(60, Message(119)), PANEL_WIDTH},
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
        // Help screen texts at fixed places.
        {Formatted(47, Message(119)), HELP_LEFT_WIDTH},
        {Formatted(97, Message(118)), HELP_LEFT_WIDTH},
        {Formatted(79, 36000L), HELP_LEFT_WIDTH}, {Formatted(59, Message(93)), HELP_LEFT_WIDTH},
        {Formatted(52, 34), HELP_RIGHT_WIDTH}, {Formatted(100, Message(93)), HELP_RIGHT_WIDTH},
        {Formatted(112, Message(93)), HELP_RIGHT_WIDTH}, {Text(73), HELP_RIGHT_WIDTH},
        {Formatted(110, Message(93), 60, 36000L, 100, 34), HELP_BOTTOM_WIDTH},
        // Level menu.
        {Text(41), MENU_TITLE_WIDTH},
    };
    for (const Room& room : rooms) {
        EXPECT_TRUE(IsOneRow(room.text)) << room.text;
        EXPECT_LE(room.text.size(), static_cast<size_t>(room.width)) << room.text;
    }
    for (int n = 18; n <= 27; n++) {
        EXPECT_TRUE(IsOneRow(Text(n))) << n;
        EXPECT_LE(Text(n).size(), static_cast<size_t>(MENU_LINE_WIDTH)) << n;
    }
    // Each of these reasons is put into message 56, so the limit applies to the finished sentence
    // and not to the reason alone.
    for (const char* reason : {Message(58), Message(80), Message(87), Message(88), Message(101),
                               Message(224)})
        EXPECT_LE(Formatted(56, reason).size(), static_cast<size_t>(PANEL_WIDTH)) << reason;
}

TEST_F(LanguageData, HelpLinesFillTheTopRowsOneLineEach) {
    int rows = 1;  // the line of hyphens after the title
    for (int n : HELP_LINES_FROM_TOP) {
        const std::string text = Formatted(n, Message(93), 16000, 16000);
        ASSERT_EQ(text.back(), '\n') << n;
        for (const std::string& line : Lines(text)) {
            // Strictly less than 80: a line may have 79 characters at most, which leaves the last
            // column free.
            EXPECT_LT(line.size(), static_cast<size_t>(SCREEN_COLUMNS)) << n;
            rows++;
        }
    }
    // The hyphens and seventeen single lines make 18 rows, so just one more line fits before the
    // limit of 19 is passed.
    EXPECT_LE(rows, HELP_TOP_ROWS);
}

}  // namespace
