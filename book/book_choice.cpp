// Choosing a book move for the position at the root of the search.
#include "board/move_gen.h"
#include "book/book.h"
#include "core/game_state.h"
#include "core/score.h"
#include "platform/platform.h"

namespace {

constexpr int16_t BOOK_MOVE_ROOT_SCORE = 0;  // above every generation score
constexpr uint16_t DRAW_RANGE = 1000;
constexpr uint16_t LEAVE_BOOK_ABOVE = 500;  // leave at a line end when the draw exceeds this
constexpr uint16_t SEED_MASK = 0xFFFF;

// Calls visit for every record of the current position, in bucket order.
template <typename Visit>
void ForEachPositionRecord(Position& pos, int16_t side, Visit visit) {
    if (openingBook == nullptr) return;
    int index = bookBuckets[pos.hashKey & BOOK_BUCKET_MASK];
    for (int probes = 0; probes < BOOK_SIZE && openingBook[index].count != 0; ++probes) {
        const BookEntry& entry = openingBook[index];
        if (entry.key == pos.hashKey && entry.lock == pos.hashLock && (entry.flags & BOOK_SIDE) == side) visit(entry);
        if (++index == BOOK_SIZE) index = 0;
    }
}

// First root entry whose squares are those of the book move, or null.
MoveNode* FindRootMove(Board& pos, uint16_t move) {
    uint16_t squares = move & ~BOOK_BAD_MOVE;
    for (int i = pos.treeStart[1]; i < pos.treeStart[2]; ++i)
        if (MoveWord(pos.moveTree[i]) == squares) return &pos.moveTree[i];
    return nullptr;
}

void SetRootScore(Board& pos, uint16_t move, int16_t score) {
    if (MoveNode* node = FindRootMove(pos, move)) node->score = score;
}

// Picks among the candidates in proportion to their counts.
const BookEntry* DrawCandidate(Board& pos, int16_t side, long total) {
    uint16_t r = NextRandom(pos) % DRAW_RANGE;
    long sum = 0;
    const BookEntry* chosen = nullptr;
    ForEachPositionRecord(pos, side, [&](const BookEntry& entry) {
        if (chosen != nullptr || (entry.move & BOOK_BAD_MOVE)) return;
        sum += entry.count;
        if (sum * DRAW_RANGE / total >= r) chosen = &entry;
    });
    return chosen;
}

int16_t MissBook() {
    --bookUses;
    return 0;
}

}  // namespace

int16_t ChooseBookMove(Board& pos, int16_t* hint, int16_t side) {
    // The draw is seeded from the clock.
    SeedRandom(pos, static_cast<uint16_t>(platform::CalendarSeconds() & SEED_MASK));
    // Mark the bad moves and gather the candidates.
    int candidates = 0;
    long total = 0;
    const BookEntry* chosen = nullptr;
    ForEachPositionRecord(pos, side, [&](const BookEntry& entry) {
        if (entry.move & BOOK_BAD_MOVE) {
            SetRootScore(pos, entry.move, NOT_SEARCHED);
            return;
        }
        ++candidates;
        total += entry.count;
        chosen = &entry;
    });
    // Nothing to play from the book.
    if (candidates == 0) return MissBook();
    // Several candidates: a weighted draw.
    if (candidates > 1) chosen = DrawCandidate(pos, side, total);
    // Bring the book move to the front; it must be among the root moves.
    SetRootScore(pos, chosen->move, BOOK_MOVE_ROOT_SCORE);
    if (pos.treeStart[2] <= pos.treeStart[1]) return MissBook();
    PickNextMove(pos, pos.treeStart[1], static_cast<int16_t>(pos.treeStart[2] - 1));
    if (pos.moveTree[pos.treeStart[1]].score != BOOK_MOVE_ROOT_SCORE) return MissBook();
    // The book's expected reply.
    *hint = static_cast<int16_t>(chosen->next);
    // Near a line's end the book may be left.
    bookUses = BOOK_USES_FULL;
    if ((chosen->flags & BOOK_LINE_END) && NextRandom(pos) % DRAW_RANGE > LEAVE_BOOK_ABOVE) bookUses = 0;
    return 1;
}
