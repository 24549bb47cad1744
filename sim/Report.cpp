/*
 * Builds the report of a run as one string. TextReport writes a block per opponent for people, and
 * JsonReport writes one JSON document; both append formatted pieces through Print. Throughout,
 * tallies[i] belongs to options.opponents[i]. AppendBeside runs afterwards and adds the coach's
 * comparison with the basic and greedy policies. In JSON it splices a "beside" member in before
 * the document's final "\n}\n", so it must receive the string that JsonReport produced.
 */
#include "sim/Report.h"

#include "core/HandNames.h"
#include "opponents/Roster.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>

namespace varnok::sim {
namespace {

// Formats into a 512-byte stack buffer and appends the result. vsnprintf returns the length it
// wanted to write, so longer output is cut to the 511 bytes that fit rather than overflowing. A
// format error (negative result) or empty output appends nothing.
[[gnu::format(printf, 2, 3)]] void Print(std::string& out, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n > 0)
        out.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n)
                                                                       : sizeof buffer - 1);
}

// Returns 0 when whole is 0, so an opponent with no games, or no turns, prints 0.00 % instead of
// NaN.
double Share(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

// Indexes kRoster directly with the opponent number, so the number must be a valid roster index.
std::string_view NameOf(int opponent) {
    return kRoster[static_cast<std::size_t>(opponent)].name;
}

// One row: the label, the count and its percentage of the games; for example, 37 wins of 200 games
// prints 18.50 %.
void Count(std::string& out, const char* label, std::uint64_t count, std::uint64_t games) {
    Print(out, "  %-10s %12" PRIu64 "  %6.2f %%\n", label, count, 100 * Share(count, games));
}

} // namespace

std::string TextReport(const Options& options, const std::vector<Tally>& tallies) {
    std::string out;
    Print(out,
          "varnok-sim: %" PRIu64 " games per opponent, seed %" PRIu64 ", money %d, player %s, %d thread%s\n",
          options.games, options.seed, options.money, PolicyName(options.policy).data(), options.threads,
          options.threads == 1 ? "" : "s");
    // The index walks tallies and options.opponents together, so opponents needs at least as many
    // entries as tallies.
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const Tally& t = tallies[i];
        const int opponent = options.opponents[i];
        Print(out, "\nopponent %d %s\n", opponent, NameOf(opponent).data());
        Print(out, "  %-10s %12" PRIu64 "\n", "games", t.games);
        Count(out, "wins", t.wins, t.games);
        Count(out, "losses", t.losses, t.games);
        Count(out, "draws", t.draws, t.games);
        Count(out, "folds", t.folds, t.games);
        Count(out, "shortages", t.shortages, t.games);
        const double mean = t.Mean(), half = t.HalfWidth();
        Print(out, "  %-10s %+12.4f  yen per game, 95 %% CI %+.4f .. %+.4f\n", "mean", mean, mean - half,
              mean + half);
        // The raise rate is taken over Turns (games minus shortages), because a shortage never
        // reaches the opponent's draw, where a raise can happen.
        Print(out, "  %-10s %12" PRIu64 "  %6.2f %% of %" PRIu64 " turns\n", "raises", t.raises,
              100 * Share(t.raises, t.Turns()), t.Turns());
        Print(out, "  %-10s %12" PRIu64 "\n", "showdowns", t.Showdowns());
        Print(out, "    %4s %10s %10s  %s\n", "code", "opponent", "player", "hand at the showdown");
        // Codes 0 to 9 match the ten columns of showdownHands, with side 0 the opponent and side 1
        // the player. Row 0 counts showdowns in which that side held no hand.
        for (std::size_t code = 0; code < 10; ++code) {
            // HandName is asked only for codes 1 to 9; code 0 gets its own label.
            const std::string_view name = code == 0 ? "(no hand)" : HandName(static_cast<int>(code));
            Print(out, "    %4zu %10" PRIu64 " %10" PRIu64 "  %.*s\n", code, t.showdownHands[0][code],
                  t.showdownHands[1][code], static_cast<int>(name.size()), name.data());
        }
    }
    return out;
}

