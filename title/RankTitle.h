#pragma once
// The player's rank by money, and the caption the title screen shows with it.

#include "core/GameState.h"

#include <string>
#include <string_view>

namespace varnok {

// The rank's title in the game's own Japanese (NUL-terminated, to be looked up as a text of "Title").
std::string_view RankTitle(Amount money);

// Four lines, CR LF between them: 所持金 / the money and 円 / ランク / the rank title, in the language
// the screens speak.
std::string RankCaption(Amount money);

} // namespace varnok
