#pragma once
// The screens ask for "ＭＳ Ｐゴシック"; no Linux font answers to that name, so it is mapped to a
// proportional Japanese Gothic that the README's commands install.

#include <QFont>

#include <functional>

namespace varnok {

// Maps the screens' font name to IPAPGothic, then VL PGothic, then Noto Sans CJK JP. Safe to call
// more than once; needs the QApplication to exist.
void InstallJapaneseFont();

// The screens' font at a size given in points of a 96-dots-per-inch screen, so that a text takes
// the same pixels whatever the display reports: the screens are laid out in fixed pixels. Installs
// the mapping itself, so no screen depends on main() having done it.
QFont ScreenFont(double points, bool bold);

// The program may read the font configuration on a thread of its own while the first screen is built
// (app/FontHeadStart). The first text measured waits for that reading rather than starting a second
// one beside it, which fontconfig would make and then throw away. `await` returns once the reading is
// done; it is called at most once, by the first AwaitFontReading(), on the screens' thread.
void SetFontReadingUnderway(std::function<void()> await);
void AwaitFontReading();

} // namespace varnok
