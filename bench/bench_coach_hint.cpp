// HINT from the key to the advice on screen: the key H sent to the table window as the keyboard
// would, timed until the window has put the coach's text up, in each kind of panel. The coach's sums
// run on their worker thread as in the game; the figure is the median over the iterations.
#include "core/Game.h"
#include "table/TableCoach.h"
#include "table/TableWindow.h"
#include "ui/JapaneseFont.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace varnok;

// A table at the panel of `phase` (0 Bet, 1 Draw, 2 either betting panel after the opponent's turn),
// every line of the opponent dismissed by a click on the bare table.
struct Table {
    explicit Table(int phase) : game(random) {
        game.state.Money = 1000;
        window = std::make_unique<TableWindow>(game, QCoreApplication::applicationDirPath());
        window->show();
        window->flow().Load();
        QObject::connect(&dismisser, &QTimer::timeout, [this] {
            if (window->findChild<QWidget*>(QStringLiteral("lbl_Msg(0)"))->isVisible())
                QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(50, 160));
        });
        dismisser.start(1);
        window->flow().Start();
        if (phase >= 1)
            window->flow().Bet();
        if (phase >= 2)
            window->flow().Call(Panel::Draw);
        dismisser.stop();
    }
    void Key() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_H, {}, QString());
        QApplication::sendEvent(window.get(), &press);
    }

    ClockRandom random{20261213};
    Game game;
    std::unique_ptr<TableWindow> window;
    QTimer dismisser;
};

void KeyToText(benchmark::State& bench, int phase) {
    Table table(phase);
    TableCoach& coach = table.window->coach();
    std::vector<double> times;
    for (auto _ : bench) {
        QEventLoop loop;
        bool shown = false; // at the draw the answer may be there at once: worked out as the draw opened
        const QMetaObject::Connection done = QObject::connect(&coach, &TableCoach::adviceShown, [&] {
            shown = true;
            loop.quit();
        });
        const auto start = std::chrono::steady_clock::now();
        table.Key();
        if (!shown)
            loop.exec();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QObject::disconnect(done);
        bench.SetIterationTime(seconds);
        times.push_back(seconds);
        table.Key(); // the second press takes it away, ready for the next
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    bench.counters["median_ms"] = times.empty() ? 0 : 1000 * times[times.size() / 2];
}

// H pressed the moment the Draw panel opens, while the advice the table works out for the look back
// is still being summed: a new game for every press.
void KeyToTextAsTheDrawOpens(benchmark::State& bench) {
    Table table(0);
    TableCoach& coach = table.window->coach();
    Controller& flow = table.window->flow();
    std::vector<double> times;
    for (auto _ : bench) {
        flow.Bet();
        QEventLoop loop;
        bool shown = false;
        const QMetaObject::Connection done = QObject::connect(&coach, &TableCoach::adviceShown, [&] {
            shown = true;
            loop.quit();
        });
        const auto start = std::chrono::steady_clock::now();
        table.Key();
        if (!shown)
            loop.exec();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QObject::disconnect(done);
        bench.SetIterationTime(seconds);
        times.push_back(seconds);
        table.dismisser.start(1); // on to the next game's Bet panel
        flow.Call(Panel::Draw);
        flow.Call(*flow.VisiblePanel());
        flow.Start();
        table.dismisser.stop();
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    bench.counters["median_ms"] = times.empty() ? 0 : 1000 * times[times.size() / 2];
}

BENCHMARK(KeyToTextAsTheDrawOpens)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyToText, bet, 0)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyToText, draw, 1)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyToText, later, 2)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varnok::InstallJapaneseFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
