#pragma once
// A table with nobody watching: every balloon is dismissed at once and nothing is drawn. Tools and
// tests drive the real flow through it.

#include "flow/Screen.h"

namespace varnok {

// Every call answered with nothing. A screen that wants to hear of a few calls derives from it, overrides
// those and is final, so that the flow compiled for it calls the rest directly.
class QuietScreen : public Screen {
public:
    explicit QuietScreen(GameState& state) : state_(state) {}

    void ShowFace(int, Face) override {}
    void ShowMoney(MoneyBox, Amount) override {}
    void ShowMsg(const Line&) override {}
    void HideMsg() override {}
    BalloonEnd WaitForBalloon(bool) override {
        return BalloonEnd::Clicked; // at once, as a player who clicks every line away
    }
    void ShowCard(Side, bool) override {}
    void HideCard(Side) override {}
    void MoveCard(int, bool) override {}
    void ResetCardRow() override {}
    void ShowYaku(int, int) override {}
    void HideYaku() override {}
    void SetYakuColour(Side, YakuColour) override {}
    void ShowPanel(Panel, const Line&) override {}
    void HidePanels() override {}
    void SetStakeText(Panel, const std::string&) override {}
    void SetActionEnabled(Panel, bool) override {}
    void SetSaveLoadEnabled(bool) override {}
    void LeaveTable() override { left_ = true; }

    bool Left() const { return left_; }

protected:
    GameState& State() const { return state_; }

private:
    GameState& state_;
    bool left_ = false;
};

class HeadlessScreen final : public QuietScreen {
public:
    using QuietScreen::QuietScreen;
};

} // namespace varnok
