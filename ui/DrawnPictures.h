#pragma once
// Pictures drawn at run time at the device pixels they take, for the sizes the 1x and 2x files do not
// serve (a zoom of 1.5, a desktop at 1.25). The art is drawn by our own code; whoever knows how to draw
// a picture (the table, for the cards) hands the drawer in, keyed by the picture's 1x file name. The
// drawing runs on a worker thread; until it is ready the screens show the nearest file resampled.
// The drawings of the current and the previous pixel scale are kept, so that a step back is at once
// sharp; older ones go, and so do those asked for longest ago once all take more than 32 MB.

#include <QImage>
#include <QString>

#include <functional>

class QObject;

namespace varnok {

// Draws the picture of `file` at `pixelScale` times its 1x size, or returns a null image for a
// picture it does not draw. Called on a worker thread.
using PictureDrawer = std::function<QImage(const QString& file, double pixelScale)>;
void AddPictureDrawer(PictureDrawer drawer);

// Whether `pixelScale` is served by the files (1 or 2): nothing to draw.
bool FilesServe(double pixelScale);

// The picture of `file` drawn at `pixelScale`: ready, or null while a worker draws it (started
// now unless already under way); then `ready` is called on `receiver`'s thread, unless `receiver`
// is gone. Null at once, and nothing started, when no drawer draws `file`.
QImage DrawnPicture(const QString& file, double pixelScale, QObject* receiver, std::function<void()> ready);

// Forgets the drawings of `file` at every scale: a window that closes lets its pictures go.
void ForgetDrawnPicture(const QString& file);

// Waits until every drawing started has finished; forgets every drawing kept (tests and benchmarks).
void WaitForDrawnPictures();
void ForgetDrawnPictures();

} // namespace varnok
