#pragma once
// What a screen reader hears for the table's pictures and amounts, in the game's Japanese.

#include "flow/TableParts.h"

#include <QString>

namespace varnok {

// "ハートの7", "スペードのA", "ダイヤの10"; rank 1..13, suit 1..4 (spade, heart, diamond, club).
QString CardName(int rank, int suit);
// A card pushed up for the exchange: its name and "（交換）".
QString MarkedCardName(int rank, int suit);
// A face-down card: nothing of its rank or suit.
QString FaceDownCardName();

// One of the three amounts with its caption and unit, "所持金 89円"; the caption alone while the
// box is empty.
QString MoneyName(MoneyBox which, const QString& amount);

} // namespace varnok
