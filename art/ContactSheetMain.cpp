// Lays out everything the build rendered on one sheet to look it over: the 53 cards, each opponent's
// 16 faces composed the way the table screen composes them, the title picture with the menu words and
// balloons where the title screen puts them, the pointers and the icon.
//
//   varnok-art-sheet sheet.png

#include "art/Felt.h"
#include "art/PortraitLooks.h"
#include "art/ToolArgument.h"
#include "opponents/Roster.h"
#include "portrait/PortraitCompositor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

constexpr int kGap = 8;
constexpr int kCardW = 100, kCardH = 140;

QImage Load(const QString& path) {
    QImage image(path);
    if (image.isNull())
        QTextStream(stderr) << "varnok-art-sheet: cannot read " << path << "\n";
    return image;
}

void Label(QPainter& p, int x, int y, const QString& text) {
    p.setPen(Qt::white);
    p.drawText(x, y, text);
}

// The title picture as the title screen shows it with the menu, a balloon each side and the rank.
QImage TitleWithOverlays() {
    QImage title = Load(QStringLiteral(":/art/title.png")).convertToFormat(QImage::Format_RGB32);
    QPainter p(&title);
    p.setRenderHint(QPainter::Antialiasing);
    QFont menu(QStringLiteral("IPAPGothic"));
    menu.setPixelSize(22);
    menu.setBold(true);
    p.setFont(menu);
    p.setPen(QColor(224, 224, 224));
    p.drawText(QRect(160, 72, 51, 24), Qt::AlignLeft, QStringLiteral("NEW"));
    p.drawText(QRect(152, 104, 66, 24), Qt::AlignLeft, QStringLiteral("LOAD"));
    p.drawText(QRect(160, 136, 49, 24), Qt::AlignLeft, QStringLiteral("END"));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(184, 8, 201, 33), 8, 8);
    p.drawRoundedRect(QRect(8, 64, 137, 49), 8, 8);
    p.drawImage(248, 40, Load(QStringLiteral(":/art/pointer_title0.png")));
    p.drawImage(40, 112, Load(QStringLiteral(":/art/pointer_title1.png")));
    QFont small(QStringLiteral("IPAPGothic"));
    small.setPixelSize(13);
    small.setBold(true);
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(QRect(192, 13, 187, 20), Qt::AlignLeft, QStringLiteral("所持金は百円からスタートやで"));
    p.drawText(QRect(16, 72, 123, 36), Qt::TextWordWrap, QStringLiteral("ミルハちゃんは初心者向きだな"));
    small.setBold(false);
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(224, 224, 224));
    p.drawText(QRect(100, 224, 97, 49), Qt::AlignLeft,
               QStringLiteral("所持金\n12345円\nランク\n普通のギャンブラー"));
    return title;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> sheetPath = varnok::art::ToolArgument("varnok-art-sheet SHEET.png");
    if (!sheetPath)
        return 2;
    const QDir dat(QCoreApplication::applicationDirPath() + QStringLiteral("/Dat"));
    using varnok::kPortraits;

    const int faceW = varnok::kPortraitWidth, faceH = varnok::kPortraitHeight;
    const int cardsW = 14 * (kCardW + kGap) + kGap;
    const int cardsH = 4 * (kCardH + kGap) + kGap;
    const int facesH = 3 * (2 * faceH + 3 * kGap);
    const int width = std::max(cardsW, 8 * (faceW + kGap) + kGap);
    const int height = cardsH + kGap + facesH + 280 + 300 + 4 * kGap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 46));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Cards on the felt: one row per suit, the back at the end of the first row.
    p.fillRect(0, 0, cardsW, cardsH, varnok::art::kFelt);
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            p.drawImage(kGap + (rank - 1) * (kCardW + kGap), kGap + (suit - 1) * (kCardH + kGap),
                        Load(dat.filePath(QStringLiteral("%1_%2.dat").arg(rank).arg(suit))));
    p.drawImage(kGap + 13 * (kCardW + kGap), kGap, Load(dat.filePath(QStringLiteral("card.dat"))));

    // Faces: for each opponent all 16 eye and mouth pairs, as ComposePortrait builds them.
    int y = cardsH + kGap;
    for (int who = 0; who < varnok::kOpponentCount; ++who) {
        const auto& profile = kPortraits[static_cast<std::size_t>(who)];
        const QString file =
            QString::fromUtf8(profile.portraitFile.data(), qsizetype(profile.portraitFile.size()));
        const QImage portrait = Load(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file);
        const QImage eyes = Load(QStringLiteral(":/art/eyes%1.png").arg(who));
        const QImage mouth = Load(QStringLiteral(":/art/mouth%1.png").arg(who));
        for (int k = 0; k < 16; ++k) {
            const int eye = k / 4 + 1, m = k % 4 + 1;
            const QImage face = varnok::ComposePortrait(portrait, profile, eyes, mouth, eye, m);
            const int x = kGap + (k % 8) * (faceW + kGap);
            const int top = y + (k / 8) * (faceH + kGap);
            p.drawImage(x, top, face);
            Label(p, x + 3, top + 12, QStringLiteral("%1,%2").arg(eye).arg(m));
        }
        y += 2 * faceH + 3 * kGap;
    }

    // The title picture plain and with what the title screen lays over it, at full size; the pointers
    // on a balloon-coloured and a table-coloured ground, and the icon.
    const QImage title = Load(QStringLiteral(":/art/title.png"));
    p.drawImage(kGap, y, title);
    p.drawImage(2 * kGap + title.width(), y, TitleWithOverlays());
    int x = 3 * kGap + 2 * title.width();
    p.fillRect(x, y, 120, 90, varnok::art::kFelt);
    p.fillRect(x + 4, y + 4, 60, 40, Qt::white);
    p.drawImage(x + 63, y + 10, Load(QStringLiteral(":/art/pointer_table.png")));
    p.fillRect(x + 4, y + 50, 40, 12, Qt::white);
    p.drawImage(x + 10, y + 61, Load(QStringLiteral(":/art/pointer_title0.png")));
    p.drawImage(x + 26, y + 61, Load(QStringLiteral(":/art/pointer_title1.png")));
    p.drawImage(x + 130, y, Load(QStringLiteral(":/art/icon32.png")));
    p.drawImage(x + 170, y, Load(QStringLiteral(":/art/icon16.png")));
    p.drawImage(QRect(x + 130, y + 40, 128, 128), Load(QStringLiteral(":/art/icon32.png")));
    y += title.height() + kGap;
    // The portrait files themselves, figure and mask.
    for (int who = 0; who < varnok::kOpponentCount; ++who) {
        const auto& profile = kPortraits[static_cast<std::size_t>(who)];
        const QString file =
            QString::fromUtf8(profile.portraitFile.data(), qsizetype(profile.portraitFile.size()));
        p.drawImage(kGap + who * (500 + kGap), y,
                    Load(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file));
    }
    p.end();
    if (!sheet.save(*sheetPath)) {
        QTextStream(stderr) << "varnok-art-sheet: cannot write " << *sheetPath << "\n";
        return 1;
    }
    return 0;
}
