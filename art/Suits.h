#pragma once
// The four suit symbols as paths, so that pips of any size come out of one drawing.

#include <QColor>
#include <QPainterPath>

namespace varnok::art {

enum class Suit { Spades = 1, Hearts = 2, Diamonds = 3, Clubs = 4 };

// The symbol centred on (0, 0), about 1 unit high, point or stem downwards.
QPainterPath SuitPath(Suit suit);
// The symbol centred on `centre`, `height` pixels high; rotated half a turn when `upsideDown`.
QPainterPath SuitPath(Suit suit, QPointF centre, qreal height, bool upsideDown = false);

bool IsRed(Suit suit);
QColor SuitColor(Suit suit);

} // namespace varnok::art
