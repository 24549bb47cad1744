#pragma once
// The game's sounds, one cue per moment a player hears: each is drawn by the synthesiser at build
// time into Dat/<name>.wav, and played by name.

#include <array>
#include <cstddef>
#include <string_view>

namespace varnok::sound {

enum class Cue : std::size_t {
    Deal,     // five cards dealt to the player, one tick each
    CardUp,   // a card pushed up to be exchanged
    CardDown, // and put back
    Exchange, // the cards exchanged
    Ante,     // chips: the ante
    Bet,      // a bet
    Raise,    // a raise, the player's or the opponent's
    Call,     // a call
    Fold,     // a fold
    Showdown, // the hands shown
    Win,
    Loss,
    Tie,
    Broke, // the money has run out
    Line,  // a line appears in the balloon
};
inline constexpr std::size_t kCueCount = 15;

// The file's name without its extension, as it lies in Dat/.
inline constexpr std::array<std::string_view, kCueCount> kCueNames{
    "deal", "card_up",  "card_down", "exchange", "ante", "bet",   "raise", "call",
    "fold", "showdown", "win",       "loss",     "tie",  "broke", "line"};

inline constexpr std::string_view CueName(Cue cue) {
    return kCueNames[static_cast<std::size_t>(cue)];
}

// The cues' one format: 16-bit signed samples, one channel, at this rate.
inline constexpr int kSampleRate = 48000;

// The deal's ticks: the first at the start of its file, each next one this much later.
inline constexpr int kDealTicks = 5;
inline constexpr double kDealInterval = 0.075;

} // namespace varnok::sound
