#pragma once
// The review of a game that ended: each choice the player made (the stake, the exchange, CALL, RAISE
// or FAULT), judged from what the player had seen when making it, as the yen the choice was worth and
// the yen of the coach's own best choice there. It watches the flow as the coach does (ReviewWatch),
// so that it holds what was on show at each panel and never a hidden card; the judging itself is the
// coach's work and runs wherever its caller puts it (never the table's thread).

#include "coach/Coach.h"
#include "coach/Sight.h"
#include "core/EndedGame.h"
#include "flow/FlowObserver.h"

#include <atomic>
#include <optional>
#include <vector>

namespace varnok::coach {

// One choice as it was made: what had been seen at its panel, and what the player did there.
struct Choice {
    Seen seen;
    Decision chosen;
};

struct Verdict {
    Seen seen;
    Decision chosen;
    double chosenYen = 0; // the game's mean result for the player with this choice (and the coach's after)
    Decision best;        // the coach's choice at the same moment
    double bestYen = 0;
    double GivenAway() const { return bestYen > chosenYen ? bestYen - chosenYen : 0.0; }
};

// The yen `decision` is worth by `advice` (of `seen`): a stake between the smallest and the largest
// on the advice's straight line, an exchange by its own odds, a raise by the call and the chances.
double YenOf(const Seen& seen, const Advice& advice, const Decision& decision);

// The verdict on one choice, on the same deals the coach's advice at that moment rests on.
Verdict Judge(const Choice& choice, const Precision& precision = {},
              const std::atomic<bool>* cancel = nullptr);
// Every choice of a game, in the order they were made.
std::vector<Verdict> Review(const std::vector<Choice>& choices, const Precision& precision = {},
                            const std::atomic<bool>* cancel = nullptr);

// What the player had seen at each panel of the game in play, and, once it ended, the choices made.
class ReviewWatch final : public FlowObserver {
public:
    explicit ReviewWatch(const GameState& state) : state_(state), watch_(state) {}

    void Face(varnok::Face face) override { watch_.Face(face); }
    void Said(const Line& line) override { watch_.Said(line); }
    void Panel(std::optional<varnok::Panel> panel) override;

    // The game ended as `game` says: the choices made at the panels seen since its deal (the panels
    // are let go, so that a second report of it gives none).
    std::vector<Choice> Ended(const EndedGame& game);

private:
    const GameState& state_;
    SightWatch watch_;
    std::vector<Seen> panels_; // one per phase, in order: the last showing of its panel
};

} // namespace varnok::coach
