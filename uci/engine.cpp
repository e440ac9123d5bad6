#include "uci/engine.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <vector>

#include "board/legal_moves.h"
#include "board/long_algebraic.h"
#include "board/make_move.h"
#include "board/perft.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/reports.h"
#include "core/score.h"
#include "core/typed_text.h"
#include "core/version.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "search/bench_positions.h"
#include "search/search.h"
#include "search/search_threads.h"
#include "search/start_up.h"
#include "search/time_control.h"
#include "search/trans_table.h"
#include "strong/strong_search.h"
#include "uci/io.h"
#include "uci/position.h"
#include "uci/time_mapping.h"

namespace uci {

using Clock = std::chrono::steady_clock;

constexpr int MIN_TT_LOG2 = 11;
constexpr int MAX_TT_LOG2 = 23;
constexpr int PV_PLY = 2;             // move-tree ply used for the legality test of info lines
constexpr int PERFT_PIECE_DEPTH = 4;  // plies "go perft" counts between two looks at the input

// --- Engine state ----------------------------------------------------------

static bool ownBook = true;
static bool strongSearchOn = DEFAULT_STRONG_SEARCH;
static bool bookAvailable = false;
static std::deque<std::string> queuedCommands;

// The search in progress ("go" to "bestmove").
struct ActiveSearch {
    bool running = false;      // the input poll and the info lines are live
    bool waitForStop = false;  // infinite or ponder: bestmove only after stop/ponderhit
    bool pondering = false;
    bool stopRequested = false;
    int16_t side = WHITE;
    int moveNumber = 1;
    GoParameters go;
    SearchPlan plan;
    LegalMoveList searchMoves;  // the root moves of "go searchmoves", when given
    Clock::time_point start;
};
static ActiveSearch active;

// Nodes of the search in progress, of whichever search runs.
static uint64_t ActiveNodeCount() { return strongSearchOn ? StrongNodeCount() : SearchedNodeCount(game); }

static int64_t ElapsedMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - active.start).count();
}

static std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// Input quoted back to the interface: at most length bytes, cut before a
// character that would not fit whole, and every control character shown as
// "?", so that nothing typed can move the interface's cursor or ring its bell.
static std::string Quoted(const std::string& text, size_t length) {
    std::string quoted = text.substr(0, length);
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    if (text.size() > length) {
        while (!quoted.empty() && continues(text[quoted.size()])) quoted.pop_back();
    }
    ReplaceControlCharacters(quoted.data(), quoted.size());
    return quoted;
}
constexpr size_t QUOTED_LINE_LENGTH = 60;
constexpr size_t QUOTED_WORD_LENGTH = 40;

// A word that is a decimal number and nothing else, held within low..high;
// the interface is told when a number outside is held to the nearer end.
static bool ParseNumberWord(const std::string& word, long long low, long long high, long long& value) {
    const char* end = nullptr;
    long long number = 0;
    if (!ParseNumber(word.c_str(), LLONG_MIN, LLONG_MAX, number, &end) || *end != '\0') return false;
    value = std::clamp(number, low, high);
    if (value != number)
        Send("info string %s is outside %lld..%lld: %lld used", Quoted(word, QUOTED_WORD_LENGTH).c_str(), low, high,
             value);
    return true;
}

static void QueueCommand(const std::string& line) {
    if (queuedCommands.size() >= MAX_QUEUED_COMMANDS) {
        Send("info string too many commands while searching, dropped: %s", Quoted(line, QUOTED_LINE_LENGTH).c_str());
        return;
    }
    queuedCommands.push_back(line);
}

// --- Info lines --------------------------------------------------------------

// The legal move that a root move word of the search stands for: the first
// root entry with that word, as the move played is chosen (a promotion's
// word stands for each of its pieces).
static int FindRootMoveByWord(const LegalMoveList& legal, int16_t word) {
    for (int i = game.treeStart[1]; i < game.treeStart[2]; i++)
        if (MoveWord(game.moveTree[i]) == word) return FindMove(legal, game.moveTree[i]);
    return -1;
}

