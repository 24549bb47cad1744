#pragma once
// The colours the screens share: the table's green cloth (the table, the results screen, the history
// window), the amounts' yellow digits on black, and the light grey of the frames' grooves and the
// grid lines. One place, so that a screen cannot drift from the others.

#include <QColor>

namespace varnok::colours {

inline constexpr QColor kTableGreen(15, 164, 45);
inline constexpr QColor kAmountYellow(255, 255, 0);
inline constexpr QColor kGroove(192, 192, 192);

} // namespace varnok::colours
