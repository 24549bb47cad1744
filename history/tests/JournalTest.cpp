// The journal in this process: what a row holds, the marks SAVE and the title leave, the schema's
// steps, and the faults that need no second process (a refused WAL, damage, a later version, a
// missing folder). Faults from outside (limits, full disks, locks, kills) are in the process test.
#include "tests/support/HistoryFolder.h"

#include "history/HandCodec.h"
#include "history/HistoryReader.h"
#include "history/Journal.h"
#include "history/Schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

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

std::vector<int> Marks(const std::string& path) {
    HistoryReader reader(path);
    std::vector<int> marks;
    for (const GameRow& row : reader.LastGames(-1, 100))
        marks.insert(marks.begin(), row.kept);
    return marks;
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
    HistoryReader reader(folder.Journal());
    const auto rows = reader.LastGames(-1, 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].game.opponent, 2);
    EXPECT_EQ(rows[1].game.after, 50);
    EXPECT_EQ(rows[1].kept, 1);
    EXPECT_EQ(rows[0].game.score, 12);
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
    EXPECT_EQ(reader.ExportCsv(csv, 1), "");
    const std::string text = HistoryFolder::Read(csv);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find(",1,AS 0H 9D JC 2S,0,AS AH 9D JC KC,1,90,3S 4S 5S 6S 8S,6,1,10,40,0,3,170,160,0"),
              std::string::npos)
        << text;
    EXPECT_NE(reader.ExportCsv(folder.Path("no/such/folder/out.csv"), -1), "");
}
