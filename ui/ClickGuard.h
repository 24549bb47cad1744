#pragma once
// A click is a press and a release. The second press of a double-click comes as a
// MouseButtonDblClick; neither it nor the release after it is a click, so a fast second click
// cannot pick the item that appeared under the pointer, toggle a card back or skip the next line.

#include <QEvent>
#include <QMouseEvent>

namespace varnok {

// One guard per window: a window's mouse events arrive in order.
class ClickGuard {
public:
    // True when `event` is the left-button release that ends a click.
    bool IsClick(const QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            afterDoubleClick_ = false;
            return false;
        case QEvent::MouseButtonDblClick:
            afterDoubleClick_ = true;
            return false;
        case QEvent::MouseButtonRelease: {
            const bool second = afterDoubleClick_;
            afterDoubleClick_ = false;
            return !second && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
        }
        default:
            return false;
        }
    }

private:
    bool afterDoubleClick_ = false;
};

} // namespace varnok
