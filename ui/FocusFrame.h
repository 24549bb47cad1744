#pragma once
// The one focus frame every screen draws where the style's own hint is too faint to see: a solid
// line, 2 pixels wide, square-cornered.

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace varnok {

// The frame's width in pixels, for every focus frame the screens draw.
inline constexpr int kFocusFrameWidth = 2;

// Draws the frame along `path` (a pen of even width straddles it: one pixel each side), unfilled.
// `width` is the frame's width at the window's scale.
void DrawFocusFrame(QPainter& painter, const QRectF& path, const QColor& colour = Qt::black,
                    int width = kFocusFrameWidth);

// For a control's paintEvent, after its own painting: while it has the focus, the frame `inset`
// pixels in from its edge (1 covers the two outermost pixels); both scale with the control's window.
void FrameWhileFocused(QWidget& control, int inset, const QColor& colour = Qt::black);

} // namespace varnok
