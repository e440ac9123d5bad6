// zembrook-match: plays two UCI engines against each other from a list of
// opening positions (each played with both colours), with a clock and an
// increment per side. The program's own move generator referees every game;
// the games are written as PGN, followed by a result summary.
//
// zembrook-match --first "CMD ARGS" --second "CMD ARGS" --openings FILE
//                [--first-name N] [--second-name N] [--dir DIR] [--out DIR]
//                [--time SECONDS] [--inc SECONDS] [--games N] [-j N]
//                [--max-plies N] [--margin MS] [--first-protocol uci|xboard]
//                [--second-protocol uci|xboard]
//                [--first-option NAME=VALUE] [--second-option NAME=VALUE]
//
// An option is sent to a UCI engine as "setoption name NAME value VALUE"
// before its first game position; each may be given more than once.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/fen.h"
#include "core/game_state.h"
#include "search/search.h"
#include "search/start_up.h"
#include "tools/match/engine_process.h"
#include "tools/match/game_rules.h"
#include "uci/position.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each handshake wait gets this limit anew: a UCI engine may take up to 10 seconds for "uciok" and
// as long again for "readyok". None of it counts against the game clock, which first runs in
// AskMove.
constexpr int64_t HANDSHAKE_TIMEOUT_MS = 10000;
// Counted in plies from the opening position, so 600 is 300 moves by each side. A game that
// reaches the limit is scored as a draw.
constexpr int DEFAULT_MAX_PLIES = 600;
// The PGN export format keeps lines under 80 columns.
constexpr int PGN_LINE_WIDTH = 79;

struct EngineSetup {
    // The program and its arguments, one word each. ParseArguments refuses a setup where this is
    // empty, and takes the first word as the name when none was given.
    std::vector<std::string> argv;
    std::string name;
    bool xboard = false;               // speaks the xboard protocol instead of UCI
    std::vector<std::string> options;  // NAME=VALUE, for a UCI engine
};

// An opening position, and the moves from the start position that reach it
// when they are known (for engines that cannot be given a FEN).
struct Opening {
    std::string fen;
    // Also empty for the start position itself, which StartXboard recognises by comparing the FEN
    // with START_FEN.
    std::vector<std::string> moves;
};

struct MatchSettings {
    // The index is the engine's number everywhere: in GameOutcome::faultEngine, in the log file
    // names (there plus one) and in the fault counts of the summary.
    EngineSetup engines[2];  // first, second
    std::string openingsPath;
    std::string workDir;
    std::string outDir = "match-out";
    int64_t timeMs = 10000;
    int64_t incrementMs = 100;
    // main replaces 0 or less by twice the number of openings before the first game starts.
    int games = 0;  // 0: two per opening
    int jobs = 1;
    int maxPlies = DEFAULT_MAX_PLIES;
    // Time an engine may overstep its clock before it loses. The margin is not added to the clocks
    // reported to the engines.
    int64_t marginMs = 0;
};

// How one game ended, from the first engine's point of view.
struct GameOutcome {
    // 1, 0.5 or 0. The default also stands for a game that could not be set up, so such a game is
    // counted among the draws.
    double firstScore = 0.5;
    std::string reason;
    int faultEngine = -1;  // engine that lost by an illegal move, a crash or the clock
    std::string fault;     // "illegal", "crash", "time"
};

// Splits at white space alone: quotes have no meaning and stay in the words, so an argument cannot
// contain a space. A blank text gives an empty list. ReadOpenings uses it for the move lists too.
std::vector<std::string> SplitCommand(const std::string& command) {
    std::vector<std::string> words;
    std::istringstream stream(command);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// One opening per line: a FEN, optionally followed by "; " and the moves from
// the start position that reach it. Lines starting with # are comments.
std::vector<Opening> ReadOpenings(const std::string& path) {
    std::vector<Opening> openings;
    // A file that cannot be opened yields no lines and so an empty list, which main reports as an
    // error.
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Lines of a file with CR LF endings keep the CR after getline; left in place it would
        // become part of the FEN or of the last move.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        Opening opening;
        size_t separator = line.find(';');
        // Without a ';' separator is npos, and substr then takes the whole line. The spaces before
        // the ';' are cut off next, because StartXboard compares this text with START_FEN exactly.
        opening.fen = line.substr(0, separator);
        while (!opening.fen.empty() && opening.fen.back() == ' ') opening.fen.pop_back();
        if (separator != std::string::npos) opening.moves = SplitCommand(line.substr(separator + 1));
        openings.push_back(opening);
    }
    return openings;
}

