#pragma once
// The game flow of the table: a chain of handlers, one per click, each running to its end (the
// opponent's reply included) before the next buttons are shown. No widgets: the screen renders and
// forwards clicks here. Built for any Screen, and once more for the headless one, whose calls then
// cost nothing: the odds tool plays millions of games through it.

#include "core/EndedGame.h"
#include "core/Game.h"
#include "flow/GameLog.h"
#include "flow/HeadlessScreen.h"
#include "flow/Screen.h"

#include <array>
#include <optional>
#include <string>

namespace varnok {

template <class View> class BasicController {
public:
    // Hangs the opponent's expression on every exchange of `game`, and takes it down again on
    // leaving: the game outlives its tables.
    BasicController(Game& game, View& screen);
    ~BasicController();
    BasicController(const BasicController&) = delete;
    BasicController& operator=(const BasicController&) = delete;

    // The table's load step: a fresh table with START and TITLE.
    void Load();
    // Where every game that ends, and every shortage, is reported; none by default.
    void SetLog(GameLog* log) { log_ = log; }

    // The player's clicks. Each acts only while its panel is the one shown, as on screen.
    void Start();
    void Title();
    void Bet();
    void PlayerRaise(Panel panel); // RAISE: the player's raise (the opponent's is SetRaise)
    void Minus(Panel panel);
    void Plus(Panel panel);
    void StakeChanged(Panel panel, const std::string& text); // the player typed in a stake box
    void CardClick(int slot);
    void Draw();
    void Call(Panel panel);
    void Fold(); // FAULT

    // The panel of a phase with its hint (and the stake preset), or none. `VisiblePanel` is the
    // phase: none while a handler runs or a line is shown.
    void ShowNavi(Panel panel);
    void HideNavi();
    std::optional<Panel> VisiblePanel() const { return visiblePanel_; }

    // The only way the three amounts change. Values beyond the 32-bit range stop at its ends.
    void SetMoney(MoneyBox which, std::int64_t value);

    // The opponent's raise, and the showdown.
    void SetRaise();
    void WinorLost();

    Amount RaiseMoney() const { return raiseMoney_; }
    bool ActionEnabled(Panel panel) const { return actionEnabled_[Slot(panel)]; }
    const std::string& StakeText(Panel panel) const { return stakeText_[Slot(panel)]; }
    // The table was left or closed: every handler is inert from now on.
    bool Finished() const { return finished_; }

private:
    struct ExpressionHook;

    static std::size_t Slot(Panel panel) { return static_cast<std::size_t>(Index(panel)); }
    bool Say(const Line& line, bool takeFocus);
    void Leave();
    void OpponentTurn();
    void LeaveShort(LineId line, Amount before, Amount yen);
    void WriteStake(Panel panel, double value);
    Amount PayStake(Panel panel, bool raise);
    void ReportGame(Ending ending, bool shown);
    void Validate(Panel panel, std::optional<double> units);
    bool StakeAllowed(double units) const;
    // The stake box's bounds in 10-yen units: the money, and the headroom below the top of the money's
    // range that a win must still fit in; the lowest is the minimum stake, or the highest below it.
    Amount HighestStake() const;
    Amount LowestStake() const;
    Line CapHint(Panel panel) const; // the hint of a stake box stopped by the headroom
    Line HintLine(Panel panel, Amount number = 0) const;

    Game& game_;
    GameState& s_;
    View& screen_;
    Amount raiseMoney_ = 0;
    std::optional<Panel> visiblePanel_;
    bool finished_ = false;
    std::array<std::string, 5> stakeText_;
    // The number of each stake box's text, kept beside it so that no handler parses it again.
    std::array<std::optional<double>, 5> stakeUnits_{};
    // The number whose text WriteStake last put in each box, until the player types there.
    std::array<std::optional<double>, 5> writtenUnits_{};
    std::array<bool, 5> actionEnabled_{};
    // The game under way, as the log is told of it at its end.
    GameLog* log_ = nullptr;
    EndedGame played_;
};

extern template class BasicController<Screen>;
extern template class BasicController<HeadlessScreen>;
using Controller = BasicController<Screen>;
using HeadlessController = BasicController<HeadlessScreen>;

// Whole 10-yen units of the smallest stake: a tenth of the money, at least 1.
Amount MinimumStake(Amount money);
// What the player may still pay in this game (2,147,483,647 - money - table money, at least 0), so
// that a win, which returns the whole table, still fits the money's 32-bit range.
std::int64_t Headroom(const GameState& s);

} // namespace varnok
