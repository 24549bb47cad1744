/*
 * Runs the tool from its arguments. It parses the options, then prints the usage, runs the coach's
 * calibration, or simulates with an optional trace and progress bar. The report goes to out;
 * timings and errors go to err. For a coach run it replays the same options under the basic and
 * greedy policies, without a trace, to fill the comparison. The status returned is 2 for bad
 * arguments, 1 for a trace that cannot be opened or written, 3 when money was not conserved, and
 * otherwise 0.
 */
#include "sim/Tool.h"

#include "sim/Calibration.h"
#include "sim/Options.h"
#include "sim/ProgressBar.h"
#include "sim/Report.h"
#include "sim/Simulation.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace varnok::sim {
namespace {

// The coach's calibration, the opponents played side by side on up to `threads` threads.
int RunCalibration(const Options& options, std::FILE* out, std::FILE* err) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Calibration> results(options.opponents.size());
    std::size_t next = 0;
    // Opponents are calibrated in batches of up to options.threads, each batch joined before the
    // next starts: 5 opponents on 2 threads run as 2, 2 and 1.
    while (next < results.size()) {
        std::vector<std::thread> threads;
        for (int t = 0; t < options.threads && next < results.size(); ++t, ++next)
            threads.emplace_back([&options, &results, i = next] {
                results[i] = Calibrate(options.opponents[i], options.calibrate, options.seed, options.money,
                                       coach::kCheckedPrecision);
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    const std::string report = CalibrationReport(results, 10);
    std::fwrite(report.data(), 1, report.size(), out);
    std::fflush(out);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(err, "varnok-sim: calibrated in %.1f s\n", seconds);
    return 0;
}

} // namespace

int RunTool(std::span<const std::string_view> args, std::FILE* out, std::FILE* err) {
    std::string error;
    const std::optional<Options> parsed = ParseOptions(args, error);
    if (!parsed) {
        std::fprintf(err, "varnok-sim: %s\n", error.c_str());
        return 2;
    }
    const Options& options = *parsed;
    if (options.help) {
        const std::string_view usage = Usage();
        std::fwrite(usage.data(), 1, usage.size(), out);
        return 0;
    }

    if (options.calibrate > 0)
        return RunCalibration(options, out, err);

    std::FILE* trace = nullptr;
    if (!options.tracePath.empty()) {
        trace = std::fopen(options.tracePath.c_str(), "wb");
        if (!trace) {
            std::fprintf(err, "varnok-sim: cannot write %s: %s\n", options.tracePath.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    // Total games across all opponents; the progress bar's end and the games-per-second figure
    // both use it.
    const std::uint64_t total = options.games * options.opponents.size();
    std::optional<ProgressBar> bar;
    // The bar is drawn only for text output, and only when err is a terminal.
    if (!options.json && isatty(fileno(err)))
        bar.emplace(err, total);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Tally> tallies;
    bool written = Simulate(
        options, trace,
        [&](std::uint64_t done) {
            if (bar)
                bar->Update(done);
        },
        tallies);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (bar)
        bar->Finish();
    // The close result is folded in as well, since buffered trace data may only fail to reach the
    // file at close.
    if (trace)
        written = std::fclose(trace) == 0 && written;

    std::string report = options.json ? JsonReport(options, tallies) : TextReport(options, tallies);
    if (options.policy == Policy::Coach) {
        // The same games' seeds played by the fixed policies, for the comparison beside the coach.
        std::vector<std::vector<Tally>> others;
        // others[0] holds basic and others[1] holds greedy, matching AppendBeside's parameters.
        // Their options keep the same seed, so the blocks draw from the same generators.
        for (const Policy policy : {Policy::Basic, Policy::Greedy}) {
            Options other = options;
            other.policy = policy;
            others.emplace_back();
            Simulate(other, nullptr, {}, others.back());
        }
        AppendBeside(report, options, tallies, others[0], others[1]);
    }
    std::fwrite(report.data(), 1, report.size(), out);
    std::fflush(out);
    // Timings go to standard error only: standard output must not change from run to run.
    std::fprintf(err, "varnok-sim: %" PRIu64 " games in %.3f s, %.0f games/s with %d thread%s\n", total,
                 seconds, seconds > 0 ? static_cast<double>(total) / seconds : 0.0, options.threads,
                 options.threads == 1 ? "" : "s");
    // A trace failure is reported only after the report has been written.
    if (!written) {
        std::fprintf(err, "varnok-sim: could not write the trace to %s\n", options.tracePath.c_str());
        return 1;
    }
    // Every game must move exactly what it was played for.
    std::uint64_t unconserved = 0;
    for (const Tally& t : tallies)
        unconserved += t.unconserved;
    if (unconserved > 0) {
        std::fprintf(err, "varnok-sim: %" PRIu64 " games made or lost money beyond their payments\n",
                     unconserved);
        return 3;
    }
    return 0;
}

} // namespace varnok::sim
