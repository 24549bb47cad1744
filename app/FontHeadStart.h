#pragma once
// Reading the font configuration on a thread of its own, from the first line of main: fontconfig
// parses its rules and font lists (several milliseconds) while the main thread starts the
// application and waits on the display, so the title screen's first measured text no longer pays for
// it. Qt then finds the configuration loaded; fontconfig guards its own start against a second thread.
// A build without fontconfig's headers makes no thread.

#include <thread>

namespace varnok {

class FontHeadStart {
public:
    FontHeadStart(); // made before the application: the thread touches no Qt object

private:
    std::jthread thread_; // going, it waits for the reading, which ends by itself
};

} // namespace varnok
