#include "app/Desktop.h"

#include <QByteArray>
#include <QGuiApplication>

namespace varnok {
namespace {

// Whether Qt will open its Wayland platform: asked for by name, or (none asked for) a Wayland
// session or display, which Qt prefers to X11.
bool WaylandAhead() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("wayland");
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace

void PrepareDesktopPlatform() {
    // Unless told otherwise, Qt 6.4 on Wayland hands the text fields to the compositor's text input,
    // and a compositor without a seat (a headless or kiosk one) makes the first key in the stake
    // box crash Qt. The game's text fields take digits alone: the input handling Qt uses on X11 when
    // no input method is set (dead keys and compose sequences, in the program) serves them as well.
    // An input method the user has chosen stays.
    if (!qEnvironmentVariableIsSet("QT_IM_MODULE") && WaylandAhead())
        qputenv("QT_IM_MODULE", "compose");
}

void NameApplication() {
    // The name the title window goes by (it has no caption of its own), X11's window class (which the
    // desktop entry's StartupWMClass repeats) and the program's name to screen readers. No file is
    // named after it: the record keeps its own fixed path.
    QCoreApplication::setApplicationName(QStringLiteral("Varnok"));
    // The desktop entry's id, which is the window's app id on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral(VARNOK_APP_ID));
}

} // namespace varnok
