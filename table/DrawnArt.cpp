/*
 * Draws the table's pictures from their names at a requested scale, and hands that drawer to the
 * shared picture drawing once per run. Draw tries a portrait key first, then the pointer resource,
 * then a card file name; any other name gives an empty image.
 */
#include "table/DrawnArt.h"

#include "art/CardArt.h"
#include "art/CharacterArt.h"
#include "art/PortraitLooks.h"
#include "art/TitleArt.h"
#include "ui/DrawnPictures.h"

#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace varnok {
namespace {

QImage Portrait(int opponent, int eye, int mouth, double scale) {
    const Rgb background = kPortraits[static_cast<std::size_t>(opponent)].background;
    // The portrait is 250 by 300 times the scale, rounded: at 1.5 it is 375 by 450, filled with
    // the opponent's background before the character is drawn on top.
    QImage portrait(static_cast<int>(std::lround(250 * scale)), static_cast<int>(std::lround(300 * scale)),
                    QImage::Format_RGB32);
    portrait.fill(QColor(background.r, background.g, background.b));
    QPainter(&portrait).drawImage(0, 0, art::RenderCharacter(opponent, eye, mouth, scale));
    return portrait;
}

QImage Draw(const QString& file, double scale) {
    static const QRegularExpression card(QStringLiteral(R"(/Dat/(?:(\d+)_(\d)|card)\.dat$)"));
    static const QRegularExpression portrait(QStringLiteral(R"(^portrait:(\d):(\d):(\d)$)"));
    if (const QRegularExpressionMatch face = portrait.match(file); face.hasMatch())
        return Portrait(face.captured(1).toInt(), face.captured(2).toInt(), face.captured(3).toInt(), scale);
    if (file == QLatin1String(":/art/pointer_table.png"))
        return art::RenderTablePointer(scale);
    const QRegularExpressionMatch match = card.match(file);
    if (!match.hasMatch())
        return {};
    // A match on card.dat leaves the rank group empty, which means the card back.
    if (match.captured(1).isEmpty())
        return art::RenderCardBack(scale);
    const int rank = match.captured(1).toInt();
    const int suit = match.captured(2).toInt();
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4)
        return {};
    return art::RenderCardFace(rank, static_cast<art::Suit>(suit), scale);
}

} // namespace

void DrawTableArtAtAnySize() {
    // A function-local static runs its initializer once, so repeated calls add the drawer only
    // once.
    static const bool added = [] {
        AddPictureDrawer(Draw);
        return true;
    }();
    (void)added;
}

QString PortraitKey(int opponent, int eye, int mouth) {
    return QStringLiteral("portrait:%1:%2:%3").arg(opponent).arg(eye).arg(mouth);
}

} // namespace varnok
