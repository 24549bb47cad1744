/*
 * Checks the coach's predicted chances against the games it actually wins. Calibrate plays whole
 * games at a CoachTable and keeps one raw Decision for each reported choice, tagged with the
 * game's result and number. Rebinned groups those decisions by predicted chance and counts each
 * game's choices in a bin as one trial. CalibrationReport prints the overall bin and each range
 * against a 99.9 % band.
 */
#include "sim/Calibration.h"

#include "opponents/Roster.h"
#include "sim/CoachTable.h"
#include "sim/FastRandom.h"
#include "sim/Seeds.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <utility>

namespace varnok::sim {
namespace {

constexpr double kZ999 = 3.2905; // two-sided 99.9 %

// Adds the decisions of one bin and one game.
void Add(CalibrationBin& bin, double predicted, double shown, double spread, std::uint64_t decisions,
         double wins) {
    bin.decisions += decisions;
    bin.predicted += predicted;
    bin.shown += shown;
    // spread is the sum of sqrt(p(1 - p)) over one game's decisions in the bin, so two p = 0.5
    // choices of one game add 1.0 here, where independent ones would add 0.5.
    bin.variance += spread * spread;
    bin.wins += wins;
}

} // namespace

double CalibrationBin::HalfBand() const {
    // The realised rate of independent trials with these chances spreads by sqrt(sum p(1-p)) / n;
    // never narrower than one decision in n, so that a bin of certainties allows for rounding.
    return decisions ? std::max(kZ999 * std::sqrt(variance), 1.0) / static_cast<double>(decisions) : 0;
}

bool CalibrationBin::Holds() const {
    return std::fabs(Realised() - MeanPredicted()) <= HalfBand();
}

std::vector<CalibrationBin> Calibration::Rebinned(int points) const {
    // Rounds up: points 10 gives 10 bins, 30 gives 4, and 100 gives one.
    const auto count = static_cast<std::size_t>((100 + points - 1) / points);
    std::vector<CalibrationBin> out(count);
    struct Open {
        double predicted = 0, shown = 0, spread = 0, wins = 0;
        std::uint64_t decisions = 0;
    };
    std::vector<Open> game(count); // the current game's decisions in each bin
    auto close = [&] {
        for (std::size_t b = 0; b < count; ++b) {
            Add(out[b], game[b].predicted, game[b].shown, game[b].spread, game[b].decisions, game[b].wins);
            game[b] = {};
        }
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Each game's decisions must lie together in raw, because a change of game number is what
        // closes the previous game's sums.
        if (i > 0 && raw[i].game != raw[i - 1].game)
            close();
        const double p = raw[i].predicted;
        // p = 0.37 at points 10 lands in bin 3; p = 1.0 would give 10 and is clamped into the last
        // bin.
        const std::size_t b = std::min(count - 1, static_cast<std::size_t>(p * 100 / points));
        game[b].predicted += p;
        game[b].shown += raw[i].shown;
        game[b].spread += std::sqrt(p * (1 - p));
        game[b].wins += raw[i].won;
        ++game[b].decisions;
    }
    // The last game has no following change of number, so it is closed here.
    close();
    return out;
}

Calibration Calibrate(int opponent, std::uint64_t decisions, std::uint64_t seed, Amount money,
                      const coach::Precision& precision) {
    Calibration result;
    result.opponent = opponent;
    FastRandom random(BlockSeed(seed, opponent, 0));
    CoachTable table(random, opponent, precision);
    GameRecord record;
    std::vector<std::pair<double, double>> predicted; // shown, predicted
    // Whole games are played, so raw can exceed decisions by the last game's choices; games that
    // report none, such as a shortage, still count in games.
    while (result.raw.size() < decisions) {
        predicted.clear();
        table.Play(money, record, [&](double shown, double p) { predicted.emplace_back(shown, p); });
        ++result.games;
        // Draws, folds and shortages count as losses for every choice of that game.
        const bool won = record.outcome == Outcome::PlayerWon;
        for (const auto& [shown, p] : predicted)
            result.raw.push_back({p, shown, won, result.games});
    }
    result.all = result.Rebinned(100).front();
    return result;
}

std::string CalibrationReport(const std::vector<Calibration>& results, int points) {
    std::string out;
    char line[256];
    for (const Calibration& c : results) {
        const CalibrationBin& all = c.all;
        std::snprintf(
            line, sizeof line,
            "opponent %d %s: %" PRIu64 " decisions in %" PRIu64
            " games\n  shown %6.2f %%  predicted %6.2f %%  realised %6.2f %%  99.9 %% band ±%.2f  %s\n",
            c.opponent, kRoster[static_cast<std::size_t>(c.opponent)].name.data(), all.decisions, c.games,
            100 * all.MeanShown(), 100 * all.MeanPredicted(), 100 * all.Realised(), 100 * all.HalfBand(),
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
