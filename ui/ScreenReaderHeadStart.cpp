/*
 * Opens the session bus on a thread at construction; the destructor joins that thread.
 */
#include "ui/ScreenReaderHeadStart.h"

#include <QDBusConnection>

namespace varnok {

ScreenReaderHeadStart::ScreenReaderHeadStart()
    : thread_([] { static_cast<void>(QDBusConnection::sessionBus().isConnected()); }) {}

ScreenReaderHeadStart::~ScreenReaderHeadStart() {
    thread_.join();
}

} // namespace varnok
