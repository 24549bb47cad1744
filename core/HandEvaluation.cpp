#include "core/HandEvaluation.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace varnok {
namespace {

constexpr std::uint64_t Nibble(int rank) {
    return std::uint64_t{1} << (4 * rank);
}

struct SpecialHand {
    Flag code;
    Flag base;
    std::uint64_t nibbles; // the lowest bit of the count of each rank that must occur
    int rankCount;         // how many that is
    int members[5];        // in the order their cards are added up
};

// Tested in this order; no five cards can hold two of these sets.
constexpr std::array<SpecialHand, 4> kSpecialHands{{
    {1, 146, Nibble(1) | Nibble(2) | Nibble(3) | Nibble(4) | Nibble(9), 5, {1, 2, 3, 4, 9}},
    {2, 130, Nibble(13) | Nibble(1) | Nibble(11) | Nibble(5), 4, {1, 13, 11, 5, 0}},
    {3, 114, Nibble(6) | Nibble(4) | Nibble(9) | Nibble(12), 4, {4, 6, 9, 12, 0}},
    {4, 98, Nibble(13) | Nibble(12) | Nibble(11) | Nibble(6), 4, {13, 12, 11, 6, 0}},
}};

// score + 5 - suit / 2, rounded to the nearest whole number with a half going to the even neighbour.
constexpr int AddPairCard(int score, int suit) {
    const int twice = 2 * score + 10 - suit; // exact, in halves
    const int below = twice >> 1;
    return below + (twice & below & 1); // a half rounds up only from an odd number
}
static_assert(AddPairCard(1, 1) == 6 && AddPairCard(6, 3) == 10 && AddPairCard(1, 3) == 4 &&
              AddPairCard(4, 1) == 8 && AddPairCard(0, 2) == 4 && AddPairCard(3, 4) == 6);

// What the two cards of a pair add to a score, suit `first` then suit `second`: the rounding depends
// on the score only through its last bit. Index (score & 1) << 6 | first << 3 | second; suit 0 stands
// for a pair that is not there and adds nothing.
constexpr std::array<std::int8_t, 128> kPairCards = [] {
    std::array<std::int8_t, 128> table{};
    for (int parity = 0; parity < 2; ++parity)
        for (int first = 1; first <= 4; ++first)
            for (int second = 1; second <= 4; ++second)
                table[static_cast<std::size_t>(parity << 6 | first << 3 | second)] =
                    static_cast<std::int8_t>(AddPairCard(AddPairCard(parity, first), second) - parity);
    return table;
}();

// A pair's own value: 13 for aces, rank - 1 otherwise; 0 for the rank 15 that stands for no pair.
constexpr std::array<std::int8_t, 16> kPairValue{0, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0};

constexpr std::uint64_t kLowBits = 0x1111111111111111ull;

// One card of rank r (1..13) and of suit s (1..4) in its nibble of the counts.
constexpr auto kRankNibble = [] {
    std::array<std::uint64_t, 16> table{};
    for (int r = 0; r < 16; ++r)
        table[static_cast<std::size_t>(r)] = Nibble(r);
    return table;
}();
constexpr std::array<unsigned, 8> kSuitNibble{1u,       1u << 4,  1u << 8,  1u << 12,
                                              1u << 16, 1u << 20, 1u << 24, 1u << 28};

// The YakuCard row that flags the slots of a 5-bit mask.
constexpr auto kSlotFlags = [] {
    std::array<std::array<Flag, kSlots>, 32> table{};
    for (unsigned mask = 0; mask < 32; ++mask)
        for (int slot = 0; slot < kSlots; ++slot)
            table[mask][static_cast<std::size_t>(slot)] = static_cast<Flag>(mask >> slot & 1);
    return table;
}();

// Special hands, four of a kind, flush and three of a kind: together a few hands in a hundred.
[[gnu::noinline]] void EvaluateRareHand(GameState& state, int side, std::uint64_t ranks, unsigned suits) {
    const Flag* rank = state.CardRank[side];
    const Flag* suit = state.CardSuit[side];
    Flag* yaku = state.YakuCard[side];
    Flag& code = state.HandCode[side];
    Flag& score = state.HandScore[side];
    for (int slot = 0; slot < kSlots; ++slot)
        yaku[slot] = 0;

    const std::uint64_t present = (ranks | ranks >> 1 | ranks >> 2) & kLowBits;
    for (const SpecialHand& special : kSpecialHands) {
        if ((present & special.nibbles) != special.nibbles)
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

    const std::uint64_t fours = (ranks >> 2) & kLowBits; // 4 = 100b; five of a rank cannot be dealt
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
    const std::uint64_t threes = (ranks >> 1) & ranks & kLowBits; // 3 = 011b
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
}

} // namespace

void EvaluateHand(GameState& state, int side) {
    const Flag* rank = state.CardRank[side];
    const Flag* suit = state.CardSuit[side];

    // Counts packed four bits apiece (at most 5 fits): rank r in nibble r, suit s in nibble s. The
    // suits also by slot, slot k in nibble k + 1, so that a slot's suit is one shift away; and the
    // slots of each rank as bits.
    std::uint64_t ranks = 0;
    unsigned suits = 0;
    std::uint32_t slotSuits = 0;
    std::uint8_t slotsOf[16] = {};
    for (int slot = 0; slot < kSlots; ++slot) {
        const unsigned r = static_cast<unsigned>(rank[slot]) & 15;
        const unsigned s = static_cast<unsigned>(suit[slot]) & 7;
        ranks += kRankNibble[r];
        suits += kSuitNibble[s];
        slotSuits |= s << (4 * slot + 4);
        slotsOf[r] = static_cast<std::uint8_t>(slotsOf[r] | 1u << slot);
    }

    const std::uint64_t bit0 = ranks & kLowBits;
    const std::uint64_t bit1 = (ranks >> 1) & kLowBits;
    const std::uint64_t fours = (ranks >> 2) & kLowBits;
    const std::uint64_t present = bit0 | bit1 | fours;
    bool special = false;
    for (const SpecialHand& hand : kSpecialHands)
        special |= (present & hand.nibbles) == hand.nibbles;
    const bool flush = ((suits + 0x33330u) & 0x88880u) != 0; // a suit count of 5 carries into bit 3
    if (special | (fours != 0) | ((bit1 & bit0) != 0) | flush) [[unlikely]] {
        EvaluateRareHand(state, side, ranks, suits);
        return;
    }
    if (side == kOpponentSide)
        for (int s = 1; s <= 4; ++s)
            state.SuitCount[s] = static_cast<Flag>((suits >> (4 * s)) & 0xF);

    // No pair or one pair, without a branch on which: a missing pair is rank 15, which no card has,
    // worth 0, and its cards have suit 0, which adds nothing. Aces (rank 1) come first.
    const std::uint64_t pairs = bit1;
    const int low = std::countr_zero(pairs | std::uint64_t{1} << 60) / 4;
    const unsigned lowSlots = slotsOf[low];
    // The suits of a pair's left and right card: the lowest and the highest slot of its two.
    const auto addPair = [slotSuits](int total, unsigned slots) {
        const unsigned left = (slotSuits >> (4 * std::countr_zero(slots | 0x20) + 4)) & 7;
        const unsigned right = (slotSuits >> (4 * std::bit_width(slots << 1 | 1) - 4)) & 7;
        return total + kPairCards[static_cast<std::size_t>((total & 1) << 6 | left << 3 | right)];
    };
    const int total = addPair(kPairValue[static_cast<std::size_t>(low)], lowSlots);
    if (const std::uint64_t second = pairs & (pairs - 1); second == 0) {
        std::memcpy(state.YakuCard[side], kSlotFlags[lowSlots].data(), sizeof state.YakuCard[side]);
        state.HandCode[side] = static_cast<Flag>(pairs ? 9 : 0);
        state.HandScore[side] = static_cast<Flag>(total);
    } else {
        const int high = std::countr_zero(second) / 4;
        const unsigned highSlots = slotsOf[high];
        std::memcpy(state.YakuCard[side], kSlotFlags[lowSlots | highSlots].data(),
                    sizeof state.YakuCard[side]);
        state.HandCode[side] = 8;
        state.HandScore[side] =
            static_cast<Flag>(addPair(total + kPairValue[static_cast<std::size_t>(high)], highSlots) + 20);
    }
}

} // namespace varnok
