#pragma once
// The colours of the screens in one place: the table's felt, which the results screen and the cards'
// rounded corners show too, and the colours of the screens' texts and lines.

#include "art/Felt.h"

#include <QColor>
#include <QString>

namespace varnok {

inline constexpr QColor kTableGreen = art::kFelt;  // the felt: the table, the results, around the cards
inline constexpr QColor kYellow(255, 255, 0);      // the table's amounts and hand names
inline constexpr QColor kRed(255, 0, 0);           // the hand name of the side that lost
inline constexpr QColor kWhite(255, 255, 255);     // the results' captions
inline constexpr QColor kSilver(192, 192, 192);    // the results' lines and frames
inline constexpr QColor kLightBlue(192, 192, 255); // the results' names of the standard hands
inline constexpr QColor kItemGrey(224, 224, 224);  // a title item at rest
inline constexpr QColor kItemLit(255, 255, 255);   // the title item under the pointer or the keys
inline constexpr QColor kItemRing(255, 200, 0);    // the ring around the title item with the focus
inline constexpr QColor kRankGold(255, 236, 160);  // the title's rank, warm gold on the dark picture

// A colour as a style sheet writes it: rgb(15, 164, 45).
inline QString StyleSheetColour(const QColor& colour) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace varnok
