#include "coach/Coach.h"

#include "coach/CoachRandom.h"
#include "coach/HiddenHand.h"
#include "core/Dealing.h"
#include "core/HandEvaluation.h"
#include "flow/Controller.h"
#include "opponents/DrawStrategy.h"
#include "opponents/Expression.h"
#include "opponents/RaisePlan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <thread>
#include <unordered_map>
#include <vector>

namespace varnok::coach {
namespace {

enum Outcome : std::uint8_t { kLose, kWin, kDraw };

std::uint64_t Bits(const Card (&cards)[kSlots]) {
    std::uint64_t bits = 0;
    for (const Card& card : cards)
        bits |= CardBit(card.rank, card.suit);
    return bits;
}

void Put(GameState& s, int side, const Card (&cards)[kSlots]) {
    for (int slot = 0; slot < kSlots; ++slot) {
        s.CardRank[side][slot] = cards[slot].rank;
        s.CardSuit[side][slot] = cards[slot].suit;
        s.CardUp[side][slot] = 0;
    }
}

// The face on show: the portrait keeps its face when the opponent's rules show none.
struct FaceRecorder final : FaceView {
    Face face;
    void ShowFace(int, Face shown) override { face = shown; }
};

// The coach's own copy of a game, with the opponent's face following every exchange as at the table.
struct Table {
    explicit Table(Random& random) : game(random) {
        game.afterExchange = [this] { UpdateExpression(game, face); };
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Game game;
    FaceRecorder face;
};

Outcome Showdown(const GameState& s) {
    const int own = s.HandScore[kOpponentSide];
    const int player = s.HandScore[kPlayerSide];
    return player > own ? kWin : player < own ? kLose : kDraw;
}

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// ---- Before the opponent's turn: the exchange, and the stake that leads to it -------------------

// One way the money can stand when the opponent's turn begins.
struct Stakes {
    Amount stake; // the player's stake beyond the ante
    Amount money; // what is left
};

inline constexpr int kMaxStakes = 2;

// One deal played with one exchange.
struct Path {
    int deal;
    std::uint8_t exchange;
    Outcome outcome;
    Flag playerScore;
    std::uint8_t turn; // whether it raised (bit 3); how many cards it exchanged is never shown
    Face face;         // after its exchange, or at its raise
    Amount raise[kMaxStakes];
};

struct Counts {
    double n = 0, win = 0, lose = 0, draw = 0;
    void Add(Outcome o) {
        ++n;
        win += o == kWin;
        lose += o == kLose;
        draw += o == kDraw;
    }
};

class DrawEngine {
public:
    DrawEngine(const Seen& seen, std::uint64_t seed, const Precision& precision,
               const std::atomic<bool>* cancel)
        : seen_(seen), seed_(seed), precision_(precision), cancel_(cancel),
          hidden_(seen.opponent, Bits(seen.dealt), seen.afterDeal) {}

    void AddStakes(Stakes stakes) { stakes_[stakeCount_++] = stakes; }

    // Plays deals [first, last) with each exchange of `exchanges`, on both cores; false when cancelled
    // or out of tries. A deal's chance depends on its number alone, so the split changes no figure.
    bool Play(int first, int last, const std::vector<unsigned>& exchanges) {
        return Play(first, last, exchanges, paths_, tries_);
    }

    // The same into `paths`, counting the tries in `tries`.
    bool Play(int first, int last, const std::vector<unsigned>& exchanges, std::vector<Path>& paths,
              std::uint64_t& tries) const {
        const int middle = first + (last - first) / 2;
        std::vector<Path> later;
        std::uint64_t laterTries = 0;
        bool laterDone = true;
        {
            std::jthread other([&] { laterDone = PlayRange(middle, last, exchanges, later, laterTries); });
            const bool done = PlayRange(first, middle, exchanges, paths, tries);
            other.join();
            if (!done)
                return false;
        }
        paths.insert(paths.end(), later.begin(), later.end());
        tries += laterTries;
        return laterDone;
    }

