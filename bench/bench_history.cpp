// The journal at scale, run by hand (docs/history.md):
//   bench_history make <file> <games> [seed]   appends generated games to a journal file
//   bench_history time <file> [rounds]         opens the history window over it, and writes games
//   bench_history migrate <file>               brings a file of an earlier version up to date
// The window is timed from its construction to its first complete picture (grab renders all of it);
// writing is timed as the table pays it (AddGame hands the row to the writer thread) and until the
// row is committed. Medians of the rounds; run with QT_QPA_PLATFORM=offscreen or under X.
#include "history/HistoryReader.h"
#include "history/Journal.h"
#include "history_window/HistoryWindow.h"
#include "tests/support/HistoryGenerator.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace varnok;
using namespace varnok::history;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

EndedGame OneGame(int i) {
    EndedGame g;
    g.opponent = i % 3;
    for (std::size_t k = 0; k < 5; ++k) {
        g.dealt[k] = {static_cast<Flag>(k + 1), 1};
        g.hand[k] = {static_cast<Flag>(k + 2), 2};
    }
    g.shown = g.dealt;
    g.ante = 10;
    g.stake = 100;
    g.before = 1000;
    g.after = 1110;
    g.ending = Ending::PlayerWon;
    return g;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 2 ? argv[1] : "";
    if (command == "make" && argc >= 4) {
        const auto start = Clock::now();
        const std::string failure =
            GenerateHistory(argv[2], std::atoll(argv[3]), argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1);
        if (!failure.empty()) {
            std::fprintf(stderr, "bench_history: %s\n", failure.c_str());
            return 1;
        }
        std::printf("written in %.1f s\n", Ms(Clock::now() - start) / 1000);
        return 0;
    }
    if (command == "migrate") {
        const auto start = Clock::now();
        Journal journal(argv[2]); // opening brings the file up to date, before any game
        const bool done = journal.WaitIdle(std::chrono::minutes(10));
        const JournalStatus status = journal.Status();
        if (!done || status.state != JournalState::Ready) {
            std::fprintf(stderr, "bench_history: %s\n", status.failure.c_str());
            return 1;
        }
        std::printf("brought up to date in %.1f s\n", Ms(Clock::now() - start) / 1000);
        return 0;
    }
    if (command != "time") {
        std::fprintf(stderr, "usage: bench_history make <file> <games> [seed] | time <file> [rounds]"
                             " | migrate <file>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const std::string path = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    std::int64_t games = 0;
    {
        HistoryReader reader(path);
        games = reader.GameCount();
    }
    struct stat st {};
    ::stat(path.c_str(), &st);
    std::printf("%lld games, %lld bytes, %.1f bytes per game\n", static_cast<long long>(games),
                static_cast<long long>(st.st_size),
                games ? static_cast<double>(st.st_size) / static_cast<double>(games) : 0.0);

    // The figures and the chart are counted on a thread of the window's own and shown when in.
    const auto counted = [](const HistoryWindow& window) {
        while (!window.Counted())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    std::vector<double> open, full, refresh, repaint;
    for (int r = 0; r < rounds; ++r) {
        auto start = Clock::now();
        HistoryWindow window(nullptr, path);
        window.show();
        (void)window.grab();
        open.push_back(Ms(Clock::now() - start));
        counted(window);
        (void)window.grab();
        full.push_back(Ms(Clock::now() - start));
        start = Clock::now();
        window.Refresh();
        (void)window.grab();
        refresh.push_back(Ms(Clock::now() - start));
        counted(window);
        start = Clock::now();
        (void)window.grab(); // the chart redrawn from its columns, as a resize or an expose does
        repaint.push_back(Ms(Clock::now() - start));
    }
    std::printf("window open to first picture (status, last games):  median %.1f ms (of %d)\n", Median(open),
                rounds);
    std::printf("window open until figures and chart are in:         median %.1f ms\n", Median(full));
    std::printf("refresh after a game, the table's wait (last games): median %.1f ms\n", Median(refresh));
    std::printf("repaint of the whole window with its chart:         median %.1f ms\n", Median(repaint));

    std::vector<double> handOver, committed;
    {
        Journal journal(path);
        journal.WaitIdle(std::chrono::seconds(10));
        for (int i = 0; i < 200; ++i) {
            const auto start = Clock::now();
            journal.AddGame(OneGame(i));
            handOver.push_back(Ms(Clock::now() - start));
            journal.WaitIdle(std::chrono::seconds(10));
            committed.push_back(Ms(Clock::now() - start));
        }
    }
    std::printf("writing a game, the table's cost: median %.3f ms, max %.3f ms (200 games)\n",
                Median(handOver), *std::max_element(handOver.begin(), handOver.end()));
    std::printf("writing a game, until committed:  median %.3f ms\n", Median(committed));
    return 0;
}
