#pragma once
// The stake box's text as a number, and numbers written back into it.

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

// A decimal number with optional sign and decimal fraction, blanks allowed around it. The full-width
// digits, "－", "．" and the ideographic space of a Japanese input method count as their plain forms.
// Anything else (exponents, "nan", "inf", hex, thousands separators, an empty text) is not a number.
std::optional<double> ParseStake(std::string_view text);

// The shortest plain decimal of at most 15 significant digits for the value, never an exponent, "."
// as the point whatever the locale.
std::string FormatStake(double value);

} // namespace varnok
