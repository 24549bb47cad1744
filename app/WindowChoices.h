#pragma once
// How the player last left the windows, each choice in a file of its own beside `language` (never in
// the record): the zoom (`zoom`: "1", "1.25" ... "3"), whether the table was maximised (`maximised`)
// or full screen (`full-screen`: "yes" or "no"), and, on X11 alone, where the table stood
// (`table-place`: "x,y"); a Wayland client cannot place its windows. A file that is missing is no
// choice; one that cannot be read or holds anything else is no choice either, said on standard error.

#include <QPoint>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

namespace varnok {

struct WindowChoices {
    std::optional<double> zoom;
    bool maximised = false;
    bool fullScreen = false;
    std::optional<QPoint> tablePlace;
};

// The choices kept in `configFolder` (bytes; empty: none kept).
WindowChoices ReadWindowChoices(const std::string& configFolder);

// Each keeps one choice; a failure says so on standard error and changes nothing else.
bool KeepZoom(const std::string& configFolder, double zoom);
bool KeepTableState(const std::string& configFolder, bool maximised, bool fullScreen);
bool KeepTablePlace(const std::string& configFolder, QPoint place);

// Where a window of `size` kept at `place` opens: there when it lies whole on one of `screens`
// (their available rectangles), else moved the least onto the screen nearest its place (the first
// screen when none is near); nullopt with no screen at all.
std::optional<QPoint> PlaceOnScreens(QPoint place, QSize size, const std::vector<QRect>& screens);

} // namespace varnok
