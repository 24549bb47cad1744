#pragma once
// The one statement that writes a game's row, and the one binding of its values: the journal and the
// generator both use them, so that a column cannot be written by one and forgotten by the other.

#include "core/EndedGame.h"
#include "history/GameVerdict.h"

#include <cstdint>

struct sqlite3_stmt;

namespace varnok::history {

inline constexpr const char* kInsertGame =
    "INSERT INTO games (at, session, opponent, dealt, dealt_code, hand, code, score, shown, shown_code,"
    " ante, stake, opponent_raise, player_raise, outcome, before, after, kept)"
    " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Binds every value of kInsertGame. `kept`: 0 until SAVE or the title decides, 1 kept, 2 let go.
// A hand with a card never dealt, and the opponent's hand when it was not shown, are NULL.
void BindGame(sqlite3_stmt* st, const EndedGame& game, std::int64_t at, std::int64_t session, int kept);

inline constexpr const char* kInsertVerdict =
    "INSERT INTO verdicts (game, step, phase, act, yen, exchange, value, best_act, best_yen, best_exchange,"
    " best_value, cards, money, stake, opponent_raise, face_deal, face_exchange, raise_face)"
    " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Binds every value of kInsertVerdict: the `step`th choice of the game `game` (its row id).
void BindVerdict(sqlite3_stmt* st, const GameVerdict& v, std::int64_t game, int step);

inline constexpr const char* kInsertChoice =
    "INSERT INTO choices (game, step, phase, act, yen, exchange, cards, money, stake, opponent_raise,"
    " face_deal, face_exchange, raise_face) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Binds every value of kInsertChoice: what was seen at a choice and what was chosen (its yen fields
// are not kept).
void BindChoice(sqlite3_stmt* st, const GameVerdict& v, std::int64_t game, int step);

} // namespace varnok::history
