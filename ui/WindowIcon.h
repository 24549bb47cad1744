#pragma once
// The game's icon on a window of ours, when the art is built into the program.

class QIcon;
class QWidget;

namespace varnok {

// 16 and 32 pixels, each also drawn at twice the size for HiDPI screens; null without the art.
QIcon WindowIcon();

void SetWindowIcon(QWidget* window);

} // namespace varnok