std::string JsonReport(const Options& options, const std::vector<Tally>& tallies) {
    std::string out;
    Print(out, "{\n  \"games_per_opponent\": %" PRIu64 ",\n  \"seed\": %" PRIu64 ",\n  \"money\": %d,\n",
          options.games, options.seed, options.money);
    Print(out, "  \"player\": \"%s\",\n  \"threads\": %d,\n  \"opponents\": [",
          PolicyName(options.policy).data(), options.threads);
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const Tally& t = tallies[i];
        const int opponent = options.opponents[i];
        const double mean = t.Mean(), half = t.HalfWidth();
        // A comma goes before every opponent entry but the first, which keeps the array valid
        // JSON.
        Print(out, "%s\n    {\n      \"opponent\": %d,\n      \"name\": \"%s\",\n", i ? "," : "", opponent,
              NameOf(opponent).data());
        Print(out,
              "      \"games\": %" PRIu64 ",\n      \"wins\": %" PRIu64 ",\n      \"losses\": %" PRIu64
              ",\n      \"draws\": %" PRIu64 ",\n      \"folds\": %" PRIu64 ",\n      \"shortages\": %" PRIu64
              ",\n",
              t.games, t.wins, t.losses, t.draws, t.folds, t.shortages);
        Print(out, "      \"mean\": %.6f,\n      \"ci95\": [%.6f, %.6f],\n", mean, mean - half, mean + half);
        Print(out,
              "      \"turns\": %" PRIu64 ",\n      \"raises\": %" PRIu64 ",\n      \"raise_rate\": %.6f,\n",
              t.Turns(), t.raises, Share(t.raises, t.Turns()));
        out += "      \"showdowns\": ";
        Print(out, "%" PRIu64 ",\n      \"showdown_hands\": {", t.Showdowns());
        // Side 0 opens the "opponent" list; side 1 closes it and opens "player". The line after
        // the loop closes the player list, the object and the opponent entry.
        for (std::size_t side = 0; side < 2; ++side) {
            out += side == 0 ? "\"opponent\": [" : "], \"player\": [";
            for (std::size_t code = 0; code < 10; ++code)
                Print(out, "%s%" PRIu64, code ? ", " : "", t.showdownHands[side][code]);
        }
        out += "]}\n    }";
    }
    // With no tallies the "[" written above is closed at once, giving an empty array.
    out += tallies.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

void AppendBeside(std::string& report, const Options& options, const std::vector<Tally>& coach,
                  const std::vector<Tally>& basic, const std::vector<Tally>& greedy) {
    // rows and policies are parallel arrays, so each opponent gets three lines in the order basic,
    // greedy, coach. basic and greedy must hold at least coach.size() tallies.
    const std::vector<Tally>* rows[] = {&basic, &greedy, &coach};
    const Policy policies[] = {Policy::Basic, Policy::Greedy, Policy::Coach};
    std::string out;
    if (options.json) {
        out = ",\n  \"beside\": [";
        for (std::size_t i = 0; i < coach.size(); ++i)
            for (std::size_t p = 0; p < 3; ++p) {
                const Tally& t = (*rows[p])[i];
                // i + p is zero only for the very first entry, so every later entry is preceded by
                // a comma.
                Print(out,
                      "%s\n    {\"opponent\": %d, \"player\": \"%s\", \"wins\": %" PRIu64
                      ", \"mean\": %.6f, \"ci95\": [%.6f, %.6f]}",
                      i + p ? "," : "", options.opponents[i], PolicyName(policies[p]).data(), t.wins,
                      t.Mean(), t.Mean() - t.HalfWidth(), t.Mean() + t.HalfWidth());
            }
        out += "\n  ]\n}\n";
        // The last "\n}\n" is the JSON document's closing brace. Replacing from there with out,
        // which starts with ",\n  \"beside\"" and ends with its own "\n  ]\n}\n", makes beside the
        // document's last member and closes the document again.
        const std::size_t end = report.rfind("\n}\n");
        report.replace(end, std::string::npos, out);
        return;
    }
    // In text form the table is simply appended after the per-opponent blocks.
    out = "\nbeside the other players, over the same seeds\n";
    Print(out, "  %-8s %-7s %8s  %s\n", "opponent", "player", "wins", "yen per game (95 % CI)");
    for (std::size_t i = 0; i < coach.size(); ++i)
        for (std::size_t p = 0; p < 3; ++p) {
            const Tally& t = (*rows[p])[i];
            const double mean = t.Mean(), half = t.HalfWidth();
            Print(out, "  %-8d %-7s %6.2f %%  %+10.2f (%+.2f .. %+.2f)\n", options.opponents[i],
                  PolicyName(policies[p]).data(), 100 * Share(t.wins, t.games), mean, mean - half,
                  mean + half);
        }
    report += out;
}

} // namespace varnok::sim
