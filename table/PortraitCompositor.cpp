#include "table/PortraitCompositor.h"

#include <QPainter>

namespace varnok {
namespace {

constexpr int kFrameCount = 4;

void PasteFrame(QPainter& painter, const QImage& strip, const FrameSpot& spot, int frame) {
    if (strip.isNull() || frame < 1 || frame > kFrameCount)
        return;
    painter.drawImage(QPoint(spot.x, spot.y), strip,
                      QRect((frame - 1) * spot.width, 0, spot.width, spot.height));
}

} // namespace

QImage ComposeFigure(const QImage& portraitFile, Rgb background) {
    QImage work(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
    work.fill(QColor(background.r, background.g, background.b));
    if (portraitFile.isNull())
        return work;

    // The raster operations work on raw 32-bit pixels: a file loaded with a palette or an alpha channel
    // takes part with its plain opaque colours.
    const QImage source = portraitFile.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&work);
    // The mask punches a black hole for the figure and inverts the background everywhere else ...
    painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter.drawImage(QPoint(0, 0), source, QRect(kPortraitWidth, 0, kPortraitWidth, kPortraitHeight));
    // ... so that XOR with the figure shows it in the hole, and white XOR the inverted background gives
    // the background back around it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(QPoint(0, 0), source, QRect(0, 0, kPortraitWidth, kPortraitHeight));
    return work;
}

QImage ComposePortrait(const QImage& portraitFile, const OpponentProfile& who, const QImage& eyeStrip,
                       const QImage& mouthStrip, int eye, int mouth) {
    QImage work = ComposeFigure(portraitFile, who.background);
    if (portraitFile.isNull())
        return work;

    QPainter painter(&work);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    PasteFrame(painter, eyeStrip.convertToFormat(QImage::Format_RGB32), who.eyes, eye);
    PasteFrame(painter, mouthStrip.convertToFormat(QImage::Format_RGB32), who.mouth, mouth);
    return work;
}

} // namespace varnok
