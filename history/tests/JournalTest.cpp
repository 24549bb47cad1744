// The journal in this process: what a row holds, the marks SAVE and the title leave, the schema's
// steps, and the faults that need no second process (a refused WAL, damage, a later version, a
// missing folder). Faults from outside (limits, full disks, locks, kills) are in the process test.
#include "tests/support/HistoryFolder.h"

#include "history/GameInsert.h"
#include "history/HandCodec.h"
#include "history/HistoryReader.h"
#include "history/Journal.h"
#include "history/Schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

using namespace varnok;
using namespace varnok::history;
using namespace std::chrono_literals;

namespace {

Hand MakeHand(std::initializer_list<std::pair<int, int>> cards) {
    Hand hand{};
    std::size_t k = 0;
    for (const auto& [rank, suit] : cards)
        hand[k++] = {static_cast<Flag>(rank), static_cast<Flag>(suit)};
    return hand;
}

EndedGame AGame(int opponent, Amount before, Amount after, Ending ending = Ending::PlayerWon) {
    EndedGame g;
    g.opponent = opponent;
    g.dealt = MakeHand({{1, 1}, {10, 2}, {9, 3}, {11, 4}, {2, 1}});
    g.dealtCode = 0;
    g.hand = MakeHand({{1, 1}, {1, 2}, {9, 3}, {11, 4}, {13, 4}});
    g.code = 9;
    g.score = 12;
    if (ending != Ending::Fold || opponent == 2) {
        g.shown = MakeHand({{3, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 1}});
        g.shownCode = 6;
    }
    g.ante = 1;
    g.stake = 10;
    g.raise = ending == Ending::Fold ? 20 : 0;
    g.before = before;
    g.after = after;
    g.ending = ending;
    return g;
}

// A review of one to three choices in whole and half yen (exact in any order of adding), now and
// then one that gave nothing away.
std::vector<GameVerdict> SomeVerdicts(std::mt19937& chance) {
    std::vector<GameVerdict> verdicts(1 + chance() % 3);
    for (std::size_t k = 0; k < verdicts.size(); ++k) {
        verdicts[k].phase = static_cast<int>(k);
        verdicts[k].bestValue = static_cast<double>(chance() % 40) / 2;
        verdicts[k].value = verdicts[k].bestValue - static_cast<double>(chance() % 3 * (chance() % 30)) / 2;
        verdicts[k].faceAfterDeal = 11;
    }
    return verdicts;
}

// A game reviewed long after it was written: one of those without a review, by chance (none left:
// nothing).
void ReviewLate(Journal& journal, const std::string& path, std::mt19937& chance) {
    ASSERT_TRUE(journal.WaitIdle(10s));
    const long long open = HistoryFolder::Number(
        path, "SELECT COUNT(*) FROM games WHERE NOT EXISTS (SELECT 1 FROM verdicts WHERE game = games.id)");
    if (open <= 0)
        return;
    const long long id = HistoryFolder::Number(
        path, "SELECT id FROM games WHERE NOT EXISTS (SELECT 1 FROM verdicts WHERE game = games.id)"
              " ORDER BY id LIMIT 1 OFFSET " +
                  std::to_string(chance() % open));
    journal.AddVerdicts(id, SomeVerdicts(chance));
}

std::vector<int> Marks(const std::string& path) {
    HistoryReader reader(path);
    std::vector<int> marks;
    for (const GameRow& row : reader.LastGames(-1, 100))
        marks.insert(marks.begin(), row.kept);
    return marks;
}

// The summaries the file keeps (figures, chart_blocks), one line a row.
std::string Summaries(const std::string& path) {
    sqlite3* db = nullptr;
    std::ostringstream out;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* sql :
         {"SELECT opponent, games, wins, losses, draws, folds, kept, net, pot, run, longest,"
          " best_score, best_code, best_hand FROM figures ORDER BY opponent",
          "SELECT block, first_id, last_id, open, close, low, high, opponent, kept, jump,"
          " COALESCE(reviewed, 0), COALESCE(given_away, 0) * 2"
          " FROM chart_blocks LEFT JOIN review_blocks USING (block) ORDER BY block"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                out << (sqlite3_column_type(st, c) == SQLITE_NULL
                            ? std::string("null")
                            : std::to_string(sqlite3_column_int64(st, c)))
                    << ' ';
            out << '\n';
        }
        sqlite3_finalize(st);
        out << "--\n";
    }
    sqlite3_close_v2(db);
    return out.str();
}

struct Played {
    long long id, opponent, outcome, kept, before, after, pot;
    std::optional<long long> score, code, hand;
    long long reviewed; // 1 when the coach reviewed it
    double givenAway;
};

