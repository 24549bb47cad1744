// The table on two screens, one at pixel ratio 1 and one at 2 (the offscreen platform configured with
// tests/support/two_screens.json): every picture comes from the art for the ratio of the screen the window
// is on, at the same layout size, and follows the window to the other screen.

#include "art/PortraitLooks.h"
#include "portrait/PortraitCompositor.h"
#include "table/GameFiles.h"
#include "table/TableWindow.h"
#include "ui/JapaneseFont.h"
#include "ui/ScaledPicture.h"

#include "tests/support/JapaneseFontEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

namespace varnok {
namespace {

QString BinFolder() {
    return QStringLiteral(VARNOK_BIN_DIR);
}

QImage Raw(const QImage& image) {
    QImage raw = image.convertToFormat(QImage::Format_RGB32);
    raw.setDevicePixelRatio(1);
    return raw;
}

QImage RawFile(const QString& file) {
    return Raw(QImage(file));
}

struct TwoScreens : ::testing::Test {
    ClockRandom random{1};
    Game game{random};

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with tests/support/two_screens.json";
        ASSERT_EQ(Screen(2)->devicePixelRatio(), 2.0);
    }
    static QScreen* Screen(int ratio) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() == ratio)
                return screen;
        return QGuiApplication::primaryScreen();
    }
    static void MoveTo(QWidget& window, int ratio) {
        window.windowHandle()->setScreen(Screen(ratio));
        QApplication::processEvents();
        ASSERT_EQ(window.devicePixelRatioF(), ratio);
    }
    void Deal(Flag rank0, Flag suit0, Flag rank1, Flag suit1) {
        GameState& s = game.state;
        s.CardRank[kPlayerSide][0] = rank0;
        s.CardSuit[kPlayerSide][0] = suit0;
        s.CardRank[kPlayerSide][1] = rank1;
        s.CardSuit[kPlayerSide][1] = suit1;
    }
    static QLabel* Label(QWidget& window, const char* name) {
        auto* label = window.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
};

// What a label shows: its pixels one for one, and the ratio they carry.
struct Shown {
    QImage pixels;
    qreal ratio;
};
Shown ShownOn(QLabel* label) {
    const QPixmap pixmap = label->pixmap();
    return {Raw(pixmap.toImage()), pixmap.devicePixelRatio()};
}

// Guards against blurred pictures on a HiDPI screen (1x art scaled up) and against pictures that
// keep the ratio of the screen the window was first shown on: cards, card back, portrait and balloon
// pointer must follow the window to the other screen, and each must keep its size on the table.
TEST_F(TwoScreens, PicturesFollowTheWindowToAScreenWithAnotherRatio) {
    TableWindow window(game, BinFolder());
    window.show();
    Deal(13, 4, 1, 1);
    window.ShowCard(Side::Player, false);
    window.ShowCard(Side::Opponent, true);
    window.ShowFace(2, {3, 2});
    const QString dat = BinFolder() + QStringLiteral("/Dat/");
    const PortraitLook& rion = kPortraits[2];

    for (const int ratio : {1, 2, 1}) {
        SCOPED_TRACE(testing::Message() << "screen ratio " << ratio);
        MoveTo(window, ratio);
        const auto at = [&](const QString& file) { return PictureFileAt(file, ratio); };
        const Shown king = ShownOn(Label(window, "img_Card2(0)"));
        EXPECT_EQ(king.ratio, ratio);
        EXPECT_TRUE(king.pixels == RawFile(at(dat + QStringLiteral("13_4.dat"))));
        const Shown back = ShownOn(Label(window, "img_Card1(4)"));
        EXPECT_EQ(back.ratio, ratio);
        EXPECT_TRUE(back.pixels == RawFile(at(dat + QStringLiteral("card.dat"))));
        const Shown pointer = ShownOn(Label(window, "img_Msg(0)"));
        EXPECT_EQ(pointer.ratio, ratio);
        EXPECT_TRUE(pointer.pixels == RawFile(at(QStringLiteral(":/art/pointer_table.png"))));

        const Shown face = ShownOn(Label(window, "pic_Main"));
        EXPECT_EQ(face.ratio, ratio);
        const QImage expected = ComposePortrait(RawFile(at(dat + QStringLiteral("rion.dat"))), rion,
                                                RawFile(at(QStringLiteral(":/art/eyes2.png"))),
                                                RawFile(at(QStringLiteral(":/art/mouth2.png"))), 3, 2, ratio);
        EXPECT_TRUE(face.pixels == expected);

        // A card dealt on this screen comes at its ratio too, and the layout stays the 1x one.
        Deal(10, 3, 12, 2);
        window.ShowCard(Side::Player, false);
        const Shown ten = ShownOn(Label(window, "img_Card2(0)"));
        EXPECT_EQ(ten.ratio, ratio);
        EXPECT_TRUE(ten.pixels == RawFile(at(dat + QStringLiteral("10_3.dat"))));
        EXPECT_EQ(Label(window, "img_Card2(0)")->size(), QSize(100, 140));
        EXPECT_EQ(Label(window, "pic_Main")->size(), QSize(250, 300));
        Deal(13, 4, 1, 1);
        window.ShowCard(Side::Player, false);
    }
}

