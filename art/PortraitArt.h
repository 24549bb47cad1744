#pragma once
// Turns the drawn opponents into the pictures the game loads: the portrait file (figure on white beside
// its mask) and the strips of eye and mouth frames.

#include <QImage>
#include <QStringList>

namespace varnok::art {

struct PortraitSet {
    QImage file;  // 500 x 300 times the scale: the figure on white, its mask to the right
    QImage eyes;  // four eye frames side by side
    QImage mouth; // four mouth frames side by side
    // Anything an eye or mouth frame changes outside its rectangle (less a margin), which would show as
    // a seam when the game pastes the frame: empty when the set is sound.
    QStringList seams;
};

// Pixels of a frame that must stay as in the figure, all round its edge (at scale 1).
inline constexpr int kFrameMargin = 2;

// The set drawn at `scale` times the size the game lays it out at: the frames' spots scale with it.
PortraitSet RenderPortraitSet(int who, int scale = 1);

} // namespace varnok::art