// One limit for all the feature lines together, not for each of them.
constexpr int64_t FEATURE_TIMEOUT_MS = 2000;

// One side of a game: an engine process and what its protocol needs.
class Player {
public:
    // Starts the engine and sets up the opening; false when it does not answer.
    bool Start(const EngineSetup& setup, const MatchSettings& settings, const Opening& opening,
               const std::string& errorPath) {
        // Only the address is kept, so the setup must outlive the player. AskMove reads it, so
        // Start has to come first.
        setup_ = &setup;
        if (!engine_.Start(setup.argv, settings.workDir, errorPath)) return false;
        // A UCI engine is not told the opening here, since each of its turns carries the full
        // position. An xboard engine keeps its own board and must be given the opening once.
        return setup.xboard ? StartXboard(settings, opening) : StartUci();
    }

    // Asks for the move of side after the game's moves so far; false when the
    // engine crashed or ran out of time (fault says which).
    bool AskMove(const Opening& opening, const std::vector<std::string>& moves, const int64_t clocks[2],
                 int64_t incrementMs, int16_t side, int64_t marginMs, std::string& move, int64_t& usedMs,
                 std::string& fault) {
        // The time to send the position is charged to the engine as well, as the clock starts
        // before the commands go out.
        const Clock::time_point start = Clock::now();
        bool sent =
            setup_->xboard ? SendXboardTurn(moves, clocks, side) : SendUciTurn(opening, moves, clocks, incrementMs);
        if (!sent) {
            fault = "crash";
            return false;
        }
        const std::string answer = setup_->xboard ? "move " : "bestmove ";
        // With 500 ms on the clock and a margin of 50, an answer after 550 ms still counts and one
        // after 551 ms loses.
        const int64_t allowed = clocks[side] + marginMs;
        std::string line;
        while (true) {
            int64_t used = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            // The extra millisecond lets the wait run just past the limit, so that an answer at
            // exactly the allowed time can still be read. The lower bound of 1 keeps the wait
            // positive when the time is already used up.
            match::ReadStatus status = engine_.ReadLine(line, std::max<int64_t>(allowed - used + 1, 1));
            usedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            if (status == match::ReadStatus::Closed) {
                fault = "crash";
                return false;
            }
            // Checked for every line that arrives, so an engine that keeps printing search output
            // past its limit loses on time too, and so does one whose move comes too late.
            if (status == match::ReadStatus::Timeout || usedMs > allowed) {
                fault = "time";
                return false;
            }
            // Search information and other output is skipped, and the loop waits again with what
            // is left of the time.
            if (line.compare(0, answer.size(), answer) != 0) continue;
            std::istringstream words(line.substr(answer.size()));
            // Takes the first word alone: "bestmove e2e4 ponder e7e5" gives e2e4. Whether the move
            // is legal is for the referee to decide.
            words >> move;
            if (setup_->xboard) {
                engine_.Send("force");  // the runner decides when it moves next
                // The engine has already made its own move on its board, so that move counts as
                // sent. If it answered with 4 moves played, this becomes 5; at its next turn the
                // list holds 6, and just moves[5], the opponent's reply, goes out.
                movesSent_ = moves.size() + 1;
            }
            return true;
        }
    }

private:
    bool StartUci() {
        engine_.Send("uci");
        if (!engine_.WaitFor("uciok", HANDSHAKE_TIMEOUT_MS)) return false;
        // UCI expects options after "uciok" and before the search; the "isready" below then makes
        // the runner wait until the engine has worked through them.
        for (const std::string& option : setup_->options) {
            // Splits at the first '=', so a value may contain more of them: "Hash=64" becomes
            // "setoption name Hash value 64". ParseArguments has refused options without one, so
            // the position is valid.
            const size_t equals = option.find('=');
            engine_.Send("setoption name " + option.substr(0, equals) + " value " + option.substr(equals + 1));
        }
        engine_.Send("ucinewgame");
        engine_.Send("isready");
        return engine_.WaitFor("readyok", HANDSHAKE_TIMEOUT_MS);
    }

