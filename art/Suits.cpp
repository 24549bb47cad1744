/*
 * Builds the four suit symbols once as paths about one unit high, centred on the origin, and hands
 * out copies placed and sized for any pip. Heart and spade are each a left half united with
 * MirroredX(half, 0). The club is three lobes, a core and a stem united into one outline, and the
 * diamond is one curved outline needing no union. Every union happens at kBuild scale between
 * Grown and Shrunk, so the flattened curves stay fine once shrunk.
 */
#include "art/Suits.h"

#include "art/Painting.h"

#include <QTransform>

namespace varnok::art {
namespace {

// Uniting paths turns curves into straight segments at a fixed absolute precision, so the shapes are
// built 100 units high, united there, and only then shrunk to one unit.
constexpr qreal kBuild = 100;

QPainterPath Shrunk(const QPainterPath& path) {
    return QTransform::fromScale(1 / kBuild, 1 / kBuild).map(path);
}

QPainterPath Grown(const QPainterPath& path) {
    return QTransform::fromScale(kBuild, kBuild).map(path);
}

// The half runs from the bottom point (0, 0.50) round the left lobe to the notch at (0, -0.30),
// then straight down the axis, so both halves share the seam at x = 0 and the union leaves no gap.
QPainterPath HeartPath() {
    QPainterPath half;
    half.moveTo(0, 0.50);
    half.cubicTo(-0.10, 0.36, -0.50, 0.10, -0.50, -0.17);
    half.cubicTo(-0.50, -0.38, -0.36, -0.50, -0.24, -0.50);
    half.cubicTo(-0.11, -0.50, -0.03, -0.42, 0, -0.30);
    half.lineTo(0, 0.50);
    half.closeSubpath();
    half = Grown(half);
    return Shrunk(half.united(MirroredX(half, 0)).simplified());
}

// The third curve turns in at x = -0.035 and the fourth flares out to the foot at (-0.19, 0.50),
// so the united stem is 0.07 wide at its neck.
QPainterPath SpadePath() {
    QPainterPath half;
    half.moveTo(0, -0.50);
    half.cubicTo(-0.08, -0.36, -0.48, -0.14, -0.48, 0.10);
    half.cubicTo(-0.48, 0.29, -0.35, 0.37, -0.23, 0.37);
    half.cubicTo(-0.13, 0.37, -0.06, 0.31, -0.035, 0.24);
    half.cubicTo(-0.05, 0.36, -0.10, 0.45, -0.19, 0.50);
    half.lineTo(0, 0.50);
    half.closeSubpath();
    half = Grown(half);
    return Shrunk(half.united(MirroredX(half, 0)).simplified());
}

QPainterPath DiamondPath() {
    QPainterPath path;
    path.moveTo(0, -0.50);
    path.quadTo(0.16, -0.22, 0.38, 0);
    path.quadTo(0.16, 0.22, 0, 0.50);
    path.quadTo(-0.16, 0.22, -0.38, 0);
    path.quadTo(-0.16, -0.22, 0, -0.50);
    path.closeSubpath();
    return path;
}

QPainterPath ClubPath() {
    QPainterPath path;
    const qreal r = 0.205;
    path.addEllipse(QPointF(0, -0.27), r, r);
    path.addEllipse(QPointF(-0.255, 0.06), r, r);
    path.addEllipse(QPointF(0.255, 0.06), r, r);
    QPainterPath core;
    core.addEllipse(QPointF(0, -0.02), 0.16, 0.16);
    QPainterPath stem;
    stem.moveTo(-0.035, 0.0);
    stem.lineTo(0.035, 0.0);
    stem.cubicTo(0.05, 0.30, 0.10, 0.44, 0.19, 0.50);
    stem.lineTo(-0.19, 0.50);
    stem.cubicTo(-0.10, 0.44, -0.05, 0.30, -0.035, 0.0);
    stem.closeSubpath();
    return Shrunk(Grown(path).united(Grown(core)).united(Grown(stem)).simplified());
}

} // namespace

// Each shape is built on the first call and only copied afterwards; a Suit value outside the four
// gives an empty path.
QPainterPath SuitPath(Suit suit) {
    static const QPainterPath spade = SpadePath();
    static const QPainterPath heart = HeartPath();
    static const QPainterPath diamond = DiamondPath();
    static const QPainterPath club = ClubPath();
    switch (suit) {
    case Suit::Spades:
        return spade;
    case Suit::Hearts:
        return heart;
    case Suit::Diamonds:
        return diamond;
    case Suit::Clubs:
        return club;
    }
    return {};
}

// Points are scaled first, then turned, then moved: with height 20 and centre (50, 50), the unit
// point (0, 0.5) lands at (50, 60), or at (50, 40) when upside down.
QPainterPath SuitPath(Suit suit, QPointF centre, qreal height, bool upsideDown) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    if (upsideDown)
        t.rotate(180);
    t.scale(height, height);
    return t.map(SuitPath(suit));
}

// Only hearts and diamonds are red; any other value, even an out-of-range one, takes the dark
// colour.
bool IsRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor SuitColor(Suit suit) {
    return IsRed(suit) ? QColor(204, 20, 38) : QColor(22, 22, 30);
}

} // namespace varnok::art