// The line's moves as text, as far as they are legal one after another. The
// position is left as it was.
static std::string LegalLineText(int16_t side, const int16_t* line) {
    const Position kept = game;
    std::string text;
    LegalMoveList legal;
    for (int ply = 1; ply < MAX_PLY - PV_PLY - 1 && line[ply] != 0; ply++) {
        ListLegalMoves(game, side, PV_PLY, legal);
        int index = ply == 1 ? FindRootMoveByWord(legal, line[ply]) : FindMoveByWord(legal, line[ply]);
        if (index < 0) break;
        char moveText[LONG_MOVE_TEXT_SIZE];
        WriteLongMove(legal.moves[index], moveText);
        if (!text.empty()) text += ' ';
        text += moveText;
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(game, side, legal.moves[index], undo, scoreChange);
        side ^= 1;
    }
    static_cast<Position&>(game) = kept;
    return text;
}

// Nodes a second, in 64 bits all the way: the count of a long search
// never wraps.
static uint64_t NodesPerSecond(uint64_t nodes, int64_t ms) {
    if (ms <= 0) return 0;
    const uint64_t millis = static_cast<uint64_t>(ms);
    return nodes / millis * 1000 + nodes % millis * 1000 / millis;
}

static std::string ScoreText(int score) {
    char text[32];
    if (score > MATE_THRESHOLD) {
        std::snprintf(text, sizeof text, "mate %d", std::max(1, (NO_REPLY_SCORE - score + 1) / 2));
    } else if (score < -MATE_THRESHOLD) {
        std::snprintf(text, sizeof text, "mate %d", -std::max(1, (NO_REPLY_SCORE + score) / 2));
    } else {
        std::snprintf(text, sizeof text, "cp %d", score);
    }
    return text;
}

// Called by the search for every new best line at the root, and ('.') at the
// end of each iteration. A stop drops an iteration below FIRST_TIMED_DEPTH
// whole, so its lines are reported only once it has completed.
static void SendPrincipalVariation(int16_t score, const int16_t* line, char marker) {
    if (!active.running) return;
    if (marker != '.' && game.searchDepth < FIRST_TIMED_DEPTH) return;
    std::string moves = LegalLineText(active.side, line);
    if (moves.empty()) return;
    int pvLength = 1;
    for (const char& c : moves) pvLength += c == ' ';
    int64_t ms = ElapsedMs();
    const uint64_t nodes = SearchedNodeCount(game);
    const char* bound = marker == '+' ? " lowerbound" : marker == '-' ? " upperbound" : "";
    Send("info depth %d seldepth %d score %s%s nodes %llu nps %llu time %lld pv %s", game.searchDepth,
         std::max<int>(game.searchDepth, pvLength), ScoreText(score).c_str(), bound,
         static_cast<unsigned long long>(nodes), static_cast<unsigned long long>(NodesPerSecond(nodes, ms)),
         static_cast<long long>(ms), moves.c_str());
}

// Called by the strong search with each of its lines once per completed
// depth; with MultiPV above 1 each line names its rank.
static void SendStrongLine(const StrongLine& line) {
    if (!active.running) return;
    std::string moves;
    for (int i = 0; i < line.length; i++) {
        char moveText[LONG_MOVE_TEXT_SIZE];
        WriteLongMove(line.moves[i], moveText);
        if (!moves.empty()) moves += ' ';
        moves += moveText;
    }
    const int64_t ms = ElapsedMs();
    char rank[24] = "";
    if (strongLineCount > 1) std::snprintf(rank, sizeof rank, " multipv %d", line.rank);
    Send("info depth %d seldepth %d%s score %s nodes %llu nps %llu time %lld pv %s", line.depth, line.selDepth, rank,
         ScoreText(line.score).c_str(), static_cast<unsigned long long>(line.nodes),
         static_cast<unsigned long long>(NodesPerSecond(line.nodes, ms)), static_cast<long long>(ms), moves.c_str());
}

// --- Input while searching ------------------------------------------------------

static void StopSearch() {
    active.stopRequested = true;
    flags.searchTimeout = 1;
}

