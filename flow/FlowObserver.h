#pragma once
// What the flow shows, told as it is shown: the opponent's face, a line, the panel on show. The coach
// watches the game through it, at the table window and on the headless table alike.

#include "flow/Lines.h"
#include "flow/TableParts.h"
#include "opponents/FaceView.h"

#include <optional>

namespace varnok {

class FlowObserver {
public:
    virtual ~FlowObserver() = default;
    virtual void Face(varnok::Face face) = 0;
    virtual void Said(const Line& line) = 0;
    // A panel is shown; none: the panels are hidden.
    virtual void Panel(std::optional<varnok::Panel> panel) = 0;
};

} // namespace varnok
