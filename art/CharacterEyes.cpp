#include "art/CharacterParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace varnok::art::figure {
namespace {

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

} // namespace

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

} // namespace varnok::art::figure
