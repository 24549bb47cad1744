/*
 * Strokes the unfilled, square-cornered focus frame; FrameWhileFocused does so from a control's
 * paintEvent, only while it has focus, at the window's scale.
 */
#include "ui/FocusFrame.h"

#include "ui/WindowScale.h"

#include <QPainter>
#include <QWidget>

namespace varnok {

void DrawFocusFrame(QPainter& painter, const QRectF& path, const QColor& colour, int width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(path);
}

void FrameWhileFocused(QWidget& control, int inset, const QColor& colour) {
    if (!control.hasFocus())
        return;
    const int width = ScaledLength(&control, kFocusFrameWidth);
    // Inset 2 at width 2 gives 2; at width 4 (a doubled window) it gives 4.
    const qreal in = inset * width / 2.0; // the frame keeps its place against the edge as it widens
    QPainter painter(&control);
    DrawFocusFrame(painter, QRectF(control.rect()).adjusted(in, in, -in, -in), colour, width);
}

} // namespace varnok
