/*
 * Gives a window an icon made of whichever of the two built-in images exist; with neither, the
 * window's icon is left unchanged.
 */
#include "records/WindowIcon.h"

#include <QFile>
#include <QIcon>
#include <QWidget>

namespace varnok {

void SetWindowIcon(QWidget* window) {
    QIcon icon;
    for (const char* file : {":/art/icon32.png", ":/art/icon16.png"}) {
        if (QFile::exists(QLatin1String(file)))
            icon.addFile(QLatin1String(file));
    }
    if (!icon.isNull())
        window->setWindowIcon(icon);
}

} // namespace varnok
