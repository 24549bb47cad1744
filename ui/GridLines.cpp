/*
 * Paints fixed lines in one colour over its parent, given in unscaled pixels, scaling endpoints
 * and pen width with the window.
 */
#include "ui/GridLines.h"

#include "ui/WindowScale.h"

#include <QPainter>

namespace varnok {

GridLines::GridLines(QWidget* parent, QColor colour, std::vector<QLine> lines)
    : QWidget(parent), colour_(colour), lines_(std::move(lines)) {
    setObjectName(QStringLiteral("GridLines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
}

void GridLines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double scale = ScaleOf(this);
    painter.setPen(QPen(colour_, ScaledLength(this, 1)));
    // At scale 1 each integer line is drawn as given; at 1.5, (10,0)-(10,50) becomes
    // (15,0)-(15,75).
    for (const QLine& line : lines_)
        if (scale == 1.0)
            painter.drawLine(line);
        else
            painter.drawLine(QLineF(QPointF(line.p1()) * scale, QPointF(line.p2()) * scale));
}

} // namespace varnok
