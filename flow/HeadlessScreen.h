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

    void ShowFace(int, int, int) override {}
    void ShowMoney(int, Amount) override {}
    void ShowMsg(const Line&) override {}
    void HideMsg() override {}
    bool WaitForBalloon(bool) override {
        state_.MsgClosed = -1;
        return true;
    }
    void ShowCard(int, bool) override {}
    void HideCard(int) override {}
    void MoveCard(int, int) override {}
    void ResetCardRow() override {}
    void ShowYaku(int, int) override {}
    void HideYaku() override {}
    void SetYakuColour(int, YakuColour) override {}
    void ShowPanel(int, const Line&) override {}
    void HidePanels() override {}
    void SetStakeText(int, const std::string&) override {}
    void SetActionEnabled(int, bool) override {}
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
