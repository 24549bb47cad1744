#pragma once
// The table's game log written to the journal: the flow reports, the journal keeps.

#include "flow/GameLog.h"
#include "history/Journal.h"

namespace varnok::history {

class JournalLog final : public GameLog {
public:
    explicit JournalLog(Journal& journal) : journal_(journal) {}
    void GameEnded(const EndedGame& game) override { journal_.AddGame(game); }
    void Shortage(int opponent, Amount, Amount after) override {
        journal_.AddMoment(MomentKind::Shortage, opponent, after);
    }

private:
    Journal& journal_;
};

} // namespace varnok::history
