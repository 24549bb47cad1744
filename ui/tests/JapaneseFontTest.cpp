// The screens' font: a real Japanese face at the pixel sizes the screens were drawn for.
#include "ui/JapaneseFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

// Guards against the screens' font name falling back to a face without Japanese (boxes for text),
// or sizes that follow the display's resolution instead of the fixed pixel layout.
TEST(JapaneseFont, ScreenFontIsAJapaneseGothicAtTheDrawnPixelSize) {
    struct Case {
        double points;
        int pixels;
    };
    for (const Case c : {Case{8.25, 11}, Case{9.75, 13}, Case{12, 16}, Case{14.25, 19}, Case{18, 24}}) {
        for (const bool bold : {false, true}) {
            const QFont font = varnok::ScreenFont(c.points, bold);
            EXPECT_EQ(font.pixelSize(), c.pixels) << c.points;
            EXPECT_EQ(font.bold(), bold);
            const QString family = QFontInfo(font).family();
            EXPECT_TRUE(QStringList({"IPAPGothic", "VL PGothic", "Noto Sans CJK JP"}).contains(family))
                << family.toStdString();
            const QFontMetrics metrics(font);
            for (const char32_t c32 : {U'勝', U'ミ', U'役', U'＋'})
                EXPECT_TRUE(metrics.inFontUcs4(c32)) << static_cast<unsigned>(c32);
        }
    }
}

// Guards against the mapping piling up entries (or being lost) when installed more than once.
TEST(JapaneseFont, InstallingTwiceKeepsOneMapping) {
    varnok::InstallJapaneseFont();
    varnok::InstallJapaneseFont();
    // Qt keeps family names in lower case.
    EXPECT_EQ(QFont::substitutes(QStringLiteral("ＭＳ Ｐゴシック")).join(u'|').toLower(),
              QStringLiteral("ipapgothic|vl pgothic|noto sans cjk jp"));
}
