#pragma once
// Every text of the table window, in the game's Japanese, each through the translator under the
// context "Table" (the lines, hints, hand names and opponents' names under their own contexts), so
// that the table speaks the player's language: captions, what a screen reader hears for the
// pictures, amounts and controls, and what is announced.

#include "flow/Lines.h"
#include "flow/TableParts.h"

#include <QString>

namespace varnok {

// "ハートの7", "スペードのA", "ダイヤの10"; rank 1..13, suit 1..4 (spade, heart, diamond, club).
QString CardName(int rank, int suit);
// A card pushed up for the exchange: its name and "（交換）".
QString MarkedCardName(int rank, int suit);
// A card put back down: its name and "（戻す）".
QString ReturnedCardName(int rank, int suit);
// A face-down card: nothing of its rank or suit.
QString FaceDownCardName();
// A place in a row with no card.
QString NoCardName();

// One of the three amounts with its caption and unit, "所持金 89円"; the caption alone while the
// box is empty.
QString MoneyName(MoneyBox which, const QString& amount);
// The caption the table shows beside an amount, and the unit after it.
QString MoneyCaption(MoneyBox which);
QString YenSign();

// A line or a hint whole, its number in place, line breaks as LF, in the player's language.
QString LineShown(const Line& line);
// The name of a hand by its code (empty for none), and what a screen reader hears for it.
QString HandShown(int code);
QString HandSpoken(int code);
// The two hands at the showdown, announced together.
QString HandsAnnounced(int opponentCode, int playerCode);
QString HandDescription(bool opponent);
QString OpponentName(int opponent);

// The caption of the fold button.
QString FoldCaption();
// A button's name for a screen reader by its objectName ("cmd_Call(1)", "Command3"): what it does in
// the panel it is in; empty for no such button.
QString ButtonName(const QString& button);
// "キー: S": the key that presses a button or steps the stake.
QString KeyDescription(const QString& key);
QString StakeBoxName();
QString StakeBoxDescription();
// The stake box's number as the yen it stands for, "掛け金 20円" (the box counts tens).
QString StakeSpoken(const QString& boxText);
// What is said as a panel with a stake box opens: the panel, its hint and the stake in yen.
QString StakeArrival(int panel, const QString& hint, const QString& boxText);
QString HintDescription();
QString BalloonDescription();
QString PanelName(int panel);
QString SidePanelName();
QString CardKeyDescription(int slot);
QString PortraitDescription();
QString TableName();

} // namespace varnok
