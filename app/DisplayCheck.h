#pragma once
// Whether the window system this run will use can be reached, asked before the application is made:
// Qt itself would end the program with SIGABRT and advice to reinstall it.

#include "app/CommandLine.h"

#include <QString>

namespace varnok {

// X11 needs DISPLAY (or -display); Wayland a compositor that answers on its socket. Platforms that
// need no display (offscreen, vnc, ...) always pass; of a list ("wayland;xcb") one must pass.
bool DisplayReachable(const CommandLine& line);

// The one line that says so, in `language`.
QString NoDisplayText(Language language);

} // namespace varnok
