#pragma once
// The names the table shows for each hand code.

#include <string_view>

namespace varnok {

// Empty for no hand (0) and for any code outside 1..9.
constexpr std::string_view HandName(int code) {
    switch (code) {
    case 1:
        return "ワンパク団";
    case 2:
        return "東西コンビ＋１";
    case 3:
        return "ガールズ";
    case 4:
        return "幼なじみ";
    case 5:
        return "フォアカード";
    case 6:
        return "フラッシュ";
    case 7:
        return "スリーカード";
    case 8:
        return "ツーペア";
    case 9:
        return "ワンペア";
    default:
        return {};
    }
}

} // namespace varnok