    // The odds of every exchange with each stake, the later bet following the coach's advice; learns
    // that later bet's plan from these deals.
    void Evaluate(std::array<std::array<Odds, kExchanges>, kMaxStakes>& odds) {
        // What the player knows at the later bet, finer to coarser: its own score and everything the
        // opponent showed (hashed); its score and whether the opponent raised; its score alone (both
        // in plain tables). The coarser ones know no stake.
        int top = 0;
        for (const Path& path : paths_)
            top = std::max<int>(top, path.playerScore);
        alone_.assign(static_cast<std::size_t>(top) + 1, Counts{});
        withTurn_.assign((static_cast<std::size_t>(top) + 1) * 16, Counts{});
        buckets_.clear();
        buckets_.reserve(paths_.size() / 4);
        std::vector<const Counts*> fine(paths_.size() * static_cast<std::size_t>(stakeCount_));
        for (std::size_t p = 0; p < paths_.size(); ++p) {
            const Path& path = paths_[p];
            alone_[static_cast<std::size_t>(path.playerScore)].Add(path.outcome);
            withTurn_[Middle(path)].Add(path.outcome);
            for (int j = 0; j < stakeCount_; ++j) {
                Counts& c = buckets_[Key(path, j)];
                c.Add(path.outcome);
                fine[p * static_cast<std::size_t>(stakeCount_) + static_cast<std::size_t>(j)] = &c;
            }
        }
        for (int j = 0; j < stakeCount_; ++j) {
            std::array<Odds, kExchanges>& row = odds[static_cast<std::size_t>(j)];
            row = {};
            for (std::size_t p = 0; p < paths_.size(); ++p) {
                const Path& path = paths_[p];
                const Counts* c =
                    fine[p * static_cast<std::size_t>(stakeCount_) + static_cast<std::size_t>(j)];
                Add(row[path.exchange], path, j, Estimate(path, c));
            }
            for (Odds& o : row)
                Average(o);
        }
    }

    // The odds of `paths` (deals apart from those evaluated) with stake `j`, the later bet following
    // the plan that Evaluate learned, so that these deals' luck plays no part in it.
    Odds Check(const std::vector<Path>& paths, int j) const {
        Odds o;
        for (const Path& path : paths) {
            const auto found = buckets_.find(Key(path, j));
            Add(o, path, j, Estimate(path, found == buckets_.end() ? nullptr : &found->second));
        }
        Average(o);
        return o;
    }

    int stakeCount() const { return stakeCount_; }
    const Stakes& stakes(int j) const { return stakes_[static_cast<std::size_t>(j)]; }

private:
    using Buckets = std::unordered_map<std::uint64_t, Counts>;

    bool PlayRange(int first, int last, const std::vector<unsigned>& exchanges, std::vector<Path>& paths,
                   std::uint64_t& tries) const {
        const std::uint64_t allowed = precision_.attempts / 2;
        for (int i = first; i < last; ++i) {
            if (Cancelled(cancel_))
                return false;
            CoachRandom dealRandom(Mix(seed_ ^ Mix(2 * static_cast<std::uint64_t>(i))));
            Table dealt(dealRandom);
            Put(dealt.game.state, kPlayerSide, seen_.dealt);
            EvaluateHand(dealt.game.state, kPlayerSide);
            dealt.game.state.Opponent = static_cast<Flag>(seen_.opponent);
            const std::uint64_t drawn = hidden_.Draw(dealRandom, dealt.game.state);
            tries += drawn;
            if (drawn == 0 || tries > allowed)
                return false;
            const std::uint64_t turnSeed = Mix(seed_ ^ Mix(2 * static_cast<std::uint64_t>(i) + 1));
            for (const unsigned exchange : exchanges)
                paths.push_back(PlayOne(i, dealt.game.state, exchange, turnSeed));
        }
        return true;
    }

