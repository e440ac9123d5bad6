// Long algebraic move texts: writing a move and finding the legal move a
// text names.
#include "board/long_algebraic.h"

#include <cstring>

namespace {

constexpr int SQUARE_TEXT_LENGTH = 2;
constexpr int PLAIN_MOVE_LENGTH = 4;   // "e2e4"
constexpr char LOWER_CASE_BIT = 0x20;  // ASCII letters differ in this bit only

// Kinds other than knight, bishop and rook all give 'q'. The letters must stay lower case, because
// FindMoveByText lowers the typed letter before comparing.
char PromotionLetter(int16_t kind) {
    switch (kind) {
        case KNIGHT: return 'n';
        case BISHOP: return 'b';
        case ROOK: return 'r';
        default: return 'q';
    }
}

// The promotion piece of a move, EMPTY for any other move.
int16_t PromotionKind(const MoveNode& move) {
    return (move.flags & MOVE_PROMOTION) ? static_cast<int16_t>(move.flags & MOVE_PROMOTE_KIND) : EMPTY;
}

}  // namespace

// Squares count from a1 = 0 along each rank: 28 has file 28 & 7 = 4 and rank index 28 >> 3 = 3,
// giving "e4".
void WriteSquare(int square, char* out) {
    out[0] = static_cast<char>('a' + (square & 7));
    out[1] = static_cast<char>('1' + (square >> 3));
}

int ParseSquare(const char* text) {
    // The tests run left to right, so an empty text fails on its terminator before text[1] is
    // read.
    if (text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') return -1;
    return (text[1] - '1') * 8 + (text[0] - 'a');
}

void WriteLongMove(const MoveNode& move, char* out) {
    WriteSquare(move.from, out);
    WriteSquare(move.to, out + SQUARE_TEXT_LENGTH);
    int length = PLAIN_MOVE_LENGTH;
    const int16_t promotion = PromotionKind(move);
    if (promotion != EMPTY) out[length++] = PromotionLetter(promotion);
    out[length] = '\0';
}

int FindMoveByText(const LegalMoveList& legal, const char* text) {
    // The bounded count stops at 6, so an overlong text is rejected without being read to its end.
    const size_t length = strnlen(text, LONG_MOVE_TEXT_SIZE);
    if (length != PLAIN_MOVE_LENGTH && length != PLAIN_MOVE_LENGTH + 1) return -1;
    const int from = ParseSquare(text);
    const int to = ParseSquare(text + SQUARE_TEXT_LENGTH);
    if (from < 0 || to < 0) return -1;
    for (int i = 0; i < legal.count; i++) {
        const MoveNode& node = legal.moves[i];
        if (node.from != from || node.to != to) continue;
        // A promotion is listed once per piece with the same squares, so a wrong letter moves on
        // to the next entry. "e7e8" without a letter matches no promotion, and "e2e4q" no plain
        // move.
        const int16_t promotion = PromotionKind(node);
        if (promotion == EMPTY && length == PLAIN_MOVE_LENGTH) return i;
        // Setting the bit turns 'Q' (0x51) into 'q' (0x71); the square letters get no such
        // treatment and must be lower case.
        if (promotion != EMPTY && length == PLAIN_MOVE_LENGTH + 1 &&
            PromotionLetter(promotion) == (text[PLAIN_MOVE_LENGTH] | LOWER_CASE_BIT))
            return i;
    }
    return -1;
}
