#pragma once
// Everything the game flow asks of the table screen. The Qt table implements it; tests record it;
// tools use a headless one that dismisses every balloon at once.

#include "core/GameState.h"
#include "flow/Lines.h"
#include "flow/TableParts.h"
#include "opponents/FaceView.h"

#include <string>

namespace varnok {

enum class YakuColour { Yellow, Red };

// Why a wait for the balloon ended: a click on it or on the table, Return or Space, its ten seconds,
// or the window closed under it (then the handler must touch nothing more).
enum class BalloonEnd { Clicked, Key, Timer, WindowClosed };

class Screen : public FaceView {
public:
    // One of the three amounts changed.
    virtual void ShowMoney(MoneyBox which, Amount value) = 0;

    // The speech balloon; WaitForBalloon returns once it is dismissed and says why, the window's
    // closing among the reasons. `takeFocus`: give the table the input focus meanwhile.
    virtual void ShowMsg(const Line& line) = 0;
    virtual void HideMsg() = 0;
    virtual BalloonEnd WaitForBalloon(bool takeFocus) = 0;

    // A row of cards from the game state, face up or face down; or empty.
    virtual void ShowCard(Side side, bool faceDown) = 0;
    virtual void HideCard(Side side) = 0;
    // The player's card `slot` moves by `dy` pixels (up is negative); all five back to their row.
    virtual void MoveCard(int slot, bool marked) = 0;
    virtual void ResetCardRow() = 0;

    // The two hand names from the hand codes, and their colours (kept while hidden).
    virtual void ShowYaku(int opponentCode, int playerCode) = 0;
    virtual void HideYaku() = 0;
    virtual void SetYakuColour(Side side, YakuColour colour) = 0;

    // The action panel: the hint and frame `panel` shown, or everything hidden.
    virtual void ShowPanel(Panel panel, const Line& hint) = 0;
    virtual void HidePanels() = 0;
    // The stake box of a panel with one (`HasStake`) and whether its BET or RAISE can be pressed. The flow
    // validates its own writes; the screen must not report them back as changes.
    virtual void SetStakeText(Panel panel, const std::string& text) = 0;
    virtual void SetActionEnabled(Panel panel, bool enabled) = 0;
    virtual void SetSaveLoadEnabled(bool enabled) = 0;

    // The game is over at this table: back to the title screen.
    virtual void LeaveTable() = 0;
};

} // namespace varnok