    Path PlayOne(int deal, const GameState& dealt, unsigned exchange, std::uint64_t turnSeed) const {
        CoachRandom random(turnSeed); // the same chance for every exchange
        Table table(random);
        GameState& s = table.game.state;
        s = dealt;
        for (int slot = 0; slot < kSlots; ++slot)
            s.CardUp[kPlayerSide][slot] = static_cast<Flag>((exchange >> slot) & 1);
        s.Money = stakes_[0].money;
        ExchangeCards(table.game, kPlayerSide);
        table.face.face = {1, 1}; // its face after announcing its turn
        const TurnEnd end = OpponentDraw(table.game);
        Path path{deal,        static_cast<std::uint8_t>(exchange),
                  Showdown(s), s.HandScore[kPlayerSide],
                  0,           table.face.face,
                  {0, 0}};
        if (end == TurnEnd::Raise) {
            path.turn |= 8;
            for (int j = 0; j < stakeCount_; ++j) {
                CoachRandom replay = random; // the same numbers whatever the money
                Game raising(replay);
                raising.state = s;
                raising.state.Money = stakes_[static_cast<std::size_t>(j)].money;
                const RaisePlan plan = PlanRaise(raising);
                path.raise[j] = plan.amount;
                path.face = plan.face;
            }
        }
        return path;
    }

    // What the player knows at the later bet, finer to coarser: its own score and everything the
    // opponent showed (its face and raise); its score and whether it raised; its score alone.
    static std::uint64_t Key(const Path& path, int j) {
        std::uint64_t key = static_cast<std::uint16_t>(path.playerScore);
        key |= static_cast<std::uint64_t>(path.turn) << 16;
        key |= static_cast<std::uint64_t>(path.face.eye * 5 + path.face.mouth) << 20;
        key |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(path.raise[j])) << 26;
        key |= static_cast<std::uint64_t>(j) << 60;
        return key;
    }

    static std::size_t Middle(const Path& path) {
        return static_cast<std::size_t>(path.playerScore) * 16 + path.turn;
    }

    struct Edge {
        double winLessLose, draw;
    };

    // The later bet's estimate for `path`: from its finest bucket `fine` (may be null), or coarser
    // ones when that holds few deals. A score never seen calls.
    Edge Estimate(const Path& path, const Counts* fine) const {
        constexpr double kEnough = 30;
        const auto score = static_cast<std::size_t>(path.playerScore);
        const Counts* c = fine;
        if ((c == nullptr || c->n < kEnough) && score < alone_.size()) {
            c = &withTurn_[Middle(path)];
            if (c->n < kEnough)
                c = &alone_[score];
        }
        if (c == nullptr || c->n == 0)
            return {0, 0};
        return {(c->win - c->lose) / c->n, c->draw / c->n};
    }

    void Add(Odds& o, const Path& path, int j, Edge e) const {
        const auto [yen, showdown] = Realised(path, j, e);
        o.yen += yen;
        o.win += showdown && path.outcome == kWin;
        o.draw += showdown && path.outcome == kDraw;
        o.handWin += path.outcome == kWin;
        o.handDraw += path.outcome == kDraw;
        ++o.deals;
    }

    static void Average(Odds& o) {
        if (o.deals == 0)
            return;
        o.yen /= o.deals;
        o.win /= o.deals;
        o.draw /= o.deals;
        o.handWin /= o.deals;
        o.handDraw /= o.deals;
    }

    struct Result {
        double yen;
        bool showdown;
    };

