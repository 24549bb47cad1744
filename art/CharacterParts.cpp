/*
 * Builds the portraits' shared outlines and paints them with light, shade and shine. Most shapes
 * take points for the left half and reach the right by Mirror about the centre line cx, reversing
 * the order of cubic controls on the way back so both halves match. The painting functions fill
 * and outline a shape, then clip to it for shading, saving and restoring the painter around each
 * clip so later calls start unclipped. Nothing here orders the layers: the caller paints back to
 * front, and whatever casts a shadow must be painted over it afterwards.
 */
#include "art/CharacterParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace varnok::art::figure {

QPainterPath Ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Each segment is a quadratic whose control sits at the chord's midpoint plus sweep times the
// chord turned a quarter clockwise on screen (y down). From (0, 0) to (10, 0) with sweep 0.1 the
// control is (5, 1), a bow below the chord. Sweep 0 gives straight segments.
void AddSweep(QPainterPath& path, const std::vector<QPointF>& points, qreal sweep) {
    QPointF from = path.currentPosition();
    for (const QPointF& to : points) {
        const QPointF d = to - from;
        const QPointF n(-d.y(), d.x());
        path.quadTo((from + to) / 2 + n * sweep, to);
        from = to;
    }
}

// A Catmull-Rom curve in cubic form: each segment's controls lie a sixth of the neighbours' chord
// from its ends, and the indices clamp so the end points stand in for missing neighbours. For (0,
// 0), (6, 0), (12, 6) the first segment's controls are (1, 0) and (4, -1). With no points the loop
// does not run.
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

QLinearGradient ClothShade(qreal top, const QColor& from, const QColor& to) {
    // The gradient always ends at y 300, the portrait's foot, whatever top is.
    QLinearGradient shade(0, top, 0, 300);
    shade.setColorAt(0, from);
    shade.setColorAt(1, to);
    return shade;
}

QPainterPath Shoulders(qreal cx, const std::array<QPointF, 7>& half) {
    QPainterPath path;
    path.moveTo(half[0]);
    path.cubicTo(half[1], half[2], half[3]);
    path.cubicTo(half[4], half[5], half[6]);
    // The straight line joins the two hem points; the right side then retraces the left's cubics
    // backwards with controls swapped, so it is the exact mirror.
    path.lineTo(Mirror(half[6], cx));
    path.cubicTo(Mirror(half[5], cx), Mirror(half[4], cx), Mirror(half[3], cx));
    path.cubicTo(Mirror(half[2], cx), Mirror(half[1], cx), Mirror(half[0], cx));
    path.closeSubpath();
    return path;
}

QPainterPath Neck(qreal cx, QPointF topLeft, QPointF baseLeft, qreal dipY) {
    QPainterPath path;
    path.moveTo(topLeft);
    path.lineTo(baseLeft);
    path.quadTo(QPointF(cx, dipY), Mirror(baseLeft, cx));
    path.lineTo(Mirror(topLeft, cx));
    path.closeSubpath();
    return path;
}

QPainterPath FaceOutline(qreal cx, const FaceShape& f) {
    QPainterPath path;
    path.moveTo(f.temple);
    path.cubicTo(f.cheek, f.jawControl, f.jaw);
    path.cubicTo(f.chinControl, f.chinSide, QPointF(cx, f.chinY));
    path.cubicTo(Mirror(f.chinSide, cx), Mirror(f.chinControl, cx), Mirror(f.jaw, cx));
    path.cubicTo(Mirror(f.jawControl, cx), Mirror(f.cheek, cx), Mirror(f.temple, cx));
    // The outline goes down the left half to the chin at (cx, chinY) and up the mirrored right
    // half; this last curve crosses over the crown back to the left temple.
    path.cubicTo(Mirror(f.crownControl, cx), f.crownControl, f.temple);
    path.closeSubpath();
    return path;
}

QPainterPath Ear(qreal cx, int side, const std::array<QPointF, 5>& e) {
    // side scales only the x offsets, so with side -1 every point flips across cx and keeps its y.
    const auto at = [&](int k) { return QPointF(cx + side * e[k].x(), e[k].y()); };
    return SmoothClosed({at(0), at(1), at(2), at(3), at(4)});
}

