/*
 * Paints one half of a court card — a jack, queen or king — into an area kCourtHalfWidth wide and
 * kCourtHalfHeight high. PaintCourtHalf saves the painter, washes the area, picks a figure by rank
 * and restores the painter. Each figure takes its robe and accent colours from PaletteFor and its
 * hair from HairFor. It builds the robe with Body, decorates it with PaintRobePattern and
 * PaintTrim, and paints a small face with PaintFace. All three figures paint back to front in
 * fixed coordinates centred on kFaceX, and each ends with the suit pip at the top left.
 */
#include "art/CourtArt.h"

#include "art/Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace varnok::art {
namespace {

// The shared colours and widths below are used by all three figures. kLine is the usual outline
// width, and kFaceX is the x that the face, robe, trims and most mirrored shapes are centred on.
const QColor kInk(30, 24, 34);
const QColor kGold(234, 186, 52);
const QColor kGoldDark(160, 110, 20);
const QColor kSkin(250, 218, 190);
const QColor kSkinShade(226, 176, 148);
const QColor kCrimson(196, 30, 46);
const QColor kRoyal(34, 68, 152);
constexpr qreal kLine = 0.7;
constexpr qreal kFaceX = 27;

// robe fills the body. accent is used for the robe pattern, the trim jewels, the king's cap, the
// queen's band jewel and the jack's tunic panel and beret.
struct Palette {
    QColor robe;
    QColor accent;
};

// Hearts and Diamonds both get a crimson robe and differ only in the accent. A suit outside the
// four cases falls through to {}, which gives two default-constructed QColors.
Palette PaletteFor(Suit suit) {
    switch (suit) {
    case Suit::Spades:
        return {kRoyal, kCrimson};
    case Suit::Hearts:
        return {kCrimson, kRoyal};
    case Suit::Diamonds:
        return {kCrimson, QColor(30, 120, 80)};
    case Suit::Clubs:
        return {QColor(36, 106, 68), kCrimson};
    }
    return {};
}

// Hair (and the kings' beards) differ from suit to suit, so that the four kings are four men.
QColor HairFor(int rank, Suit suit) {
    // Row is rank − 11 and column is the suit's integer value − 1. Rank must therefore be 11–13
    // and the suit value 1–4 for the index to stay inside the 3 × 4 table. For example,
    // HairFor(13, s) with a suit value of 1 reads table[2][0], the near-white first king colour.
    static const QColor table[3][4] = {
        {QColor(60, 44, 36), QColor(236, 178, 70), QColor(150, 92, 40), QColor(176, 84, 40)},      // jacks
        {QColor(70, 50, 40), QColor(240, 186, 80), QColor(156, 96, 44), QColor(190, 96, 48)},      // queens
        {QColor(238, 234, 226), QColor(214, 160, 80), QColor(140, 92, 50), QColor(200, 200, 196)}, // kings
    };
    return table[rank - 11][static_cast<int>(suit) - 1];
}

// The vertical gradient goes from Lighter(c, 0.22) at top to Darker(c, 0.18) at bottom. Callers
// pass the y range of the shape being filled so that the shading spans it; for example, the king's
// robe uses Shaded(robe, 34, 56).
QBrush Shaded(const QColor& c, qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, Lighter(c, 0.22));
    g.setColorAt(1, Darker(c, 0.18));
    return g;
}

QPainterPath Ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Shoulders and robe down to the middle of the card.
QPainterPath Body(qreal shoulderY, qreal halfWidth) {
    QPainterPath path;
    path.moveTo(kFaceX - halfWidth - 2, kCourtHalfHeight + 1);
    path.lineTo(kFaceX - halfWidth, shoulderY + 9);
    path.quadTo(kFaceX - halfWidth + 2, shoulderY + 1, kFaceX - 12, shoulderY);
    path.lineTo(kFaceX + 12, shoulderY);
    path.quadTo(kFaceX + halfWidth - 2, shoulderY + 1, kFaceX + halfWidth, shoulderY + 9);
    path.lineTo(kFaceX + halfWidth + 2, kCourtHalfHeight + 1);
    path.closeSubpath();
    return path;
}

