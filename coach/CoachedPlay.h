#pragma once
// The coach's choices played through the flow as the player would play them: the one loop behind the
// coach's tests and the odds tool's coached games.

#include "coach/Coach.h"
#include "coach/Sight.h"
#include "flow/StakeNumber.h"

#include <optional>

namespace varnok::coach {

// While a game panel is shown: `decide` gives the choice for what the player has seen, the choice is
// carried out on `flow`, and `played(decision, panel)` is told of it with the panel it was made at.
// Stops after a fold (the game is over) and when no game panel is shown.
template <class Flow, class Decide, class Played>
void PlayCoached(Flow& flow, const Sight& sight, const GameState& s, Decide&& decide, Played&& played) {
    while (const std::optional<Seen> seen = sight.Now(s)) {
        const Panel panel = *flow.VisiblePanel();
        const Decision d = decide(*seen);
        switch (d.act) {
        case Act::Bet:
            flow.StakeChanged(Panel::Bet, FormatStake(d.yen / 10.0));
            flow.Bet();
            break;
        case Act::Exchange:
            for (int slot = 0; slot < kSlots; ++slot)
                if ((d.exchange >> slot) & 1)
                    flow.CardClick(slot);
            if (d.exchange != 0)
                flow.Draw();
            else
                flow.Call(Panel::Draw);
            break;
        case Act::Call:
            flow.Call(panel);
            break;
        case Act::Raise:
            flow.StakeChanged(panel, FormatStake(d.yen / 10.0));
            flow.PlayerRaise(panel);
            break;
        case Act::Fold:
            flow.Fold();
            break;
        }
        played(d, panel);
        if (d.act == Act::Fold)
            return;
    }
}

} // namespace varnok::coach
