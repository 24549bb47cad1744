#include "table/StakeNumber.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace varnok {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> ParseStake(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // What is left must be digits with at most one point and at least one digit.
    int digits = 0, points = 0;
    for (char c : text) {
        if (IsDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    if (error != std::errc{} || end != text.data() + text.size()) {
        // from_chars wants a digit before the point ("5." and ".5" are still numbers).
        std::string padded(1, '0');
        padded.append(text).push_back('0');
        const auto r =
            std::from_chars(padded.data(), padded.data() + padded.size(), value, std::chars_format::fixed);
        if (r.ec != std::errc{} || r.ptr != padded.data() + padded.size())
            return std::nullopt;
    }
    return negative ? -value : value;
}

std::string FormatStake(double value) {
    if (value == 0)
        return "0"; // never "-0"
    // Whole numbers, what the panels write nearly always: the same digits as below, far cheaper.
    if (std::abs(value) < 0x1p53 && value == std::trunc(value)) {
        std::array<char, 24> digits{};
        const auto result =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int64_t>(value));
        return std::string(digits.data(), result.ptr);
    }
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

} // namespace varnok
