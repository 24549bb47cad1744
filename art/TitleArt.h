#pragma once
// The title screen's picture, the balloon pointers and the window icon.

#include <QImage>

namespace varnok::art {

// 395 x 280: the name of the game and the three opponents; the middle (menu) and the bottom middle
// (rank) are kept dark for light text.
QImage RenderTitle();

// 16 x 12, transparent around a white tail pointing right (the table's speech balloon).
QImage RenderTablePointer();
// 10 x 12, transparent around a white tail pointing down; `which` 0 leans right, 1 leans left.
QImage RenderTitlePointer(int which);

// The window icon, `size` 32 or 16.
QImage RenderIcon(int size);

} // namespace varnok::art
