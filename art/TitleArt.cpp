/*
 * Paints the title screen, the two kinds of balloon tail and the window icon, each laid out in
 * fixed units with the painter scaled once by `scale`. Pictures made elsewhere, such as card faces
 * and figures, are rendered at `scale` pixels per unit and drawn back under the inverse scale, so
 * they stay as sharp as the picture. In RenderTitle the order of calls is the layering, from the
 * backdrop through the fan, figures, menu plates and logo to the frame.
 */
#include "art/TitleArt.h"

#include "art/CardArt.h"
#include "art/CharacterArt.h"
#include "art/Painting.h"
#include "art/Suits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace varnok::art {
namespace {

constexpr int kTitleWidth = 395;
constexpr int kTitleHeight = 280;

// A length of the layout in the pixels of a picture drawn at `scale`.
int Pixels(int length, double scale) {
    // The result is rounded, not truncated: 395 at 1.5 is 592.5 and gives 593.
    return static_cast<int>(std::lround(length * scale));
}

// The glow fades from `color` at the centre to the same colour fully transparent at `radius`. It
// leaves the pen off, so later plain fills such as the star dots have no outline.
void Glow(QPainter& p, QPointF centre, qreal radius, const QColor& color) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, color);
    g.setColorAt(1, WithAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void PaintBackdrop(QPainter& p) {
    // The RGB32 title has no alpha, so this opaque fill is what every later translucent layer
    // blends onto.
    QLinearGradient night(0, 0, 0, kTitleHeight);
    night.setColorAt(0, QColor(30, 18, 56));
    night.setColorAt(0.6, QColor(20, 16, 44));
    night.setColorAt(1, QColor(8, 30, 28));
    p.fillRect(QRect(0, 0, kTitleWidth, kTitleHeight), night);

    // Large faint suit symbols drifting behind everything.
    const std::array<std::tuple<Suit, QPointF, qreal, qreal>, 6> marks{{
        {Suit::Spades, {40, 40}, 70, -12},
        {Suit::Hearts, {330, 30}, 60, 14},
        {Suit::Diamonds, {190, 230}, 80, 0},
        {Suit::Clubs, {120, 170}, 56, -8},
        {Suit::Hearts, {16, 250}, 50, 20},
        {Suit::Spades, {376, 250}, 56, -16},
    }};
    // The painter is moved and turned before each symbol is drawn at the origin, so each mark
    // turns about its own centre; save and restore keep the turn from reaching the next mark.
    for (const auto& [suit, at, size, angle] : marks) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 12));
        p.drawPath(SuitPath(suit, {0, 0}, size));
        p.restore();
    }
    // Glows in the opponents' colours behind where each stands.
    Glow(p, {60, 200}, 110, QColor(120, 120, 255, 90));
    Glow(p, {290, 110}, 100, QColor(120, 255, 120, 60));
    Glow(p, {340, 210}, 90, QColor(255, 130, 255, 80));
    // Sparkles.
    const std::array<QPointF, 14> stars{{{180, 14},
                                         {214, 30},
                                         {250, 12},
                                         {300, 40},
                                         {366, 18},
                                         {140, 52},
                                         {228, 56},
                                         {120, 118},
                                         {236, 178},
                                         {16, 96},
                                         {384, 110},
                                         {206, 210},
                                         {170, 200},
                                         {94, 72}}};
    for (std::size_t k = 0; k < stars.size(); ++k) {
        // The sizes cycle with k: r is 1.0, 1.6, 2.2, 1.0, and so on, giving halos of 3 to 6.6
        // units and dots of 0.6 to 1.32.
        const qreal r = 1.0 + static_cast<qreal>(k % 3) * 0.6;
        Glow(p, stars[k], r * 3, QColor(255, 240, 200, 90));
        p.setBrush(QColor(255, 250, 230, 220));
        p.drawEllipse(stars[k], r * 0.6, r * 0.6);
    }
}

// `pixels` is the scale of the picture being drawn: the figure is drawn as sharp as the picture.
void PaintCharacter(QPainter& p, int who, QPointF at, qreal scale, double pixels) {
    // ミルハ smiles, タイガ laughs, リオン keeps his poker face.
    static const int faces[3][2] = {{2, 1}, {2, 2}, {1, 1}};
    // `who` indexes the three rows of faces, so it must be 0, 1 or 2.
    const QImage figure = RenderCharacter(who, faces[who][0], faces[who][1], pixels);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A soft dark shadow behind the figure lifts it off the backdrop.
    p.translate(at);
    // The figure comes at `pixels` per unit, so after this scale each of its pixels covers scale /
    // pixels layout units: at 2x with scale 0.56, that is 0.28 units.
    p.scale(scale / pixels, scale / pixels);
    p.setOpacity(0.35);
    QImage shadow = figure;
    {
        QPainter s(&shadow);
        // SourceIn keeps the figure's own coverage and replaces its colour, turning it into a flat
        // dark silhouette.
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(0, 0, 10));
    }
    // The offset is in figure pixels, so it comes out as (5, 4) times `scale` layout units, for
    // example (2.8, 2.24) at 0.56.
    p.drawImage(QPointF(5, 4) * pixels, shadow);
    p.setOpacity(1);
    p.drawImage(QPointF(0, 0), figure);
    p.restore();
}

