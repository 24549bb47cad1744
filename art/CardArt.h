#pragma once
// The 52 card faces and the card back, 100 x 140 pixels each (times `scale`), on the table's green.

#include "art/Suits.h"

#include <QImage>

namespace varnok::art {

inline constexpr int kCardWidth = 100;
inline constexpr int kCardHeight = 140;

// rank 1 (ace) .. 13 (king).
QImage RenderCardFace(int rank, Suit suit, int scale = 1);
QImage RenderCardBack(int scale = 1);

} // namespace varnok::art
