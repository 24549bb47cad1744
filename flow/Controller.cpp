#include "flow/Controller.h"

#include "core/Dealing.h"
#include "core/HandEvaluation.h"
#include "flow/StakeNumber.h"
#include "opponents/DrawStrategy.h"
#include "opponents/Expression.h"
#include "opponents/RaisePlan.h"
#include "opponents/Roster.h"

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

bool IsStakePanel(int panel) {
    return panel == 0 || panel == 2 || panel == 3;
}

struct Face {
    int eye, mouth;
};

} // namespace

Amount MinimumStake(Amount money) {
    const std::int64_t units = WholeHundreds(money);
    return units < 1 ? 1 : static_cast<Amount>(units);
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
    s_.LastResult = 0;
    SetMoney(1, 0);
    SetMoney(2, 0);
    screen_.ShowFace(s_.Opponent, 1, 1);
    raiseMoney_ = 0;
    ShowNavi(4);
}

template <class View> void BasicController<View>::SetMoney(int which, std::int64_t value) {
    const auto amount = static_cast<Amount>(value > kMaxAmount   ? kMaxAmount
                                            : value < kMinAmount ? kMinAmount
                                                                 : value);
    switch (which) {
    case 0:
        s_.Money = amount;
        break;
    case 1:
        s_.TableMoney = amount;
        break;
    case 2:
        s_.BetMoney = amount;
        break;
    default:
        return;
    }
    screen_.ShowMoney(which, amount);
}

template <class View> bool BasicController<View>::Say(const Line& line, bool takeFocus) {
    screen_.ShowMsg(line);
    s_.MsgClosed = 0;
    if (!screen_.WaitForBalloon(takeFocus)) {
        finished_ = true; // the window was closed while it waited: touch nothing more
        return false;
    }
    return true;
}

// ---- Ready ------------------------------------------------------------------------------------

template <class View> void BasicController<View>::Start() {
    if (finished_ || visiblePanel_ != 4)
        return;
    const int who = s_.Opponent;
    screen_.SetSaveLoadEnabled(false);
    HideNavi();
    screen_.ShowFace(who, 1, 2);
    const Amount ante = Ante(who, s_.Money);
    if (log_) { // the odds tool plays without a log: it pays nothing for one
        played_ = EndedGame{};
        played_.opponent = who;
        played_.before = s_.Money;
        played_.ante = ante;
    }
    if (s_.Money < ante) {
        if (log_)
            log_->Shortage(who, s_.Money, s_.Money);
        constexpr Face kFaces[] = {{4, 4}, {2, 4}, {1, 4}};
        screen_.ShowFace(who, kFaces[who].eye, kFaces[who].mouth);
        if (!Say({LineId::AnteShortage, static_cast<Flag>(who), 0, false, ante}, false))
            return;
        screen_.ShowFace(who, 1, 3);
        screen_.HideMsg();
        Title(0);
        return;
    }
    SetMoney(0, std::int64_t{s_.Money} - ante);
    assert(ante >= 0 && s_.Money >= 0);
    SetMoney(1, 2 * std::int64_t{ante}); // replaces: the table is empty between games
    if (!Say({LineId::Ante, static_cast<Flag>(who), 0, false, ante}, false))
        return;
    screen_.ShowFace(who, 1, 1);
    screen_.HideMsg();
    DealCards(game_);
    screen_.ShowCard(kOpponentSide, true);
    screen_.ShowCard(kPlayerSide, false);
    EvaluateHand(s_, kOpponentSide);
    EvaluateHand(s_, kPlayerSide);
    if (log_) {
        played_.dealt = HandOf(s_, kPlayerSide);
        played_.dealtCode = s_.HandCode[kPlayerSide];
    }
    UpdateExpression(game_, screen_);
    ShowNavi(0);
}

template <class View> void BasicController<View>::Title(int index) {
    if (finished_ || (index == 1 && visiblePanel_ != 4))
        return;
    finished_ = true;
    screen_.LeaveTable();
}

// ---- The action panel ---------------------------------------------------------------------------

