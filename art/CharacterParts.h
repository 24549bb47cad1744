#pragma once
// The parts the three opponents are drawn from: eyes in every pose, mouths, face, neck, shoulders and
// hair. Every figure is drawn in the coordinates of its 250 x 300 portrait, symmetric about a centre
// line `cx` where it is symmetric at all.

#include "art/Painting.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <array>
#include <vector>

class QPainter;

namespace varnok::art::figure {

enum class EyePose {
    Open,      // looking ahead
    Worried,   // open, brows raised in the middle, looking a little down
    Narrowed,  // heavy lids, a knowing look
    Aside,     // open, half lids, glancing to the side
    Smile,     // closed in a smile
    Shut,      // closed, brows raised in distress
    Squeezed,  // screwed shut, > <
    ShutFrown, // closed, brows pulled down
    ShutSweat, // closed, with a drop of sweat
};

enum class MouthPose { Closed, Open, Wavy, Round };

struct EyeStyle {
    qreal width, height;        // the open eye's size
    qreal irisRx, irisRy;       // in units of half the width and half the height
    QColor irisDark, irisLight; // top and bottom of the iris
    QColor lash;
    qreal lashWeight; // thickness of the upper lash line
    bool longLashes;
    QColor brow;
    qreal browWeight;
    qreal browLift; // how far above the eye the brow sits, in half heights
    qreal arch;     // 1 for a round upper lid, less for a flatter, sharper eye
};

struct Skin {
    QColor base, shade, line, blush;
};

struct HairColors {
    QColor base, dark, light, line;
};

struct Eyes {
    QPointF left, right; // centres, viewer's left and right
    EyeStyle style;
};

struct MouthStyle {
    QPointF centre;
    qreal width; // of the closed mouth
    QColor line, inside, tongue;
    bool teeth;
    qreal smile;    // curvature of the closed mouth
    qreal tilt;     // lifts the right corner of the closed mouth (a crooked grin)
    qreal openSize; // scales the open shapes
    bool fang;      // a small tooth showing under the closed grin
};

// ---------------------------------------------------------------------------------------------------
// Paths.

QPainterPath Ellipse(QPointF c, qreal rx, qreal ry);

// Appends curved segments through `points` (starting from the path's current point); each segment bows
// by `sweep` times its length to the right of its direction, so a row of them makes sickle-shaped locks.
void AddSweep(QPainterPath& path, const std::vector<QPointF>& points, qreal sweep);

// Appends a smooth curve through `points`, starting from the path's current point.
void AddSmooth(QPainterPath& path, const std::vector<QPointF>& points);

inline QPen Pen(const QColor& c, qreal w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QPainterPath Mirror(const QPainterPath& path, qreal axis) {
    return MirroredX(path, axis);
}

// Clothes lit from above: `from` at y = top, shading to `to` at the foot of the portrait.
QLinearGradient ClothShade(qreal top, const QColor& from, const QColor& to);

// The point mirrored about the centre line.
inline QPointF Mirror(QPointF point, qreal cx) {
    return {cx * 2 - point.x(), point.y()};
}

// Shoulders from the left side of the neck down to the hem, and back up the right side mirrored:
// `half` is the start, then two cubic segments (control, control, end) on the left.
QPainterPath Shoulders(qreal cx, const std::array<QPointF, 7>& half);

// A neck from the left of its top down to the left of its base, a dip under the chin at `dipY`, and
// up the right side mirrored.
QPainterPath Neck(qreal cx, QPointF topLeft, QPointF baseLeft, qreal dipY);

// The face's outline from the left temple round the jaw to the chin and back over the crown.
struct FaceShape {
    QPointF temple, cheek, jawControl, jaw, chinControl, chinSide; // the left half, downwards
    qreal chinY;
    QPointF crownControl; // the left control of the curve over the top of the head
};
QPainterPath FaceOutline(qreal cx, const FaceShape& face);

// An ear on `side` (-1 the viewer's left, 1 the right): a smooth outline through the points given for
// the right ear as offsets from the centre line.
QPainterPath Ear(qreal cx, int side, const std::array<QPointF, 5>& rightEar);

// The hair behind the head: from the lower left `side[0]` up over the crown at `crownY` and down the
// right; then a ragged hem of sweeping locks from the right across `hemMidY` at the middle back to the
// start. `side` and `hem` are given for the left half, from the outside in.
QPainterPath HairBehind(qreal cx, const std::array<QPointF, 4>& side, qreal crownY,
                        const std::array<QPointF, 4>& hem, qreal hemMidY);

// The front hair: from `start` smoothly over the crown, a fringe of locks sweeping back across the
// forehead, and a curve round `closeControl` back to the start.
QPainterPath FrontHair(QPointF start, const std::vector<QPointF>& crown, const std::vector<QPointF>& locks,
                       qreal sweep, QPointF closeControl);

// ---------------------------------------------------------------------------------------------------
// Painting.

// The eyes themselves, drawn under the hair.
void PaintEyes(QPainter& p, const Eyes& eyes, const Skin& skin, EyePose pose);
// Brows, creases and sweat: drawn over the hair, as the fringe would otherwise hide the brows.
void PaintBrows(QPainter& p, const Eyes& eyes, const Skin& skin, EyePose pose);

void PaintMouth(QPainter& p, const MouthStyle& m, MouthPose pose);

// The shine across the crown: a broken ring of tapered glints, each with a few short points hanging
// from it, following the curve of the head.
QPainterPath ShineBand(QPointF centre, qreal rx, qreal ry, qreal fromDeg, qreal toDeg, qreal thickness,
                       qreal lockLength, int locks);
// Hair: a fill with light from above, strand lines, and a ring of shine across the crown.
void PaintHair(QPainter& p, const QPainterPath& hair, const HairColors& c, qreal top, qreal bottom,
               const std::vector<QPainterPath>& strands, const QPainterPath& shine);
// The hair behind the head, a shade darker than the rest.
void PaintHairBehind(QPainter& p, const QPainterPath& back, const HairColors& c);
// The shadow the fringe casts on the forehead.
void PaintFringeShadow(QPainter& p, const QPainterPath& face, const QPainterPath& fringe, const Skin& skin,
                       QPointF offset);
void PaintFaceBase(QPainter& p, const QPainterPath& face, const Skin& skin, QPointF cheekL, QPointF cheekR,
                   qreal blushSize, QPointF nose);
// Neck with the shadow under the chin.
void PaintNeck(QPainter& p, const QPainterPath& neck, const QPainterPath& face, const Skin& skin);

// ---------------------------------------------------------------------------------------------------
// The three opponents, each in a file of its own.

void PaintMiruha(QPainter& p, EyePose eyePose, MouthPose mouthPose);
void PaintTaiga(QPainter& p, EyePose eyePose, MouthPose mouthPose);
void PaintRion(QPainter& p, EyePose eyePose, MouthPose mouthPose);

} // namespace varnok::art::figure
