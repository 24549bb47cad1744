#include "ui/FocusLineEdit.h"

#include "ui/FocusButton.h"

#include <QPainter>

namespace varnok {

void FocusLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(
        QPen(palette().color(QPalette::Text), kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1)); // the two outermost pixels
}

} // namespace varnok