void PaintFan(QPainter& p, QPointF pivot, double pixels) {
    const std::array<std::pair<int, Suit>, 5> hand{
        {{10, Suit::Spades}, {11, Suit::Spades}, {12, Suit::Spades}, {13, Suit::Spades}, {1, Suit::Spades}}};
    for (std::size_t k = 0; k < hand.size(); ++k) {
        const QImage card = RenderCardFace(hand[k].first, hand[k].second, pixels);
        // Round the corners off against the backdrop instead of the table's green.
        QImage shaped(card.size(), QImage::Format_ARGB32_Premultiplied);
        shaped.fill(Qt::transparent);
        {
            QPainter s(&shaped);
            s.setRenderHint(QPainter::Antialiasing);
            QPainterPath outline;
            // The outline is in card units, inset half a unit, then mapped by `pixels`, so the
            // clip fits the card picture at any render scale.
            outline.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 7, 7);
            s.setClipPath(QTransform::fromScale(pixels, pixels).map(outline));
            s.drawImage(0, 0, card);
        }
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(pivot);
        // The five cards spread from -26 to +26 degrees in 13-degree steps about the pivot.
        p.rotate(-26 + 13.0 * static_cast<qreal>(k));
        p.scale(0.36, 0.36);
        p.setOpacity(0.5);
        // The shadow box sits 4 units right and down from where the card is drawn at (-50, -150),
        // so it peeks out below and to the right.
        p.fillRect(QRectF(-46, -146, 100, 140), QColor(0, 0, 0, 90));
        p.setOpacity(1);
        // The render scale is undone here, and the offset is multiplied by `pixels`, so the card
        // image ends up at 0.36 of its layout size whatever `pixels` is.
        p.scale(1.0 / pixels, 1.0 / pixels);
        p.drawImage(QPointF(-50, -150) * pixels, shaped);
        p.restore();
    }
}