// The face gradient is centred 1.5 left of and 2 above the centre, with radius ry × 1.3. The eyes
// sit rx × 0.42 either side, just above the centre; the king's rx of 6.4 puts them at x 27 ± 2.69.
// The lids and brows flip with side, and the cheeks are two blush ellipses at alpha 70, placed rx
// × 0.6 out.
void PaintFace(QPainter& p, QPointF c, qreal rx, qreal ry, bool lashes, bool lips) {
    QRadialGradient skin(c + QPointF(-1.5, -2), ry * 1.3);
    skin.setColorAt(0, Lighter(kSkin, 0.3));
    skin.setColorAt(1, kSkin);
    FillOutlined(p, Ellipse(c, rx, ry), skin, Darker(kSkinShade, 0.3), kLine);
    const qreal eyeY = c.y() - ry * 0.05;
    for (int side = -1; side <= 1; side += 2) {
        const QPointF eye(c.x() + side * rx * 0.42, eyeY);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 1.35, 0.8);
        p.setBrush(QColor(40, 60, 110));
        p.drawEllipse(eye + QPointF(0.1, 0.05), 0.7, 0.75);
        // lashes only thickens the lid stroke, from 0.55 to 0.75. The brow pen is set separately
        // right after.
        p.setPen(QPen(kInk, lashes ? 0.75 : 0.55, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(eye + QPointF(-1.6 * side, 0.2));
        lid.quadTo(eye + QPointF(0, -1.3), eye + QPointF(1.7 * side, 0.1));
        p.drawPath(lid);
        QPainterPath brow;
        brow.moveTo(eye + QPointF(-1.6 * side, -2.1));
        brow.quadTo(eye + QPointF(0, -3.0), eye + QPointF(1.9 * side, -2.0));
        p.setPen(QPen(Darker(kSkinShade, 0.55), 0.55, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(brow);
    }
    QPainterPath nose;
    nose.moveTo(c.x() + 0.1, eyeY + 0.6);
    nose.quadTo(c.x() + 1.1, eyeY + 3.2, c.x() - 0.3, eyeY + 3.6);
    p.setPen(QPen(Darker(kSkinShade, 0.25), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    // The lips are an optional small ellipse ry × 0.6 below the centre. Only the queen asks for
    // them; the jack draws his own mouth line instead.
    if (lips) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 50, 70));
        p.drawEllipse(QPointF(c.x(), c.y() + ry * 0.6), 1.6, 0.75);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 120, 70));
    p.drawEllipse(QPointF(c.x() - rx * 0.6, c.y() + ry * 0.3), 1.5, 1.0);
    p.drawEllipse(QPointF(c.x() + rx * 0.6, c.y() + ry * 0.3), 1.5, 1.0);
}

// A band of gold with a row of small jewels, used for trims down the robes.
void PaintTrim(QPainter& p, const QRectF& band, const QColor& jewel) {
    FillOutlined(
        p,
        [&] {
            QPainterPath r;
            r.addRect(band);
            return r;
        }(),
        Shaded(kGold, band.top(), band.bottom()), kGoldDark, 0.5);
    p.setPen(QPen(kGoldDark, 0.4));
    p.setBrush(jewel);
    for (qreal y = band.top() + 2.5; y < band.bottom() - 1; y += 4.5) {
        QPainterPath d;
        const QPointF c(band.center().x(), y);
        d.moveTo(c + QPointF(0, -1.5));
        d.lineTo(c + QPointF(1.3, 0));
        d.lineTo(c + QPointF(0, 1.5));
        d.lineTo(c + QPointF(-1.3, 0));
        d.closeSubpath();
        p.drawPath(d);
    }
}

// Every figure calls this last, so the suit symbol at (7, 8) is painted over anything that reaches
// the top-left corner.
void PaintPip(QPainter& p, Suit suit) {
    p.setPen(Qt::NoPen);
    p.setBrush(SuitColor(suit));
    p.drawPath(SuitPath(suit, QPointF(7, 8), 9));
}

// A rich pattern on the robe: small quatrefoils in the accent colour.
void PaintRobePattern(QPainter& p, const QPainterPath& robe, const QColor& accent, qreal top) {
    // The robe path is clipped so that dots outside the robe are not drawn, and restore() removes
    // the clip afterwards. Rows run every 6 from top + 4 to kCourtHalfHeight + 3. Every second row
    // starts 3 further right: with top 40, the row at 44 starts at x 2 and the row at 50 starts at
    // x 5.
    p.save();
    p.setClipPath(robe);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Lighter(accent, 0.1), 150));
    for (qreal y = top + 4; y < kCourtHalfHeight + 3; y += 6)
        for (qreal x = 2 + (int((y - top) / 6) % 2) * 3; x < kCourtHalfWidth; x += 6) {
            // Each quatrefoil is four dots of radius 0.75, placed 0.9 from its centre at 0°, 90°,
            // 180° and 270°.
            for (int k = 0; k < 4; ++k) {
                const qreal a = k * M_PI / 2;
                p.drawEllipse(QPointF(x + std::cos(a) * 0.9, y + std::sin(a) * 0.9), 0.75, 0.75);
            }
        }
    p.restore();
}

