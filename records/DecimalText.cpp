/*
 * ParseDecimal reads one optional leading minus and then the digits into a sign and a Counter
 * magnitude. It refuses an empty digit run (a lone "-" included), any other character, and any
 * magnitude past Counter's maximum. ParseMoney and ParseCounter then check that magnitude against
 * their own type.
 */
#include "records/DecimalText.h"

#include <limits>

namespace varnok {
namespace {

struct Decimal {
    bool negative = false;
    Counter magnitude = 0;
};

std::optional<Decimal> ParseDecimal(QStringView text) {
    Decimal result;
    if (text.startsWith(u'-')) {
        result.negative = true;
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    constexpr Counter kMax = std::numeric_limits<Counter>::max();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        const Counter digit = unit - u'0';
        // The check comes before multiplying. If kMax were 255, with magnitude 25 and digit 6:
        // (255 - 6) / 10 is 24, and 25 > 24 refuses what would be 256.
        if (result.magnitude > (kMax - digit) / 10)
            return std::nullopt;
        result.magnitude = result.magnitude * 10 + digit;
    }
    return result;
}

} // namespace

std::optional<Amount> ParseMoney(QStringView text) {
    const std::optional<Decimal> d = ParseDecimal(text);
    if (!d)
        return std::nullopt;
    constexpr Counter kMaxPositive = std::numeric_limits<Amount>::max();
    if (!d->negative)
        return d->magnitude <= kMaxPositive ? std::optional<Amount>(static_cast<Amount>(d->magnitude))
                                            : std::nullopt;
    // A negative value may reach one past the largest positive Amount, which is the most negative
    // Amount.
    if (d->magnitude > kMaxPositive + 1)
        return std::nullopt;
    return static_cast<Amount>(-static_cast<std::int64_t>(d->magnitude));
}

std::optional<Counter> ParseCounter(QStringView text) {
    const std::optional<Decimal> d = ParseDecimal(text);
    // "-0" is accepted as 0; any other negative is refused.
    if (!d || (d->negative && d->magnitude != 0))
        return std::nullopt;
    return d->magnitude;
}

} // namespace varnok
