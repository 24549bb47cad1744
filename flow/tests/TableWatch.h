#pragma once
// A headless table that checks the money after every step of the flow: within a game the table holds
// exactly twice what the player has put in (the opponent matches every yen), and the game's stake is
// all of it but the ante. A game begins where SAVE and LOAD go off and ends where the hands are shown
// or the table is left; in the Ready phase the table and the stake are empty.

#include "flow/HeadlessScreen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace varnok::testing {

class TableWatch final : public Screen {
public:
    explicit TableWatch(GameState& state) : headless_(state), s_(state) {}

    std::uint64_t checks = 0;
    std::uint64_t faults = 0;
    std::string firstFault; // the step and the three amounts at the first fault

    bool Left() const { return headless_.Left(); }

    void ShowFace(int, Face) override { Check("face"); }
    void ShowMoney(MoneyBox, Amount) override {}
    void ShowMsg(const Line&) override { Check("line"); }
    void HideMsg() override { Check("line hidden"); }
    BalloonEnd WaitForBalloon(bool focus) override {
        Check("wait");
        return headless_.WaitForBalloon(focus);
    }
    void ShowCard(Side, bool) override { Check("cards"); }
    void HideCard(Side) override { Check("cards hidden"); }
    void MoveCard(int, bool) override { Check("card moved"); }
    void ResetCardRow() override { Check("row"); }
    void ShowYaku(int, int) override {
        Check("hands shown");
        inGame_ = false; // the settlement follows
    }
    void HideYaku() override { Check("hands hidden"); }
    void SetYakuColour(Side, YakuColour) override { Check("colour"); }
    void ShowPanel(Panel panel, const Line&) override {
        Check("panel");
        if (panel == Panel::Ready && (s_.TableMoney != 0 || s_.BetMoney != 0))
            Fault("Ready");
    }
    void HidePanels() override { Check("panels hidden"); }
    void SetStakeText(Panel, const std::string&) override { Check("stake box"); }
    void SetActionEnabled(Panel, bool) override { Check("action"); }
    void SetSaveLoadEnabled(bool enabled) override {
        Check("save/load");
        if (!enabled) { // START: the player's part counts from the money as it stands now
            inGame_ = true;
            start_ = s_.Money;
            ante_.reset();
        }
    }
    void LeaveTable() override {
        Check("leave");
        inGame_ = false;
        headless_.LeaveTable();
    }

private:
    void Check(const char* step) {
        if (!inGame_)
            return;
        ++checks;
        const std::int64_t put = start_ - s_.Money;
        if (!ante_ && put != 0)
            ante_ = put; // the first money to move in a game is the ante
        if (s_.TableMoney != 2 * put || s_.BetMoney != (ante_ ? put - *ante_ : 0))
            Fault(step);
    }
    void Fault(const char* step) {
        if (faults++ == 0)
            firstFault = std::string(step) + ": started with " + std::to_string(start_) + ", money " +
                         std::to_string(s_.Money) + ", table " + std::to_string(s_.TableMoney) + ", stake " +
                         std::to_string(s_.BetMoney);
    }

    HeadlessScreen headless_; // dismisses every balloon, as the odds tool's table does
    GameState& s_;
    bool inGame_ = false;
    std::int64_t start_ = 0;
    std::optional<std::int64_t> ante_;
};

} // namespace varnok::testing
