/*
 * Builds the screens' font under a family name mapped to installed Japanese fonts, and holds one
 * pending font-configuration wait for AwaitFontReading.
 */
#include "ui/JapaneseFont.h"

#include <QStringList>

#include <cmath>
#include <utility>

namespace varnok {
namespace {

const QString kScreenFamily = QStringLiteral("ＭＳ Ｐゴシック");

std::function<void()>& FontReading() {
    static std::function<void()> await;
    return await;
}

} // namespace

// Qt skips substitutes that are already listed, so calling this again changes nothing.
void InstallJapaneseFont() {
    QFont::insertSubstitutions(kScreenFamily, {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                               QStringLiteral("Noto Sans CJK JP")});
}

void SetFontReadingUnderway(std::function<void()> await) {
    FontReading() = std::move(await);
}

void AwaitFontReading() {
    // The slot is emptied before the call, so only the first AwaitFontReading runs the wait.
    if (const std::function<void()> await = std::exchange(FontReading(), nullptr))
        await();
}

QFont ScreenFont(double points, bool bold) {
    InstallJapaneseFont();
    QFont font(kScreenFamily);
    // Points at 96 dpi become pixels, rounded: 9 points gives 12 pixels, 10.5 gives 14.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace varnok
