// At a zoom the 1x and 2x files do not serve, a card and a portrait are drawn at the pixels they take
// by the art's own code, not scaled: the card is the art's own drawing at that size, and each has
// more edge energy than the 1x picture scaled up to the same pixels.
#include "TableScreen.h"

#include "art/CardArt.h"
#include "art/PortraitLooks.h"
#include "portrait/PortraitCompositor.h"
#include "table/GameFiles.h"
#include "table/PortraitPictures.h"
#include "ui/DrawnPictures.h"
#include "ui/ScaledPicture.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <QCoreApplication>

namespace varnok {
namespace {

// The mean of the absolute differences between neighbouring pixels' grey: a blurred picture has less.
double EdgeEnergy(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const uchar* below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x)
            sum += std::abs(row[x] - row[x + 1]) + std::abs(row[x] - below[x]);
    }
    return sum / (grey.width() * grey.height());
}

QImage Raw(const QImage& image) {
    QImage raw = image.convertToFormat(QImage::Format_RGB32);
    raw.setDevicePixelRatio(1);
    return raw;
}

using SharpZoom = TableScreen;

// Guards cards and faces shown soft at a zoom: at 1.5x and 2.5x, once the worker has drawn them, the
// card on the table is the art's drawing at that size, and card and portrait are sharper than the
// 1x files scaled up.
TEST_F(SharpZoom, CardAndPortraitDrawnAtTheirPixels) {
    dismisser.stop();
    game.state.CardRank[kPlayerSide][0] = 12;
    game.state.CardSuit[kPlayerSide][0] = 2;
    for (const double step : {1.5, 2.5}) {
        Zoom::Instance().Set(step);
        QCoreApplication::processEvents();
        window->ShowCard(Side::Player, false);
        window->ShowFace(0, Face(2, 3));
        WaitForDrawnPictures();
        QCoreApplication::processEvents(); // the drawings are handed over on the screens' thread

        const QImage card = Raw(Find<QLabel>("img_Card2(0)")->pixmap().toImage());
        ASSERT_EQ(card.size(), QSize(ZoomedLength(100, step), ZoomedLength(140, step))) << step;
        EXPECT_EQ(card, Raw(art::RenderCardFace(12, art::Suit::Hearts, step))) << step;
        const QImage cardUp = Raw(ReadPicture(CardFaceFile(DatFolder(), 12, 2)))
                                  .scaled(card.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(EdgeEnergy(card), EdgeEnergy(cardUp) * 1.1) << step;

        const QImage face = Raw(Find<QLabel>("pic_Main")->pixmap().toImage());
        ASSERT_EQ(face.size(), QSize(ZoomedLength(250, step), ZoomedLength(300, step))) << step;
        const PortraitPictures files = LoadPortraitPictures(DatFolder(), 0, 1.0);
        const QImage faceUp =
            Raw(ComposePortrait(files.file, kPortraits[0], files.eyes, files.mouth, 2, 3, 1))
                .scaled(face.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(EdgeEnergy(face), EdgeEnergy(faceUp) * 1.1) << step;
    }
    Zoom::Instance().Set(1.0);
}

} // namespace
} // namespace varnok
