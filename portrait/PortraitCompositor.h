#pragma once
// Builds the opponent's 250 x 300 portrait from its picture file and its eye and mouth strips, exactly as
// the table screen shows it. Pure image work: no widgets, no files.

#include "art/PortraitLooks.h"
#include "opponents/Roster.h"

#include <QImage>

namespace varnok {

static_assert(kPortraits.size() == kOpponentCount, "one portrait per opponent, in the roster's order");

inline constexpr int kPortraitWidth = 250;
inline constexpr int kPortraitHeight = 300;

// `scale` is the size of the pictures against the layout: 1, or 2 for art drawn at twice the size, whose
// spots and frames are twice as large and twice as far in.

// The figure of a portrait file (figure on white in the left half, its mask in the right half) laid on
// the background colour, without any eye or mouth frame. A null file gives the plain background.
QImage ComposeFigure(const QImage& portraitFile, Rgb background, int scale = 1);

// The portrait as shown: the figure, then eye frame `eye` and mouth frame `mouth` (1..4) copied as plain
// rectangles from the strips onto the opponent's eye and mouth spots. A null file gives the plain
// background with no frame pasted; a null strip or a frame number outside 1..4 pastes nothing.
// Always 250 x 300 times `scale`, Format_RGB32.
QImage ComposePortrait(const QImage& portraitFile, const PortraitLook& who, const QImage& eyeStrip,
                       const QImage& mouthStrip, int eye, int mouth, int scale = 1);

} // namespace varnok
