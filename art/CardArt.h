#pragma once
// The 52 card faces and the card back, 100 x 140 pixels each (times `scale`, to the nearest pixel; any
// scale, for the sizes a zoomed table shows them at), on the table's green.

#include "art/Suits.h"

#include <QImage>

namespace varnok::art {

inline constexpr int kCardWidth = 100;
inline constexpr int kCardHeight = 140;

// rank 1 (ace) .. 13 (king).
QImage RenderCardFace(int rank, Suit suit, double scale = 1);
QImage RenderCardBack(double scale = 1);

} // namespace varnok::art
