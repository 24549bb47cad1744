/*
 * Reads varnok-sim's arguments into Options and refuses the first bad one with a one-line message.
 * ParseOptions takes each flag either as --flag=value or as --flag followed by the next argument.
 * It checks the flag against the known names and parses numbers with WholeNumber or WholeAmount.
 * Arguments it echoes back pass through Quoted so control characters cannot break the line. A
 * repeated flag overwrites the earlier value.
 */
#include "sim/Options.h"

#include <charconv>
#include <limits>

namespace varnok::sim {
namespace {

// Plain decimal digits only: no sign, no blanks, no fraction, nothing left over.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
    // The first character is checked by hand, so signs and leading blanks are refused whatever
    // from_chars would accept.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value too large for 64 bits comes back as an error, and trailing text such as "12x" leaves
    // end short of the text's end; both are refused.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<Amount> WholeAmount(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    // Only one minus is stripped: "--5" leaves "-5", which WholeNumber refuses, and "-" alone
    // leaves an empty text.
    const std::optional<std::uint64_t> magnitude = WholeNumber(negative ? text.substr(1) : text);
    constexpr std::uint64_t kMax = std::numeric_limits<Amount>::max();
    // A negative magnitude may be one past the maximum, so for a 32-bit Amount "-2147483648" is
    // accepted while "2147483648" is refused.
    if (!magnitude || *magnitude > kMax + (negative ? 1 : 0))
        return std::nullopt;
    return static_cast<Amount>(negative ? -static_cast<std::int64_t>(*magnitude)
                                        : static_cast<std::int64_t>(*magnitude));
}

// The argument as the refusal shows it: control characters escaped, so that the refusal stays one
// line whatever the argument holds.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass through, so multi-byte UTF-8 stays readable; only bytes below
        // 0x20 and 0x7f are escaped.
        if (byte >= 0x20 && byte != 0x7f) {
            quoted.push_back(c);
            continue;
        }
        constexpr char kHex[] = "0123456789abcdef";
        switch (c) {
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // Other control bytes become \x and two lowercase hex digits, so byte 1 shows as \x01.
            quoted += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    quoted.push_back('"');
    return quoted;
}

} // namespace

std::string_view PolicyName(Policy policy) {
    // Any value other than Basic or Greedy is named coach.
    return policy == Policy::Basic ? "basic" : policy == Policy::Greedy ? "greedy" : "coach";
}

std::string_view Usage() {
    return "usage: varnok-sim [--opponent 0|1|2|all] [--games N] [--seed S] [--money M]\n"
           "                  [--player basic|greedy|coach] [--threads T] [--trace FILE] [--json]\n"
           "       varnok-sim --calibrate N [--opponent 0|1|2|all] [--seed S] [--money M] [--threads T]\n"
           "Plays N games (default 100000) against each chosen opponent with the game's own rules\n"
           "and prints the player's odds. See man 6 varnok-sim for the figures and the trace format.\n";
}

std::optional<Options> ParseOptions(std::span<const std::string_view> args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        std::optional<std::string_view> inlineValue;
        // Only arguments starting with -- are split at the first '=', so "-h=x" stays whole and is
        // refused as unknown.
        if (const std::size_t eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (flag == "--json" || flag == "--help" || flag == "-h") {
            // Even an empty value, as in "--json=", is refused.
            if (inlineValue) {
                error = std::string(flag) + " takes no value";
                return std::nullopt;
            }
            (flag == "--json" ? options.json : options.help) = true;
            continue;
        }
        const bool known = flag == "--opponent" || flag == "--games" || flag == "--seed" ||
                           flag == "--money" || flag == "--player" || flag == "--threads" ||
                           flag == "--trace" || flag == "--calibrate";
        if (!known) {
            error = "unknown argument " + Quoted(args[i]) + " (try --help)";
            return std::nullopt;
        }
        // A flag where the value should be means the value was left out.
        if (!inlineValue && (i + 1 >= args.size() || args[i + 1].starts_with("--"))) {
            error = std::string(flag) + " needs a value";
            return std::nullopt;
        }
        // The separate form consumes the next argument, so the loop skips it; a value that itself
        // starts with -- can be given only in the = form.
        const std::string_view value = inlineValue ? *inlineValue : args[++i];

        if (flag == "--opponent") {
            // "all" sets the three opponents in order 0, 1, 2; a single digit replaces the list
            // with just that opponent.
            if (value == "all")
                options.opponents = {0, 1, 2};
            else if (value == "0" || value == "1" || value == "2")
                options.opponents = {value[0] - '0'};
            else {
                error = "--opponent wants 0, 1, 2 or all, not " + Quoted(value);
                return std::nullopt;
            }
        } else if (flag == "--calibrate") {
            const std::optional<std::uint64_t> number = WholeNumber(value);
            // 0 is refused because calibrate = 0 means playing games instead.
            if (!number || *number == 0) {
                error = "--calibrate wants a whole number of decisions, 1 or more, not " + Quoted(value);
                return std::nullopt;
            }
            options.calibrate = *number;
        } else if (flag == "--games" || flag == "--seed") {
            const std::optional<std::uint64_t> number = WholeNumber(value);
            if (!number) {
                error = std::string(flag) + " wants a whole number, 0 or more, not " + Quoted(value);
                return std::nullopt;
            }
            (flag == "--games" ? options.games : options.seed) = *number;
        } else if (flag == "--money") {
            const std::optional<Amount> money = WholeAmount(value);
            if (!money) {
                error = "--money wants a whole number in the 32-bit range, not " + Quoted(value);
                return std::nullopt;
            }
            options.money = *money;
        } else if (flag == "--player") {
            if (value == "basic")
                options.policy = Policy::Basic;
            else if (value == "greedy")
                options.policy = Policy::Greedy;
            else if (value == "coach")
                options.policy = Policy::Coach;
            else {
                error = "--player wants basic, greedy or coach, not " + Quoted(value);
                return std::nullopt;
            }
        } else if (flag == "--threads") {
            const std::optional<std::uint64_t> threads = WholeNumber(value);
            // The bounds 1 to kMaxThreads are checked before narrowing to int.
            if (!threads || *threads < 1 || *threads > kMaxThreads) {
                error = "--threads wants a whole number from 1 to " + std::to_string(kMaxThreads) + ", not " +
                        Quoted(value);
                return std::nullopt;
            }
            options.threads = static_cast<int>(*threads);
        } else { // --trace
            // Only "--trace=" or an empty separate argument reaches here empty.
            if (value.empty()) {
                error = "--trace needs a file name";
                return std::nullopt;
            }
            options.tracePath = std::string(value);
        }
    }
    // No check is made across flags, so --help or --calibrate comes back alongside whatever else
    // was given.
    return options;
}

} // namespace varnok::sim
