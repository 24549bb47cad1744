// The title screen on two screens, one at pixel ratio 1 and one at 2 (the offscreen platform configured
// with tests/support/two_screens.json).

#include "title/TitleWindow.h"

#include "ui/JapaneseFont.h"
#include "ui/ScaledPicture.h"

#include "tests/support/JapaneseFontEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace varnok {
namespace {

QImage Raw(const QImage& image) {
    QImage raw = image.convertToFormat(QImage::Format_RGB32);
    raw.setDevicePixelRatio(1);
    return raw;
}

QScreen* ScreenAt(int ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// Guards against the title picture or its balloon pointers scaled up from 1x on a HiDPI screen, and
// against pictures that stay at the first screen's ratio when the window moves.
TEST(TitleOnTwoScreens, PictureAndPointersFollowTheScreenRatio) {
    ASSERT_NE(ScreenAt(2), nullptr) << "run with tests/support/two_screens.json";
    ClockRandom random(1);
    Game game(random);
    TitleWindow title(game, [] {});
    title.show();
    for (const int ratio : {1, 2, 1}) {
        SCOPED_TRACE(testing::Message() << "screen ratio " << ratio);
        title.windowHandle()->setScreen(ScreenAt(ratio));
        QApplication::processEvents();
        ASSERT_EQ(title.devicePixelRatioF(), ratio);
        const QImage picture = Raw(QImage(PictureFileAt(QStringLiteral(":/art/title.png"), ratio)));
        const QImage shown = Raw(title.grab().toImage());
        ASSERT_EQ(shown.size(), QSize(395, 280) * ratio);
        // The bare picture above the balloons and the items: the top-left corner with the name.
        const QRect bare(0, 0, 150 * ratio, 70 * ratio);
        EXPECT_TRUE(shown.copy(bare) == picture.copy(bare));
        for (const char* name : {"img_Msg(0)", "img_Msg(1)"}) {
            const QPixmap pointer = title.findChild<QLabel*>(QLatin1String(name))->pixmap();
            EXPECT_EQ(pointer.devicePixelRatio(), ratio) << name;
            EXPECT_EQ(pointer.deviceIndependentSize(), QSizeF(10, 12)) << name;
        }
    }
}

} // namespace
} // namespace varnok

const auto* const kJapaneseFont = ::testing::AddGlobalTestEnvironment(new varnok::JapaneseFontEnvironment);
