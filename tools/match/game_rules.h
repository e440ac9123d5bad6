// The match runner's referee: plays the engines' moves on the program's own
// board, writes them in standard algebraic notation and decides when a game
// is over (mate, stalemate, threefold repetition, fifty moves, bare
// material). Also the result arithmetic of a match.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/long_algebraic.h"
#include "board/san.h"
#include "search/search.h"

namespace match {

constexpr int FIFTY_MOVE_PLIES = 100;
constexpr int REPETITIONS_FOR_DRAW = 3;
constexpr size_t FEN_BUFFER_SIZE = 128;

enum class GameEnd { None, Checkmate, Stalemate, Repetition, FiftyMoves, InsufficientMaterial };

inline const char* GameEndText(GameEnd end) {
    switch (end) {
        case GameEnd::Checkmate: return "checkmate";
        case GameEnd::Stalemate: return "stalemate";
        case GameEnd::Repetition: return "threefold repetition";
        case GameEnd::FiftyMoves: return "fifty-move rule";
        case GameEnd::InsufficientMaterial: return "insufficient material";
        default: return "";
    }
}

// Whether neither side can ever mate: no pawns, rooks or queens, and at most
// one minor piece, or one bishop each on squares of the same colour.
inline bool InsufficientMaterial() {
    int minors = 0, bishopSquareColors[2] = {0, 0};
    for (int square = 0; square < 64; square++) {
        if (game.color[square] == NEUTRAL) continue;
        switch (game.board[square]) {
            case PAWN:
            case ROOK:
            case QUEEN: return false;
            case KNIGHT: minors++; break;
            case BISHOP:
                minors++;
                bishopSquareColors[((square >> 3) + (square & 7)) & 1]++;
                break;
            default: break;
        }
    }
    if (minors <= 1) return true;
    return minors == 2 && (bishopSquareColors[0] == 2 || bishopSquareColors[1] == 2) && game.pieceCount[WHITE] == 1 &&
           game.pieceCount[BLACK] == 1;
}

// One game on the program's board, from an opening FEN.
class Referee {
public:
    // false with the reason when the FEN cannot be set up.
    bool Start(const std::string& fen, std::string& error) {
        char reason[FEN_BUFFER_SIZE] = "";
        if (!SetupFen(game, fen.c_str(), side_, reason, sizeof reason)) {
            error = reason;
            return false;
        }
        startFen_ = fen;
        firstSide_ = side_;
        halfmoveClock_ = FenNumber(4, 0);
        firstMoveNumber_ = FenNumber(5, 1);
        plies_ = 0;
        seen_.clear();
        seen_[RepetitionKey()] = 1;
        CommitPosition();
        return true;
    }

    int16_t SideToMove() const { return side_; }
    int16_t FirstSide() const { return firstSide_; }
    int FirstMoveNumber() const { return firstMoveNumber_; }
    int Plies() const { return plies_; }
    const std::string& StartFen() const { return startFen_; }

    // Plays a move in long algebraic notation. Returns false, leaving the
    // position unchanged, when it is not a legal move; san receives the move
    // in standard notation.
    bool Play(const std::string& text, std::string& san) {
        LegalMoveList legal;
        ListRootLegalMoves(game, side_, legal);
        int index = FindMoveByText(legal, text.c_str());
        if (index < 0) return false;
        const MoveNode node = legal.moves[index];
        char sanText[SAN_SIZE];
        WriteSan(game, side_, node, sanText);
        san = sanText;
        const bool irreversible = game.board[node.from] == PAWN || (node.flags & MOVE_CAPTURE);
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(game, side_, node, undo, scoreChange);
        CommitPosition();
        side_ ^= 1;
        plies_++;
        halfmoveClock_ = irreversible ? 0 : halfmoveClock_ + 1;
        seen_[RepetitionKey()]++;
        return true;
    }

    // How the game stands after the last move (checked in this order).
    GameEnd Adjudicate() const {
        LegalMoveList legal;
        ListRootLegalMoves(game, side_, legal);
        if (legal.count == 0) return KingInCheck(game, side_) ? GameEnd::Checkmate : GameEnd::Stalemate;
        auto found = seen_.find(RepetitionKey());
        if (found != seen_.end() && found->second >= REPETITIONS_FOR_DRAW) return GameEnd::Repetition;
        if (halfmoveClock_ >= FIFTY_MOVE_PLIES) return GameEnd::FiftyMoves;
        if (InsufficientMaterial()) return GameEnd::InsufficientMaterial;
        return GameEnd::None;
    }

private:
    // The board keeps no history: the record restarts at every position, so
    // that games of any length fit.
    static void CommitPosition() {
        game.gameCount = 0;
        game.fiftyMoveBase = 1;
        ClearPositionCounts(game);
    }

    // Placement, side, castling rights and an en-passant square only when a
    // capture there is legal: what makes two positions the same.
    std::string RepetitionKey() const {
        char fen[FEN_BUFFER_SIZE];
        WriteFen(game, side_, fen, sizeof fen);
        std::istringstream fields(fen);
        std::string placement, side, castling, enPassant;
        fields >> placement >> side >> castling >> enPassant;
        if (enPassant != "-" && !EnPassantCaptureLegal()) return placement + " " + side + " " + castling + " -";
        return placement + " " + side + " " + castling + " " + enPassant;
    }

    bool EnPassantCaptureLegal() const {
        LegalMoveList legal;
        ListRootLegalMoves(game, side_, legal);
        for (int i = 0; i < legal.count; i++)
            if (legal.moves[i].flags & MOVE_EN_PASSANT) return true;
        return false;
    }

    // Field n (0-based) of the start FEN as a number, or the fallback.
    int FenNumber(int n, int fallback) const {
        size_t at = 0;
        for (int i = 0; i < n; i++) {
            at = startFen_.find(' ', at);
            if (at == std::string::npos) return fallback;
            at++;
        }
        int value = std::atoi(startFen_.c_str() + at);
        return value > 0 || startFen_[at] == '0' ? value : fallback;
    }

    std::string startFen_;
    int16_t side_ = WHITE;
    int16_t firstSide_ = WHITE;
    int halfmoveClock_ = 0;
    int firstMoveNumber_ = 1;
    int plies_ = 0;
    std::map<std::string, int> seen_;
};

// --- Match arithmetic -------------------------------------------------------

struct EloEstimate {
    double score;   // points per game, 0..1
    double elo;     // difference in the first engine's favour
    double margin;  // half width of the 95% interval; infinite when undefined
};

inline double EloFromScore(double score) {
    if (score <= 0.0) return -INFINITY;
    if (score >= 1.0) return INFINITY;
    return -400.0 * std::log10(1.0 / score - 1.0);
}

inline EloEstimate EstimateElo(int wins, int draws, int losses) {
    constexpr double Z95 = 1.959964;
    const int games = wins + draws + losses;
    EloEstimate estimate{0.5, 0.0, INFINITY};
    if (games == 0) return estimate;
    const double n = games;
    const double score = (wins + 0.5 * draws) / n;
    const double variance =
        (wins * std::pow(1.0 - score, 2) + draws * std::pow(0.5 - score, 2) + losses * std::pow(score, 2)) / n;
    const double deviation = std::sqrt(variance / n);
    estimate.score = score;
    estimate.elo = EloFromScore(score);
    const double high = EloFromScore(std::min(1.0, score + Z95 * deviation));
    const double low = EloFromScore(std::max(0.0, score - Z95 * deviation));
    estimate.margin = (high - low) / 2.0;
    return estimate;
}

}  // namespace match
