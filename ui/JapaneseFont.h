#pragma once
// The screens ask for "ＭＳ Ｐゴシック"; no Linux font answers to that name, so it is mapped to a
// proportional Japanese Gothic that the README's commands install.

#include <QFont>

namespace varnok {

// Maps the screens' font name to IPAPGothic, then VL PGothic, then Noto Sans CJK JP. Safe to call
// more than once; needs the QApplication to exist.
void InstallJapaneseFont();

// The screens' font at a size given in points of a 96-dots-per-inch screen, so that a text takes
// the same pixels whatever the display reports: the screens are laid out in fixed pixels. Installs
// the mapping itself, so no screen depends on main() having done it.
QFont ScreenFont(double points, bool bold);

} // namespace varnok