// The search goes on under the clock from now on (ponderhit).
static void StartNormalTiming() {
    active.pondering = false;
    active.waitForStop = false;
    GoParameters go = active.go;
    go.ponder = false;
    active.plan = PlanSearch(go, active.side, active.moveNumber);
    active.start = Clock::now();
    timeControlOn = active.plan.timeControlOn;
    fixedMoveTime = active.plan.fixedMoveTime;
    clockStart = platform::ClockCentiseconds();
    if (timeControlOn) {
        movesLeft[active.side] = active.plan.movesLeft;
        clockLeft[active.side] = active.plan.clockLeft;
        AllotMoveTime(game, active.side);
    } else {
        responseTime = fixedMoveTime;
    }
}

// A line that arrived while searching or counting: stop, ponderhit, isready
// and quit are answered at once, every other command is carried out after
// the search, in the order it came.
static void HandleSearchTimeLine(const std::string& line) {
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    if (command == "quit") EndEngine();
    else if (command == "isready") Send("readyok");
    else if (command == "stop") StopSearch();
    else if (command == "ponderhit") {
        if (active.pondering && !active.stopRequested) StartNormalTiming();
    } else QueueCommand(line);
}

// Once the interface has closed the input, nobody can send stop: every
// search and count then ends as at stop, answers as usual, and the commands
// that came before the end are still carried out.
static bool inputEnded = false;

// Answers or queues every complete line that is waiting, without blocking.
static void ReadWaitingInput() {
    std::string line;
    while (!inputEnded) {
        const LineStatus status = NextLine(line, false);
        if (status == LineStatus::NoLine) return;
        if (status == LineStatus::End) inputEnded = true;
        else HandleSearchTimeLine(line);
    }
    StopSearch();
}

static void EnforceLimits() {
    if (active.pondering || active.waitForStop) return;
    // The allotment's one-second floor suits a clock of whole seconds only.
    if (timeControlOn && responseTime > active.plan.responseCeiling) responseTime = active.plan.responseCeiling;
    if (active.plan.hardLimitMs >= 0 && ElapsedMs() >= active.plan.hardLimitMs) flags.searchTimeout = 1;
    if (active.plan.nodeLimit > 0 && ActiveNodeCount() >= static_cast<uint64_t>(active.plan.nodeLimit))
        flags.searchTimeout = 1;
}

// The key-waiting hook: runs at every clock reading of the search.
static bool PollDuringSearch() {
    if (!active.running) return false;
    ReadWaitingInput();
    EnforceLimits();
    return false;  // keys never interrupt: stop does
}

// After a search that ended before stop or ponderhit in infinite or ponder mode.
static void WaitForStopOrPonderhit() {
    std::string line;
    while (!active.stopRequested && !inputEnded) {
        LineStatus status = NextLine(line, true);
        if (status == LineStatus::End) inputEnded = true;
        if (status != LineStatus::Line) continue;
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        if (words[0] == "ponderhit" || words[0] == "stop") break;
        HandleSearchTimeLine(line);
    }
}

// --- go ----------------------------------------------------------------------

// What one "go" command asks for.
struct GoCommand {
    GoParameters limits;
    int perftDepth = 0;                    // 0: a search
    std::vector<std::string> searchMoves;  // as written, not yet checked
};

// "e2e4" or "e7e8q" as far as its form goes.
static bool LooksLikeMove(const std::string& word) {
    return (word.size() == 4 || word.size() == 5) && ParseSquare(word.c_str()) >= 0 &&
           ParseSquare(word.c_str() + 2) >= 0;
}

