#include "art/CharacterArt.h"

#include "art/Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnok::art {
namespace {

// Drawn at twice the size and scaled down, which keeps fine lines (lashes, strands) smooth.
constexpr int kSupersample = 2;
constexpr int kWidth = 250;
constexpr int kHeight = 300;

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

// ---------------------------------------------------------------------------------------------------
// Generic pieces.

QPainterPath Ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Appends curved segments through `points` (starting from the path's current point); each segment bows
// by `sweep` times its length to the right of its direction, so a row of them makes sickle-shaped locks.
void AddSweep(QPainterPath& path, const std::vector<QPointF>& points, qreal sweep) {
    QPointF from = path.currentPosition();
    for (const QPointF& to : points) {
        const QPointF d = to - from;
        const QPointF n(-d.y(), d.x());
        path.quadTo((from + to) / 2 + n * sweep, to);
        from = to;
    }
}

// Appends a smooth curve through `points`, starting from the path's current point.
void AddSmooth(QPainterPath& path, const std::vector<QPointF>& points) {
    std::vector<QPointF> all{path.currentPosition()};
    all.insert(all.end(), points.begin(), points.end());
    const int n = static_cast<int>(all.size());
    auto at = [&](int i) { return all[std::clamp(i, 0, n - 1)]; };
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF c1 = at(i) + (at(i + 1) - at(i - 1)) / 6.0;
        const QPointF c2 = at(i + 1) - (at(i + 2) - at(i)) / 6.0;
        path.cubicTo(c1, c2, at(i + 1));
    }
}

QPen Pen(const QColor& c, qreal w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Maps eye-local coordinates (u outwards towards the temple, v downwards, both in half sizes) to the
// canvas for the eye centred on `c`; side is -1 for the eye on the viewer's left.
struct EyeFrame {
    QPointF c;
    qreal halfW, halfH;
    int side;
    QPointF operator()(qreal u, qreal v) const { return {c.x() + side * u * halfW, c.y() + v * halfH}; }
};

void PaintBrow(QPainter& p, const EyeFrame& f, const EyeStyle& s, qreal innerLift, qreal outerLift) {
    const qreal base = -s.browLift;
    const QPointF inner = f(-0.85, base - innerLift);
    const QPointF outer = f(1.05, base + 0.15 - outerLift);
    // A relaxed brow arches; one pulled down at the inner end straightens into a frown.
    const qreal arch = std::clamp(0.5 + innerLift * 0.6, 0.1, 0.8);
    const QPointF control = (inner + outer) / 2 + QPointF(f.side * 0.1 * f.halfW, -arch * f.halfH);
    p.setPen(Qt::NoPen);
    p.setBrush(s.brow);
    p.drawPath(TaperedStroke(inner, control, outer, s.browWeight));
}

// The open eye. `lid` lowers the upper lid (0 wide open, about 0.5 half closed); look moves the iris
// in canvas directions, in half sizes.
void PaintOpenEye(QPainter& p, const EyeFrame& f, const EyeStyle& s, const Skin& skin, qreal lid,
                  QPointF look, bool teary) {
    // Upper lid: from the inner corner over the top to the outer corner.
    const QPointF inner = f(-1.0, 0.0 + lid * 0.25);
    const QPointF outer = f(1.0, -0.3 + lid * 0.55);
    const QPointF up1 = f(-0.7, (-0.95 + lid * 1.05) * s.arch);
    const QPointF up2 = f(0.55, (-1.15 + lid * 1.2) * s.arch);
    QPainterPath upper;
    upper.moveTo(inner);
    upper.cubicTo(up1, up2, outer);

    QPainterPath sclera = upper;
    sclera.cubicTo(f(1.08, 0.25), f(0.75, 0.98), f(0.05, 1.0));
    sclera.cubicTo(f(-0.6, 1.0), f(-0.98, 0.55), inner);
    sclera.closeSubpath();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(sclera);
    p.setClipPath(sclera);
    // Shadow of the lid on the white.
    p.setBrush(WithAlpha(skin.shade, 150));
    p.drawPath(upper.translated(0, f.halfH * 0.28).united(sclera.translated(0, -f.halfH * 1.5)));

    const QPointF ic(f.c.x() + look.x() * f.halfW, f.c.y() + (0.18 + look.y()) * f.halfH);
    const qreal rx = s.irisRx * f.halfW, ry = s.irisRy * f.halfH;
    QLinearGradient iris(ic.x(), ic.y() - ry, ic.x(), ic.y() + ry);
    iris.setColorAt(0, Darker(s.irisDark, 0.35));
    iris.setColorAt(0.45, s.irisDark);
    iris.setColorAt(1, s.irisLight);
    p.setBrush(iris);
    p.setPen(Pen(Darker(s.irisDark, 0.5), 0.9));
    p.drawEllipse(ic, rx, ry);
    // A glow in the lower half, the pupil, a rim of light.
    QRadialGradient glow(ic + QPointF(0, ry * 0.55), rx * 0.9);
    glow.setColorAt(0, WithAlpha(Lighter(s.irisLight, 0.45), 200));
    glow.setColorAt(1, WithAlpha(s.irisLight, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(ic + QPointF(0, ry * 0.45), rx * 0.85, ry * 0.55);
    p.setBrush(Darker(s.irisDark, 0.6));
    p.drawEllipse(ic + QPointF(0, -ry * 0.08), rx * 0.42, ry * 0.46);
    // Shadow of the upper lid across the iris.
    p.setBrush(WithAlpha(Darker(s.irisDark, 0.6), 120));
    p.drawPath(upper.translated(0, f.halfH * 0.42).united(sclera.translated(0, -f.halfH * 1.4)));
    // Highlights: the light comes from the viewer's upper left for both eyes.
    p.setBrush(QColor(255, 255, 255, 245));
    p.drawEllipse(ic + QPointF(-rx * 0.38, -ry * 0.38), rx * 0.36, ry * 0.26);
    p.drawEllipse(ic + QPointF(rx * 0.42, ry * 0.42), rx * 0.16, ry * 0.11);
    if (teary) {
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(ic + QPointF(rx * 0.05, ry * 0.62), rx * 0.5, ry * 0.09);
        p.drawEllipse(ic + QPointF(rx * 0.45, -ry * 0.1), rx * 0.12, ry * 0.09);
    }
    p.restore();

    // Lower lash line, light and thin.
    QPainterPath lower;
    lower.moveTo(f(1.0, 0.18));
    lower.cubicTo(f(0.9, 0.75), f(0.55, 0.98), f(-0.05, 1.02));
    p.setPen(Pen(WithAlpha(s.lash, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lower);

    // Upper lash line: thick, heavier at the outer end, with a flick past the corner.
    const qreal w = s.lashWeight / f.halfH;
    QPainterPath lash;
    lash.moveTo(inner);
    lash.cubicTo(up1, up2, outer);
    lash.cubicTo(f(1.12, -0.2 + lid * 0.5), f(1.22, -0.05 + lid * 0.4), f(1.2, 0.08 + lid * 0.35));
    lash.cubicTo(f(1.2, -0.35 + lid * 0.5), f(1.1, -0.55 + lid * 0.55), f(0.95, -0.3 + lid * 0.55 - w * 1.3));
    lash.cubicTo(f(0.55, (-1.15 + lid * 1.2) * s.arch - w * 1.3),
                 f(-0.7, (-0.95 + lid * 1.05) * s.arch - w * 0.8), f(-1.05, -0.02 + lid * 0.25 - w * 0.3));
    lash.closeSubpath();
    p.setPen(Pen(s.lash, 0.6));
    p.setBrush(s.lash);
    p.drawPath(lash);
    if (s.longLashes) {
        const qreal v = -0.3 + lid * 0.55;
        p.drawPath(Lock(f(0.9, v - 0.12), f(1.32, v - 0.42), 2.6, 0.5 * f.side));
        p.drawPath(Lock(f(1.02, v + 0.1), f(1.38, v + 0.02), 2.2, 0.3 * f.side));
    }
    // The fold of the lid above.
    QPainterPath crease;
    crease.moveTo(f(-0.45, -1.15 + lid * 0.95));
    crease.quadTo(f(0.35, -1.45 + lid * 1.1), f(0.95, -0.95 + lid * 0.8));
    p.setPen(Pen(WithAlpha(skin.line, 130), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crease);
}

// A closed eye as a single curved lash line; `arch` > 0 bows it upwards (a smile), < 0 downwards.
void PaintClosedEye(QPainter& p, const EyeFrame& f, const EyeStyle& s, qreal arch, bool lashesDown) {
    const QPointF a = f(-0.95, 0.25 - arch * 0.2);
    const QPointF b = f(1.05, 0.2 - arch * 0.25);
    const QPointF control = f(0.1, 0.2 - arch * 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(s.lash);
    p.drawPath(TaperedStroke(a, control, b, s.lashWeight * 1.25));
    if (lashesDown) {
        for (int k = 0; k < 3; ++k) {
            const qreal u = 0.35 + k * 0.28;
            const QPointF root = f(u, 0.2 - arch * 0.8 * (1 - u * u) + 0.05);
            p.drawPath(Lock(root, root + QPointF(f.side * (2.0 + k), 4.0 + k * 0.6), 1.6, 0));
        }
    } else if (s.longLashes) {
        p.drawPath(Lock(f(0.95, 0.2 - arch * 0.3), f(1.35, -0.3 - arch * 0.2), 2.0, 0.3));
    }
}

// An eye screwed shut: a chevron pointing at the nose.
void PaintSqueezedEye(QPainter& p, const EyeFrame& f, const EyeStyle& s) {
    const QPointF apex = f(-0.55, 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(s.lash);
    p.drawPath(TaperedStroke(f(0.95, -0.55), f(0.2, -0.3), apex, s.lashWeight * 1.2));
    p.drawPath(TaperedStroke(apex, f(0.2, 0.45), f(0.95, 0.7), s.lashWeight * 1.2));
    p.drawEllipse(apex, s.lashWeight * 0.35, s.lashWeight * 0.35);
}

// Shut hard in annoyance: the lid line slants down to the nose, with a crease at the inner corner.
void PaintFrowningShutEye(QPainter& p, const EyeFrame& f, const EyeStyle& s, const Skin& skin) {
    p.setPen(Qt::NoPen);
    p.setBrush(s.lash);
    p.drawPath(TaperedStroke(f(-0.95, 0.35), f(0.1, 0.05), f(1.05, -0.05), s.lashWeight * 1.3));
    p.setPen(Pen(WithAlpha(skin.line, 200), 1.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath crease;
    crease.moveTo(f(-0.8, -0.25));
    crease.quadTo(f(-0.45, -0.55), f(-0.05, -0.5));
    p.drawPath(crease);
}

void PaintSweat(QPainter& p, QPointF top, qreal size) {
    QPainterPath drop;
    drop.moveTo(top);
    drop.cubicTo(top + QPointF(size * 0.25, size * 0.45), top + QPointF(size * 0.55, size * 0.75),
                 top + QPointF(0, size));
    drop.cubicTo(top + QPointF(-size * 0.55, size * 0.75), top + QPointF(-size * 0.25, size * 0.45), top);
    QLinearGradient water(top, top + QPointF(0, size));
    water.setColorAt(0, QColor(225, 245, 255));
    water.setColorAt(1, QColor(120, 190, 240));
    FillOutlined(p, drop, water, QColor(60, 120, 190), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(top + QPointF(-size * 0.12, size * 0.68), size * 0.08, size * 0.14);
}

struct Eyes {
    QPointF left, right; // centres, viewer's left and right
    EyeStyle style;
};

// How each pose sets the brows (inner and outer lift, in half eye heights) and the eyes.
struct PoseShape {
    qreal browInner, browOuter;
    bool open;
    qreal lid;       // open eyes: how far the upper lid comes down
    QPointF look;    // open eyes: where the iris looks
    bool teary;      // open eyes: extra shine
    qreal arch;      // closed eyes: > 0 a smile, < 0 bowed down
    bool lashesDown; // closed eyes: lashes hanging from the line
    bool squeezed;   // closed eyes: screwed shut into chevrons
};

PoseShape ShapeOf(EyePose pose) {
    switch (pose) {
    case EyePose::Open:
        return {0, 0, true, 0, {0, 0}, false, 0, false, false};
    case EyePose::Worried:
        return {0.34, -0.4, true, 0.12, {0, 0.12}, true, 0, false, false};
    case EyePose::Narrowed:
        return {-0.2, 0.05, true, 0.5, {0.06, 0.02}, false, 0, false, false};
    case EyePose::Aside:
        return {-0.08, 0, true, 0.3, {-0.34, 0.04}, false, 0, false, false};
    case EyePose::Smile:
        return {0.12, 0.08, false, 0, {}, false, 0.55, false, false};
    case EyePose::Shut:
        return {0.32, -0.35, false, 0, {}, false, -0.35, true, false};
    case EyePose::Squeezed:
        return {0.34, -0.4, false, 0, {}, false, 0, false, true};
    case EyePose::ShutFrown:
        return {-0.55, 0.2, false, 0, {}, false, -0.12, false, false};
    case EyePose::ShutSweat:
        return {0.2, -0.12, false, 0, {}, false, -0.3, true, false};
    }
    return {};
}

// The eyes themselves, drawn under the hair.
void PaintEyes(QPainter& p, const Eyes& eyes, const Skin& skin, EyePose pose) {
    const EyeStyle& s = eyes.style;
    const PoseShape shape = ShapeOf(pose);
    for (int side = -1; side <= 1; side += 2) {
        const EyeFrame f{side < 0 ? eyes.left : eyes.right, s.width / 2, s.height / 2, side};
        if (shape.open)
            PaintOpenEye(p, f, s, skin, shape.lid, shape.look, shape.teary);
        else if (shape.squeezed)
            PaintSqueezedEye(p, f, s);
        else if (pose == EyePose::ShutFrown)
            PaintFrowningShutEye(p, f, s, skin);
        else
            PaintClosedEye(p, f, s, shape.arch, shape.lashesDown);
    }
}

// Brows, creases and sweat: drawn over the hair, as the fringe would otherwise hide the brows.
void PaintBrows(QPainter& p, const Eyes& eyes, const Skin& skin, EyePose pose) {
    const EyeStyle& s = eyes.style;
    const PoseShape shape = ShapeOf(pose);
    for (int side = -1; side <= 1; side += 2) {
        const EyeFrame f{side < 0 ? eyes.left : eyes.right, s.width / 2, s.height / 2, side};
        PaintBrow(p, f, s, shape.browInner, shape.browOuter);
    }
    if (pose == EyePose::ShutFrown) {
        const QPointF mid = (eyes.left + eyes.right) / 2 - QPointF(0, s.height * 0.55);
        p.setPen(Pen(WithAlpha(skin.line, 190), 1.1));
        p.setBrush(Qt::NoBrush);
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath c;
            c.moveTo(mid + QPointF(side * 3.5, -4));
            c.quadTo(mid + QPointF(side * 1.5, 0), mid + QPointF(side * 2.5, 4));
            p.drawPath(c);
        }
    }
    if (pose == EyePose::ShutSweat)
        PaintSweat(p, eyes.right + QPointF(s.width * 0.55, -s.height * 1.05), 15);
}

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

void PaintMouth(QPainter& p, const MouthStyle& m, MouthPose pose) {
    const QPointF c = m.centre;
    const qreal w = m.width / 2;
    switch (pose) {
    case MouthPose::Closed: {
        QPainterPath line;
        line.moveTo(c + QPointF(-w, -m.smile * 0.4));
        line.quadTo(c + QPointF(0, m.smile), c + QPointF(w, -m.smile * 0.4 - m.tilt));
        p.setPen(Pen(m.line, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        if (m.fang) {
            const QPointF at = line.pointAtPercent(0.72);
            QPainterPath tooth;
            tooth.moveTo(at + QPointF(-2.2, -0.3));
            tooth.lineTo(at + QPointF(1.8, -0.6));
            tooth.lineTo(at + QPointF(0.2, 3.2));
            tooth.closeSubpath();
            FillOutlined(p, tooth, Qt::white, m.line, 0.9);
        }
        break;
    }
    case MouthPose::Open: {
        const qreal s = m.openSize;
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-7.5 * s, -3 * s));
        mouth.quadTo(c + QPointF(0, -1.6 * s), c + QPointF(7.5 * s, -3 * s - m.tilt * 0.5));
        mouth.cubicTo(c + QPointF(7 * s, 3 * s), c + QPointF(3.5 * s, 7.5 * s), c + QPointF(0, 7.5 * s));
        mouth.cubicTo(c + QPointF(-3.5 * s, 7.5 * s), c + QPointF(-7 * s, 3 * s),
                      c + QPointF(-7.5 * s, -3 * s));
        mouth.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(m.inside);
        p.drawPath(mouth);
        p.save();
        p.setClipPath(mouth);
        p.setBrush(m.tongue);
        p.drawEllipse(c + QPointF(0.5 * s, 7.2 * s), 5.2 * s, 3.6 * s);
        if (m.teeth) {
            p.setBrush(QColor(255, 255, 255));
            p.drawPath(mouth.translated(0, -5.3 * s).intersected(mouth));
        }
        p.restore();
        p.setPen(Pen(m.line, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
        break;
    }
    case MouthPose::Wavy: {
        QPainterPath wave;
        const qreal half = std::max(w * 1.05, 6.5);
        wave.moveTo(c + QPointF(-half, 0.5));
        const int humps = 4;
        for (int k = 0; k < humps; ++k) {
            const qreal x0 = -half + 2 * half * k / humps, x1 = -half + 2 * half * (k + 1) / humps;
            wave.quadTo(c + QPointF((x0 + x1) / 2, (k % 2 ? 2.6 : -2.2)), c + QPointF(x1, 0.5));
        }
        p.setPen(Pen(m.line, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        break;
    }
    case MouthPose::Round: {
        const QPointF o = c + QPointF(0, 1.2);
        const QPainterPath mouth = Ellipse(o, 3.2 * m.openSize, 3.9 * m.openSize);
        p.setPen(Qt::NoPen);
        p.setBrush(m.inside);
        p.drawPath(mouth);
        p.save();
        p.setClipPath(mouth);
        p.setBrush(m.tongue);
        p.drawEllipse(o + QPointF(0, 3.4 * m.openSize), 3.0 * m.openSize, 2.0 * m.openSize);
        p.restore();
        p.setPen(Pen(m.line, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
        break;
    }
    }
}

// The shine across the crown: a broken ring of tapered glints, each with a few short points hanging
// from it, following the curve of the head.
QPainterPath ShineBand(QPointF centre, qreal rx, qreal ry, qreal fromDeg, qreal toDeg, qreal thickness,
                       qreal lockLength, int locks) {
    auto at = [&](qreal deg) {
        const qreal a = qDegreesToRadians(deg);
        return centre + QPointF(std::cos(a) * rx, -std::sin(a) * ry);
    };
    QPainterPath shine;
    const int pieces = std::max(1, locks / 3);
    const qreal span = (toDeg - fromDeg) / pieces;
    for (int k = 0; k < pieces; ++k) {
        // Each glint leaves a gap to the next and is widest in its middle.
        const qreal a0 = fromDeg + span * (k + 0.08), a1 = fromDeg + span * (k + 0.92);
        const qreal mid = (a0 + a1) / 2;
        const QPointF control = at(mid) * 2 - (at(a0) + at(a1)) / 2;
        shine = shine.united(TaperedStroke(at(a0), control, at(a1), thickness * (k % 2 ? 0.8 : 1.1)));
        for (int j = 0; j < 3; ++j) {
            const qreal a = a0 + (a1 - a0) * (0.25 + 0.25 * j);
            const QPointF root = at(a) + QPointF(0, thickness * 0.2);
            const qreal length = lockLength * (j == 1 ? 1.0 : 0.6);
            shine = shine.united(Lock(root, root + QPointF(std::cos(qDegreesToRadians(a)) * 0.3, 1) * length,
                                      thickness * 0.8, 0));
        }
    }
    return shine;
}

// Hair: a fill with light from above, strand lines, and a ring of shine across the crown.
void PaintHair(QPainter& p, const QPainterPath& hair, const HairColors& c, qreal top, qreal bottom,
               const std::vector<QPainterPath>& strands, const QPainterPath& shine) {
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, Mix(c.base, c.light, 0.25));
    fill.setColorAt(0.5, c.base);
    fill.setColorAt(1, Mix(c.base, c.dark, 0.55));
    FillOutlined(p, hair, fill, c.line, 1.6);
    p.save();
    p.setClipPath(hair);
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath& s : strands) {
        p.setPen(Pen(WithAlpha(c.dark, 200), 1.3));
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(c.light, 235));
    p.drawPath(shine);
    p.restore();
}

// The shadow the fringe casts on the forehead.
void PaintFringeShadow(QPainter& p, const QPainterPath& face, const QPainterPath& fringe, const Skin& skin,
                       QPointF offset) {
    p.save();
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(skin.shade, 210));
    p.drawPath(fringe.translated(offset));
    p.restore();
}

void PaintFaceBase(QPainter& p, const QPainterPath& face, const Skin& skin, QPointF cheekL, QPointF cheekR,
                   qreal blushSize, QPointF nose) {
    QRadialGradient fill(face.boundingRect().center() + QPointF(-10, -20),
                         face.boundingRect().height() * 0.8);
    fill.setColorAt(0, Lighter(skin.base, 0.35));
    fill.setColorAt(0.7, skin.base);
    fill.setColorAt(1, Mix(skin.base, skin.shade, 0.5));
    FillOutlined(p, face, fill, skin.line, 1.5);
    // Light from the upper left leaves a soft shade along the right cheek and the jaw.
    p.save();
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(skin.shade, 110));
    p.drawPath(face.subtracted(face.translated(-7, -5)));
    p.restore();
    if (blushSize > 0) {
        for (const QPointF& cheek : {cheekL, cheekR}) {
            QRadialGradient blush(cheek, blushSize);
            blush.setColorAt(0, skin.blush);
            blush.setColorAt(1, WithAlpha(skin.blush, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(blush);
            p.drawEllipse(cheek, blushSize, blushSize * 0.6);
            p.setPen(Pen(WithAlpha(skin.blush.darker(130), 120), 0.9));
            for (int k = -1; k <= 1; ++k)
                p.drawLine(cheek + QPointF(k * 4.5 - 1.2, 1.6), cheek + QPointF(k * 4.5 + 1.2, -1.6));
        }
    }
    QPainterPath n;
    n.moveTo(nose + QPointF(0.5, -2.5));
    n.quadTo(nose + QPointF(1.8, 0.8), nose + QPointF(-0.8, 1.2));
    p.setPen(Pen(skin.line, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(n);
}

// Neck with the shadow under the chin.
void PaintNeck(QPainter& p, const QPainterPath& neck, const QPainterPath& face, const Skin& skin) {
    FillOutlined(p, neck, Mix(skin.base, skin.shade, 0.25), skin.line, 1.4);
    p.save();
    p.setClipPath(neck);
    p.setPen(Qt::NoPen);
    p.setBrush(skin.shade);
    p.drawPath(face.translated(0, 12));
    p.restore();
}

QPainterPath Mirror(const QPainterPath& path, qreal axis) {
    return MirroredX(path, axis);
}

// ---------------------------------------------------------------------------------------------------
// ミルハ: a young girl with chestnut twin tails, red ribbons and a sailor collar.

void PaintMiruha(QPainter& p, EyePose eyePose, MouthPose mouthPose) {
    const qreal cx = 128;
    const Skin skin{QColor(255, 234, 220), QColor(244, 196, 180), QColor(196, 124, 104),
                    QColor(255, 130, 150, 150)};
    const HairColors hair{QColor(212, 126, 70), QColor(146, 70, 36), QColor(255, 206, 150),
                          QColor(104, 46, 24)};
    const QColor ribbon(230, 46, 76);
    const QColor ribbonLine(130, 20, 40);

    // Twin tails and the hair behind the head.
    QPainterPath tailL;
    tailL.moveTo(72, 64);
    tailL.cubicTo(36, 66, 16, 104, 14, 150);
    tailL.cubicTo(12, 196, 28, 230, 12, 272);
    tailL.cubicTo(6, 286, -2, 294, -8, 300);
    tailL.cubicTo(24, 292, 46, 262, 48, 226);
    tailL.cubicTo(50, 194, 42, 170, 46, 132);
    tailL.cubicTo(50, 104, 64, 88, 82, 82);
    tailL.closeSubpath();
    const QPainterPath tails = tailL.united(Mirror(tailL, cx));
    PaintHair(p, tails, hair, 60, 300,
              {SmoothOpen({{60, 80}, {32, 130}, {30, 200}, {16, 270}}),
               SmoothOpen({{66, 84}, {42, 140}, {40, 220}, {28, 268}}),
               SmoothOpen({{196, 80}, {224, 130}, {226, 200}, {240, 270}}),
               SmoothOpen({{190, 84}, {214, 140}, {216, 220}, {228, 268}})},
              ShineBand({cx, 150}, 102, 56, 148, 168, 9, 10, 3)
                  .united(ShineBand({cx, 150}, 102, 56, 12, 32, 9, 10, 3)));
    QPainterPath back;
    back.moveTo(58, 196);
    AddSmooth(back, {{46, 140}, {52, 84}, {76, 36}, {cx, 22}, {180, 36}, {204, 84}, {210, 140}, {198, 196}});
    AddSweep(back,
             {{188, 182},
              {180, 206},
              {166, 188},
              {150, 208},
              {cx, 198},
              {106, 208},
              {90, 188},
              {76, 206},
              {68, 182},
              {58, 196}},
             0);
    back.closeSubpath();
    FillOutlined(p, back, Mix(hair.base, hair.dark, 0.45), hair.line, 1.6);

    // Shoulders in a white sailor blouse.
    QPainterPath body;
    body.moveTo(110, 214);
    body.cubicTo(96, 226, 64, 230, 50, 246);
    body.cubicTo(40, 258, 36, 280, 34, 302);
    body.lineTo(cx * 2 - 34, 302);
    body.cubicTo(cx * 2 - 36, 280, cx * 2 - 40, 258, cx * 2 - 50, 246);
    body.cubicTo(cx * 2 - 64, 230, cx * 2 - 96, 226, cx * 2 - 110, 214);
    body.closeSubpath();
    QLinearGradient blouse(0, 214, 0, 300);
    blouse.setColorAt(0, QColor(252, 252, 255));
    blouse.setColorAt(1, QColor(222, 226, 240));
    FillOutlined(p, body, blouse, QColor(120, 124, 150), 1.5);

    QPainterPath neck;
    neck.moveTo(113, 176);
    neck.lineTo(113, 216);
    neck.quadTo(cx, 228, 143, 216);
    neck.lineTo(143, 176);
    neck.closeSubpath();

    QPainterPath face;
    face.moveTo(64, 92);
    face.cubicTo(62, 128, 70, 156, 90, 176);
    face.cubicTo(104, 189, 118, 196, cx, 196);
    face.cubicTo(138, 196, 152, 189, 166, 176);
    face.cubicTo(186, 156, 194, 128, 192, 92);
    face.cubicTo(186, 50, 70, 50, 64, 92);
    face.closeSubpath();
    PaintNeck(p, neck, face, skin);

    // Sailor collar: navy lapels meeting in a V, with two white lines; a red scarf knot.
    QPainterPath collarL;
    collarL.moveTo(108, 214);
    collarL.cubicTo(96, 228, 66, 234, 52, 246);
    collarL.lineTo(70, 302);
    collarL.lineTo(106, 302);
    collarL.lineTo(cx, 266);
    collarL.closeSubpath();
    const QPainterPath collar = collarL.united(Mirror(collarL, cx));
    QLinearGradient navy(0, 214, 0, 300);
    navy.setColorAt(0, QColor(52, 70, 134));
    navy.setColorAt(1, QColor(30, 40, 86));
    FillOutlined(p, collar, navy, QColor(20, 24, 50), 1.5);
    p.setPen(Pen(QColor(250, 250, 255), 2.0));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        const qreal d = 6 + k * 5;
        QPainterPath line;
        line.moveTo(56 + d * 0.4, 250 + d * 0.3);
        line.lineTo(72 + d * 0.55, 302);
        p.drawPath(line);
        p.drawPath(Mirror(line, cx));
    }
    QPainterPath bib;
    bib.moveTo(114, 218);
    bib.quadTo(cx, 234, 142, 218);
    bib.lineTo(cx, 262);
    bib.closeSubpath();
    FillOutlined(p, bib, QColor(250, 250, 255), QColor(120, 124, 150), 1.2);
    const QPainterPath scarfTails = Lock(QPointF(cx - 3, 268), QPointF(cx - 16, 302), 12, -3)
                                        .united(Lock(QPointF(cx + 3, 268), QPointF(cx + 14, 304), 12, 3));
    FillOutlined(p, scarfTails, ribbon, ribbonLine, 1.3);
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(p,
                     SmoothClosed({{cx + side * 24, 255},
                                   {cx + side * 8, 260},
                                   {cx, 265},
                                   {cx + side * 8, 272},
                                   {cx + side * 22, 278}}),
                     ribbon, ribbonLine, 1.3);
    FillOutlined(p, Ellipse(QPointF(cx, 266), 6, 7), Lighter(ribbon, 0.1), ribbonLine, 1.3);

    PaintFaceBase(p, face, skin, {88, 162}, {168, 162}, 13, QPointF(cx + 1, 154));

    const Eyes eyes{.left = {100, 130},
                    .right = {156, 130},
                    .style = {.width = 40,
                              .height = 40,
                              .irisRx = 0.6,
                              .irisRy = 0.92,
                              .irisDark = QColor(92, 46, 150),
                              .irisLight = QColor(200, 140, 250),
                              .lash = QColor(58, 28, 34),
                              .lashWeight = 3.4,
                              .longLashes = true,
                              .brow = QColor(112, 52, 30),
                              .browWeight = 3.0,
                              .browLift = 1.4,
                              .arch = 1.0}};
    PaintEyes(p, eyes, skin, eyePose);
    const MouthStyle mouth{.centre = {cx + 2, 168},
                           .width = 10,
                           .line = QColor(150, 50, 60),
                           .inside = QColor(150, 36, 56),
                           .tongue = QColor(240, 120, 140),
                           .teeth = false,
                           .smile = 2.5,
                           .tilt = 0,
                           .openSize = 1.3,
                           .fang = false};
    PaintMouth(p, mouth, mouthPose);

    // Front hair: a rounded crown, a fringe of locks sweeping to her right, side locks by the cheeks.
    QPainterPath front;
    front.moveTo(70, 198);
    AddSmooth(front, {{56, 150},
                      {54, 104},
                      {66, 60},
                      {96, 30},
                      {cx, 22},
                      {162, 30},
                      {192, 60},
                      {204, 104},
                      {202, 150},
                      {188, 198}});
    AddSweep(front,
             {{186, 150},
              {184, 112},
              {178, 104},
              {172, 80},
              {164, 108},
              {154, 76},
              {142, 104},
              {136, 72},
              {124, 106},
              {116, 74},
              {102, 104},
              {96, 76},
              {84, 102},
              {78, 96},
              {72, 118},
              {72, 160}},
             -0.12);
    front.quadTo(72, 180, 70, 198);
    front.closeSubpath();
    PaintFringeShadow(p, face, front, skin, {2, 7});
    PaintHair(p, front, hair, 20, 196,
              {SmoothOpen({{cx, 26}, {112, 50}, {100, 90}}), SmoothOpen({{cx, 26}, {140, 50}, {150, 92}}),
               SmoothOpen({{118, 30}, {80, 60}, {66, 110}}), SmoothOpen({{140, 30}, {178, 60}, {192, 110}}),
               SmoothOpen({{64, 120}, {64, 160}, {70, 190}}),
               SmoothOpen({{194, 120}, {194, 160}, {188, 190}})},
              ShineBand({cx, 96}, 64, 46, 24, 156, 9, 11, 9));
    PaintBrows(p, eyes, skin, eyePose);

    // Ribbons where the tails are tied.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF knot(cx + side * 64, 64);
        QPainterPath bow;
        bow.addPath(
            SmoothClosed({knot, knot + QPointF(-16, -20), knot + QPointF(-26, -6), knot + QPointF(-14, 4)}));
        bow.addPath(
            SmoothClosed({knot, knot + QPointF(16, -20), knot + QPointF(26, -6), knot + QPointF(14, 4)}));
        bow.addPath(Lock(knot, knot + QPointF(side * 10 - 6, 26), 9, side * 2));
        bow.addPath(Lock(knot, knot + QPointF(side * 10 + 6, 24), 9, -side * 2));
        FillOutlined(p, bow, ribbon, ribbonLine, 1.3);
        p.setPen(Pen(WithAlpha(ribbonLine, 150), 1.0));
        p.drawLine(knot + QPointF(-5, -2), knot + QPointF(-16, -12));
        p.drawLine(knot + QPointF(5, -2), knot + QPointF(16, -12));
        FillOutlined(p, Ellipse(knot, 5.5, 5.5), Lighter(ribbon, 0.15), ribbonLine, 1.2);
    }
}

// ---------------------------------------------------------------------------------------------------
// タイガ: a lively young man with spiky orange hair streaked dark like a tiger's coat.

void PaintTaiga(QPainter& p, EyePose eyePose, MouthPose mouthPose) {
    const qreal cx = 130;
    const Skin skin{QColor(252, 224, 198), QColor(232, 184, 152), QColor(176, 110, 82),
                    QColor(255, 140, 120, 60)};
    const HairColors hair{QColor(244, 150, 40), QColor(178, 84, 18), QColor(255, 226, 140),
                          QColor(104, 46, 8)};

    const QPainterPath back =
        SmoothClosed({{cx, 16}, {190, 30}, {208, 70}, {200, 116}, {cx, 124}, {60, 116}, {52, 70}, {70, 30}});
    FillOutlined(p, back, Mix(hair.base, hair.dark, 0.45), hair.line, 1.6);

    // Body: a black track jacket with orange piping, open over a yellow shirt with tiger stripes.
    QPainterPath body;
    body.moveTo(110, 200);
    body.cubicTo(94, 216, 56, 218, 36, 236);
    body.cubicTo(22, 250, 14, 276, 12, 302);
    body.lineTo(cx * 2 - 12, 302);
    body.cubicTo(cx * 2 - 14, 276, cx * 2 - 22, 250, cx * 2 - 36, 236);
    body.cubicTo(cx * 2 - 56, 218, cx * 2 - 94, 216, cx * 2 - 110, 200);
    body.closeSubpath();
    QLinearGradient jacket(0, 200, 0, 300);
    jacket.setColorAt(0, QColor(66, 66, 76));
    jacket.setColorAt(1, QColor(28, 28, 34));
    FillOutlined(p, body, jacket, QColor(10, 10, 14), 1.6);
    QPainterPath shirt;
    shirt.moveTo(100, 206);
    shirt.quadTo(cx, 222, 160, 206);
    shirt.lineTo(172, 302);
    shirt.lineTo(88, 302);
    shirt.closeSubpath();
    QLinearGradient yellow(0, 206, 0, 300);
    yellow.setColorAt(0, QColor(255, 218, 60));
    yellow.setColorAt(1, QColor(240, 176, 30));
    FillOutlined(p, shirt, yellow, QColor(120, 80, 10), 1.4);
    p.save();
    p.setClipPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 28, 24));
    for (int k = 0; k < 5; ++k) {
        const qreal y = 226 + k * 17;
        p.drawPath(Lock(QPointF(84, y), QPointF(118 + (k % 2) * 6, y + 5), 7, 2));
        p.drawPath(Lock(QPointF(176, y + 3), QPointF(142 - (k % 2) * 6, y + 8), 7, -2));
    }
    p.restore();
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath lapel;
        lapel.moveTo(cx + side * 24, 198);
        lapel.cubicTo(cx + side * 40, 214, cx + side * 38, 240, cx + side * 32, 302);
        lapel.lineTo(cx + side * 48, 302);
        lapel.cubicTo(cx + side * 52, 250, cx + side * 54, 222, cx + side * 40, 198);
        lapel.closeSubpath();
        FillOutlined(p, lapel, QColor(50, 50, 58), QColor(10, 10, 14), 1.4);
        QPainterPath stripe;
        stripe.moveTo(cx + side * 27, 203);
        stripe.cubicTo(cx + side * 41, 218, cx + side * 39, 244, cx + side * 34, 302);
        p.setPen(QPen(QColor(250, 140, 30), 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stripe);
    }
    QPainterPath neck;
    neck.moveTo(107, 160);
    neck.lineTo(105, 204);
    neck.quadTo(cx, 222, 155, 204);
    neck.lineTo(153, 160);
    neck.closeSubpath();

    QPainterPath face;
    face.moveTo(64, 78);
    face.cubicTo(62, 112, 68, 138, 84, 158);
    face.cubicTo(96, 172, 110, 184, cx, 186);
    face.cubicTo(150, 184, 164, 172, 176, 158);
    face.cubicTo(192, 138, 198, 112, 196, 78);
    face.cubicTo(188, 30, 72, 30, 64, 78);
    face.closeSubpath();
    PaintNeck(p, neck, face, skin);
    QPainterPath chain;
    chain.moveTo(111, 204);
    chain.quadTo(cx, 236, 149, 204);
    p.setPen(QPen(QColor(210, 214, 224), 2.2, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chain);
    FillOutlined(
        p,
        [&] {
            QPainterPath tag;
            tag.addRoundedRect(QRectF(cx - 4, 219, 8, 11), 2, 2);
            return tag;
        }(),
        QColor(224, 228, 236), QColor(110, 114, 130), 1.0);

    for (int side = -1; side <= 1; side += 2) {
        QPainterPath ear = SmoothClosed({{cx + side * 64, 96},
                                         {cx + side * 76, 94},
                                         {cx + side * 80, 110},
                                         {cx + side * 72, 132},
                                         {cx + side * 64, 130}});
        FillOutlined(p, ear, skin.base, skin.line, 1.4);
        QPainterPath fold;
        fold.moveTo(cx + side * 74, 102);
        fold.quadTo(cx + side * 70, 114, cx + side * 70, 126);
        p.setPen(Pen(skin.shade, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fold);
    }
    PaintFaceBase(p, face, skin, {90, 140}, {170, 140}, 10, QPointF(cx + 2, 135));
    // A sticking plaster on his cheek.
    p.save();
    p.translate(171, 146);
    p.rotate(-18);
    FillOutlined(
        p,
        [] {
            QPainterPath band;
            band.addRoundedRect(QRectF(-11, -4, 22, 8), 3.5, 3.5);
            return band;
        }(),
        QColor(250, 226, 190), QColor(190, 150, 110), 1.0);
    FillOutlined(
        p,
        [] {
            QPainterPath pad;
            pad.addRect(QRectF(-4, -4, 8, 8));
            return pad;
        }(),
        QColor(244, 206, 164), QColor(190, 150, 110), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 120));
    for (int k = 0; k < 4; ++k)
        p.drawEllipse(QPointF(-1.8 + (k % 2) * 3.6, -1.8 + (k / 2) * 3.6), 0.6, 0.6);
    p.restore();

    const Eyes eyes{.left = {98, 108},
                    .right = {162, 108},
                    .style = {.width = 34,
                              .height = 30,
                              .irisRx = 0.5,
                              .irisRy = 0.86,
                              .irisDark = QColor(150, 78, 12),
                              .irisLight = QColor(252, 204, 70),
                              .lash = QColor(52, 30, 20),
                              .lashWeight = 3.2,
                              .longLashes = false,
                              .brow = QColor(120, 58, 18),
                              .browWeight = 3.6,
                              .browLift = 1.5,
                              .arch = 0.88}};
    PaintEyes(p, eyes, skin, eyePose);
    const MouthStyle mouth{.centre = {cx + 4, 159},
                           .width = 20,
                           .line = QColor(140, 50, 40),
                           .inside = QColor(130, 30, 40),
                           .tongue = QColor(236, 110, 110),
                           .teeth = true,
                           .smile = 3.4,
                           .tilt = 2.4,
                           .openSize = 1.45,
                           .fang = true};
    PaintMouth(p, mouth, mouthPose);

    // Spiky hair: spikes all round the crown and big ones falling over the forehead.
    QPainterPath front;
    front.moveTo(62, 120);
    AddSweep(front,
             {{44, 102},
              {56, 92},
              {30, 72},
              {54, 62},
              {38, 34},
              {70, 40},
              {76, 6},
              {102, 28},
              {124, -4},
              {142, 24},
              {172, 0},
              {178, 34},
              {214, 24},
              {202, 54},
              {230, 70},
              {206, 82},
              {218, 104},
              {198, 104},
              {198, 120}},
             0.07);
    AddSweep(front,
             {{192, 96},
              {182, 74},
              {178, 100},
              {168, 64},
              {160, 98},
              {150, 58},
              {136, 96},
              {124, 56},
              {106, 94},
              {98, 60},
              {80, 92},
              {74, 70},
              {66, 102},
              {62, 120}},
             -0.1);
    front.closeSubpath();
    PaintFringeShadow(p, face, front, skin, {3, 7});
    PaintHair(p, front, hair, 0, 120,
              {SmoothOpen({{cx, 30}, {116, 56}, {106, 90}}), SmoothOpen({{cx, 30}, {146, 56}, {160, 94}}),
               SmoothOpen({{112, 24}, {80, 50}, {70, 96}}), SmoothOpen({{150, 24}, {182, 50}, {190, 94}})},
              ShineBand({cx, 74}, 66, 40, 28, 152, 9, 11, 9));
    // Dark streaks like a tiger's stripes.
    p.save();
    p.setClipPath(front);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(QColor(80, 36, 8), 230));
    p.drawPath(Lock(QPointF(34, 70), QPointF(70, 78), 7, 3));
    p.drawPath(Lock(QPointF(42, 38), QPointF(76, 56), 7, 2));
    p.drawPath(Lock(QPointF(226, 70), QPointF(192, 80), 7, -3));
    p.drawPath(Lock(QPointF(212, 28), QPointF(184, 50), 7, -2));
    p.drawPath(Lock(QPointF(124, -2), QPointF(130, 26), 6, 2));
    p.restore();
    PaintBrows(p, eyes, skin, eyePose);
}

// ---------------------------------------------------------------------------------------------------
// リオン: a cool young man with sleek blue-black hair, a long fringe and a dark coat.

void PaintRion(QPainter& p, EyePose eyePose, MouthPose mouthPose) {
    const qreal cx = 120;
    const Skin skin{QColor(253, 238, 228), QColor(230, 196, 190), QColor(168, 116, 110), QColor(0, 0, 0, 0)};
    const HairColors hair{QColor(54, 60, 98), QColor(24, 26, 50), QColor(108, 128, 196), QColor(12, 12, 28)};

    QPainterPath back;
    back.moveTo(56, 184);
    AddSmooth(back, {{44, 140}, {44, 88}, {66, 36}, {cx, 22}, {174, 36}, {196, 88}, {196, 140}, {184, 184}});
    AddSweep(back,
             {{176, 170},
              {168, 200},
              {158, 180},
              {146, 206},
              {cx, 196},
              {94, 206},
              {82, 180},
              {72, 200},
              {64, 170},
              {56, 184}},
             0);
    back.closeSubpath();
    FillOutlined(p, back, Mix(hair.base, hair.dark, 0.45), hair.line, 1.6);

    // Body: a dark coat with a standing collar, a white shirt and a slim black tie.
    QPainterPath body;
    body.moveTo(100, 212);
    body.cubicTo(84, 224, 50, 228, 32, 244);
    body.cubicTo(20, 256, 14, 280, 12, 302);
    body.lineTo(cx * 2 - 12, 302);
    body.cubicTo(cx * 2 - 14, 280, cx * 2 - 20, 256, cx * 2 - 32, 244);
    body.cubicTo(cx * 2 - 50, 228, cx * 2 - 84, 224, cx * 2 - 100, 212);
    body.closeSubpath();
    QLinearGradient coat(0, 212, 0, 300);
    coat.setColorAt(0, QColor(72, 74, 100));
    coat.setColorAt(1, QColor(34, 34, 52));
    FillOutlined(p, body, coat, QColor(12, 12, 22), 1.6);
    QPainterPath shirt;
    shirt.moveTo(98, 214);
    shirt.lineTo(cx, 282);
    shirt.lineTo(142, 214);
    shirt.closeSubpath();
    FillOutlined(p, shirt, QColor(248, 248, 252), QColor(110, 110, 130), 1.3);
    QPainterPath neck;
    neck.moveTo(105, 176);
    neck.lineTo(104, 218);
    neck.quadTo(cx, 228, 136, 218);
    neck.lineTo(135, 176);
    neck.closeSubpath();
    QPainterPath face;
    face.moveTo(70, 92);
    face.cubicTo(68, 130, 74, 158, 92, 178);
    face.cubicTo(104, 190, 112, 198, cx, 199);
    face.cubicTo(128, 198, 136, 190, 148, 178);
    face.cubicTo(166, 158, 172, 130, 170, 92);
    face.cubicTo(164, 44, 76, 44, 70, 92);
    face.closeSubpath();
    PaintNeck(p, neck, face, skin);
    QPainterPath tie;
    tie.moveTo(cx - 4.5, 224);
    tie.lineTo(cx + 4.5, 224);
    tie.lineTo(cx + 5.5, 262);
    tie.lineTo(cx, 272);
    tie.lineTo(cx - 5.5, 262);
    tie.closeSubpath();
    FillOutlined(p, tie, QColor(34, 34, 50), QColor(8, 8, 14), 1.2);
    FillOutlined(p, SmoothClosed({{cx - 5, 218}, {cx + 5, 218}, {cx + 4, 227}, {cx - 4, 227}}),
                 QColor(40, 40, 58), QColor(8, 8, 14), 1.2);
    for (int side = -1; side <= 1; side += 2) {
        // Shirt collar points.
        QPainterPath point;
        point.moveTo(cx + side * 15, 210);
        point.lineTo(cx + side * 3, 226);
        point.lineTo(cx + side * 18, 230);
        point.closeSubpath();
        FillOutlined(p, point, QColor(252, 252, 255), QColor(110, 110, 130), 1.2);
        // The coat's standing collar and lapel.
        QPainterPath collar;
        collar.moveTo(cx + side * 16, 206);
        collar.cubicTo(cx + side * 22, 196, cx + side * 34, 194, cx + side * 40, 196);
        collar.lineTo(cx + side * 42, 224);
        collar.lineTo(cx + side * 20, 232);
        collar.closeSubpath();
        FillOutlined(p, collar, QColor(62, 64, 90), QColor(12, 12, 22), 1.4);
        QPainterPath lapel;
        lapel.moveTo(cx + side * 20, 232);
        lapel.lineTo(cx + side * 42, 224);
        lapel.lineTo(cx + side * 40, 302);
        lapel.lineTo(cx + side * 12, 302);
        lapel.closeSubpath();
        FillOutlined(p, lapel, QColor(50, 52, 74), QColor(12, 12, 22), 1.4);
    }
    // A silver chain from the collar.
    FillOutlined(p, Ellipse(QPointF(cx + 32, 212), 3.0, 3.0), QColor(222, 228, 242), QColor(90, 96, 120),
                 1.0);
    QPainterPath chain;
    chain.moveTo(cx + 32, 215);
    chain.quadTo(cx + 26, 244, cx + 36, 262);
    p.setPen(QPen(QColor(210, 216, 232), 1.8, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chain);

    for (int side = -1; side <= 1; side += 2) {
        QPainterPath ear = SmoothClosed({{cx + side * 48, 116},
                                         {cx + side * 58, 114},
                                         {cx + side * 60, 130},
                                         {cx + side * 54, 148},
                                         {cx + side * 48, 146}});
        FillOutlined(p, ear, skin.base, skin.line, 1.4);
    }
    PaintFaceBase(p, face, skin, {92, 152}, {150, 152}, 0, QPointF(cx + 2, 151));

    const Eyes eyes{.left = {92, 126},
                    .right = {148, 126},
                    .style = {.width = 34,
                              .height = 24,
                              .irisRx = 0.48,
                              .irisRy = 0.92,
                              .irisDark = QColor(36, 66, 124),
                              .irisLight = QColor(140, 200, 238),
                              .lash = QColor(22, 20, 40),
                              .lashWeight = 3.0,
                              .longLashes = false,
                              .brow = QColor(36, 38, 62),
                              .browWeight = 2.6,
                              .browLift = 1.55,
                              .arch = 0.72}};
    PaintEyes(p, eyes, skin, eyePose);
    const MouthStyle mouth{.centre = {cx + 1, 168},
                           .width = 9,
                           .line = QColor(150, 84, 84),
                           .inside = QColor(130, 40, 50),
                           .tongue = QColor(230, 120, 130),
                           .teeth = false,
                           .smile = 0.9,
                           .tilt = 0,
                           .openSize = 1.05,
                           .fang = false};
    PaintMouth(p, mouth, mouthPose);

    // Sleek hair: a long fringe swept to one side with a lock between the eyes, long side locks.
    QPainterPath front;
    front.moveTo(58, 192);
    AddSmooth(front, {{46, 150},
                      {44, 100},
                      {56, 60},
                      {84, 30},
                      {cx, 22},
                      {156, 30},
                      {184, 60},
                      {196, 100},
                      {194, 150},
                      {182, 194}});
    AddSweep(front,
             {{178, 152},
              {174, 118},
              {168, 104},
              {162, 110},
              {158, 84},
              {146, 106},
              {140, 80},
              {124, 134},
              {120, 82},
              {108, 108},
              {104, 82},
              {90, 104},
              {82, 84},
              {72, 110},
              {66, 150}},
             -0.1);
    front.quadTo(64, 172, 58, 192);
    front.closeSubpath();
    PaintFringeShadow(p, face, front, skin, {2, 6});
    PaintHair(p, front, hair, 20, 192,
              {SmoothOpen({{cx - 10, 26}, {104, 60}, {96, 100}}),
               SmoothOpen({{cx - 10, 26}, {132, 70}, {126, 128}}),
               SmoothOpen({{100, 30}, {66, 70}, {56, 140}}), SmoothOpen({{140, 30}, {176, 70}, {186, 140}}),
               SmoothOpen({{150, 40}, {160, 80}, {162, 104}})},
              ShineBand({cx, 92}, 62, 46, 26, 154, 8, 10, 9));
    PaintBrows(p, eyes, skin, eyePose);
}

EyePose EyeFor(int who, int eye) {
    static const EyePose poses[3][4] = {
        {EyePose::Open, EyePose::Smile, EyePose::Worried, EyePose::Squeezed},
        {EyePose::Open, EyePose::Smile, EyePose::Narrowed, EyePose::ShutFrown},
        {EyePose::Open, EyePose::Smile, EyePose::Aside, EyePose::ShutSweat},
    };
    return poses[who][eye - 1];
}

MouthPose MouthFor(int mouth) {
    static const MouthPose poses[4] = {MouthPose::Closed, MouthPose::Open, MouthPose::Wavy, MouthPose::Round};
    return poses[mouth - 1];
}

} // namespace

QImage RenderCharacter(int who, int eye, int mouth, int scale) {
    const int factor = kSupersample * scale;
    QImage big(kWidth * factor, kHeight * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        p.setClipRect(QRectF(0, 0, kWidth, kHeight));
        const EyePose eyes = EyeFor(who, eye);
        const MouthPose m = MouthFor(mouth);
        switch (who) {
        case 0:
            PaintMiruha(p, eyes, m);
            break;
        case 1:
            PaintTaiga(p, eyes, m);
            break;
        default:
            PaintRion(p, eyes, m);
            break;
        }
    }
    return big.scaled(kWidth * scale, kHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace varnok::art