    // The later bet chosen on the estimate, and what it brings on this deal.
    Result Realised(const Path& path, int j, Edge e) const {
        const Stakes& st = stakes_[static_cast<std::size_t>(j)];
        const double a = seen_.ante;
        const bool raised = (path.turn & 8) != 0;
        const Amount h = raised ? path.raise[j] : 0;
        const double s = static_cast<double>(st.stake) + h;
        const Amount more = LargestRaise(static_cast<Amount>(std::max<std::int64_t>(
                                             std::int64_t{st.money} - h, std::numeric_limits<Amount>::min())),
                                         Room(seen_) - (std::int64_t{st.stake} - seen_.stake) - h);
        const double call = (a + s) * e.winLessLose - a * e.draw;
        const double raise = more > 0 ? (a + s + more) * e.winLessLose - a * e.draw : -1e300;
        const double fold = raised ? -(a + st.stake) : -1e300;
        if (fold > call && fold > raise)
            return {fold, false};
        const double total = a + s + (raise > call ? more : 0);
        switch (path.outcome) {
        case kWin:
            return {total, true};
        case kLose:
            return {-total, true};
        default:
            return {-a, true};
        }
    }

    const Seen& seen_;
    std::uint64_t seed_;
    Precision precision_;
    const std::atomic<bool>* cancel_;
    HiddenHand hidden_;
    std::array<Stakes, kMaxStakes> stakes_{};
    int stakeCount_ = 0;
    std::uint64_t tries_ = 0;
    std::vector<Path> paths_;
    // The later bet's plan, learned by Evaluate.
    std::vector<Counts> alone_;
    std::vector<Counts> withTurn_;
    Buckets buckets_;
};

unsigned BestOf(const std::array<Odds, kExchanges>& row) {
    unsigned best = 0;
    for (unsigned m = 1; m < kExchanges; ++m)
        if (row[m].yen > row[best].yen)
            best = m;
    return best;
}

void AdviseDraw(const Seen& seen, std::uint64_t seed, const Precision& precision,
                const std::atomic<bool>* cancel, const FirstAnswer& first, Advice& advice) {
    DrawEngine engine(seen, seed, precision, cancel);
    if (seen.phase == Phase::Bet) {
        const Amount high = LargestRaise(seen.money, Room(seen));
        const Amount low = std::min(MinimumStake(seen.money) * 10, high);
        engine.AddStakes({low, seen.money - low});
        if (high > low)
            engine.AddStakes({high, seen.money - high});
    } else {
        engine.AddStakes({seen.stake, seen.money});
    }
    std::vector<unsigned> all(kExchanges);
    for (unsigned m = 0; m < kExchanges; ++m)
        all[m] = m;
    // Every exchange on the same deals: the advice is the best of them on those deals, never below a
    // figure shown beside it.
    std::array<std::array<Odds, kExchanges>, kMaxStakes> odds{};
    int chosen = 0; // the stake
    // The advice from the deals played so far.
    auto settle = [&] {
        engine.Evaluate(odds);
        chosen = 0;
        for (int j = 1; j < engine.stakeCount(); ++j)
            if (odds[j][BestOf(odds[j])].yen > odds[chosen][BestOf(odds[chosen])].yen)
                chosen = j;
        advice.exchanges = odds[static_cast<std::size_t>(chosen)];
        advice.bestExchange = BestOf(advice.exchanges);
        advice.best = advice.exchanges[advice.bestExchange];
        advice.checked = advice.best;
        advice.stake = engine.stakes(chosen).stake;
        if (engine.stakeCount() == 2) {
            const double low = odds[0][BestOf(odds[0])].yen;
            const double high = odds[1][BestOf(odds[1])].yen;
            advice.perYen = (high - low) / (engine.stakes(1).stake - engine.stakes(0).stake);
        }
    };
    // The first deals first when a first answer is wanted; the rest join them, so that the whole
    // answer is the one the whole sample gives at once.
    int played = 0;
    bool complete = true;
    if (first) {
        played = std::max(1, precision.samples / kFirstShare);
        complete = engine.Play(0, played, all);
        if (complete) {
            settle();
            first(advice);
        }
    }
    if (complete)
        complete = engine.Play(played, precision.samples, all);
    settle();
    advice.cancelled = !complete && Cancelled(cancel);
    if (precision.check > 0 && !advice.cancelled) {
        // The advised course alone on the deals numbered after the sample's, which chose nothing.
        std::vector<Path> fresh;
        std::uint64_t tries = 0;
        engine.Play(precision.samples, precision.samples + precision.check, {advice.bestExchange}, fresh,
                    tries);
        advice.cancelled = Cancelled(cancel);
        if (!fresh.empty())
            advice.checked = engine.Check(fresh, chosen);
    }
}

// ---- After the opponent's turn: call, raise or fold ---------------------------------------------

// Deals that agree with the opponent's whole turn, from a generator of their own, gathered in steps:
// the deals of a step are those one run to its count would have found.
class Agreeing {
public:
    Agreeing(const Seen& seen, std::uint64_t seed)
        : seen_(seen), hidden_(seen.opponent, Bits(seen.dealt) | Bits(seen.cards), seen.afterDeal),
          random_(seed), table_(random_) {
        table_.game.state.Opponent = static_cast<Flag>(seen.opponent);
    }

