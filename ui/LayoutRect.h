#pragma once
// The screens were laid out in twips; 15 twips make a pixel.

#include <QRect>

namespace varnok {

constexpr int Px(int twips) {
    return (twips * 2 + 15) / 30; // to the nearest pixel
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

} // namespace varnok
