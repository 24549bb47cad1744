#include "core/tests/ReferenceEvaluateHand.h"

#include <array>
#include <bit>
#include <cstdint>

namespace varnok::reference {
namespace {

constexpr unsigned Bit(int rank) {
    return 1u << rank;
}

struct SpecialHand {
    Flag code;
    Flag base;
    unsigned ranks; // every one of these ranks must occur
    int rankCount;  // how many that is
    int members[5]; // in the order their cards are added up
};

// Tested in this order; no five cards can hold two of these sets.
constexpr std::array<SpecialHand, 4> kSpecialHands{{
    {1, 146, Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(9), 5, {1, 2, 3, 4, 9}},
    {2, 130, Bit(13) | Bit(1) | Bit(11) | Bit(5), 4, {1, 13, 11, 5, 0}},
    {3, 114, Bit(6) | Bit(4) | Bit(9) | Bit(12), 4, {4, 6, 9, 12, 0}},
    {4, 98, Bit(13) | Bit(12) | Bit(11) | Bit(6), 4, {13, 12, 11, 6, 0}},
}};

// score + 5 - suit / 2, rounded to the nearest whole number with a half going to the even neighbour.
constexpr int AddPairCard(int score, int suit) {
    const int twice = 2 * score + 10 - suit; // exact, in halves
    const int below = twice >> 1;
    return below + (twice & below & 1); // a half rounds up only from an odd number
}
static_assert(AddPairCard(1, 1) == 6 && AddPairCard(6, 3) == 10 && AddPairCard(1, 3) == 4 &&
              AddPairCard(4, 1) == 8 && AddPairCard(0, 2) == 4 && AddPairCard(3, 4) == 6);

} // namespace

void ReferenceEvaluateHand(GameState& state, int side) {
    const Flag* rank = state.CardRank[side];
    const Flag* suit = state.CardSuit[side];
    Flag* yaku = state.YakuCard[side];
    Flag& code = state.HandCode[side];
    Flag& score = state.HandScore[side];

    // Counts packed four bits apiece (at most 5 fits): rank r in nibble r, suit s in nibble s.
    unsigned present = 0;
    std::uint64_t ranks = 0;
    unsigned suits = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        yaku[slot] = 0;
        present |= Bit(rank[slot]);
        ranks += std::uint64_t{1} << (4 * rank[slot]);
        suits += 1u << (4 * suit[slot]);
    }
    code = 0;
    score = 0;

    for (const SpecialHand& special : kSpecialHands) {
        if ((present & special.ranks) != special.ranks)
            continue;
        int total = special.base;
        for (int m = 0; m < special.rankCount; ++m) {
            int slot = 0; // the leftmost card of a repeated rank is the one that counts
            while (rank[slot] != special.members[m])
                ++slot;
            yaku[slot] = 1;
            total += suit[slot];
        }
        code = special.code;
        score = static_cast<Flag>(total);
        return;
    }

    if (side == kOpponentSide)
        for (int s = 1; s <= 4; ++s)
            state.SuitCount[s] = static_cast<Flag>((suits >> (4 * s)) & 0xF);

    constexpr std::uint64_t kLowBits = 0x1111111111111111ull;
    const std::uint64_t bit0 = ranks & kLowBits;
    const std::uint64_t bit1 = (ranks >> 1) & kLowBits;
    const std::uint64_t bit2 = (ranks >> 2) & kLowBits;
    const std::uint64_t fours = bit2;         // 4 = 100b; five of a rank cannot be dealt
    const std::uint64_t threes = bit1 & bit0; // 3 = 011b
    std::uint64_t pairs = bit1 & ~bit0;       // 2 = 010b

    if (fours) {
        const int r = std::countr_zero(fours) / 4;
        code = 5;
        score = static_cast<Flag>(r == 1 ? 98 : r + 84);
        for (int slot = 0; slot < kSlots; ++slot)
            yaku[slot] = rank[slot] == r;
        return;
    }
    if (const int s = std::countr_zero(suits) / 4; suits == 5u << (4 * s)) { // all five of one suit
        code = 6;
        score = static_cast<Flag>(s + 81);
        for (int slot = 0; slot < kSlots; ++slot)
            yaku[slot] = 1;
        return;
    }
    if (threes) {
        const int r = std::countr_zero(threes) / 4;
        int total = r == 1 ? 72 : r + 58;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (rank[slot] == r) {
                yaku[slot] = 1;
                total += 5 - suit[slot];
            }
        }
        code = 7;
        score = static_cast<Flag>(total);
        return;
    }
    if (!pairs)
        return;

    code = (pairs & (pairs - 1)) ? 8 : 9;
    int total = 0;
    while (pairs) { // lowest rank first, so aces come first
        const int r = std::countr_zero(pairs) / 4;
        pairs &= pairs - 1;
        total += r == 1 ? 13 : r - 1;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (rank[slot] == r) {
                yaku[slot] = 1;
                total = AddPairCard(total, suit[slot]);
            }
        }
    }
    score = static_cast<Flag>(code == 8 ? total + 20 : total);
}

} // namespace varnok::reference
