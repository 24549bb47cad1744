#pragma once
// The stored values are decimal text. Anything else is refused here rather than half-read, so that a
// damaged value loads as a missing one would.

#include "core/GameState.h"

#include <QStringView>

#include <optional>

namespace varnok {

// A decimal integer is an optional minus sign followed by ASCII digits, nothing before or after
// (no plus sign, no spaces, no exponent); it must also fit the type.
std::optional<Amount> ParseMoney(QStringView text);
std::optional<Counter> ParseCounter(QStringView text);

} // namespace varnok
