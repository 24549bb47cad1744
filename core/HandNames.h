#pragma once
// The names the table shows for each hand code, in Japanese; a screen shows them through
// varnok::Translate("Hands", name) in the player's language.

#include "core/Translatable.h"

#include <string_view>

namespace varnok {

// Empty for no hand (0) and for any code outside 1..9.
constexpr std::string_view HandName(int code) {
    switch (code) {
    case 1:
        return TRANSLATABLE("Hands", "ワンパク団");
    case 2:
        return TRANSLATABLE("Hands", "東西コンビ＋１");
    case 3:
        return TRANSLATABLE("Hands", "ガールズ");
    case 4:
        return TRANSLATABLE("Hands", "幼なじみ");
    case 5:
        return TRANSLATABLE("Hands", "フォアカード");
    case 6:
        return TRANSLATABLE("Hands", "フラッシュ");
    case 7:
        return TRANSLATABLE("Hands", "スリーカード");
    case 8:
        return TRANSLATABLE("Hands", "ツーペア");
    case 9:
        return TRANSLATABLE("Hands", "ワンペア");
    default:
        return {};
    }
}

} // namespace varnok
