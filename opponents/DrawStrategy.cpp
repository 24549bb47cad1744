/*
 * Chooses which of the opponent's five cards to give up by one of three rule sets, exchanges them
 * and decides whether the opponent raises. Each strategy sets CardUp marks through small helpers
 * that read the present ranks as a bit mask, the hand code and per-slot hand membership. The first
 * helper in a strategy's order that applies ends the choice. ExchangeCards then runs once, and the
 * decision reads the hand code it leaves, drawing at most one further number.
 */
#include "opponents/DrawStrategy.h"

#include "core/Dealing.h"

#include <bit>
#include <initializer_list>

namespace varnok {
namespace {

// Rank r becomes bit r, so ranks 1..13 fill bits 1..13 of the mask.
constexpr unsigned Bit(int rank) {
    return 1u << rank;
}

// The ranks of each special hand: three or four of them present make a hand worth chasing.
constexpr unsigned kWanpakuSet = Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(9);
// Touzai, girls and osananajimi hold four ranks each, so three present is one card short; wanpaku
// holds five, and four present is one short.
constexpr unsigned kTouzaiSet = Bit(1) | Bit(13) | Bit(11) | Bit(5);
constexpr unsigned kGirlsSet = Bit(4) | Bit(6) | Bit(9) | Bit(12);
constexpr unsigned kOsananajimiSet = Bit(13) | Bit(12) | Bit(11) | Bit(6);

// The ranks that occur among the opponent's cards, a rank held twice counting once.
unsigned PresentRanks(const GameState& s) {
    unsigned present = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        present |= Bit(s.CardRank[kOpponentSide][slot]);
    return present;
}

void MarkAll(GameState& s) {
    for (int slot = 0; slot < kSlots; ++slot)
        s.CardUp[kOpponentSide][slot] = 1;
}

void MarkLooseCards(GameState& s) {
    for (int slot = 0; slot < kSlots; ++slot)
        if (s.YakuCard[kOpponentSide][slot] == 0)
            s.CardUp[kOpponentSide][slot] = 1;
}

// Exactly `k` ranks of `set` present: mark every card outside the set.
bool NearMiss(GameState& s, unsigned present, unsigned set, int k) {
    // Counts distinct ranks, so a pair inside the set counts once and both its cards are kept: K K
    // A J 7 against touzai has three present and gives up only the seven.
    if (std::popcount(present & set) != k)
        return false;
    for (int slot = 0; slot < kSlots; ++slot)
        if ((Bit(s.CardRank[kOpponentSide][slot]) & set) == 0)
            s.CardUp[kOpponentSide][slot] = 1;
    return true;
}

bool FourFlush(GameState& s) {
    for (int suit = 1; suit <= 4; ++suit) {
        // Exactly four: a five-card flush is left alone here, and only one suit can hold four of
        // five cards.
        if (s.SuitCount[suit] != 4)
            continue;
        for (int slot = 0; slot < kSlots; ++slot)
            if (s.CardSuit[kOpponentSide][slot] != suit)
                s.CardUp[kOpponentSide][slot] = 1;
        return true;
    }
    return false;
}

// Keeps the lowest slot holding the first rank of `order` that is present and marks the other four;
// with none of them present, keeps all five.
void KeepOneHighCard(GameState& s, unsigned present, std::initializer_list<int> order) {
    for (const int rank : order) {
        if ((present & Bit(rank)) == 0)
            continue;
        int keep = 0;
        // Stops inside the hand because the rank was found in present; the lowest such slot wins,
        // so A A 7 3 2 keeps slot 0 and gives up the second ace.
        while (s.CardRank[kOpponentSide][keep] != rank)
            ++keep;
        for (int slot = 0; slot < kSlots; ++slot)
            if (slot != keep)
                s.CardUp[kOpponentSide][slot] = 1;
        return;
    }
}

bool OneIn(Game& game, int n) {
    return OneOf(game.random, n) == 1;
}

} // namespace

TurnEnd OpponentDraw(Game& game) {
    switch (game.state.Opponent) {
    case 0:
        return OpponentDraw0(game);
    case 1:
        return OpponentDraw1(game);
    case 2:
        return OpponentDraw2(game);
    default:
        // Any other index returns without marking, exchanging or drawing.
        return TurnEnd::None;
    }
}

TurnEnd OpponentDraw0(Game& game) {
    GameState& s = game.state;
    if (s.HandCode[kOpponentSide] == 0)
        MarkAll(s);
    else
        MarkLooseCards(s);
    ExchangeCards(game, kOpponentSide);
    // Short-circuit: with no hand after the exchange, no number is drawn and she hands back.
    if (s.HandCode[kOpponentSide] != 0 && OneIn(game, 5))
        return TurnEnd::Raise;
    return TurnEnd::HandBack;
}

TurnEnd OpponentDraw1(Game& game) {
    GameState& s = game.state;
    const unsigned present = PresentRanks(s);
    if (s.HandCode[kOpponentSide] == 0) {
        if (!NearMiss(s, present, kWanpakuSet, 4) && !NearMiss(s, present, kTouzaiSet, 3) &&
            !NearMiss(s, present, kGirlsSet, 3) && !NearMiss(s, present, kOsananajimiSet, 3) && !FourFlush(s))
            KeepOneHighCard(s, present, {1, 13, 12, 11});
    } else if (s.HandCode[kOpponentSide] == 9) {
        KeepOneHighCard(s, present, {1, 13, 12, 11}); // the pair itself is not protected
    } else {
        MarkLooseCards(s);
    }
    ExchangeCards(game, kOpponentSide);
    // One number serves both branches: a 1 raises without a hand and hands back with one.
    const bool first = OneIn(game, 3);
    if (s.HandCode[kOpponentSide] == 0)
        return first ? TurnEnd::Raise : TurnEnd::HandBack;
    return first ? TurnEnd::HandBack : TurnEnd::Raise;
}

TurnEnd OpponentDraw2(Game& game) {
    GameState& s = game.state;
    const unsigned present = PresentRanks(s);
    // Runs before the hand code is read, so even a made hand such as the K Q J 2 3 flush is broken
    // up to chase a special hand; wanpaku is never chased here.
    const bool chased = NearMiss(s, present, kTouzaiSet, 3) || NearMiss(s, present, kGirlsSet, 3) ||
                        NearMiss(s, present, kOsananajimiSet, 3);
    if (!chased) {
        if (s.HandCode[kOpponentSide] == 0) {
            if (!FourFlush(s))
                KeepOneHighCard(s, present, {1, 13, 12, 11, 10});
        } else if (s.HandCode[kOpponentSide] == 9) {
            KeepOneHighCard(s, present, {1, 13, 12, 11, 10});
        } else {
            MarkLooseCards(s);
        }
    }
    ExchangeCards(game, kOpponentSide);
    const int code = s.HandCode[kOpponentSide];
    if (code == 0)
        return OneIn(game, 5) ? TurnEnd::Raise : TurnEnd::HandBack;
    // A pair scoring 17 or less raises on a 1, while a higher pair or any other hand hands back on
    // a 1. In the tests, J J scores 17 and 10 10 scores 18.
    if (code == 9 && s.HandScore[kOpponentSide] <= 17)
        return OneIn(game, 3) ? TurnEnd::Raise : TurnEnd::HandBack;
    return OneIn(game, 3) ? TurnEnd::HandBack : TurnEnd::Raise;
}

} // namespace varnok
