#pragma once
// The table's game log written to the journal: the flow reports, the journal keeps. Each game goes
// with the coach's review of its choices, made from what the table showed (the review watches the
// flow beside the coach) and worked out on the journal's thread at low priority, never the table's.

#include "coach/Review.h"
#include "flow/GameLog.h"
#include "history/Journal.h"

#include <vector>

namespace varnok::history {

// The verdicts of `choices`, worked out on a thread of the lowest priority (the caller waits); none
// when `stop` is asked meanwhile.
std::vector<GameVerdict> ReviewAside(const std::vector<coach::Choice>& choices, const std::stop_token& stop);

class JournalLog final : public GameLog {
public:
    JournalLog(Journal& journal, const GameState& state) : journal_(journal), review_(state) {}
    void GameEnded(const EndedGame& game) override {
        journal_.AddGame(game, [choices = review_.Ended(game)](const std::stop_token& stop) {
            return ReviewAside(choices, stop);
        });
    }
    void Shortage(int opponent, Amount, Amount after) override {
        journal_.AddMoment(MomentKind::Shortage, opponent, after);
    }
    // What the table shows goes here too, so that each game's choices can be reviewed.
    FlowObserver& review() { return review_; }

private:
    Journal& journal_;
    coach::ReviewWatch review_;
};

} // namespace varnok::history
