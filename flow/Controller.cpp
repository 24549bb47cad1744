#include "flow/Controller.h"

#include "core/Dealing.h"
#include "core/HandEvaluation.h"
#include "flow/StakeNumber.h"
#include "opponents/DrawStrategy.h"
#include "opponents/Expression.h"
#include "opponents/RaisePlan.h"
#include "opponents/Roster.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace varnok {
namespace {

constexpr std::int64_t kMaxAmount = std::numeric_limits<Amount>::max();
constexpr std::int64_t kMinAmount = std::numeric_limits<Amount>::min();

// An amount of real yen to whole yen, halves to the even neighbour.
std::int64_t RoundHalfEven(double value) {
    if (!(value < 9.2e18 && value > -9.2e18))
        return value > 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    if (const auto whole = static_cast<std::int64_t>(value); static_cast<double>(whole) == value)
        return whole; // nearly always: no call into the maths library
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// What the player pays is rounded once, so that the table always holds exactly twice the player's
// part: rounding each of the three amounts on its own would let the match differ from the stake.
std::int64_t PaidStake(double units) {
    return RoundHalfEven(units * 10);
}

bool FitsAmount(std::int64_t value) {
    return value >= kMinAmount && value <= kMaxAmount;
}

// A showdown that one side wins, seen from either side: the winner's hand name in red, the count it
// adds to, the opponent's face, its line, the result it leaves, and whether the player takes the
// table (the opponent's money is not kept: what it wins simply leaves the table).
struct Decided {
    YakuColour opponentColour, playerColour;
    Counter (GameState::*count)[4];
    Face face;
    LineId line;
    Outcome result;
    bool playerTakesTable;
};
constexpr Decided kOpponentWins{YakuColour::Red,
                                YakuColour::Yellow,
                                &GameState::LostCount,
                                kLaughing,
                                LineId::OpponentWins,
                                Outcome::OpponentWon,
                                false};
constexpr Decided kPlayerWins{YakuColour::Yellow,
                              YakuColour::Red,
                              &GameState::WinCount,
                              kWary,
                              LineId::PlayerWins,
                              Outcome::PlayerWon,
                              true};

} // namespace

Amount MinimumStake(Amount money) {
    const std::int64_t units = WholeHundreds(money);
    return units < 1 ? 1 : static_cast<Amount>(units);
}

std::int64_t Headroom(const GameState& s) {
    const std::int64_t room = kMaxAmount - s.Money - s.TableMoney;
    return room < 0 ? 0 : room;
}

// Named, so that a controller can tell its own hook from one that a later table hung on the game;
// one pointer, so that std::function keeps it without allocating.
template <class View> struct BasicController<View>::ExpressionHook {
    BasicController* owner;
    void operator()() const { UpdateExpression(owner->game_, owner->screen_); }
};

template <class View>
BasicController<View>::BasicController(Game& game, View& screen)
    : game_(game), s_(game.state), screen_(screen) {
    game_.afterExchange = ExpressionHook{this};
}

template <class View> BasicController<View>::~BasicController() {
    const auto* hook = game_.afterExchange.template target<ExpressionHook>();
    if (hook && hook->owner == this)
        game_.afterExchange = nullptr;
}

template <class View> void BasicController<View>::Load() {
    s_.LastResult = Outcome::None;
    SetMoney(MoneyBox::Table, 0);
    SetMoney(MoneyBox::Stake, 0);
    screen_.ShowFace(s_.Opponent, kResting);
    raiseMoney_ = 0;
    ShowNavi(Panel::Ready);
}

template <class View> void BasicController<View>::SetMoney(MoneyBox which, std::int64_t value) {
    const auto amount = static_cast<Amount>(value > kMaxAmount   ? kMaxAmount
                                            : value < kMinAmount ? kMinAmount
                                                                 : value);
    switch (which) {
    case MoneyBox::Money:
        s_.Money = amount;
        break;
    case MoneyBox::Table:
        s_.TableMoney = amount;
        break;
    case MoneyBox::Stake:
        s_.BetMoney = amount;
        break;
    }
    screen_.ShowMoney(which, amount);
}

template <class View> bool BasicController<View>::Say(const Line& line, bool takeFocus) {
    screen_.ShowMsg(line);
    if (screen_.WaitForBalloon(takeFocus) == BalloonEnd::WindowClosed) {
        finished_ = true; // the window was closed while it waited: touch nothing more
        return false;
    }
    return true;
}

// ---- Ready ------------------------------------------------------------------------------------

template <class View> void BasicController<View>::Start() {
    if (finished_ || visiblePanel_ != Panel::Ready)
        return;
    const int who = s_.Opponent;
    screen_.SetSaveLoadEnabled(false);
    HideNavi();
    screen_.ShowFace(who, kTalking);
    const Amount ante = Ante(who, s_.Money);
    if (log_) { // the odds tool plays without a log: it pays nothing for one
        played_ = EndedGame{};
        played_.opponent = who;
        played_.before = s_.Money;
        played_.ante = ante;
    }
    if (s_.Money < ante) {
        LeaveShort(LineId::AnteShortage, s_.Money, ante);
        return;
    }
    // Near the top of the money's range a win could not be paid: the opponent declines the deal.
    if (std::int64_t{ante} + 10 > Headroom(s_)) {
        LeaveShort(LineId::AnteDeclined, s_.Money, ante);
        return;
    }
    SetMoney(MoneyBox::Money, std::int64_t{s_.Money} - ante);
    assert(ante >= 0 && s_.Money >= 0);
    SetMoney(MoneyBox::Table, 2 * std::int64_t{ante}); // replaces: the table is empty between games
    if (!Say({LineId::Ante, static_cast<Flag>(who), 0, false, ante}, false))
        return;
    screen_.ShowFace(who, kResting);
    screen_.HideMsg();
    DealCards(game_);
    screen_.ShowCard(Side::Opponent, true);
    screen_.ShowCard(Side::Player, false);
    EvaluateHand(s_, kOpponentSide);
    EvaluateHand(s_, kPlayerSide);
    if (log_) {
        played_.dealt = HandOf(s_, kPlayerSide);
        played_.dealtCode = s_.HandCode[kPlayerSide];
    }
    UpdateExpression(game_, screen_);
    ShowNavi(Panel::Bet);
}

template <class View> void BasicController<View>::Title() {
    if (finished_ || visiblePanel_ != Panel::Ready)
        return;
    Leave();
}

// TITLE, and the shortages that end the game at this table.
template <class View> void BasicController<View>::Leave() {
    finished_ = true;
    screen_.LeaveTable();
}

// ---- The action panel ---------------------------------------------------------------------------

template <class View> Line BasicController<View>::HintLine(Panel panel, Amount number) const {
    return {LineId::Hint, s_.Opponent, static_cast<Flag>(Index(panel)), false, number};
}

template <class View> void BasicController<View>::ShowNavi(Panel panel) {
    if (finished_)
        return;
    Line hint = HintLine(panel);
    switch (panel) {
    case Panel::Bet: {
        const Amount units = MinimumStake(s_.Money);
        const std::int64_t yen = std::int64_t{units} * 10;
        if (yen > s_.Money) {
            WriteStake(Panel::Bet, units);
            LeaveShort(LineId::StakeShortage, played_.before, static_cast<Amount>(yen));
            return;
        }
        const Amount preset = LowestStake();
        WriteStake(Panel::Bet, preset);
        if (preset < units)
            hint = CapHint(panel); // the minimum itself would not fit: the hint says why
        else
            hint.number = static_cast<Amount>(yen);
        break;
    }
    case Panel::SecondBet:
    case Panel::AnswerRaise:
        WriteStake(panel, LowestStake());
        if (LowestStake() < MinimumStake(s_.Money))
            hint = CapHint(panel);
        break;
    case Panel::Ready:
        screen_.SetSaveLoadEnabled(true);
        break;
    case Panel::Draw:
        break;
    }
    screen_.ShowPanel(panel, hint);
    visiblePanel_ = panel;
}

template <class View> void BasicController<View>::HideNavi() {
    screen_.HidePanels();
    visiblePanel_.reset();
}

// The player cannot pay the ante (before a game) or the minimum stake (after the ante, which stays
// on the table): the opponent says so and the game at this table ends. `before` is the money the
// game started with, `yen` the amount the line names.
template <class View> void BasicController<View>::LeaveShort(LineId line, Amount before, Amount yen) {
    const int who = s_.Opponent;
    if (log_)
        log_->Shortage(who, before, s_.Money);
    constexpr Face kAnteFaces[] = {kDismayed, kCooing, kAgape};
    constexpr Face kStakeFaces[] = {kShouting, kDismayed, kAgape};
    screen_.ShowFace(who, line == LineId::StakeShortage ? kStakeFaces[who] : kAnteFaces[who]);
    if (!Say({line, static_cast<Flag>(who), 0, false, yen}, false))
        return;
    screen_.ShowFace(who, kUneasy);
    screen_.HideMsg();
    Leave();
}

// ---- Stakes -------------------------------------------------------------------------------------

template <class View> Amount BasicController<View>::HighestStake() const {
    const std::int64_t money = s_.Money;
    const std::int64_t byMoney = money >= 0 ? money / 10 : -((-money + 9) / 10);
    return static_cast<Amount>(std::min(byMoney, Headroom(s_) / 10));
}

template <class View> Amount BasicController<View>::LowestStake() const {
    return std::min(MinimumStake(s_.Money), std::max<Amount>(HighestStake(), 0));
}

template <class View> Line BasicController<View>::CapHint(Panel panel) const {
    return {LineId::StakeCap, s_.Opponent, static_cast<Flag>(Index(panel)), false,
            static_cast<Amount>(std::int64_t{HighestStake()} * 10)};
}

template <class View> bool BasicController<View>::StakeAllowed(double units) const {
    const double yen = units * 10;
    // A negative stake would pay the player; one beyond the 32-bit range would wrap an amount; one
    // beyond the headroom would make a win pass the top of the money's range.
    if (!(yen >= 0) || yen > s_.Money || yen > static_cast<double>(Headroom(s_)))
        return false;
    const std::int64_t p = PaidStake(units);
    return FitsAmount(s_.Money - p) && FitsAmount(2 * p + s_.TableMoney) && FitsAmount(p + s_.BetMoney);
}

template <class View> void BasicController<View>::Validate(Panel panel, std::optional<double> units) {
    stakeUnits_[Slot(panel)] = units;
    const bool enabled = units && StakeAllowed(*units);
    actionEnabled_[Slot(panel)] = enabled;
    screen_.SetActionEnabled(panel, enabled);
}

template <class View> void BasicController<View>::WriteStake(Panel panel, double value) {
    std::string& text = stakeText_[Slot(panel)];
    std::optional<double>& written = writtenUnits_[Slot(panel)];
    if (!written || *written != value) { // the same number gives the same text: mostly it is still there
        text = FormatStake(value);
        written = value;
    }
    screen_.SetStakeText(panel, text);
    Validate(panel, ParseStake(text)); // BET pays what the box shows, not the digits it leaves out
}

template <class View> void BasicController<View>::StakeChanged(Panel panel, const std::string& text) {
    if (finished_ || !HasStake(panel))
        return;
    stakeText_[Slot(panel)] = text;
    writtenUnits_[Slot(panel)].reset();
    Validate(panel, ParseStake(text));
}

template <class View> void BasicController<View>::Minus(Panel panel) {
    if (finished_ || !HasStake(panel) || visiblePanel_ != panel)
        return;
    const std::optional<double> units = stakeUnits_[Slot(panel)];
    if (!units)
        return; // nothing sound to step from: the box stays as it is
    WriteStake(panel, *units - 1);
    const Amount minimum = LowestStake();
    if (!(*units - 1 > minimum - 1))
        WriteStake(panel, minimum);
}

template <class View> void BasicController<View>::Plus(Panel panel) {
    if (finished_ || !HasStake(panel) || visiblePanel_ != panel)
        return;
    const std::optional<double> units = stakeUnits_[Slot(panel)];
    if (!units)
        return;
    WriteStake(panel, *units + 1);
    if ((*units + 1) * 10 > s_.Money) {
        WriteStake(panel, HighestStake());
    } else if ((*units + 1) * 10 > static_cast<double>(Headroom(s_))) {
        // Stopped by the top of the money's range, not by the money: the hint says why.
        WriteStake(panel, HighestStake());
        screen_.ShowPanel(panel, CapHint(panel));
    }
}

template <class View> Amount BasicController<View>::PayStake(Panel panel, bool raise) {
    assert(actionEnabled_[Slot(panel)]); // so StakeAllowed passed this stake
    const std::int64_t p = PaidStake(*stakeUnits_[Slot(panel)]);
    assert(p >= 0 && p <= s_.Money); // the player never pays more than there is
    HideNavi();
    SetMoney(MoneyBox::Money, s_.Money - p);
    SetMoney(MoneyBox::Table, 2 * p + s_.TableMoney);
    SetMoney(MoneyBox::Stake, raise ? p + s_.BetMoney : p);
    return static_cast<Amount>(p); // StakeAllowed kept it within the 32-bit range
}

// The game is decided and settled: the log hears of it before the opponent speaks, so that a table
// closed during the line still reports it. `shown`: the opponent's cards were turned face up.
template <class View> void BasicController<View>::ReportGame(Ending ending, bool shown) {
    if (!log_)
        return;
    played_.hand = HandOf(s_, kPlayerSide);
    played_.code = s_.HandCode[kPlayerSide];
    played_.score = s_.HandScore[kPlayerSide];
    if (shown) {
        played_.shown = HandOf(s_, kOpponentSide);
        played_.shownCode = s_.HandCode[kOpponentSide];
    }
    played_.ending = ending;
    played_.after = s_.Money;
    log_->GameEnded(played_);
}

template <class View> void BasicController<View>::Bet() {
    if (finished_ || visiblePanel_ != Panel::Bet || !actionEnabled_[Slot(Panel::Bet)])
        return;
    played_.stake = PayStake(Panel::Bet, false);
    ShowNavi(Panel::Draw);
}

template <class View> void BasicController<View>::PlayerRaise(Panel panel) {
    if (finished_ || (panel != Panel::SecondBet && panel != Panel::AnswerRaise) || visiblePanel_ != panel ||
        !actionEnabled_[Slot(panel)])
        return;
    played_.playerRaise = PayStake(panel, true);
    WinorLost(); // the opponent never answers a raise with one of its own
}

// ---- Draw, call, fold ---------------------------------------------------------------------------

template <class View> void BasicController<View>::CardClick(int slot) {
    if (finished_ || visiblePanel_ != Panel::Draw || slot < 0 || slot >= kSlots)
        return;
    Flag& up = s_.CardUp[kPlayerSide][slot];
    if (up == 0) {
        up = 1;
        screen_.MoveCard(slot, true);
    } else {
        up = 0;
        screen_.MoveCard(slot, false);
    }
}

template <class View> void BasicController<View>::Draw() {
    if (finished_ || visiblePanel_ != Panel::Draw)
        return;
    HideNavi();
    if (log_)
        for (int slot = 0; slot < kSlots; ++slot)
            played_.exchanged |= static_cast<unsigned>(s_.CardUp[kPlayerSide][slot] == 1) << slot;
    ExchangeCards(game_, kPlayerSide);
    screen_.ShowCard(Side::Player, false);
    screen_.ResetCardRow();
    OpponentTurn();
}

template <class View> void BasicController<View>::Call(Panel panel) {
    if (finished_ || (panel != Panel::Draw && panel != Panel::SecondBet && panel != Panel::AnswerRaise) ||
        visiblePanel_ != panel)
        return;
    HideNavi();
    if (panel == Panel::Draw) {
        // Keeping all five: raised cards go back into the row, so that none stands raised into the
        // next deal. The marks stay as they are.
        screen_.ResetCardRow();
        OpponentTurn();
    } else {
        WinorLost();
    }
}

template <class View> void BasicController<View>::OpponentTurn() {
    const int who = s_.Opponent;
    screen_.ShowFace(who, kTalking);
    if (!Say({LineId::Turn, static_cast<Flag>(who)}, true))
        return;
    screen_.HideMsg();
    screen_.ShowFace(who, kResting);
    switch (OpponentDraw(game_)) {
    case TurnEnd::Raise:
        SetRaise();
        break;
    case TurnEnd::HandBack:
        ShowNavi(Panel::SecondBet);
        break;
    case TurnEnd::None:
        break;
    }
}

template <class View> void BasicController<View>::SetRaise() {
    const int who = s_.Opponent;
    const RaisePlan plan = PlanRaise(game_);
    // A raise the player could not be paid back for at the top of the money's range is cut to fit;
    // with no room at all the opponent hands the turn back.
    const std::int64_t h = std::min<std::int64_t>(plan.amount, Headroom(s_) / 10 * 10);
    if (h <= 0) {
        ShowNavi(Panel::SecondBet);
        return;
    }
    screen_.ShowFace(who, plan.face);
    SetMoney(MoneyBox::Money, s_.Money - h); // taken at once, without asking whether the player has it
    SetMoney(MoneyBox::Table, s_.TableMoney + 2 * h);
    SetMoney(MoneyBox::Stake, s_.BetMoney + h);
    raiseMoney_ = static_cast<Amount>(h);
    played_.raise = raiseMoney_;
    if (!Say({LineId::Raise, static_cast<Flag>(who), 0, false, raiseMoney_}, true))
        return;
    screen_.ShowFace(who, kResting);
    screen_.HideMsg();
    ShowNavi(Panel::AnswerRaise);
}

template <class View> void BasicController<View>::Fold() {
    if (finished_ || visiblePanel_ != Panel::AnswerRaise)
        return;
    const int who = s_.Opponent;
    const int own = s_.HandCode[kOpponentSide];
    const int player = s_.HandCode[kPlayerSide];
    HideNavi();
    screen_.ShowCard(Side::Opponent, false);
    screen_.ShowYaku(own, player);
    SetMoney(MoneyBox::Money, std::int64_t{s_.Money} + raiseMoney_);
    SetMoney(MoneyBox::Table, 0);
    SetMoney(MoneyBox::Stake, 0);
    ReportGame(Ending::Fold, true); // FAULT turns the opponent's cards face up too
    const bool claims = who == 0 || player == 0 || (own != 0 && own <= player);
    if (claims)
        screen_.ShowFace(who, kLaughing);
    else
        screen_.ShowFace(who, kDismayed);
    if (!Say({claims ? LineId::FoldClaim : LineId::FoldRelief, static_cast<Flag>(who)}, true))
        return;
    screen_.HideMsg();
    screen_.HideYaku();
    screen_.HideCard(Side::Opponent);
    screen_.HideCard(Side::Player);
    screen_.ShowFace(who, kResting);
    ShowNavi(Panel::Ready); // a fold counts nothing and leaves the last showdown's result as it was
}

// ---- Showdown -----------------------------------------------------------------------------------

template <class View> void BasicController<View>::WinorLost() {
    const int who = s_.Opponent;
    const std::size_t row = static_cast<std::size_t>(who) + 1;
    const int player = s_.HandCode[kPlayerSide];
    screen_.ShowCard(Side::Opponent, false);
    screen_.ShowYaku(s_.HandCode[kOpponentSide], player);
    if (player >= 0 && player <= 9)
        CountOne(s_.YakuCount[player]);

    // The opponent matched every stake of the player's, and both antes lie beside them: a draw can
    // hand the stake back out of the table.
    assert(s_.BetMoney >= 0 && 2 * std::int64_t{s_.BetMoney} <= s_.TableMoney);
    const int opponentScore = s_.HandScore[kOpponentSide];
    const int playerScore = s_.HandScore[kPlayerSide];
    Line line{LineId::ShowdownDraw, static_cast<Flag>(who)};
    if (opponentScore == playerScore) {
        screen_.SetYakuColour(Side::Opponent, YakuColour::Yellow);
        screen_.SetYakuColour(Side::Player, YakuColour::Yellow);
        CountOne(s_.DrawCount[row]);
        line.again = s_.LastResult == Outcome::Draw;
        constexpr Face kAgain[] = {kDismayed, kDismayed, kAgape};
        const Face face = line.again ? kAgain[who] : kTalking;
        screen_.ShowFace(who, face);
        s_.LastResult = Outcome::Draw;
        SetMoney(MoneyBox::Money,
                 std::int64_t{s_.Money} + s_.BetMoney); // only the stake comes back, not the ante
    } else {
        const Decided& decided = opponentScore > playerScore ? kOpponentWins : kPlayerWins;
        screen_.SetYakuColour(Side::Opponent, decided.opponentColour);
        screen_.SetYakuColour(Side::Player, decided.playerColour);
        CountOne((s_.*decided.count)[row]);
        screen_.ShowFace(who, decided.face);
        line.id = decided.line;
        line.variant = static_cast<Flag>(OneOf(game_.random, 2));
        line.again = s_.LastResult == decided.result;
        s_.LastResult = decided.result;
        if (decided.playerTakesTable)
            SetMoney(MoneyBox::Money, std::int64_t{s_.Money} + s_.TableMoney);
    }
    SetMoney(MoneyBox::Table, 0);
    SetMoney(MoneyBox::Stake, 0);
    ReportGame(opponentScore == playerScore  ? Ending::Draw
               : opponentScore > playerScore ? Ending::OpponentWon
                                             : Ending::PlayerWon,
               true);

    if (!Say(line, true))
        return;
    screen_.ShowFace(who, kResting);
    screen_.HideMsg();
    screen_.HideYaku();
    screen_.HideCard(Side::Opponent);
    screen_.HideCard(Side::Player);
    ShowNavi(Panel::Ready);
}

template class BasicController<Screen>;
template class BasicController<HeadlessScreen>;

} // namespace varnok
