/*
 * Turns strict decimal text into Amount or Counter values. ParseDecimal reads a sign flag and a
 * magnitude held in Counter, refusing overflow. The two public functions then check that magnitude
 * against their own type's range.
 */
#include "store/DecimalText.h"

#include <limits>

namespace varnok {
namespace {

struct Decimal {
    bool negative = false;
    Counter magnitude = 0;
};

std::optional<Decimal> ParseDecimal(std::string_view text) {
    Decimal result;
    if (text.starts_with('-')) {
        result.negative = true;
        text.remove_prefix(1);
    }
    // A lone minus sign or empty text is refused.
    if (text.empty())
        return std::nullopt;
    constexpr Counter kMax = std::numeric_limits<Counter>::max();
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const Counter digit = c - '0';
        // The check comes before multiplying: magnitude · 10 + digit exceeds kMax exactly when
        // magnitude > (kMax − digit) / 10 in integer division.
        if (result.magnitude > (kMax - digit) / 10)
            return std::nullopt;
        result.magnitude = result.magnitude * 10 + digit;
    }
    return result;
}

} // namespace

std::optional<Amount> ParseMoney(std::string_view text) {
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d)
        return std::nullopt;
    constexpr Counter kMaxPositive = std::numeric_limits<Amount>::max();
    if (!d->negative)
        return d->magnitude <= kMaxPositive ? std::optional<Amount>(static_cast<Amount>(d->magnitude))
                                            : std::nullopt;
    // A negative magnitude may go one past the largest positive Amount.
    if (d->magnitude > kMaxPositive + 1)
        return std::nullopt;
    return static_cast<Amount>(-static_cast<std::int64_t>(d->magnitude));
}

std::optional<Counter> ParseCounter(std::string_view text) {
    const std::optional<Decimal> d = ParseDecimal(text);
    // "-0" is accepted as 0; any other negative value is refused.
    if (!d || (d->negative && d->magnitude != 0))
        return std::nullopt;
    return d->magnitude;
}

} // namespace varnok