    // Gathers until `wanted` deals agree, `attempts` tries in all are spent, or `cancel` is set.
    const Counts& Until(double wanted, std::uint64_t attempts, const std::atomic<bool>* cancel) {
        GameState& s = table_.game.state;
        for (; !exhausted_ && counts_.n < wanted && tries_ < attempts; ++checked_) {
            if ((checked_ & 255) == 0 && Cancelled(cancel))
                break;
            Put(s, kPlayerSide, seen_.dealt);
            EvaluateHand(s, kPlayerSide);
            const std::uint64_t drawn = hidden_.Draw(random_, s);
            if (drawn == 0) {
                exhausted_ = true;
                break;
            }
            tries_ += drawn;
            Put(s, kPlayerSide, seen_.cards);
            EvaluateHand(s, kPlayerSide);
            s.Money = seen_.money + seen_.raise; // as it stood when the opponent's turn began
            table_.face.face = {1, 1};
            const TurnEnd end = OpponentDraw(table_.game);
            if (seen_.raise > 0) {
                if (end != TurnEnd::Raise)
                    continue;
                const RaisePlan plan = PlanRaise(table_.game);
                if (plan.amount != seen_.raise || !(plan.face == seen_.raiseFace))
                    continue;
            } else if (end != TurnEnd::HandBack ||
                       (seen_.sawAfterExchange && !(table_.face.face == seen_.afterExchange))) {
                continue;
            }
            counts_.Add(Showdown(s));
        }
        return counts_;
    }

