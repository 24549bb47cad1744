/*
 * Fills a journal with many games played through the real controller. Journal first makes the file
 * and its tables, then goes away. A second connection of its own then plays games with a fixed
 * policy. Writer, set as the controller's log, inserts each ended game, and optionally three
 * made-up verdicts, through prepared statements. Session, kept flag and start time are set on it
 * between games, and the whole run goes through a few large transactions.
 */
#include "tests/support/HistoryGenerator.h"

#include "flow/Controller.h"
#include "history/GameInsert.h"
#include "history/Journal.h"
#include "history/Schema.h"

#include <sqlite3.h>

#include <ctime>
#include <optional>
#include <random>

namespace varnok::history {
namespace {

// Its public fields are read by GameEnded for the next row, so GenerateHistory must set them
// before that game ends.
class Writer final : public GameLog {
public:
    explicit Writer(sqlite3* db) : db_(db) {
        sqlite3_prepare_v2(db_, kInsertGame, -1, &insert_, nullptr);
        sqlite3_prepare_v2(db_, kInsertVerdict, -1, &verdict_, nullptr);
    }
    ~Writer() override { Finish(); }
    void Finish() {
        sqlite3_finalize(insert_);
        sqlite3_finalize(verdict_);
        // Nulled so the call from the destructor, after GenerateHistory's own, finalizes nothing
        // twice.
        insert_ = verdict_ = nullptr;
    }

    void GameEnded(const EndedGame& g) override {
        sqlite3_stmt* st = insert_;
        BindGame(st, g, at++, session, kept);
        // Only a finished insert counts, and the play loop runs until `written` reaches the games
        // asked for.
        if (sqlite3_step(st) == SQLITE_DONE)
            ++written;
        // Reset and unbound so the same statement takes the next game.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        // A review of its stake, exchange and call, as the coach's would look: most choices the best,
        // now and then one that gave some yen away (not the coach's figures: too slow for millions).
        const std::int64_t id = sqlite3_last_insert_rowid(db_);
        for (int step = 0; reviewed && step < 3; ++step) {
            GameVerdict v;
            v.phase = step;
            v.act = step;
            v.bestAct = step;
            // bestValue lies in -200..199; one draw in four lowers value by 0..299, e.g. best 50
            // with a draw of 120 gives value -70.
            v.bestValue = static_cast<double>(chance() % 400) - 200;
            v.value = v.bestValue - (chance() % 4 == 0 ? static_cast<double>(chance() % 300) : 0.0);
            v.cards = g.dealt;
            v.money = g.before;
            v.faceAfterDeal = 11;
            BindVerdict(verdict_, v, id, step);
            sqlite3_step(verdict_);
            sqlite3_reset(verdict_);
            sqlite3_clear_bindings(verdict_);
        }
    }
    void Shortage(int, Amount, Amount) override {}

    std::int64_t at = 0, session = 1, written = 0;
    bool reviewed = false;
    // Seeded with 1, not the caller's seed, so the verdict numbers follow one sequence each run.
    std::mt19937_64 chance{1};
    int kept = 1;

private:
    sqlite3* db_;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* verdict_ = nullptr;
};

} // namespace

std::string GenerateHistory(const std::string& path, std::int64_t games, std::uint64_t seed, bool reviewed) {
    {
        // Scoped so the Journal object is destroyed before this function opens the file itself.
        Journal journal(path); // makes the folders and the tables, as the game would
        journal.AddMoment(MomentKind::New, -1, 100);
        journal.WaitIdle(std::chrono::seconds(10));
        // Any state other than Ready returns the journal's failure text.
        if (journal.Status().state != JournalState::Ready)
            return journal.Status().failure;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    // Durability off and one transaction left open, which the loop commits and reopens as it goes.
    sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr);
    std::mt19937_64 chance(seed);
    ClockRandom random(seed);
    Game game(random);
    game.state.Money = 1000;
    HeadlessScreen screen(game.state);
    Writer writer(db);
    writer.reviewed = reviewed;
    // Starts games*30 seconds before now; GameEnded then adds one per game.
    writer.at = static_cast<std::int64_t>(std::time(nullptr)) - games * 30;
    std::optional<HeadlessController> flow;
    std::int64_t stretchLeft = 0;
    int raises = 0;
    while (writer.written < games) {
        // A stretch is 5..44 games, kept 1 six times in ten, else 2. A new session and a fresh
        // controller begin each one.
        if (stretchLeft-- <= 0) { // a visit of the table: kept by SAVE or let go at the title
            stretchLeft = 5 + static_cast<std::int64_t>(chance() % 40);
            writer.kept = chance() % 10 < 6 ? 1 : 2;
            ++writer.session;
            flow.reset();
        }
        if (!flow || flow->Finished()) {
            flow.reset();
            flow.emplace(game, screen);
            flow->SetLog(&writer);
            flow->Load();
            // Money below 200 is reset to 1000 so play can go on.
            if (game.state.Money < 200)
                game.state.Money = 1000;
            game.state.Opponent = static_cast<Flag>(chance() % 3);
        }
        flow->Start();
        if (flow->VisiblePanel() == Panel::Bet)
            flow->Bet();
        if (flow->VisiblePanel() == Panel::Draw) {
            // Every slot whose YakuCard is 0 is clicked before the draw.
            for (int k = 0; k < kSlots; ++k)
                if (game.state.YakuCard[kPlayerSide][k] == 0)
                    flow->CardClick(k);
            flow->Draw();
        }
        // Every third raise met is folded; other raises and second bets are called.
        if (flow->VisiblePanel() == Panel::AnswerRaise && ++raises % 3 == 0)
            flow->Fold();
        else if (flow->VisiblePanel() == Panel::AnswerRaise || flow->VisiblePanel() == Panel::SecondBet)
            flow->Call(*flow->VisiblePanel());
        // Commits whenever `written` is a multiple of 100000, so each transaction holds at most
        // that many games.
        if (writer.written % 100000 == 0)
            sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
    }
    flow.reset();
    writer.Finish(); // its statement goes before the connection closes
    int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) // everything into the file itself, as a game that ended would leave it
        rc = sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Empty on success, else SQLite's text for the failing code.
    return rc == SQLITE_OK ? std::string() : std::string(sqlite3_errstr(rc));
}

} // namespace varnok::history
