// Plays games through the real flow with the journal, in a process of its own, so that the process
// test can fault it from outside: limits, full or read-only file systems, locks, kills.
//   play <config> <data> <games> <seed> <on|off> <wait ms>  games, then SAVE; prints the journal's state
//   hold <journal> <ms>                                     holds the write lock; prints "held"
//   loop <data>                                             games until killed; prints each one written
#include "app/JournalLog.h"
#include "flow/Controller.h"
#include "history/Journal.h"
#include "store/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

using namespace varnok;
using namespace varnok::history;

namespace {

// One game by a plain policy: the least stake, no exchange, every other raise folded.
class Player {
public:
    Player(Game& game, GameLog* log) : game_(game), screen_(game.state), log_(log) {}

    void PlayOne() {
        if (!flow_ || flow_->Finished()) {
            flow_.reset();
            flow_.emplace(game_, screen_);
            flow_->SetLog(log_);
            flow_->Load();
            if (game_.state.Money < 200)
                game_.state.Money = 1000; // a new stake after a shortage, as NEW would
            game_.state.Opponent = static_cast<Flag>((game_.state.Opponent + 1) % 3);
        }
        flow_->Start();
        if (flow_->VisiblePanel() == Panel::Bet)
            flow_->Bet();
        if (flow_->VisiblePanel() == Panel::Draw)
            flow_->Call(Panel::Draw);
        if (flow_->VisiblePanel() == Panel::AnswerRaise && ++raises_ % 2 == 1)
            flow_->Fold();
        else if (flow_->VisiblePanel() == Panel::AnswerRaise || flow_->VisiblePanel() == Panel::SecondBet)
            flow_->Call(*flow_->VisiblePanel());
    }

private:
    Game& game_;
    HeadlessScreen screen_;
    GameLog* log_;
    std::optional<HeadlessController> flow_;
    int raises_ = 0;
};

int Play(char** argv) {
    const std::string config = argv[2], data = argv[3];
    const int games = std::atoi(argv[4]);
    ClockRandom random(std::strtoull(argv[5], nullptr, 10));
    const bool on = std::string(argv[6]) == "on";
    const int waitMs = std::atoi(argv[7]);
    Game game(random);
    game.state.Money = 1000;
    std::optional<Journal> journal;
    std::optional<JournalLog> log;
    if (on) {
        journal.emplace(JournalPath(data));
        log.emplace(*journal, game.state);
    }
    Player player(game, on ? &*log : nullptr);
    for (int i = 0; i < games; ++i)
        player.PlayOne();
    const SettingsStore store(config, data);
    const bool saved = store.SaveData(game.state).Saved();
    if (journal) {
        if (saved)
            journal->MarkKept(game.state.Money);
        journal->WaitIdle(std::chrono::milliseconds(waitMs));
        const JournalStatus s = journal->Status();
        std::printf("state %d waiting %zu written %llu dropped %zu rollback %d\n", static_cast<int>(s.state),
                    s.waiting, static_cast<unsigned long long>(s.written), s.dropped,
                    s.rollbackJournal ? 1 : 0);
    }
    std::printf("saved %d money %d\n", saved ? 1 : 0, game.state.Money);
    return 0;
}

int Hold(char** argv) {
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[2], &db) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 2;
    std::printf("held\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

int Loop(char** argv) {
    ClockRandom random(std::random_device{}());
    Game game(random);
    game.state.Money = 1000;
    Journal journal(JournalPath(argv[2]));
    JournalLog log(journal, game.state);
    Player player(game, &log);
    for (unsigned long long played = 0;;) {
        const std::uint64_t before = journal.Status().written;
        player.PlayOne();
        journal.WaitIdle(std::chrono::seconds(10));
        played += journal.Status().written - before; // games and shortages written
        std::printf("%llu\n", played);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN); // as the game does: a size limit refuses a write, it ends nothing
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "play" && argc == 8)
        return Play(argv);
    if (command == "hold" && argc == 4)
        return Hold(argv);
    if (command == "loop" && argc == 3)
        return Loop(argv);
    std::fprintf(stderr, "usage: history_child play|hold|loop ...\n");
    return 2;
}
