#pragma once
// The title screen's picture, the balloon pointers and the window icon.

#include <QImage>

namespace varnok::art {

// Every picture comes at the size the screens lay it out at, times `scale` (1 or 2 for the files; any
// other for a zoom the files do not serve), to the nearest pixel.

// 395 x 280: the name of the game and the three opponents; the middle (menu) and the bottom middle
// (rank) are kept dark for light text.
QImage RenderTitle(double scale = 1);

// 16 x 12, transparent around a white tail pointing right (the table's speech balloon).
QImage RenderTablePointer(double scale = 1);
// 10 x 12, transparent around a white tail pointing down; `which` 0 leans right, 1 leans left.
QImage RenderTitlePointer(int which, double scale = 1);

// The window icon, `size` 32 or 16 (the smaller one drawn bolder).
QImage RenderIcon(int size, int scale = 1);

} // namespace varnok::art
