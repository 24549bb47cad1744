// Telling a held key's repeats from presses, as they come from the window system.
#include "ui/HeldKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>

namespace varnok {
namespace {

std::unique_ptr<QKeyEvent> Event(QEvent::Type type, int key, quint64 at, bool marked = false) {
    auto event = std::make_unique<QKeyEvent>(type, key, Qt::NoModifier, QString(), marked);
    event->setTimestamp(at);
    return event;
}

// Guards the repeats Qt 6.4 leaves unmarked on X11 (a release and a press at one timestamp) passing
// for presses, and presses passing for repeats: a new press at another time, a press of another key
// in between, events without a time (made by a program), the same press seen twice.
TEST(HeldKeys, RepeatsByTheirTimestamps) {
    struct Step {
        QEvent::Type type;
        int key;
        quint64 at;
        bool marked;
        bool repeat; // for a press: what it is
    };
    const Step steps[] = {
        {QEvent::KeyPress, Qt::Key_Return, 1000, false, false},
        {QEvent::KeyPress, Qt::Key_Return, 1000, false, false}, // the same press, seen again
        {QEvent::KeyRelease, Qt::Key_Return, 1500, false, false},
        {QEvent::KeyPress, Qt::Key_Return, 1500, false, true}, // unmarked repeat
        {QEvent::KeyPress, Qt::Key_Return, 1500, false, true}, // ... seen again
        {QEvent::KeyRelease, Qt::Key_Return, 1533, true, false},
        {QEvent::KeyPress, Qt::Key_Return, 1533, true, true}, // marked repeat
        {QEvent::KeyRelease, Qt::Key_Return, 1600, false, false},
        {QEvent::KeyPress, Qt::Key_Return, 1700, false, false}, // pressed anew
        {QEvent::KeyRelease, Qt::Key_Return, 1800, false, false},
        {QEvent::KeyPress, Qt::Key_Space, 1800, false, false}, // another key at that time
        {QEvent::KeyRelease, Qt::Key_A, 0, false, false},
        {QEvent::KeyPress, Qt::Key_A, 0, false, false}, // no time: only the flag tells
        {QEvent::KeyPress, Qt::Key_A, 0, true, true},
    };
    HeldKeys::Watch();
    QObject receiver; // any object: the watcher sees the application's every key event
    for (const Step& step : steps) {
        const auto event = Event(step.type, step.key, step.at, step.marked);
        if (step.type == QEvent::KeyRelease) {
            QCoreApplication::sendEvent(&receiver, event.get());
            continue;
        }
        EXPECT_EQ(HeldKeys::IsRepeat(*event), step.repeat) << step.key << " at " << step.at;
    }
}

// Guards a held arrow stepping into a phase it was not pressed in.
TEST(HeldKeys, ArrowsStepOnOnlyInTheirPhase) {
    HeldKeys::Watch();
    QObject receiver;
    const auto release = [&receiver](quint64 at) {
        QCoreApplication::sendEvent(&receiver, Event(QEvent::KeyRelease, Qt::Key_Up, at).get());
    };
    EXPECT_TRUE(HeldKeys::MayStep(*Event(QEvent::KeyPress, Qt::Key_Up, 5000)));
    release(5400);
    EXPECT_TRUE(HeldKeys::MayStep(*Event(QEvent::KeyPress, Qt::Key_Up, 5400))) << "held: steps on";
    HeldKeys::NewPhase();
    release(5433);
    EXPECT_FALSE(HeldKeys::MayStep(*Event(QEvent::KeyPress, Qt::Key_Up, 5433))) << "held into a new phase";
    release(5600);
    EXPECT_TRUE(HeldKeys::MayStep(*Event(QEvent::KeyPress, Qt::Key_Up, 5900))) << "pressed anew";
}

} // namespace
} // namespace varnok
