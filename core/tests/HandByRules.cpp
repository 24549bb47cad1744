/*
 * Works out a hand's code, score and flagged slots from ranks and suits. The four special hands
 * are tried first, by letters, then four of a rank, a flush, three of a rank and pairs, and each
 * band returns as soon as it matches. Suit counts are filled only once no special hand has
 * matched.
 */
#include "core/tests/HandByRules.h"

#include <cmath>
#include <string>
#include <string_view>

namespace varnok::testing {
namespace {

// The one-letter name of each rank 1..13: the special hands are told by these letters.
constexpr std::string_view kRankLetters = "?A234567890JQK";

struct SpecialRule {
    int code;
    int base;
    std::string_view letters; // all must occur; the suit of each one's leftmost card is added
};
// Tried in order, and the first rule whose letters all occur wins; A2349 all of suit 1 gives 146 +
// 5 = 151.
constexpr SpecialRule kSpecialRules[] = {
    {1, 146, "A2349"},
    {2, 130, "AKJ5"},
    {3, 114, "469Q"},
    {4, 98, "KQJ6"},
};

// To the nearest whole number, a half going to the even neighbour.
double RoundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // Only an exact half reaches this line: an even floor stays and an odd one goes up, so 4.5
    // gives 4 and 5.5 gives 6.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

} // namespace

RulesHand HandByRules(const int (&rank)[kSlots], const int (&suit)[kSlots]) {
    RulesHand hand;
    std::string text;
    for (int slot = 0; slot < kSlots; ++slot)
        text += kRankLetters[static_cast<std::size_t>(rank[slot])];

    for (const SpecialRule& rule : kSpecialRules) {
        bool all = true;
        for (const char letter : rule.letters)
            all = all && text.find(letter) != std::string::npos;
        if (!all)
            continue;
        hand.code = rule.code;
        hand.score = rule.base;
        for (const char letter : rule.letters) {
            const std::size_t slot = text.find(letter); // the leftmost card of that rank
            hand.flagged[slot] = true;
            hand.score += suit[slot];
        }
        hand.special = true;
        return hand;
    }

    int ofRank[14] = {};
    for (int slot = 0; slot < kSlots; ++slot) {
        ++ofRank[rank[slot]];
        ++hand.suitCount[suit[slot]];
    }
    const auto flagRank = [&](int r) {
        for (int slot = 0; slot < kSlots; ++slot)
            if (rank[slot] == r)
                hand.flagged[slot] = true;
    };

    for (int r = 1; r <= 13; ++r) {
        if (ofRank[r] == 4) {
            hand.code = 5;
            hand.score = r == 1 ? 98 : r + 84;
            flagRank(r);
            return hand;
        }
    }
    for (int s = 1; s <= 4; ++s) {
        if (hand.suitCount[s] == 5) {
            hand.code = 6;
            hand.score = s + 81;
            for (bool& flag : hand.flagged)
                flag = true;
            return hand;
        }
    }
    // Three of a rank with a pair beside it returns here, so no full house is scored. Three aces
    // of suits 1, 2 and 3 give 72 + 4 + 3 + 2 = 81.
    for (int r = 1; r <= 13; ++r) {
        if (ofRank[r] == 3) {
            hand.code = 7;
            hand.score = r == 1 ? 72 : r + 58;
            for (int slot = 0; slot < kSlots; ++slot)
                if (rank[slot] == r)
                    hand.score += 5 - suit[slot];
            flagRank(r);
            return hand;
        }
    }

    int pairCount = 0;
    double score = 0;
    // Aces are scored first, then the ranks upwards. Each card of a pair, in slot order, adds 5 -
    // suit/2 and the sum is rounded. Twos of suits 1 then 3: 1, 5.5 to 6, 9.5 to 10. Twos of suits
    // 3 then 1: 4.5 to 4, 8.5 to 8.
    for (int r = 1; r <= 13; ++r) {
        if (ofRank[r] != 2)
            continue;
        ++pairCount;
        score += r == 1 ? 13 : r - 1;
        for (int slot = 0; slot < kSlots; ++slot)
            if (rank[slot] == r)
                score = RoundHalfToEven(score + 5 - suit[slot] / 2.0);
        flagRank(r);
    }
    if (pairCount == 2) {
        hand.code = 8;
        hand.score = static_cast<int>(score) + 20;
    } else if (pairCount == 1) {
        hand.code = 9;
        hand.score = static_cast<int>(score);
    }
    return hand;
}

} // namespace varnok::testing
