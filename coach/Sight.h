#pragma once
// What the player has seen of the game so far, gathered from what the table shows as it shows it:
// the faces, the opponent's raise, the panels. The table window and the odds tool feed it the same way,
// as an observer of the flow (SightWatch).

#include "coach/Seen.h"
#include "core/GameState.h"
#include "flow/FlowObserver.h"
#include "flow/TableParts.h"

#include <optional>

namespace varnok::coach {

class Sight {
public:
    // The opponent's face as it is drawn.
    void Face(coach::Face face) { face_ = face; }
    // The opponent announces a raise of `amount` yen, with the face it has on.
    void Raise(Amount amount);
    // A panel is shown (with `s` as it stands); none: the panels are hidden.
    void Panel(std::optional<varnok::Panel> panel, const GameState& s);

    // What the player has seen while a game panel (Bet, Draw, Second bet, Answer raise) is shown.
    std::optional<Seen> Now(const GameState& s) const;

private:
    std::optional<varnok::Panel> panel_;
    coach::Face face_;
    Seen seen_;
};

// A Sight fed by what the flow shows, over the game state it is shown with.
class SightWatch final : public FlowObserver {
public:
    explicit SightWatch(const GameState& state) : state_(state) {}

    void Face(varnok::Face face) override { sight_.Face(face); }
    void Said(const Line& line) override {
        if (line.id == LineId::Raise)
            sight_.Raise(line.number);
    }
    void Panel(std::optional<varnok::Panel> panel) override { sight_.Panel(panel, state_); }

    const Sight& sight() const { return sight_; }

private:
    const GameState& state_;
    Sight sight_;
};

// The phase of a panel, or none for Ready and hidden panels.
std::optional<Phase> PhaseOfPanel(std::optional<Panel> panel);

} // namespace varnok::coach