    bool SendUciTurn(const Opening& opening, const std::vector<std::string>& moves, const int64_t clocks[2],
                     int64_t incrementMs) {
        // The whole game is sent again at each turn, from the opening's FEN and every move since.
        // The engine therefore sees the repetitions in the game, and the runner need not track
        // what it has been told.
        std::string position = "position fen " + opening.fen;
        if (!moves.empty()) {
            position += " moves";
            for (const std::string& m : moves) position += " " + m;
        }
        char go[160];
        std::snprintf(go, sizeof go, "go wtime %lld btime %lld winc %lld binc %lld",
                      static_cast<long long>(clocks[WHITE]), static_cast<long long>(clocks[BLACK]),
                      static_cast<long long>(incrementMs), static_cast<long long>(incrementMs));
        return engine_.Send(position) && engine_.Send(go);
    }

    // Reads the feature lines until done=1 (or a short wait for engines that
    // never send it).
    void ReadXboardFeatures() {
        // The deadline is fixed once, so an engine that sends many lines cannot prolong the wait.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(FEATURE_TIMEOUT_MS);
        std::string line;
        while (true) {
            int64_t left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // Running out of time or a closed pipe just ends the reading: the features seen so far
            // hold and the others stay off. An engine that has gone is noticed at a later step.
            if (left <= 0 || engine_.ReadLine(line, left) != match::ReadStatus::Line) return;
            if (line.compare(0, 8, "feature ") != 0) continue;
            // Features may share one line or be spread over several, so each is looked for in
            // every feature line and the flags add up.
            if (line.find("setboard=1") != std::string::npos) setboard_ = true;
            if (line.find("usermove=1") != std::string::npos) usermove_ = true;
            if (line.find("ping=1") != std::string::npos) ping_ = true;
            if (line.find("done=1") != std::string::npos) return;
        }
    }

    bool StartXboard(const MatchSettings& settings, const Opening& opening) {
        engine_.Send("xboard");
        engine_.Send("protover 2");
        ReadXboardFeatures();
        char level[64];
        // The 0 stands for the whole game rather than a number of moves. The base time is minutes
        // and whole seconds, the increment is in seconds: 90000 ms and 100 ms give "level 0 1:30
        // 0.1".
        std::snprintf(level, sizeof level, "level 0 %lld:%02lld %g", static_cast<long long>(settings.timeMs / 60000),
                      static_cast<long long>(settings.timeMs / 1000 % 60), settings.incrementMs / 1000.0);
        engine_.Send("new");
        // Turns off thinking on the opponent's time, which would take processor time from the
        // engine to move.
        engine_.Send("easy");
        engine_.Send(level);
        // In force mode the engine takes moves without answering, so the opening moves below do
        // not start a search. "new" has to come earlier, as it leaves force mode.
        engine_.Send("force");
        if (setboard_) {
            engine_.Send("setboard " + opening.fen);
        } else if (!opening.moves.empty() || opening.fen == START_FEN) {
            // These moves are not counted in movesSent_, which counts from the opening position,
            // as the move list of AskMove does. For the start position the list may be empty and
            // nothing is sent.
            for (const std::string& m : opening.moves) SendXboardMove(m);
        } else {
            return false;  // the engine cannot be given this position
        }
        if (!ping_) return true;
        // The engine answers a ping after the commands before it, so the set-up is finished before
        // any clock runs. Engines without the feature are taken as ready.
        engine_.Send("ping 1");
        return engine_.WaitFor("pong 1", HANDSHAKE_TIMEOUT_MS);
    }

    // With usermove=1 the engine expects the prefix; without it a move is sent as a bare line.
    void SendXboardMove(const std::string& move) { engine_.Send(usermove_ ? "usermove " + move : move); }

