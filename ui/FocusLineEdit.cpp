#include "ui/FocusLineEdit.h"

#include "ui/FocusFrame.h"

namespace varnok {

void FocusLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    FrameWhileFocused(*this, 1, palette().color(QPalette::Text)); // in the colour of its text
}

} // namespace varnok