static GoCommand ParseGo(const std::vector<std::string>& words) {
    GoCommand command;
    GoParameters& go = command.limits;
    for (size_t i = 1; i < words.size(); i++) {
        const std::string& word = words[i];
        long long value = 0;
        auto number = [&](long long low, long long high) {
            if (i + 1 < words.size() && ParseNumberWord(words[i + 1], low, high, value)) {
                i++;
                return true;
            }
            Send("info string go: %s needs a number", word.c_str());
            return false;
        };
        if (word == "infinite") go.infinite = true;
        else if (word == "ponder") go.ponder = true;
        else if (word == "wtime" && number(LLONG_MIN / 2, MAX_CLOCK_MS)) go.time[WHITE] = std::max(0LL, value);
        else if (word == "btime" && number(LLONG_MIN / 2, MAX_CLOCK_MS)) go.time[BLACK] = std::max(0LL, value);
        else if (word == "winc" && number(0, MAX_CLOCK_MS)) go.increment[WHITE] = value;
        else if (word == "binc" && number(0, MAX_CLOCK_MS)) go.increment[BLACK] = value;
        else if (word == "movestogo" && number(0, MAX_MOVES_TO_GO)) go.movesToGo = static_cast<int>(value);
        else if (word == "movetime" && number(0, MAX_CLOCK_MS)) go.moveTime = value;
        else if (word == "depth" && number(1, MAX_SEARCH_DEPTH)) go.depth = static_cast<int>(value);
        else if (word == "mate" && number(1, MAX_SEARCH_DEPTH)) go.mate = static_cast<int>(value);
        else if (word == "nodes" && number(1, LLONG_MAX / 2)) go.nodes = value;
        else if (word == "perft" && number(1, MAX_PERFT_DEPTH)) command.perftDepth = static_cast<int>(value);
        else if (word == "searchmoves") {
            while (i + 1 < words.size() && LooksLikeMove(words[i + 1])) command.searchMoves.push_back(words[++i]);
        } else if (word != "wtime" && word != "btime" && word != "winc" && word != "binc" && word != "movestogo" &&
                   word != "movetime" && word != "depth" && word != "mate" && word != "nodes" && word != "perft") {
            Send("info string go: unknown word %s ignored", Quoted(word, QUOTED_WORD_LENGTH).c_str());
        }
    }
    return command;
}

static bool CountPaths(int16_t side, int depth, int16_t ply, uint64_t& count);

// Adds the paths behind one move of side (generated at move-tree ply) to
// count; the position is left as it was. False when stop came first.
static bool CountPathsAfter(int16_t side, const MoveNode& move, int depth, int16_t ply, uint64_t& count) {
    TrialMove trial(game, side, move);
    return CountPaths(side ^ 1, depth - 1, static_cast<int16_t>(ply + 1), count);
}

// Adds the paths of depth plies from the position, side to move, to count.
// The top of the walk is spread out here, so that the counter proper walks
// pieces of at most PERFT_PIECE_DEPTH plies and the input is read after
// each: stop, quit and isready are answered while a deep count runs.
static bool CountPaths(int16_t side, int depth, int16_t ply, uint64_t& count) {
    if (depth <= PERFT_PIECE_DEPTH) {
        count += Perft(game, side, depth, ply);
        ReadWaitingInput();
        return !active.stopRequested;
    }
    LegalMoveList legal;
    ListLegalMoves(game, side, ply, legal);
    for (int i = 0; i < legal.count; i++)
        if (!CountPathsAfter(side, legal.moves[i], depth, ply, count)) return false;
    return true;
}

static void RunPerft(int depth) {
    active = ActiveSearch();
    const int16_t side = CurrentSide();
    LegalMoveList legal;
    ListRootLegalMoves(game, side, legal);
    uint64_t total = 0;
    for (int i = 0; i < legal.count; i++) {
        uint64_t count = 0;
        if (!CountPathsAfter(side, legal.moves[i], depth, 1, count)) {
            Send("info string perft stopped after %d of %d root moves", i, legal.count);
            return;
        }
        char text[LONG_MOVE_TEXT_SIZE];
        WriteLongMove(legal.moves[i], text);
        Send("%s: %llu", text, static_cast<unsigned long long>(count));
        total += count;
    }
    Send("%s", "");
    Send("Nodes searched: %llu", static_cast<unsigned long long>(total));
}

// The search the plan asks for, of the side to move.
static SearchRequest RequestOf(const SearchPlan& plan, int16_t side, bool useBook) {
    SearchRequest request;
    request.side = side;
    request.depthLimit = plan.maxDepth;
    request.timeControlOn = plan.timeControlOn != 0;
    request.clockLeft = plan.clockLeft;
    request.movesToGo = plan.movesLeft;
    request.fixedMoveTime = plan.fixedMoveTime;
    request.useBook = useBook;
    return request;
}

