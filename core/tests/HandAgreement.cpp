/*
 * For each side in turn, builds a state where both sides hold the given cards and every evaluated
 * field is stale. It works out from HandByRules what that state should become, runs EvaluateHand
 * on it and compares the two field by field. The opponent is checked first, and the first side
 * that disagrees yields a report of both states. Agreement on both sides yields an empty string.
 */
#include "core/tests/HandAgreement.h"

#include "core/HandEvaluation.h"
#include "core/tests/HandByRules.h"

#include <sstream>

namespace varnok::testing {
namespace {

// Values the evaluation must overwrite or must leave alone: the other side's hand and every flag.
GameState StaleState(const int (&cards)[kSlots]) {
    GameState s;
    for (int side = 0; side < 2; ++side) {
        // Code 3 with score 99 is never what the rules produce, since code 3 starts at 114, so a
        // side written by mistake shows up.
        s.HandCode[side] = 3;
        s.HandScore[side] = 99;
        for (int slot = 0; slot < kSlots; ++slot) {
            s.CardRank[side][slot] = RankOf(cards[slot]);
            s.CardSuit[side][slot] = SuitOf(cards[slot]);
            // Slots alternate 0, 1, 0, 1, 0, so every flag must be written, whether the hand sets
            // it or clears it.
            s.YakuCard[side][slot] = static_cast<Flag>(slot & 1);
        }
    }
    // Five cards can never put 7 in any count, so a count that should have been left alone, index
    // 0 included, stays visibly 7.
    for (int suit = 0; suit < 5; ++suit)
        s.SuitCount[suit] = 7;
    return s;
}

void Describe(std::ostringstream& out, const GameState& s) {
    for (int side = 0; side < 2; ++side) {
        out << " side " << side << " code " << s.HandCode[side] << " score " << s.HandScore[side] << " flags";
        for (int slot = 0; slot < kSlots; ++slot)
            out << ' ' << s.YakuCard[side][slot];
    }
    out << " suit counts";
    for (int suit = 0; suit < 5; ++suit)
        out << ' ' << s.SuitCount[suit];
}

// Compares only the fields Describe prints; the cards themselves are not compared.
bool Same(const GameState& a, const GameState& b) {
    for (int side = 0; side < 2; ++side) {
        if (a.HandCode[side] != b.HandCode[side] || a.HandScore[side] != b.HandScore[side])
            return false;
        for (int slot = 0; slot < kSlots; ++slot)
            if (a.YakuCard[side][slot] != b.YakuCard[side][slot])
                return false;
    }
    for (int suit = 0; suit < 5; ++suit)
        if (a.SuitCount[suit] != b.SuitCount[suit])
            return false;
    return true;
}

// What the rules say the state becomes when `side` is evaluated from `before`.
GameState ByRules(const GameState& before, int side) {
    int rank[kSlots], suit[kSlots];
    for (int slot = 0; slot < kSlots; ++slot) {
        rank[slot] = before.CardRank[side][slot];
        suit[slot] = before.CardSuit[side][slot];
    }
    const RulesHand hand = HandByRules(rank, suit);
    GameState after = before;
    after.HandCode[side] = static_cast<Flag>(hand.code);
    after.HandScore[side] = static_cast<Flag>(hand.score);
    for (int slot = 0; slot < kSlots; ++slot)
        after.YakuCard[side][slot] = hand.flagged[slot] ? 1 : 0;
    // SuitCount is expected to change only for the opponent and only on a non-special hand.
    if (side == kOpponentSide && !hand.special)
        for (int s = 1; s <= 4; ++s)
            after.SuitCount[s] = static_cast<Flag>(hand.suitCount[s]);
    return after;
}

} // namespace

std::string CompareWithRules(const int (&cards)[kSlots]) {
    for (const int side : {kOpponentSide, kPlayerSide}) {
        GameState evaluated = StaleState(cards);
        const GameState expected = ByRules(evaluated, side);
        EvaluateHand(evaluated, side);
        if (Same(evaluated, expected))
            continue;
        std::ostringstream out;
        out << "cards";
        for (const int card : cards)
            out << " (" << RankOf(card) << ", " << SuitOf(card) << ')';
        out << ", side " << side << " evaluated;\n  got:      ";
        Describe(out, evaluated);
        out << "\n  expected: ";
        Describe(out, expected);
        return out.str();
    }
    return {};
}

} // namespace varnok::testing
