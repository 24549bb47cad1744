#pragma once
// Small drawing helpers shared by the card, portrait and title painters.

#include "art/Felt.h" // shows around the rounded corners of every card

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

class QPainter;

namespace varnok::art {

// `c` blended towards `to` by t (0 keeps c, 1 gives to).
QColor Mix(const QColor& c, const QColor& to, qreal t);
inline QColor Darker(const QColor& c, qreal t) {
    return Mix(c, QColor(20, 10, 20), t);
}
inline QColor Lighter(const QColor& c, qreal t) {
    return Mix(c, Qt::white, t);
}
QColor WithAlpha(QColor c, int alpha);

// The path mirrored about the vertical line x = axis.
QPainterPath MirroredX(const QPainterPath& path, qreal axis);

// A smooth closed outline through the points (a Catmull-Rom spline turned into cubic curves).
QPainterPath SmoothClosed(std::initializer_list<QPointF> points);
// A smooth open curve through the points.
QPainterPath SmoothOpen(std::initializer_list<QPointF> points);

// A tapering lock of hair or a leaf: from a root of the given width to a pointed tip; `bend` pushes the
// middle sideways (in pixels, positive to the right of the root-to-tip direction).
QPainterPath Lock(QPointF root, QPointF tip, qreal rootWidth, qreal bend);

// A stroke drawn as a filled shape that is `width` wide in the middle and pointed at both ends.
QPainterPath TaperedStroke(QPointF from, QPointF control, QPointF to, qreal width);

// Text as a path, centred horizontally on x with its baseline at y.
QPainterPath TextPath(const QString& text, const QFont& font, qreal x, qreal baseline);

QFont SerifFont(qreal pixelSize, bool bold = true, bool italic = false);
QFont SansFont(qreal pixelSize, bool bold = true, bool condensed = false);

// Fills `path` with `fill` and outlines it with `line` of the given width.
void FillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line, qreal width);

} // namespace varnok::art