// The legal root moves that searchmoves names, into active.searchMoves (none
// there: every move is searched).
static void ChooseSearchMoves(const std::vector<std::string>& texts, const LegalMoveList& legal) {
    LegalMoveList& chosen = active.searchMoves;
    chosen.count = 0;
    for (const std::string& text : texts) {
        int index = FindMoveByText(legal, text.c_str());
        if (index < 0) {
            Send("info string searchmoves: %s is not a legal move, ignored", text.c_str());
        } else if (FindMove(chosen, legal.moves[index]) < 0) {
            chosen.moves[chosen.count++] = legal.moves[index];
        }
    }
    if (!texts.empty() && chosen.count == 0)
        Send("info string searchmoves: no legal move given, all moves are searched");
}

// The root-move filter of the search while searchmoves is in force.
static bool InSearchMoves(const MoveNode& node) { return FindMove(active.searchMoves, node) >= 0; }

// The hint as text when it is legal after the chosen move; empty otherwise.
static std::string PonderMoveText(int16_t side, const MoveNode& chosen, int16_t hint) {
    if (hint == 0) return "";
    TrialMove trial(game, side, chosen);
    LegalMoveList replies;
    ListLegalMoves(game, side ^ 1, PV_PLY, replies);
    int index = FindMoveByWord(replies, hint);
    char text[LONG_MOVE_TEXT_SIZE] = "";
    if (index >= 0) WriteLongMove(replies.moves[index], text);
    return text;
}

// Says once, at the start of the first search, which opening book is used.
static void ReportBookOnce() {
    static bool reported = false;
    if (reported) return;
    reported = true;
    if (!bookAvailable)
        Send("info string no opening book: neither %s nor %s found", BOOK_COMPILED_FILE, BOOK_TEXT_FILE);
    else if (!ownBook) Send("info string opening book %s not used: OwnBook is false", bookSource);
    else Send("info string opening book %s", bookSource);
}

static void StartActiveSearch(const GoParameters& go) {
    active = ActiveSearch();
    active.side = CurrentSide();
    active.moveNumber = CurrentMoveNumber();
    active.go = go;
    active.plan = PlanSearch(go, active.side, active.moveNumber);
    active.waitForStop = active.plan.waitForStop;
    active.pondering = go.ponder;
    active.start = Clock::now();
}

// Searches the candidates (the legal root moves, or those of searchmoves).
// Returns the chosen move; hint: the reply the search expects.
static MoveNode SearchRootMoves(const LegalMoveList& candidates, int16_t& hint) {
    UpdateElapsedTime(game, 1);  // the move's clock starts now
    const bool searchMovesGiven = active.searchMoves.count > 0;
    SearchRequest request = RequestOf(active.plan, active.side, ownBook && bookAvailable && !searchMovesGiven);
    if (searchMovesGiven) request.rootMoveFilter = InSearchMoves;
    active.running = true;
    const SearchResult result = strongSearchOn ? StrongSearch(game, request) : Search(game, request);
    active.running = false;
    hint = result.ponderMove;
    const int chosen = FindMove(candidates, result.move);
    return candidates.moves[chosen >= 0 ? chosen : 0];
}

// Whether the last position command set up a position; says so when not.
static bool CheckPositionSetUp() {
    if (HasPosition()) return true;
    Send("info string no position is set up: the last position command could not be used");
    return false;
}

static void Go(const std::vector<std::string>& words) {
    const GoCommand command = ParseGo(words);
    const bool positionSetUp = CheckPositionSetUp();
    if (command.perftDepth > 0) {
        if (positionSetUp) RunPerft(command.perftDepth);
        return;
    }
    ReportBookOnce();
    StartActiveSearch(command.limits);
    LegalMoveList legal;
    if (positionSetUp) ListRootLegalMoves(game, active.side, legal);
    if (legal.count == 0) {
        if (active.waitForStop) WaitForStopOrPonderhit();
        Send("bestmove 0000");
        return;
    }
    ChooseSearchMoves(command.searchMoves, legal);
    const LegalMoveList& candidates = active.searchMoves.count > 0 ? active.searchMoves : legal;
    int16_t hint = 0;
    const MoveNode chosen = SearchRootMoves(candidates, hint);
    char bestText[LONG_MOVE_TEXT_SIZE];
    WriteLongMove(chosen, bestText);
    std::string ponderText = PonderMoveText(active.side, chosen, hint);
    if (active.waitForStop && !active.stopRequested) WaitForStopOrPonderhit();
    if (ponderText.empty()) Send("bestmove %s", bestText);
    else Send("bestmove %s ponder %s", bestText, ponderText.c_str());
}

