// The rendered art as the game meets it: the files in bin/Dat, the pictures built in as resources, and
// every face the table screen can compose from them.

#include "art/PortraitLooks.h"
#include "opponents/Roster.h"
#include "portrait/PortraitCompositor.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnok {
namespace {

QString DatPath(const QString& name) {
    return QStringLiteral(VARNOK_DAT_DIR "/") + name;
}

QString PortraitPath(int who) {
    const std::string_view file = kPortraits[static_cast<std::size_t>(who)].portraitFile; // "Dat/miruha.dat"
    return DatPath(QString::fromUtf8(file.data(), qsizetype(file.size())).section(QLatin1Char('/'), -1));
}

struct ExpectedFile {
    QString path;
    int width, height;
};

std::vector<ExpectedFile> AllFiles() {
    std::vector<ExpectedFile> files{{DatPath(QStringLiteral("card.dat")), 100, 140}};
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            files.push_back({DatPath(QStringLiteral("%1_%2.dat").arg(rank).arg(suit)), 100, 140});
    for (int who = 0; who < kOpponentCount; ++who)
        files.push_back({PortraitPath(who), 500, 300});
    files.insert(files.end(), {
                                  {QStringLiteral(":/art/eyes0.png"), 460, 65},
                                  {QStringLiteral(":/art/eyes1.png"), 500, 70},
                                  {QStringLiteral(":/art/eyes2.png"), 448, 52},
                                  {QStringLiteral(":/art/mouth0.png"), 128, 22},
                                  {QStringLiteral(":/art/mouth1.png"), 140, 25},
                                  {QStringLiteral(":/art/mouth2.png"), 128, 20},
                                  {QStringLiteral(":/art/pointer_table.png"), 16, 12},
                                  {QStringLiteral(":/art/pointer_title0.png"), 10, 12},
                                  {QStringLiteral(":/art/pointer_title1.png"), 10, 12},
                                  {QStringLiteral(":/art/title.png"), 395, 280},
                                  {QStringLiteral(":/art/icon32.png"), 32, 32},
                                  {QStringLiteral(":/art/icon16.png"), 16, 16},
                              });
    return files;
}

// A picture the build forgot, misnamed or drew at the wrong size (the game shows pictures at their own
// size, and the compositor cuts frames by fixed offsets).
TEST(RenderedArt, EveryFileIsThereAtItsSize) {
    const std::vector<ExpectedFile> files = AllFiles();
    EXPECT_EQ(files.size(), 53u + 3u + 12u);
    for (const ExpectedFile& f : files) {
        SCOPED_TRACE(f.path.toStdString());
        const QImage image(f.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), f.width);
        EXPECT_EQ(image.height(), f.height);
    }
}

// The game must tell every card apart: two card files with the same pixels would be a drawing that
// ignored its rank or suit.
TEST(RenderedArt, EveryCardLooksDifferent) {
    std::vector<QImage> cards{QImage(DatPath(QStringLiteral("card.dat")))};
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            cards.emplace_back(DatPath(QStringLiteral("%1_%2.dat").arg(rank).arg(suit)));
    for (std::size_t a = 0; a < cards.size(); ++a)
        for (std::size_t b = a + 1; b < cards.size(); ++b)
            EXPECT_NE(cards[a].convertToFormat(QImage::Format_RGB32),
                      cards[b].convertToFormat(QImage::Format_RGB32))
                << "cards " << a << " and " << b;
}

class OpponentArt : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        file = QImage(PortraitPath(who()));
        eyes = QImage(QStringLiteral(":/art/eyes%1.png").arg(who()));
        mouth = QImage(QStringLiteral(":/art/mouth%1.png").arg(who()));
        ASSERT_FALSE(file.isNull());
        ASSERT_FALSE(eyes.isNull());
        ASSERT_FALSE(mouth.isNull());
        figure = ComposeFigure(file, profile().background);
    }
    int who() const { return GetParam(); }
    const PortraitLook& profile() const { return kPortraits[static_cast<std::size_t>(who())]; }

    QImage file, eyes, mouth, figure;
};

