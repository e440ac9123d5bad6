// A move's texts in their four forms, with the loaded language's letters.
#include "board/move_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_state.h"
#include "core/language.h"
#include "search/search.h"
#include "tests/ui/screen_reading.h"

namespace {

const char* const PROMOTION_FEN = "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1";
const char* const PAWN_CAPTURE_FEN = "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1";
const char* const CASTLING_FEN = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";

// One move with the four texts expected for it, indexed as in MoveTexts.
struct FormatCase {
    const char* fen;
    const char* from;
    const char* to;
    int16_t flags;
    const char* forms[4];  // null: the castling word of the expected message
    // Used for forms 1 and 2 only, hence the index form - 1 in the loop. The castling words depend
    // on the loaded language, so they are looked up at run time and not spelled out here.
    Msg castleMessages[2];
};

class MoveText : public testing::Test {
protected:
    void SetUp() override { StartInterfaceTest(); }
};

// Form 0 is the coordinate text. Forms 2 and 3 name the origin of a piece move by rank and by file
// (N1f3, Ngf3); form 3 stays empty for pawns, and castling fills it as a king move, Keg1.
TEST_F(MoveText, FormatMoveWritesTheFourFormsIntoTheCallersTexts) {
    const FormatCase cases[] = {
        {START_FEN, "e2", "e4", 0, {"e2e4", "e4", "e4", ""}, {}},
        {START_FEN, "g1", "f3", 0, {"g1f3", "Nf3", "N1f3", "Ngf3"}, {}},
        {PAWN_CAPTURE_FEN, "e4", "d5", MOVE_CAPTURE, {"e4d5", "ed", "ed5", ""}, {}},
        {PROMOTION_FEN, "e7", "e8", MOVE_PROMOTION | QUEEN, {"e7e8q", "e8q", "e8q", ""}, {}},
        {PROMOTION_FEN, "e7", "d8", MOVE_PROMOTION | MOVE_CAPTURE | KNIGHT, {"e7d8n", "edn", "ed8n", ""}, {}},
        {PROMOTION_FEN, "e7", "e8", 0, {"e7e8", "e8", "e8", ""}, {}},
        {CASTLING_FEN,
         "e1",
         "g1",
         MOVE_CASTLE,
         {"e1g1", nullptr, nullptr, "Keg1"},
         {MSG_CASTLE_H_SIDE_SHORT_FORM, MSG_CASTLE_H_SIDE_LONG_FORM}},
        {CASTLING_FEN,
         "e1",
         "c1",
         MOVE_CASTLE,
         {"e1c1", nullptr, nullptr, "Kec1"},
         {MSG_CASTLE_A_SIDE_SHORT_FORM, MSG_CASTLE_A_SIDE_LONG_FORM}},
    };
    for (const FormatCase& c : cases) {
        StartInterfaceTest(c.fen);
        // A marker in the global texts: FormatMove must write to its argument alone and leave this
        // one as it was.
        std::strcpy(moveTexts[0], "kept");
        MoveTexts texts;
        FormatMove(game, Sq(c.from), Sq(c.to), c.flags, texts);
        for (int form = 0; form < 4; form++) {
            std::string expected = c.forms[form] ? c.forms[form] : Message(c.castleMessages[form - 1]);
            EXPECT_EQ(texts[form], expected) << c.from << c.to << " form " << form;
        }
        EXPECT_STREQ(moveTexts[0], "kept");  // the game's move texts are the caller's to write
    }
}

TEST_F(MoveText, FormatMoveOfNoMoveLeavesEveryTextEmpty) {
    MoveTexts texts;
    // Fills the texts first, so the second call has to clear them. From and to both 0 stand for no
    // move.
    FormatMove(game, Sq("e2"), Sq("e4"), 0, texts);
    FormatMove(game, 0, 0, 0, texts);
    for (const auto& text : texts) EXPECT_STREQ(text, "");
}

}  // namespace