QPainterPath HairBehind(qreal cx, const std::array<QPointF, 4>& side, qreal crownY,
                        const std::array<QPointF, 4>& hem, qreal hemMidY) {
    QPainterPath path;
    path.moveTo(side[0]);
    AddSmooth(path, {side[1],
                     side[2],
                     side[3],
                     {cx, crownY},
                     Mirror(side[3], cx),
                     Mirror(side[2], cx),
                     Mirror(side[1], cx),
                     Mirror(side[0], cx)});
    // With sweep 0 the hem is a zigzag of straight segments. It ends on side[0], the smooth top
    // edge's first point, so closing adds no edge.
    AddSweep(path,
             {Mirror(hem[0], cx),
              Mirror(hem[1], cx),
              Mirror(hem[2], cx),
              Mirror(hem[3], cx),
              {cx, hemMidY},
              hem[3],
              hem[2],
              hem[1],
              hem[0],
              side[0]},
             0);
    path.closeSubpath();
    return path;
}

QPainterPath FrontHair(QPointF start, const std::vector<QPointF>& crown, const std::vector<QPointF>& locks,
                       qreal sweep, QPointF closeControl) {
    QPainterPath path;
    path.moveTo(start);
    AddSmooth(path, crown);
    AddSweep(path, locks, sweep);
    path.quadTo(closeControl, start);
    path.closeSubpath();
    return path;
}

