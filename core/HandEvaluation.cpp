#include "core/HandEvaluation.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace varnok {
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

// Every rule in order, for any five cards: the special hands, four of a kind, flush, three of a kind
// and the pairs. The fast path below leaves to it the few hands that may be one of the first four.
[[gnu::noinline]] void EvaluateInFull(GameState& state, int side) {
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

// ---- The fast path ------------------------------------------------------------------------------
// Two words of counts to which one look-up per card adds the card everywhere at once. Ranks: four
// bits per count (at most 5 fits), rank r in nibble r, a card never dealt (rank 0) in nibble 14.
// Others: suit s in nibble s; then one field per special hand with two bits per member rank that
// count its cards (at most 2 here: three of a kind takes the full evaluation anyway).
constexpr int kNeverDealtNibble = 14;

constexpr std::uint64_t Nibble(int nibble) {
    return std::uint64_t{1} << (4 * nibble);
}

// Where each special hand's field starts, in the order tested: two bits per member and one above.
constexpr std::array<int, 4> kSpecialAt{20, 31, 40, 49};

// The lowest bit of the count of rank `rank` in the field of special hand `h`, 0 if it is no member.
constexpr std::uint64_t MemberBit(std::size_t h, int rank) {
    const SpecialHand& hand = kSpecialHands[h];
    for (int m = 0; m < hand.rankCount; ++m)
        if (hand.members[m] == rank)
            return std::uint64_t{1} << (kSpecialAt[h] + 2 * m);
    return 0;
}

// Index rank * 4 + suit.
constexpr auto kCardRanks = [] {
    std::array<std::uint64_t, 14 * 4 + 4> table{};
    for (int suit = 0; suit <= 4; ++suit)
        table[static_cast<std::size_t>(suit)] = Nibble(kNeverDealtNibble);
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            table[static_cast<std::size_t>(rank) * 4 + static_cast<std::size_t>(suit)] = Nibble(rank);
    return table;
}();
constexpr auto kCardOthers = [] {
    std::array<std::uint64_t, 14 * 4 + 4> table{};
    for (int rank = 0; rank <= 13; ++rank) {
        for (int suit = rank == 0 ? 0 : 1; suit <= 4; ++suit) {
            std::uint64_t counts = Nibble(suit);
            for (std::size_t h = 0; h < kSpecialHands.size(); ++h)
                counts += MemberBit(h, rank);
            table[static_cast<std::size_t>(rank) * 4 + static_cast<std::size_t>(suit)] = counts;
        }
    }
    return table;
}();

// Added to the rank counts, this carries into the top bit of a nibble (8) where the full evaluation
// is needed: three or four of a rank, any card never dealt. The same for five of a suit (a flush).
constexpr std::uint64_t kRankBias = [] {
    std::uint64_t bias = 7 * Nibble(kNeverDealtNibble);
    for (int rank = 1; rank <= 13; ++rank)
        bias += 5 * Nibble(rank);
    return bias;
}();
constexpr std::uint64_t kSuitBias = 3 * (Nibble(1) + Nibble(2) + Nibble(3) + Nibble(4));
constexpr std::uint64_t kTopBits = 0x8888888888888888ull;
constexpr std::uint64_t kSuitTopBits = 0x88880ull;
constexpr std::uint64_t kLowBits = 0x1111111111111111ull;

// The special hands' fields: the low and the high bit of every member's count, the field's lowest
// bit, and the bit above the field.
struct SpecialFields {
    std::uint64_t lowBits = 0, highBits = 0, first = 0, above = 0;
};
constexpr SpecialFields kSpecialFields = [] {
    SpecialFields f;
    for (std::size_t h = 0; h < kSpecialHands.size(); ++h) {
        for (int m = 0; m < kSpecialHands[h].rankCount; ++m) {
            f.lowBits |= MemberBit(h, kSpecialHands[h].members[m]);
            f.highBits |= MemberBit(h, kSpecialHands[h].members[m]) << 1;
        }
        f.first |= std::uint64_t{1} << kSpecialAt[h];
        f.above |= std::uint64_t{1} << (kSpecialAt[h] + 2 * kSpecialHands[h].rankCount);
    }
    return f;
}();
static_assert(kSpecialAt[0] == 4 * 5 && kSpecialAt[3] + 2 * 4 < 64);

// Whether some special hand has all its members: each member's count, made one bit (set when not 0)
// and padded with ones, leaves a field of ones only then, and adding 1 carries out of just that field.
constexpr bool SpecialHandThere(std::uint64_t others) {
    const std::uint64_t present = (others | others >> 1) & kSpecialFields.lowBits;
    return ((present | kSpecialFields.highBits) + kSpecialFields.first) & kSpecialFields.above;
}

// What the two cards of a pair add to a score, suit `first` then suit `second`: the rounding depends
// on the score only through its last bit. Index (score & 1) << 6 | first << 3 | second.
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
constexpr std::array<std::uint8_t, 16> kPairValue{0, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0};

// The score of one pair: its rank's value, then its left card's suit, then its right one's. Index
// rank << 6 | left suit << 3 | right suit; 0 for rank 15, which stands for no pair.
constexpr auto kOnePairScore = [] {
    std::array<std::uint8_t, std::size_t{16} << 6> table{};
    for (std::size_t rank = 1; rank <= 13; ++rank)
        for (int left = 1; left <= 4; ++left)
            for (int right = 1; right <= 4; ++right)
                table[rank << 6 | static_cast<std::size_t>(left << 3 | right)] =
                    static_cast<std::uint8_t>(AddPairCard(AddPairCard(kPairValue[rank], left), right));
    return table;
}();

// The lowest and the highest slot of a 5-bit mask, in the low and the high nibble (0 for no slot).
constexpr auto kPairEnds = [] {
    std::array<std::uint8_t, 32> table{};
    for (unsigned mask = 1; mask < 32; ++mask)
        table[mask] = static_cast<std::uint8_t>(std::countr_zero(mask) | (std::bit_width(mask) - 1) << 4);
    return table;
}();

// The YakuCard row that flags the slots of a 5-bit mask.
constexpr auto kSlotFlags = [] {
    std::array<std::array<Flag, kSlots>, 32> table{};
    for (unsigned mask = 0; mask < 32; ++mask)
        for (int slot = 0; slot < kSlots; ++slot)
            table[mask][static_cast<std::size_t>(slot)] = static_cast<Flag>(mask >> slot & 1);
    return table;
}();

} // namespace