std::vector<Played> Games(const std::string& path) {
    sqlite3* db = nullptr;
    std::vector<Played> games;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT id, opponent, outcome, kept, before, after,"
                       " 2 * (ante + stake + opponent_raise + player_raise), score, code, hand,"
                       " (SELECT COUNT(*) > 0 FROM verdicts WHERE game = games.id),"
                       " (SELECT TOTAL(MAX(0, best_value - value)) FROM verdicts WHERE game = games.id)"
                       " FROM games ORDER BY id",
                       -1, &st, nullptr);
    const auto optional = [&](int c) {
        return sqlite3_column_type(st, c) == SQLITE_NULL ? std::nullopt
                                                         : std::optional(sqlite3_column_int64(st, c));
    };
    while (sqlite3_step(st) == SQLITE_ROW) {
        Played p{};
        for (long long* field : {&p.id, &p.opponent, &p.outcome, &p.kept, &p.before, &p.after, &p.pot})
            *field = sqlite3_column_int64(st, static_cast<int>(field - &p.id));
        p.score = optional(7);
        p.code = optional(8);
        p.hand = optional(9);
        p.reviewed = sqlite3_column_int64(st, 10);
        p.givenAway = sqlite3_column_double(st, 11);
        games.push_back(p);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return games;
}

// The lowest and highest money over the games first..last (before and after each), and whether any
// of them started from other money than its predecessor ended with.
struct Extreme {
    long long low, high;
    bool jump;
};

Extreme Extremes(const std::vector<Played>& games, std::size_t first, std::size_t last) {
    Extreme e{games[first].before, games[first].before, false};
    for (std::size_t i = first; i <= last; ++i) {
        e.low = std::min({e.low, games[i].before, games[i].after});
        e.high = std::max({e.high, games[i].before, games[i].after});
        e.jump = e.jump || (i > 0 && games[i].before != games[i - 1].after);
    }
    return e;
}

// The same summaries counted here from every game, in the plainest way.
std::string FromScratch(const std::string& path) {
    struct Sums {
        long long games = 0, wins = 0, losses = 0, draws = 0, folds = 0, kept = 0, net = 0, pot = 0, run = 0,
                  longest = 0, bestScore = -1, bestCode = 0;
        std::optional<long long> bestHand;
    };
    const std::vector<Played> games = Games(path);
    std::map<long long, Sums> sums;
    for (const Played& p : games) {
        for (const long long who : {p.opponent, -1LL}) {
            Sums& s = sums[who];
            ++s.games;
            s.wins += p.outcome == 2;
            s.losses += p.outcome == 1;
            s.draws += p.outcome == 3;
            s.folds += p.outcome == 4;
            s.kept += p.kept == 1;
            s.net += p.after - p.before;
            s.pot = std::max(s.pot, p.pot);
            s.run = p.outcome == 2 ? s.run + 1 : 0;
            s.longest = std::max(s.longest, s.run);
            if (p.score && *p.score > s.bestScore) {
                s.bestScore = *p.score;
                s.bestCode = *p.code;
                s.bestHand = p.hand;
            }
        }
    }
    std::ostringstream out;
    for (const auto& [who, s] : sums)
        out << who << ' ' << s.games << ' ' << s.wins << ' ' << s.losses << ' ' << s.draws << ' ' << s.folds
            << ' ' << s.kept << ' ' << s.net << ' ' << s.pot << ' ' << s.run << ' ' << s.longest << ' '
            << s.bestScore << ' ' << s.bestCode << ' ' << (s.bestHand ? std::to_string(*s.bestHand) : "null")
            << " \n";
    out << "--\n";
    for (std::size_t b = 0; b * kChartBlock < games.size(); ++b) {
        const std::size_t first = b * kChartBlock, last = std::min(games.size(), first + kChartBlock) - 1;
        const auto [low, high, jump] = Extremes(games, first, last);
        long long reviewed = 0;
        double givenAway = 0;
        for (std::size_t i = first; i <= last; ++i) {
            reviewed += games[i].reviewed;
            givenAway += games[i].givenAway;
        }
        out << b << ' ' << games[first].id << ' ' << games[last].id << ' ' << games[first].before << ' '
            << games[last].after << ' ' << low << ' ' << high << ' ' << games[last].opponent << ' '
            << games[last].kept << ' ' << jump << ' ' << reviewed << ' ' << std::llround(2 * givenAway)
            << " \n";
    }
    out << "--\n";
    return out.str();
}