template <class View> Line BasicController<View>::HintLine(int panel, Amount number) const {
    return {LineId::Hint, s_.Opponent, static_cast<Flag>(panel), false, number};
}

template <class View> void BasicController<View>::ShowNavi(int panel) {
    if (finished_ || panel < 0 || panel > 4)
        return;
    Line hint = HintLine(panel);
    switch (panel) {
    case 0: {
        const Amount units = MinimumStake(s_.Money);
        WriteStake(0, units);
        const std::int64_t yen = std::int64_t{units} * 10;
        if (yen > s_.Money) {
            MinimumStakeShortage(static_cast<Amount>(yen));
            return;
        }
        hint.number = static_cast<Amount>(yen);
        break;
    }
    case 2:
    case 3:
        WriteStake(panel, MinimumStake(s_.Money));
        break;
    case 4:
        screen_.SetSaveLoadEnabled(true);
        break;
    default:
        break;
    }
    screen_.ShowPanel(panel, hint);
    visiblePanel_ = panel;
}

template <class View> void BasicController<View>::HideNavi() {
    screen_.HidePanels();
    visiblePanel_ = -1;
}

template <class View> void BasicController<View>::MinimumStakeShortage(Amount stakeYen) {
    const int who = s_.Opponent;
    if (log_)
        log_->Shortage(who, played_.before, s_.Money);
    constexpr Face kFaces[] = {{3, 2}, {4, 4}, {1, 4}};
    screen_.ShowFace(who, kFaces[who].eye, kFaces[who].mouth);
    if (!Say({LineId::StakeShortage, static_cast<Flag>(who), 0, false, stakeYen}, false))
        return;
    screen_.ShowFace(who, 1, 3);
    screen_.HideMsg();
    Title(0); // the ante stays on the table
}

// ---- Stakes -------------------------------------------------------------------------------------

template <class View> bool BasicController<View>::StakeAllowed(double units) const {
    const double yen = units * 10;
    // A negative stake would pay the player; one beyond the 32-bit range would wrap an amount.
    if (!(yen >= 0) || yen > s_.Money)
        return false;
    const std::int64_t p = PaidStake(units);
    return FitsAmount(s_.Money - p) && FitsAmount(2 * p + s_.TableMoney) && FitsAmount(p + s_.BetMoney);
}

template <class View> void BasicController<View>::Validate(int panel, std::optional<double> units) {
    stakeUnits_[static_cast<std::size_t>(panel)] = units;
    const bool enabled = units && StakeAllowed(*units);
    actionEnabled_[static_cast<std::size_t>(panel)] = enabled;
    screen_.SetActionEnabled(panel, enabled);
}

template <class View> void BasicController<View>::WriteStake(int panel, double value) {
    std::string& text = stakeText_[static_cast<std::size_t>(panel)];
    std::optional<double>& written = writtenUnits_[static_cast<std::size_t>(panel)];
    if (!written || *written != value) { // the same number gives the same text: mostly it is still there
        text = FormatStake(value);
        written = value;
    }
    screen_.SetStakeText(panel, text);
    Validate(panel, ParseStake(text)); // BET pays what the box shows, not the digits it leaves out
}

template <class View> void BasicController<View>::StakeChanged(int panel, const std::string& text) {
    if (finished_ || !IsStakePanel(panel))
        return;
    stakeText_[static_cast<std::size_t>(panel)] = text;
    writtenUnits_[static_cast<std::size_t>(panel)].reset();
    Validate(panel, ParseStake(text));
}

template <class View> void BasicController<View>::Minus(int panel) {
    if (finished_ || !IsStakePanel(panel) || visiblePanel_ != panel)
        return;
    const std::optional<double> units = stakeUnits_[static_cast<std::size_t>(panel)];
    if (!units)
        return; // nothing sound to step from: the box stays as it is
    WriteStake(panel, *units - 1);
    const Amount minimum = MinimumStake(s_.Money);
    if (!(*units - 1 > minimum - 1))
        WriteStake(panel, minimum);
}

