/*
 * Paints card faces and card backs into RGB32 images at any scale. Each image starts as a blank
 * card: felt fill, with paper inside a rounded outline. A painter scaled by the same factor then
 * draws in 100 x 140 card units. A face adds its rank and suit index in two opposite corners, the
 * second drawn by turning the painter 180 degrees about the card, then an ace, a layout of pips or
 * a framed court figure. A back adds a lattice panel, gold rules, corner fans and a starred
 * medallion, each layer over the last.
 */
#include "art/CardArt.h"

#include "art/CourtArt.h"
#include "art/Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <vector>

namespace varnok::art {
namespace {

// Inset by half a unit so the 1-unit edge stroke, centred on this outline, covers 0 to 1 and stays
// inside the image at scale 1.
const QRectF kCardRect(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0);
constexpr qreal kCornerRadius = 7;
const QColor kPaper(255, 253, 247);
const QColor kEdge(70, 70, 70);
const QColor kGold(222, 178, 60);

QPainterPath CardOutline() {
    QPainterPath path;
    path.addRoundedRect(kCardRect, kCornerRadius, kCornerRadius);
    return path;
}

// The blank card on the table: paper with a soft edge, the felt outside the corners.
QImage BlankCard(double scale) {
    // The size rounds to the nearest pixel: scale 1.25 gives 125 x 175, scale 1.5 gives 150 x 210.
    // The format has no alpha, so the felt fill is what shows outside the rounded corners.
    QImage image(static_cast<int>(std::lround(kCardWidth * scale)),
                 static_cast<int>(std::lround(kCardHeight * scale)), QImage::Format_RGB32);
    image.fill(kFelt);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on every coordinate is in card units, whatever the scale.
    p.scale(scale, scale);
    QLinearGradient paper(0, 0, 0, kCardHeight);
    paper.setColorAt(0, kPaper);
    paper.setColorAt(1, QColor(246, 243, 234));
    FillOutlined(p, CardOutline(), paper, kEdge, 1.0);
    return image;
}

// The gradient runs over the pip's own height box, lighter at its top and darker at its bottom,
// whichever way up the pip is drawn; the pip has no outline.
void FillPip(QPainter& p, Suit suit, QPointF centre, qreal height, bool upsideDown) {
    const QColor c = SuitColor(suit);
    const QPainterPath pip = SuitPath(suit, centre, height, upsideDown);
    QLinearGradient shade(0, centre.y() - height / 2, 0, centre.y() + height / 2);
    shade.setColorAt(0, Lighter(c, 0.18));
    shade.setColorAt(1, Darker(c, 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(pip);
}

// Entry 0 is unused so that ranks 1 to 13 index the table directly.
QString RankText(int rank) {
    static const std::array<const char*, 14> texts{"",  "A", "2", "3",  "4", "5", "6",
                                                   "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(texts[rank]);
}

// The index in the top left corner, and its twin turned upside down in the bottom right.
void PaintIndices(QPainter& p, int rank, Suit suit) {
    const QColor c = SuitColor(suit);
    // Ten is the only two-glyph index, so it gets a point less and tighter letter spacing to fit
    // the same corner.
    QFont font = SerifFont(rank == 10 ? 15 : 16);
    font.setFamily(QStringLiteral("DejaVu Serif Condensed"));
    if (rank == 10)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1.2);
    // The path is built once and drawn twice, once for each corner.
    const QPainterPath text = TextPath(RankText(rank), font, 10.5, 17.5);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        // Translating to the far corner and rotating 180 degrees maps (x, y) to (100 - x, 140 -
        // y). The index pip at (10.5, 27.5) therefore lands at (89.5, 112.5), itself upside down.
        if (turn == 1) {
            p.translate(kCardWidth, kCardHeight);
            p.rotate(180);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(text);
        FillPip(p, suit, QPointF(10.5, 27.5), 11, false);
        p.restore();
    }
}

// Where the pips of ranks 2 to 10 stand; those below the middle are drawn upside down.
std::vector<QPointF> PipLayout(int rank) {
    // The columns are at x 32, 50 and 68, and y 70 is the card's middle. q1 and q2 split top to
    // bottom into thirds, about 55.7 and 84.3; only nine and ten use them.
    constexpr qreal l = 32, m = 50, r = 68;
    constexpr qreal top = 27, bottom = 113, mid = 70;
    constexpr qreal q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    switch (rank) {
    case 2:
        return {{m, top}, {m, bottom}};
    case 3:
        return {{m, top}, {m, mid}, {m, bottom}};
    case 4:
        return {{l, top}, {r, top}, {l, bottom}, {r, bottom}};
    case 5:
        return {{l, top}, {r, top}, {m, mid}, {l, bottom}, {r, bottom}};
    case 6:
        return {{l, top}, {r, top}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case 7:
        return {{l, top}, {r, top}, {m, (top + mid) / 2}, {l, mid}, {r, mid}, {l, bottom}, {r, bottom}};
    case 8:
        return {{l, top},    {r, top},   {m, (top + mid) / 2}, {l, mid}, {r, mid}, {m, (mid + bottom) / 2},
                {l, bottom}, {r, bottom}};
    case 9:
        return {{l, top}, {r, top}, {l, q1}, {r, q1}, {m, mid}, {l, q2}, {r, q2}, {l, bottom}, {r, bottom}};
    case 10:
        return {{l, top}, {r, top}, {m, (top + q1) / 2},    {l, q1},     {r, q1},
                {l, q2},  {r, q2},  {m, (q2 + bottom) / 2}, {l, bottom}, {r, bottom}};
    // Ranks outside 2 to 10 get no pips.
    default:
        return {};
    }
}

void PaintPips(QPainter& p, int rank, Suit suit) {
    // Nine and ten pips stand close together and are drawn a little smaller.
    const qreal height = (suit == Suit::Diamonds ? 20 : 18) - (rank >= 9 ? 2 : 0);
    for (const QPointF& at : PipLayout(rank))
        FillPip(p, suit, at, height, at.y() > 70.5);
}

void PaintAce(QPainter& p, Suit suit) {
    const QPointF centre(50, 70);
    const QColor c = SuitColor(suit);
    if (suit == Suit::Spades) {
        // The ace of spades carries the deck's flourish: a large pip inside a fine outline of itself,
        // with a small scroll beneath.
        p.save();
        // With odd-even fill, the inner rectangle becomes a hole in the clip, so the outline is
        // not drawn over x 36 to 64, y 87 to 117, where its stem would be.
        QPainterPath clip;
        clip.addRect(QRectF(0, 0, kCardWidth, kCardHeight));
        clip.addRect(QRectF(centre.x() - 14, centre.y() + 17, 28, 30)); // leave the outline's stem out
        clip.setFillRule(Qt::OddEvenFill);
        p.setClipPath(clip);
        p.setPen(QPen(WithAlpha(c, 210), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(SuitPath(suit, centre + QPointF(0, 0.5), 68, false));
        // Restoring drops the clip before the filled pip and the scroll, so those are drawn whole.
        p.restore();
        FillPip(p, suit, centre, 54, false);
        QPainterPath scroll;
        scroll.moveTo(centre + QPointF(-18, 41));
        // The two halves mirror each other about x 50 and meet at (50, 110), below the pip.
        scroll.cubicTo(centre + QPointF(-11, 36), centre + QPointF(-6, 45), centre + QPointF(0, 40));
        scroll.cubicTo(centre + QPointF(6, 45), centre + QPointF(11, 36), centre + QPointF(18, 41));
        p.setPen(QPen(c, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(scroll);
        return;
    }
    // Every other ace is one large pip, 44 tall for diamonds and 40 for the rest.
    FillPip(p, suit, centre, suit == Suit::Diamonds ? 44 : 40, false);
}

void PaintCourt(QPainter& p, int rank, Suit suit) {
    // The frame spans x 19.5 to 80.5 and y 13.5 to 126.5, centred on the card. Its half-unit inset
    // clip keeps both halves off the frame's rule.
    const QRectF frame(19.5, 13.5, 61, 113);
    const QColor line = IsRed(suit) ? QColor(190, 30, 45) : QColor(40, 60, 130);
    p.save();
    p.setClipRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(kCardWidth, kCardHeight);
            p.rotate(180);
        }
        // The half starts kCourtHalfHeight above y 70.5, the frame's middle plus the half-unit
        // inset. The turned copy mirrors it about the card's centre, so the two halves meet at the
        // middle line.
        p.translate(frame.left() + 0.5, frame.top() + 0.5 + (frame.height() / 2 - kCourtHalfHeight));
        PaintCourtHalf(p, rank, suit);
        p.restore();
    }
    // The middle line and the frame are drawn after the restore, so the inset clip does not cut
    // them.
    p.restore();
    p.setPen(QPen(WithAlpha(line, 170), 0.7));
    p.drawLine(QPointF(frame.left(), 70), QPointF(frame.right(), 70));
    p.setPen(QPen(line, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

// Each offset d gives one line of slope +1 and one of slope -1, both through (centre.x + d,
// centre.y). Each line runs span units either way, so it reaches past every corner of the area.
// The caller clips the result.
void PaintLattice(QPainter& p, const QRectF& area, qreal step, const QColor& line) {
    p.setPen(QPen(line, 0.8));
    const qreal span = area.width() + area.height();
    // The running sum places the lines exactly where the card files have always had them.
    for (qreal d = -span; d <= span; d += step) { // NOLINT(clang-analyzer-security.FloatLoopCounter)
        p.drawLine(QPointF(area.center().x() + d - span, area.center().y() - span),
                   QPointF(area.center().x() + d + span, area.center().y() + span));
        p.drawLine(QPointF(area.center().x() + d + span, area.center().y() - span),
                   QPointF(area.center().x() + d - span, area.center().y() + span));
    }
}

QPainterPath Star(QPointF centre, int points, qreal outer, qreal inner, qreal stretchY) {
    QPainterPath path;
    for (int k = 0; k < points * 2; ++k) {
        const qreal angle = M_PI * k / points - M_PI / 2;
        const qreal r = (k % 2 == 0) ? outer : inner;
        const QPointF pt = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r * stretchY);
        if (k == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace

// Rank 1 is the ace, 2 to 10 get pips, and any rank above 10 gets a court figure. The indices are
// painted first, in every case.
QImage RenderCardFace(int rank, Suit suit, double scale) {
    QImage image = BlankCard(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    PaintIndices(p, rank, suit);
    if (rank == 1)
        PaintAce(p, suit);
    else if (rank <= 10)
        PaintPips(p, rank, suit);
    else
        PaintCourt(p, rank, suit);
    return image;
}

QImage RenderCardBack(double scale) {
    QImage image = BlankCard(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    const QColor deep(26, 54, 120);
    const QColor mid(38, 78, 160);
    // The panel is inset 6 units, giving 88 x 128 with corners of radius 4.
    const QRectF panel(6, 6, kCardWidth - 12, kCardHeight - 12);
    QPainterPath panelPath;
    panelPath.addRoundedRect(panel, 4, 4);

    QRadialGradient ground(panel.center(), 80);
    ground.setColorAt(0, mid);
    ground.setColorAt(1, deep);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(panelPath);

    p.save();
    // The clip keeps the lattice and studs inside the rounded panel. They are drawn past its edge
    // on purpose.
    p.setClipPath(panelPath);
    PaintLattice(p, panel, 7, QColor(92, 130, 210, 150));
    // Small gold studs where the lattice lines cross (every half step, where the two counts agree).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 196, 100, 190));
    // This is a 29 x 41 grid, 3.5 units apart, reaching 49 and 70 units from the centre. Keeping
    // only even i + j gives a checkerboard of studs 7 units apart along each row.
    for (int i = -14; i <= 14; ++i)
        for (int j = -20; j <= 20; ++j)
            if ((i + j) % 2 == 0)
                p.drawEllipse(panel.center() + QPointF(i * 3.5, j * 3.5), 0.8, 0.8);
    p.restore();

    // A double gold rule inside the panel, and fans of arcs in its four corners.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.1));
    p.drawRoundedRect(panel.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    p.setPen(QPen(WithAlpha(kGold, 150), 0.6));
    p.drawRoundedRect(panel.adjusted(4.5, 4.5, -4.5, -4.5), 2, 2);
    // Each corner point is 4.5 units inside the panel. The start angle makes the 90-degree arc
    // sweep inward; for the top left, 270 to 360 degrees is the lower-right quarter. Qt takes arc
    // angles in sixteenths of a degree. The three arcs have radii 7, 11 and 15, fading in alpha
    // (220, 170, 120) and in width.
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            const QPointF corner(cx ? panel.right() - 4.5 : panel.left() + 4.5,
                                 cy ? panel.bottom() - 4.5 : panel.top() + 4.5);
            const qreal start = cx ? (cy ? 90 : 180) : (cy ? 0 : 270);
            for (int k = 0; k < 3; ++k) {
                const qreal r = 7 + 4 * k;
                p.setPen(QPen(WithAlpha(kGold, 220 - 50 * k), 1.0 - 0.2 * k));
                p.drawArc(QRectF(corner.x() - r, corner.y() - r, 2 * r, 2 * r), int(start * 16), 90 * 16);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(kGold);
            p.drawEllipse(corner + QPointF(cx ? -4 : 4, cy ? -4 : 4), 1.6, 1.6);
        }

    // The medallion: a ringed oval with an eight-pointed star.
    const QPointF c = panel.center();
    // The medallion oval has radii 25 x 33. The two rings sit 3 units outside and inside it. The
    // stars and the ruby follow in drawing order, so the ruby lies on top.
    QRadialGradient well(c, 30);
    well.setColorAt(0, QColor(20, 40, 96));
    well.setColorAt(1, QColor(14, 28, 70));
    FillOutlined(
        p,
        [&] {
            QPainterPath e;
            e.addEllipse(c, 25, 33);
            return e;
        }(),
        well, kGold, 1.6);
    p.setPen(QPen(WithAlpha(kGold, 160), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 28, 36);
    p.drawEllipse(c, 22, 30);
    QLinearGradient gold(c.x(), c.y() - 28, c.x(), c.y() + 28);
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(0.5, QColor(226, 176, 58));
    gold.setColorAt(1, QColor(255, 236, 160));
    FillOutlined(p, Star(c, 8, 19, 8, 1.3), gold, QColor(150, 100, 20), 0.7);
    FillOutlined(p, Star(c, 4, 12, 4, 1.3), QColor(255, 246, 210), QColor(150, 100, 20), 0.5);
    QRadialGradient ruby(c + QPointF(-1, -1), 5);
    ruby.setColorAt(0, QColor(255, 120, 130));
    ruby.setColorAt(1, QColor(160, 16, 40));
    FillOutlined(
        p,
        [&] {
            QPainterPath e;
            e.addEllipse(c, 3.6, 3.6);
            return e;
        }(),
        ruby, QColor(110, 60, 10), 0.6);
    return image;
}

} // namespace varnok::art
