#include "app/DisplayCheck.h"

#include "core/Translatable.h"

#include <QByteArray>
#include <QList>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace varnok {
namespace {

// The platform Qt will pick when none is named: X11, unless the session is Wayland outside GNOME
// (where Qt keeps to X11).
QByteArray DefaultPlatform() {
    if (qgetenv("XDG_SESSION_TYPE") != "wayland")
        return "xcb";
    const QByteArray desktops =
        qgetenv("XDG_CURRENT_DESKTOP").toLower() + qgetenv("XDG_SESSION_DESKTOP").toLower();
    return desktops.contains("gnome") ? "xcb" : "wayland";
}

// A compositor listens on $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY (wayland-0 by default), or on the
// absolute path WAYLAND_DISPLAY names.
bool CompositorAnswers() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        name = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answered;
}

bool Reachable(const QByteArray& platform, bool displayGiven) {
    if (platform.startsWith("xcb"))
        return displayGiven || !qgetenv("DISPLAY").isEmpty();
    if (platform.startsWith("wayland"))
        return CompositorAnswers();
    return true; // offscreen, minimal, vnc, eglfs, linuxfb: no display to look for
}

} // namespace

bool DisplayReachable(const CommandLine& line) {
    QByteArray platforms = line.platform.toLocal8Bit();
    if (platforms.isEmpty())
        platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        platforms = DefaultPlatform();
    for (const QByteArray& platform : platforms.split(';')) {
        // Qt reads a platform's options after a colon ("xcb:...").
        if (Reachable(platform.split(':').constFirst().trimmed(), line.display))
            return true;
    }
    return false;
}

QString NoDisplayText(Language language) {
    static constexpr std::string_view kText =
        TRANSLATABLE("Start", "画面（ディスプレイ）が見つかりません。デスクトップの中から起動するか、DISPLAY "
                              "または WAYLAND_DISPLAY を設定してから起動してください。");
    return TranslateTo(language, "Start", kText);
}

} // namespace varnok
