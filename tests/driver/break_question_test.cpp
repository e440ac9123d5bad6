// The break question asked over a prompt: after any answer but the quit
// word the screen stands as it was, so that the user sees where they are.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/board_display.h"
#include "display/screen.h"
#include "driver/program.h"
#include "platform/platform.h"
#include "tests/ui/screen_reading.h"
#include "ui/editing.h"
#include "ui/game_files.h"
#include "ui/level_menu.h"

namespace {

// Every row of the screen and the cursor.
struct ScreenShot {
    std::vector<std::string> rows;
    int column = 0;
    int row = 0;
};

ScreenShot TakeScreenShot() {
    ScreenShot shot;
    for (int row = 0; row < platform::ROWS; row++) shot.rows.push_back(platform::RowText(row));
    platform::GetCursor(shot.column, shot.row);
    return shot;
}

void ExpectSameScreen(const ScreenShot& seen, const ScreenShot& expected, const std::string& what) {
    for (int row = 0; row < platform::ROWS; row++)
        EXPECT_EQ(seen.rows[row], expected.rows[row]) << what << ", row " << row + 1;
    EXPECT_EQ(seen.column, expected.column) << what;
    EXPECT_EQ(seen.row, expected.row) << what;
}

class BreakQuestion : public testing::Test {
protected:
    void SetUp() override {
        StartInterfaceTest();
        InstallBreakHandler();
    }
    void TearDown() override {
        platform::ClearKeys();
        platform::SetBreakCallback(nullptr);
    }

    // The screen once the prompt has read every key pushed (the program
    // then ends, as at the end of input).
    static ScreenShot ScreenAfterKeys(const std::function<void()>& prompt) {
        EXPECT_THROW(prompt(), platform::ProgramExit);
        return TakeScreenShot();
    }
};

void AskSaveFileName() {
    char name[80];
    AskFileName(MSG_DEFAULT_GAME_FILE, name);
}

// The level menu, the file-name prompt with an answer begun, and the board
// editor, each interrupted by a break that is answered no: every row and the
// cursor are as without the break.
TEST_F(BreakQuestion, AnsweredNoItLeavesThePromptAsItWas) {
    struct Case {
        const char* name;
        std::function<void()> prompt;
        const char* typedBefore;
    };
    const Case cases[] = {
        {"level menu", SelectLevel, ""},
        {"file name", AskSaveFileName, "abc"},
        {"board editor", EditBoard, "Ke"},
    };
    for (const Case& c : cases) {
        StartInterfaceTest();
        FullRedraw();
        platform::PushText(c.typedBefore);
        const ScreenShot expected = ScreenAfterKeys(c.prompt);

        StartInterfaceTest();
        FullRedraw();
        platform::PushText(c.typedBefore);
        platform::PushBreak();
        platform::PushText("no\n");
        ExpectSameScreen(ScreenAfterKeys(c.prompt), expected, c.name);
    }
}

// The answer begun before the question goes on after it.
TEST_F(BreakQuestion, TheAnswerTypedBeforeItGoesOn) {
    platform::PushText("abc");
    platform::PushBreak();
    platform::PushText("no\ndef\n");
    char name[80];
    ASSERT_TRUE(AskFileName(MSG_DEFAULT_GAME_FILE, name));
    EXPECT_STREQ(name, "abcdef");
}

// A long status text (a FEN) under the question is still replaced whole by
// the next status text.
TEST_F(BreakQuestion, ALongStatusTextUnderItIsStillReplacedWhole) {
    for (int row = 6; row <= 7; row++) {
        GotoXY(43, row);
        ScreenPuts("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/");
    }
    NoteLongStatusText(2);
    platform::PushBreak();
    platform::PushText("no\nx");
    EXPECT_EQ(platform::ReadKey() & 0xFF, 'x');
    EXPECT_EQ(RowFrom(43, 7), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/");
    ShowMessage(Message(MSG_MOVE_NOT_ACCEPTED));
    EXPECT_EQ(StatusLine(), Message(MSG_MOVE_NOT_ACCEPTED));
    EXPECT_EQ(RowFrom(43, 7), "");
}

}  // namespace
