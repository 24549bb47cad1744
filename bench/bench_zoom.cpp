// A zoom step of the table, 1x to 3x and back, with its cards and portrait on show: the screens'
// thread's time until the window is placed at the new zoom and painted once (the first frame), and the
// time until every picture is drawn at its own pixels by the worker. Side by side: the same steps
// between 1x and 2x, which the files serve.
#include "core/Game.h"
#include "table/TableWindow.h"
#include "ui/DrawnPictures.h"
#include "ui/WindowScale.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>

namespace {

struct ShownTable {
    varnok::ClockRandom random{1};
    varnok::Game game{random};
    varnok::TableWindow table{game, QCoreApplication::applicationDirPath()};
    ShownTable() {
        for (int k = 0; k < varnok::kSlots; ++k)
            for (int side = 0; side < 2; ++side) {
                game.state.CardRank[side][k] = static_cast<varnok::Flag>(k + 2 + side);
                game.state.CardSuit[side][k] = static_cast<varnok::Flag>(k % 4 + 1);
            }
        table.show();
        table.ShowCard(varnok::Side::Player, false);
        table.ShowCard(varnok::Side::Opponent, true);
        table.ShowFace(0, varnok::Face(1, 1));
        QCoreApplication::processEvents();
    }
};

// One step to `zoom` and back to 1x; the time of the step to `zoom` until its first frame.
void Step(benchmark::State& bench, double zoom) {
    ShownTable shown;
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        varnok::Zoom::Instance().Set(zoom);
        (void)shown.table.grab(); // the first frame at the new size
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        bench.PauseTiming();
        varnok::WaitForDrawnPictures();
        QCoreApplication::processEvents();
        varnok::Zoom::Instance().Set(1.0);
        QCoreApplication::processEvents();
        bench.ResumeTiming();
    }
}

void BM_ZoomStepFirstFrame3x(benchmark::State& bench) {
    Step(bench, 3.0);
}
void BM_ZoomStepFirstFrame2x(benchmark::State& bench) {
    Step(bench, 2.0);
}
BENCHMARK(BM_ZoomStepFirstFrame3x)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ZoomStepFirstFrame2x)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// From the step to 3x until every picture on show is drawn at 3x and handed to its control.
void BM_ZoomStepAllSharp3x(benchmark::State& bench) {
    ShownTable shown;
    for (auto _ : bench) {
        bench.PauseTiming();
        varnok::Zoom::Instance().Set(1.0);
        QCoreApplication::processEvents();
        varnok::ForgetDrawnPictures(); // drawn afresh, as on the first step to 3x
        bench.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        varnok::Zoom::Instance().Set(3.0);
        varnok::WaitForDrawnPictures();
        QCoreApplication::processEvents();
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ZoomStepAllSharp3x)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
