/*
 * Gives the screens their font: the screen family gets three substitute families, and ScreenFont
 * turns a point size into a pixel size.
 */
#include "records/JapaneseFont.h"

#include <QStringList>

#include <cmath>

namespace varnok {
namespace {

const QString kScreenFamily = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace

void InstallJapaneseFont() {
    const QStringList wanted{QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                             QStringLiteral("Noto Sans CJK JP")};
    // The substitutes are replaced only when they differ, so the call ScreenFont makes each time
    // leaves them as they are.
    if (QFont::substitutes(kScreenFamily) != wanted)
        QFont::insertSubstitutions(kScreenFamily, wanted);
}

QFont ScreenFont(double points, bool bold) {
    InstallJapaneseFont();
    QFont font(kScreenFamily);
    // This uses 96 pixels per inch, so 10.5 points gives 14 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace varnok
