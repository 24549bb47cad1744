/*
 * Paints the label as usual, then draws a black square-cornered border over its outer edge, its
 * pen width scaled for the window.
 */
#include "table/AmountBox.h"

#include "ui/WindowScale.h"

#include <QPainter>

namespace varnok {

AmountBox::AmountBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(1, 1, 1, 1); // the border's pixel, as a framed label keeps it
}

void AmountBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    const int width = ScaledLength(this, 1);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel integer rect is shrunk by one so the outline stays inside; wider pens sit half a
    // width in, so width 2 strokes pixels 0 and 1.
    if (width == 1) {
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}

} // namespace varnok
