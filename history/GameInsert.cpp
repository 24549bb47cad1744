/*
 * Fills the prepared inserts for a game, a verdict and a choice, binding each value at the
 * position its column holds in the matching SQL string. A hand goes in as one packed integer, or
 * as NULL. A face not yet seen is also NULL. Verdicts and choices share the helpers for their
 * leading columns, so the two tables stay in step.
 */
#include "history/GameInsert.h"

#include "history/HandCodec.h"

#include <sqlite3.h>

namespace varnok::history {
namespace {

void BindHand(sqlite3_stmt* st, int index, const Hand& hand) {
    // PackHand returns nothing when any slot holds no real card, so such a hand is stored as NULL
    // rather than as a misleading code.
    if (const auto packed = PackHand(hand))
        sqlite3_bind_int64(st, index, *packed);
    else
        sqlite3_bind_null(st, index);
}

} // namespace

void BindGame(sqlite3_stmt* st, const EndedGame& g, std::int64_t at, std::int64_t session, int kept) {
    sqlite3_bind_int64(st, 1, at);
    sqlite3_bind_int64(st, 2, session);
    sqlite3_bind_int(st, 3, g.opponent);
    BindHand(st, 4, g.dealt);
    sqlite3_bind_int(st, 5, g.dealtCode);
    BindHand(st, 6, g.hand);
    sqlite3_bind_int(st, 7, g.code);
    sqlite3_bind_int(st, 8, g.score);
    // With no shown hand, both its cards and its code are NULL, so a reader can tell a hidden hand
    // from a shown one.
    if (g.shown) {
        BindHand(st, 9, *g.shown);
        sqlite3_bind_int(st, 10, g.shownCode);
    } else {
        sqlite3_bind_null(st, 9);
        sqlite3_bind_null(st, 10);
    }
    sqlite3_bind_int(st, 11, g.ante);
    sqlite3_bind_int(st, 12, g.stake);
    sqlite3_bind_int(st, 13, g.raise);
    sqlite3_bind_int(st, 14, g.playerRaise);
    sqlite3_bind_int(st, 15, static_cast<int>(g.ending));
    sqlite3_bind_int(st, 16, g.before);
    sqlite3_bind_int(st, 17, g.after);
    sqlite3_bind_int(st, 18, kept);
}

namespace {

// A choice's game, its place among the game's choices and what was chosen: the first six columns of a
// verdict and of a choice alike.
void BindChosen(sqlite3_stmt* st, const GameVerdict& v, std::int64_t game, int step) {
    sqlite3_bind_int64(st, 1, game);
    sqlite3_bind_int(st, 2, step);
    sqlite3_bind_int(st, 3, v.phase);
    sqlite3_bind_int(st, 4, v.act);
    sqlite3_bind_int(st, 5, v.yen);
    sqlite3_bind_int(st, 6, static_cast<int>(v.exchange));
}

// What the player had seen, in seven columns from `first`; a face not yet shown is NULL.
void BindSeen(sqlite3_stmt* st, const GameVerdict& v, int first) {
    const auto face = [st](int index, int value) {
        if (value >= 0)
            sqlite3_bind_int(st, index, value);
        else
            sqlite3_bind_null(st, index);
    };
    BindHand(st, first, v.cards);
    sqlite3_bind_int(st, first + 1, v.money);
    sqlite3_bind_int(st, first + 2, v.stake);
    sqlite3_bind_int(st, first + 3, v.raise);
    // An unseen face after the deal is stored as 0, not NULL, unlike the two faces after it.
    sqlite3_bind_int(st, first + 4, v.faceAfterDeal < 0 ? 0 : v.faceAfterDeal);
    face(first + 5, v.faceAfterExchange);
    face(first + 6, v.raiseFace);
}

} // namespace

void BindVerdict(sqlite3_stmt* st, const GameVerdict& v, std::int64_t game, int step) {
    BindChosen(st, v, game, step);
    sqlite3_bind_double(st, 7, v.value);
    sqlite3_bind_int(st, 8, v.bestAct);
    sqlite3_bind_int(st, 9, v.bestYen);
    sqlite3_bind_int(st, 10, static_cast<int>(v.bestExchange));
    sqlite3_bind_double(st, 11, v.bestValue);
    // The seen columns start at 12, after the six chosen and five best columns, so they fill 12 to
    // 18.
    BindSeen(st, v, 12);
}

void BindChoice(sqlite3_stmt* st, const GameVerdict& v, std::int64_t game, int step) {
    BindChosen(st, v, game, step);
    // A choice has no value or best columns, so its seen columns start at 7 and fill 7 to 13.
    BindSeen(st, v, 7);
}

} // namespace varnok::history
