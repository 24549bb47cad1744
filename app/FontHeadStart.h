#pragma once
// Reading the font configuration on a thread of its own, begun as soon as the application stands:
// fontconfig parses its rules and font lists (several milliseconds) while the main thread builds the
// title screen, which waits for it before it measures its first text (ui/JapaneseFont). Begun before
// the application, the reading took a core from it and from the display server while they set up the
// connection, and the first paint came later, not sooner. A build without fontconfig's headers makes
// no thread.

#include <thread>

namespace varnok {

class FontHeadStart {
public:
    FontHeadStart(); // the thread touches no Qt object
    void Await();    // returns once the reading is done

private:
    std::jthread thread_; // going, it waits for the reading, which ends by itself
};

} // namespace varnok
