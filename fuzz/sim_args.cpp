// varnok-sim's command line: arguments are the input split at NUL bytes. Whatever they are, the
// parser answers without crashing; a refusal is one line; accepted options are in range, are what
// the arguments say, and written out as arguments again read back to the same options.

#include "sim/Options.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using varnok::sim::Options;

// Aborting rather than returning makes the fuzzer, or the replay runner, keep the input as a
// crashing one; the message says which property broke.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

// The same options in the plainest arguments, values joined with "=" so that none reads as a flag.
std::vector<std::string> Arguments(const Options& o) {
    std::vector<std::string> args;
    // Relies on CheckInRange having passed, so opponents is either all three or exactly one: {2}
    // is written "--opponent=2".
    args.push_back(o.opponents.size() == 3 ? "--opponent=all"
                                           : "--opponent=" + std::to_string(o.opponents[0]));
    args.push_back("--games=" + std::to_string(o.games));
    args.push_back("--seed=" + std::to_string(o.seed));
    args.push_back("--money=" + std::to_string(o.money));
    args.push_back("--player=" + std::string(varnok::sim::PolicyName(o.policy)));
    args.push_back("--threads=" + std::to_string(o.threads));
    // The trace path and calibrate are left out when empty or zero, so the round trip also
    // requires the parser to give those values when the flags are absent.
    if (!o.tracePath.empty())
        args.push_back("--trace=" + o.tracePath);
    if (o.calibrate != 0)
        args.push_back("--calibrate=" + std::to_string(o.calibrate));
    if (o.json)
        args.emplace_back("--json");
    if (o.help)
        args.emplace_back("--help");
    return args;
}

// What accepted arguments say, read here independently: the last value given to each flag, numbers
// read by the C library.
Options Expected(const std::vector<std::string_view>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        std::optional<std::string> value;
        // Only a "--" argument splits, at its first "=": "--seed=7=8" gives the flag "--seed" and
        // the value "7=8", which strtoull reads as 7.
        if (const std::size_t eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
            value = std::string(flag.substr(eq + 1));
            flag = flag.substr(0, eq);
        }
        // These take no value; a value after "=" given to them is ignored here.
        if (flag == "--json" || flag == "--help" || flag == "-h") {
            (flag == "--json" ? o.json : o.help) = true;
            continue;
        }
        // Runs only on arguments the parser accepted, so a flag without "=" is taken to have its
        // value in the next argument.
        if (!value)
            value = std::string(args[++i]);
        const char* text = value->c_str();
        // Any value other than "all" is read by atoi as a single opponent.
        if (flag == "--opponent")
            o.opponents = *value == "all" ? std::vector<int>{0, 1, 2} : std::vector<int>{std::atoi(text)};
        else if (flag == "--games")
            o.games = std::strtoull(text, nullptr, 10);
        else if (flag == "--seed")
            o.seed = std::strtoull(text, nullptr, 10);
        else if (flag == "--money")
            o.money = static_cast<varnok::Amount>(std::strtoll(text, nullptr, 10));
        else if (flag == "--player")
            o.policy = *value == "greedy"  ? varnok::sim::Policy::Greedy
                       : *value == "coach" ? varnok::sim::Policy::Coach
                                           : varnok::sim::Policy::Basic;
        else if (flag == "--threads")
            o.threads = std::atoi(text);
        else if (flag == "--calibrate")
            o.calibrate = std::strtoull(text, nullptr, 10);
        else
            o.tracePath = *value;
    }
    return o;
}

// Compares the ten fields that Arguments writes.
bool Same(const Options& a, const Options& b) {
    return a.opponents == b.opponents && a.games == b.games && a.seed == b.seed && a.money == b.money &&
           a.policy == b.policy && a.threads == b.threads && a.tracePath == b.tracePath && a.json == b.json &&
           a.help == b.help && a.calibrate == b.calibrate;
}

// Opponents must be exactly {0, 1, 2} in that order or a single one of 0 to 2; a policy outside
// the three enumerators catches a value cast into the enum.
void CheckInRange(const Options& o) {
    const bool all = o.opponents == std::vector<int>{0, 1, 2};
    const bool one = o.opponents.size() == 1 && o.opponents[0] >= 0 && o.opponents[0] <= 2;
    if (!all && !one)
        Fail("opponents out of range", std::to_string(o.opponents.size()));
    if (o.threads < 1 || o.threads > varnok::sim::kMaxThreads)
        Fail("threads out of range", std::to_string(o.threads));
    if (o.policy != varnok::sim::Policy::Basic && o.policy != varnok::sim::Policy::Greedy &&
        o.policy != varnok::sim::Policy::Coach)
        Fail("no such policy", std::to_string(static_cast<int>(o.policy)));
}

} // namespace

// Must return 0 for every input; every property that fails ends in Fail's abort instead.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    // "a\0b" gives "a" and "b"; a trailing NUL adds nothing ("a\0" gives only "a"), "\0\0" gives
    // two empty arguments, and empty input gives none.
    for (std::size_t start = 0; start < input.size();) {
        // find returns npos after the last NUL; min turns it into the input's end.
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    std::string error;
    const std::optional<Options> options = varnok::sim::ParseOptions(args, error);
    // A refusal must carry a reason on one line, so an empty error or one holding a newline or
    // carriage return aborts.
    if (!options) {
        if (error.empty())
            Fail("refused without a reason", std::string(input));
        if (error.find_first_of("\n\r") != std::string::npos)
            Fail("a refusal of more than one line", error);
        return 0;
    }
    CheckInRange(*options);
    if (!Same(*options, Expected(args)))
        Fail("accepted as other options than the arguments say", std::string(input));

    // The options written as plain arguments must be accepted again and read back equal to the
    // first ones.
    const std::vector<std::string> again = Arguments(*options);
    const std::vector<std::string_view> views(again.begin(), again.end());
    std::string againError;
    const std::optional<Options> reread = varnok::sim::ParseOptions(views, againError);
    if (!reread)
        Fail("its own options refused", againError);
    if (!Same(*options, *reread))
        Fail("its own options read back differently", std::string(input));
    return 0;
}
