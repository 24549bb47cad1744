#pragma once
// The coach: from what the table has shown, the chance to win and the yen each choice of the
// current panel is worth. It plays the opponent's own rules (its draw strategy, its raise and its
// face) over hidden deals drawn by its own generator, keeping only the deals that agree with
// everything seen. Every choice is weighed on the same deals, so that choices meet the same luck.

#include "coach/Seen.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

namespace varnok::coach {

// How many deals: every exchange (and both stakes of the bet) is judged on the same `samples` deals,
// so that the advised one is the best on them and no figure on show can beat it (16,000 hold a chance
// within ±0.8 points at 95 %, the difference between two exchanges, which share their luck, closer);
// a decision after the opponent's turn uses `later` deals that agree with its turn, or what `attempts`
// tries found.
struct Precision {
    int samples = 16000;
    int later = 42800;
    std::uint64_t attempts = 2'000'000;
    // Fresh deals on which the advised course's chance is stated again (0: none). The best of many
    // figures on the same deals is favoured by those deals' luck; a prediction that must come true on
    // average rests on deals that played no part in choosing (see `Advice::checked`).
    int check = 0;
};

// A cheaper sampler, for tools that ask at every decision of many games.
inline constexpr Precision kQuickPrecision{500, 1500, 1'000'000};
// The same, stating each advised course's chance again on fresh deals, for a prediction to check.
inline constexpr Precision kCheckedPrecision{500, 1500, 1'000'000, 2000};

struct Odds {
    double win = 0;  // the chance to win with the plan (a fold it plans is no win)
    double draw = 0; // the chance of a drawn showdown with the plan
    double yen = 0;  // the plan's mean result for the player, in yen, counted from before the ante
    int deals = 0;   // how many deals the figures rest on
    // The chance that the hand wins or draws at the showdown, were every deal played to it.
    double handWin = 0;
    double handDraw = 0;
};

inline constexpr int kExchanges = 32; // every set of cards to exchange, one bit per slot

struct Advice {
    Phase phase = Phase::Bet;
    bool cancelled = false;

    // Bet: the stake advised (yen), the odds of playing it with the coach's later advice, and the
    // yen the game gains per yen staked (between the smallest and the largest stake).
    Amount stake = 0;
    double perYen = 0;

    // Draw (and the draw the Bet advice plans): the odds of every exchange at the present stake,
    // and the best one. `exchanges[m]` exchanges the slots whose bit is set in m.
    std::array<Odds, kExchanges> exchanges{};
    unsigned bestExchange = 0;

    // Second bet and Answer raise: the chances from here, and the yen of calling. A raise of r yen
    // is worth call + r x (win - lose); folding is worth `fold`.
    Odds call;
    double lose = 0;
    double fold = 0;
    bool canFold = false;

    // The odds of the advised course: the best exchange, or a call.
    Odds best;
    // The advised course again on `Precision::check` fresh deals, the later bet planned from the deals
    // that chose it: an unbiased prediction. `best` when no fresh deals were asked, or when nothing
    // was chosen on the deals (a bet after the opponent's turn that cannot be folded).
    Odds checked;

    double RaiseYen(Amount raise) const { return call.yen + raise * (call.win - lose); }
};

// A first answer, told while the rest is worked out: the advice of the first 1/kFirstShare of the deals,
// in the same terms and less sure. The whole answer
// that follows includes those deals, and is the same whether a first answer was asked or not.
using FirstAnswer = std::function<void(const Advice&)>;
inline constexpr int kFirstShare = 16;

// The advice for `seen.phase`. `cancel` (may be null) is polled between deals; when it is set the
// work stops and the advice comes back marked cancelled.
Advice Advise(const Seen& seen, const Precision& precision = {}, const std::atomic<bool>* cancel = nullptr,
              const FirstAnswer& first = {});

// What the coach would do: the stake to bet, the cards to exchange, or call, raise or fold.
enum class Act { Bet, Exchange, Call, Raise, Fold };
struct Decision {
    Act act = Act::Call;
    Amount yen = 0;        // the stake or the raise
    unsigned exchange = 0; // the slots to exchange, one bit each
};
Decision Decide(const Seen& seen, const Advice& advice);

// The largest raise the player can make now (whole 10 yen, all the money).
Amount LargestRaise(Amount money);
// The same within what the player may still pay in this deal, so that a win fits the money's range:
// `room` is that headroom (see flow's Headroom).
Amount LargestRaise(Amount money, std::int64_t room);
// The headroom of the deal as the table shows it.
std::int64_t Room(const Seen& seen);

} // namespace varnok::coach