// Every column of the chart against the games it stands for: they follow each other without a gap,
// and each keeps its games' first and last money, extremes, and the last game's opponent and mark.
void ExpectChartTrue(const std::string& path, int width) {
    SCOPED_TRACE(width);
    const std::vector<Played> games = Games(path);
    HistoryReader reader(path);
    const Chart chart = reader.MoneyChart(width);
    ASSERT_EQ(chart.games, static_cast<std::int64_t>(games.size()));
    ASSERT_EQ(chart.columns.size(), std::min<std::size_t>(static_cast<std::size_t>(width), games.size()));
    std::int64_t next = 1;
    for (const ChartColumn& c : chart.columns) {
        ASSERT_EQ(c.firstGame, next);
        ASSERT_GE(c.lastGame, c.firstGame);
        const auto first = static_cast<std::size_t>(c.firstGame - 1),
                   last = static_cast<std::size_t>(c.lastGame - 1);
        const auto [low, high, jump] = Extremes(games, first, last);
        EXPECT_EQ(c.open, games[first].before);
        EXPECT_EQ(c.close, games[last].after);
        EXPECT_EQ(c.low, low);
        EXPECT_EQ(c.high, high);
        EXPECT_EQ(c.opponent, games[last].opponent);
        EXPECT_EQ(c.kept, games[last].kept);
        EXPECT_EQ(c.jump, jump);
        // The review's window: back from the last game over 100 games and the column's own at least,
        // rounded out to whole blocks only when the columns are read from the blocks.
        const std::int64_t from = std::max<std::int64_t>(1, std::min(c.firstGame, c.lastGame - 99));
        if (chart.games / kChartBlock >= width)
            EXPECT_EQ(c.reviewFrom, (from - 1) / kChartBlock * kChartBlock + 1);
        else
            EXPECT_EQ(c.reviewFrom, from);
        long long reviewed = 0;
        double givenAway = 0;
        for (auto i = static_cast<std::size_t>(c.reviewFrom - 1); i <= last; ++i) {
            reviewed += games[i].reviewed;
            givenAway += games[i].givenAway;
        }
        EXPECT_EQ(c.reviewed, reviewed);
        EXPECT_DOUBLE_EQ(c.givenAway, givenAway);
        next = c.lastGame + 1;
    }
    EXPECT_EQ(next, chart.games + 1);
    if (!games.empty()) {
        const auto [lowest, highest] = std::minmax_element(
            games.begin(), games.end(), [](const Played& a, const Played& b) { return a.after < b.after; });
        EXPECT_LE(chart.low, std::min(lowest->after, games.front().before));
        EXPECT_GE(chart.high, highest->after);
    }
}

} // namespace

// Guards against a row that misses what the table showed, or keeps what it hid: every field reads
// back, the opponent's hand only where it was turned up, as hand codes and cards, never names.
TEST(Journal, GameRowHoldsWhatTheTableShowed) {
    const HistoryFolder folder;
    {
        Journal journal(folder.Journal());
        EndedGame hidden = AGame(1, 90, 80, Ending::Fold);
        hidden.shown.reset();
        journal.AddGame(AGame(0, 100, 122));
        journal.AddGame(hidden);
        ASSERT_TRUE(journal.WaitIdle(5s));
        EXPECT_EQ(journal.Status().state, JournalState::Ready);
        EXPECT_EQ(journal.Status().written, 2u);
    }
    HistoryReader reader(folder.Journal());
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    const std::vector<GameRow> rows = reader.LastGames(-1, 10);
    ASSERT_EQ(rows.size(), 2u);
    const EndedGame& won = rows[1].game;
    EXPECT_EQ(HandText(won.dealt), "AS 0H 9D JC 2S");
    EXPECT_EQ(HandText(won.hand), "AS AH 9D JC KC");
    ASSERT_TRUE(won.shown);
    EXPECT_EQ(HandText(*won.shown), "3S 4S 5S 6S 8S");
    EXPECT_EQ(won.shownCode, 6);
    EXPECT_EQ(won.code, 9);
    EXPECT_EQ(won.score, 12);
    EXPECT_EQ(won.ending, Ending::PlayerWon);
    EXPECT_EQ(won.before, 100);
    EXPECT_EQ(won.after, 122);
    EXPECT_EQ(won.ante, 1);
    EXPECT_EQ(won.stake, 10);
    EXPECT_FALSE(rows[0].game.shown);
    EXPECT_EQ(rows[0].game.raise, 20);
    EXPECT_EQ(rows[0].game.ending, Ending::Fold);
    EXPECT_EQ(reader.LastGames(1, 10).size(), 1u);
}

// Guards against the chart calling money kept that the title took back, or one game marking
// another's rows: SAVE keeps this run's undecided games, the title lets the later ones go, a game
// after both waits, and a second game on the same file keeps its own marks.
TEST(Journal, SaveKeepsAndTitleLetsGoOnlyThisRunsGames) {
    const HistoryFolder folder;
    Journal journal(folder.Journal());
    Journal other(folder.Journal());
    journal.AddGame(AGame(0, 100, 110));
    journal.AddGame(AGame(0, 110, 120));
    ASSERT_TRUE(journal.WaitIdle(5s));
    other.AddGame(AGame(2, 500, 400));
    ASSERT_TRUE(other.WaitIdle(5s));
    journal.MarkKept(120);
    journal.AddGame(AGame(1, 120, 90));
    journal.MarkDiscarded(MomentKind::Title, 120);
    journal.AddGame(AGame(1, 120, 140));
    ASSERT_TRUE(journal.WaitIdle(5s));
    EXPECT_EQ(Marks(folder.Journal()), (std::vector<int>{1, 1, 0, 2, 0}));
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM moments"), 2);
    other.Forget();
    ASSERT_TRUE(other.WaitIdle(5s));
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), 0);
}

