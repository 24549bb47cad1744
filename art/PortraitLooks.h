#pragma once
// How each opponent's portrait looks, in the roster's order: its picture file, the colour behind the
// figure and where the eye and mouth frames go. The art draws by it, the screens compose and colour by
// it; the rules never read it.

#include <array>
#include <string_view>

namespace varnok {

struct Rgb {
    int r, g, b;
};

// A rectangle of the 250 x 300 portrait that an eye or mouth frame covers.
struct FrameSpot {
    int x, y, width, height;
};

struct PortraitLook {
    std::string_view portraitFile; // relative to the program folder
    Rgb background;                // behind the portrait figure
    FrameSpot eyes;                // where the eye frames go; the strip holds four frames side by side
    FrameSpot mouth;
};

inline constexpr std::array<PortraitLook, 3> kPortraits{{
    {"Dat/miruha.dat", {255, 192, 255}, {70, 90, 115, 65}, {115, 160, 32, 22}},
    {"Dat/taiga.dat", {192, 255, 192}, {62, 65, 125, 70}, {120, 150, 35, 25}},
    {"Dat/rion.dat", {192, 192, 255}, {65, 95, 112, 52}, {110, 160, 32, 20}},
}};

// Every frame spot lies inside the 250 x 300 portrait.
constexpr bool SpotsInside() {
    for (const PortraitLook& look : kPortraits)
        for (const FrameSpot& spot : {look.eyes, look.mouth})
            if (spot.x < 0 || spot.y < 0 || spot.x + spot.width > 250 || spot.y + spot.height > 300)
                return false;
    return true;
}
static_assert(SpotsInside());

} // namespace varnok