    bool SendXboardTurn(const std::vector<std::string>& moves, const int64_t clocks[2], int16_t side) {
        // Sends what the engine has not yet seen: normally the opponent's last move, or nothing
        // when it opens the game. It is still in force mode, so it starts thinking at "go" and not
        // at the move.
        for (size_t i = movesSent_; i < moves.size(); i++) SendXboardMove(moves[i]);
        movesSent_ = moves.size();
        char time[80];
        // xboard counts in hundredths of a second: 10000 ms is sent as "time 1000". The value is
        // kept at 1 or more, even when less than 10 ms is left.
        std::snprintf(time, sizeof time, "time %lld", static_cast<long long>(std::max<int64_t>(clocks[side] / 10, 1)));
        char otim[80];
        std::snprintf(otim, sizeof otim, "otim %lld",
                      static_cast<long long>(std::max<int64_t>(clocks[side ^ 1] / 10, 1)));
        return engine_.Send(time) && engine_.Send(otim) && engine_.Send("go");
    }

    match::EngineProcess engine_;
    const EngineSetup* setup_ = nullptr;
    // How many moves of the game since the opening the engine's board holds; used for xboard
    // engines alone.
    size_t movesSent_ = 0;
    bool setboard_ = false;
    bool usermove_ = false;
    bool ping_ = false;
};

// Scores are 0, 0.5 or 1; the thresholds lie halfway between them, so no floating-point value is
// tested for equality.
std::string ResultText(double whiteScore) { return whiteScore > 0.75 ? "1-0" : whiteScore < 0.25 ? "0-1" : "1/2-1/2"; }