// The king is painted in this order: blade, robe, pattern, trim, hilt and hand, ermine, side hair,
// face, beard, moustache, cap, crown and pip. The blade comes before the robe, so the robe covers
// it where the right shoulder crosses it.
void PaintKing(QPainter& p, Suit suit) {
    const Palette pal = PaletteFor(suit);
    // HairFor(13, …) colours both the side hair and the beard, so the two always match.
    const QColor beard = HairFor(13, suit);
    const QColor beardLine = Darker(beard, 0.4);

    // Sword behind the arm: the blade up, the hilt in the hand.
    QLinearGradient steel(45.8, 0, 49.2, 0);
    steel.setColorAt(0, QColor(170, 176, 190));
    steel.setColorAt(0.5, QColor(250, 252, 255));
    steel.setColorAt(1, QColor(140, 146, 160));
    QPainterPath blade;
    blade.moveTo(47.5, 1.5);
    blade.lineTo(49.2, 4.5);
    blade.lineTo(49.2, 36);
    blade.lineTo(45.8, 36);
    blade.lineTo(45.8, 4.5);
    blade.closeSubpath();
    FillOutlined(p, blade, steel, QColor(80, 84, 96), 0.5);
    p.setPen(QPen(QColor(120, 126, 140), 0.4));
    p.drawLine(QPointF(47.5, 6), QPointF(47.5, 34));

    const QPainterPath body = Body(34, 25);
    FillOutlined(p, body, Shaded(pal.robe, 34, 56), kInk, kLine);
    PaintRobePattern(p, body, pal.accent, 40);
    PaintTrim(p, QRectF(kFaceX - 3, 38, 6, 20), pal.accent);

    // Hilt and hand.
    FillOutlined(p, Ellipse(QPointF(47.5, 35.8), 6.0, 1.3), Shaded(kGold, 34.5, 37), kGoldDark, 0.5);
    FillOutlined(p, Ellipse(QPointF(47.5, 46.2), 1.5, 1.5), Shaded(kGold, 45, 48), kGoldDark, 0.5);
    FillOutlined(p, Ellipse(QPointF(47.5, 41), 3.4, 3.0), kSkin, Darker(kSkinShade, 0.3), kLine);
    p.setPen(QPen(Darker(kSkinShade, 0.3), 0.45));
    p.drawLine(QPointF(45, 40.2), QPointF(50, 40.2));
    p.drawLine(QPointF(45, 41.8), QPointF(50, 41.8));

    // Ermine collar.
    const QPainterPath ermine = SmoothClosed(
        {{11, 36.5}, {19, 32.5}, {27, 33.5}, {35, 32.5}, {43, 36.5}, {38, 41.5}, {27, 42.5}, {16, 41.5}});
    FillOutlined(p, ermine, QColor(252, 250, 244), kInk, kLine);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Six small black triangles, one at each listed point, are placed over the white collar.
    for (const QPointF& s : {QPointF(15, 38.5), QPointF(21, 39.6), QPointF(33, 39.6), QPointF(39, 38.5),
                             QPointF(18, 35.6), QPointF(36, 35.6)}) {
        QPainterPath tail;
        tail.moveTo(s + QPointF(-0.5, -0.8));
        tail.lineTo(s + QPointF(0.5, -0.8));
        tail.lineTo(s + QPointF(0, 1.0));
        tail.closeSubpath();
        p.drawPath(tail);
    }

    // Hair at the sides, the face, and the beard over the collar.
    const QPainterPath hair = SmoothClosed({{18.5, 13},
                                            {21, 25},
                                            {19.5, 31},
                                            {23, 30},
                                            {27, 31},
                                            {31, 30},
                                            {34.5, 31},
                                            {33, 25},
                                            {35.5, 13},
                                            {27, 10}});
    FillOutlined(p, hair, beard, beardLine, 0.55);
    // The face is painted with no lashes and no lips. The beard painted next covers the lower
    // face.
    PaintFace(p, QPointF(kFaceX, 20.5), 6.4, 7.8, false, false);
    // The beard's top edge dips to (27, 26) between its sides at y 21, and it reaches down to
    // 38.8, over the ermine.
    const QPainterPath beardShape = SmoothClosed({{20.7, 21},
                                                  {21.8, 28},
                                                  {24.2, 34.5},
                                                  {27, 38.8},
                                                  {29.8, 34.5},
                                                  {32.2, 28},
                                                  {33.3, 21},
                                                  {30, 25.2},
                                                  {27, 26},
                                                  {24, 25.2}});
    FillOutlined(p, beardShape, beard, beardLine, 0.55);
    p.setPen(QPen(beardLine, 0.4));
    for (qreal x : {23.5, 25.5, 28.5, 30.5})
        p.drawLine(QPointF(x, 28), QPointF(x + (x < 27 ? 1.1 : -1.1), 34));
    QPainterPath mustache;
    // The moustache is four cubic segments that start and end at (27, 24.4). They mirror about x
    // 27 to form two wings that reach out to 21.6 and 32.4.
    mustache.moveTo(27, 24.4);
    mustache.cubicTo(25, 23.6, 22.5, 24.8, 21.6, 26.8);
    mustache.cubicTo(23.4, 25.6, 25.5, 25.4, 27, 25.4);
    mustache.cubicTo(28.5, 25.4, 30.6, 25.6, 32.4, 26.8);
    mustache.cubicTo(31.5, 24.8, 29, 23.6, 27, 24.4);
    FillOutlined(p, mustache, Darker(beard, 0.05), beardLine, 0.45);

    // Crown: a red cap inside five gold points, jewels on the band.
    FillOutlined(p, SmoothClosed({{20, 12}, {21.5, 5.5}, {27, 3.5}, {32.5, 5.5}, {34, 12}}),
                 Shaded(pal.accent, 3, 12), kInk, kLine);
    QPainterPath crown;
    crown.moveTo(19.2, 15.2);
    crown.lineTo(19.2, 4.5);
    // The five tip positions are 3.9 apart and centred on x 27. The loop adds a valley at y 10
    // midway between each pair, then the next tip. k = 1 reaches xs[2] = 27 and raises that tip to
    // 2.5 instead of 4.5.
    const std::array<qreal, 5> xs{19.2, 23.1, 27, 30.9, 34.8};
    for (int k = 0; k < 4; ++k) {
        crown.lineTo((xs[k] + xs[k + 1]) / 2, 10);
        crown.lineTo(xs[k + 1], k == 1 ? 2.5 : 4.5);
    }
    crown.lineTo(34.8, 15.2);
    crown.closeSubpath();
    FillOutlined(p, crown, Shaded(kGold, 2, 15), kGoldDark, 0.6);
    p.setPen(QPen(kGoldDark, 0.5));
    p.drawLine(QPointF(19.2, 11.5), QPointF(34.8, 11.5));
    // Each pearl sits 0.5 above its tip: at 2.0 on the raised centre tip (k = 2), and at 4.0 on
    // the others.
    for (int k = 0; k < 5; ++k)
        FillOutlined(p, Ellipse(QPointF(xs[k], k == 2 ? 2.0 : 4.0), 1.1, 1.1), QColor(255, 250, 230),
                     kGoldDark, 0.4);
    // The three band jewels are the robe colour on the sides and green in the middle, centred on x
    // 27.
    FillOutlined(p, Ellipse(QPointF(23, 13.4), 1.1, 1.0), pal.robe, kGoldDark, 0.35);
    FillOutlined(p, Ellipse(QPointF(27, 13.4), 1.4, 1.2), QColor(40, 160, 90), kGoldDark, 0.35);
    FillOutlined(p, Ellipse(QPointF(31, 13.4), 1.1, 1.0), pal.robe, kGoldDark, 0.35);

    PaintPip(p, suit);
}

