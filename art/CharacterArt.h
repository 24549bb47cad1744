#pragma once
// The three opponents drawn as head-and-shoulders busts, with every eye and mouth frame.

#include <QImage>

namespace varnok::art {

// Opponent `who` (0..2) with eye frame `eye` and mouth frame `mouth` (1..4), on a transparent 250 x 300
// canvas times `scale` (ARGB32, not premultiplied). Only the eyes (and what belongs to them: brows, a
// drop of sweat) change with `eye`, only the mouth with `mouth`.
QImage RenderCharacter(int who, int eye, int mouth, double scale = 1);

} // namespace varnok::art