// Movetext with move numbers, wrapped.
std::string Movetext(const match::Referee& referee, const std::vector<std::string>& sans, const std::string& result) {
    std::vector<std::string> tokens;
    int number = referee.FirstMoveNumber();
    int16_t side = referee.FirstSide();
    for (size_t i = 0; i < sans.size(); i++) {
        // A game that begins with Black at move 5 reads "5... Nf6 6. Nc3": the dots appear just
        // before the first move, and the number rises after each black move.
        if (side == WHITE) tokens.push_back(std::to_string(number) + ".");
        else if (i == 0) tokens.push_back(std::to_string(number) + "...");
        tokens.push_back(sans[i]);
        if (side == BLACK) number++;
        side ^= 1;
    }
    tokens.push_back(result);
    std::string text, line;
    for (const std::string& token : tokens) {
        // The 1 is the space before the token. A number and its move are separate tokens, so a
        // line may break between them.
        if (!line.empty() && line.size() + 1 + token.size() > PGN_LINE_WIDTH) {
            text += line + "\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += token;
    }
    return text + line + "\n";
}

std::string TimeControlTag(const MatchSettings& settings) {
    char tag[64];
    // 10000 ms and 100 ms give "10+0.1", both in seconds.
    std::snprintf(tag, sizeof tag, "%g+%g", settings.timeMs / 1000.0, settings.incrementMs / 1000.0);
    return tag;
}

// Plays game number `round` (0-based): opening round / 2, the first engine
// white in even rounds.
GameOutcome PlayGame(const MatchSettings& settings, const Opening& opening, int round, std::string& pgn) {
    GameOutcome outcome;
    const int firstColor = round % 2 == 0 ? WHITE : BLACK;
    // Indexed by colour, with White at 0. In round 3 the first engine has Black, so this is {1,
    // 0}: engine 1 plays White and engine 0 Black.
    const int engineOf[2] = {firstColor == WHITE ? 0 : 1, firstColor == WHITE ? 1 : 0};  // by colour
    match::Referee referee;
    std::string error;
    if (!referee.Start(opening.fen, error)) {
        // Returning here leaves pgn empty; main skips empty game files when it joins them.
        outcome.reason = "bad opening: " + error;
        return outcome;
    }
    Player engines[2];
    for (int e = 0; e < 2; e++) {
        std::string errorPath = settings.outDir + "/engine" + std::to_string(e + 1) + ".log";
        if (!engines[e].Start(settings.engines[e], settings, opening, errorPath)) {
            // An engine that does not start loses the game, and this counts as a crash in the
            // summary. No PGN is written.
            outcome.firstScore = e == 0 ? 0.0 : 1.0;
            outcome.reason = settings.engines[e].name + " did not start";
            outcome.faultEngine = e;
            outcome.fault = "crash";
            return outcome;
        }
    }
    int64_t clocks[2] = {settings.timeMs, settings.timeMs};
    std::vector<std::string> longMoves, sans;
    double whiteScore = 0.5;
    while (true) {
        // The position is judged before a move is asked for, so an opening that is already decided
        // ends with no move played. At checkmate the side to move is the one that is mated.
        match::GameEnd end = referee.Adjudicate();
        if (end != match::GameEnd::None) {
            if (end == match::GameEnd::Checkmate) whiteScore = referee.SideToMove() == WHITE ? 0.0 : 1.0;
            outcome.reason = match::GameEndText(end);
            break;
        }
        // Comes after the referee's verdict, so a mate on the last permitted ply still counts as a
        // win. Otherwise whiteScore keeps its 0.5.
        if (referee.Plies() >= settings.maxPlies) {
            outcome.reason = "game length limit";
            break;
        }
        const int16_t side = referee.SideToMove();
        const int mover = engineOf[side];
        std::string move, fault, san;
        int64_t used = 0;
        bool answered = engines[mover].AskMove(opening, longMoves, clocks, settings.incrementMs, side,
                                               settings.marginMs, move, used, fault);
        // Play changes the board when the move is legal. An illegal move is kept out of both move
        // lists and appears in the PGN just in the Termination tag.
        if (answered && !referee.Play(move, san)) {
            answered = false;
            fault = "illegal";
        }
        if (!answered) {
            whiteScore = side == WHITE ? 0.0 : 1.0;
            outcome.faultEngine = mover;
            outcome.fault = fault;
            outcome.reason = settings.engines[mover].name + (fault == "time"      ? " lost on time"
                                                             : fault == "illegal" ? " played an illegal move " + move
                                                                                  : " crashed");
            break;
        }
        // The increment is added after the move: 10000 ms on the clock, 350 used and 100 added
        // leave 9750. Both lists then grow together, one for the engines and one for the PGN.
        clocks[side] += settings.incrementMs - used;
        longMoves.push_back(move);
        sans.push_back(san);
    }
    // The loop scores for White; the summary needs the first engine's score, so it is turned round
    // when that engine had Black.
    outcome.firstScore = firstColor == WHITE ? whiteScore : 1.0 - whiteScore;

    char date[16];
    std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y.%m.%d", std::localtime(&now));
    const std::string result = ResultText(whiteScore);
    std::ostringstream out;
    out << "[Event \"Engine match\"]\n[Site \"?\"]\n[Date \"" << date << "\"]\n[Round \"" << round + 1
        << "\"]\n[White \"" << settings.engines[engineOf[WHITE]].name << "\"]\n[Black \""
        << settings.engines[engineOf[BLACK]].name << "\"]\n[Result \"" << result << "\"]\n[FEN \"" << referee.StartFen()
        << "\"]\n[SetUp \"1\"]\n[TimeControl \"" << TimeControlTag(settings) << "\"]\n[PlyCount \"" << sans.size()
        << "\"]\n[Termination \"" << outcome.reason << "\"]\n\n"
        << Movetext(referee, sans, result) << "\n";
    pgn = out.str();
    return outcome;
}

// Child and parent both build their paths here, so the parent finds what the child wrote. Round 0
// gives "/game_001.pgn" under the output directory.
std::string GameFile(const MatchSettings& settings, int round, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "/game_%03d.%s", round + 1, extension);
    return settings.outDir + name;
}

