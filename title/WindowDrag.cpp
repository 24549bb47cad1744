/*
 * Follows a left-button drag of a frameless window through Pressed to a moving state: the press
 * records where the pointer and window stood, a move past the drag distance hands the window to
 * the window system or moves it by hand, and the release resets to Idle.
 */
#include "title/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace varnok {

bool WindowDrag::Handle(const QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QPoint at = mouse->globalPosition().toPoint();
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            state_ = State::Pressed;
            pressAt_ = at;
            origin_ = window_->pos();
        }
        // A press is never swallowed: until the pointer travels far enough it may still end as a
        // click.
        return false;
    case QEvent::MouseMove:
        if (!(mouse->buttons() & Qt::LeftButton)) {
            state_ = State::Idle; // a release the window system kept after its own move
            return false;
        }
        if (state_ == State::Pressed &&
            (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            QWindow* handle = window_->windowHandle();
            // Without a native window, or when the system move is refused, the state becomes
            // Following. Each move then shifts the window by the pointer's offset: origin (10,10),
            // press (100,50) and pointer (130,60) give (40,20).
            state_ = handle && handle->startSystemMove() ? State::SystemMove : State::Following;
        }
        if (state_ == State::Following)
            window_->move(origin_ + at - pressAt_);
        return state_ == State::SystemMove || state_ == State::Following;
    default: { // the release
        const bool dragged = state_ == State::SystemMove || state_ == State::Following;
        state_ = State::Idle;
        return dragged;
    }
    }
}

} // namespace varnok
