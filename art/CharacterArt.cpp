/*
 * Renders an opponent's bust as a transparent ARGB32 image. The eye and mouth frame numbers are
 * first mapped to poses. The opponent number chooses which figure painter receives them. It paints
 * at twice the requested resolution into a premultiplied buffer, in 250 x 300 units, then shrinks
 * the result smoothly to size.
 */
#include "art/CharacterArt.h"

#include "art/CharacterParts.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace varnok::art {
namespace {

using figure::EyePose;
using figure::MouthPose;

// Drawn at twice the size and scaled down, which keeps fine lines (lashes, strands) smooth.
constexpr int kSupersample = 2;
constexpr int kWidth = 250;
constexpr int kHeight = 300;

// Rows are opponents 0 to 2 and columns are eye frames 1 to 4. Frames 1 and 2 are the same for
// everyone; frames 3 and 4 differ per opponent.
EyePose EyeFor(int who, int eye) {
    static const EyePose poses[3][4] = {
        {EyePose::Open, EyePose::Smile, EyePose::Worried, EyePose::Squeezed},
        {EyePose::Open, EyePose::Smile, EyePose::Narrowed, EyePose::ShutFrown},
        {EyePose::Open, EyePose::Smile, EyePose::Aside, EyePose::ShutSweat},
    };
    return poses[who][eye - 1];
}

// Mouth frames 1 to 4 map to indices 0 to 3.
MouthPose MouthFor(int mouth) {
    static const MouthPose poses[4] = {MouthPose::Closed, MouthPose::Open, MouthPose::Wavy, MouthPose::Round};
    return poses[mouth - 1];
}

} // namespace

QImage RenderCharacter(int who, int eye, int mouth, double scale) {
    // At scale 1.5 the factor is 3: the buffer is 750 x 900, and it is later shrunk to 375 x 450.
    const double factor = kSupersample * scale;
    QImage big(static_cast<int>(std::lround(kWidth * factor)),
               static_cast<int>(std::lround(kHeight * factor)), QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        p.setClipRect(QRectF(0, 0, kWidth, kHeight));
        const EyePose eyes = EyeFor(who, eye);
        const MouthPose m = MouthFor(mouth);
        switch (who) {
        case 0:
            figure::PaintMiruha(p, eyes, m);
            break;
        case 1:
            figure::PaintTaiga(p, eyes, m);
            break;
        // Opponent 2 gets this painter.
        default:
            figure::PaintRion(p, eyes, m);
            break;
        }
    }
    QImage figure = big.scaled(static_cast<int>(std::lround(kWidth * scale)),
                               static_cast<int>(std::lround(kHeight * scale)), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    big = QImage(); // four times the figure's size at 1x, 36 times at 3x: gone before the next copy
    return std::move(figure).convertToFormat(QImage::Format_ARGB32); // converted where it lies
}

} // namespace varnok::art