QRect Rect(const FrameSpot& s) {
    return {s.x, s.y, s.width, s.height};
}

// Pixels on the edge of `r` where a and b differ.
int RingDifferences(const QImage& a, const QImage& b, const QRect& r) {
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool edge = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
            count += edge && a.pixel(x, y) != b.pixel(x, y);
        }
    return count;
}

// The resting face (1, 1) must be the very figure of the portrait file: otherwise the face jumps when
// the table screen first shows the opponent.
TEST_P(OpponentArt, FirstFramesGiveTheFigureItself) {
    EXPECT_EQ(ComposePortrait(file, profile(), eyes, mouth, 1, 1), figure);
}

// A frame that carries other pixels than the figure at its edge shows as a seam around the eyes or the
// mouth, for some eye and mouth pair.
TEST_P(OpponentArt, NoFramePairShowsASeam) {
    for (int eye = 1; eye <= 4; ++eye)
        for (int m = 1; m <= 4; ++m) {
            SCOPED_TRACE(testing::Message() << "eye " << eye << ", mouth " << m);
            const QImage face = ComposePortrait(file, profile(), eyes, mouth, eye, m);
            EXPECT_EQ(RingDifferences(face, figure, Rect(profile().eyes)), 0);
            EXPECT_EQ(RingDifferences(face, figure, Rect(profile().mouth)), 0);
        }
}

// Four identical frames would leave the opponent without expressions.
TEST_P(OpponentArt, FramesOfAStripDiffer) {
    for (const auto& [strip, spot] : {std::pair{eyes, profile().eyes}, std::pair{mouth, profile().mouth}})
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(strip.copy(a * spot.width, 0, spot.width, spot.height),
                          strip.copy(b * spot.width, 0, spot.width, spot.height))
                    << "frames " << a + 1 << " and " << b + 1;
}

// The raster operations turn a mask that is not pure black or white, or a non-white figure pixel
// outside the mask, into stray colours around the figure.
TEST_P(OpponentArt, MaskIsBlackOrWhiteAndTheFigureIsWhiteOutsideIt) {
    const QImage rgb = file.convertToFormat(QImage::Format_RGB32);
    int grey = 0, stray = 0;
    for (int y = 0; y < kPortraitHeight; ++y)
        for (int x = 0; x < kPortraitWidth; ++x) {
            const QRgb m = rgb.pixel(kPortraitWidth + x, y) & 0xffffff;
            grey += m != 0 && m != 0xffffff;
            stray += m == 0xffffff && (rgb.pixel(x, y) & 0xffffff) != 0xffffff;
        }
    EXPECT_EQ(grey, 0);
    EXPECT_EQ(stray, 0);
}

// A figure that does not stand out from its background (an empty mask, or one covering everything)
// would be a broken portrait: the figure fills part of the picture, and the corners show the colour.
TEST_P(OpponentArt, FigureStandsOnItsBackground) {
    const Rgb bg = profile().background;
    const QRgb background = qRgb(bg.r, bg.g, bg.b);
    int covered = 0;
    for (int y = 0; y < kPortraitHeight; ++y)
        for (int x = 0; x < kPortraitWidth; ++x)
            covered += figure.pixel(x, y) != background;
    EXPECT_GT(covered, kPortraitWidth * kPortraitHeight / 3);
    EXPECT_LT(covered, kPortraitWidth * kPortraitHeight * 9 / 10);
    EXPECT_EQ(figure.pixel(0, 0), background);
    EXPECT_EQ(figure.pixel(kPortraitWidth - 1, 0), background);
}

INSTANTIATE_TEST_SUITE_P(Roster, OpponentArt, ::testing::Range(0, kOpponentCount), [](const auto& test) {
    return std::string("opponent") + std::to_string(test.param);
});

} // namespace
} // namespace varnok
