/*
 * Ranks money by the thresholds 10000, 100000 and 1000000 (e.g. 50000 gives the second title), and
 * builds the title screen's rank caption from it.
 */
#include "title/RankTitle.h"

#include <QCoreApplication>

namespace varnok {

std::string_view RankTitle(Amount money) {
    if (money < 10000)
        return QT_TRANSLATE_NOOP("Title", "ボンゾウなみ");
    if (money < 100000)
        return QT_TRANSLATE_NOOP("Title", "普通のギャンブラー");
    if (money < 1000000)
        return QT_TRANSLATE_NOOP("Title", "博打王");
    return QT_TRANSLATE_NOOP("Title", "百万ドルキッド");
}

std::string RankCaption(Amount money) {
    const std::string_view title = RankTitle(money);
    // QT_TRANSLATE_NOOP only marks the rank text, so it is translated here.
    return QCoreApplication::translate("Title", "所持金\r\n%1円\r\nランク\r\n%2")
        .arg(money)
        .arg(QCoreApplication::translate("Title", title.data()))
        .toStdString();
}

} // namespace varnok
