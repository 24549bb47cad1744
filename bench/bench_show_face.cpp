// ShowFace as the table calls it: the portrait file read from disk, composed with its eye and mouth
// frames, and put on screen in one step.
#include "core/Game.h"
#include "table/TableWindow.h"
#include "ui/JapaneseFont.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void BM_ShowFace(benchmark::State& bench) {
    varnok::ClockRandom random(1);
    varnok::Game game(random);
    varnok::TableWindow table(game, QCoreApplication::applicationDirPath());
    int i = 0;
    for (auto _ : bench) {
        const int opponent = i % 3, eye = i % 4 + 1, mouth = (i / 4) % 4 + 1;
        table.ShowFace(opponent, *varnok::Face::FromFrames(eye, mouth));
        ++i;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_ShowFace)->Unit(benchmark::kMicrosecond);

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
