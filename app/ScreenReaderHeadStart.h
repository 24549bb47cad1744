#pragma once
// Connecting to the session bus on a thread of its own, as soon as the application stands. Screen
// readers are reached over that bus, and Qt connects the first time a widget has something to tell
// them (the title screen's first name) and waits for the bus to answer. Begun here, the connection is
// made while the title screen measures its names, and Qt's own call finds it done: Qt keeps one
// connection per process. Where no session bus is named, nothing starts early (see the .cpp).

#include <thread>

namespace varnok {

class ScreenReaderHeadStart {
public:
    ScreenReaderHeadStart(); // made after the application, which the bus connection belongs to

private:
    std::jthread thread_; // going, it waits for the connection, which ends by itself
};

} // namespace varnok