// --- Options -------------------------------------------------------------------

int32_t TransTableEntriesForMegabytes(long megabytes) {
    const long long bytes = static_cast<long long>(std::max(megabytes, 0L)) << 20;
    const long long perEntryPair = 2LL * static_cast<long long>(sizeof(TTEntry));
    int log2 = MIN_TT_LOG2;
    while (log2 < MAX_TT_LOG2 && ((1LL << (log2 + 1)) + 6) * perEntryPair <= bytes) log2++;
    return static_cast<int32_t>(1) << log2;
}

static void SetHash(long megabytes) {
    int32_t previous = transTableSize;
    transTableSize = TransTableEntriesForMegabytes(megabytes);
    if (transTableSize == previous && transTable[0] != nullptr) return;
    if (!AllocateTransTable()) {
        Send("info string not enough memory for Hash %ld, keeping the previous size", megabytes);
        transTableSize = previous;
        AllocateTransTable();
    }
    ClearTransTable();
    if (!ResizeStrongTable(megabytes))
        Send("info string not enough memory for Hash %ld in the strong search, keeping its previous size", megabytes);
}

static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// setoption name <id> [value <x>]; the id may hold blanks.
static void SetOption(const std::vector<std::string>& words) {
    std::string name, value;
    bool inValue = false;
    for (size_t i = 2; i < words.size(); i++) {
        if (!inValue && words[i] == "value") {
            inValue = true;
            continue;
        }
        std::string& target = inValue ? value : name;
        if (!target.empty()) target += ' ';
        target += words[i];
    }
    if (words.size() < 3 || words[1] != "name") {
        Send("info string setoption needs: setoption name <id> [value <x>]");
        return;
    }
    const std::string id = Lower(name);
    long long number = 0;
    if (id == "hash") {
        if (!ParseNumberWord(value, MIN_HASH_MB, MAX_HASH_MB, number)) Send("info string Hash needs a number of MB");
        else SetHash(static_cast<long>(number));
    } else if (id == "threads") {
        if (!ParseNumberWord(value, 1, MAX_SEARCH_THREADS, number))
            Send("info string Threads needs a number from 1 to %d", MAX_SEARCH_THREADS);
        else searchThreads = static_cast<int16_t>(number);
    } else if (id == "ownbook") {
        if (value != "true" && value != "false") Send("info string OwnBook needs true or false");
        else ownBook = value == "true";
    } else if (id == "search") {
        if (value != "strong" && value != "classic") Send("info string Search needs strong or classic");
        else strongSearchOn = value == "strong";
    } else if (id == "multipv") {
        if (!ParseNumberWord(value, 1, STRONG_MAX_LINES, number))
            Send("info string MultiPV needs a number from 1 to %d", STRONG_MAX_LINES);
        else strongLineCount = static_cast<int>(number);
    } else if (id == "ponder") {
        // Pondering is asked for by "go ponder"; the option only tells us it may come.
    } else {
        Send("info string unknown option %s ignored", Quoted(name, QUOTED_LINE_LENGTH).c_str());
    }
}

// --- Commands ------------------------------------------------------------------

static void Identify() {
    Send("id name Zembrook %s", versionText);
    Send("id author the Zembrook team");
    Send("option name Hash type spin default %d min %d max %d", DEFAULT_HASH_MB, MIN_HASH_MB, MAX_HASH_MB);
    Send("option name Threads type spin default 1 min 1 max %d", MAX_SEARCH_THREADS);
    Send("option name OwnBook type check default true");
    Send("option name Ponder type check default false");
    Send("option name Search type combo default %s var strong var classic", strongSearchOn ? "strong" : "classic");
    Send("option name MultiPV type spin default 1 min 1 max %d", STRONG_MAX_LINES);
    Send("uciok");
}

