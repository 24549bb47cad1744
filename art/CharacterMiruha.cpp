// ミルハ: a young girl with chestnut twin tails, red ribbons and a sailor collar.

#include "art/CharacterParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace varnok::art::figure {

// Paints back to front, so each step covers the ones before it: tails and back hair, blouse, neck,
// collar and scarf, face, eyes and mouth, the fringe's shadow, front hair, brows over the fringe,
// and last the ribbons over the tails' roots. Points are in portrait coordinates, and most right
// halves come from mirroring the left about cx.
void PaintMiruha(QPainter& p, EyePose eyePose, MouthPose mouthPose) {
    // The centre line for Mirror: x maps to 256 - x, so the left tail's start at 72 lands at 184
    // and the left eye at 100 at 156.
    const qreal cx = 128;
    // In Skin's order base, shade, line, blush; the blush has alpha 150, so the cheeks tint the
    // skin rather than cover it.
    const Skin skin{QColor(255, 234, 220), QColor(244, 196, 180), QColor(196, 124, 104),
                    QColor(255, 130, 150, 150)};
    const HairColors hair{QColor(212, 126, 70), QColor(146, 70, 36), QColor(255, 206, 150),
                          QColor(104, 46, 24)};
    const QColor ribbon(230, 46, 76);
    const QColor ribbonLine(130, 20, 40);

    // Twin tails and the hair behind the head.
    QPainterPath tailL;
    // The left tail starts by the left ribbon's knot and runs down the outside to a tip at (-8,
    // 300), past the portrait's left edge at its foot. It then climbs back up the inside to (82,
    // 82), and closing joins that point to the start.
    tailL.moveTo(72, 64);
    tailL.cubicTo(36, 66, 16, 104, 14, 150);
    tailL.cubicTo(12, 196, 28, 230, 12, 272);
    tailL.cubicTo(6, 286, -2, 294, -8, 300);
    tailL.cubicTo(24, 292, 46, 262, 48, 226);
    tailL.cubicTo(50, 194, 42, 170, 46, 132);
    tailL.cubicTo(50, 104, 64, 88, 82, 82);
    tailL.closeSubpath();
    // One path for both tails, so PaintHair fills them with one gradient and clips strands and
    // shine to both at once.
    const QPainterPath tails = tailL.united(Mirror(tailL, cx));
    // The gradient spans y 60 to 300, and the strands are two per tail, the right pair mirroring
    // the left (60 to 196, 66 to 190). Each ShineBand is given 3 locks, so it makes a single
    // glint: 12 to 32 degrees lies on the right tail and 148 to 168 on the left, around y 120 to
    // 138 on an ellipse about (cx, 150).
    PaintHair(p, tails, hair, 60, 300,
              {SmoothOpen({{60, 80}, {32, 130}, {30, 200}, {16, 270}}),
               SmoothOpen({{66, 84}, {42, 140}, {40, 220}, {28, 268}}),
               SmoothOpen({{196, 80}, {224, 130}, {226, 200}, {240, 270}}),
               SmoothOpen({{190, 84}, {214, 140}, {216, 220}, {228, 268}})},
              ShineBand({cx, 150}, 102, 56, 148, 168, 9, 10, 3)
                  .united(ShineBand({cx, 150}, 102, 56, 12, 32, 9, 10, 3)));
    // Drawn after the tails so the back hair hides where they start.
    PaintHairBehind(p,
                    HairBehind(cx, {{{58, 196}, {46, 140}, {52, 84}, {76, 36}}}, 22,
                               {{{68, 182}, {76, 206}, {90, 188}, {106, 208}}}, 198),
                    hair);

    // Shoulders in a white sailor blouse.
    const QPainterPath body =
        Shoulders(cx, {{{110, 214}, {96, 226}, {64, 230}, {50, 246}, {40, 258}, {36, 280}, {34, 302}}});
    const QLinearGradient blouse = ClothShade(214, QColor(252, 252, 255), QColor(222, 226, 240));
    FillOutlined(p, body, blouse, QColor(120, 124, 150), 1.5);

    const QPainterPath neck = Neck(cx, {113, 176}, {113, 216}, 228);
    const QPainterPath face = FaceOutline(cx, {.temple = {64, 92},
                                               .cheek = {62, 128},
                                               .jawControl = {70, 156},
                                               .jaw = {90, 176},
                                               .chinControl = {104, 189},
                                               .chinSide = {118, 196},
                                               .chinY = 196,
                                               .crownControl = {70, 50}});
    // PaintNeck's chin shadow is the face outline moved down and clipped to the neck; the face
    // itself is filled later and covers the neck's top.
    PaintNeck(p, neck, face, skin);

    // Sailor collar: navy lapels meeting in a V, with two white lines; a red scarf knot.
    QPainterPath collarL;
    // The left lapel runs from the neck side out along the shoulder, down to the foot at y 302,
    // and in to the V's point at (cx, 266).
    collarL.moveTo(108, 214);
    collarL.cubicTo(96, 228, 66, 234, 52, 246);
    collarL.lineTo(70, 302);
    collarL.lineTo(106, 302);
    collarL.lineTo(cx, 266);
    collarL.closeSubpath();
    const QPainterPath collar = collarL.united(Mirror(collarL, cx));
    const QLinearGradient navy = ClothShade(214, QColor(52, 70, 134), QColor(30, 40, 86));
    FillOutlined(p, collar, navy, QColor(20, 24, 50), 1.5);
    p.setPen(Pen(QColor(250, 250, 255), 2.0));
    p.setBrush(Qt::NoBrush);
    // Two white stripes along each lapel, 6 and 11 units in: k = 0 runs from (58.4, 251.8) to
    // (75.3, 302), and k = 1 from (60.4, 253.3) to (78.05, 302).
    for (int k = 0; k < 2; ++k) {
        const qreal d = 6 + k * 5;
        QPainterPath line;
        line.moveTo(56 + d * 0.4, 250 + d * 0.3);
        line.lineTo(72 + d * 0.55, 302);
        p.drawPath(line);
        p.drawPath(Mirror(line, cx));
    }
    // The white front between the lapels, with 114 and 142 mirroring each other. Drawn after the
    // collar, it covers the lapels' inner tops, and its point at y 262 stays just above the V at
    // 266.
    QPainterPath bib;
    bib.moveTo(114, 218);
    bib.quadTo(cx, 234, 142, 218);
    bib.lineTo(cx, 262);
    bib.closeSubpath();
    FillOutlined(p, bib, QColor(250, 250, 255), QColor(120, 124, 150), 1.2);
    // The scarf's two hanging ends start 3 either side of the knot and end near the foot; both
    // their end x offsets and their last arguments have opposite signs.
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

    // Painted after the collar so the face covers the neck's top; the blush centres at 88 and 168
    // mirror about cx, and the nose sits one unit right of it.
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
    // Two right of cx. With teeth false the Open pose draws no teeth, and with fang false no tooth
    // shows under the closed line.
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
    const QPainterPath front = FrontHair({70, 198},
                                         {{56, 150},
                                          {54, 104},
                                          {66, 60},
                                          {96, 30},
                                          {cx, 22},
                                          {162, 30},
                                          {192, 60},
                                          {204, 104},
                                          {202, 150},
                                          {188, 198}},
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
                                         -0.12, {72, 180});
    // Painted before the front hair: the fringe moved 2 right and 7 down and clipped to the face.
    // Once the hair covers its own shape, only a band below and right of it stays as shadow.
    PaintFringeShadow(p, face, front, skin, {2, 7});
    // Two strands fall from the parting at (cx, 26), two cross the crown, and one runs down each
    // side lock. Given 9 locks, the ShineBand makes three glints from 24 to 156 degrees, 44
    // degrees apart, the first from 27.52 to 64.48.
    PaintHair(p, front, hair, 20, 196,
              {SmoothOpen({{cx, 26}, {112, 50}, {100, 90}}), SmoothOpen({{cx, 26}, {140, 50}, {150, 92}}),
               SmoothOpen({{118, 30}, {80, 60}, {66, 110}}), SmoothOpen({{140, 30}, {178, 60}, {192, 110}}),
               SmoothOpen({{64, 120}, {64, 160}, {70, 190}}),
               SmoothOpen({{194, 120}, {194, 160}, {188, 190}})},
              ShineBand({cx, 96}, 64, 46, 24, 156, 9, 11, 9));
    // Painted after the hair so the fringe does not hide the brows.
    PaintBrows(p, eyes, skin, eyePose);

    // Ribbons where the tails are tied.
    for (int side = -1; side <= 1; side += 2) {
        // side -1 then 1 puts the knots at x 64 and 192, by where the tails leave the head at 72
        // and 184.
        const QPointF knot(cx + side * 64, 64);
        QPainterPath bow;
        bow.addPath(
            SmoothClosed({knot, knot + QPointF(-16, -20), knot + QPointF(-26, -6), knot + QPointF(-14, 4)}));
        bow.addPath(
            SmoothClosed({knot, knot + QPointF(16, -20), knot + QPointF(26, -6), knot + QPointF(14, 4)}));
        // Both hanging ends lean outward: their x offsets are -16 and -4 on the left and 4 and 16
        // on the right.
        bow.addPath(Lock(knot, knot + QPointF(side * 10 - 6, 26), 9, side * 2));
        bow.addPath(Lock(knot, knot + QPointF(side * 10 + 6, 24), 9, -side * 2));
        FillOutlined(p, bow, ribbon, ribbonLine, 1.3);
        p.setPen(Pen(WithAlpha(ribbonLine, 150), 1.0));
        p.drawLine(knot + QPointF(-5, -2), knot + QPointF(-16, -12));
        p.drawLine(knot + QPointF(5, -2), knot + QPointF(16, -12));
        FillOutlined(p, Ellipse(knot, 5.5, 5.5), Lighter(ribbon, 0.15), ribbonLine, 1.2);
    }
}

} // namespace varnok::art::figure