namespace {

// An open mouth: the dark inside, the tongue (centre and radii) at its bottom, the upper teeth as the
// mouth's own outline dropped by `teethDrop` (none at 0), and the line of the lips.
void PaintOpenMouth(QPainter& p, const MouthStyle& m, const QPainterPath& mouth, QPointF tongue,
                    QSizeF tongueRadii, qreal teethDrop) {
    p.setPen(Qt::NoPen);
    p.setBrush(m.inside);
    p.drawPath(mouth);
    p.save();
    // Clipped so the tongue and teeth stay inside the mouth.
    p.setClipPath(mouth);
    p.setBrush(m.tongue);
    p.drawEllipse(tongue, tongueRadii.width(), tongueRadii.height());
    if (teethDrop > 0) {
        p.setBrush(QColor(255, 255, 255));
        // The mouth moved up by teethDrop and intersected with itself leaves a band about
        // teethDrop deep along the top lip.
        p.drawPath(mouth.translated(0, -teethDrop).intersected(mouth));
    }
    p.restore();
    // The lip line is drawn last, after the clip is dropped, so it covers the clipped edges.
    p.setPen(Pen(m.line, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

} // namespace

void PaintMouth(QPainter& p, const MouthStyle& m, MouthPose pose) {
    const QPointF c = m.centre;
    const qreal w = m.width / 2;
    switch (pose) {
    case MouthPose::Closed: {
        QPainterPath line;
        // The corners sit 0.4 × smile above the centre and the control sits smile below it; tilt
        // lifts the right end further. With width 10, smile 2.5 and centre (130, 168), the line
        // runs from (125, 167) to (135, 167) and dips to 168.75 at the middle.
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
        // openSize scales the whole shape: at 1.3 it is 19.5 wide and reaches from 3.9 above the
        // centre to 9.75 below it.
        const qreal s = m.openSize;
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-7.5 * s, -3 * s));
        mouth.quadTo(c + QPointF(0, -1.6 * s), c + QPointF(7.5 * s, -3 * s - m.tilt * 0.5));
        mouth.cubicTo(c + QPointF(7 * s, 3 * s), c + QPointF(3.5 * s, 7.5 * s), c + QPointF(0, 7.5 * s));
        mouth.cubicTo(c + QPointF(-3.5 * s, 7.5 * s), c + QPointF(-7 * s, 3 * s),
                      c + QPointF(-7.5 * s, -3 * s));
        mouth.closeSubpath();
        PaintOpenMouth(p, m, mouth, c + QPointF(0.5 * s, 7.2 * s), {5.2 * s, 3.6 * s}, m.teeth ? 5.3 * s : 0);
        break;
    }
    case MouthPose::Wavy: {
        QPainterPath wave;
        // The wave is at least 13 wide. Width 10 gives 5.25, raised to 6.5, so the four humps are
        // 3.25 wide each and alternate up and down.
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
        PaintOpenMouth(p, m, Ellipse(o, 3.2 * m.openSize, 3.9 * m.openSize), o + QPointF(0, 3.4 * m.openSize),
                       {3.0 * m.openSize, 2.0 * m.openSize}, 0);
        break;
    }
    }
}

QPainterPath ShineBand(QPointF centre, qreal rx, qreal ry, qreal fromDeg, qreal toDeg, qreal thickness,
                       qreal lockLength, int locks) {
    // The y is flipped so angles turn counterclockwise on screen, with 90 degrees at the top of
    // the ellipse.
    auto at = [&](qreal deg) {
        const qreal a = qDegreesToRadians(deg);
        return centre + QPointF(std::cos(a) * rx, -std::sin(a) * ry);
    };
    QPainterPath shine;
    // Each three locks add one glint, and fewer than three still give one; 9 locks over 24 to 156
    // degrees make three glints of 44 degrees each.
    const int pieces = std::max(1, locks / 3);
    const qreal span = (toDeg - fromDeg) / pieces;
    for (int k = 0; k < pieces; ++k) {
        // Each glint leaves a gap to the next and is widest in its middle.
        const qreal a0 = fromDeg + span * (k + 0.08), a1 = fromDeg + span * (k + 0.92);
        const qreal mid = (a0 + a1) / 2;
        // Twice the middle point less the chord's midpoint makes the quadratic pass through
        // at(mid) halfway along.
        const QPointF control = at(mid) * 2 - (at(a0) + at(a1)) / 2;
        shine = shine.united(TaperedStroke(at(a0), control, at(a1), thickness * (k % 2 ? 0.8 : 1.1)));
        // Three points hang from each glint at 25, 50 and 75 percent along it. The middle one is
        // full length, and each points down while leaning outward by 0.3 cos a.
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

void PaintHair(QPainter& p, const QPainterPath& hair, const HairColors& c, qreal top, qreal bottom,
               const std::vector<QPainterPath>& strands, const QPainterPath& shine) {
    // Lightened at the top, base colour at the middle and darkened toward the bottom.
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, Mix(c.base, c.light, 0.25));
    fill.setColorAt(0.5, c.base);
    fill.setColorAt(1, Mix(c.base, c.dark, 0.55));
    FillOutlined(p, hair, fill, c.line, 1.6);
    p.save();
    // Clipped so the strands and shine never leave the hair's outline.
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

void PaintFringeShadow(QPainter& p, const QPainterPath& face, const QPainterPath& fringe, const Skin& skin,
                       QPointF offset) {
    p.save();
    // Only the part of the moved fringe that lies over the face shows; the caller paints the
    // fringe itself afterwards, leaving a band at the offset.
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(skin.shade, 210));
    p.drawPath(fringe.translated(offset));
    p.restore();
}

void PaintFaceBase(QPainter& p, const QPainterPath& face, const Skin& skin, QPointF cheekL, QPointF cheekR,
                   qreal blushSize, QPointF nose) {
    // The highlight's centre sits up and left of the face's middle, and its radius is 0.8 of the
    // face's height.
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
    // The face less itself moved 7 left and 5 up leaves a crescent along its lower right edge.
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
            // Three short hatch strokes cross each cheek, 4.5 apart.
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

void PaintNeck(QPainter& p, const QPainterPath& neck, const QPainterPath& face, const Skin& skin) {
    FillOutlined(p, neck, Mix(skin.base, skin.shade, 0.25), skin.line, 1.4);
    p.save();
    p.setClipPath(neck);
    p.setPen(Qt::NoPen);
    p.setBrush(skin.shade);
    // The face moved 12 down and clipped to the neck shades it under the chin; the face, painted
    // later, covers the rest.
    p.drawPath(face.translated(0, 12));
    p.restore();
}

void PaintHairBehind(QPainter& p, const QPainterPath& back, const HairColors& c) {
    FillOutlined(p, back, Mix(c.base, c.dark, 0.45), c.line, 1.6);
}

} // namespace varnok::art::figure
