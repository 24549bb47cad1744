#pragma once
// A hand in one integer, as the journal stores it: six bits a card, (rank - 1) * 4 + suit - 1, slot 0
// in the lowest bits. A hand with a card never dealt has no code.

#include "core/EndedGame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace varnok::history {

inline std::optional<std::int64_t> PackHand(const Hand& hand) {
    std::int64_t packed = 0;
    for (std::size_t k = 0; k < hand.size(); ++k) {
        const Card c = hand[k];
        if (c.rank < 1 || c.rank > 13 || c.suit < 1 || c.suit > 4)
            return std::nullopt;
        packed |= std::int64_t{(c.rank - 1) * 4 + (c.suit - 1)} << (6 * k);
    }
    return packed;
}

inline std::optional<Hand> UnpackHand(std::int64_t packed) {
    if (packed < 0 || packed >= (std::int64_t{1} << 30))
        return std::nullopt;
    Hand hand{};
    for (std::size_t k = 0; k < hand.size(); ++k) {
        const int index = static_cast<int>((packed >> (6 * k)) & 63);
        if (index >= 52)
            return std::nullopt;
        hand[k] = {static_cast<Flag>(index / 4 + 1), static_cast<Flag>(index % 4 + 1)};
    }
    return hand;
}

// "AS 0H 9D JC 2S": the rank letter (0 for ten) and the suit's letter (spades, hearts, diamonds,
// clubs), as CSV and tests write a hand. A card that is not one (never dealt, an edited file) is "??".
inline std::string HandText(const Hand& hand) {
    static constexpr char kRanks[] = "A234567890JQK";
    static constexpr char kSuits[] = "SHDC";
    std::string text;
    for (const Card c : hand) {
        if (!text.empty())
            text += ' ';
        const bool card = c.rank >= 1 && c.rank <= 13 && c.suit >= 1 && c.suit <= 4;
        text += card ? kRanks[c.rank - 1] : '?';
        text += card ? kSuits[c.suit - 1] : '?';
    }
    return text;
}

} // namespace varnok::history
