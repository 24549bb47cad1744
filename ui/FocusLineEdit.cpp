#include "ui/FocusLineEdit.h"

#include "ui/FocusFrame.h"

#include <QPainter>

namespace varnok {

void FocusLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // The two outermost pixels, in the colour of the text.
    DrawFocusFrame(painter, QRectF(rect()).adjusted(1, 1, -1, -1), palette().color(QPalette::Text));
}

} // namespace varnok