void PaintLogo(QPainter& p) {
    QFont font = SerifFont(44, true, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    const QPainterPath text = TextPath(QStringLiteral("Varnok"), font, 90, 48);
    const QRectF box = text.boundingRect();
    // Shadow, a dark rim, then gold.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawPath(text.translated(2.5, 3));
    // The 4.5-wide rim is stroked before the gold fill, which covers its inner half and leaves
    // about 2.25 units of dark edge round the letters.
    p.setPen(QPen(QColor(70, 20, 10), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    // The gradient spans the text's own box, so the sharp step between 0.45 and 0.55 falls across
    // the middle of the letters whatever size the font gives.
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(255, 248, 200));
    gold.setColorAt(0.45, QColor(250, 204, 80));
    gold.setColorAt(0.55, QColor(220, 150, 30));
    gold.setColorAt(1, QColor(255, 220, 120));
    p.setPen(QPen(QColor(255, 240, 190), 0.8));
    p.setBrush(gold);
    p.drawPath(text);
    // A spade dotting the flourish.
    p.setPen(QPen(QColor(70, 20, 10), 1.2));
    p.setBrush(QColor(250, 204, 80));
    // The spade is 14 units high, centred 8 past the logo's right edge and 9 below its top.
    p.drawPath(SuitPath(Suit::Spades, {box.right() + 8, box.top() + 9}, 14));

    const QPainterPath sub = TextPath(QStringLiteral("FIVE CARD DRAW"), SansFont(8.5, true), 90, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 220, 255, 200));
    p.drawPath(sub);
}

// Darker, framed panel behind the menu words, and a soft dark pool where the rank is written.
void PaintMenuPlates(QPainter& p) {
    // Half-unit edges put the 1-wide borders on pixel centres, so at 1x each line covers exactly
    // one row of pixels.
    const QRectF menu(146.5, 64.5, 79, 102);
    QLinearGradient fill(0, menu.top(), 0, menu.bottom());
    fill.setColorAt(0, QColor(10, 8, 26, 200));
    fill.setColorAt(1, QColor(10, 8, 26, 170));
    p.setPen(QPen(QColor(220, 180, 90, 170), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(menu, 8, 8);
    p.setPen(QPen(QColor(220, 180, 90, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(menu.adjusted(3, 3, -3, -3), 6, 6);

    // The pool is centred under the rank line and fades fully out at 70 units, so the 82-wide
    // ellipse has no visible sides.
    QRadialGradient pool(QPointF(149, 249), 70);
    pool.setColorAt(0, QColor(6, 6, 18, 200));
    pool.setColorAt(0.6, QColor(6, 6, 18, 150));
    pool.setColorAt(1, QColor(6, 6, 18, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(QPointF(149, 249), 82, 42);
}

} // namespace

QImage RenderTitle(double scale) {
    // The format has no alpha, and the backdrop covers every pixel, so the title is opaque.
    QImage image(Pixels(kTitleWidth, scale), Pixels(kTitleHeight, scale), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    PaintBackdrop(p);
    PaintFan(p, {80, 126}, scale);
    // The figures are drawn after the fan, in the order 1, 0, 2, so each later one overlaps the
    // earlier; the one at x = -14 runs off the left edge.
    PaintCharacter(p, 1, {212, 56}, 0.56, scale);
    PaintCharacter(p, 0, {272, 132}, 0.52, scale);
    PaintCharacter(p, 2, {-14, 124}, 0.58, scale);
    PaintMenuPlates(p);
    PaintLogo(p);
    // A fine double gold rule round the edge: the title window has no frame of its own.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 180, 90, 200), 1.0));
    // The two 1-unit rules at 2.5 and 4.5 units sit on pixel centres, like the menu plate's
    // border.
    p.drawRect(QRectF(2.5, 2.5, kTitleWidth - 5, kTitleHeight - 5));
    p.setPen(QPen(QColor(220, 180, 90, 90), 1.0));
    p.drawRect(QRectF(4.5, 4.5, kTitleWidth - 9, kTitleHeight - 9));
    return image;
}

QImage RenderTablePointer(double scale) {
    // The picture is cleared to transparent, so only the tail shows: a base along the left edge
    // from y 1 to 11, narrowing to a point at (15.8, 0.6).
    QImage image(Pixels(16, scale), Pixels(12, scale), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPainterPath tail;
    tail.moveTo(0, 1);
    tail.cubicTo(6, 2.5, 11, 2.5, 15.8, 0.6);
    tail.cubicTo(12, 4.5, 8, 9, 0, 11);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tail);
    return image;
}

QImage RenderTitlePointer(int which, double scale) {
    QImage image(Pixels(10, scale), Pixels(12, scale), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QPainterPath tail;
    tail.moveTo(0.5, 0);
    tail.lineTo(9.5, 0);
    // Both tails share the top edge from x 0.5 to 9.5. `which` 0 ends at the bottom right (9.8,
    // 11.8); any other value ends at the bottom left (0.2, 11.8).
    if (which == 0) {
        tail.cubicTo(8, 4, 8.5, 8, 9.8, 11.8);
        tail.cubicTo(5, 8.5, 2, 4, 0.5, 0);
    } else {
        tail.cubicTo(8, 4, 5, 8.5, 0.2, 11.8);
        tail.cubicTo(1.5, 8, 2, 4, 0.5, 0);
    }
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tail);
    return image;
}

QImage RenderIcon(int size, int scale) {
    QImage image(size * scale, size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing lives in a 32-unit box scaled to the output: size 16 at scale 2 maps 32 units
    // onto 32 pixels.
    p.scale(size * scale / 32.0, size * scale / 32.0);
    // `small` follows `size`, not `size * scale`, so a 16 icon at 2x keeps the bold 16 design.
    // Thicker outlines and no gold frame or letter keep small icons legible.
    const bool small = size < 24;

    // A blue card back behind, leaning left.
    p.save();
    p.translate(13, 17);
    p.rotate(-16);
    QPainterPath back;
    back.addRoundedRect(QRectF(-9, -13, 18, 26), 2.5, 2.5);
    FillOutlined(p, back, QColor(30, 66, 150), QColor(10, 20, 60), small ? 1.6 : 1.0);
    if (!small) {
        p.setPen(QPen(QColor(230, 190, 80), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(-6.5, -10.5, 13, 21), 1.5, 1.5);
    }
    p.restore();

    // A white card in front with a large spade.
    p.save();
    p.translate(19, 16);
    p.rotate(10);
    QPainterPath front;
    front.addRoundedRect(QRectF(-9.5, -13.5, 19, 27), 2.5, 2.5);
    FillOutlined(p, front, QColor(255, 253, 247), QColor(40, 40, 50), small ? 1.6 : 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 28));
    // On small icons the spade is larger (17 against 14) and nearer the middle, since no letter
    // takes the corner.
    p.drawPath(SuitPath(Suit::Spades, {0, small ? 0.5 : 1.5}, small ? 17 : 14));
    if (!small) {
        p.setBrush(QColor(200, 20, 36));
        p.drawPath(TextPath(QStringLiteral("A"), SansFont(7, true), -5.5, -6));
    }
    p.restore();
    return image;
}

} // namespace varnok::art
