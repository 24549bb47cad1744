#pragma once
// Every picture of the game comes at the size the screens lay it out at, and drawn at twice that size
// beside it as <name>@2x.<ext> for screens with a device pixel ratio above 1. A screen picks the one
// for its current ratio each time it shows a picture; the picture keeps its layout size either way.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace varnok {

// 2 on a screen whose device pixel ratio is above 1, else 1: the art comes at these two sizes only.
int PictureScale(qreal devicePixelRatio);

// "Dat/13_4.dat" at scale 2 is "Dat/13_4@2x.dat"; scale 1 keeps the name.
QString PictureFileAt(const QString& file, int scale);

// The picture in `file`, and whether a picture can be read from it. Every picture of ours is PNG,
// and is tried as PNG first: asking the image plug-ins first would load each of them, and the
// libraries behind them, with the first picture the program reads. A file that is no PNG is then
// recognised by its content (a picture in Dat/ may be in another format), except one named .png.
QImage ReadPicture(const QString& file);
bool CanReadPicture(const QString& file);

// The picture for a screen of the given ratio, with its device pixel ratio set to the scale it was
// drawn at; the 1x file when the 2x one is missing or unreadable; null when the 1x one is too.
QImage LoadPicture(const QString& file, qreal devicePixelRatio);
QPixmap LoadPixmap(const QString& file, qreal devicePixelRatio);

} // namespace varnok
