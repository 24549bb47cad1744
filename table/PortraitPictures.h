#pragma once
// The three pictures an opponent's portrait is composed from: its file in Dat/ and its eye and mouth
// strips, read anew on every call.

#include <QImage>
#include <QString>

namespace varnok {

struct PortraitPictures {
    QImage file, eyes, mouth; // raw pixels, the file null when missing or unreadable
    int scale = 1;            // all three were drawn at this scale
};

// The 2x set on a screen whose device pixel ratio is above 1, when all three 2x pictures load: the
// frames are cut at the file's scale, so the three never mix. Otherwise the 1x set.
PortraitPictures LoadPortraitPictures(const QString& programFolder, int opponent, qreal devicePixelRatio);

} // namespace varnok
