#include "core/HandEvaluation.h"

#include <array>
#include <bit>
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
// One table look-up per card adds it to every count at once, three bits per count (at most 5 fits):
// its rank, its suit, and each special hand's members (a repeated member counts twice, so a special
// hand is only suspected there and left to the full evaluation).
constexpr int kRankField = 0;     // rank r at bit 3 (r - 1)
constexpr int kSuitField = 39;    // suit s at bit 39 + 3 (s - 1)
constexpr int kSpecialField = 51; // special hand h (0..3, in the order tested) at bit 51 + 3 h
constexpr std::uint64_t kFieldLowBits = 0x1249249249249249ull; // bits 0, 3, ..., 60
constexpr std::uint64_t kRankLowBits = kFieldLowBits & ((std::uint64_t{1} << kSuitField) - 1);
constexpr std::uint64_t kSuitLowBits =
    kFieldLowBits & ((std::uint64_t{1} << kSpecialField) - 1) & ~((std::uint64_t{1} << kSuitField) - 1);
constexpr std::uint64_t kWanpakuLowBit = std::uint64_t{1} << kSpecialField;
constexpr std::uint64_t kFourMemberLowBits = std::uint64_t{0111} << (kSpecialField + 3);
static_assert((kFieldLowBits & 1) == 1 && std::popcount(kFieldLowBits) == 21 &&
              std::popcount(kRankLowBits) == 13 && std::popcount(kSuitLowBits) == 4);

// Index rank * 4 + suit; rank 0 (never dealt) counts nowhere.
constexpr auto kCardCounts = [] {
    std::array<std::uint64_t, 14 * 4 + 4> table{};
    for (int rank = 1; rank <= 13; ++rank) {
        for (int suit = 1; suit <= 4; ++suit) {
            std::uint64_t counts = std::uint64_t{1} << (kRankField + 3 * (rank - 1));
            counts |= std::uint64_t{1} << (kSuitField + 3 * (suit - 1));
            for (std::size_t h = 0; h < kSpecialHands.size(); ++h)
                if (kSpecialHands[h].ranks & Bit(rank))
                    counts |= std::uint64_t{1} << (kSpecialField + 3 * h);
            table[static_cast<std::size_t>(rank * 4 + suit)] = counts;
        }
    }
    return table;
}();

// The rank whose count field starts at a bit; 15 (which no card has) elsewhere.
constexpr auto kRankAtBit = [] {
    std::array<std::uint8_t, 64> table{};
    table.fill(15);
    for (int rank = 1; rank <= 13; ++rank)
        table[static_cast<std::size_t>(kRankField + 3 * (rank - 1))] = static_cast<std::uint8_t>(rank);
    return table;
}();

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
    std::uint64_t counts = 0;
    std::uint8_t slotsOf[16] = {};
    for (int slot = 0; slot < kSlots; ++slot) {
        const int r = rank[slot]; // 1..13, or 0 before the first deal
        const int s = suit[slot]; // 1..4, or 0
        counts += kCardCounts[static_cast<std::size_t>(r * 4 + s)];
        slotsOf[r] = static_cast<std::uint8_t>(slotsOf[r] | 1u << slot);
    }

    // Four of a kind (4 = 100b), three of a kind (3 = 011b), a flush (5 = 101b), a special hand
    // suspected (all its members counted): the full evaluation decides.
    const std::uint64_t bit0 = counts & kFieldLowBits;
    const std::uint64_t bit1 = (counts >> 1) & kFieldLowBits;
    const std::uint64_t bit2 = (counts >> 2) & kFieldLowBits;
    const std::uint64_t rare = (bit2 & (kRankLowBits | kFourMemberLowBits)) | (bit1 & bit0 & kRankLowBits) |
                               (bit2 & bit0 & (kSuitLowBits | kWanpakuLowBit));
    if (rare != 0 || (counts & kRankLowBits) == 0) [[unlikely]] { // no rank counted: cards never dealt
        EvaluateInFull(state, side);
        return;
    }
    if (side == kOpponentSide)
        for (int s = 1; s <= 4; ++s)
            state.SuitCount[s] = static_cast<Flag>((counts >> (kSuitField + 3 * (s - 1))) & 7);

    // No pair or one pair, without a branch on which: a missing pair is rank 15, which no card has and
    // which has no slots; what it adds up is dropped at the end. Aces (rank 1) come first.
    const std::uint64_t pairs = bit1 & kRankLowBits;
    const unsigned low = kRankAtBit[static_cast<unsigned>(std::countr_zero(pairs | std::uint64_t{1} << 63))];
    const unsigned lowSlots = slotsOf[low];
    // A pair's cards in slot order: the suit of its left one, then of its right one.
    const auto addPair = [suit](unsigned total, unsigned slots) {
        const unsigned ends = kPairEnds[slots];
        const auto left = static_cast<unsigned>(suit[ends & 7]);
        const auto right = static_cast<unsigned>(suit[ends >> 4]);
        return total + static_cast<unsigned>(kPairCards[(total & 1) << 6 | left << 3 | right]);
    };
    const unsigned total = addPair(kPairValue[low], lowSlots);
    if (const std::uint64_t second = pairs & (pairs - 1); second == 0) {
        std::memcpy(state.YakuCard[side], kSlotFlags[lowSlots].data(), sizeof state.YakuCard[side]);
        state.HandCode[side] = static_cast<Flag>(pairs ? 9 : 0);
        state.HandScore[side] = static_cast<Flag>(pairs ? total : 0);
    } else {
        const unsigned high = kRankAtBit[static_cast<unsigned>(std::countr_zero(second))];
        const unsigned highSlots = slotsOf[high];
        std::memcpy(state.YakuCard[side], kSlotFlags[lowSlots | highSlots].data(),
                    sizeof state.YakuCard[side]);
        state.HandCode[side] = 8;
        state.HandScore[side] = static_cast<Flag>(addPair(total + kPairValue[high], highSlots) + 20);
    }
}

} // namespace varnok
