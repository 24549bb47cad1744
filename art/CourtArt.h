#pragma once
// The jack, queen and king figures of the court cards.

#include "art/Suits.h"

class QPainter;

namespace varnok::art {

inline constexpr qreal kCourtHalfWidth = 60;
inline constexpr qreal kCourtHalfHeight = 56;

// One half of the double-ended figure in a box kCourtHalfWidth x kCourtHalfHeight whose top left is the
// painter's origin; the bottom edge of the box is the middle of the card. rank 11, 12 or 13.
void PaintCourtHalf(QPainter& p, int rank, Suit suit);

} // namespace varnok::art
