/*
 * Paints a white, antialiased rounded rectangle without an outline, filling the widget.
 */
#include "ui/RoundedShape.h"

#include "ui/WindowScale.h"

#include <QPainter>

namespace varnok {

RoundedShape::RoundedShape(QWidget* parent, int radius) : QWidget(parent), radius_(radius) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The radius follows the window's scale: the default 12 becomes 18 at 1.5.
    const qreal radius = radius_ * ScaleOf(this);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace varnok
