#include "ui/Desktop.h"

#include <QGuiApplication>

namespace varnok {

void NameApplication() {
    // The name the title window goes by (it has no caption of its own), X11's window class (which the
    // desktop entry's StartupWMClass repeats) and the program's name to screen readers. No file is
    // named after it: the record keeps its own fixed path.
    QCoreApplication::setApplicationName(QStringLiteral("Varnok"));
    // The desktop entry's id, which is the window's app id on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral(VARNOK_APP_ID));
}

} // namespace varnok
