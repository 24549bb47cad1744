// リオン: a cool young man with sleek blue-black hair, a long fringe and a dark coat.

#include "art/CharacterParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace varnok::art::figure {

// PaintRion paints back to front, and each QPainter call covers what is already on the canvas. The
// order is: hair behind, coat, shirt, neck, tie and knot, collars and lapels, chain, ears, face,
// eyes, mouth, fringe shadow, front hair and finally the brows. Moving a step changes which part
// hides which.
void PaintRion(QPainter& p, EyePose eyePose, MouthPose mouthPose) {
    // cx is the figure's mirror line. The paired shapes below are written as cx + side * offset,
    // so an offset of 15 lands at x 105 for side -1 and at x 135 for side +1.
    const qreal cx = 120;
    // The fourth skin colour has alpha 0, so anything painted with it leaves no mark. In Taiga the
    // same slot has alpha 60.
    const Skin skin{QColor(253, 238, 228), QColor(230, 196, 190), QColor(168, 116, 110), QColor(0, 0, 0, 0)};
    const HairColors hair{QColor(54, 60, 98), QColor(24, 26, 50), QColor(108, 128, 196), QColor(12, 12, 28)};

    // The hair behind is painted first so that the body, neck and face painted later cover it
    // wherever they overlap.
    PaintHairBehind(p,
                    HairBehind(cx, {{{56, 184}, {44, 140}, {44, 88}, {66, 36}}}, 22,
                               {{{64, 170}, {72, 200}, {82, 180}, {94, 206}}}, 196),
                    hair);

    // Body: a dark coat with a standing collar, a white shirt and a slim black tie.
    const QPainterPath body =
        Shoulders(cx, {{{100, 212}, {84, 224}, {50, 228}, {32, 244}, {20, 256}, {14, 280}, {12, 302}}});
    // The coat shade is given y 212, the height at which the first Shoulders point sits.
    const QLinearGradient coat = ClothShade(212, QColor(72, 74, 100), QColor(34, 34, 52));
    FillOutlined(p, body, coat, QColor(12, 12, 22), 1.6);
    // The shirt is a triangle that is symmetric about cx: 98 and 142 each lie 22 from 120, and its
    // point is at (cx, 282).
    QPainterPath shirt;
    shirt.moveTo(98, 214);
    shirt.lineTo(cx, 282);
    shirt.lineTo(142, 214);
    shirt.closeSubpath();
    FillOutlined(p, shirt, QColor(248, 248, 252), QColor(110, 110, 130), 1.3);
    // The face outline is built here, before it is painted, because PaintNeck needs it. The face
    // itself is only filled later, by PaintFaceBase after the ears.
    const QPainterPath neck = Neck(cx, {105, 176}, {104, 218}, 228);
    const QPainterPath face = FaceOutline(cx, {.temple = {70, 92},
                                               .cheek = {68, 130},
                                               .jawControl = {74, 158},
                                               .jaw = {92, 178},
                                               .chinControl = {104, 190},
                                               .chinSide = {112, 198},
                                               .chinY = 199,
                                               .crownControl = {76, 44}});
    PaintNeck(p, neck, face, skin);
    // The tie fits inside the shirt triangle. At y 262 the shirt's half-width is about 22 ×
    // (282−262)/68 ≈ 6.5, against the tie's 5.5. The tie's point at 272 stays above the shirt's
    // point at 282.
    QPainterPath tie;
    tie.moveTo(cx - 4.5, 224);
    tie.lineTo(cx + 4.5, 224);
    tie.lineTo(cx + 5.5, 262);
    tie.lineTo(cx, 272);
    tie.lineTo(cx - 5.5, 262);
    tie.closeSubpath();
    FillOutlined(p, tie, QColor(34, 34, 50), QColor(8, 8, 14), 1.2);
    // The knot spans y 218 to 227, so it overlaps the top of the tie at 224. It is painted after
    // the tie so that it sits on top.
    FillOutlined(p, SmoothClosed({{cx - 5, 218}, {cx + 5, 218}, {cx + 4, 227}, {cx - 4, 227}}),
                 QColor(40, 40, 58), QColor(8, 8, 14), 1.2);
    // The loop runs with side = −1 and then side = +1, so each collar point, collar and lapel is
    // drawn once on each side of cx.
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
        // The lapel starts on the collar's last two corners, (20, 232) and (42, 224) from cx, so
        // the two shapes share an edge. It runs down to y 302, the height of the last Shoulders
        // point.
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
    // The chain starts at y 215, the bottom of the 3-unit ring centred at y 212. From there it
    // bows toward cx through the control point at cx + 26.
    QPainterPath chain;
    chain.moveTo(cx + 32, 215);
    chain.quadTo(cx + 26, 244, cx + 36, 262);
    p.setPen(QPen(QColor(210, 216, 232), 1.8, Qt::DotLine, Qt::RoundCap));
    // The brush is cleared so that drawPath only strokes the open curve with the dotted pen and
    // does not fill the area under it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(chain);

    for (int side = -1; side <= 1; side += 2) {
        // The ears are drawn before PaintFaceBase, so the face fill goes over them where they
        // meet.
        FillOutlined(p, Ear(cx, side, {{{48, 116}, {58, 114}, {60, 130}, {54, 148}, {48, 146}}}), skin.base,
                     skin.line, 1.4);
    }
    PaintFaceBase(p, face, skin, {92, 152}, {150, 152}, 0, QPointF(cx + 2, 151));

    // The two eyes sit 28 either side of cx (92 and 148), level at y 126.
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
    // The brows are not painted here. PaintBrows runs after the front hair, so the brows show on
    // top of the fringe.
    PaintEyes(p, eyes, skin, eyePose);
    // The mouth centre is cx + 1 = 121, one unit right of the mirror line.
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
    const QPainterPath front = FrontHair({58, 192},
                                         {{46, 150},
                                          {44, 100},
                                          {56, 60},
                                          {84, 30},
                                          {cx, 22},
                                          {156, 30},
                                          {184, 60},
                                          {196, 100},
                                          {194, 150},
                                          {182, 194}},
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
                                         -0.1, {64, 172});
    // The fringe shadow is painted before PaintHair, so the hair then covers the part of the
    // shadow that falls inside its own outline.
    PaintFringeShadow(p, face, front, skin, {2, 6});
    // The SmoothOpen curves passed here are open paths. Two of them start at (cx − 10, 26) and fan
    // out to the left and right of the fringe.
    PaintHair(p, front, hair, 20, 192,
              {SmoothOpen({{cx - 10, 26}, {104, 60}, {96, 100}}),
               SmoothOpen({{cx - 10, 26}, {132, 70}, {126, 128}}),
               SmoothOpen({{100, 30}, {66, 70}, {56, 140}}), SmoothOpen({{140, 30}, {176, 70}, {186, 140}}),
               SmoothOpen({{150, 40}, {160, 80}, {162, 104}})},
              ShineBand({cx, 92}, 62, 46, 26, 154, 8, 10, 9));
    // PaintBrows is called last, with the same eyes and pose as PaintEyes, so that each brow lines
    // up with its eye over the hair.
    PaintBrows(p, eyes, skin, eyePose);
}

} // namespace varnok::art::figure
