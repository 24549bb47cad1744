#pragma once
// The table's pictures drawn by the art's own code at run time, at any scale the 1x and 2x files do
// not serve: the cards and their back by their file names in Dat/, the balloon's pointer by its
// resource name, and a portrait with any eye and mouth by a name of its own (PortraitKey).

#include <QString>

namespace varnok {

// Hands the drawer of the table's pictures to the screens' drawn pictures, once for the run.
void DrawTableArtAtAnySize();

// The name under which the portrait of `opponent` with eye frame `eye` and mouth frame `mouth` is drawn.
QString PortraitKey(int opponent, int eye, int mouth);

} // namespace varnok
