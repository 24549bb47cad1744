#include "ui/WindowIcon.h"

#include "ui/ScaledPicture.h"

#include <QIcon>
#include <QWidget>

namespace varnok {

QIcon WindowIcon() {
    QIcon icon;
    for (const char* file : {":/art/icon32.png", ":/art/icon16.png"})
        for (const int scale : {1, 2}) {
            // The 2x pictures carry their ratio, so a HiDPI screen gets them at the same icon size.
            const QPixmap picture = LoadPixmap(QLatin1String(file), scale);
            if (!picture.isNull() && picture.devicePixelRatio() == scale)
                icon.addPixmap(picture);
        }
    return icon;
}

void SetWindowIcon(QWidget* window) {
    const QIcon icon = WindowIcon();
    if (!icon.isNull())
        window->setWindowIcon(icon);
}

} // namespace varnok
