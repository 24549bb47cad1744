#include "table/FocusButton.h"

#include <QPainter>

namespace varnok {

void FocusButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // Only after a key moved the focus: the screen looks as drawn for the mouse.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}

} // namespace varnok
