// The compositor on small made-up pictures, where every expected pixel is known.

#include "art/PortraitLooks.h"
#include "portrait/PortraitCompositor.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ostream>

namespace varnok {
namespace {

QRgb Background(const PortraitLook& who) {
    return qRgb(who.background.r, who.background.g, who.background.b);
}

// A portrait file: white figure half and white mask, with one figure block under a black mask block.
// The block has fewer than 256 colours, so that every picture format holds it exactly.
QImage FileWithBlock(const QRect& block) {
    QImage file(500, 300, QImage::Format_RGB32);
    file.fill(Qt::white);
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) {
            file.setPixel(x, y, qRgb(x / 10 * 20, y / 10 * 15, 90));
            file.setPixel(250 + x, y, qRgb(0, 0, 0));
        }
    return file;
}

// A strip whose every pixel tells where it came from: red and green the column, blue the row.
QImage CodedStrip(int width, int height) {
    QImage strip(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            strip.setPixel(x, y, qRgb(x & 0xff, x >> 8, y));
    return strip;
}

// A missing portrait file must leave the plain background, with no eye or mouth pasted on it.
TEST(Compositor, MissingFileGivesThePlainBackground) {
    const PortraitLook& who = kPortraits[1];
    const QImage face = ComposePortrait(QImage(), who, CodedStrip(500, 70), CodedStrip(140, 25), 2, 3);
    ASSERT_EQ(face.size(), QSize(250, 300));
    EXPECT_EQ(face.format(), QImage::Format_RGB32);
    QImage plain(250, 300, QImage::Format_RGB32);
    plain.fill(Background(who));
    EXPECT_EQ(face, plain);
}

// The mask and XOR steps must show the background exactly around a figure drawn on pure white, and the
// figure's own pixels unchanged under the black mask, whatever picture format the file was loaded in.
TEST(Compositor, FigureOnWhiteShowsOnTheBackground) {
    const QRect block(40, 60, 120, 150);
    const QImage rgb = FileWithBlock(block);
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        SCOPED_TRACE(format);
        const QImage file = rgb.convertToFormat(format);
        for (const PortraitLook& who : kPortraits) {
            const QImage figure = ComposeFigure(file, who.background);
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 250; ++x) {
                    const QRgb expected =
                        block.contains(x, y) ? file.pixel(x, y) | 0xff000000 : Background(who);
                    ASSERT_EQ(figure.pixel(x, y), expected) << x << "," << y;
                }
        }
    }
}

// Where the mask is white but the figure is not, the game shows figure XOR inverted background; drawing
// the figure over the background instead would hide a file whose figure has a stray fringe.
TEST(Compositor, NonWhiteFigureOutsideTheMaskIsXoredWithTheInvertedBackground) {
    QImage file(500, 300, QImage::Format_RGB32);
    file.fill(Qt::white);
    const QRgb stray = qRgb(10, 200, 77);
    file.setPixel(30, 40, stray);
    const PortraitLook& who = kPortraits[0];
    const QImage figure = ComposeFigure(file, who.background);
    const QRgb invertedBackground = ~Background(who) & 0xffffff;
    EXPECT_EQ(figure.pixel(30, 40), 0xff000000 | ((stray ^ invertedBackground) & 0xffffff));
    EXPECT_EQ(figure.pixel(31, 40), Background(who));
}

struct PasteCase {
    int opponent, eye, mouth;
    int eyeFromX, mouthFromX; // -1: that frame is not pasted
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << "opponent " << c.opponent << ", eye " << c.eye << ", mouth " << c.mouth;
}

class CompositorPaste : public ::testing::TestWithParam<PasteCase> {};

// Frame n must come from x = (n - 1) x frame width of the strip and land exactly on the opponent's spot,
// as a plain copy; a frame number outside 1..4 must paste nothing rather than read outside the strip.
TEST_P(CompositorPaste, CopiesTheFrameOntoItsSpot) {
    const PasteCase c = GetParam();
    const PortraitLook& who = kPortraits[c.opponent];
    QImage file(500, 300, QImage::Format_RGB32);
    file.fill(Qt::white);
    const QImage eyes = CodedStrip(who.eyes.width * 4, who.eyes.height);
    const QImage mouth = CodedStrip(who.mouth.width * 4, who.mouth.height);
    const QImage face = ComposePortrait(file, who, eyes, mouth, c.eye, c.mouth);

    QImage expected(250, 300, QImage::Format_RGB32);
    expected.fill(Background(who));
    for (const auto& [spot, strip, fromX] :
         {std::tuple{who.eyes, eyes, c.eyeFromX}, std::tuple{who.mouth, mouth, c.mouthFromX}})
        if (fromX >= 0)
            for (int y = 0; y < spot.height; ++y)
                for (int x = 0; x < spot.width; ++x)
                    expected.setPixel(spot.x + x, spot.y + y, strip.pixel(fromX + x, y));
    EXPECT_EQ(face, expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, CompositorPaste,
                         ::testing::Values(PasteCase{0, 1, 1, 0, 0}, PasteCase{1, 4, 4, 375, 105},
                                           PasteCase{2, 2, 3, 112, 64}, PasteCase{0, 3, 2, 230, 32},
                                           PasteCase{1, 0, 5, -1, -1}));

} // namespace
} // namespace varnok
