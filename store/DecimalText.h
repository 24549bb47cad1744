#pragma once
// The stored values are decimal text. Anything else is refused here rather than half-read, so that a
// damaged value is known as such instead of loading as some other number.

#include "core/GameState.h"

#include <optional>
#include <string_view>

namespace varnok {

// A decimal integer is an optional minus sign followed by ASCII digits, nothing before or after
// (no plus sign, no spaces, no exponent); it must also fit the type.
std::optional<Amount> ParseMoney(std::string_view text);
std::optional<Counter> ParseCounter(std::string_view text);

} // namespace varnok