// Child process: plays one game and leaves its PGN and outcome in files.
[[noreturn]] void RunGameChild(const MatchSettings& settings, const Opening& opening, int round) {
    std::string pgn;
    GameOutcome outcome = PlayGame(settings, opening, round, pgn);
    // The unnamed stream is closed at the end of the statement, so the text is on file before
    // _exit, which runs no destructors and would lose buffered data.
    std::ofstream(GameFile(settings, round, "pgn")) << pgn;
    std::ofstream(GameFile(settings, round, "res")) << outcome.firstScore << "\n"
                                                    << outcome.faultEngine << "\n"
                                                    << outcome.fault << "\n"
                                                    << outcome.reason << "\n";
    // Ends the child without running the exit handlers or flushing the stdio buffers inherited
    // from the parent.
    _exit(0);
}

bool ReadOutcome(const MatchSettings& settings, int round, GameOutcome& outcome) {
    std::ifstream file(GameFile(settings, round, "res"));
    // Without a readable file this returns false and leaves the outcome at its defaults.
    if (!(file >> outcome.firstScore >> outcome.faultEngine)) return false;
    // Drops the line end left behind by the number. Otherwise the first getline would read an
    // empty fault, and the real fault would land in reason.
    file.ignore();
    std::getline(file, outcome.fault);
    std::getline(file, outcome.reason);
    return true;
}

bool ParseArguments(int argc, char** argv, MatchSettings& settings) {
    for (int i = 1; i < argc; i++) {
        std::string option = argv[i];
        // Every option takes a value, so a last argument without one is refused before its name is
        // looked at.
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        if (option == "--first") settings.engines[0].argv = SplitCommand(value);
        else if (option == "--second") settings.engines[1].argv = SplitCommand(value);
        else if (option == "--first-name") settings.engines[0].name = value;
        else if (option == "--first-protocol") settings.engines[0].xboard = value == "xboard";
        else if (option == "--second-protocol") settings.engines[1].xboard = value == "xboard";
        else if (option == "--second-name") settings.engines[1].name = value;
        else if (option == "--first-option" || option == "--second-option") {
            if (value.find('=') == std::string::npos) return false;
            settings.engines[option == "--first-option" ? 0 : 1].options.push_back(value);
        } else if (option == "--openings") settings.openingsPath = value;
        else if (option == "--dir") settings.workDir = value;
        else if (option == "--out") settings.outDir = value;
        else if (option == "--time") settings.timeMs = std::llround(std::atof(value.c_str()) * 1000);
        else if (option == "--inc") settings.incrementMs = std::llround(std::atof(value.c_str()) * 1000);
        else if (option == "--games") settings.games = std::atoi(value.c_str());
        else if (option == "-j") settings.jobs = std::max(1, std::atoi(value.c_str()));
        else if (option == "--max-plies") settings.maxPlies = std::max(1, std::atoi(value.c_str()));
        else if (option == "--margin") settings.marginMs = std::max(0, std::atoi(value.c_str()));
        else return false;
    }
    for (EngineSetup& engine : settings.engines) {
        if (engine.argv.empty()) return false;
        if (engine.name.empty()) engine.name = engine.argv[0];
    }
    return !settings.openingsPath.empty() && settings.timeMs > 0;
}

