#include "ui/PictureLabel.h"

#include "ui/DrawnPictures.h"
#include "ui/ScaledPicture.h"
#include "ui/WindowScale.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace varnok {
namespace {

constexpr char kPictureFile[] = "varnokPictureFile";
// The file's picture as last read, and the file scale (1 or 2) it was read at: a resize resamples it
// instead of reading the file again at every frame of a drag.
constexpr char kPictureRead[] = "varnokPictureRead";
constexpr char kPictureReadScale[] = "varnokPictureReadScale";

// The file's picture for `pixelScale`: the one read before when it was read at that file scale, or at
// any when it only stands in until the drawing at the label's pixels comes.
QImage FilePicture(QLabel* label, const QString& file, double pixelScale, bool standIn) {
    const int scale = PictureScale(pixelScale);
    const int read = label->property(kPictureReadScale).toInt();
    if (read == scale || (standIn && read > 0))
        return label->property(kPictureRead).value<QImage>();
    QImage picture = LoadPicture(file, pixelScale);
    label->setProperty(kPictureRead, picture);
    label->setProperty(kPictureReadScale, scale);
    return picture;
}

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
        QImage drawn = DrawnPicture(file, ratio * scale, label, [shown, file, pixelScale = ratio * scale] {
            // A drawing for a size the window has left since is no reason to read the file again.
            if (shown && shown->property(kPictureFile).toString() == file &&
                shown->devicePixelRatioF() * ScaleOf(shown) == pixelScale)
                Load(shown, file);
        });
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(ratio);
            label->setPixmap(QPixmap::fromImage(drawn));
            return;
        }
    }
    const bool standIn = !FilesServe(ratio * scale);
    label->setPixmap(
        QPixmap::fromImage(PictureAtScale(FilePicture(label, file, ratio * scale, standIn), scale, ratio)));
}

} // namespace

void ShowPicture(QLabel* label, const QString& file) {
    label->setProperty(kPictureFile, file);
    label->setProperty(kPictureReadScale,
                       QVariant()); // read again every time: a file may have changed or gone
    label->setProperty(kPictureRead, QVariant());
    Load(label, file);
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
