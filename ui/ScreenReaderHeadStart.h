#pragma once
// Connecting to the session bus on a thread of its own, as soon as the application stands. Screen
// readers are reached over that bus, and Qt connects the first time a widget has something to tell
// them (the title screen's first name) and waits: for the bus to answer, or, where there is none, for
// the attempt to start one to fail. Begun here, the attempt runs while the title screen measures its
// names, and Qt's own call finds it done. It is the same connection: Qt keeps one per process.

#include <thread>

namespace varnok {

class ScreenReaderHeadStart {
public:
    ScreenReaderHeadStart();  // made after the application, which the bus connection belongs to
    ~ScreenReaderHeadStart(); // waits for the attempt, which ends by itself
    ScreenReaderHeadStart(const ScreenReaderHeadStart&) = delete;
    ScreenReaderHeadStart& operator=(const ScreenReaderHeadStart&) = delete;

private:
    std::thread thread_;
};

} // namespace varnok
