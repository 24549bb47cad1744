// A zoom step of the table, 1x to 3x and back, with its cards and portrait on show: the screens'
// thread's time until the window is placed at the new zoom and painted once (the first frame), and the
// time until every picture is drawn at its own pixels by the worker. Side by side: the same steps
// between 1x and 2x, which the files serve. Then a live resize: the window dragged from its 1x size to
// three times it and back, a frame at a time, each frame's work on the screens' thread timed.
#include "app/MemoryReturn.h"
#include "core/Game.h"
#include "table/TableWindow.h"
#include "ui/DrawnPictures.h"
#include "ui/WindowScale.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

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

// The processor time the calling thread has taken, in milliseconds: the work a frame costs the
// screens' thread, whatever else the machine runs meanwhile. (Qt's scaler and painter hand parts of
// a large picture to helper threads, and wait for them: the wall clock below counts those too.)
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A drag of the window's corner as the window system reports it: a new size every frame, here 12
// pixels wider and the height along with it (now and then the width alone), out to 3x and back. Each
// frame is the resize, the events it brings (the layout placed again, the pictures resampled, the
// drawings the worker hands over) and the window painted whole, as a window is after a resize. The
// median and the worst frame of the whole drag, in milliseconds.
void BM_LiveResizeFrame(benchmark::State& bench) {
    // As the program does: each picture's memory fresh from the system, but pooled while a window is
    // being resized.
    varnok::ReturnLargeBlocksToSystem();
    varnok::PoolLargeBlocksWhileResizing(*QCoreApplication::instance());
    varnok::Zoom::Instance().Set(1.0); // whatever the benchmark before left
    ShownTable shown;
    const QSize base = shown.table.size();
    std::vector<QSize> sizes;
    for (int w = base.width(); w <= base.width() * 3; w += 12)
        sizes.emplace_back(w, sizes.size() % 4 == 3 ? sizes.back().height()
                                                    : static_cast<int>(std::lround(w * 493.0 / 770.0)));
    const std::vector<QSize> out = sizes;
    sizes.insert(sizes.end(), out.rbegin() + 1, out.rend()); // and back
    std::vector<double> frames;
    std::vector<double> walls;
    for (auto _ : bench) {
        frames.clear();
        walls.clear();
        for (const QSize& size : sizes) {
            QElapsedTimer clock;
            clock.start();
            const double start = ThreadMilliseconds();
            shown.table.resize(size);
            QCoreApplication::processEvents();
            shown.table.repaint();
            frames.push_back(ThreadMilliseconds() - start);
            walls.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        varnok::WaitForDrawnPictures();
        QCoreApplication::processEvents();
    }
    for (auto* times : {&frames, &walls})
        std::sort(times->begin(), times->end());
    bench.counters["frames"] = static_cast<double>(frames.size());
    bench.counters["median_ms"] = frames[frames.size() / 2];
    bench.counters["worst_ms"] = frames.back();
    bench.counters["over_16ms"] =
        static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), 16.0));
    // The same frames by the clock on the wall: with the scaler's and the painter's helper threads,
    // and whatever else the shared machine runs meanwhile.
    bench.counters["wall_median_ms"] = walls[walls.size() / 2];
    bench.counters["wall_worst_ms"] = walls.back();
}
BENCHMARK(BM_LiveResizeFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
