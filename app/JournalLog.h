#pragma once
// The table's game log written to the journal: the flow reports, the journal keeps. Each game goes
// with the coach's review of its choices, made from what the table showed (the review watches the
// flow beside the coach) and worked out on the journal's thread at low priority, never the table's.

#include "coach/Review.h"
#include "flow/GameLog.h"
#include "history/HistoryReader.h"
#include "history/Journal.h"

#include <atomic>
#include <vector>

namespace varnok::history {

// The verdicts of `choices`, worked out on a thread of the lowest priority (the caller waits); none
// when `stop` is asked meanwhile.
std::vector<GameVerdict> ReviewAside(const std::vector<coach::Choice>& choices, const std::stop_token& stop);
// What was seen at each choice and what was chosen, as the journal keeps it for a later review.
std::vector<GameVerdict> SeenChoices(const std::vector<coach::Choice>& choices);
// The later review of a game kept with what was seen at its choices (the window's command): the
// choices as they were, judged by the coach on the calling thread, lowered to the lowest priority.
std::vector<GameVerdict> JudgeLater(const GameRow& game, const std::atomic<bool>& cancel);

class JournalLog final : public GameLog {
public:
    JournalLog(Journal& journal, const GameState& state) : journal_(journal), review_(state) {}
    // The review is worked out before the game is written; when it cannot be (the program ends, or
    // the game waits in a waiting file), what was seen goes in instead, for a later review.
    void GameEnded(const EndedGame& game) override {
        std::vector<coach::Choice> choices = review_.Ended(game);
        std::vector<GameVerdict> seen = SeenChoices(choices);
        journal_.AddGame(
            game,
            [choices = std::move(choices)](const std::stop_token& stop) {
                return ReviewAside(choices, stop);
            },
            std::move(seen));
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