// Guards against a file of the first version losing its rows or being refused: it is brought to
// the current version step by step, keeping every row, and takes new ones.
TEST(Journal, FileOfVersionOneIsMigratedKeepingItsRows) {
    const HistoryFolder folder;
    std::filesystem::create_directories(folder.Path("varnok"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.Journal().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(Migrate(db, 1), SQLITE_OK);
    EXPECT_EQ(SchemaVersion(db), 1);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "INSERT INTO games (at, session, opponent, dealt, dealt_code, hand, code, ante, stake,"
                     " opponent_raise, player_raise, outcome, before, after, kept)"
                     " VALUES (1, 7, 2, 0, 0, 0, 0, 10, 20, 0, 0, 1, 100, 50, 1)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    {
        Journal journal(folder.Journal());
        ASSERT_TRUE(journal.WaitIdle(5s));
        // Opening brings it up to date at once, so that the window can read it before any game.
        EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "PRAGMA user_version"), kSchemaVersion);
        EXPECT_EQ(journal.Status().written, 0u);
        journal.AddGame(AGame(0, 50, 60));
        ASSERT_TRUE(journal.WaitIdle(5s));
    }
    EXPECT_EQ(Summaries(folder.Journal()), FromScratch(folder.Journal()));
    HistoryReader reader(folder.Journal());
    const auto rows = reader.LastGames(-1, 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].game.opponent, 2);
    EXPECT_EQ(rows[1].game.after, 50);
    EXPECT_EQ(rows[1].kept, 1);
    EXPECT_EQ(rows[0].game.score, 12);
}

// Guards against a review that is lost, tied to the wrong game, or counted twice, and against a file
// of the previous version refusing it: a file made with the previous version's games is brought up
// to date, its games stay without a review, the games after it keep their verdicts in the order the
// choices were made, and the yen given away are counted per opponent and together.
TEST(Journal, ReviewsAreKeptBesideTheirGamesAfterTheMigration) {
    const HistoryFolder folder;
    std::filesystem::create_directories(folder.Path("varnok"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.Journal().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(Migrate(db, kSchemaVersion - 1), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, kInsertGame, -1, &st, nullptr), SQLITE_OK);
    BindGame(st, AGame(1, 100, 90), 1, 7, 1);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);

    const auto verdict = [](int phase, int act, double value, double best) {
        GameVerdict v;
        v.phase = phase;
        v.act = act;
        v.exchange = phase == 1 ? 0b00110 : 0;
        v.value = value;
        v.bestAct = act;
        v.bestExchange = phase == 1 ? 0b00111 : 0;
        v.bestValue = best;
        v.cards = MakeHand({{1, 1}, {10, 2}, {9, 3}, {11, 4}, {2, 1}});
        v.money = 90;
        v.faceAfterDeal = 11;
        v.raiseFace = phase == 3 ? 32 : -1;
        return v;
    };
    {
        Journal journal(folder.Journal());
        journal.AddGame(AGame(0, 90, 100), [&](const std::stop_token&) {
            return std::vector<GameVerdict>{verdict(0, 0, -5, -5), verdict(1, 1, -12.5, 0.5),
                                            verdict(2, 2, 3, 4)};
        });
        journal.AddGame(AGame(2, 100, 80, Ending::Fold), [&](const std::stop_token&) {
            return std::vector<GameVerdict>{verdict(0, 0, 1, 2), verdict(3, 4, -9, -9)};
        });
        journal.AddGame(AGame(2, 80, 70)); // no review
        ASSERT_TRUE(journal.WaitIdle(5s));
        EXPECT_EQ(journal.Status().written, 3u);
    }
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "PRAGMA user_version"), kSchemaVersion);
    HistoryReader reader(folder.Journal());
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    const std::vector<GameRow> rows = reader.LastGames(-1, 10);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[3].verdicts.empty()) << "written before the review existed";
    EXPECT_TRUE(rows[0].verdicts.empty());
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM verdicts"), 5);
    ASSERT_EQ(rows[2].verdicts.size(), 3u);
    const GameVerdict& exchange = rows[2].verdicts[1];
    EXPECT_EQ(exchange.phase, 1);
    EXPECT_EQ(exchange.exchange, 0b00110u);
    EXPECT_EQ(exchange.bestExchange, 0b00111u);
    EXPECT_DOUBLE_EQ(exchange.value, -12.5);
    EXPECT_DOUBLE_EQ(exchange.bestValue, 0.5);
    EXPECT_EQ(HandText(exchange.cards), "AS 0H 9D JC 2S");
    EXPECT_EQ(exchange.faceAfterDeal, 11);
    EXPECT_EQ(exchange.faceAfterExchange, -1);
    ASSERT_EQ(rows[1].verdicts.size(), 2u);
    EXPECT_EQ(rows[1].verdicts[1].act, 4);
    EXPECT_EQ(rows[1].verdicts[1].raiseFace, 32);

    // Given away: 13 + 1 against opponent 0, 1 against opponent 2; games reviewed counted once each.
    std::map<int, std::pair<std::int64_t, double>> given;
    for (const Figures& f : reader.PlayerFigures())
        given[f.opponent] = {f.reviewed, f.givenAway};
    EXPECT_EQ(given[0], (std::pair<std::int64_t, double>{1, 14.0}));
    EXPECT_EQ(given[1], (std::pair<std::int64_t, double>{0, 0.0}));
    EXPECT_EQ(given[2], (std::pair<std::int64_t, double>{1, 1.0}));
    EXPECT_EQ(given[-1], (std::pair<std::int64_t, double>{2, 15.0}));

    // A review still running when the journal finishes gives up: the end never waits for it, and the
    // game goes in without one.
    {
        Journal journal(folder.Journal());
        std::atomic<bool> started{false};
        journal.AddGame(AGame(1, 70, 60), [&](const std::stop_token& stop) {
            started = true;
            while (!stop.stop_requested())
                std::this_thread::sleep_for(1ms);
            return std::vector<GameVerdict>{};
        });
        while (!started)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(journal.Finish().written, 1u);
    }
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), 5);
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM verdicts"), 5);

    // Forgetting takes the reviews too.
    {
        Journal journal(folder.Journal());
        journal.Forget();
        ASSERT_TRUE(journal.WaitIdle(5s));
    }
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM verdicts"), 0);
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM review_figures"), 0);
}