// Guards the fallback: a 2x file missing beside its 1x one must show the 1x picture (at its layout
// size), not an empty card or a plain portrait; the portrait then takes the 1x strips as well, since
// the frames are cut at the file's scale.
TEST_F(TwoScreens, MissingSharpFilesFallBackToThePlainOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dat")));
    const QDir source(BinFolder() + QStringLiteral("/Dat"));
    for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), dir.path() + QStringLiteral("/Dat/") + name));
    ASSERT_TRUE(QFile::remove(PictureFileAt(CardFaceFile(dir.path(), 13, 4), 2)));
    ASSERT_TRUE(QFile::remove(PictureFileAt(PortraitFile(dir.path(), 1), 2)));
    EXPECT_TRUE(MissingGameFiles(dir.path()).isEmpty()) << "the 2x files are optional";

    TableWindow window(game, dir.path());
    window.show();
    MoveTo(window, 2);
    Deal(13, 4, 1, 1);
    window.ShowCard(Side::Player, false);
    const Shown king = ShownOn(Label(window, "img_Card2(0)"));
    EXPECT_EQ(king.ratio, 1.0);
    EXPECT_TRUE(king.pixels == RawFile(CardFaceFile(dir.path(), 13, 4)));
    EXPECT_EQ(ShownOn(Label(window, "img_Card2(1)")).ratio, 2.0) << "its neighbour still comes sharp";

    window.ShowFace(1, {4, 3});
    const Shown face = ShownOn(Label(window, "pic_Main"));
    EXPECT_EQ(face.ratio, 1.0);
    EXPECT_TRUE(face.pixels == ComposePortrait(RawFile(PortraitFile(dir.path(), 1)), kPortraits[1],
                                               RawFile(QStringLiteral(":/art/eyes1.png")),
                                               RawFile(QStringLiteral(":/art/mouth1.png")), 4, 3));
    window.ShowFace(0, {4, 3});
    EXPECT_EQ(ShownOn(Label(window, "pic_Main")).ratio, 2.0) << "another opponent's 2x file is there";
}

// Guards the window icon: a HiDPI screen must get the 2x drawings at the same icon sizes.
TEST_F(TwoScreens, WindowIconCarriesTheSharpDrawings) {
    TableWindow window(game, BinFolder());
    for (const int size : {16, 32})
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(testing::Message() << size << " at ratio " << ratio);
            const QImage shown = Raw(window.windowIcon().pixmap(QSize(size, size), ratio).toImage());
            EXPECT_TRUE(shown == RawFile(PictureFileAt(QStringLiteral(":/art/icon%1.png").arg(size), ratio)));
        }
}

} // namespace
} // namespace varnok

const auto* const kJapaneseFont = ::testing::AddGlobalTestEnvironment(new varnok::JapaneseFontEnvironment);