template <class View> void BasicController<View>::Plus(int panel) {
    if (finished_ || !IsStakePanel(panel) || visiblePanel_ != panel)
        return;
    const std::optional<double> units = stakeUnits_[static_cast<std::size_t>(panel)];
    if (!units)
        return;
    WriteStake(panel, *units + 1);
    if ((*units + 1) * 10 > s_.Money) {
        const std::int64_t money = s_.Money;
        WriteStake(panel, static_cast<double>(money >= 0 ? money / 10 : -((-money + 9) / 10)));
    }
}

template <class View> Amount BasicController<View>::PayStake(int panel, bool raise) {
    assert(actionEnabled_[static_cast<std::size_t>(panel)]); // so StakeAllowed passed this stake
    const std::int64_t p = PaidStake(*stakeUnits_[static_cast<std::size_t>(panel)]);
    assert(p >= 0 && p <= s_.Money); // the player never pays more than there is
    HideNavi();
    SetMoney(0, s_.Money - p);
    SetMoney(1, 2 * p + s_.TableMoney);
    SetMoney(2, raise ? p + s_.BetMoney : p);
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
    if (finished_ || visiblePanel_ != 0 || !actionEnabled_[0])
        return;
    played_.stake = PayStake(0, false);
    ShowNavi(1);
}

template <class View> void BasicController<View>::PlayerRaise(int panel) {
    if (finished_ || (panel != 2 && panel != 3) || visiblePanel_ != panel ||
        !actionEnabled_[static_cast<std::size_t>(panel)])
        return;
    played_.playerRaise = PayStake(panel, true);
    WinorLost(); // the opponent never answers a raise with one of its own
}

// ---- Draw, call, fold ---------------------------------------------------------------------------

template <class View> void BasicController<View>::CardClick(int slot) {
    if (finished_ || visiblePanel_ != 1 || slot < 0 || slot >= kSlots)
        return;
    Flag& up = s_.CardUp[kPlayerSide][slot];
    if (up == 0) {
        up = 1;
        screen_.MoveCard(slot, -16);
    } else {
        up = 0;
        screen_.MoveCard(slot, 16);
    }
}

template <class View> void BasicController<View>::Draw() {
    if (finished_ || visiblePanel_ != 1)
        return;
    HideNavi();
    ExchangeCards(game_, kPlayerSide);
    screen_.ShowCard(kPlayerSide, false);
    screen_.ResetCardRow();
    OpponentTurn();
}

