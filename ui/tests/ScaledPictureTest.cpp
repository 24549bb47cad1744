// Pictures at 1x and 2x: the name of the 2x file, and which file a screen of a given ratio gets.
#include "ui/ScaledPicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <QSet>

#include <cstdlib>
#include <functional>

namespace varnok {
namespace {

// Guards against a 2x name that the build did not write (suffix after the extension, a dot in a folder
// taken for the extension's).
TEST(ScaledPicture, TwiceTheSizeSitsBesideAsNameAt2x) {
    struct Case {
        const char* file;
        int scale;
        const char* expected;
    };
    for (const Case& c : {Case{"/game/Dat/13_4.dat", 2, "/game/Dat/13_4@2x.dat"},
                          Case{":/art/eyes0.png", 2, ":/art/eyes0@2x.png"},
                          Case{"/opt/v.1/Dat/card", 2, "/opt/v.1/Dat/card@2x"},
                          Case{"/game/Dat/13_4.dat", 1, "/game/Dat/13_4.dat"}})
        EXPECT_EQ(PictureFileAt(QLatin1String(c.file), c.scale).toStdString(), c.expected);
}

// Guards the choice of file and the ratio the picture carries: a 2x picture shown without ratio 2
// stands twice as large on the screen, and a missing or damaged 2x file must not leave it empty.
TEST(ScaledPicture, ScreenRatioPicksTheFileAndAMissingTwinFallsBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("card.dat"));
    const QString sharp = PictureFileAt(file, 2);
    QImage plain(10, 14, QImage::Format_RGB32);
    plain.fill(Qt::red);
    ASSERT_TRUE(plain.save(file, "PNG"));
    const auto writeSharp = [&] {
        QImage image(20, 28, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image.save(sharp, "PNG");
    };
    struct Case {
        const char* what;
        qreal screenRatio;
        std::function<bool()> prepare;
        int expectedScale; // 0: no picture
    };
    const auto damage = [&] {
        QFile out(sharp);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write("no picture") > 0;
    };
    const Case cases[] = {
        {"1x screen", 1.0, writeSharp, 1},
        {"2x screen", 2.0, writeSharp, 2},
        {"fractional ratio takes the sharper art", 1.25, writeSharp, 2},
        {"2x file missing", 2.0, [&] { return QFile::remove(sharp); }, 1},
        {"2x file damaged", 2.0, damage, 1},
        {"both missing", 2.0, [&] { return QFile::remove(sharp) && QFile::remove(file); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.prepare());
        const QImage image = LoadPicture(file, c.screenRatio);
        const QPixmap pixmap = LoadPixmap(file, c.screenRatio);
        if (c.expectedScale == 0) {
            EXPECT_TRUE(image.isNull());
            EXPECT_TRUE(pixmap.isNull());
            continue;
        }
        EXPECT_EQ(image.size(), QSize(10, 14) * c.expectedScale);
        EXPECT_EQ(image.devicePixelRatio(), c.expectedScale);
        EXPECT_EQ(image.pixelColor(0, 0), c.expectedScale == 2 ? QColor(Qt::blue) : QColor(Qt::red));
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(10, 14)) << "the layout size stays";
    }
}

// How many image plug-ins this process has loaded, from its own memory map.
int LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QString> plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins.insert(QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1)));
    return static_cast<int>(plugins.size());
}

// Guards the first paint and the table against loading every image plug-in (and the libraries behind
// them) to read pictures that are PNG; a picture in Dat/ in another format is still known by its
// content, whatever its name says.
TEST(ReadPicture, PngsLoadNoPluginAndOtherFormatsAreReadByContent) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pngDat = dir.filePath(QStringLiteral("13_4.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/art/icon16.png"), pngDat)); // no image code runs before
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: nothing read before
    EXPECT_EXIT(
        {
            const bool read = !ReadPicture(QStringLiteral(":/art/title.png")).isNull() &&
                              !ReadPicture(QStringLiteral(":/art/pointer_title0@2x.png")).isNull() &&
                              ReadPicture(pngDat).size() == QSize(16, 16) && CanReadPicture(pngDat);
            std::exit(read && LoadedImagePlugins() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");

    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString bmpDat = dir.filePath(QStringLiteral("1_1.dat"));
    ASSERT_TRUE(picture.save(bmpDat, "BMP"));
    EXPECT_EQ(ReadPicture(bmpDat).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(CanReadPicture(bmpDat));
    const QString misnamed = dir.filePath(QStringLiteral("card.png"));
    ASSERT_TRUE(QFile::copy(bmpDat, misnamed));
    EXPECT_TRUE(ReadPicture(misnamed).isNull()) << "a .png of ours that is no PNG is damaged";
    EXPECT_FALSE(CanReadPicture(misnamed));
    EXPECT_FALSE(CanReadPicture(dir.filePath(QStringLiteral("gone.dat"))));
}

} // namespace
} // namespace varnok
