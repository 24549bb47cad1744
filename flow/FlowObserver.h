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

// Two observers told the same, in order: the coach and the review of each game watch one table.
class ObserverPair final : public FlowObserver {
public:
    ObserverPair(FlowObserver& first, FlowObserver& second) : first_(first), second_(second) {}
    void Face(varnok::Face face) override {
        first_.Face(face);
        second_.Face(face);
    }
    void Said(const Line& line) override {
        first_.Said(line);
        second_.Said(line);
    }
    void Panel(std::optional<varnok::Panel> panel) override {
        first_.Panel(panel);
        second_.Panel(panel);
    }

private:
    FlowObserver& first_;
    FlowObserver& second_;
};

} // namespace varnok
