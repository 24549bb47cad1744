#include "app/JournalLog.h"

#include "coach/LowPriority.h"

#include <atomic>
#include <stop_token>
#include <thread>

namespace varnok::history {
namespace {

int FaceNumber(const Face& face) {
    return face.eye * 10 + face.mouth;
}

GameVerdict Kept(const coach::Verdict& v) {
    GameVerdict kept;
    kept.phase = static_cast<int>(v.seen.phase);
    kept.act = static_cast<int>(v.chosen.act);
    kept.yen = v.chosen.act == coach::Act::Exchange ? 0 : v.chosen.yen;
    kept.exchange = v.chosen.exchange;
    kept.value = v.chosenYen;
    kept.bestAct = static_cast<int>(v.best.act);
    kept.bestYen = v.best.act == coach::Act::Exchange ? 0 : v.best.yen;
    kept.bestExchange = v.best.act == coach::Act::Bet ? 0 : v.best.exchange;
    kept.bestValue = v.bestYen;
    for (int slot = 0; slot < kSlots; ++slot)
        kept.cards[static_cast<std::size_t>(slot)] = {v.seen.cards[slot].rank, v.seen.cards[slot].suit};
    kept.money = v.seen.money;
    kept.stake = v.seen.stake;
    kept.raise = v.seen.raise;
    kept.faceAfterDeal = FaceNumber(v.seen.afterDeal);
    kept.faceAfterExchange = v.seen.sawAfterExchange ? FaceNumber(v.seen.afterExchange) : -1;
    kept.raiseFace = v.seen.raise > 0 ? FaceNumber(v.seen.raiseFace) : -1;
    return kept;
}

} // namespace

std::vector<GameVerdict> ReviewAside(const std::vector<coach::Choice>& choices, const std::stop_token& stop) {
    std::atomic<bool> cancel{false};
    const std::stop_callback giveUp(stop, [&cancel] { cancel = true; });
    std::vector<coach::Verdict> verdicts;
    std::thread([&] {
        coach::LowerThisThreadsPriority();
        verdicts = coach::Review(choices, {}, &cancel);
    }).join();
    std::vector<GameVerdict> kept;
    if (cancel) // a review cut short would judge on too few deals
        return kept;
    for (const coach::Verdict& v : verdicts)
        kept.push_back(Kept(v));
    return kept;
}

} // namespace varnok::history
