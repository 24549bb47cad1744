#pragma once
// A table with nobody watching but the coach: every balloon is dismissed at once, and what the
// player would have seen goes to a Sight. Tools and tests play the real flow through it.

#include "coach/Sight.h"
#include "flow/Screen.h"

namespace varnok::coach {

class SightScreen final : public Screen {
public:
    explicit SightScreen(GameState& state) : state_(state) {}

    void ShowFace(int, Face face) override { sight_.Face(face); }
    void ShowMoney(MoneyBox, Amount) override {}
    void ShowMsg(const Line& line) override {
        if (line.id == LineId::Raise)
            sight_.Raise(line.number);
    }
    void HideMsg() override {}
    BalloonEnd WaitForBalloon(bool) override {
        state_.MsgClosed = -1;
        return BalloonEnd::Clicked;
    }
    void ShowCard(Side, bool) override {}
    void HideCard(Side) override {}
    void MoveCard(int, int) override {}
    void ResetCardRow() override {}
    void ShowYaku(int, int) override {}
    void HideYaku() override {}
    void SetYakuColour(Side, YakuColour) override {}
    void ShowPanel(Panel panel, const Line&) override { sight_.Panel(panel, state_); }
    void HidePanels() override { sight_.Panel(std::nullopt, state_); }
    void SetStakeText(Panel, const std::string&) override {}
    void SetActionEnabled(Panel, bool) override {}
    void SetSaveLoadEnabled(bool) override {}
    void LeaveTable() override { left_ = true; }

    const Sight& sight() const { return sight_; }
    bool Left() const { return left_; }

private:
    GameState& state_;
    Sight sight_;
    bool left_ = false;
};

} // namespace varnok::coach
