// The stake box's text: ParseStake accepts exactly the decimal numbers of the box's grammar (checked
// against a recogniser written here from that grammar alone, and valued as strtod values them), and
// a number written back reads back to the same text.
//
// Grammar: blank* sign? (digit+ ('.' digit*)? | '.' digit+) blank*, blank = space, tab or the
// ideographic space U+3000, sign = '+', '-' or '－' (U+FF0D), digit = '0'..'9' or '０'..'９'
// (U+FF10..U+FF19), point = '.' or '．' (U+FF0E). A number too large for a double is not a number.

#include "flow/StakeNumber.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The symbols of the grammar in `text`, one character each: a plain form for a full-width one, and
// any byte that is no symbol as it is.
std::string Symbols(std::string_view text) {
    std::string symbols;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        std::size_t used = 3;
        if (rest.starts_with("\xE3\x80\x80"))
            symbols += ' ';
        else if (rest.starts_with("\xEF\xBC\x8D"))
            symbols += '-';
        else if (rest.starts_with("\xEF\xBC\x8E"))
            symbols += '.';
        else if (rest.size() >= 3 && rest.starts_with("\xEF\xBC") && rest[2] >= '\x90' && rest[2] <= '\x99')
            symbols += static_cast<char>('0' + (rest[2] - '\x90'));
        else
            symbols += rest[0], used = 1;
        i += used;
    }
    return symbols;
}

// The digits, point and sign of `text` when it is a number of the grammar, without the blanks.
std::optional<std::string> Recognise(std::string_view original) {
    const std::string symbols = Symbols(original);
    const std::string_view text = symbols;
    std::size_t i = 0, end = text.size();
    const auto blank = [&](std::size_t at) { return text[at] == ' ' || text[at] == '\t'; };
    const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    while (i < end && blank(i))
        ++i;
    while (end > i && blank(end - 1))
        --end;
    const std::size_t begin = i;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t whole = 0, fraction = 0;
    while (i < end && digit(i))
        ++i, ++whole;
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && digit(i))
            ++i, ++fraction;
    }
    if (i != end || whole + fraction == 0)
        return std::nullopt;
    return std::string(text.substr(begin, end - begin));
}

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

bool SameDouble(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// A number written into the box must be one of the grammar, and reading it back and writing it
// again must give the same text.
void CheckWriteBack(double value) {
    const std::string text = varnok::FormatStake(value);
    if (!Recognise(text))
        Fail("written back outside the grammar", text);
    const std::optional<double> back = varnok::ParseStake(text);
    if (!back)
        Fail("written back but not read", text);
    if (varnok::FormatStake(*back) != text)
        Fail("written back differently the second time", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> number = Recognise(text);
    const std::optional<double> parsed = varnok::ParseStake(text);

    if (number) {
        errno = 0;
        char* end = nullptr;
        const double expected = std::strtod(number->c_str(), &end);
        if (end != number->c_str() + number->size())
            Fail("strtod stopped early on a number of the grammar", text);
        const bool tooLarge = errno == ERANGE && std::isinf(expected);
        if (tooLarge != !parsed)
            Fail(tooLarge ? "accepted beyond the range of a double" : "refused a number of the grammar",
                 text);
        if (parsed && !SameDouble(*parsed, expected))
            Fail("read as another value than strtod reads", text);
    } else if (parsed) {
        Fail("accepted outside the grammar", text);
    }
    if (parsed)
        CheckWriteBack(*parsed);

    // The input's first eight bytes as a double: every finite value the buttons can write.
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value))
            CheckWriteBack(value);
    }
    return 0;
}
