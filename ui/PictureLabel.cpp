#include "ui/PictureLabel.h"

#include "ui/DrawnPictures.h"
#include "ui/ScaledPicture.h"
#include "ui/WindowScale.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace varnok {
namespace {

constexpr char kPictureFile[] = "varnokPictureFile";

void Load(QLabel* label, const QString& file) {
    if (file.isEmpty()) {
        label->setPixmap(QPixmap());
        return;
    }
    // The art for the pixels the picture takes at the window's scale.
    const qreal ratio = label->devicePixelRatioF();
    const double scale = ScaleOf(label);
    if (!FilesServe(ratio * scale)) {
        // Drawn at its own pixels when a drawer draws it; the nearest file resampled meanwhile.
        QPointer<QLabel> shown(label);
        QImage drawn = DrawnPicture(file, ratio * scale, label, [shown, file] {
            if (shown && shown->property(kPictureFile).toString() == file)
                Load(shown, file);
        });
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(ratio);
            label->setPixmap(QPixmap::fromImage(drawn));
            return;
        }
    }
    label->setPixmap(QPixmap::fromImage(PictureAtScale(LoadPicture(file, ratio * scale), scale, ratio)));
}

} // namespace

void ShowPicture(QLabel* label, const QString& file) {
    label->setProperty(kPictureFile, file);
    Load(label, file); // read again every time: a file may have changed or gone
}

void RefreshPictures(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QVariant file = label->property(kPictureFile);
        if (file.isValid())
            Load(label, file.toString());
    }
}

bool IsPixelRatioChange(const QEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        return true;
#endif
    // Sent down the widgets of a window that moved to another screen.
    return event->type() == QEvent::ScreenChangeInternal;
}

} // namespace varnok
