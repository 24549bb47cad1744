/*
 * Implements Screen by turning each call into one short string appended to calls, so a test can
 * clear the list, run a step and compare the exact sequence. Some calls also keep their latest
 * argument in a public field (card marks, stake texts, enabled flags, save/load, leaving) for
 * direct checks. Balloons end at once as clicked unless closeAtWait picks the wait that reports
 * the window closed.
 */
#pragma once
// A screen that writes down every call the flow makes, in order, as short readable strings, and
// dismisses balloons at once (or reports the table closed at a chosen wait).

#include "core/HandNames.h"
#include "flow/Screen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace varnok::testing {

class RecordingScreen final : public Screen {
public:
    explicit RecordingScreen(GameState& state) : state_(state) {}

    // Numbers are written in decimal after the call's name, e.g. MoveCard(2, true) records "move 2
    // up" and ShowMoney writes the box's index and the amount.
    std::vector<std::string> calls;
    int closeAtWait = 0; // 1: the first wait finds the window closed
    int waits = 0;
    bool cardMarked[5] = {}; // pushed up out of the row
    // Indexed by Index(panel) and holding the last text set, so a test can read the box without
    // searching calls.
    std::string stake[5];
    bool enabled[5] = {};
    bool saveLoad = true;
    bool left = false;

    void ShowFace(int o, Face f) override { Add("face " + N(o) + " " + N(f.eye) + " " + N(f.mouth)); }
    void ShowMoney(MoneyBox w, Amount v) override { Add("money " + N(Index(w)) + " " + std::to_string(v)); }
    void ShowMsg(const Line& line) override { Add("msg " + LineText(line)); }
    void HideMsg() override { Add("hidemsg"); }
    BalloonEnd WaitForBalloon(bool focus) override {
        Add(focus ? "wait focus" : "wait");
        // The pre-increment makes the first wait count as 1, so the default of 0 never matches and
        // every balloon is clicked.
        if (++waits == closeAtWait)
            return BalloonEnd::WindowClosed;
        return BalloonEnd::Clicked;
    }
    void ShowCard(Side side, bool down) override { Add("card " + N(Row(side)) + (down ? " down" : " up")); }
    void HideCard(Side side) override { Add("hidecard " + N(Row(side))); }
    void MoveCard(int slot, bool marked) override {
        // The slot must be 0 to 4, the size of the mark array.
        cardMarked[slot] = marked;
        Add("move " + N(slot) + (marked ? " up" : " down"));
    }
    void ResetCardRow() override {
        std::fill(std::begin(cardMarked), std::end(cardMarked), false);
        Add("resetrow");
    }
    void ShowYaku(int a, int b) override {
        Add("yaku " + std::string(HandName(a)) + "|" + std::string(HandName(b)));
    }
    void HideYaku() override { Add("hideyaku"); }
    void SetYakuColour(Side side, YakuColour c) override {
        Add("colour " + N(Row(side)) + (c == YakuColour::Red ? " red" : " yellow"));
    }
    void ShowPanel(Panel panel, const Line& hint) override {
        Add("panel " + N(Index(panel)) + " " + LineText(hint));
    }
    void HidePanels() override { Add("hidepanels"); }
    void SetStakeText(Panel panel, const std::string& text) override {
        stake[Index(panel)] = text;
        Add("stake " + N(Index(panel)) + " " + text);
    }
    void SetActionEnabled(Panel panel, bool on) override {
        enabled[Index(panel)] = on;
        Add("enabled " + N(Index(panel)) + (on ? " 1" : " 0"));
    }
    void SetSaveLoadEnabled(bool on) override {
        saveLoad = on;
        Add(on ? "saveload 1" : "saveload 0");
    }
    void LeaveTable() override {
        left = true;
        Add("leave");
    }

    // The texts the opponent said, in order.
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const std::string& c : calls)
            if (c.rfind("msg ", 0) == 0)
                said.push_back(c.substr(4));
        return said;
    }
    bool Has(const std::string& call) const {
        // Only a whole-string match counts, so partial calls such as "stake 0" match nothing.
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

private:
    static std::string N(int v) { return std::to_string(v); }
    void Add(std::string call) { calls.push_back(std::move(call)); }
    GameState& state_;
};

} // namespace varnok::testing
