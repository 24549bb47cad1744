#include "ui/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace varnok {

void DrawFocusFrame(QPainter& painter, const QRectF& path, const QColor& colour) {
    painter.setPen(QPen(colour, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(path);
}

void FrameWhileFocused(QWidget& control, int inset, const QColor& colour) {
    if (!control.hasFocus())
        return;
    QPainter painter(&control);
    DrawFocusFrame(painter, QRectF(control.rect()).adjusted(inset, inset, -inset, -inset), colour);
}

} // namespace varnok
