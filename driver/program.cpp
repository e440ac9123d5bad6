// Program entry: the start-up sequence with the first game, the main loop
// and the end of the run.
#include "driver/program.h"

#include <cstdio>

#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "display/board_display.h"
#include "display/screen.h"
#include "driver/command_line.h"
#include "eval/evaluation.h"
#include "platform/platform.h"
#include "search/hash_file.h"
#include "search/search.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "ui/commands.h"
#include "ui/level_menu.h"
#include "ui/new_game.h"

int16_t optionNoPonder = 1;
int16_t optionHash = 1;
bool optionBoardColors = false;

namespace {

constexpr uint16_t LOW_16_BITS = 0xFFFF;

// The engine's tables; the transposition table's halves are allocated once,
// for the size the command line chose.
void StartEngineTablesOrExit() {
    if (StartEngineTables(game)) return;
    platform::RestoreTerminal();
    std::fprintf(stderr, "Not enough memory for a transposition table of %ld entries\n",
                 static_cast<long>(transTableSize));
    std::fflush(stderr);
    platform::Exit(1);
}

// The first game: a new game, then the clocks of the time control that the
// command line gave or the level menu chose, the whole board, and the book.
void StartFirstGame() {
    NewGame();
    KeepTimeControl();
    if (timeControlOn) {
        SetTimeControl(game);
    } else if (fixedMoveTime == 0) {
        SelectLevel();
    }
    UpdateDisplay(0, 0, 1, 0);
    LoadOpeningBook(game);
}

void StartUp(int argc, char** argv) {
    // The screen shows what the engine reports.
    InstallScreenReports();
    // Seed the generator from the calendar clock.
    startupSeed = static_cast<int16_t>(platform::CalendarSeconds() & LOW_16_BITS);
    SeedRandom(game, static_cast<uint16_t>(startupSeed));
    // The language choice and the language file, which must hold every
    // text the program uses.
    int firstOption = 1;
    const char* languageCode = ReadLanguageChoice(argc, argv, firstOption);
    LoadLanguageFile(languageCode);
    RequireProgramMessages(languageCode);
    platform::SetSizeNotice(Message(MSG_ENLARGE_TERMINAL));
    // The colour names refer to their messages.
    colorNames[WHITE] = Message(MSG_WHITE_NAME);
    colorNames[BLACK] = Message(MSG_BLACK_NAME);
    // Options, table sizes and time control; errors end the program on the
    // plain console.
    ReadOptionsAndTimeControl(argc, argv, firstOption);
    platform::StartTerminal();
    // Where the terminal shows no colours the board stays shaded (the help
    // screen says why).
    SetBoardColors(optionBoardColors);
    // Break handling and the engine's tables.
    InstallBreakHandler();
    StartEngineTablesOrExit();
    // The first game, then the options that it would otherwise reset.
    StartFirstGame();
    flags.ponderOff = optionNoPonder;
    flags.ttEnabled = optionHash;
    if (lazyMarginGiven) lazyEvalMargin = lazyMarginValue;
    // The hash file, when there is one; a book that could not be read is
    // named last, so that the status line keeps it.
    OpenHashFile();
    ReportUnreadableBook();
}

// Whatever asked the computer to move, it plays the colour on move, and the
// user the other one.
void ComputerTakesColorOnMove() {
    const int16_t onMove = ColorOnMove(game);
    if (computerColor == onMove) return;
    computerColor = onMove;
    opponentColor = static_cast<int16_t>(onMove ^ 1);
    ShowPlayers();
}

}  // namespace

void PlayOneRound() {
    // While the computer plays both sides, each of its moves gets its own
    // time: without a time control the clock is not started again after a
    // move, and the next search would start with the last one's time spent.
    const bool computerPlaysBoth = flags.bothSides && !flags.gameOver;
    if (computerPlaysBoth) {
        UpdateElapsedTime(game, 1);
        SelectMove(game, ColorOnMove(game), SEARCH_PLAY);  // the user's side
    } else {
        ReadCommand();
    }
    if (!flags.quitRequested && !flags.gameOver && !flags.forceMode) {
        ComputerTakesColorOnMove();
        if (computerPlaysBoth) UpdateElapsedTime(game, 1);
        SelectMove(game, computerColor, SEARCH_PLAY);
    }
}

int RunProgram(int argc, char** argv) {
    StartUp(argc, argv);
    while (!flags.quitRequested) PlayOneRound();
    if (hashFile != nullptr) CloseHashFile();
    ExitProgram();
}
