#pragma once
// The title's pictures drawn by the art's own code at run time, at any scale the 1x and 2x files do not
// serve: the picture behind the menu and the balloon's two pointers, by their resource names.

namespace varnok {

// Hands the drawer of the title's pictures to the screens' drawn pictures, once for the run.
void DrawTitleArtAtAnySize();

} // namespace varnok
