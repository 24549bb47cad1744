#pragma once
// A table with nobody watching but the coach: every balloon is dismissed at once, and what the
// player would have seen goes to a Sight. Tools and tests play the real flow through it.

#include "coach/Sight.h"
#include "flow/HeadlessScreen.h"

namespace varnok::coach {

class SightScreen final : public QuietScreen {
public:
    using QuietScreen::QuietScreen;

    void ShowFace(int, Face face) override { sight_.Face(face); }
    void ShowMsg(const Line& line) override {
        if (line.id == LineId::Raise)
            sight_.Raise(line.number);
    }
    void ShowPanel(Panel panel, const Line&) override { sight_.Panel(panel, State()); }
    void HidePanels() override { sight_.Panel(std::nullopt, State()); }

    const Sight& sight() const { return sight_; }

private:
    Sight sight_;
};

} // namespace varnok::coach
