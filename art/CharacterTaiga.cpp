// タイガ: a lively young man with spiky orange hair streaked dark like a tiger's coat.

#include "art/CharacterParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace varnok::art::figure {

// PaintTaiga follows the same back-to-front order as the other figures. Three extras are fitted
// into it: shirt stripes clipped to the shirt, a plaster painted over the face base before the
// eyes, and dark streaks clipped to the front hair after PaintHair. The brows are still painted
// last.
void PaintTaiga(QPainter& p, EyePose eyePose, MouthPose mouthPose) {
    // cx is the mirror line for the paired shapes. For example, the lapel loop puts cx + side * 24
    // at x 106 and x 154.
    const qreal cx = 130;
    // The fourth skin colour has alpha 60, so whatever is drawn with it lets the colours below
    // show through.
    const Skin skin{QColor(252, 224, 198), QColor(232, 184, 152), QColor(176, 110, 82),
                    QColor(255, 140, 120, 60)};
    const HairColors hair{QColor(244, 150, 40), QColor(178, 84, 18), QColor(255, 226, 140),
                          QColor(104, 46, 8)};

    // The back hair is symmetric about cx = 130: 190 mirrors 70, 208 mirrors 52 and 200 mirrors
    // 60. It runs from the crown at y 16 to y 124 under the chin.
    const QPainterPath back =
        SmoothClosed({{cx, 16}, {190, 30}, {208, 70}, {200, 116}, {cx, 124}, {60, 116}, {52, 70}, {70, 30}});
    PaintHairBehind(p, back, hair);

    // Body: a black track jacket with orange piping, open over a yellow shirt with tiger stripes.
    const QPainterPath body =
        Shoulders(cx, {{{110, 200}, {94, 216}, {56, 218}, {36, 236}, {22, 250}, {14, 276}, {12, 302}}});
    const QLinearGradient jacket = ClothShade(200, QColor(66, 66, 76), QColor(28, 28, 34));
    FillOutlined(p, body, jacket, QColor(10, 10, 14), 1.6);
    QPainterPath shirt;
    // The shirt's top edge is a quadratic curve from x 100 to x 160 at y 206, pulled down toward y
    // 222 at cx. The sides then widen to x 88 and x 172 at y 302.
    shirt.moveTo(100, 206);
    shirt.quadTo(cx, 222, 160, 206);
    shirt.lineTo(172, 302);
    shirt.lineTo(88, 302);
    shirt.closeSubpath();
    const QLinearGradient yellow = ClothShade(206, QColor(255, 218, 60), QColor(240, 176, 30));
    FillOutlined(p, shirt, yellow, QColor(120, 80, 10), 1.4);
    // The painter state is saved and the clip set to the shirt, so the stripe ends that reach past
    // the shirt outline are cut off. restore() drops the clip, pen and brush afterwards.
    p.save();
    p.setClipPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 28, 24));
    for (int k = 0; k < 5; ++k) {
        // The rows fall at y 226, 243, 260, 277 and 294. On odd k the inner ends move 6 outward,
        // from 118 to 124 on the left and from 142 to 136 on the right, which staggers the
        // stripes.
        const qreal y = 226 + k * 17;
        p.drawPath(Lock(QPointF(84, y), QPointF(118 + (k % 2) * 6, y + 5), 7, 2));
        // The right stripe mirrors the left one about cx. 176 and 84 both lie 46 from 130, 142 and
        // 118 both lie 12 from it, and the last argument flips from 2 to −2.
        p.drawPath(Lock(QPointF(176, y + 3), QPointF(142 - (k % 2) * 6, y + 8), 7, -2));
    }
    p.restore();
    // The lapels are painted over the jacket and the shirt. Each has an inner curve from (24, 198)
    // and an outer curve back up to (40, 198) from cx.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath lapel;
        lapel.moveTo(cx + side * 24, 198);
        lapel.cubicTo(cx + side * 40, 214, cx + side * 38, 240, cx + side * 32, 302);
        lapel.lineTo(cx + side * 48, 302);
        lapel.cubicTo(cx + side * 52, 250, cx + side * 54, 222, cx + side * 40, 198);
        lapel.closeSubpath();
        FillOutlined(p, lapel, QColor(50, 50, 58), QColor(10, 10, 14), 1.4);
        QPainterPath stripe;
        // The piping follows the lapel's inner curve, shifted about 3 outward (27 against 24, 41
        // against 40), and is stroked in orange with no fill.
        stripe.moveTo(cx + side * 27, 203);
        stripe.cubicTo(cx + side * 41, 218, cx + side * 39, 244, cx + side * 34, 302);
        p.setPen(QPen(QColor(250, 140, 30), 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stripe);
    }
    const QPainterPath neck = Neck(cx, {107, 160}, {105, 204}, 222);
    const QPainterPath face = FaceOutline(cx, {.temple = {64, 78},
                                               .cheek = {62, 112},
                                               .jawControl = {68, 138},
                                               .jaw = {84, 158},
                                               .chinControl = {96, 172},
                                               .chinSide = {110, 184},
                                               .chinY = 186,
                                               .crownControl = {72, 30}});
    PaintNeck(p, neck, face, skin);
    // The chain is symmetric: 111 and 149 both lie 19 from cx. Its lowest point at t = 0.5 is
    // 0.25·204 + 0.5·236 + 0.25·204 = 220, just inside the top of the tag, which spans y 219 to
    // 230, so the tag hangs from it.
    QPainterPath chain;
    chain.moveTo(111, 204);
    chain.quadTo(cx, 236, 149, 204);
    p.setPen(QPen(QColor(210, 214, 224), 2.2, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chain);
    // FillOutlined takes a path, so an immediately called lambda builds the rounded-rectangle path
    // in place.
    FillOutlined(
        p,
        [&] {
            QPainterPath tag;
            tag.addRoundedRect(QRectF(cx - 4, 219, 8, 11), 2, 2);
            return tag;
        }(),
        QColor(224, 228, 236), QColor(110, 114, 130), 1.0);

    for (int side = -1; side <= 1; side += 2) {
        FillOutlined(p, Ear(cx, side, {{{64, 96}, {76, 94}, {80, 110}, {72, 132}, {64, 130}}}), skin.base,
                     skin.line, 1.4);
        // The ear fold sits at cx + side × 74, which is x 56 on one side and x 204 on the other.
        // It is stroked with the skin shade and no brush.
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
            // The band is 22 × 8 centred on the origin. The pad drawn after it is 8 × 8, also
            // centred, so it sits in the band's middle.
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
    for (int k = 0; k < 4; ++k) { // the holes of the pad, two rows of two
        const int column = k % 2, row = k / 2;
        // For k = 0..3, column is k % 2 and row is k / 2; for example, k = 3 gives (1.8, 1.8). The
        // four holes at ±1.8 stay well inside the pad's ±4 edges.
        p.drawEllipse(QPointF(-1.8 + column * 3.6, -1.8 + row * 3.6), 0.6, 0.6);
    }
    p.restore();

    // The eyes sit 32 either side of cx (98 and 162), level at y 108.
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
    // The mouth centre is cx + 4 = 134, right of the mirror line.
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
    // The front hair is one closed outline. It starts at (62, 120), the first sweep goes round the
    // crown to (198, 120), and the second comes back across the forehead.
    front.moveTo(62, 120);
    // The points move alternately in and out, for example from (76, 6) to (102, 28) to (124, −4).
    // This makes the outline zigzag into spikes, some of which rise above y 0.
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
    // The forehead sweep also zigzags, between y 56 and y 102. It ends on (62, 120), the outline's
    // start point, before closeSubpath.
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
    // The fringe shadow is painted before PaintHair, so the hair covers the part of the shadow
    // that lies inside its outline.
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
    // The side streaks on the right reverse direction and the sign of the last Lock argument
    // compared with those on the left.
    p.drawPath(Lock(QPointF(226, 70), QPointF(192, 80), 7, -3));
    p.drawPath(Lock(QPointF(212, 28), QPointF(184, 50), 7, -2));
    p.drawPath(Lock(QPointF(124, -2), QPointF(130, 26), 6, 2));
    p.restore();
    // The brows are painted after the hair and the streaks, so they stay visible over the spiky
    // fringe.
    PaintBrows(p, eyes, skin, eyePose);
}

} // namespace varnok::art::figure
