#pragma once
// What the player has seen of the game so far, gathered from what the table shows as it shows it:
// the faces, the opponent's raise, the panels. The table window and the odds tool feed it the same way.

#include "coach/Seen.h"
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
    // The player's exchange of this deal, one bit per slot: the cards that are no longer the dealt
    // ones (the marks say what was chosen, not what was done: CALL at the draw leaves them set).
    unsigned Exchanged(const GameState& s) const;

private:
    std::optional<varnok::Panel> panel_;
    coach::Face face_;
    Seen seen_;
};

// The phase of a panel, or none for Ready and hidden panels.
std::optional<Phase> PhaseOfPanel(std::optional<Panel> panel);

} // namespace varnok::coach
