#pragma once
// Moving a window that has no frame: a press anywhere on it and a drag past the drag distance moves
// it. The window system moves it where it can (QWindow::startSystemMove); where it cannot (X11
// without a window manager) the window follows the pointer's offset from the press. Every event of a
// drag is the drag's, so the release that ends it is no click.

#include <QPoint>

class QEvent;
class QWidget;

namespace varnok {

class WindowDrag {
public:
    explicit WindowDrag(QWidget* window) : window_(window) {}

    // Takes a mouse event of the window or of one of its children: true when it belongs to a drag
    // (the move that starts it, the moves and the release after it), and so should go no further.
    bool Handle(const QEvent* event);

private:
    enum class State { Idle, Pressed, SystemMove, Following };

    QWidget* window_;
    State state_ = State::Idle;
    QPoint pressAt_; // the press, in global coordinates
    QPoint origin_;  // where the window stood at the press
};

} // namespace varnok
