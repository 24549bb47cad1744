#pragma once
// What the flow names on the table: the five panels of the action panel and the three money boxes.
// Each keeps the number the table's controls are indexed by (`frm_Navi(n)`, `SetMoney(which, ...)`).

namespace varnok {

// One panel per phase of a game; while a handler runs or a line is shown, none is.
enum class Panel : int { Bet = 0, Draw = 1, SecondBet = 2, AnswerRaise = 3, Ready = 4 };
inline constexpr Panel kPanels[] = {Panel::Bet, Panel::Draw, Panel::SecondBet, Panel::AnswerRaise,
                                    Panel::Ready};

constexpr int Index(Panel panel) {
    return static_cast<int>(panel);
}

// The panels with a stake box, "-", "+" and BET or RAISE.
constexpr bool HasStake(Panel panel) {
    return panel == Panel::Bet || panel == Panel::SecondBet || panel == Panel::AnswerRaise;
}

// The three amounts on the table: the player's money, the money on the table, the stake.
enum class MoneyBox : int { Money = 0, Table = 1, Stake = 2 };
inline constexpr MoneyBox kMoneyBoxes[] = {MoneyBox::Money, MoneyBox::Table, MoneyBox::Stake};

constexpr int Index(MoneyBox box) {
    return static_cast<int>(box);
}

} // namespace varnok
