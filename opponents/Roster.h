#pragma once
// The three computer opponents: everything that differs between them and is not a rule of its own.

#include "core/Translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varnok {

struct Rgb {
    int r, g, b;
};

// A rectangle of the 250 x 300 portrait that an eye or mouth frame covers.
struct FrameSpot {
    int x, y, width, height;
};

struct OpponentProfile {
    std::string_view name;         // in the title screen's list and the results screen (context "Roster")
    std::string_view titleComment; // title screen, when the pointer rests on the name
    std::string_view portraitFile; // relative to the program folder
    Rgb background;                // behind the portrait figure
    FrameSpot eyes;                // where the eye frames go; the strip holds four frames side by side
    FrameSpot mouth;
    std::int32_t anteMultiplier; // ante = multiplier x whole hundreds of the player's money ...
    std::int32_t anteMinimum;    // ... and never less than this
    std::int32_t raiseDivisor;   // raise = whole (money / divisor) x 10 x m
};

inline constexpr int kOpponentCount = 3;

inline constexpr std::array<OpponentProfile, kOpponentCount> kRoster{{
    {TRANSLATABLE("Roster", "ミルハ"),
     "ミルハちゃんは初心者向きだな",
     "Dat/miruha.dat",
     {255, 192, 255},
     {70, 90, 115, 65},
     {115, 160, 32, 22},
     1,
     1,
     100},
    {TRANSLATABLE("Roster", "タイガ"),
     "タイガは手強いぜ",
     "Dat/taiga.dat",
     {192, 255, 192},
     {62, 65, 125, 70},
     {120, 150, 35, 25},
     5,
     5,
     80},
    {TRANSLATABLE("Roster", "リオン"),
     "俺と勝負してみる？",
     "Dat/rion.dat",
     {192, 192, 255},
     {65, 95, 112, 52},
     {110, 160, 32, 20},
     10,
     10,
     80},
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