static void NewUciGame() {
    StartQuietGame(game);  // the classic search's table is cleared there
    ClearStrongTable();
    if (!bookAvailable) bookUses = 0;
    std::vector<std::string> notes;
    SetPosition({"position", "startpos"}, notes);
}

static void ShowBoard() {
    if (!CheckPositionSetUp()) return;
    static const char letters[] = " pnbrqk";
    for (int rank = 7; rank >= 0; rank--) {
        char row[40];
        int length = std::snprintf(row, sizeof row, "%d ", rank + 1);
        for (int file = 0; file < 8; file++) {
            int square = rank * 8 + file;
            char c = game.color[square] == NEUTRAL ? '.' : letters[game.board[square]];
            if (game.color[square] == WHITE) c = static_cast<char>(std::toupper(c));
            row[length++] = ' ';
            row[length++] = c;
        }
        row[length] = '\0';
        Send("%s", row);
    }
    Send("   a b c d e f g h");
    Send("Fen: %s", CurrentFen().c_str());
}

void HandleCommand(const std::string& line) {
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    if (command == "uci") Identify();
    else if (command == "isready") Send("readyok");
    else if (command == "ucinewgame") NewUciGame();
    else if (command == "position") {
        std::vector<std::string> notes;
        SetPosition(words, notes);
        for (const std::string& note : notes) Send("info string %s", note.c_str());
    } else if (command == "go") Go(words);
    else if (command == "stop" || command == "ponderhit") {
        // No search is running: nothing to stop.
    } else if (command == "setoption") SetOption(words);
    else if (command == "quit") EndEngine();
    else if (command == "d") ShowBoard();
    else if (command == "bench") {
        // "bench [depth]" is the classic search's, "bench strong [depth]" the strong search's.
        const bool strong = words.size() > 1 && words[1] == "strong";
        const size_t depthWord = strong ? 2 : 1;
        long long depth = strong ? STRONG_BENCH_DEPTH : BENCH_DEPTH;
        if (words.size() > depthWord && !ParseNumberWord(words[depthWord], 1, MAX_SEARCH_DEPTH, depth))
            Send("info string bench: the depth must be a number");
        else RunBench(static_cast<int>(depth), strong);
    } else if (command == "debug" || command == "register") {
        // Accepted and ignored.
    } else {
        Send("info string unknown command: %s", Quoted(command, QUOTED_LINE_LENGTH).c_str());
    }
}

void RunProtocolLoop() {
    std::string line;
    while (true) {
        if (!queuedCommands.empty()) {
            line = queuedCommands.front();
            queuedCommands.pop_front();
        } else {
            LineStatus status = NextLine(line, true);
            if (status == LineStatus::End) return;
            if (status != LineStatus::Line) continue;
        }
        for (int dropped = TakeDroppedLineCount(); dropped > 0; dropped--) Send("info string line too long, ignored");
        HandleCommand(line);
    }
}

// --- Start-up --------------------------------------------------------------------

void StartEngine() {
    OpenProtocolOutput();
    platform::UseMillisecondClock();
    char languagePath[platform::DATA_PATH_SIZE];
    if (platform::FindDataFile(LANGUAGE_FILE_NAME, languagePath, sizeof languagePath)) LoadLanguageFile(nullptr);
    transTableSize = TransTableEntriesForMegabytes(DEFAULT_HASH_MB);
    if (!StartEngineTables(game)) {
        transTableSize = 1 << MIN_TT_LOG2;
        AllocateTransTable();
    }
    // The first game without level menu or board drawing; the book is loaded
    // here.
    StartQuietGame(game);
    LoadOpeningBook(game);
    bookAvailable = bookUses != 0;
    NewUciGame();
    engineReports.principalVariation = SendPrincipalVariation;
    strongLineReport = SendStrongLine;
    platform::SetKeyWaitingHook(PollDuringSearch);
}

}  // namespace uci
