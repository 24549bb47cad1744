#include "history/Schema.h"

#include <string>

namespace varnok::history {
namespace {

// Step n brings version n - 1 to version n. Never change a step that has shipped: add one.
constexpr const char* kSteps[] = {
    // 1: one row per game that ended, one per moment that moved the money line outside a game.
    // Hands are six bits a card, (rank - 1) * 4 + suit - 1, slot 0 lowest; NULL when not shown.
    // kept: 0 not yet decided, 1 a SAVE kept the money, 2 a return to the title (or LOAD) let it go.
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY, at INTEGER NOT NULL, session INTEGER NOT NULL,"
    " opponent INTEGER NOT NULL,"
    " dealt INTEGER, dealt_code INTEGER, hand INTEGER, code INTEGER,"
    " shown INTEGER, shown_code INTEGER,"
    " ante INTEGER NOT NULL, stake INTEGER NOT NULL, opponent_raise INTEGER NOT NULL,"
    " player_raise INTEGER NOT NULL, outcome INTEGER NOT NULL,"
    " before INTEGER NOT NULL, after INTEGER NOT NULL, kept INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE moments ("
    " id INTEGER PRIMARY KEY, at INTEGER NOT NULL, session INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " opponent INTEGER, money INTEGER NOT NULL, game INTEGER);",
    // 2: the player's hand score (the best hand ever is the highest), and the games still waiting
    // for SAVE or the title found without reading them all.
    "ALTER TABLE games ADD COLUMN score INTEGER;"
    "CREATE INDEX games_pending ON games(session) WHERE kept = 0;",
    // 3: the figures per opponent read from this index alone, in its order: no sorting of every
    // game, and the best hand per opponent found where the highest score is.
    "CREATE INDEX games_figures ON games(opponent, score, code, hand, outcome, kept, before, after,"
    " ante, stake, opponent_raise, player_raise);",
};
static_assert(sizeof kSteps / sizeof *kSteps == kSchemaVersion);

} // namespace

int SchemaVersion(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) != SQLITE_OK)
        return -1;
    const int version = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return version;
}

int Migrate(sqlite3* db, int target) {
    for (;;) {
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        // Read again inside the transaction: another game may have migrated meanwhile.
        const int version = SchemaVersion(db);
        if (version < 0 || version >= target) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return version < 0 ? SQLITE_CORRUPT : SQLITE_OK;
        }
        rc = sqlite3_exec(db, kSteps[version], nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            const std::string set = "PRAGMA user_version = " + std::to_string(version + 1);
            rc = sqlite3_exec(db, set.c_str(), nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
}

} // namespace varnok::history
