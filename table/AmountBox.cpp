#include "table/AmountBox.h"

#include <QPainter>

namespace varnok {

AmountBox::AmountBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(1, 1, 1, 1); // the border's pixel, as a framed label keeps it
}

void AmountBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace varnok