// The queen is painted in this order: long hair behind, robe, pattern, neckline, gold edging,
// trim, pearls, neck, face, fringe, coronet, rose and hand, and pip. The back hair comes first so
// that the robe and the face cover its middle.
void PaintQueen(QPainter& p, Suit suit) {
    const Palette pal = PaletteFor(suit);
    const QColor hairColor = HairFor(12, suit);
    const QColor hairLine = Darker(hairColor, 0.35);

    // The back hair is mirrored about x 27 (18 and 36, 16.5 and 37.5, 13.5 and 40.5). Its lower
    // locks reach y 43, beside the shoulders.
    const QPainterPath hairBack = SmoothClosed({{18, 14},
                                                {27, 8.5},
                                                {36, 14},
                                                {37.5, 27},
                                                {40.5, 40},
                                                {35, 43},
                                                {32.5, 31},
                                                {21.5, 31},
                                                {19, 43},
                                                {13.5, 40},
                                                {16.5, 27}});
    FillOutlined(p, hairBack, Shaded(hairColor, 8, 43), hairLine, 0.55);
    p.setPen(QPen(hairLine, 0.4));
    // d is −1 on the left and +1 on the right, so both strand lines on each side splay outward as
    // they go down.
    for (qreal x : {17.5, 36.5}) {
        const qreal d = x < 27 ? -1 : 1;
        p.drawLine(QPointF(x, 22), QPointF(x + d * 1.8, 39));
        p.drawLine(QPointF(x - d * 1.2, 24), QPointF(x + d * 0.2, 40));
    }

    // The robe shoulders sit at 36, below the king's at 34.
    const QPainterPath body = Body(36, 23);
    FillOutlined(p, body, Shaded(pal.robe, 36, 56), kInk, kLine);
    PaintRobePattern(p, body, pal.accent, 42);
    // Square neckline with gold edging; a string of pearls.
    QPainterPath neckline;
    neckline.moveTo(20.5, 35.5);
    neckline.lineTo(33.5, 35.5);
    neckline.lineTo(32.2, 41.8);
    neckline.lineTo(21.8, 41.8);
    neckline.closeSubpath();
    // The gold polyline sits just outside the neckline, at x 20.2 and 33.8 and y 42.3. It edges
    // three sides and leaves the top open.
    FillOutlined(p, neckline, kSkin, Darker(kSkinShade, 0.3), kLine);
    p.setPen(QPen(kGold, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(20.2, 35.8), QPointF(21.6, 42.3), QPointF(32.4, 42.3), QPointF(33.8, 35.8)}));
    // The trim starts at y 43, just below the gold edging at 42.3, and fits three jewels.
    PaintTrim(p, QRectF(kFaceX - 2.5, 43, 5, 15), pal.accent);
    p.setPen(QPen(QColor(150, 140, 130), 0.3));
    p.setBrush(QColor(255, 255, 250));
    // Seven pearls run from t = 0 to t = 1 across x 22.5 to 31.5. The y sag of 2.4·sin(πt) is
    // deepest at k = 3: x 27, y 39.0.
    for (int k = 0; k <= 6; ++k) {
        const qreal t = k / 6.0;
        p.drawEllipse(QPointF(22.5 + 9 * t, 36.6 + 2.4 * std::sin(t * M_PI)), 0.62, 0.62);
    }
    // Neck.
    FillOutlined(
        p,
        [] {
            QPainterPath n;
            n.addRect(QRectF(24.6, 27, 4.8, 9));
            return n;
        }(),
        kSkin, Qt::transparent, 0);
    p.setPen(QPen(Darker(kSkinShade, 0.3), kLine));
    p.drawLine(QPointF(24.6, 28), QPointF(24.6, 35.5));
    p.drawLine(QPointF(29.4, 28), QPointF(29.4, 35.5));

    // The queen is the only figure whose face is given lashes and lips.
    PaintFace(p, QPointF(kFaceX, 21), 6.0, 7.4, true, true);
    // Fringe with a parting.
    QPainterPath fringe;
    // The outer curve rises to about y 12.5 at the centre and the inner curve returns to a point
    // at (27, 16.2). The two arches meet there to form the parting.
    fringe.moveTo(20.6, 22);
    fringe.cubicTo(20, 14, 24, 12, 27, 12.5);
    fringe.cubicTo(30, 12, 34, 14, 33.4, 22);
    fringe.cubicTo(32.5, 17.5, 30, 15.5, 27, 16.2);
    fringe.cubicTo(24, 15.5, 21.5, 17.5, 20.6, 22);
    fringe.closeSubpath();
    FillOutlined(p, fringe, Shaded(hairColor, 12, 20), hairLine, 0.5);

    // A coronet with three fleur tips and pearls.
    QPainterPath coronet;
    // The coronet's top zigzags to three tips, with the tallest, at (27, 4.2), in the middle. Its
    // bottom curves back up through the control point (27, 11.8) to the start.
    coronet.moveTo(20.5, 13.2);
    coronet.lineTo(21.2, 8.5);
    coronet.lineTo(23.3, 10.5);
    coronet.lineTo(24.5, 6.5);
    coronet.lineTo(25.8, 9.4);
    coronet.lineTo(27, 4.2);
    coronet.lineTo(28.2, 9.4);
    coronet.lineTo(29.5, 6.5);
    coronet.lineTo(30.7, 10.5);
    coronet.lineTo(32.8, 8.5);
    coronet.lineTo(33.5, 13.2);
    coronet.quadTo(27, 11.8, 20.5, 13.2);
    coronet.closeSubpath();
    FillOutlined(p, coronet, Shaded(kGold, 4, 13), kGoldDark, 0.5);
    for (const QPointF& pearl : {QPointF(27, 4.0), QPointF(24.5, 6.3), QPointF(29.5, 6.3)})
        FillOutlined(p, Ellipse(pearl, 0.9, 0.9), QColor(255, 252, 240), kGoldDark, 0.35);
    FillOutlined(p, Ellipse(QPointF(27, 11.2), 1.1, 1.0), pal.accent, kGoldDark, 0.35);

    // A rose held up in her hand.
    p.setPen(QPen(QColor(40, 120, 50), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(46.5, 44);
    stem.quadTo(47.8, 36, 46.8, 29);
    p.drawPath(stem);
    FillOutlined(p, Lock(QPointF(47.2, 36), QPointF(52.5, 32.5), 2.4, -0.6), QColor(60, 150, 60),
                 QColor(30, 90, 40), 0.4);
    FillOutlined(p, Lock(QPointF(47.0, 39), QPointF(42.0, 35.8), 2.2, 0.6), QColor(60, 150, 60),
                 QColor(30, 90, 40), 0.4);
    QRadialGradient rose(QPointF(46.2, 27.3), 3.8);
    rose.setColorAt(0, QColor(255, 120, 130));
    rose.setColorAt(1, QColor(190, 20, 50));
    FillOutlined(p, Ellipse(QPointF(46.8, 28), 3.4, 3.0), rose, QColor(110, 10, 30), 0.5);
    p.setPen(QPen(QColor(120, 10, 30), 0.45));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(44.8, 26.2, 4, 3.4), 30 * 16, 250 * 16);
    p.drawArc(QRectF(45.8, 27.1, 2, 1.6), 200 * 16, 250 * 16);
    // The hand is painted after the stem and leaves, so it covers the stem's bottom end.
    FillOutlined(p, Ellipse(QPointF(46.5, 44), 3.2, 2.8), kSkin, Darker(kSkinShade, 0.3), kLine);

    PaintPip(p, suit);
}

