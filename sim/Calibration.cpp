#include "sim/Calibration.h"

#include "opponents/Roster.h"
#include "sim/CoachTable.h"
#include "sim/FastRandom.h"
#include "sim/Seeds.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace varnok::sim {
namespace {

constexpr double kZ999 = 3.2905; // two-sided 99.9 %

void Add(CalibrationBin& bin, double p, bool won) {
    ++bin.decisions;
    bin.predicted += p;
    bin.variance += p * (1 - p);
    bin.wins += won;
}

} // namespace

double CalibrationBin::HalfBand() const {
    // The realised rate of independent trials with these chances spreads by sqrt(sum p(1-p)) / n;
    // never narrower than one decision in n, so that a bin of certainties allows for rounding.
    return decisions ? std::max(kZ999 * std::sqrt(variance), 1.0) / decisions : 0;
}

bool CalibrationBin::Holds() const {
    return std::fabs(Realised() - MeanPredicted()) <= HalfBand();
}

std::vector<CalibrationBin> Calibration::Rebinned(int points) const {
    std::vector<CalibrationBin> out(static_cast<std::size_t>((100 + points - 1) / points));
    for (const auto& [p, won] : raw) {
        auto bin = static_cast<std::size_t>(p * 100 / points);
        if (bin >= out.size())
            bin = out.size() - 1;
        Add(out[bin], p, won);
    }
    return out;
}

Calibration Calibrate(int opponent, std::uint64_t decisions, std::uint64_t seed, Amount money,
                      const coach::Precision& precision) {
    Calibration result;
    result.opponent = opponent;
    FastRandom random(BlockSeed(seed, opponent, 0));
    CoachTable table(random, opponent, precision);
    GameRecord record;
    std::vector<double> predicted;
    while (result.raw.size() < decisions) {
        predicted.clear();
        table.Play(money, record, [&](double p) { predicted.push_back(p); });
        ++result.games;
        const bool won = record.outcome == Outcome::PlayerWon;
        for (const double p : predicted) {
            result.raw.emplace_back(p, won);
            Add(result.all, p, won);
        }
    }
    result.bins = result.Rebinned(10);
    return result;
}

std::string CalibrationReport(const std::vector<Calibration>& results, int points) {
    std::string out;
    char line[256];
    for (const Calibration& c : results) {
        const CalibrationBin& all = c.all;
        std::snprintf(line, sizeof line,
                      "opponent %d %s: %" PRIu64 " decisions in %" PRIu64
                      " games\n  predicted %6.2f %%  realised %6.2f %%  99.9 %% band ±%.2f  %s\n",
                      c.opponent, kRoster[static_cast<std::size_t>(c.opponent)].name.data(), all.decisions,
                      c.games, 100 * all.MeanPredicted(), 100 * all.Realised(), 100 * all.HalfBand(),
                      all.Holds() ? "holds" : "OUTSIDE");
        out += line;
        out += "  bin        decisions  predicted  realised  band (99.9 %)\n";
        const std::vector<CalibrationBin> bins = c.Rebinned(points);
        for (std::size_t b = 0; b < bins.size(); ++b) {
            const CalibrationBin& bin = bins[b];
            if (bin.decisions == 0)
                continue;
            std::snprintf(line, sizeof line, "  %3zu-%3zu %% %10" PRIu64 "  %8.2f %%  %7.2f %%  ±%.2f  %s\n",
                          b * points, std::min<std::size_t>(100, (b + 1) * points), bin.decisions,
                          100 * bin.MeanPredicted(), 100 * bin.Realised(), 100 * bin.HalfBand(),
                          bin.Holds() ? "holds" : "OUTSIDE");
            out += line;
        }
    }
    return out;
}

} // namespace varnok::sim
