#pragma once
// A key held down, as the window system delivers it: the first press, then each repeat as a release
// and a press of that key with the same timestamp (Qt 6.4 on X11 leaves most of them unmarked;
// `marked` sets Qt's repeat flag on them as well), then the last release. Each event goes to the
// widget that has the keyboard focus at that moment, one every few milliseconds from a timer, so a
// line or a modal screen the key brings up, with its own event loop, does not stop the hold.

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace varnok::testing {

struct Hold {
    int key = 0;
    int repeats = 4;
    bool marked = false;
    // Called before repeat k (from 0) is sent: a click that closes a line while the key is held.
    std::function<void(int)> during = {};
};

// Where a key goes now: the focus of the active window, else of `window`.
inline QWidget* KeyTarget(QWidget* window) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->focusWidget() ? modal->focusWidget() : modal;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return window->focusWidget() ? window->focusWidget() : window;
}

// Starts the hold and returns at once; `done` is called as the last release has been sent (inside
// whatever event loop the keys opened).
inline void StartHold(const Hold& hold, const std::function<QWidget*()>& target,
                      const std::function<void()>& done) {
    static quint64 clock = 100000; // the window system's milliseconds; 0 would be no time at all
    clock += 10000;
    struct Step {
        QEvent::Type type;
        bool repeat;
        quint64 at;
        int during;
    };
    auto steps = std::make_shared<std::vector<Step>>();
    quint64 at = clock;
    steps->push_back({QEvent::KeyPress, false, at, -1});
    for (int k = 0; k < hold.repeats; ++k) {
        at += 33;
        steps->push_back({QEvent::KeyRelease, hold.marked, at, k});
        steps->push_back({QEvent::KeyPress, hold.marked, at, -1});
    }
    steps->push_back({QEvent::KeyRelease, false, at + 20, -1});
    // One single shot per event: a timer does not fire again inside its own handler, and a key may
    // open an event loop that the rest of the hold must reach.
    auto send = std::make_shared<std::function<void(std::size_t)>>();
    const std::weak_ptr<std::function<void(std::size_t)>> self = send; // the shots own it, not itself
    *send = [=](std::size_t next) {
        if (next == steps->size()) {
            done();
            return;
        }
        QTimer::singleShot(3, [me = self.lock(), next] { (*me)(next + 1); });
        const Step step = (*steps)[next];
        if (step.during >= 0 && hold.during)
            hold.during(step.during);
        QKeyEvent event(step.type, hold.key, {}, QString(), step.repeat);
        event.setTimestamp(step.at);
        QApplication::sendEvent(target(), &event);
    };
    QTimer::singleShot(0, [send] { (*send)(0); });
}

} // namespace varnok::testing
