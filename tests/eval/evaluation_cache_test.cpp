// The evaluation cache against evaluations made in full: on a walk of
// positions, a kept evaluation gives the same score and leaves the same
// values behind, and a change of anything the key covers is never answered
// by an entry kept before it.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <sstream>
#include <string>

#include "board/move_gen.h"
#include "search/search.h"
#include "tests/board/position_walk.h"
#include "tests/eval/eval_fixture.h"

namespace {

constexpr int WALK_DEPTH = 2;
constexpr int16_t PLY = 2;
constexpr int16_t SEARCH_DEPTH = 4;  // PLY lies within it: every evaluation is full
constexpr int16_t POISON = 12345;    // what the evaluation finds in the values it leaves behind
constexpr uint16_t RANDOM_SEED = 4711;

// The stage, its measures and its weights: StaticScore recomputes them only
// when the stage changes, so what it leaves depends on what it found.
int16_t* const STAGE_VALUES[] = {
    &gameStage,        &endgameStage,         &nonPawnMaterial[WHITE],    &nonPawnMaterial[BLACK],
    &totalNonPawnMaterial, &pawnStageBonus,   &bishopStageBonus,          &rookStageBonus,
    &knightProximityBonus, &knightOutpostBonus, &bishopOutpostBonus,      &kingZoneWeight,
    &pawnShelterBonus, &kingFileNoOwnPawnPenalty, &kingFileNoEnemyPawnPenalty, &kingSafetyWeight,
    &castledBonus,     &kingMovedPenalty,
};

struct StageState {
    int16_t values[std::size(STAGE_VALUES)];

    static StageState Take() {
        StageState s;
        for (size_t i = 0; i < std::size(STAGE_VALUES); i++) s.values[i] = *STAGE_VALUES[i];
        return s;
    }
    void Restore() const {
        for (size_t i = 0; i < std::size(STAGE_VALUES); i++) *STAGE_VALUES[i] = values[i];
    }
    bool operator==(const StageState&) const = default;
};

// Everything an evaluation returns or leaves behind for the search.
struct Outcome {
    int16_t score, loneKing, inCheck, positional, checker;
    int16_t hungCount[2], pieceScoreSum[2], scoringSide, scoringOpponent;
    int16_t menScores[64];  // squareScore of the occupied squares, POISON elsewhere
    StageState stage;
    uint32_t randomState;

