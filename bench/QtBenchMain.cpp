// The main() of the benchmarks that time screens: one QApplication on the offscreen platform, the
// screens' Japanese font mapped as the program maps it.
#include "ui/JapaneseFont.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varnok::InstallJapaneseFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
