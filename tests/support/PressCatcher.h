#pragma once
// For tests that click by position: notes which widget a press reaches first and keeps it from acting.
// Installed on the application, so that the window system's window passes the press on first.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace varnok::testing {

class PressCatcher : public QObject {
public:
    QWidget* reached = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) ||
            !watched->isWidgetType())
            return false; // the window system's window passes it on to the widget under the point
        if (event->type() == QEvent::MouseButtonPress && !reached)
            reached = static_cast<QWidget*>(watched);
        return true;
    }
};

} // namespace varnok::testing