    const Counts& counts() const { return counts_; }

private:
    const Seen& seen_;
    const HiddenHand hidden_;
    CoachRandom random_;
    Table table_;
    Counts counts_;
    std::uint64_t tries_ = 0;
    std::uint64_t checked_ = 0;
    bool exhausted_ = false;
};

// Calling with the chances of `counts`, `total` yen at stake on each side, `ante` of them lost on a draw.
Odds CallOdds(const Counts& counts, double ante, double total) {
    Odds o;
    o.deals = static_cast<int>(counts.n);
    if (counts.n > 0) {
        o.win = counts.win / counts.n;
        o.draw = counts.draw / counts.n;
        o.yen = total * (o.win - counts.lose / counts.n) - ante * o.draw;
        o.handWin = o.win;
        o.handDraw = o.draw;
    }
    return o;
}

void AdviseLater(const Seen& seen, std::uint64_t seed, const Precision& precision,
                 const std::atomic<bool>* cancel, const FirstAnswer& first, Advice& advice) {
    // Two halves on the two cores, each from a generator of its own.
    const double half = std::ceil(precision.later / 2.0);
    const std::uint64_t attempts = precision.attempts / 2;
    Agreeing one(seen, seed);
    Agreeing two(seen, Mix(seed + 1));
    auto gather = [&](double wanted) {
        std::jthread second([&] { two.Until(wanted, attempts, cancel); });
        one.Until(wanted, attempts, cancel);
    };
    const double a = seen.ante;
    const double total = a + seen.stake;
    advice.canFold = seen.raise > 0;
    advice.fold = -(total - seen.raise);
    auto settle = [&] {
        Counts counts = one.counts();
        counts.n += two.counts().n;
        counts.win += two.counts().win;
        counts.lose += two.counts().lose;
        counts.draw += two.counts().draw;
        advice.call = CallOdds(counts, a, total);
        advice.lose = counts.n > 0 ? counts.lose / counts.n : 0;
        advice.best = advice.call;
        advice.checked = advice.best;
    };
    if (first) {
        gather(std::ceil(half / kFirstShare));
        if (!Cancelled(cancel)) {
            settle();
            first(advice);
        }
    }
    gather(half);
    settle();
    advice.cancelled = Cancelled(cancel);
    if (precision.check > 0 && advice.canFold && !advice.cancelled) {
        // Folding or not is chosen on those deals; the chance is stated again on deals of its own.
        Agreeing fresh(seen, Mix(seed + 2));
        fresh.Until(precision.check, attempts, cancel);
        advice.cancelled = Cancelled(cancel);
        if (fresh.counts().n > 0)
            advice.checked = CallOdds(fresh.counts(), a, total);
    }
}

} // namespace

Amount LargestRaise(Amount money) {
    return money < 10 ? 0 : money / 10 * 10;
}

Amount LargestRaise(Amount money, std::int64_t room) {
    return static_cast<Amount>(std::min<std::int64_t>(LargestRaise(money), room < 10 ? 0 : room / 10 * 10));
}

std::int64_t Room(const Seen& seen) {
    return std::int64_t{std::numeric_limits<Amount>::max()} - seen.money -
           2 * (std::int64_t{seen.ante} + seen.stake);
}

Decision Decide(const Seen& seen, const Advice& advice) {
    switch (seen.phase) {
    case Phase::Bet:
        return {Act::Bet, advice.stake, advice.bestExchange};
    case Phase::Draw:
        return {Act::Exchange, 0, advice.bestExchange};
    default: {
        const Amount more = LargestRaise(seen.money, Room(seen));
        Decision decision{Act::Call, 0, 0};
        double best = advice.call.yen;
        if (more > 0 && advice.RaiseYen(more) > best) {
            decision = {Act::Raise, more, 0};
            best = advice.RaiseYen(more);
        }
        if (advice.canFold && advice.fold > best)
            decision = {Act::Fold, 0, 0};
        return decision;
    }
    }
}

Advice Advise(const Seen& seen, const Precision& precision, const std::atomic<bool>* cancel,
              const FirstAnswer& first) {
    Advice advice;
    advice.phase = seen.phase;
    const std::uint64_t seed = SeedOf(seen);
    if (seen.phase == Phase::Bet || seen.phase == Phase::Draw)
        AdviseDraw(seen, seed, precision, cancel, first, advice);
    else
        AdviseLater(seen, seed, precision, cancel, first, advice);
    return advice;
}

std::uint64_t SeedOf(const Seen& seen) {
    std::uint64_t h = 0x5eed;
    auto add = [&h](std::int64_t value) { h = Mix(h ^ static_cast<std::uint64_t>(value)); };
    add(static_cast<int>(seen.phase));
    add(seen.opponent);
    add(seen.money);
    add(seen.ante);
    add(seen.stake);
    for (int slot = 0; slot < kSlots; ++slot) {
        add(seen.dealt[slot].rank * 8 + seen.dealt[slot].suit);
        add(seen.cards[slot].rank * 8 + seen.cards[slot].suit);
    }
    add(seen.afterDeal.eye * 8 + seen.afterDeal.mouth);
    add(seen.sawAfterExchange ? seen.afterExchange.eye * 8 + seen.afterExchange.mouth : -1);
    add(seen.raise);
    add(seen.raiseFace.eye * 8 + seen.raiseFace.mouth);
    return h;
}

} // namespace varnok::coach
