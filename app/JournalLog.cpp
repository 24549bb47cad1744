/*
 * Converts between the coach's records of a game's choices and the GameVerdict rows the journal
 * keeps, in both directions. SeenChoices stores only what was seen and chosen. ReviewAside and
 * JudgeLater run coach::Review at lowered priority and turn each verdict into a row through Kept,
 * and they return nothing once cancelled. JudgeLater first rebuilds coach::Choice values from a
 * stored GameRow, reading back the fields SeenChoices writes. Faces travel as two-digit numbers,
 * with -1 for a face not seen.
 */
#include "app/JournalLog.h"

#include "coach/LowPriority.h"

#include <atomic>
#include <stop_token>
#include <thread>

namespace varnok::history {
namespace {

// Packs eye as tens and mouth as units, so eye 3 and mouth 4 give 34. FaceOf can split it back
// only while mouth stays below 10.
int FaceNumber(const Face& face) {
    return face.eye * 10 + face.mouth;
}

// Splits 34 into eye 3 and mouth 4. A pair that Face::FromFrames rejects becomes a default Face.
Face FaceOf(int number) {
    return Face::FromFrames(number / 10, number % 10).value_or(Face{});
}

// Keeps only the fields each act uses: an Exchange stores yen 0, and a best Bet stores exchange 0.
// Faces not seen, or no raise, are stored as -1.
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

std::vector<GameVerdict> SeenChoices(const std::vector<coach::Choice>& choices) {
    std::vector<GameVerdict> seen;
    for (const coach::Choice& c : choices) {
        GameVerdict v;
        v.phase = static_cast<int>(c.seen.phase);
        v.act = static_cast<int>(c.chosen.act);
        v.yen = c.chosen.yen;
        v.exchange = c.chosen.exchange;
        for (int slot = 0; slot < kSlots; ++slot)
            v.cards[static_cast<std::size_t>(slot)] = {c.seen.cards[slot].rank, c.seen.cards[slot].suit};
        v.money = c.seen.money;
        v.stake = c.seen.stake;
        v.raise = c.seen.raise;
        v.faceAfterDeal = FaceNumber(c.seen.afterDeal);
        v.faceAfterExchange = c.seen.sawAfterExchange ? FaceNumber(c.seen.afterExchange) : -1;
        v.raiseFace = FaceNumber(c.seen.raiseFace); // even without a raise: the coach's seed reads it
        seen.push_back(v);
    }
    return seen;
}

// The dealt hand, opponent and ante come from the game, the rest from each stored choice. A face
// of -1 leaves the Seen's own default in place.
std::vector<GameVerdict> JudgeLater(const GameRow& game, const std::atomic<bool>& cancel) {
    coach::LowerThisThreadsPriority();
    std::vector<coach::Choice> choices;
    for (const GameVerdict& v : game.choices) {
        coach::Choice c;
        coach::Seen& seen = c.seen;
        seen.phase = static_cast<coach::Phase>(v.phase);
        seen.opponent = game.game.opponent;
        seen.money = v.money;
        seen.ante = game.game.ante;
        seen.stake = v.stake;
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto k = static_cast<std::size_t>(slot);
            seen.dealt[slot] = {game.game.dealt[k].rank, game.game.dealt[k].suit};
            seen.cards[slot] = {v.cards[k].rank, v.cards[k].suit};
        }
        seen.afterDeal = FaceOf(v.faceAfterDeal);
        seen.sawAfterExchange = v.faceAfterExchange >= 0;
        if (seen.sawAfterExchange)
            seen.afterExchange = FaceOf(v.faceAfterExchange);
        seen.raise = v.raise;
        if (v.raiseFace >= 0)
            seen.raiseFace = FaceOf(v.raiseFace);
        c.chosen = {static_cast<coach::Act>(v.act), v.yen, v.exchange};
        choices.push_back(c);
    }
    const std::vector<coach::Verdict> verdicts = coach::Review(choices, {}, &cancel);
    std::vector<GameVerdict> kept;
    // A cancelled review yields no rows, even for verdicts already made.
    if (cancel)
        return kept;
    for (const coach::Verdict& v : verdicts)
        kept.push_back(Kept(v));
    return kept;
}

std::vector<GameVerdict> ReviewAside(const std::vector<coach::Choice>& choices, const std::stop_token& stop) {
    std::atomic<bool> cancel{false};
    // Turns a stop request into the flag the review polls. If a stop was already requested, the
    // callback sets the flag at once.
    const std::stop_callback giveUp(stop, [&cancel] { cancel = true; });
    std::vector<coach::Verdict> verdicts;
    // A fresh thread joined at once, so lowering its priority leaves the caller's thread as it
    // was; the caller still waits for the result.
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
