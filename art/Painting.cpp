/*
 * Helpers that turn points, colours and sizes into Qt colours, paths, fonts and painter state for
 * the art's painters. Colours blend channel by channel. Curves come from a spline that becomes
 * cubic Bézier segments. The lock and tapered-stroke shapes build closed outlines from a direction
 * and its perpendicular. FillOutlined is the only helper that changes a painter, and it leaves its
 * pen and brush set for whatever is drawn next.
 */
#include "art/Painting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnok::art {

// Each of red, green and blue moves linearly: with t = 0.25, a red of 0.2 heading for 1.0 becomes
// 0.4. The alpha always stays c's own.
QColor Mix(const QColor& c, const QColor& to, qreal t) {
    // Qt 6 keeps the channels as float: mix in qreal and hand each back as float, as before.
    const auto mix = [t](float from, float into) { return static_cast<float>(from + (into - from) * t); };
    return QColor::fromRgbF(mix(c.redF(), to.redF()), mix(c.greenF(), to.greenF()),
                            mix(c.blueF(), to.blueF()), c.alphaF());
}

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// Maps each x to 2·axis − x, because Qt applies the last translate first: x = 10 about axis 30
// goes to −20, flips to 20 and lands at 50.
QPainterPath MirroredX(const QPainterPath& path, qreal axis) {
    QTransform t;
    t.translate(axis, 0);
    t.scale(-1, 1);
    t.translate(-axis, 0);
    return t.map(path);
}

namespace {

// Each segment from p1 to p2 gets control points a sixth of the neighbouring chords (p2 − p0, p3 −
// p1) from its ends, so the curve passes through every point with matching tangents. Fewer than
// two points give an empty path.
QPainterPath Spline(const std::vector<QPointF>& pts, bool closed) {
    QPainterPath path;
    const int n = static_cast<int>(pts.size());
    if (n < 2)
        return path;
    auto at = [&](int i) {
        // Closed curves wrap indices, and the double modulo keeps negative ones in range: with n =
        // 3, i = −1 gives pts[2]. Open curves clamp instead, so an end point stands in for its
        // missing neighbour.
        if (closed)
            return pts[((i % n) + n) % n];
        return pts[std::clamp(i, 0, n - 1)];
    };
    path.moveTo(pts[0]);
    // A closed curve needs one extra segment, from the last point back to the first.
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const QPointF c1 = p1 + (p2 - p0) * (1.0 / 6.0);
        const QPointF c2 = p2 - (p3 - p1) * (1.0 / 6.0);
        path.cubicTo(c1, c2, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

} // namespace

QPainterPath SmoothClosed(std::initializer_list<QPointF> points) {
    return Spline(std::vector<QPointF>(points), true);
}

QPainterPath SmoothOpen(std::initializer_list<QPointF> points) {
    return Spline(std::vector<QPointF>(points), false);
}

QPainterPath Lock(QPointF root, QPointF tip, qreal rootWidth, qreal bend) {
    const QPointF d = tip - root;
    const qreal len = std::hypot(d.x(), d.y());
    // Coinciding root and tip fall back to straight down, so the sides stay defined.
    const QPointF u = len > 0 ? d / len : QPointF(0, 1);
    const QPointF n(-u.y(), u.x()); // to the right of the direction of travel in screen coordinates
    const QPointF a = root + n * (rootWidth / 2);
    const QPointF b = root - n * (rootWidth / 2);
    const QPointF mid = root + d * 0.5 + n * bend;
    QPainterPath path;
    path.moveTo(a);
    // The outline runs from side a to the tip, back to side b, and closes across the root. Both
    // sides' controls take the same bend, so the whole lock curves one way.
    path.cubicTo(a + d * 0.35 + n * bend, mid + n * (rootWidth * 0.25) + d * 0.2, tip);
    path.cubicTo(mid - n * (rootWidth * 0.25) + d * 0.1, b + d * 0.35 + n * bend, b);
    path.closeSubpath();
    return path;
}

QPainterPath TaperedStroke(QPointF from, QPointF control, QPointF to, qreal width) {
    // The two sides bulge either side of the control point, which makes the middle `width` wide.
    const QPointF tangent = to - from;
    const qreal len = std::hypot(tangent.x(), tangent.y());
    const QPointF n = len > 0 ? QPointF(-tangent.y(), tangent.x()) / len : QPointF(0, -1);
    // A quadratic's midpoint lies halfway towards its control point, so offsets of ±width put each
    // side width/2 from the centre line.
    const QPointF c1 = control + n * width;
    const QPointF c2 = control - n * width;
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(c1, to);
    path.quadTo(c2, from);
    path.closeSubpath();
    return path;
}

QPainterPath TextPath(const QString& text, const QFont& font, qreal x, qreal baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // addText already puts the baseline at y = 0. The x shift centres the glyphs' bounding box,
    // not their advance width.
    path.translate(x - box.center().x(), baseline);
    return path;
}

QFont SerifFont(qreal pixelSize, bool bold, bool italic) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont SansFont(qreal pixelSize, bool bold, bool condensed) {
    QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    if (condensed)
        f.setStretch(QFont::Condensed);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void FillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
                  qreal width) {
    // A width of zero or less fills with no outline.
    p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

} // namespace varnok::art