void PrintSummary(const MatchSettings& settings, const std::vector<GameOutcome>& outcomes, std::ostream& out) {
    int wins = 0, draws = 0, losses = 0;
    // One map per engine, from the fault text to its count. A fault that did not occur is created
    // with 0 when it is printed below.
    std::map<std::string, int> faults[2];
    for (const GameOutcome& outcome : outcomes) {
        if (outcome.firstScore > 0.75) wins++;
        else if (outcome.firstScore < 0.25) losses++;
        else draws++;
        if (outcome.faultEngine >= 0) faults[outcome.faultEngine][outcome.fault]++;
    }
    // Six wins, two draws and two losses make a score of 7.0 / 10 (70.0%) and an Elo difference of
    // 147.2.
    match::EloEstimate elo = match::EstimateElo(wins, draws, losses);
    out << settings.engines[0].name << " vs " << settings.engines[1].name << ", " << outcomes.size() << " games at "
        << TimeControlTag(settings) << "\n";
    out << "wins " << wins << ", draws " << draws << ", losses " << losses << "\n";
    char line[160];
    std::snprintf(line, sizeof line, "score %.1f / %zu (%.1f%%)\n", wins + 0.5 * draws, outcomes.size(),
                  elo.score * 100.0);
    out << line;
    std::snprintf(line, sizeof line, "Elo difference %.1f +/- %.1f (95%%)\n", elo.elo, elo.margin);
    out << line;
    for (int e = 0; e < 2; e++) {
        out << settings.engines[e].name << ": illegal moves " << faults[e]["illegal"] << ", crashes "
            << faults[e]["crash"] << ", time losses " << faults[e]["time"] << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    MatchSettings settings;
    if (!ParseArguments(argc, argv, settings)) {
        std::cerr << "usage: zembrook-match --first CMD --second CMD --openings FILE [--first-name N]\n"
                     "       [--second-name N] [--dir DIR] [--out DIR] [--time S] [--inc S] [--games N]\n"
                     "       [-j N] [--max-plies N] [--margin MS] [--first-protocol uci|xboard]\n"
                     "       [--second-protocol uci|xboard] [--first-option NAME=VALUE]\n"
                     "       [--second-option NAME=VALUE]\n";
        return 2;
    }
    std::vector<Opening> openings = ReadOpenings(settings.openingsPath);
    if (openings.empty()) {
        std::cerr << "no openings in " << settings.openingsPath << "\n";
        return 2;
    }
    if (settings.games <= 0) settings.games = 2 * static_cast<int>(openings.size());
    // The result is not looked at, since the call also fails when the directory is already there,
    // which is fine.
    mkdir(settings.outDir.c_str(), 0755);

    // Done once before any fork, so that each child starts with the tables filled in.
    StartEngineTables(game);

    // Games run in processes because the referee plays on the one global board: after the fork
    // each child has a copy of its own, and parallel games do not disturb each other.
    std::map<pid_t, int> running;
    int next = 0, finished = 0;
    std::vector<GameOutcome> outcomes(settings.games);
    while (finished < settings.games) {
        while (next < settings.games && static_cast<int>(running.size()) < settings.jobs) {
            // Two successive rounds share an opening with colours swapped. With 3 openings, rounds
            // 0 and 1 take the first, and rounds 6 and 7 take it again.
            const Opening& opening = openings[(next / 2) % openings.size()];
            pid_t child = fork();
            // Does not return, so the child cannot go on into the parent's loop and start games
            // itself.
            if (child == 0) RunGameChild(settings, opening, next);
            if (child < 0) {
                std::cerr << "fork failed\n";
                return 1;
            }
            running[child] = next++;
        }
        int status = 0;
        // Waits for whichever game ends first; its place is then filled at the top of the loop. A
        // negative result means there is no child to wait for.
        pid_t done = wait(&status);
        if (done < 0) break;
        auto found = running.find(done);
        if (found == running.end()) continue;
        int round = found->second;
        running.erase(found);
        finished++;
        // Stored by round, not by order of finishing, so the summary and the joined PGN do not
        // depend on the number of jobs.
        if (!ReadOutcome(settings, round, outcomes[round])) outcomes[round].reason = "no result";
        std::printf("game %d: %s %s (%s)\n", round + 1, settings.engines[0].name.c_str(),
                    outcomes[round].firstScore > 0.75   ? "won"
                    : outcomes[round].firstScore < 0.25 ? "lost"
                                                        : "drew",
                    outcomes[round].reason.c_str());
        std::fflush(stdout);
    }

    std::ofstream all(settings.outDir + "/games.pgn");
    for (int round = 0; round < settings.games; round++) {
        std::ifstream gamePgn(GameFile(settings, round, "pgn"));
        // An empty game file must be skipped: inserting a buffer that yields no characters sets
        // the fail bit of the output stream, and the games after it would not be written.
        if (gamePgn && gamePgn.peek() != EOF) all << gamePgn.rdbuf();
    }
    std::ofstream summary(settings.outDir + "/summary.txt");
    PrintSummary(settings, outcomes, summary);
    PrintSummary(settings, outcomes, std::cout);
    return 0;
}
