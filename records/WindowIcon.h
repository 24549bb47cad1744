#pragma once
// The game's icon on a window of ours, when the art is built into the program.

class QWidget;

namespace varnok {

void SetWindowIcon(QWidget* window);

} // namespace varnok
