#include "title/RankTitle.h"

namespace varnok {

std::string_view RankTitle(Amount money) {
    if (money < 10000)
        return "ボンゾウなみ";
    if (money < 100000)
        return "普通のギャンブラー";
    if (money < 1000000)
        return "博打王";
    return "百万ドルキッド";
}

std::string RankCaption(Amount money) {
    std::string caption = "所持金\r\n";
    caption += std::to_string(money);
    caption += "円\r\nランク\r\n";
    caption += RankTitle(money);
    return caption;
}

} // namespace varnok
