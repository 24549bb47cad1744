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
    // 4: what the window shows, kept up to date as each game is written (in the game's own
    // transaction, by triggers, so that every writer keeps them) instead of read from every game:
    // the figures per opponent and together (opponent -1), with the winning run still going, and
    // the money line in blocks of 32 games (first and last money, extremes, the last game's opponent
    // and mark, whether the money changed between games). The rows there already are counted once.
    "DROP INDEX games_figures;"
    "CREATE TABLE figures ("
    " opponent INTEGER PRIMARY KEY, games INTEGER NOT NULL, wins INTEGER NOT NULL,"
    " losses INTEGER NOT NULL, draws INTEGER NOT NULL, folds INTEGER NOT NULL, kept INTEGER NOT NULL,"
    " net INTEGER NOT NULL, pot INTEGER NOT NULL, run INTEGER NOT NULL, longest INTEGER NOT NULL,"
    " best_score INTEGER NOT NULL, best_code INTEGER NOT NULL, best_hand INTEGER);"
    "CREATE TABLE chart_blocks ("
    " block INTEGER PRIMARY KEY, first_id INTEGER NOT NULL, last_id INTEGER NOT NULL,"
    " open INTEGER NOT NULL, close INTEGER NOT NULL, low INTEGER NOT NULL, high INTEGER NOT NULL,"
    " opponent INTEGER NOT NULL, kept INTEGER NOT NULL, jump INTEGER NOT NULL);"
    "CREATE UNIQUE INDEX chart_blocks_last ON chart_blocks(last_id);"

    // The rows already there: counted per opponent and together, the best hand the first of the
    // highest score, the runs from the wins between two games that were not won.
    "INSERT INTO figures SELECT who, COUNT(*), SUM(outcome = 2), SUM(outcome = 1), SUM(outcome = 3),"
    " SUM(outcome = 4), SUM(kept = 1), SUM(after - before),"
    " MAX(2 * (ante + stake + opponent_raise + player_raise)), 0, 0, -1, 0, NULL"
    " FROM (SELECT opponent AS who, * FROM games UNION ALL SELECT -1, * FROM games) GROUP BY who;"
    "UPDATE figures SET (best_score, best_code, best_hand) = (SELECT score, code, hand FROM games"
    " WHERE score IS NOT NULL AND figures.opponent IN (-1, games.opponent) ORDER BY score DESC, id LIMIT 1)"
    " WHERE EXISTS (SELECT 1 FROM games WHERE score IS NOT NULL AND figures.opponent IN (-1, "
    "games.opponent));"
    "CREATE TEMP TABLE runs AS SELECT who, grp, SUM(won) AS wins FROM ("
    " SELECT who, outcome = 2 AS won, SUM(outcome != 2) OVER (PARTITION BY who ORDER BY id) AS grp"
    " FROM (SELECT opponent AS who, id, outcome FROM games UNION ALL SELECT -1, id, outcome FROM games))"
    " GROUP BY who, grp;"
    "UPDATE figures SET longest = (SELECT MAX(wins) FROM runs WHERE who = figures.opponent),"
    " run = (SELECT wins FROM runs WHERE who = figures.opponent ORDER BY grp DESC LIMIT 1);"
    "DROP TABLE runs;"
    "CREATE TEMP TABLE line AS SELECT (ROW_NUMBER() OVER w - 1) / 32 AS block, id, before, after,"
    " opponent, kept, COALESCE(before != LAG(after) OVER w, 0) AS jump FROM games WINDOW w AS (ORDER BY id);"
    "INSERT INTO chart_blocks SELECT f.block, first_id, last_id, open, close, low, high, opponent, kept, jump"
    " FROM (SELECT block, MIN(id) AS first_id, before AS open FROM line GROUP BY block) f"
    " JOIN (SELECT block, MAX(id) AS last_id, after AS close, opponent, kept FROM line GROUP BY block) l"
    "  ON l.block = f.block"
    " JOIN (SELECT block, MIN(MIN(before, after)) AS low, MAX(MAX(before, after)) AS high, MAX(jump) AS jump"
    "  FROM line GROUP BY block) a ON a.block = f.block;"
    "DROP TABLE line;"

    // Each game from now on, as it is written: its block (from the games before it), then the
    // figures of its opponent and of all together.
    "CREATE TRIGGER games_summary AFTER INSERT ON games BEGIN"
    " INSERT INTO chart_blocks SELECT n / 32, NEW.id, NEW.id, NEW.before, NEW.after,"
    "  MIN(NEW.before, NEW.after), MAX(NEW.before, NEW.after), NEW.opponent, NEW.kept,"
    "  n > 0 AND NEW.before != (SELECT close FROM chart_blocks WHERE block = (n - 1) / 32)"
    "  FROM (SELECT COALESCE((SELECT games FROM figures WHERE opponent = -1), 0) AS n) WHERE 1"
    "  ON CONFLICT (block) DO UPDATE SET last_id = excluded.last_id, close = excluded.close,"
    "  low = MIN(low, excluded.low), high = MAX(high, excluded.high), opponent = excluded.opponent,"
    "  kept = excluded.kept, jump = jump OR excluded.open != close;"
    " INSERT INTO figures SELECT who, 1, NEW.outcome = 2, NEW.outcome = 1, NEW.outcome = 3,"
    "  NEW.outcome = 4, NEW.kept = 1, NEW.after - NEW.before,"
    "  2 * (NEW.ante + NEW.stake + NEW.opponent_raise + NEW.player_raise), NEW.outcome = 2,"
    "  NEW.outcome = 2, COALESCE(NEW.score, -1), IIF(NEW.score IS NULL, 0, NEW.code),"
    "  IIF(NEW.score IS NULL, NULL, NEW.hand)"
    "  FROM (SELECT NEW.opponent AS who UNION ALL SELECT -1) WHERE 1"
    "  ON CONFLICT (opponent) DO UPDATE SET games = games + 1, wins = wins + excluded.wins,"
    "  losses = losses + excluded.losses, draws = draws + excluded.draws, folds = folds + excluded.folds,"
    "  kept = kept + excluded.kept, net = net + excluded.net, pot = MAX(pot, excluded.pot),"
    "  run = IIF(excluded.run, run + 1, 0), longest = MAX(longest, IIF(excluded.run, run + 1, 0)),"
    "  best_code = IIF(excluded.best_score > best_score, excluded.best_code, best_code),"
    "  best_hand = IIF(excluded.best_score > best_score, excluded.best_hand, best_hand),"
    "  best_score = MAX(best_score, excluded.best_score);"
    " END;"
    // SAVE and the title mark games after they were written: the kept count and the last game's
    // mark of its block follow.
    "CREATE TRIGGER games_mark AFTER UPDATE OF kept ON games WHEN NEW.kept != OLD.kept BEGIN"
    " UPDATE figures SET kept = kept + (NEW.kept = 1) - (OLD.kept = 1) WHERE opponent IN (NEW.opponent, -1);"
    " UPDATE chart_blocks SET kept = NEW.kept WHERE last_id = NEW.id;"
    " END;",
    // 5: the coach's review of each game, one row per choice in the order made: what had been seen
    // (the player's cards as a hand, the money and stake, the opponent's raise and faces as eye * 10
    // + mouth, NULL when not seen), the choice and the yen it was worth, the coach's best choice and
    // its yen. Acts: 0 stake, 1 exchange, 2 call, 3 raise, 4 fold. Per opponent and together (-1),
    // the games reviewed and the yen given away against the best, kept up to date by a trigger. Games
    // written before this step have no review.
    "CREATE TABLE verdicts ("
    " game INTEGER NOT NULL, step INTEGER NOT NULL, phase INTEGER NOT NULL,"
    " act INTEGER NOT NULL, yen INTEGER NOT NULL, exchange INTEGER NOT NULL, value REAL NOT NULL,"
    " best_act INTEGER NOT NULL, best_yen INTEGER NOT NULL, best_exchange INTEGER NOT NULL,"
    " best_value REAL NOT NULL, cards INTEGER, money INTEGER NOT NULL, stake INTEGER NOT NULL,"
    " opponent_raise INTEGER NOT NULL, face_deal INTEGER NOT NULL, face_exchange INTEGER, raise_face INTEGER,"
    " PRIMARY KEY (game, step)) WITHOUT ROWID;"
    "CREATE TABLE review_figures ("
    " opponent INTEGER PRIMARY KEY, reviewed INTEGER NOT NULL, given_away REAL NOT NULL);"
    "CREATE TRIGGER verdicts_summary AFTER INSERT ON verdicts BEGIN"
    " INSERT INTO review_figures SELECT who, NEW.step = 0, MAX(0, NEW.best_value - NEW.value)"
    "  FROM (SELECT opponent AS who FROM games WHERE id = NEW.game UNION ALL SELECT -1) WHERE 1"
    "  ON CONFLICT (opponent) DO UPDATE SET reviewed = reviewed + excluded.reviewed,"
    "  given_away = given_away + excluded.given_away;"
    " END;",
    // 6: the review beside the money line's blocks (the games reviewed and the yen they gave away),
    // so that the yen given away per game can be drawn over time without reading every verdict; the
    // verdicts already there are counted once, and each verdict from now on adds to its game's block
    // (a game's block row is there before its verdicts: they go in after it).
    "CREATE TABLE review_blocks ("
    " block INTEGER PRIMARY KEY, reviewed INTEGER NOT NULL, given_away REAL NOT NULL);"
    "INSERT INTO review_blocks SELECT (SELECT block FROM chart_blocks WHERE last_id >= game"
    " ORDER BY last_id LIMIT 1) AS b, COUNT(DISTINCT game), TOTAL(MAX(0, best_value - value))"
    " FROM verdicts GROUP BY b;"
    "DROP TRIGGER verdicts_summary;"
    "CREATE TRIGGER verdicts_summary AFTER INSERT ON verdicts BEGIN"
    " INSERT INTO review_figures SELECT who, NEW.step = 0, MAX(0, NEW.best_value - NEW.value)"
    "  FROM (SELECT opponent AS who FROM games WHERE id = NEW.game UNION ALL SELECT -1) WHERE 1"
    "  ON CONFLICT (opponent) DO UPDATE SET reviewed = reviewed + excluded.reviewed,"
    "  given_away = given_away + excluded.given_away;"
    " INSERT INTO review_blocks SELECT block, NEW.step = 0, MAX(0, NEW.best_value - NEW.value)"
    "  FROM chart_blocks WHERE last_id >= NEW.game ORDER BY last_id LIMIT 1"
    "  ON CONFLICT (block) DO UPDATE SET reviewed = reviewed + excluded.reviewed,"
    "  given_away = given_away + excluded.given_away;"
    " END;"
    // And what was seen at each choice of a game written without its review (the review gave up
    // at the program's end, or the game waited in a waiting file), as the verdicts keep it, so that
    // it can be reviewed later; its rows go when its verdicts come. Games written before this step
    // have none: what the player saw of them was never kept.
    "CREATE TABLE choices ("
    " game INTEGER NOT NULL, step INTEGER NOT NULL, phase INTEGER NOT NULL,"
    " act INTEGER NOT NULL, yen INTEGER NOT NULL, exchange INTEGER NOT NULL, cards INTEGER,"
    " money INTEGER NOT NULL, stake INTEGER NOT NULL, opponent_raise INTEGER NOT NULL,"
    " face_deal INTEGER NOT NULL, face_exchange INTEGER, raise_face INTEGER,"
    " PRIMARY KEY (game, step)) WITHOUT ROWID;",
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
