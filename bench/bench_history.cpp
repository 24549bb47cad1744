// The journal at scale, run by hand (docs/history.md):
//   bench_history make <file> <games> [seed] [reviewed]
//                                              appends generated games to a journal file (each with
//                                              a made-up review of three choices when `reviewed`)
//   bench_history time <file> [rounds] [games]  opens the history window over it with a cold cache,
//                                               follows games with it open, and writes games
//   bench_history migrate <file>               brings a file of an earlier version up to date
// The window is timed from its construction to its first complete picture (grab renders all of it),
// each round after the file was dropped from the page cache; a game that ended is timed on the
// window's thread, reading the whole file again and reading what changed, side by side; writing is
// timed as the table pays it (AddGame hands the row to the writer thread) and until the row is
// committed. Medians; run with QT_QPA_PLATFORM=offscreen or under X.
#include "history/HistoryReader.h"
#include "history/Journal.h"
#include "history_window/HistoryWindow.h"
#include "tests/support/HistoryGenerator.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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

double ThreadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times what this thread spends in events (outermost only) and in calls handed to Time().
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0)
            return QApplication::notify(receiver, event);
        const bool paint = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        busy += Clock::now() - start;
        cpu += ThreadCpuMs() - cpuStart;
        if (paint)
            painting += Clock::now() - start;
        return handled;
    }
    template <class F> void Time(F call) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        ++depth_;
        call();
        --depth_;
        busy += Clock::now() - start;
        cpu += ThreadCpuMs() - cpuStart;
    }
    void Reset() {
        busy = painting = {};
        cpu = 0;
    }
    double cpu = 0; // the processor time of this thread in them, ms
    Clock::duration busy{}, painting{};

private:
    int depth_ = 0;
};

// The file's pages and its -wal's out of the page cache (written out first: only clean pages go).
void DropFromCache(const std::string& path) {
    ::sync();
    for (const std::string& file : {path, path + "-wal"}) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (const int error = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED); error != 0)
            std::fprintf(stderr, "bench_history: posix_fadvise %s: %s\n", file.c_str(), std::strerror(error));
        ::close(fd);
    }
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
            GenerateHistory(argv[2], std::atoll(argv[3]), argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1,
                            argc > 5 && std::strcmp(argv[5], "reviewed") == 0);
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
        std::fprintf(
            stderr,
            "usage: bench_history make <file> <games> [seed] [reviewed] | time <file> [rounds] [games]"
            " | migrate <file>\n");
        return 2;
    }
    TimedApplication app(argc, argv);
    const std::string path = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    const int perGame = argc > 4 ? std::atoi(argv[4]) : 30;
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

    // The figures and the chart are counted on the window's reading thread and shown when in.
    const auto counted = [](const HistoryWindow& window) {
        while (!window.Counted())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    // Opening with nothing of the file in memory: its pages and its -wal's dropped before each round.
    std::vector<double> open, full, review, repaint;
    for (int r = 0; r < rounds; ++r) {
        DropFromCache(path);
        auto start = Clock::now();
        HistoryWindow window(nullptr, path);
        window.show();
        (void)window.grab();
        open.push_back(Ms(Clock::now() - start));
        counted(window);
        (void)window.grab();
        full.push_back(Ms(Clock::now() - start));
        while (!window.ReviewCounted()) // the review's strip may follow in a second answer
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        (void)window.grab();
        review.push_back(Ms(Clock::now() - start));
        start = Clock::now();
        (void)window.grab(); // the chart redrawn from its columns, as a resize or an expose does
        repaint.push_back(Ms(Clock::now() - start));
    }
    std::printf("cold window open to first picture (status, last games): median %.1f ms (of %d)\n",
                Median(open), rounds);
    std::printf("cold window open until figures and chart are in:        median %.1f ms\n", Median(full));
    std::printf("cold window open until the review's strip is in too:    median %.1f ms\n", Median(review));
    std::printf("repaint of the whole window with its chart:             median %.1f ms\n", Median(repaint));

    // A game ends with the window open: the journal writes it, then the window follows, as the program
    // has it do. Every other game reads the whole file again as the window did before (Reload), the
    // others only what changed (Refresh); the window's thread's time is what its events took until the
    // game is shown and painted, the wait until then is the player's.
    {
        Journal journal(path);
        journal.WaitIdle(std::chrono::seconds(60));
        HistoryWindow window(&journal, path);
        window.show();
        counted(window);
        std::vector<double> busy[2], cpu[2], painting[2], shown[2];
        for (int i = 0; i < 2 * perGame; ++i) {
            const int mode = i % 2; // 0: the whole file, 1: what changed
            journal.AddGame(OneGame(i));
            journal.WaitIdle(std::chrono::seconds(10));
            app.Reset();
            const auto start = Clock::now();
            app.Time([&] { mode == 0 ? window.Reload() : window.Refresh(); });
            counted(window);
            shown[mode].push_back(Ms(Clock::now() - start));
            // What the answer changed is painted at the next update request.
            const auto settle = Clock::now() + std::chrono::milliseconds(40);
            while (Clock::now() < settle)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            busy[mode].push_back(Ms(app.busy));
            cpu[mode].push_back(app.cpu);
            painting[mode].push_back(Ms(app.painting));
        }
        std::printf(
            "a game ended, window's thread, whole file again: median %.2f ms (processor %.2f ms, painting "
            "%.2f ms), shown after %.1f ms (of %d)\n",
            Median(busy[0]), Median(cpu[0]), Median(painting[0]), Median(shown[0]), perGame);
        std::printf(
            "a game ended, window's thread, what changed:     median %.2f ms (processor %.2f ms, painting "
            "%.2f ms), shown after %.1f ms\n",
            Median(busy[1]), Median(cpu[1]), Median(painting[1]), Median(shown[1]));
    }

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
