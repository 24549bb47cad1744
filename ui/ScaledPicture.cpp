#include "ui/ScaledPicture.h"

#include <QImageReader>

namespace varnok {

int PictureScale(qreal devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

QString PictureFileAt(const QString& file, int scale) {
    if (scale == 1)
        return file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    const qsizetype end = dot > slash ? dot : file.size(); // a dot in a folder's name is no extension
    return file.left(end) + QStringLiteral("@%1x").arg(scale) + file.mid(end);
}

namespace {

// A reader that tries the file as PNG alone, and one that asks every format by the file's content.
void AsPng(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}
bool OnlyPng(const QString& file) {
    return file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

} // namespace

QImage ReadPicture(const QString& file) {
    QImageReader png(file);
    AsPng(png);
    QImage picture = png.read();
    if (!picture.isNull() || OnlyPng(file))
        return picture;
    QImageReader any(file);
    any.setDecideFormatFromContent(true);
    return any.read();
}

bool CanReadPicture(const QString& file) {
    QImageReader png(file);
    AsPng(png);
    if (png.canRead())
        return true;
    if (OnlyPng(file))
        return false;
    QImageReader any(file);
    any.setDecideFormatFromContent(true);
    return any.canRead();
}

QImage LoadPicture(const QString& file, qreal devicePixelRatio) {
    for (int scale = PictureScale(devicePixelRatio); scale >= 1; scale /= 2) {
        QImage picture = ReadPicture(PictureFileAt(file, scale));
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(scale); // also when "@2x" in the name did not already set it
            return picture;
        }
    }
    return {};
}

QPixmap LoadPixmap(const QString& file, qreal devicePixelRatio) {
    return QPixmap::fromImage(LoadPicture(file, devicePixelRatio));
}

} // namespace varnok
