#include "ui/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <map>

namespace varnok::HeldKeys {
namespace {

struct KeyRecord {
    bool lastWasRelease = false;
    quint64 releasedAt = 0;
    quint64 pressedAt = 0;     // the last press classified, to know it again when it comes back
    bool pressRepeats = false; // ... and what it was
    unsigned firstPressPhase = 0;
    QPointer<QWidget> window; // the window the key was first pressed in
};

struct Record {
    std::map<int, KeyRecord> keys;
    unsigned phase = 1;
};

Record& State() {
    static Record record;
    return record;
}

// A press is seen by the watcher and again by the screen that takes it, perhaps once more by a
// parent it propagates to: each time it must read the same. A timestamp of 0 is no time at all
// (events made by a program), so only the repeat flag tells those apart.
bool Classify(const QKeyEvent& event) {
    Record& record = State();
    KeyRecord& key = record.keys[event.key()];
    const quint64 at = event.timestamp();
    if (at != 0 && !key.lastWasRelease && key.pressedAt == at)
        return key.pressRepeats; // the same press once more
    const bool repeats = event.isAutoRepeat() || (at != 0 && key.lastWasRelease && key.releasedAt == at);
    key.lastWasRelease = false;
    key.pressedAt = at;
    key.pressRepeats = repeats;
    if (!repeats)
        key.firstPressPhase = record.phase;
    return repeats;
}

class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            const bool repeat = Classify(*press);
            if (const auto* widget = qobject_cast<QWidget*>(watched)) {
                // A key that opened a window (Space on ABOUT) never repeats into it: the About box
                // would close at once, the help scroll to its end.
                KeyRecord& key = State().keys[press->key()];
                if (!repeat)
                    key.window = widget->window();
                else if (key.window != widget->window())
                    return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* release = static_cast<QKeyEvent*>(event);
            KeyRecord& key = State().keys[release->key()];
            key.lastWasRelease = true;
            key.releasedAt = release->timestamp();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void Watch() {
    static QPointer<Watcher> watcher; // gone with its application
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new Watcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

bool IsRepeat(const QKeyEvent& event) {
    return Classify(event);
}

bool MayStep(const QKeyEvent& event) {
    return !Classify(event) || State().keys[event.key()].firstPressPhase == State().phase;
}

void NewPhase() {
    ++State().phase;
}

} // namespace varnok::HeldKeys
