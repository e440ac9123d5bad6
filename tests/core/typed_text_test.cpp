// Words and numbers in typed text.
#include "core/typed_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(FirstWord, CopiesTheWordAfterBlanksAndGivesTheRest) {
    const struct {
        const char* text;
        int size;
        const char* word;
        const char* rest;
    } cases[] = {
        {"e2e4", 80, "e2e4", ""},
        {"  setclock 300 20", 80, "setclock", " 300 20"},
        {"\tyes\tmore", 80, "yes", "\tmore"},
        {"   ", 80, "", ""},
        {"", 80, "", ""},
        // A word longer than the room is cut, and the rest starts after all of it.
        {"abcdef gh", 4, "abc", " gh"},
        {"abc", 1, "", ""},
    };
    for (const auto& c : cases) {
        // The filler shows that a word is written even when the text holds none: blanks alone must
        // leave an empty string here, not "untouched".
        char word[80] = "untouched";
        // The size counts the terminator, so room for 4 keeps "abc" of "abcdef", and room for 1
        // holds the terminator alone.
        const char* rest = FirstWord(c.text, word, c.size);
        EXPECT_STREQ(word, c.word) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
    }
}

TEST(FirstWord, NoRoomWritesNothing) {
    char word[4] = "xyz";
    // With size 0 not even a terminator may be written, yet the word is still skipped in the text.
    EXPECT_STREQ(FirstWord("abc def", word, 0), " def");
    EXPECT_STREQ(word, "xyz");
}

TEST(ParseNumber, ReadsTheLeadingNumberHeldInItsRange) {
    const struct {
        const char* text;
        long long low, high;
        bool found;
        long long value;
        const char* rest;
    } cases[] = {
        {"42", 0, 100, true, 42, ""},
        {"  -7 moves", -10, 10, true, -7, " moves"},
        {"+5x", 0, 10, true, 5, "x"},
        {"250", 0, 100, true, 100, ""},
        {"-3", 0, 100, true, 0, ""},
        {"99999999999999999999999", 0, 6, true, 6, ""},
        {"-99999999999999999999999", -6, 6, true, -6, ""},
        {"x12", 0, 100, false, 1234, "x12"},
        {"", 0, 100, false, 1234, ""},
        {"-", 0, 100, false, 1234, "-"},
    };
    for (const auto& c : cases) {
        // 1234 lies outside every range in the table, so finding it afterwards proves that a
        // failed parse left the value alone.
        long long value = 1234;
        const char* end = c.text;
        EXPECT_EQ(ParseNumber(c.text, c.low, c.high, value, &end), c.found) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_STREQ(end, c.rest) << c.text;
    }
}

TEST(ParseNumber, IntoAnIntHeldAtTheEndsOfItsRange) {
    int32_t value = 0;
    // 3000000000 fits a long long but not an int32_t, so it must be held at the limit, not wrapped
    // to a negative number.
    EXPECT_TRUE(ParseNumber("3000000000", value));
    EXPECT_EQ(value, INT32_MAX);
    EXPECT_TRUE(ParseNumber("-3000000000", value));
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_TRUE(ParseNumber(" 30000 20", value));
    EXPECT_EQ(value, 30000);
    EXPECT_FALSE(ParseNumber("none", value));
    // The failed parse keeps the 30000 of the call before.
    EXPECT_EQ(value, 30000);
}

}  // namespace

TEST(ReplaceControlCharacters, ShowsEveryControlCharacterAsAQuestionMark) {
    char text[] = "a\x1b[2J\t\r\n\x7f\x01 ~\xC3\xA9";
    // The length leaves out the terminator, itself a control character. The two bytes of the UTF-8
    // letter must stay, though they are negative where char is signed.
    ReplaceControlCharacters(text, sizeof text - 1);
    EXPECT_STREQ(text, "a?[2J????? ~\xC3\xA9");
}
