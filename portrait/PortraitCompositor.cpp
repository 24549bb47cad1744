#include "portrait/PortraitCompositor.h"

#include <QPainter>

namespace varnok {
namespace {

constexpr int kFrameCount = 4;

// The raster operations work on raw 32-bit pixels: a picture loaded with a palette or an alpha channel
// takes part with its plain opaque colours, and one loaded from an @2x file with its pixels one for one
// (a painter would otherwise draw it at half its size).
QImage RawPixels(const QImage& picture) {
    QImage raw = picture.convertToFormat(QImage::Format_RGB32);
    raw.setDevicePixelRatio(1);
    return raw;
}

void PasteFrame(QPainter& painter, const QImage& strip, const FrameSpot& spot, int frame, int scale) {
    if (strip.isNull() || frame < 1 || frame > kFrameCount)
        return;
    const int width = spot.width * scale;
    painter.drawImage(QPoint(spot.x * scale, spot.y * scale), strip,
                      QRect((frame - 1) * width, 0, width, spot.height * scale));
}

} // namespace

QImage ComposeFigure(const QImage& portraitFile, Rgb background, int scale) {
    const int width = kPortraitWidth * scale;
    const int height = kPortraitHeight * scale;
    QImage work(width, height, QImage::Format_RGB32);
    work.fill(QColor(background.r, background.g, background.b));
    if (portraitFile.isNull())
        return work;

    const QImage source = RawPixels(portraitFile);
    QPainter painter(&work);
    // The mask punches a black hole for the figure and inverts the background everywhere else ...
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.drawImage(QPoint(0, 0), source, QRect(width, 0, width, height));
    // ... so that XOR with the figure shows it in the hole, and white XOR the inverted background gives
    // the background back around it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(QPoint(0, 0), source, QRect(0, 0, width, height));
    return work;
}

QImage ComposePortrait(const QImage& portraitFile, const PortraitLook& who, const QImage& eyeStrip,
                       const QImage& mouthStrip, int eye, int mouth, int scale) {
    QImage work = ComposeFigure(portraitFile, who.background, scale);
    if (portraitFile.isNull())
        return work;

    QPainter painter(&work);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    PasteFrame(painter, RawPixels(eyeStrip), who.eyes, eye, scale);
    PasteFrame(painter, RawPixels(mouthStrip), who.mouth, mouth, scale);
    return work;
}

} // namespace varnok
