#pragma once
// The three computer opponents: their names and what differs in their rules (how their portraits look
// is the art's: art/PortraitLooks.h, in the same order).

#include "core/Translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varnok {

struct OpponentProfile {
    std::string_view name;         // in the title screen's list and the results screen (context "Roster")
    std::string_view titleComment; // title screen, when the pointer rests on the name (context "Title")
    std::int32_t anteMultiplier;   // ante = multiplier x whole hundreds of the player's money ...
    std::int32_t anteMinimum;      // ... and never less than this
    std::int32_t raiseDivisor;     // raise = whole (money / divisor) x 10 x m
};

inline constexpr int kOpponentCount = 3;

inline constexpr std::array<OpponentProfile, kOpponentCount> kRoster{{
    {TRANSLATABLE("Roster", "ミルハ"), TRANSLATABLE("Title", "ミルハちゃんは初心者向きだな"), 1, 1, 100},
    {TRANSLATABLE("Roster", "タイガ"), TRANSLATABLE("Title", "タイガは手強いぜ"), 5, 5, 80},
    {TRANSLATABLE("Roster", "リオン"), TRANSLATABLE("Title", "俺と勝負してみる？"), 10, 10, 80},
}};

inline bool IsOpponent(int opponent) {
    return opponent >= 0 && opponent < kOpponentCount;
}

// Whole hundreds of the money, rounded toward minus infinity.
constexpr std::int64_t WholeHundreds(std::int32_t money) {
    const std::int64_t m = money;
    return m >= 0 ? m / 100 : -((-m + 99) / 100);
}

// What the opponent takes from each side at the start of a deal. Never below its minimum, so that
// a player in debt is refused rather than paid to play.
constexpr std::int32_t Ante(int opponent, std::int32_t money) {
    const OpponentProfile& who = kRoster[static_cast<std::size_t>(opponent)];
    const std::int64_t ante = who.anteMultiplier * WholeHundreds(money);
    return ante < who.anteMinimum ? who.anteMinimum : static_cast<std::int32_t>(ante);
}

} // namespace varnok
