#include "ui/PictureLabel.h"

#include "ui/ScaledPicture.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>

namespace varnok {
namespace {

constexpr char kPictureFile[] = "varnokPictureFile";

void Load(QLabel* label, const QString& file) {
    label->setPixmap(file.isEmpty() ? QPixmap() : LoadPixmap(file, label->devicePixelRatioF()));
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