void EvaluateHand(GameState& state, int side) {
    const Flag* rank = state.CardRank[side];
    const Flag* suit = state.CardSuit[side];

    // Beside the counts, the slots of each rank as bits.
    std::uint64_t ranks = 0, others = 0;
    std::uint8_t slotsOf[16] = {};
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto r = static_cast<unsigned>(rank[slot]); // 1..13, or 0 before the first deal
        const auto s = static_cast<unsigned>(suit[slot]); // 1..4, or 0
        assert(r <= 13 && s <= 4);                        // the tables hold no other cards
        ranks += kCardRanks[r * 4 + s];
        others += kCardOthers[r * 4 + s];
        slotsOf[r] = static_cast<std::uint8_t>(slotsOf[r] | 1u << slot);
    }
    if (((ranks + kRankBias) & kTopBits) != 0 || ((others + kSuitBias) & kSuitTopBits) != 0 ||
        SpecialHandThere(others)) [[unlikely]] {
        EvaluateInFull(state, side);
        return;
    }
    if (side == kOpponentSide)
        for (int s = 1; s <= 4; ++s)
            state.SuitCount[s] = static_cast<Flag>((others >> (4 * s)) & 0xF);

    // No pair or one pair, without a branch on which: a missing pair is rank 15, which no card has,
    // which has no slots and scores 0. Aces (rank 1) come first.
    const std::uint64_t pairs = (ranks >> 1) & kLowBits; // 2 = 10b; no rank has 3 or more here
    const unsigned low = static_cast<unsigned>(std::countr_zero(pairs | Nibble(15))) / 4;
    const unsigned lowSlots = slotsOf[low];
    // A pair's cards in slot order: the suit of its left one, then of its right one.
    const auto suits = [suit](unsigned slots) {
        const unsigned ends = kPairEnds[slots];
        return static_cast<unsigned>(suit[ends & 7]) << 3 | static_cast<unsigned>(suit[ends >> 4]);
    };
    const unsigned total = kOnePairScore[low << 6 | suits(lowSlots)];
    if (const std::uint64_t second = pairs & (pairs - 1); second == 0) {
        std::memcpy(state.YakuCard[side], kSlotFlags[lowSlots].data(), sizeof state.YakuCard[side]);
        state.HandCode[side] = static_cast<Flag>(pairs ? 9 : 0);
        state.HandScore[side] = static_cast<Flag>(total);
    } else {
        const unsigned high = static_cast<unsigned>(std::countr_zero(second)) / 4;
        const unsigned highSlots = slotsOf[high];
        std::memcpy(state.YakuCard[side], kSlotFlags[lowSlots | highSlots].data(),
                    sizeof state.YakuCard[side]);
        const unsigned before = total + kPairValue[high];
        state.HandCode[side] = 8;
        state.HandScore[side] = static_cast<Flag>(
            before + static_cast<unsigned>(kPairCards[(before & 1) << 6 | suits(highSlots)]) + 20);
    }
}

} // namespace varnok
