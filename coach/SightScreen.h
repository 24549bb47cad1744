#pragma once
// A table with nobody watching but the coach: every balloon is dismissed at once, and what the
// player would have seen goes to a Sight through the flow's observer. Tools and tests play the real
// flow through it.

#include "coach/Sight.h"
#include "flow/HeadlessScreen.h"

namespace varnok::coach {

class SightScreen final : public QuietScreen {
public:
    explicit SightScreen(GameState& state) : QuietScreen(state), watch_(state) {}

    void ShowFace(int, varnok::Face face) override { watch_.Face(face); }
    void ShowMsg(const Line& line) override { watch_.Said(line); }
    void ShowPanel(varnok::Panel panel, const Line&) override { watch_.Panel(panel); }
    void HidePanels() override { watch_.Panel(std::nullopt); }

    const Sight& sight() const { return watch_.sight(); }

private:
    SightWatch watch_;
};

} // namespace varnok::coach