template <class View> void BasicController<View>::Call(int panel) {
    if (finished_ || panel < 1 || panel > 3 || visiblePanel_ != panel)
        return;
    HideNavi();
    if (panel == 1) {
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
    screen_.ShowFace(who, 1, 2);
    if (!Say({LineId::Turn, static_cast<Flag>(who)}, true))
        return;
    screen_.HideMsg();
    screen_.ShowFace(who, 1, 1);
    switch (OpponentDraw(game_)) {
    case TurnEnd::Raise:
        SetRaise();
        break;
    case TurnEnd::HandBack:
        ShowNavi(2);
        break;
    case TurnEnd::None:
        break;
    }
}

template <class View> void BasicController<View>::SetRaise() {
    const int who = s_.Opponent;
    const RaisePlan plan = PlanRaise(game_);
    screen_.ShowFace(who, plan.eye, plan.mouth);
    const std::int64_t h = plan.amount;
    SetMoney(0, s_.Money - h); // taken at once, without asking whether the player has it
    SetMoney(1, s_.TableMoney + 2 * h);
    SetMoney(2, s_.BetMoney + h);
    raiseMoney_ = plan.amount;
    played_.raise = plan.amount;
    if (!Say({LineId::Raise, static_cast<Flag>(who), 0, false, plan.amount}, true))
        return;
    screen_.ShowFace(who, 1, 1);
    screen_.HideMsg();
    ShowNavi(3);
}

template <class View> void BasicController<View>::Fold() {
    if (finished_ || visiblePanel_ != 3)
        return;
    const int who = s_.Opponent;
    const int own = s_.HandCode[kOpponentSide];
    const int player = s_.HandCode[kPlayerSide];
    HideNavi();
    screen_.ShowCard(kOpponentSide, false);
    screen_.ShowYaku(own, player);
    SetMoney(0, std::int64_t{s_.Money} + raiseMoney_);
    SetMoney(1, 0);
    SetMoney(2, 0);
    ReportGame(Ending::Fold, true); // FAULT turns the opponent's cards face up too
    const bool claims = who == 0 || player == 0 || (own != 0 && own <= player);
    if (claims)
        screen_.ShowFace(who, 2, 2);
    else
        screen_.ShowFace(who, 4, 4);
    if (!Say({claims ? LineId::FoldClaim : LineId::FoldRelief, static_cast<Flag>(who)}, true))
        return;
    screen_.HideMsg();
    screen_.HideYaku();
    screen_.HideCard(kOpponentSide);
    screen_.HideCard(kPlayerSide);
    screen_.ShowFace(who, 1, 1);
    ShowNavi(4); // a fold counts nothing and leaves the last showdown's result as it was
}

// ---- Showdown -----------------------------------------------------------------------------------

template <class View> void BasicController<View>::WinorLost() {
    const int who = s_.Opponent;
    const std::size_t row = static_cast<std::size_t>(who) + 1;
    const int player = s_.HandCode[kPlayerSide];
    screen_.ShowCard(kOpponentSide, false);
    screen_.ShowYaku(s_.HandCode[kOpponentSide], player);
    if (player >= 0 && player <= 9)
        CountOne(s_.YakuCount[player]);

    const int opponentScore = s_.HandScore[kOpponentSide];
    const int playerScore = s_.HandScore[kPlayerSide];
    Line line{LineId::ShowdownDraw, static_cast<Flag>(who)};
    if (opponentScore == playerScore) {
        screen_.SetYakuColour(kOpponentSide, YakuColour::Yellow);
        screen_.SetYakuColour(kPlayerSide, YakuColour::Yellow);
        CountOne(s_.DrawCount[row]);
        line.again = s_.LastResult == 3;
        constexpr Face kAgain[] = {{4, 4}, {4, 4}, {1, 4}};
        const Face face = line.again ? kAgain[who] : Face{1, 2};
        screen_.ShowFace(who, face.eye, face.mouth);
        s_.LastResult = 3;
        SetMoney(0, std::int64_t{s_.Money} + s_.BetMoney); // only the stake comes back, not the ante
    } else if (opponentScore > playerScore) {
        screen_.SetYakuColour(kOpponentSide, YakuColour::Red);
        screen_.SetYakuColour(kPlayerSide, YakuColour::Yellow);
        CountOne(s_.LostCount[row]);
        screen_.ShowFace(who, 2, 2);
        line.id = LineId::OpponentWins;
        line.variant = static_cast<Flag>(OneOf(game_.random, 2));
        line.again = s_.LastResult == 1;
        s_.LastResult = 1;
    } else {
        screen_.SetYakuColour(kOpponentSide, YakuColour::Yellow);
        screen_.SetYakuColour(kPlayerSide, YakuColour::Red);
        CountOne(s_.WinCount[row]);
        screen_.ShowFace(who, 3, 4);
        line.id = LineId::PlayerWins;
        line.variant = static_cast<Flag>(OneOf(game_.random, 2));
        line.again = s_.LastResult == 2;
        s_.LastResult = 2;
        SetMoney(0, std::int64_t{s_.Money} + s_.TableMoney);
    }
    SetMoney(1, 0);
    SetMoney(2, 0);
    ReportGame(opponentScore == playerScore  ? Ending::Draw
               : opponentScore > playerScore ? Ending::OpponentWon
                                             : Ending::PlayerWon,
               true);

    if (!Say(line, true))
        return;
    screen_.ShowFace(who, 1, 1);
    screen_.HideMsg();
    screen_.HideYaku();
    screen_.HideCard(kOpponentSide);
    screen_.HideCard(kPlayerSide);
    ShowNavi(4);
}

template class BasicController<Screen>;
template class BasicController<HeadlessScreen>;

} // namespace varnok
