// The names of the language file's messages: every message the program
// uses, by its number in the file, with what it is for; a message that gets
// values shows their conversions in brackets. Message, MessageChar and
// FormatMessage (core/language.h) take these names.
#pragma once

#include <cstddef>
#include <iterator>

// Messages are numbered 0 to MESSAGE_COUNT - 1 in the language file.
constexpr int MESSAGE_COUNT = 248;

// In the order of their numbers.
enum Msg : int {
    MSG_NONE = 0,                          // no message: a command with a fixed word; a file that loads (0 is not used)
    MSG_SECOND_PIECE_LETTERS = 1,          // by piece kind: promotions; white in game files, black in position files
    MSG_PIECE_LETTERS = 2,                 // by piece kind: moves, board, captures; black in game files
    MSG_FILE_LETTERS = 3,                  // the letters of the files a to h
    MSG_RANK_CHARACTERS = 4,               // the characters of the ranks 1 to 8
    MSG_CASTLE_H_SIDE_SHORT_FORM = 5,      // castling towards the h-file, short move form
    MSG_CASTLE_A_SIDE_SHORT_FORM = 6,      // castling towards the a-file, short move form
    MSG_CASTLE_H_SIDE_LONG_FORM = 7,       // castling towards the h-file, long move form
    MSG_CASTLE_A_SIDE_LONG_FORM = 8,       // castling towards the a-file, long move form
    MSG_COLOR_LETTERS = 9,                 // colour letters of the piece-square view: 0-1 white, 2-3 black
    MSG_LISTING_HEADING_2 = 10,            // game listing: the column heading
    MSG_LISTING_HEADING_3 = 11,            // game listing: the rule under the column heading
    MSG_NEEDS_ONE_KING_EACH = 12,          // an edited or loaded board lacks one king of each colour
    MSG_ENLARGE_TERMINAL = 13,             // asks for a larger terminal; the size needed is added to it
    MSG_FILE_CANNOT_BE_OPENED = 14,        // a file to load cannot be opened
    MSG_NOT_A_POSITION_FILE = 15,          // a file to load as a position is none
    MSG_GAME_FILE_UNREADABLE = 16,         // the header or board of a game file cannot be read
    MSG_PAWN_ON_END_RANK = 17,             // an edited or loaded board has a pawn on the first or last rank
    MSG_LEVEL_1 = 18,                      // level menu: answer 1, 60 moves in 5 minutes
    MSG_LEVEL_2 = 19,                      // level menu: answer 2, 60 moves in 15 minutes
    MSG_LEVEL_3 = 20,                      // level menu: answer 3, 60 moves in 30 minutes
    MSG_LEVEL_4 = 21,                      // level menu: answer 4, 40 moves in 30 minutes
    MSG_LEVEL_5 = 22,                      // level menu: answer 5, 40 moves in 60 minutes
    MSG_LEVEL_6 = 23,                      // level menu: answer 6, 40 moves in 120 minutes
    MSG_LEVEL_7 = 24,                      // level menu: answer 7, 40 moves in 240 minutes
    MSG_LEVEL_8 = 25,                      // level menu: answer 8, 1 move in 15 minutes
    MSG_LEVEL_9 = 26,                      // level menu: answer 9, 1 move in 60 minutes
    MSG_LEVEL_10 = 27,                     // level menu: answer 10, 1 move in 600 minutes
    MSG_EDITOR_CLEAR_KEY = 28,             // board editor: its first letter clears the board, the rest says so
    MSG_EDITOR_END_KEY = 29,               // board editor: its first letter ends editing, the rest says so
    MSG_KEYWORD_PGN = 30,                  // command: write the game as PGN
    MSG_QUIT_QUESTION = 31,                // the break key asks whether to quit
    MSG_MOVE_AMBIGUOUS = 32,               // several moves match the typed word
    MSG_KEYWORD_ALPHA = 33,                // command: set the lower aspiration windows
    MSG_LOWER_WINDOW_BLACK_PROMPT = 34,    // asks for Black's lower aspiration window
    MSG_UPPER_WINDOW_BLACK_PROMPT = 35,    // asks for Black's upper aspiration window
    MSG_PGN_FILE_PROMPT = 36,              // asks for the PGN file's name
    MSG_PLAYERS_LINE = 37,                 // game file line 1: the players and the fifty-move base (%s %s %d)
    MSG_KEYWORD_SHOW_FEN = 38,             // command: show the position's FEN
    MSG_KEYWORD_BETA = 39,                 // command: set the upper aspiration windows
    MSG_HELP_TITLE = 40,                   // help screen: the title line
    MSG_LEVEL_TITLE = 41,                  // level menu: title
    MSG_CASTLED_LINE = 42,                 // game file line 2: the castled words of White and Black (%s %s)
    MSG_KEYWORD_SET_FEN = 43,              // command: start a game from a typed FEN
    MSG_COMPUTER_MATES = 44,               // the computer's move mates
    MSG_FEN_PROMPT = 45,                   // asks for a FEN
    MSG_FEN_REFUSED = 46,                  // the typed FEN is no legal position
    MSG_HELP_COMPUTER_COLOR = 47,          // help screen: the colour the computer plays (%s)
    MSG_SAVE_FAILED = 48,                  // a game or PGN file cannot be written
    MSG_HASH_REPORT_HEADING = 49,          // the heading of the hash file report
    MSG_HASH_FILE_NOT_CREATED = 50,        // the hash file cannot be created, with its name (%s)
    MSG_PGN_MOVE_REFUSED = 51,             // comes before a PGN move that cannot be played
    MSG_HELP_DEPTH_LIMIT = 52,             // help screen: the search depth limit (%d)
    MSG_SEARCH_DEPTH = 53,                 // the search depth and its marker (%d %c)
    MSG_LISTING_DRAW = 54,                 // game listing: last line of a drawn game, with the reason (%s)
    MSG_BAD_SQUARE_COLOR = 55,             // a square holds a colour the board display does not know
    MSG_GAME_DRAWN = 56,                   // the game is drawn, with the reason (%s)
    MSG_PGN_TAG_REFUSED = 57,              // a PGN tag or its FEN cannot be used
    MSG_DRAWN_LINE = 58,                   // draw reason: the search found repetition, fifty moves or stalemate
    MSG_HELP_PONDER = 59,                  // help screen: thinking on the user's time (%s)
    MSG_EDITOR_PLACING_COLOR = 60,         // board editor: the colour being placed (%s)
    MSG_PGN_TOO_LONG = 61,                 // a PGN game is longer than the game record holds
    MSG_LEVEL_PROMPT = 62,                 // level menu: asks for the answer, 1 to 10
    MSG_FILE_NAME_PROMPT = 63,             // asks for the name of a game or position file
    MSG_EDITOR_PROMPT = 64,                // board editor: asks for a piece and a square
    MSG_PIECE_VIEW_PROMPT = 65,            // asks for the colour and piece letters of the piece-square view
    MSG_HASH_FILE_CREATING = 66,           // the hash file is being created
    MSG_PANEL_VERSION = 67,                // the version and patch level on the panel (%s %s)
    MSG_DEFAULT_PGN_FILE = 68,             // the PGN file name for an empty answer
    MSG_SIDE_NOT_TO_MOVE_IN_CHECK = 69,    // an edited or loaded board has the side not on move in check
    MSG_SAVED = 70,                        // a game or PGN file was written
    MSG_HELP_BACK = 73,                    // help screen: how to leave it
    MSG_USER_WORD = 74,                    // the user: panel label and player word of game files
    MSG_MOVE_NOT_ACCEPTED = 76,            // no move or command fits the typed word, or it cannot be done now
    MSG_KING_LEFT_IN_CHECK = 77,           // the typed move leaves the own king attacked
    MSG_HELP_MOVE_TIME = 79,               // help screen: the fixed time a move, in seconds (%ld)
    MSG_GAME_LENGTH_LIMIT = 80,            // draw reason: the game has reached its length limit
    MSG_TREE_USE = 81,                     // move tree entries in use (%d)
    MSG_HASH_FILE_MOVE_LIMIT_PROMPT = 82,  // asks for the hash file's move limit
    MSG_COMPUTER_MOVE = 84,                // the computer's move (%s)
    MSG_SPEED_TEST_EVALUATION = 85,        // the evaluation's speed test runs
    MSG_HELP_BEEP = 86,                    // help screen: the bell after the computer's move (%s)
    MSG_STALEMATE = 87,                    // draw reason: stalemate
    MSG_BARE_KINGS = 88,                   // draw reason: only the two kings are left
    MSG_NODE_RATE = 90,                    // nodes searched and nodes a second (%ld %ld)
    MSG_ON = 92,                           // a switch is on
    MSG_OFF = 93,                          // a switch is off
    MSG_COMPUTER_MATED = 95,               // the computer is mated
    MSG_HELP_USER_COLOR = 97,              // help screen: the colour the user plays (%s)
    MSG_NO_HASH_FILE = 98,                 // there is no hash file: play goes on without it
    MSG_HELP_RANDOM = 100,                 // help screen: best moves only, no random play (%s)
    MSG_REPETITION = 101,                  // draw reason: threefold repetition
    MSG_VERSION_OPTION = 102,              // the version and patch level the v option prints (%s %s)
    MSG_SCORE_SUMMARY = 103,               // score; material, piece scores of computer, user (%d %d %d %d %d)
    MSG_SCORE = 104,                       // the search's score (%d)
    MSG_SPEED_TEST_CAPTURES = 107,         // the capture generator's speed test runs
    MSG_SPEED_TEST_MOVES = 108,            // the move generator's speed test runs
    MSG_HASH_REPORT_SUMMARY = 109,         // hash file report: records used, records in the file (%d %ld)
    MSG_HELP_TIME_CONTROL = 110,           // help screen: untimed, moves, time, overhead, depth (%s %d %ld %d %d)
    MSG_CLOCK_SETTINGS_LINE = 111,         // game file line 3: clocks on and move overhead (%d %d)
    MSG_HELP_NO_HASH_TABLE = 112,          // help screen: no transposition table (%s)
    MSG_USAGE = 113,                       // the usage text for an unknown option
    MSG_LOWER_WINDOW_WHITE_PROMPT = 114,   // asks for White's lower aspiration window
    MSG_UPPER_WINDOW_WHITE_PROMPT = 115,   // asks for White's upper aspiration window
    MSG_CLOCKS_LINES = 117,                // game file lines 4-6: each side's clock, moves left (%ld %d %ld %d)
    MSG_WHITE_NAME = 118,                  // the name of White
    MSG_BLACK_NAME = 119,                  // the name of Black; game files compare its first letter
    MSG_MOVE_PROMPT = 121,                 // the prompt for a move or a command
    MSG_GAME_FILE_MOVE_HEADING = 126,      // game file lines 16-17: the heading of the move lines
    MSG_HELP_DRAW_CHECK = 128,             // help screen: the draw by insufficient material (%s)
    MSG_KEYWORD_SKIP = 129,                // command: do nothing
    MSG_HELP_GAME_COMMANDS = 130,          // help screen: the commands new, quit, save, load and list
    MSG_KEYWORD_REDRAW = 131,              // command: clear the screen and draw it again
    MSG_KEYWORD_BEEP = 132,                // command: bell on/off
    MSG_KEYWORD_WHITE = 133,               // command: the computer plays White
    MSG_KEYWORD_BOOK = 134,                // command: opening book on/off
    MSG_KEYWORD_BOTH = 135,                // command: the computer plays both sides
    MSG_EDITOR_SWITCH_KEY = 136,           // board editor: its first letter switches the colour, the rest says so
    MSG_DEFAULT_GAME_FILE = 137,           // the game file name for an empty answer
    MSG_COMPUTER_WORD = 141,               // the computer: player word of game files, starting with "c" or "C"
    MSG_CONTEMPT_PROMPT = 142,             // asks for the contempt value
    MSG_KEYWORD_CONTEMPT = 143,            // command: set the contempt value
    MSG_HELP_VIEW_COMMANDS = 144,          // help screen: the evaluation views
    MSG_KEYWORD_COORDINATES = 145,         // command: coordinates on/off
    MSG_KEYWORD_PIECE_MAP = 148,           // command: the score of one piece on every square
    MSG_HELP_VALUE_COMMANDS = 149,         // help screen: the commands that set values, PGN and FEN
    MSG_DEPTH_LIMIT_PROMPT = 150,          // asks for the search depth limit (0: the clock decides)
    MSG_KEYWORD_DEPTH = 151,               // command: set the search depth limit
    MSG_KEYWORD_EASY = 152,                // command: thinking on the user's time off/on
    MSG_HELP_COLOR_COMMANDS = 153,         // help screen: the commands go, white, black and change
    MSG_KEYWORD_SETUP = 154,               // command: the board editor, second word
    MSG_KEYWORD_GO = 156,                  // command: the computer plays the colour on move
    MSG_KEYWORD_FORCE = 157,               // command: force mode on/off
    MSG_HELP_MOVES = 158,                  // help screen: how moves are typed
    MSG_KEYWORD_LOAD = 160,                // command: load a game file or a PGN file
    MSG_LISTING_HEADING_1 = 161,           // game listing: first heading line, with the patch level (%s)
    MSG_KEYWORD_CHANGE = 162,              // command: the computer takes the other colour and moves
    MSG_HASH_FILE_MIN_DEPTH_PROMPT = 163,  // asks for the hash file's minimum depth
    MSG_KEYWORD_HASH_FILE = 164,           // command: set the hash file's minimum depth and move limit
    MSG_KEYWORD_HASH = 165,                // command: transposition table on/off
    MSG_KEYWORD_HELP = 166,                // command: the help screen
    MSG_KEYWORD_HINT = 168,                // command: show the expected move
    MSG_KEYWORD_LEVEL = 169,               // command: the level menu
    MSG_HELP_BOOK = 170,                   // help screen: the opening book, entries, room (%s %d %d)
    MSG_KEYWORD_LIST = 171,                // command: write the game listing
    MSG_KEYWORD_NEW = 172,                 // command: a new game
    MSG_HELP_EASY = 173,                   // help screen: no thinking on the user's time (%s)
    MSG_HELP_HASH_TABLE = 174,             // help screen: the transposition table (%s)
    MSG_HELP_SHOW_THINKING = 177,          // help screen: the computer's thinking shown (%s)
    MSG_KEYWORD_SHOW_THINKING = 178,       // command: show the computer's thinking on/off
    MSG_KEYWORD_SCORES = 179,              // command: the evaluation of every square
    MSG_KEYWORD_QUIT = 180,                // command: end the program
    MSG_HELP_SCREEN_COMMANDS = 181,        // help screen: the commands of the screen, and skip
    MSG_KEYWORD_RANDOM = 182,              // command: random play among the best moves
    MSG_KEYWORD_RECAPTURE = 183,           // command: recapture extension on/off
    MSG_KEYWORD_REMOVE = 184,              // command: take back two moves
    MSG_KEYWORD_REVERSE = 185,             // command: turn the board round
    MSG_KEYWORD_SHADE = 186,               // command: change the shading of the squares
    MSG_HELP_PLAY_COMMANDS = 188,          // help screen: the commands random, recap and speed
    MSG_KEYWORD_SAVE = 189,                // command: save the game
    MSG_KEYWORD_EDIT = 191,                // command: the board editor
    MSG_KEYWORD_REFRESH = 193,             // command: draw the board again
    MSG_HELP_SIDE_COMMANDS = 194,          // help screen: the commands switch, both and force
    MSG_KEYWORD_SWITCH = 195,              // command: both sides change colours
    MSG_KEYWORD_SPEED = 196,               // command: the speed tests
    MSG_KEYWORD_SET_CLOCK = 197,           // command: set the computer's clock and moves to go
    MSG_HINT = 198,                        // comes before the expected move when it is shown
    MSG_HELP_BOARD_COMMANDS = 200,         // help screen: the commands position, edit and hint
    MSG_KEYWORD_UNDO = 201,                // command: take back one move
    MSG_HELP_TAKE_BACK_COMMANDS = 202,     // help screen: the commands undo, remove and level
    MSG_KEYWORD_BLACK = 203,               // command: the computer plays Black
    MSG_DEFAULT_POSITION_FILE = 205,       // the position file name for an empty answer
    MSG_POSITION_SIGNATURE = 206,          // the six characters a position file starts with
    MSG_KEYWORD_POSITION = 207,            // command: load a position file
    MSG_EVALUATION_MARGIN_PROMPT = 208,    // asks for the lazy evaluation margin
    MSG_KEYWORD_MARGIN = 209,              // command: set the lazy evaluation margin
    MSG_QUIT_WORD = 210,                   // the answer to MSG_QUIT_QUESTION that quits
    MSG_ILLEGAL_BOOK_MOVE = 211,           // a book move does not fit: its number, text, line (%d %s %s)
    MSG_NO_BOOK = 212,                     // no opening book is available
    MSG_BOOK_PROGRESS = 213,               // book entries read, of the room the book has (%d %d)
    MSG_CASTLED_WORD = 214,                // game file: the side has castled (its first letter is compared)
    MSG_NOT_CASTLED_WORD = 215,            // game file: the side has not castled
    MSG_KEYWORD_EXIT = 216,                // command: end the program, second word
    MSG_KEYWORD_MENU = 217,                // command: the level menu, second word
    MSG_COMPUTER_LABEL = 218,              // the computer: panel label
    MSG_LISTING_FAILED = 219,              // the listing file cannot be created, with its name (%s)
    MSG_BAD_TIME_CONTROL = 220,            // the time control arguments cannot be used
    MSG_KEYWORD_DRAW_CHECK = 221,          // command: draw by insufficient material on/off
    MSG_NO_HINT = 223,                     // there is no expected move to show
    MSG_INSUFFICIENT_MATERIAL = 224,       // draw reason: too little material to mate
    MSG_BOOK_UNREADABLE = 226,             // a book file cannot be read and is passed over, its name (%s)
    MSG_HELP_BOARD_COLORS = 230,           // help screen: the board in colour, with its command word (%s)
    MSG_KEYWORD_COLORS = 231,              // command: the board in colour on/off
    MSG_NO_COLORS = 232,                   // the board stays shaded: NO_COLOR is set or the terminal has no colours
    MSG_OFF_WITHOUT_COLORS = 233,          // help screen: the board in colour is off for want of colours
    MSG_FIFTY_MOVE_RULE = 234,             // draw reason: fifty moves without a capture or a pawn move
    MSG_NOTHING_TO_TAKE_BACK = 235,        // undo or remove: the game has too few moves
    MSG_GAME_FILE_OTHER_LANGUAGE = 236,    // a game file to load was saved in another language
    MSG_REPLACE_OTHER_FILE = 237,          // asks whether to replace a file that holds something else
    MSG_YES_WORD = 238,                    // the answer to MSG_REPLACE_OTHER_FILE that replaces (first letter)
    MSG_FILE_KEPT = 239,                   // the file was not replaced: nothing was saved
    MSG_KEYWORD_STRONG = 242,              // command: the strong search on/off
    MSG_HELP_STRONG_SEARCH = 243,          // help screen: the strong search's command word and setting (%s)
    MSG_USAGE_STRONG = 244,                // the usage text's line for the strong search's option
};

