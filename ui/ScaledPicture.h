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

// The picture in `file`. Ours are PNG and named so, and are read as PNG at once: asking every image
// plug-in first would load each of them, and the libraries behind them, on the first picture the
// program reads. Any other file (the pictures in Dat/) is recognised by its content.
QImage ReadPicture(const QString& file);

// The picture for a screen of the given ratio, with its device pixel ratio set to the scale it was
// drawn at; the 1x file when the 2x one is missing or unreadable; null when the 1x one is too.
QImage LoadPicture(const QString& file, qreal devicePixelRatio);
QPixmap LoadPixmap(const QString& file, qreal devicePixelRatio);

} // namespace varnok