// Guards against a fault that stops the journal for good, loses the old file's bytes, or writes
// into a later version's file. Each case sets up the fault before the journal opens.
TEST(Journal, FaultsFoundOnOpening) {
    struct Case {
        const char* name;
        std::function<void(const HistoryFolder&)> setUp;
        JournalOptions options;
        JournalState state;
        long long games; // rows in the file afterwards
        bool damaged;    // the file found is moved aside byte for byte
    };
    const auto garbage = [](const HistoryFolder& f) {
        HistoryFolder::Write(f.Journal(), std::string(5000, 'x'));
        HistoryFolder::Write(f.Journal() + "-wal", "not a wal");
        HistoryFolder::Write(f.Journal() + "-shm", std::string(100, '\0'));
    };
    const auto newer = [](const HistoryFolder& f) {
        std::filesystem::create_directories(f.Path("varnok"));
        sqlite3* db = nullptr;
        sqlite3_open(f.Journal().c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE games(id INTEGER PRIMARY KEY); PRAGMA user_version = 99;", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    };
    // A file whose header is sound but whose pages are noise: SQLite finds the damage itself.
    const auto damagedPages = [](const HistoryFolder& f) {
        {
            Journal journal(f.Journal());
            journal.AddGame(AGame(0, 1, 2));
            journal.WaitIdle(5s);
        }
        std::string bytes = HistoryFolder::Read(f.Journal());
        for (std::size_t i = 100; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 7);
        HistoryFolder::Write(f.Journal(), bytes);
    };
    JournalOptions dotfile;
    dotfile.vfs = "unix-dotfile"; // no shared memory: SQLite refuses WAL, as on some file systems
    const Case cases[] = {
        {"missing folders", [](const HistoryFolder&) {}, {}, JournalState::Ready, 3, false},
        {"WAL refused", [](const HistoryFolder&) {}, dotfile, JournalState::Ready, 3, false},
        {"damaged file", garbage, {}, JournalState::Ready, 3, true},
        {"damaged pages", damagedPages, {}, JournalState::Ready, 3, true},
        {"newer version", newer, {}, JournalState::NewerVersion, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryFolder folder;
        HistoryFolder::Write(folder.Path("config/Vk/Vk.ini"), "[setting]\nMoney=5\n");
        c.setUp(folder);
        const std::string before = HistoryFolder::Read(folder.Journal());
        const std::string wal = HistoryFolder::Read(folder.Journal() + "-wal");
        const std::string shm = HistoryFolder::Read(folder.Journal() + "-shm");
        JournalStatus status;
        {
            Journal journal(folder.Journal(), c.options);
            for (int i = 0; i < 3; ++i)
                journal.AddGame(AGame(i, 100, 100 + i));
            journal.WaitIdle(5s);
            status = journal.Status();
        }
        EXPECT_EQ(status.state, c.state);
        EXPECT_EQ(status.waiting, 0u);
        if (c.state == JournalState::NewerVersion) {
            EXPECT_EQ(status.dropped, 3u);
            EXPECT_EQ(HistoryFolder::Read(folder.Journal()), before) << "a later version's file was written";
        } else {
            EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), c.games);
        }
        EXPECT_EQ(status.rollbackJournal, c.options.vfs == "unix-dotfile");
        if (c.options.vfs == "unix-dotfile") {
            EXPECT_FALSE(std::filesystem::exists(folder.Journal() + "-wal"));
        }
        if (c.damaged) {
            ASSERT_EQ(status.setAside, folder.Journal() + ".damaged");
            EXPECT_EQ(HistoryFolder::Read(status.setAside), before);
            EXPECT_EQ(HistoryFolder::Read(status.setAside + "-wal"), wal);
            EXPECT_EQ(HistoryFolder::Read(status.setAside + "-shm"), shm);
        }
        EXPECT_EQ(HistoryFolder::Read(folder.Path("config/Vk/Vk.ini")), "[setting]\nMoney=5\n");
    }
}

// SQLite's library missing (history_without_sqlite runs this with the loader's path at an empty file of
// the library's name): no file opens, the games wait and are kept for a later run beside the journal,
// and the reason given names the library.
TEST(Journal, WithoutSqliteTheGamesAreKeptAndTheLibraryNamed) {
    if (std::getenv("VARNOK_SQLITE_HIDDEN") == nullptr)
        GTEST_SKIP() << "run by the test history_without_sqlite";
    const HistoryFolder folder;
    JournalStatus status;
    {
        Journal journal(folder.Journal());
        for (int i = 0; i < 2; ++i)
            journal.AddGame(AGame(i, 100, 100 + i));
        journal.WaitIdle(1s); // never idle: the games wait
        status = journal.Status();
        EXPECT_EQ(status.state, JournalState::Unavailable);
        EXPECT_EQ(status.waiting, 2u);
        EXPECT_NE(status.failure.find("libsqlite3.so.0"), std::string::npos) << status.failure;
        status = journal.Finish();
    }
    EXPECT_EQ(status.keptAside, 2u);
    EXPECT_EQ(status.dropped, 0u);
    EXPECT_EQ(HistoryFolder::Read(folder.Journal()), "") << "a file made without SQLite holds nothing";
}

// Guards against figures counted wrong: they come from the database, per opponent and together.
TEST(HistoryReader, FiguresPerOpponentAndTogether) {
    const HistoryFolder folder;
    {
        Journal journal(folder.Journal());
        journal.AddGame(AGame(0, 100, 130, Ending::PlayerWon));
        journal.AddGame(AGame(0, 130, 150, Ending::PlayerWon));
        journal.AddGame(AGame(0, 150, 140, Ending::OpponentWon));
        journal.AddGame(AGame(0, 140, 170, Ending::PlayerWon));
        EndedGame best = AGame(1, 170, 160, Ending::Draw);
        best.score = 90;
        best.code = 1;
        best.raise = 40;
        journal.AddGame(best);
        journal.AddGame(AGame(1, 160, 100, Ending::Fold));
        ASSERT_TRUE(journal.WaitIdle(5s));
    }
    HistoryReader reader(folder.Journal());
    const std::vector<Figures> f = reader.PlayerFigures();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].opponent, 0);
    EXPECT_EQ(f[0].games, 4);
    EXPECT_EQ(f[0].wins, 3);
    EXPECT_EQ(f[0].losses, 1);
    EXPECT_EQ(f[0].net, 70);
    EXPECT_EQ(f[0].longestRun, 2);
    EXPECT_EQ(f[1].draws, 1);
    EXPECT_EQ(f[1].folds, 1);
    EXPECT_EQ(f[1].biggestPot, 2 * (1 + 10 + 40));
    EXPECT_EQ(f[2].opponent, -1);
    EXPECT_EQ(f[2].games, 6);
    EXPECT_EQ(f[2].net, 0);
    EXPECT_EQ(f[2].bestCode, 1);
    EXPECT_EQ(f[2].longestRun, 2);
    EXPECT_DOUBLE_EQ(f[0].PerGame(), 17.5);

    // The chart keeps the extremes when many games share a column.
    const Chart wide = reader.MoneyChart(100);
    EXPECT_EQ(wide.columns.size(), 6u);
    const Chart narrow = reader.MoneyChart(2);
    ASSERT_EQ(narrow.columns.size(), 2u);
    EXPECT_EQ(narrow.columns[0].low, 100);
    EXPECT_EQ(narrow.columns[0].high, 150);
    EXPECT_EQ(narrow.columns[0].close, 140);
    EXPECT_EQ(narrow.columns[1].high, 170);
    EXPECT_EQ(narrow.columns[1].low, 100);
    EXPECT_EQ(narrow.low, 100);
    EXPECT_EQ(narrow.high, 170);

    const std::string csv = folder.Path("out.csv");
    EXPECT_EQ(reader.ExportCsv(csv, 1).detail, "");
    const std::string text = HistoryFolder::Read(csv);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find(",1,AS 0H 9D JC 2S,0,AS AH 9D JC KC,1,90,3S 4S 5S 6S 8S,6,1,10,40,0,3,170,160,0"),
              std::string::npos)
        << text;
    EXPECT_NE(reader.ExportCsv(folder.Path("no/such/folder/out.csv"), -1).cause, FailureCause::None);
}