// Every message above but MSG_NONE, in the same order: a language file must
// supply all of them. A message the program comes to use is named above and
// listed here.
// clang-format off
inline constexpr Msg REQUIRED_MESSAGES[] = {
    MSG_SECOND_PIECE_LETTERS, MSG_PIECE_LETTERS, MSG_FILE_LETTERS, MSG_RANK_CHARACTERS,
    MSG_CASTLE_H_SIDE_SHORT_FORM, MSG_CASTLE_A_SIDE_SHORT_FORM, MSG_CASTLE_H_SIDE_LONG_FORM,
    MSG_CASTLE_A_SIDE_LONG_FORM, MSG_COLOR_LETTERS, MSG_LISTING_HEADING_2, MSG_LISTING_HEADING_3,
    MSG_NEEDS_ONE_KING_EACH, MSG_ENLARGE_TERMINAL, MSG_FILE_CANNOT_BE_OPENED, MSG_NOT_A_POSITION_FILE,
    MSG_GAME_FILE_UNREADABLE, MSG_PAWN_ON_END_RANK, MSG_LEVEL_1, MSG_LEVEL_2, MSG_LEVEL_3, MSG_LEVEL_4,
    MSG_LEVEL_5, MSG_LEVEL_6,
    MSG_LEVEL_7, MSG_LEVEL_8, MSG_LEVEL_9, MSG_LEVEL_10, MSG_EDITOR_CLEAR_KEY, MSG_EDITOR_END_KEY,
    MSG_KEYWORD_PGN, MSG_QUIT_QUESTION, MSG_MOVE_AMBIGUOUS, MSG_KEYWORD_ALPHA, MSG_LOWER_WINDOW_BLACK_PROMPT,
    MSG_UPPER_WINDOW_BLACK_PROMPT, MSG_PGN_FILE_PROMPT, MSG_PLAYERS_LINE, MSG_KEYWORD_SHOW_FEN,
    MSG_KEYWORD_BETA, MSG_HELP_TITLE, MSG_LEVEL_TITLE, MSG_CASTLED_LINE, MSG_KEYWORD_SET_FEN,
    MSG_COMPUTER_MATES, MSG_FEN_PROMPT, MSG_FEN_REFUSED, MSG_HELP_COMPUTER_COLOR, MSG_SAVE_FAILED,
    MSG_HASH_REPORT_HEADING, MSG_HASH_FILE_NOT_CREATED, MSG_PGN_MOVE_REFUSED, MSG_HELP_DEPTH_LIMIT,
    MSG_SEARCH_DEPTH, MSG_LISTING_DRAW, MSG_BAD_SQUARE_COLOR, MSG_GAME_DRAWN, MSG_PGN_TAG_REFUSED,
    MSG_DRAWN_LINE, MSG_HELP_PONDER, MSG_EDITOR_PLACING_COLOR, MSG_PGN_TOO_LONG, MSG_LEVEL_PROMPT,
    MSG_FILE_NAME_PROMPT, MSG_EDITOR_PROMPT, MSG_PIECE_VIEW_PROMPT, MSG_HASH_FILE_CREATING, MSG_PANEL_VERSION,
    MSG_DEFAULT_PGN_FILE, MSG_SIDE_NOT_TO_MOVE_IN_CHECK, MSG_SAVED, MSG_HELP_BACK, MSG_USER_WORD,
    MSG_MOVE_NOT_ACCEPTED,
    MSG_KING_LEFT_IN_CHECK, MSG_HELP_MOVE_TIME, MSG_GAME_LENGTH_LIMIT, MSG_TREE_USE,
    MSG_HASH_FILE_MOVE_LIMIT_PROMPT, MSG_COMPUTER_MOVE, MSG_SPEED_TEST_EVALUATION, MSG_HELP_BEEP,
    MSG_STALEMATE, MSG_BARE_KINGS, MSG_NODE_RATE, MSG_ON, MSG_OFF, MSG_COMPUTER_MATED, MSG_HELP_USER_COLOR,
    MSG_NO_HASH_FILE, MSG_HELP_RANDOM, MSG_REPETITION, MSG_VERSION_OPTION, MSG_SCORE_SUMMARY, MSG_SCORE,
    MSG_SPEED_TEST_CAPTURES, MSG_SPEED_TEST_MOVES, MSG_HASH_REPORT_SUMMARY, MSG_HELP_TIME_CONTROL,
    MSG_CLOCK_SETTINGS_LINE, MSG_HELP_NO_HASH_TABLE, MSG_USAGE, MSG_LOWER_WINDOW_WHITE_PROMPT,
    MSG_UPPER_WINDOW_WHITE_PROMPT, MSG_CLOCKS_LINES, MSG_WHITE_NAME, MSG_BLACK_NAME, MSG_MOVE_PROMPT,
    MSG_GAME_FILE_MOVE_HEADING, MSG_HELP_DRAW_CHECK, MSG_KEYWORD_SKIP, MSG_HELP_GAME_COMMANDS,
    MSG_KEYWORD_REDRAW, MSG_KEYWORD_BEEP, MSG_KEYWORD_WHITE, MSG_KEYWORD_BOOK, MSG_KEYWORD_BOTH,
    MSG_EDITOR_SWITCH_KEY, MSG_DEFAULT_GAME_FILE, MSG_COMPUTER_WORD, MSG_CONTEMPT_PROMPT,
    MSG_KEYWORD_CONTEMPT, MSG_HELP_VIEW_COMMANDS, MSG_KEYWORD_COORDINATES, MSG_KEYWORD_PIECE_MAP,
    MSG_HELP_VALUE_COMMANDS, MSG_DEPTH_LIMIT_PROMPT, MSG_KEYWORD_DEPTH, MSG_KEYWORD_EASY,
    MSG_HELP_COLOR_COMMANDS, MSG_KEYWORD_SETUP, MSG_KEYWORD_GO, MSG_KEYWORD_FORCE, MSG_HELP_MOVES,
    MSG_KEYWORD_LOAD, MSG_LISTING_HEADING_1, MSG_KEYWORD_CHANGE, MSG_HASH_FILE_MIN_DEPTH_PROMPT,
    MSG_KEYWORD_HASH_FILE, MSG_KEYWORD_HASH, MSG_KEYWORD_HELP, MSG_KEYWORD_HINT, MSG_KEYWORD_LEVEL,
    MSG_HELP_BOOK, MSG_KEYWORD_LIST, MSG_KEYWORD_NEW, MSG_HELP_EASY, MSG_HELP_HASH_TABLE,
    MSG_HELP_SHOW_THINKING, MSG_KEYWORD_SHOW_THINKING, MSG_KEYWORD_SCORES, MSG_KEYWORD_QUIT,
    MSG_HELP_SCREEN_COMMANDS, MSG_KEYWORD_RANDOM, MSG_KEYWORD_RECAPTURE, MSG_KEYWORD_REMOVE,
    MSG_KEYWORD_REVERSE, MSG_KEYWORD_SHADE, MSG_HELP_PLAY_COMMANDS, MSG_KEYWORD_SAVE, MSG_KEYWORD_EDIT,
    MSG_KEYWORD_REFRESH, MSG_HELP_SIDE_COMMANDS, MSG_KEYWORD_SWITCH, MSG_KEYWORD_SPEED, MSG_KEYWORD_SET_CLOCK,
    MSG_HINT, MSG_HELP_BOARD_COMMANDS, MSG_KEYWORD_UNDO, MSG_HELP_TAKE_BACK_COMMANDS, MSG_KEYWORD_BLACK,
    MSG_DEFAULT_POSITION_FILE, MSG_POSITION_SIGNATURE, MSG_KEYWORD_POSITION, MSG_EVALUATION_MARGIN_PROMPT,
    MSG_KEYWORD_MARGIN, MSG_QUIT_WORD, MSG_ILLEGAL_BOOK_MOVE, MSG_NO_BOOK, MSG_BOOK_PROGRESS,
    MSG_CASTLED_WORD, MSG_NOT_CASTLED_WORD, MSG_KEYWORD_EXIT, MSG_KEYWORD_MENU, MSG_COMPUTER_LABEL,
    MSG_LISTING_FAILED, MSG_BAD_TIME_CONTROL, MSG_KEYWORD_DRAW_CHECK, MSG_NO_HINT, MSG_INSUFFICIENT_MATERIAL,
    MSG_BOOK_UNREADABLE, MSG_HELP_BOARD_COLORS, MSG_KEYWORD_COLORS, MSG_NO_COLORS, MSG_OFF_WITHOUT_COLORS,
    MSG_FIFTY_MOVE_RULE, MSG_NOTHING_TO_TAKE_BACK, MSG_GAME_FILE_OTHER_LANGUAGE, MSG_REPLACE_OTHER_FILE,
    MSG_YES_WORD, MSG_FILE_KEPT,
    MSG_KEYWORD_STRONG, MSG_HELP_STRONG_SEARCH, MSG_USAGE_STRONG,
};
// clang-format on

namespace message_detail {
// Required messages are numbers of the file, each listed once, in order.
constexpr bool RequiredMessagesAscend() {
    for (size_t i = 0; i < std::size(REQUIRED_MESSAGES); i++) {
        const int previous = i == 0 ? MSG_NONE : REQUIRED_MESSAGES[i - 1];
        if (REQUIRED_MESSAGES[i] <= previous || REQUIRED_MESSAGES[i] >= MESSAGE_COUNT) return false;
    }
    return true;
}
}  // namespace message_detail
static_assert(message_detail::RequiredMessagesAscend(), "REQUIRED_MESSAGES must ascend within the file's numbers");