    bool operator==(const Outcome&) const = default;
};

std::string Describe(const Outcome& o) {
    std::ostringstream text;
    text << "score " << o.score << " check " << o.inCheck << " hung " << o.hungCount[0] << "/" << o.hungCount[1]
         << " sums " << o.pieceScoreSum[0] << "/" << o.pieceScoreSum[1] << " stage " << o.stage.values[0] << " men";
    for (int s = 0; s < 64; s++)
        if (o.menScores[s] != POISON) text << " " << o.menScores[s];
    return text.str();
}

// The values the evaluation is about to leave behind, set to what no
// evaluation gives, so that a value left untouched shows.
void PoisonLeftValues() {
    for (int16_t& value : squareScore) value = POISON;
    hungCount[WHITE] = hungCount[BLACK] = POISON;
    pieceScoreSum[WHITE] = pieceScoreSum[BLACK] = POISON;
    scoringSide = scoringOpponent = POISON;
    positionalScore[PLY] = POISON;
    checkerAtPly[PLY - 1] = POISON;
}

// One evaluation from the given stage state, and all it gave.
Outcome Evaluate(int16_t side, const StageState& before) {
    before.Restore();
    SeedRandom(RANDOM_SEED);
    PoisonLeftValues();
    positionalScore[PLY - 1] = 0;
    Outcome o{};
    o.score = EvaluateNode(side, PLY, -MATE_THRESHOLD, MATE_THRESHOLD, 0, o.loneKing, o.inCheck);
    o.positional = positionalScore[PLY];
    o.checker = checkerAtPly[PLY - 1];
    std::memcpy(o.hungCount, hungCount, sizeof o.hungCount);
    std::memcpy(o.pieceScoreSum, pieceScoreSum, sizeof o.pieceScoreSum);
    o.scoringSide = scoringSide;
    o.scoringOpponent = scoringOpponent;
    for (int s = 0; s < 64; s++) o.menScores[s] = color[s] == NEUTRAL ? POISON : squareScore[s];
    o.stage = StageState::Take();
    o.randomState = randomState;
    return o;
}

// A full evaluation, nothing being kept.
Outcome EvaluateInFull(int16_t side, const StageState& before) {
    EmptyEvaluationCaches();
    return Evaluate(side, before);
}

// Whether the last evaluation was answered from the cache: a kept
// evaluation computes no attack table for the side not to move.
void MarkAttackTable(int16_t side) { attackTable[side ^ 1][0] = POISON; }
bool AnsweredFromCache(int16_t side) { return attackTable[side ^ 1][0] == POISON; }

class EvaluationCache : public testing::Test {
protected:
    void SetUp() override {
        searchDepth = SEARCH_DEPTH;
        randomRange = 0;
        flags.ttEnabled = 1;
    }
    void TearDown() override {
        searchDepth = 0;
        randomRange = 0;
        EmptyEvaluationCaches();
    }
};

// The root of the walk's positions is the position itself: its tables, a
// fresh cache.
void PrepareHere() {
    kingsOnOppositeWings = 0;
    PrepareEvaluation();
}

// The stage state after a new game: every weight is set afresh.
StageState FreshStage() {
    StageState s = StageState::Take();
    for (int16_t& value : s.values) value = POISON;
    s.values[0] = -1;
    return s;
}

TEST_F(EvaluationCache, AKeptEvaluationGivesAndLeavesWhatTheFullOneDoes) {
    int answered = 0;
    position_walk::ForEachPosition(WALK_DEPTH, [&answered](const char* origin) {
        if (::testing::Test::HasFailure()) return;
        PrepareHere();
        // The stage of the examination (no weight changes) and a fresh one.
        for (const StageState& before : {StageState::Take(), FreshStage()}) {
            for (int16_t side = WHITE; side <= BLACK; side++) {
                const Outcome full = EvaluateInFull(side, before);
                MarkAttackTable(side);
                const Outcome kept = Evaluate(side, before);
                if (AnsweredFromCache(side)) answered++;
                ASSERT_EQ(kept, full) << origin << " side " << side << "\nkept " << Describe(kept) << "\nfull "
                                      << Describe(full);
            }
        }
    });
    EXPECT_GT(answered, 1000);
}

// The key only says where to look: an entry is given back only for the
// placement it was made for. Each board change here keeps the position's
// key as it was before the change.
TEST_F(EvaluationCache, OnlyTheSamePlacementFindsAnEntryWhateverTheKey) {
    const struct {
        const char* name;
        int16_t square, kind, colour;  // what the square gets
    } changes[] = {
        {"a knight becomes a bishop", 1, BISHOP, WHITE},
        {"a knight changes colour", 62, KNIGHT, WHITE},
        {"a pawn leaves", 12, EMPTY, NEUTRAL},
        {"a pawn comes", 20, PAWN, WHITE},
    };
    for (const auto& change : changes) {
        SetupTestPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        PrepareHere();
        const StageState before = StageState::Take();
        Evaluate(WHITE, before);
        const uint32_t key = hashKey;
        board[change.square] = change.kind;
        color[change.square] = change.colour;
        RebuildDerivedState();
        hashKey = key;
        const Outcome kept = Evaluate(WHITE, before);
        EXPECT_EQ(kept, EvaluateInFull(WHITE, before)) << change.name;
    }
}

// Both sides to move on one placement, found at one place: the keys of a
// game count from its start, and a new start shifts them.
TEST_F(EvaluationCache, TheSideToMoveIsPartOfWhatMustMatch) {
    position_walk::ForEachPosition(1, [](const char* origin) {
        PrepareHere();
        const StageState before = StageState::Take();
        Evaluate(WHITE, before);
        hashKey ^= 1;
        const Outcome kept = Evaluate(BLACK, before);
        EXPECT_EQ(kept, EvaluateInFull(BLACK, before)) << origin;
    });
}

// One thing the key covers besides the placement and the side to move:
// one or two values, and others they can take.
struct ContextChange {
    const char* name;
    struct {
        int16_t* value;
        int16_t other;
    } parts[2];
};

const ContextChange CONTEXT_CHANGES[] = {
    {"white has castled", {{&hasCastled[WHITE], 1}}},
    {"black has castled", {{&hasCastled[BLACK], 1}}},
    {"white king moved", {{&squareMoveCount[kingStartSquare[WHITE]], 1}}},
    {"black king moved", {{&squareMoveCount[kingStartSquare[BLACK]], 1}}},
    {"white developed", {{&minorsDeveloped[WHITE], 1}}},
    {"black developed", {{&minorsDeveloped[BLACK], 1}}},
    {"white counts no bishop or queen", {{&bishopCount[WHITE], 0}, {&queenCount[WHITE], 0}}},
    {"black counts no rook or queen", {{&rookCount[BLACK], 0}, {&queenCount[BLACK], 0}}},
    {"white counts no knight", {{&knightCount[WHITE], 0}}},
    {"black counts no bishop or queen", {{&bishopCount[BLACK], 0}, {&queenCount[BLACK], 0}}},
};

// Makes the change, or takes it back with the values kept.
void Apply(const ContextChange& change, int16_t (&kept)[2]) {
    for (int i = 0; i < 2; i++) {
        if (change.parts[i].value == nullptr) continue;
        kept[i] = *change.parts[i].value;
        *change.parts[i].value = change.parts[i].other;
    }
}
void TakeBack(const ContextChange& change, const int16_t (&kept)[2]) {
    for (int i = 1; i >= 0; i--)
        if (change.parts[i].value != nullptr) *change.parts[i].value = kept[i];
}

TEST_F(EvaluationCache, AChangeOfWhatTheKeyCoversIsNeverAnsweredByAnEarlierEntry) {
    int mattered[std::size(CONTEXT_CHANGES)] = {};
    int sideMattered = 0;
    position_walk::ForEachPosition(1, [&](const char* origin) {
        if (::testing::Test::HasFailure()) return;
        PrepareHere();
        const StageState before = StageState::Take();
        for (int16_t side = WHITE; side <= BLACK; side++) {
            const int16_t other = static_cast<int16_t>(side ^ 1);
            for (size_t c = 0; c < std::size(CONTEXT_CHANGES); c++) {
                const ContextChange& change = CONTEXT_CHANGES[c];
                const Outcome unchanged = EvaluateInFull(side, before);
                int16_t kept[2] = {};
                Apply(change, kept);
                const Outcome afterKept = Evaluate(side, before);
                const Outcome afterFull = EvaluateInFull(side, before);
                TakeBack(change, kept);
                if (!(afterFull == unchanged)) mattered[c]++;
                ASSERT_EQ(afterKept, afterFull) << origin << " side " << side << ": " << change.name;
            }
            // The same placement with the other side to move.
            const Outcome unchanged = EvaluateInFull(side, before);
            const Outcome otherKept = Evaluate(other, before);
            const Outcome otherFull = EvaluateInFull(other, before);
            if (!(otherFull == unchanged)) sideMattered++;
            ASSERT_EQ(otherKept, otherFull) << origin << " side " << side << ": the other side to move";
        }
    });
    // Each change alters some evaluations of the walk, so a key without it fails.
    for (size_t c = 0; c < std::size(CONTEXT_CHANGES); c++) EXPECT_GT(mattered[c], 0) << CONTEXT_CHANGES[c].name;
    EXPECT_GT(sideMattered, 0);
}

// A new examination of the root changes the tables the scoring reads, so
// nothing kept before it is given back.
TEST_F(EvaluationCache, ANewExaminationForgetsWhatWasKept) {
    int mattered = 0;
    position_walk::ForEachPosition(1, [&mattered](const char* origin) {
        if (::testing::Test::HasFailure()) return;
        const int16_t side = ColourOnMove();
        PrepareHere();
        const StageState before = StageState::Take();
        const Outcome here = EvaluateInFull(side, before);
        Evaluate(side, before);
        // The examination of a position one move on, then back.
        treeStart[1] = 0;
        GenerateMoves(side, 1);
        const MoveNode node = moveTree[treeStart[2] - 1];
        MoveUndo undo;
        int16_t scoreChange;
        MakeMove(side, node, undo, scoreChange);
        PrepareHere();
        UnmakeMove(side, node, undo);
        const Outcome kept = Evaluate(side, before);
        const Outcome full = EvaluateInFull(side, before);
        if (!(full == here)) mattered++;
        ASSERT_EQ(kept, full) << origin;
    });
    EXPECT_GT(mattered, 0);
}

// With a random term the cache stays out of the way: each evaluation draws
// as it would without one.
TEST_F(EvaluationCache, NothingIsKeptWhileARandomTermIsDrawn) {
    constexpr int16_t RANGE = 9;
    position_walk::ForEachPosition(0, [](const char* origin) {
        PrepareHere();
        const StageState before = StageState::Take();
        for (int16_t tt : {0, 1}) {
            flags.ttEnabled = tt;
            randomRange = 0;
            Evaluate(WHITE, before);
            randomRange = RANGE;
            const Outcome drawn = Evaluate(WHITE, before);
            const Outcome full = EvaluateInFull(WHITE, before);
            MarkAttackTable(WHITE);
            const Outcome again = Evaluate(WHITE, before);
            EXPECT_FALSE(AnsweredFromCache(WHITE)) << origin;
            EXPECT_EQ(drawn, full) << origin << " transposition table " << tt;
            EXPECT_EQ(again, full) << origin << " transposition table " << tt;
        }
        randomRange = 0;
    });
}

// An edited board fuller than any game's is kept like any other.
TEST_F(EvaluationCache, ABoardWithMoreMenThanAGameCanHaveIsKeptToo) {
    SetupTestPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    for (const position_walk::Placement& p : {position_walk::Placement{27, KNIGHT, WHITE}, {36, KNIGHT, BLACK}}) {
        board[p.square] = p.kind;
        color[p.square] = p.colour;
    }
    RebuildDerivedState();
    PrepareHere();
    const StageState before = StageState::Take();
    const Outcome full = EvaluateInFull(WHITE, before);
    MarkAttackTable(WHITE);
    EXPECT_EQ(Evaluate(WHITE, before), full);
    EXPECT_TRUE(AnsweredFromCache(WHITE));
}

}  // namespace
