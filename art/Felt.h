#pragma once
// The colour of the table's felt. The art paints it around the rounded corners of every card, so it
// lives here, below the screens; the screens' palette (ui/Palette.h) takes it from this header.

#include <QColor>

namespace varnok::art {

inline constexpr QColor kFelt(15, 164, 45);

} // namespace varnok::art
