#pragma once
// The screens' layouts are written in twips, the unit they were first drawn in: 15 twips make a
// pixel. Every place and size on a screen goes through here, so the layouts read as drawn.

#include <QRect>

namespace varnok {

constexpr int Px(int twips) {
    return (twips * 2 + 15) / 30; // to the nearest pixel
}

// A rectangle given in twips, in pixels.
constexpr QRect LayoutRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

} // namespace varnok
