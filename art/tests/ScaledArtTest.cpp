// The 2x art as the game meets it on a HiDPI screen: every picture twice the size of its 1x twin, and
// every face the table composes from the 2x files exactly the face drawn at 2x.

#include "art/CharacterArt.h"
#include "art/PortraitLooks.h"
#include "opponents/Roster.h"
#include "portrait/PortraitCompositor.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

namespace varnok {
namespace {

QString Sharp(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

// A 2x picture the build forgot, or drew at another size than twice its 1x twin (a HiDPI screen shows
// it at half its pixel size, so it would stand out of its place).
TEST(ScaledArt, EveryPictureHasItsTwinAtTwiceTheSize) {
    QStringList files;
    for (const QString& name : QDir(QStringLiteral(VARNOK_DAT_DIR)).entryList({QStringLiteral("*.dat")}))
        if (!name.contains(QLatin1Char('@')))
            files << QStringLiteral(VARNOK_DAT_DIR "/") + name;
    for (const QString& name : QDir(QStringLiteral(":/art")).entryList())
        if (!name.contains(QLatin1Char('@')))
            files << QStringLiteral(":/art/") + name;
    ASSERT_EQ(files.size(), 53 + 3 + 12);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QImage plain(file), sharp(Sharp(file));
        ASSERT_FALSE(sharp.isNull());
        EXPECT_EQ(sharp.size(), plain.size() * 2);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << "the name alone tells Qt the ratio";
    }
}

struct Scale {
    int scale;
    const char* suffix;
};

void PrintTo(const Scale& s, std::ostream* os) {
    *os << s.scale << "x";
}

class ComposedFaces : public ::testing::TestWithParam<Scale> {};

// The table composes a face from the portrait file and two strips by raster operations on rectangles;
// at 2x the spots, frames and masks must line up exactly as at 1x, or the face shows seams, shifted
// eyes or a halo. Every one of the 3 x 16 faces must be the face drawn whole at that scale.
TEST_P(ComposedFaces, EqualTheFacesDrawnWhole) {
    const Scale s = GetParam();
    for (int who = 0; who < kOpponentCount; ++who) {
        const PortraitLook& profile = kPortraits[static_cast<std::size_t>(who)];
        const std::string_view name = profile.portraitFile;
        const QString base =
            QString::fromUtf8(name.data(), qsizetype(name.size())).section(QLatin1Char('/'), -1);
        const QString suffix = QLatin1String(s.suffix);
        // Loaded by name, as the table loads them: an @2x name gives the image a ratio of 2.
        const QImage file(QStringLiteral(VARNOK_DAT_DIR "/") + base.chopped(4) + suffix +
                          QStringLiteral(".dat"));
        const QImage eyes(QStringLiteral(":/art/eyes%1%2.png").arg(who).arg(suffix));
        const QImage mouth(QStringLiteral(":/art/mouth%1%2.png").arg(who).arg(suffix));
        ASSERT_FALSE(file.isNull());
        for (int eye = 1; eye <= 4; ++eye)
            for (int m = 1; m <= 4; ++m) {
                SCOPED_TRACE(testing::Message() << "opponent " << who << ", eye " << eye << ", mouth " << m);
                QImage drawn(kPortraitWidth * s.scale, kPortraitHeight * s.scale, QImage::Format_RGB32);
                drawn.fill(QColor(profile.background.r, profile.background.g, profile.background.b));
                QPainter(&drawn).drawImage(0, 0, art::RenderCharacter(who, eye, m, s.scale));
                const QImage composed = ComposePortrait(file, profile, eyes, mouth, eye, m, s.scale);
                ASSERT_EQ(composed.size(), drawn.size());
                EXPECT_TRUE(composed == drawn);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ComposedFaces, ::testing::Values(Scale{1, ""}, Scale{2, "@2x"}),
                         [](const auto& test) { return std::to_string(test.param.scale) + "x"; });

} // namespace
} // namespace varnok