// The jack is painted in this order: halberd, robe, tunic panel, pattern, buttons, lace collar,
// hair, face, mouth, fringe, plume, beret, hand and pip. The halberd comes first so that the robe
// and the hand cover it.
void PaintJack(QPainter& p, Suit suit) {
    const Palette pal = PaletteFor(suit);
    const QColor hairColor = HairFor(11, suit);
    const QColor hairLine = Darker(hairColor, 0.4);

    // Halberd behind the arm.
    p.setPen(QPen(QColor(90, 56, 24), 1.9, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(47.5, 8), QPointF(47.5, 57));
    p.setPen(QPen(QColor(170, 120, 60), 0.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(47.1, 8), QPointF(47.1, 57));
    QLinearGradient steel(44, 0, 56, 0);
    steel.setColorAt(0, QColor(250, 252, 255));
    steel.setColorAt(1, QColor(150, 156, 170));
    QPainterPath head;
    head.moveTo(47.5, 0.5);
    head.lineTo(48.9, 6);
    head.lineTo(48.9, 7.5);
    head.cubicTo(52, 6.5, 54.5, 8.5, 55.5, 5.5);
    head.cubicTo(56.5, 10, 55, 15.5, 55.5, 18);
    head.cubicTo(53.5, 15.5, 51.5, 14.8, 48.9, 15.5);
    head.lineTo(46.1, 15.5);
    head.lineTo(46.1, 11.5);
    head.lineTo(43.5, 10.5);
    head.lineTo(46.1, 9.2);
    head.lineTo(46.1, 6);
    head.closeSubpath();
    FillOutlined(p, head, steel, QColor(70, 74, 86), 0.5);
    // The gold ring at y 16.6 sits just under the head's bottom edge at 15.5.
    FillOutlined(p, Ellipse(QPointF(47.5, 16.6), 1.6, 1.1), Shaded(kGold, 15, 18), kGoldDark, 0.4);

    const QPainterPath body = Body(35, 22);
    FillOutlined(p, body, Shaded(pal.robe, 35, 56), kInk, kLine);
    // A tunic split in the accent colour with gold buttons.
    QPainterPath panel;
    // The panel runs from ±5 at y 36 to ±7 at the bottom of the half. It gets a gold pattern
    // rather than the accent one that the king and queen use.
    panel.moveTo(kFaceX - 5, 36);
    panel.lineTo(kFaceX + 5, 36);
    panel.lineTo(kFaceX + 7, kCourtHalfHeight + 1);
    panel.lineTo(kFaceX - 7, kCourtHalfHeight + 1);
    panel.closeSubpath();
    FillOutlined(p, panel, Shaded(pal.accent, 35, 56), kInk, kLine);
    PaintRobePattern(p, panel, kGold, 38);
    // The buttons fall at y 42, 46.5, 51 and 55.5, each with its own one-unit gradient.
    for (qreal y = 42; y < 56; y += 4.5)
        FillOutlined(p, Ellipse(QPointF(kFaceX, y), 1.0, 1.0), Shaded(kGold, y - 1, y + 1), kGoldDark, 0.35);
    // Falling lace collar.
    const QPainterPath collar = SmoothClosed(
        {{17.5, 35.8}, {22, 33.2}, {27, 34.5}, {32, 33.2}, {36.5, 35.8}, {33, 39.8}, {27, 38.2}, {21, 39.8}});
    FillOutlined(p, collar, QColor(252, 250, 244), kInk, kLine);
    p.setPen(QPen(QColor(170, 165, 160), 0.35));
    // The lace lines fall at x 19.5, 21.7 and so on up to 34.9, eight in all. Those left of 27
    // lean 0.4 left and the rest lean right.
    for (qreal x = 19.5; x < 35; x += 2.2)
        p.drawLine(QPointF(x, 35.5), QPointF(x + (x < 27 ? -0.4 : 0.4), 38.6));

    // Curly bob, face, beret with a plume.
    const QPainterPath hair = SmoothClosed({{18.5, 16},
                                            {21, 10.5},
                                            {27, 9.5},
                                            {33, 10.5},
                                            {35.5, 16},
                                            {36.8, 25},
                                            {35.2, 31},
                                            {32.5, 29},
                                            {21.5, 29},
                                            {18.8, 31},
                                            {17.2, 25}});
    FillOutlined(p, hair, Shaded(hairColor, 9, 31), hairLine, 0.55);
    p.setPen(QPen(hairLine, 0.45));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& c : {QPointF(18.6, 24), QPointF(19.6, 28.5), QPointF(35.4, 24), QPointF(34.4, 28.5)})
        p.drawArc(QRectF(c.x() - 1.4, c.y() - 1.4, 2.8, 2.8), c.x() < 27 ? 90 * 16 : -90 * 16, 180 * 16);
    // The face is painted without lips, and the short mouth curve is drawn right after instead.
    PaintFace(p, QPointF(kFaceX, 21.5), 6.0, 7.4, false, false);
    QPainterPath mouth;
    mouth.moveTo(25.6, 26.2);
    mouth.quadTo(27, 27.1, 28.4, 26.2);
    p.setPen(QPen(QColor(170, 70, 70), 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);
    QPainterPath fringe;
    fringe.moveTo(20.7, 20);
    fringe.cubicTo(20.5, 15, 24, 13, 28, 13.5);
    fringe.cubicTo(32, 13.5, 34, 16, 33.4, 20);
    fringe.cubicTo(31, 16.8, 28, 17.5, 25.5, 16.2);
    fringe.cubicTo(23.5, 17.5, 21.5, 17.8, 20.7, 20);
    fringe.closeSubpath();
    FillOutlined(p, fringe, Shaded(hairColor, 13, 20), hairLine, 0.5);

    // The plume runs from the beret at (21, 10) up-left to (6.5, 3). It and the robe-coloured
    // feather are painted before the beret, so the beret covers their base.
    const QPainterPath plume = Lock(QPointF(21, 10), QPointF(6.5, 3), 4.6, -2.2);
    FillOutlined(p, plume, QColor(252, 252, 248), QColor(140, 136, 130), 0.5);
    p.setPen(QPen(QColor(160, 156, 150), 0.35));
    p.drawLine(QPointF(20, 9.6), QPointF(8.5, 3.8));
    FillOutlined(p, Lock(QPointF(21.5, 11), QPointF(10, 7.5), 2.6, -1.0), pal.robe, Darker(pal.robe, 0.4),
                 0.4);
    QPainterPath beret;
    beret.moveTo(16.5, 13.2);
    beret.cubicTo(15.5, 8.5, 22, 5.5, 28.5, 6);
    beret.cubicTo(35, 6.5, 39, 9.5, 37.6, 13.2);
    beret.cubicTo(31, 11.6, 23, 11.6, 16.5, 13.2);
    beret.closeSubpath();
    FillOutlined(p, beret, Shaded(pal.accent, 5, 13), kInk, kLine);
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath band;
    band.moveTo(17.2, 12.3);
    band.cubicTo(23, 10.9, 31, 10.9, 37, 12.3);
    p.drawPath(band);
    // The pearl at (22, 11.3) sits on the gold band where the plume enters the beret.
    FillOutlined(p, Ellipse(QPointF(22, 11.3), 1.2, 1.2), QColor(255, 250, 230), kGoldDark, 0.4);

    // The hand at y 42 is painted after the shaft, so it covers it. The two lines on it match the
    // king's grip.
    FillOutlined(p, Ellipse(QPointF(47.5, 42), 3.2, 2.9), kSkin, Darker(kSkinShade, 0.3), kLine);
    p.setPen(QPen(Darker(kSkinShade, 0.3), 0.45));
    p.drawLine(QPointF(45.2, 41.3), QPointF(49.8, 41.3));
    p.drawLine(QPointF(45.2, 42.8), QPointF(49.8, 42.8));

    PaintPip(p, suit);
}

} // namespace

void PaintCourtHalf(QPainter& p, int rank, Suit suit) {
    // save() and the matching restore() at the end keep the render hint, pen, brush and clip
    // changes inside this call.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A faint wash behind the figure keeps it apart from the white of the card.
    QLinearGradient wash(0, 0, 0, kCourtHalfHeight);
    wash.setColorAt(0, QColor(255, 250, 236));
    wash.setColorAt(1, QColor(248, 238, 214));
    // The wash starts at −1 on the left and top and reaches one unit past the right edge. Its
    // height of kCourtHalfHeight + 1 from y −1 ends exactly at kCourtHalfHeight.
    p.fillRect(QRectF(-1, -1, kCourtHalfWidth + 2, kCourtHalfHeight + 1), wash);
    // 11 draws the jack and 12 the queen. Any other rank, 13 included, falls to the king.
    switch (rank) {
    case 11:
        PaintJack(p, suit);
        break;
    case 12:
        PaintQueen(p, suit);
        break;
    default:
        PaintKing(p, suit);
        break;
    }
    p.restore();
}

} // namespace varnok::art
