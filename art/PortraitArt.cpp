/*
 * Renders one opponent's portrait set. The figure is drawn once as the base, then again for each
 * later eye and mouth frame, each time laid on the opponent's background colour. The base yields
 * the picture file with its mask. Each variant is cropped at its scaled spot into a strip, and
 * compared with the base so that any change outside the spot, less a margin, is reported as a
 * seam.
 */
#include "art/PortraitArt.h"

#include "art/CharacterArt.h"
#include "art/PortraitLooks.h"

#include <QPainter>

namespace varnok::art {
namespace {

// Frames count from 1, and frame 1 is the base figure itself.
constexpr int kFrames = 4;

QRect SpotRect(const FrameSpot& spot, int scale) {
    // Every field scales alike: the eyes spot {70, 90, 115, 65} at scale 2 becomes {140, 180, 230,
    // 130}.
    return {spot.x * scale, spot.y * scale, spot.width * scale, spot.height * scale};
}

// The portrait file. Every pixel the figure touches at all is black in the mask, and carries the figure
// already blended with the background colour, so that anti-aliased edges meet the background without a
// white fringe; everywhere else the figure is pure white, which the game turns into the background.
QImage MakeFile(const QImage& character, const QImage& onBackground) {
    const int half = character.width();
    QImage file(half * 2, character.height(), QImage::Format_RGB32);
    file.fill(Qt::white);
    for (int y = 0; y < character.height(); ++y) {
        const auto* alpha = reinterpret_cast<const QRgb*>(character.constScanLine(y));
        const auto* shown = reinterpret_cast<const QRgb*>(onBackground.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(file.scanLine(y));
        for (int x = 0; x < half; ++x) {
            // Any pixel with nonzero alpha, however faint, goes into both the figure and the mask.
            // Fully transparent pixels stay white on both halves.
            if (qAlpha(alpha[x]) == 0)
                continue;
            out[x] = shown[x];
            out[half + x] = qRgb(0, 0, 0);
        }
    }
    return file;
}

// Where `variant` differs from `base` outside `allowed`.
QString SeamOutside(const QImage& base, const QImage& variant, const QRect& allowed, const QString& what) {
    int count = 0;
    QRect bounds;
    for (int y = 0; y < base.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(base.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(variant.constScanLine(y));
        for (int x = 0; x < base.width(); ++x)
            if (a[x] != b[x] && !allowed.contains(x, y)) {
                ++count;
                // The bounds grow to cover every differing pixel. The message reports their
                // inclusive right and bottom edges.
                bounds |= QRect(x, y, 1, 1);
            }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 changes %2 pixels outside its frame, within x %3..%4, y %5..%6")
        .arg(what)
        .arg(count)
        .arg(bounds.left())
        .arg(bounds.right())
        .arg(bounds.top())
        .arg(bounds.bottom());
}

// The figure drawn on its background colour, as the game composes it with no frame pasted.
QImage FigureOnBackground(const QImage& character, int who) {
    // who indexes kPortraits, so it runs from 0 to 2.
    const Rgb bg = kPortraits[static_cast<std::size_t>(who)].background;
    QImage image(character.size(), QImage::Format_RGB32);
    image.fill(QColor(bg.r, bg.g, bg.b));
    QPainter p(&image);
    p.drawImage(0, 0, character);
    return image;
}

} // namespace

PortraitSet RenderPortraitSet(int who, int scale) {
    const PortraitLook& profile = kPortraits[static_cast<std::size_t>(who)];
    const QRect eyeSpot = SpotRect(profile.eyes, scale);
    const QRect mouthSpot = SpotRect(profile.mouth, scale);
    const int margin = kFrameMargin * scale;

    PortraitSet set;
    const QImage character = RenderCharacter(who, 1, 1, scale);
    const QImage base = FigureOnBackground(character, who);
    set.file = MakeFile(character, base);
    set.eyes = QImage(eyeSpot.width() * kFrames, eyeSpot.height(), QImage::Format_RGB32);
    set.mouth = QImage(mouthSpot.width() * kFrames, mouthSpot.height(), QImage::Format_RGB32);
    QPainter eyes(&set.eyes);
    QPainter mouth(&set.mouth);
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Frame 1 reuses the base instead of drawing again. Later frames vary only the argument
        // after who for the eyes, and the one after that for the mouth.
        const QImage withEyes =
            frame == 1 ? base : FigureOnBackground(RenderCharacter(who, frame, 1, scale), who);
        const QImage withMouth =
            frame == 1 ? base : FigureOnBackground(RenderCharacter(who, 1, frame, scale), who);
        // Frame k lands at x = (k − 1) × spot width, so frame 3 of a 32-wide mouth spot starts at
        // 64.
        eyes.drawImage((frame - 1) * eyeSpot.width(), 0, withEyes.copy(eyeSpot));
        mouth.drawImage((frame - 1) * mouthSpot.width(), 0, withMouth.copy(mouthSpot));
        const QString name =
            QString::fromUtf8(profile.portraitFile.data(), qsizetype(profile.portraitFile.size()));
        // The allowed area shrinks by the margin on every side. At scale 1, a 32 × 22 mouth spot
        // at (115, 160) allows only 28 × 18 from (117, 162), so its outer two-pixel ring must
        // match the base.
        for (const QString& seam :
             {SeamOutside(base, withEyes, eyeSpot.adjusted(margin, margin, -margin, -margin),
                          QStringLiteral("%1 eye frame %2").arg(name).arg(frame)),
              SeamOutside(base, withMouth, mouthSpot.adjusted(margin, margin, -margin, -margin),
                          QStringLiteral("%1 mouth frame %2").arg(name).arg(frame))})
            if (!seam.isEmpty())
                set.seams << seam;
    }
    return set;
}

} // namespace varnok::art
