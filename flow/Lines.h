#pragma once
// What the table says: the opponents' lines and the action panel's hints, as ids with their numbers;
// Lines.cpp is the one home of their texts, each a whole sentence with %1 where the number goes.
// The text is built only when a screen shows it, so a headless run pays for no text.

#include "core/GameState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

enum class LineId : std::uint8_t {
    Ante,          // number: the ante
    AnteShortage,  // number: the ante
    StakeShortage, // number: the minimum stake in yen
    Turn,          // the opponent's draw begins
    Raise,         // number: the raise in yen
    ShowdownDraw,  // again: the previous showdown was a draw too
    OpponentWins,  // variant 1 or 2; again: the opponent won the previous showdown too
    PlayerWins,    // variant 1 or 2; again: the player won the previous showdown too
    FoldClaim,     // the player folded; the opponent claims the win
    FoldRelief,    // the player folded with the better hand
    Hint,          // variant: the panel 0..4; number: the minimum stake in yen (panel 0)
    AnteDeclined,  // number: the ante; a win would pass the top of the money's range
    StakeCap,      // a hint; variant: the panel; number: the highest stake the headroom allows, in yen
};

struct Line {
    LineId id;
    Flag opponent = 0;
    Flag variant = 0;
    bool again = false;
    Amount number = 0;
};

inline bool operator==(const Line& a, const Line& b) {
    return a.id == b.id && a.opponent == b.opponent && a.variant == b.variant && a.again == b.again &&
           a.number == b.number;
}

// The contexts under which the texts are marked for translation: the opponents' lines, the hints.
inline constexpr const char* kLinesContext = "Lines";
inline constexpr const char* kHintsContext = "Hints";

// A line's whole sentence before its number goes in: the Japanese with %1 where the number goes,
// and the context its translation is kept under. A screen translates the template, then fills it.
struct LineTemplate {
    const char* context;
    std::string_view text; // empty for an opponent or panel outside the table's
};
LineTemplate TemplateOf(const Line& line);

// The line's Japanese text in UTF-8, line breaks as CR LF.
std::string LineText(const Line& line);

} // namespace varnok
