#include "table/AccessibleText.h"

namespace varnok {

QString CardName(int rank, int suit) {
    static const QString suits[] = {QStringLiteral("スペード"), QStringLiteral("ハート"),
                                    QStringLiteral("ダイヤ"), QStringLiteral("クラブ")};
    static const QString faces[] = {QStringLiteral("A"), QStringLiteral("J"), QStringLiteral("Q"),
                                    QStringLiteral("K")};
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4)
        return {};
    const QString letter = rank == 1 ? faces[0] : rank > 10 ? faces[rank - 10] : QString::number(rank);
    return suits[suit - 1] + QStringLiteral("の") + letter;
}

QString MarkedCardName(int rank, int suit) {
    return CardName(rank, suit) + QStringLiteral("（交換）");
}

QString FaceDownCardName() {
    return QStringLiteral("伏せたカード");
}

QString MoneyName(MoneyBox which, const QString& amount) {
    static const QString captions[] = {QStringLiteral("所持金"), QStringLiteral("場にあるお金"),
                                       QStringLiteral("掛け金")};
    const QString& caption = captions[Index(which)];
    if (amount.isEmpty())
        return caption;
    return caption + QLatin1Char(' ') + amount + QStringLiteral("円");
}

} // namespace varnok