// Guards against summaries that drift from the games they stand for: kept as each game is written,
// marked by SAVE, the title and LOAD, cleared by forgetting, and built by the migration from the
// rows a file already had, they say what counting every game says; and the chart read from them
// keeps every column's extremes, as the chart read from the games does.
TEST(Journal, SummariesAgreeWithEveryGameCounted) {
    struct Case {
        const char* name;
        int games;
        int opponents;
        const char* moments; // drawn among: S SAVE, T title, L LOAD, N NEW, C CLEAR, F forget
        int every;           // one moment after this many games on average (0: none)
    };
    const Case cases[] = {
        {"one opponent, nothing marked", 100, 1, "", 0},
        {"three opponents, folds and draws", 300, 3, "", 0},
        {"kept and let-go stretches", 400, 3, "SSTL", 20},
        {"NEW and CLEAR between games", 300, 2, "NCS", 15},
        {"forgotten, then played on", 300, 3, "SSSTF", 40},
        {"games reviewed late", 300, 3, "RRRS", 10},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryFolder folder;
        std::mt19937 chance(seed++);
        {
            Journal journal(folder.Journal());
            Amount money = 1000, stored = 1000;
            for (int i = 0; i < c.games; ++i) {
                if (c.every > 0 && static_cast<int>(chance() % static_cast<unsigned>(c.every)) == 0) {
                    switch (c.moments[chance() % std::strlen(c.moments)]) {
                    case 'S':
                        journal.MarkKept(money);
                        stored = money;
                        break;
                    case 'T':
                        journal.MarkDiscarded(MomentKind::Title, stored);
                        money = stored;
                        break;
                    case 'L':
                        journal.MarkDiscarded(MomentKind::TableLoad, stored);
                        money = stored;
                        break;
                    case 'N':
                        journal.AddMoment(MomentKind::New, -1, 100);
                        money = 100;
                        break;
                    case 'C':
                        journal.AddMoment(MomentKind::Clear, -1, money);
                        break;
                    case 'F':
                        journal.Forget();
                        break;
                    case 'R':
                        ReviewLate(journal, folder.Journal(), chance);
                        break;
                    }
                }
                const auto ending = static_cast<Ending>(1 + chance() % 4);
                const Amount stake = 10 + static_cast<Amount>(chance() % 90);
                const Amount after = money + (ending == Ending::PlayerWon     ? stake
                                              : ending == Ending::Draw        ? 0
                                              : ending == Ending::OpponentWon ? -stake
                                                                              : -1);
                EndedGame g = AGame(static_cast<int>(chance() % static_cast<unsigned>(c.opponents)), money,
                                    after, ending);
                g.stake = stake;
                g.score = static_cast<int>(chance() % 200);
                g.code = g.score / 20;
                g.hand[0].rank = static_cast<Flag>(1 + g.score % 13);
                if (chance() % 3 != 0) {
                    const std::vector<GameVerdict> verdicts = SomeVerdicts(chance);
                    journal.AddGame(
                        g, [verdicts](const std::stop_token&) { return std::vector<GameVerdict>(verdicts); });
                } else {
                    journal.AddGame(g);
                }
                money = after;
            }
            journal.MarkKept(money);
            ASSERT_TRUE(journal.WaitIdle(10s));
        }
        const std::string expected = FromScratch(folder.Journal());
        ASSERT_GT(expected.size(), 10u);
        EXPECT_EQ(Summaries(folder.Journal()), expected) << "as written";
        for (const int width : {5, 37, 1000})
            ExpectChartTrue(folder.Journal(), width);

        // The same games and reviews in a file of the version before: the migration builds the same
        // summaries.
        const std::string older = folder.Path("older.sqlite");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(older.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(Migrate(db, kSchemaVersion - 1), SQLITE_OK);
        const std::string copy =
            "ATTACH '" + folder.Journal() +
            "' AS j; INSERT INTO games SELECT id, at, session, opponent, dealt, dealt_code,"
            " hand, code, shown, shown_code, ante, stake, opponent_raise, player_raise,"
            " outcome, before, after, kept, score FROM j.games;"
            " INSERT INTO verdicts SELECT * FROM j.verdicts ORDER BY game, step; DETACH j;";
        ASSERT_EQ(sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        ASSERT_EQ(Migrate(db), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        EXPECT_EQ(Summaries(older), expected) << "migrated";
    }
}

namespace {

// Everything a counting gives, one line a figure, a column or a mark.
std::string Counts(const std::pair<std::vector<Figures>, Chart>& counts) {
    std::ostringstream out;
    for (const Figures& f : counts.first)
        out << "figures " << f.opponent << ' ' << f.games << ' ' << f.wins << ' ' << f.losses << ' '
            << f.draws << ' ' << f.folds << ' ' << f.kept << ' ' << f.net << ' ' << f.biggestPot << ' '
            << f.longestRun << ' ' << f.bestScore << ' ' << f.bestCode << ' '
            << (f.bestHand ? *PackHand(*f.bestHand) : -1) << '\n';
    const Chart& c = counts.second;
    out << "chart " << c.games << ' ' << c.undecided << ' ' << c.firstAt << ' ' << c.lastAt << ' ' << c.low
        << ' ' << c.high << '\n';
    for (const ChartColumn& k : c.columns)
        out << k.open << ' ' << k.close << ' ' << k.low << ' ' << k.high << ' ' << k.opponent << ' ' << k.kept
            << ' ' << k.firstGame << ' ' << k.lastGame << ' ' << k.jump << ' ' << k.reviewFrom << ' '
            << k.reviewed << ' ' << k.givenAway << '\n';
    for (const ChartMark& m : c.marks)
        out << "mark " << m.kind << ' ' << m.column << '\n';
    return out.str();
}

// The counts with the columns' review taken out: the money and the figures alone.
std::pair<std::vector<Figures>, Chart> WithoutReview(std::pair<std::vector<Figures>, Chart> counts) {
    for (ChartColumn& c : counts.second.columns) {
        c.reviewFrom = c.reviewed = 0;
        c.givenAway = 0;
    }
    counts.second.reviewOwed = false;
    return counts;
}

} // namespace

// Guards against a window that drifts from the file while it follows the games one by one: a counting
// that reads only what changed since the last (the games added, the stretches SAVE or the title
// marked since) gives what a fresh counting gives, for a chart read from the games and one read from
// the blocks, across the change from one to the other, after forgetting, with another game writing
// the same file, and when older games are reviewed late (their pieces were read before).
TEST(HistoryReader, CountingOnFromTheLastGivesWhatAFreshCountingGives) {
    struct Case {
        const char* name;
        const char* steps; // g a game, o another game's game, S SAVE, T title, O the other's SAVE,
                           // N NEW, C CLEAR, F forget, R an older game reviewed late; a step is
                           // counted after each letter
    };
    const Case cases[] = {
        {"the first game, then one against each opponent", "gggg"},
        {"games kept, let go and undecided", "gggSgggTgggggSgg"},
        {"NEW and CLEAR between games", "ggNgggCggg"},
        {"another game's games and marks", "ggoogoOggoS"},
        {"forgotten, then played on", "gggSggFgggTgg"},
        {"older games reviewed late", "ggggRgRRggRoR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryFolder folder;
        Journal journal(folder.Journal());
        Journal other(folder.Journal());
        std::optional<HistoryReader> reader;
        CountCache fromGames, fromBlocks, narrow, later;
        int owed = 0; // countings that left the review for the next
        bool fromBlocksReviewed = false;
        std::mt19937 chance(7);
        Amount money = 1000;
        int games = 0;
        const auto play = [&](Journal& j, int count) {
            for (int i = 0; i < count; ++i, ++games) {
                const auto ending = static_cast<Ending>(1 + chance() % 4);
                const Amount after = money + (ending == Ending::PlayerWon ? 30
                                              : ending == Ending::Draw    ? 0
                                                                          : -20);
                EndedGame g = AGame(games % 3, money, after, ending);
                g.stake = games % 5 == 0 ? 10 + games : 10; // now and then a new biggest pot
                g.score = static_cast<int>(chance() % 200);
                if (chance() % 3 != 0) {
                    const std::vector<GameVerdict> verdicts = SomeVerdicts(chance);
                    j.AddGame(
                        g, [verdicts](const std::stop_token&) { return std::vector<GameVerdict>(verdicts); });
                } else {
                    j.AddGame(g);
                }
                money = after;
            }
        };
        for (const char* step = c.steps; *step; ++step) {
            switch (*step) {
            case 'g':
                play(journal, 1 + static_cast<int>(chance() % 50)); // now and then a block filled
                break;
            case 'o':
                play(other, 1 + static_cast<int>(chance() % 40));
                break;
            case 'S':
                journal.MarkKept(money);
                break;
            case 'O':
                other.MarkKept(money);
                break;
            case 'T':
                journal.MarkDiscarded(MomentKind::Title, 1000);
                money = 1000;
                break;
            case 'N':
                journal.AddMoment(MomentKind::New, -1, 100);
                money = 100;
                break;
            case 'C':
                journal.AddMoment(MomentKind::Clear, -1, money);
                break;
            case 'F':
                journal.Forget();
                break;
            case 'R':
                ReviewLate(journal, folder.Journal(), chance);
                break;
            }
            ASSERT_TRUE(journal.WaitIdle(10s));
            ASSERT_TRUE(other.WaitIdle(10s));
            SCOPED_TRACE(std::string("after ") + std::string(c.steps, step + 1));
            if (!reader || !reader->Reading()) // as the window's reading thread: once the file is there
                reader.emplace(folder.Journal());
            HistoryReader fresh(folder.Journal());
            // 1000 columns: read from the games; 2: from the blocks once there are 64 games; 20 changes
            // from the one to the other on the way.
            for (auto [width, cache] : {std::pair(1000, &fromGames), {2, &fromBlocks}, {20, &narrow}}) {
                const std::string expected = Counts(fresh.CountAll(width));
                ASSERT_EQ(Counts(reader->CountAll(width, *cache)), expected) << width << " columns";
            }
            // As the window's reading thread counts: the review's sums of every block left for a
            // second counting; the first gives the money and the figures a fresh counting gives.
            auto counts = fresh.CountAll(2);
            auto first = reader->CountAll(2, later, true);
            fromBlocksReviewed =
                fromBlocksReviewed || (counts.second.reviewed > 0 && counts.second.games >= 64);
            if (first.second.reviewOwed) {
                ++owed;
                ASSERT_EQ(Counts(WithoutReview(first)), Counts(WithoutReview(counts)));
                first = reader->CountAll(2, later);
                ASSERT_FALSE(first.second.reviewOwed);
            }
            ASSERT_EQ(Counts(first), Counts(counts));
        }
        // At least the first counting from the blocks once games were reviewed left the review.
        EXPECT_TRUE(!fromBlocksReviewed || owed >= 1);
    }
}
