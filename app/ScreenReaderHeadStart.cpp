#include "app/ScreenReaderHeadStart.h"

#include <QDBusConnection>

#include <cstdlib>
#include <string_view>

namespace varnok {

namespace {

// Only a bus at a given address is reached ahead. Without one (or with "autolaunch:" among the
// addresses), libdbus forks to start a bus of its own and runs code in the child that is safe only
// while no other thread is busy; Qt's own call then makes that attempt while the main thread waits.
bool SessionBusNamed() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address != nullptr && *address != '\0' &&
           std::string_view(address).find("autolaunch:") == std::string_view::npos;
}

} // namespace

ScreenReaderHeadStart::ScreenReaderHeadStart() {
    if (SessionBusNamed())
        thread_ = std::jthread([] { static_cast<void>(QDBusConnection::sessionBus().isConnected()); });
}

} // namespace varnok
