#include "ui/FocusButton.h"

namespace varnok {

void FocusButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // Buttons take the focus only from the keys or from the screen itself, never from a click: a
    // frame on screen is always where Space will act. It covers the pixels 1 and 2 in from each edge,
    // clear of the caption of the smallest buttons ("+", "-").
    FrameWhileFocused(*this, 2);
}

} // namespace varnok
