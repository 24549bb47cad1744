/*
 * Reviews the choices of one game: ReviewWatch keeps what the player saw at each panel of the
 * game, Ended pairs each view with the choice the ended game records, and Judge runs Advise on
 * each view, takes the coach's own decision, and prices both through YenOf, so each verdict sets
 * the chosen yen beside the best.
 */
#include "coach/Review.h"

namespace varnok::coach {

double YenOf(const Seen& seen, const Advice& advice, const Decision& decision) {
    switch (seen.phase) {
    case Phase::Bet: // the yen of the advised stake, moved along the line between the two stakes
        // Example: advised stake 100 worth 50 yen at 0.2 yen per yen; a stake of 200 is judged 50
        // + 100 x 0.2 = 70.
        return advice.best.yen + (decision.yen - advice.stake) * advice.perYen;
    case Phase::Draw:
        // The modulo keeps the index inside the 32 exchanges.
        return advice.exchanges[decision.exchange % kExchanges].yen;
    case Phase::SecondBet:
    case Phase::AnswerRaise:
        break;
    }
    switch (decision.act) {
    case Act::Raise:
        return advice.RaiseYen(decision.yen);
    case Act::Fold:
        return advice.fold;
    default:
        return advice.call.yen;
    }
}

Verdict Judge(const Choice& choice, const Precision& precision, const std::atomic<bool>* cancel) {
    const Advice advice = Advise(choice.seen, precision, cancel);
    Verdict verdict{choice.seen, choice.chosen, 0, Decide(choice.seen, advice), 0};
    verdict.chosenYen = YenOf(choice.seen, advice, choice.chosen);
    verdict.bestYen = YenOf(choice.seen, advice, verdict.best);
    return verdict;
}

std::vector<Verdict> Review(const std::vector<Choice>& choices, const Precision& precision,
                            const std::atomic<bool>* cancel) {
    std::vector<Verdict> verdicts;
    for (const Choice& choice : choices) {
        // Stops between choices, so a cancelled review returns the verdicts judged so far.
        if (cancel && cancel->load())
            break;
        verdicts.push_back(Judge(choice, precision, cancel));
    }
    return verdicts;
}

void ReviewWatch::Panel(std::optional<varnok::Panel> panel) {
    watch_.Panel(panel);
    const std::optional<Phase> phase = PhaseOfPanel(panel);
    if (!phase)
        return;
    // A Bet panel opens a new game, so the panels of the last one are dropped.
    if (*phase == Phase::Bet)
        panels_.clear();
    const std::optional<Seen> seen = watch_.sight().Now(state_);
    if (!seen)
        return;
    // A phase shown again in a row keeps only its latest view.
    if (!panels_.empty() && panels_.back().phase == *phase)
        panels_.back() = *seen;
    else
        panels_.push_back(*seen);
}

std::vector<Choice> ReviewWatch::Ended(const EndedGame& game) {
    std::vector<Choice> choices;
    for (const Seen& seen : panels_) {
        Decision chosen;
        switch (seen.phase) {
        case Phase::Bet:
            chosen = {Act::Bet, game.stake, 0};
            break;
        case Phase::Draw:
            chosen = {Act::Exchange, 0, game.exchanged};
            break;
        case Phase::SecondBet:
        case Phase::AnswerRaise:
            // Every SecondBet and AnswerRaise view gets the same choice, taken from the game's one
            // raise and its ending.
            if (game.playerRaise > 0)
                chosen = {Act::Raise, game.playerRaise, 0};
            else if (game.ending == Ending::Fold)
                chosen = {Act::Fold, 0, 0};
            else
                chosen = {Act::Call, 0, 0};
            break;
        }
        choices.push_back({seen, chosen});
    }
    panels_.clear();
    return choices;
}

} // namespace varnok::coach
