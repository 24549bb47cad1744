#include "ui/FocusFrame.h"

#include <QPainter>

namespace varnok {

void DrawFocusFrame(QPainter& painter, const QRectF& path, const QColor& colour) {
    painter.setPen(QPen(colour, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(path);
}

} // namespace varnok
