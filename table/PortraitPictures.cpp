/*
 * Reads an opponent's portrait, eye strip and mouth strip at one scale, trying the scale
 * PictureScale picks for the device pixel ratio when it is above 1, and otherwise using scale 1.
 */
#include "table/PortraitPictures.h"

#include "table/GameFiles.h"
#include "ui/ScaledPicture.h"

namespace varnok {

PortraitPictures LoadPortraitPictures(const QString& programFolder, int opponent, qreal devicePixelRatio) {
    const auto at = [&](int scale) {
        return PortraitPictures{
            ReadPicture(PictureFileAt(PortraitFile(programFolder, opponent), scale)),
            ReadPicture(PictureFileAt(QStringLiteral(":/art/eyes%1.png").arg(opponent), scale)),
            ReadPicture(PictureFileAt(QStringLiteral(":/art/mouth%1.png").arg(opponent), scale)), scale};
    };
    if (const int scale = PictureScale(devicePixelRatio); scale > 1) {
        PortraitPictures sharp = at(scale);
        // If any one of the three sharp pictures is null, the whole set falls back to scale 1, so
        // the frames are never cut at mixed scales.
        if (!sharp.file.isNull() && !sharp.eyes.isNull() && !sharp.mouth.isNull())
            return sharp;
    }
    return at(1);
}

} // namespace varnok
