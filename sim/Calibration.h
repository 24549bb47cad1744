#pragma once
// Does the coach's chance to win come true as often as it says? Games played by the coach's choices;
// each choice's predicted chance beside whether that game was won at the showdown. The prediction is
// the chance the coach states for its choice on fresh deals (Precision::check): the chance it shows,
// on the deals that chose the best of many, is favoured by their luck, and is kept beside it.

#include "coach/Coach.h"
#include "core/GameState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace varnok::sim {

struct CalibrationBin {
    std::uint64_t decisions = 0;
    double predicted = 0; // the sum of the predicted chances
    // The spread of the wins if the predictions hold. The choices of one game share its outcome, so
    // they count as one trial: per game (the sum of sqrt(p (1 - p)))², summed over the games.
    double variance = 0;
    double wins = 0;
    double shown = 0; // the sum of the chances shown, on the deals that chose

    double MeanPredicted() const { return decisions ? predicted / static_cast<double>(decisions) : 0; }
    double MeanShown() const { return decisions ? shown / static_cast<double>(decisions) : 0; }
    double Realised() const { return decisions ? wins / static_cast<double>(decisions) : 0; }
    // Half the width of the 99.9 % band of the realised rate around the mean prediction.
    double HalfBand() const;
    bool Holds() const;
};

struct Calibration {
    int opponent = 0;
    std::uint64_t games = 0;
    CalibrationBin all;

    struct Decision {
        double predicted;
        double shown;
        bool won;
        std::uint64_t game;
    };
    std::vector<Decision> raw; // every decision, game after game

    // The bins of `points` wide (10, 20, ...) from the decisions kept; 100 for one bin of them all.
    std::vector<CalibrationBin> Rebinned(int points) const;
};

// At least `decisions` choices of the coach against `opponent`, game after game with `money`, with
// `precision`, whose `check` fresh deals give each prediction (none: the chance shown is taken).
Calibration Calibrate(int opponent, std::uint64_t decisions, std::uint64_t seed, Amount money,
                      const coach::Precision& precision);

std::string CalibrationReport(const std::vector<Calibration>& results, int points);

} // namespace varnok::sim
