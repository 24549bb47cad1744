// How far the coach's figure for the course it advises is favoured by the deals that chose it: at the
// table's precision, over the decisions of games played by its choices, the chance shown beside the
// same course's chance on as many fresh deals, and what came true. The best of many figures on the
// same deals is above its truth by the luck that made it best; the fresh deals chose nothing.
// Run: build/dev/bin/bench_coach_bias [decisions per opponent, 200] [seed, 1]
#include "sim/Calibration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace varnok;
    const auto decisions = static_cast<std::uint64_t>(argc > 1 ? std::max(1, std::atoi(argv[1])) : 200);
    const auto seed = static_cast<std::uint64_t>(argc > 2 ? std::atoll(argv[2]) : 1);
    coach::Precision table; // the table's own
    table.check = table.samples;
    for (int opponent = 0; opponent < 3; ++opponent) {
        const sim::Calibration c = sim::Calibrate(opponent, decisions, seed, 1000, table);
        // The shown chance less the fresh one, decision by decision: its mean and 95 % half-width.
        double sum = 0, squares = 0;
        for (const sim::Calibration::Decision& d : c.raw) {
            sum += d.shown - d.predicted;
            squares += (d.shown - d.predicted) * (d.shown - d.predicted);
        }
        const double n = static_cast<double>(c.raw.size());
        const double mean = sum / n;
        const double spread = std::sqrt(std::max(0.0, squares / n - mean * mean) / n);
        std::printf("opponent %d: shown minus fresh %+.3f points (95 %%: ±%.3f) over %zu decisions\n",
                    opponent, 100 * mean, 100 * 1.96 * spread, c.raw.size());
        const std::string report = sim::CalibrationReport({c}, 100);
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
