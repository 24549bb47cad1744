#include "flow/StakeNumber.h"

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

// The most a stake box shows: past it, binary fractions show their noise.
constexpr int kSignificantDigits = 15;

// What a Japanese input method types in full width, in its plain form: the digits "０".."９", "－",
// "．" and the ideographic space. Everything else stays as it is (and is no number).
std::string PlainForms(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.size() >= 3 && rest[0] == '\xEF' && rest[1] == '\xBC') {
            const auto third = static_cast<unsigned char>(rest[2]);
            if (third >= 0x90 && third <= 0x99) {
                plain.push_back(static_cast<char>('0' + (third - 0x90)));
                i += 2;
                continue;
            }
            if (third == 0x8D || third == 0x8E) {
                plain.push_back(third == 0x8D ? '-' : '.');
                i += 2;
                continue;
            }
        }
        if (rest.starts_with("\xE3\x80\x80")) {
            plain.push_back(' ');
            i += 2;
            continue;
        }
        plain.push_back(text[i]);
    }
    return plain;
}

} // namespace

std::optional<double> ParseStake(std::string_view original) {
    const std::string plain = PlainForms(original);
    std::string_view text = plain;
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
    // Out of range below the smallest double is a fraction too small to tell from nothing: it reads
    // as zero. Only a number beyond the largest double is refused.
    const auto wholePart = text.substr(0, text.find('.'));
    const bool belowOne = wholePart.find_first_not_of('0') == std::string_view::npos;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        if (!belowOne)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc{} || end != text.data() + text.size()) {
        // from_chars wants a digit before the point ("5." and ".5" are still numbers).
        std::string padded(1, '0');
        padded.append(text).push_back('0');
        const auto r =
            std::from_chars(padded.data(), padded.data() + padded.size(), value, std::chars_format::fixed);
        if (r.ec == std::errc::result_out_of_range && belowOne)
            value = 0;
        else if (r.ec != std::errc{} || r.ptr != padded.data() + padded.size())
            return std::nullopt;
    }
    return negative ? -value : value;
}

namespace {

// `significant` digits as a decimal without exponent and without trailing zeros.
std::string PlainDecimal(double value, int significant) {
    std::array<char, 32> scientific{};
    const auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(), value,
                                       std::chars_format::scientific, significant - 1);
    const std::string_view text(scientific.data(), static_cast<std::size_t>(written.ptr - scientific.data()));
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (char c : text.substr(0, e))
        if (IsDigit(c))
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1; // digits before the point
        out.append(digits, 0, whole);
        out += '.';
        out.append(digits, whole);
    }
    return out;
}

} // namespace

std::string FormatStake(double value) {
    if (value == 0)
        return "0"; // never "-0"
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf"; // not a number to the box
    // Fifteen significant digits: 3.1 rather than 3.0999999999999996 after a step down from 4.1.
    std::string out = PlainDecimal(value, kSignificantDigits);
    // Next to the largest double, fifteen digits can round past it into a text no box reads back;
    // there the seventeen digits that name the value exactly stand instead.
    if (!ParseStake(out))
        out = PlainDecimal(value, 17);
    return out;
}

} // namespace varnok
