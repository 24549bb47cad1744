#include "flow/Controller.h"

#include "core/HandEvaluation.h"
#include "flow/HeadlessScreen.h"
#include "opponents/Roster.h"

#include "flow/tests/RecordingScreen.h"
#include "flow/tests/TableWatch.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace varnok {
namespace {

using testing::CardSpec;
using Hand = std::array<CardSpec, 5>;
using Calls = std::vector<std::string>;

// No hand, and no rank that any strategy keeps: opponents 1 and 2 keep it whole.
constexpr Hand kNothing = {{{2, 1}, {3, 2}, {5, 3}, {7, 4}, {8, 1}}};
constexpr Hand kPairOfAces = {{{1, 1}, {1, 2}, {4, 3}, {6, 4}, {9, 2}}};     // score 22
constexpr Hand kPairOfThrees = {{{3, 1}, {3, 3}, {4, 4}, {6, 3}, {9, 1}}};   // score 10
constexpr Hand kPairOfTwos = {{{2, 1}, {2, 2}, {4, 1}, {6, 2}, {9, 3}}};     // score 10
constexpr Hand kFlush = {{{2, 4}, {5, 4}, {7, 4}, {9, 4}, {10, 4}}};         // score 85
constexpr Hand kOtherNothing = {{{4, 2}, {6, 1}, {8, 3}, {10, 2}, {12, 4}}}; // no hand, a queen

int CodeOf(const Hand& hand) {
    GameState state;
    testing::SetHand(state, kOpponentSide, {hand[0], hand[1], hand[2], hand[3], hand[4]});
    EvaluateHand(state, kOpponentSide);
    return state.HandCode[kOpponentSide];
}

struct Table : ::testing::Test {
    testing::ScriptedRandom random;
    Game game{random};
    GameState& s = game.state;
    testing::RecordingScreen screen{s};
    std::unique_ptr<Controller> flow = std::make_unique<Controller>(game, screen);
    Hand own{};

    void Seat(int opponent, Amount money) {
        s.Opponent = static_cast<Flag>(opponent);
        s.Money = money;
        flow->Load();
        screen.calls.clear();
    }
    void Cards(const Hand& hand) {
        for (const CardSpec& c : hand)
            random.Card(c.rank, c.suit);
    }
    // The expression's number, where the opponent and its hand draw one.
    void Expression(int code) {
        if ((s.Opponent == 1 && code == 0) || (s.Opponent == 2 && code <= 6))
            random.OneOf(5, 3);
    }
    void StartWith(const Hand& opponent, const Hand& player) {
        own = opponent;
        Cards(opponent);
        Cards(player);
        Expression(CodeOf(opponent));
        flow->Start();
    }
    // The numbers of the opponent's turn for a hand its strategy keeps whole (opponent 0 without a
    // hand gets its five cards back): the exchange, the expression, then the decision r.
    void OpponentKeeps(int r) {
        const int code = CodeOf(own);
        if (s.Opponent == 0 && code == 0)
            Cards(own);
        Expression(code);
        if (s.Opponent == 0 && code != 0)
            random.OneOf(5, r);
        else if (s.Opponent == 1)
            random.OneOf(3, r);
        else if (s.Opponent == 2)
            random.OneOf(code == 0 ? 5 : 3, r);
    }
    // r that makes the opponent hand the turn back, or raise.
    int HandBack() const {
        const int code = CodeOf(own);
        return (s.Opponent == 1 || s.Opponent == 2) && code != 0 && !(s.Opponent == 2 && code == 9) ? 1 : 2;
    }
    int Raises() const { return HandBack() == 1 ? 2 : 1; }
    // START, BET at the preset stake, CALL keeping all five; the opponent hands back.
    void PlayToSecondBet(const Hand& opponent, const Hand& player) {
        StartWith(opponent, player);
        flow->Bet();
        OpponentKeeps(HandBack());
        flow->Call(Panel::Draw);
        ASSERT_EQ(flow->VisiblePanel(), Panel::SecondBet);
    }
};

// Guards the load step: the stake and table show 0, the resting face, START and TITLE with SAVE
// and LOAD enabled, and no "again" line from an earlier visit.
TEST_F(Table, LoadStep) {
    s.Opponent = 2;
    s.LastResult = Outcome::PlayerWon;
    flow->Load();
    EXPECT_EQ(screen.calls,
              (Calls{"money 1 0", "money 2 0", "face 2 1 1", "saveload 1", "panel 4 ゲームを始めますか？"}));
    EXPECT_EQ(s.LastResult, Outcome::None);
    EXPECT_EQ(flow->VisiblePanel(), Panel::Ready);
}

// Guards the order of every screen call through a whole game: ante, deal, bet, the player's draw,
// the opponent's turn, second bet, showdown, and the money after each step.
TEST_F(Table, WholeGameInOrder) {
    Seat(0, 1000);
    StartWith(kNothing, kPairOfAces);
    EXPECT_EQ(
        screen.calls,
        (Calls{"saveload 0", "hidepanels", "face 0 1 2", "money 0 990", "money 1 20",
               "msg まずアンティとして10円出してね・・・\r\nじゃあ、カードを配るよ！", "wait", "face 0 1 1",
               "hidemsg", "card 0 down", "card 1 up", "face 0 3 3", "stake 0 9", "enabled 0 1",
               "panel 0 掛け金を設定してください\r\n10円単位で最低90円を掛ける必要があります"}));
    screen.calls.clear();

    flow->Bet();
    EXPECT_EQ(screen.calls,
              (Calls{"hidepanels", "money 0 900", "money 1 200", "money 2 90",
                     "panel 1 DRAWする場合は、交換したいカードをクリックして前に出してください"}));
    screen.calls.clear();

    flow->CardClick(4);
    random.Card(13, 2);                                              // the player's new card
    random.Card(2, 2).Card(3, 3).Card(10, 4).Card(12, 1).Card(6, 1); // she exchanges all five
    flow->Draw();
    EXPECT_EQ(screen.calls, (Calls{"move 4 up", "hidepanels", "face 0 3 3", "card 1 up", "resetrow",
                                   "face 0 1 2", "msg じゃあ、私の番ね！えーっと・・・", "wait focus",
                                   "hidemsg", "face 0 1 1", "face 0 3 3", "stake 2 9", "enabled 2 1",
                                   "panel 2 RAISEする場合は、上乗せする掛け金を設定してください"}));
    EXPECT_EQ(s.CardUp[kPlayerSide][4], 1) << "the mark stays after the exchange";
    screen.calls.clear();

    random.OneOf(2, 1);
    flow->Call(Panel::SecondBet);
    EXPECT_EQ(screen.calls,
              (Calls{"hidepanels", "card 0 up", "yaku |ワンペア", "colour 0 yellow", "colour 1 red",
                     "face 0 3 4", "money 0 1100", "money 1 0", "money 2 0", "msg 負けちゃったぁ・・・",
                     "wait focus", "face 0 1 1", "hidemsg", "hideyaku", "hidecard 0", "hidecard 1",
                     "saveload 1", "panel 4 ゲームを始めますか？"}));
    EXPECT_EQ(s.WinCount[1], 1u);
    EXPECT_EQ(s.YakuCount[9], 1u);
    EXPECT_EQ(s.LastResult, Outcome::PlayerWon);
    EXPECT_EQ(random.left(), 0u);
}

struct ShowdownCase {
    const char* what;
    int opponent;
    Hand own, player;
    int variant; // 0: a draw, no variant drawn
    Outcome lastResult;
    const char* line;
    int eye, mouth;    // the face with the line
    Amount moneyAfter; // from 1000 with the preset minimum stake
    Outcome result;
};

std::ostream& operator<<(std::ostream& out, const ShowdownCase& c) {
    return out << c.what;
}

class Showdown : public Table, public ::testing::WithParamInterface<ShowdownCase> {};

// Guards the showdown for each outcome and opponent: the line with its "again" variant and face, the
// money paid out, the statistics row and the hand counted.
TEST_P(Showdown, LineMoneyAndStatistics) {
    const ShowdownCase& c = GetParam();
    Seat(c.opponent, 1000);
    s.LastResult = c.lastResult;
    StartWith(c.own, c.player);
    flow->Bet();
    OpponentKeeps(HandBack());
    flow->Call(Panel::Draw);
    ASSERT_EQ(flow->VisiblePanel(), Panel::SecondBet);
    if (c.variant)
        random.OneOf(2, c.variant);
    screen.calls.clear();
    flow->Call(Panel::SecondBet);

    EXPECT_EQ(screen.Said(), std::vector<std::string>{c.line});
    EXPECT_TRUE(screen.Has("face " + std::to_string(c.opponent) + " " + std::to_string(c.eye) + " " +
                           std::to_string(c.mouth)));
    EXPECT_EQ(s.Money, c.moneyAfter);
    EXPECT_EQ(s.TableMoney, 0);
    EXPECT_EQ(s.BetMoney, 0);
    EXPECT_EQ(s.LastResult, c.result);
    const std::size_t row = static_cast<std::size_t>(c.opponent) + 1;
    EXPECT_EQ(s.WinCount[row], c.result == Outcome::PlayerWon ? 1u : 0u);
    EXPECT_EQ(s.LostCount[row], c.result == Outcome::OpponentWon ? 1u : 0u);
    EXPECT_EQ(s.DrawCount[row], c.result == Outcome::Draw ? 1u : 0u);
    EXPECT_EQ(s.YakuCount[s.HandCode[kPlayerSide]], 1u);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(flow->VisiblePanel(), Panel::Ready);
}

// Opponent 0's ante at 1000 is 10 and the stake 90: a loss leaves 900, a draw 900 + 90 = 990 (the
// ante stays), a win 900 + 200. Opponent 1: ante 50, stake 9 units of 950 = 90: 860, 950, 860 + 280.
// Opponent 2: ante 100, stake 90: 810, 900, 810 + 380.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Showdown,
    ::testing::Values(ShowdownCase{"0 wins", 0, kFlush, kPairOfAces, 1, Outcome::None,
                                   "わーい、勝っちゃったぁ！", 2, 2, 900, Outcome::OpponentWon},
                      ShowdownCase{"0 wins again, v2", 0, kFlush, kPairOfAces, 2, Outcome::OpponentWon,
                                   "えへへ、連勝～♪", 2, 2, 900, Outcome::OpponentWon},
                      ShowdownCase{"0 loses again", 0, kNothing, kPairOfAces, 1, Outcome::PlayerWon,
                                   "えー、また負けぇ？", 3, 4, 1100, Outcome::PlayerWon},
                      ShowdownCase{"0 draw", 0, kNothing, kOtherNothing, 0, Outcome::None, "引き分けだね", 1,
                                   2, 990, Outcome::Draw},
                      ShowdownCase{"0 draw again", 0, kNothing, kOtherNothing, 0, Outcome::Draw,
                                   "カードがそろわないよぉ", 4, 4, 990, Outcome::Draw},
                      ShowdownCase{"1 wins, v2", 1, kFlush, kPairOfAces, 2, Outcome::Draw, "オレの勝ちやな！",
                                   2, 2, 860, Outcome::OpponentWon},
                      ShowdownCase{"1 loses", 1, kNothing, kPairOfAces, 1, Outcome::None, "とほほ・・・", 3,
                                   4, 1140, Outcome::PlayerWon},
                      ShowdownCase{"1 loses again, v2", 1, kNothing, kPairOfAces, 2, Outcome::PlayerWon,
                                   "あちゃー、また負けてもーた！", 3, 4, 1140, Outcome::PlayerWon},
                      ShowdownCase{"1 equal pairs draw again", 1, kPairOfTwos, kPairOfThrees, 0,
                                   Outcome::Draw, "また引き分けやなぁ", 4, 4, 950, Outcome::Draw},
                      ShowdownCase{"2 wins again", 2, kFlush, kPairOfAces, 1, Outcome::OpponentWon,
                                   "ま、運もあるけどな・・・また俺の勝ちだ", 2, 2, 810, Outcome::OpponentWon},
                      ShowdownCase{"2 loses, v2", 2, kNothing, kPairOfAces, 2, Outcome::Draw,
                                   "負けちまったぜ・・・", 3, 4, 1190, Outcome::PlayerWon},
                      ShowdownCase{"2 draw", 2, kNothing, kOtherNothing, 0, Outcome::PlayerWon,
                                   "引き分けだな", 1, 2, 900, Outcome::Draw},
                      ShowdownCase{"2 draw again", 2, kNothing, kOtherNothing, 0, Outcome::Draw, "ふう・・・",
                                   1, 4, 900, Outcome::Draw}));

// Guards the opponent's raise answered each way: the money taken at once, the two-line announcement,
// the Answer raise panel preset from the money left, then CALL costing nothing more, RAISE on top of
// it, or FAULT giving the raise back and leaving the table to the opponent.
TEST_F(Table, RaiseAnsweredByCallRaiseAndFault) {
    // Opponent 1 with a flush against a pair is strong: the multiplier is one of 3, no face drawn.
    Seat(1, 1000);
    StartWith(kFlush, kPairOfAces);
    flow->Bet();
    OpponentKeeps(Raises());
    random.OneOf(3, 2); // m = 2: whole (860 / 80) x 10 x 2 = 200
    screen.calls.clear();
    flow->Call(Panel::Draw);
    EXPECT_TRUE(screen.Has("msg よっしゃ、レイズや！\r\n200円 上乗せするで"));
    EXPECT_TRUE(screen.Has("face 1 1 4"));
    EXPECT_EQ(s.Money, 660);
    EXPECT_EQ(s.TableMoney, 680);
    EXPECT_EQ(s.BetMoney, 290);
    EXPECT_EQ(flow->RaiseMoney(), 200);
    EXPECT_EQ(flow->VisiblePanel(), Panel::AnswerRaise);
    EXPECT_EQ(flow->StakeText(Panel::AnswerRaise), "6");
    EXPECT_EQ(screen.calls.back(), "panel 3 RAISEする場合は、上乗せする掛け金を設定してください");
    random.OneOf(2, 1);
    flow->Call(Panel::AnswerRaise);
    EXPECT_EQ(s.Money, 660) << "a lost showdown pays nothing";
    EXPECT_EQ(screen.Said().back(), "よっしゃー！");

    // Opponent 2 without a hand raises one time in five, weakly: m one of 2, the face one of 3.
    Seat(2, 1000);
    StartWith(kNothing, kPairOfAces);
    flow->Bet();
    OpponentKeeps(Raises());
    random.OneOf(2, 2).OneOf(3, 1); // 200 yen, face (1, 2)
    flow->Call(Panel::Draw);
    EXPECT_TRUE(screen.Has("face 2 1 2"));
    EXPECT_EQ(s.Money, 610);
    flow->StakeChanged(Panel::AnswerRaise, "6");
    random.OneOf(2, 2);
    screen.calls.clear();
    flow->PlayerRaise(Panel::AnswerRaise);
    EXPECT_EQ((Calls{screen.calls.begin(), screen.calls.begin() + 4}),
              (Calls{"hidepanels", "money 0 550", "money 1 900", "money 2 350"}));
    EXPECT_EQ(s.Money, 1450);
    EXPECT_EQ(screen.Said().back(), "負けちまったぜ・・・");

    // FAULT: the raise comes back, the rest of the table goes; nothing is counted.
    Seat(2, 1000);
    StartWith(kFlush, kPairOfAces);
    flow->Bet();
    OpponentKeeps(Raises());
    random.OneOf(3, 1).OneOf(5, 4); // strong: 100 yen, face (1, 4)
    flow->Call(Panel::Draw);
    ASSERT_EQ(flow->VisiblePanel(), Panel::AnswerRaise);
    const GameState before = s;
    screen.calls.clear();
    flow->Fold();
    EXPECT_EQ(screen.calls, (Calls{"hidepanels", "card 0 up", "yaku フラッシュ|ワンペア", "money 0 810",
                                   "money 1 0", "money 2 0", "face 2 2 2", "msg じゃあ、俺の勝ちだな",
                                   "wait focus", "hidemsg", "hideyaku", "hidecard 0", "hidecard 1",
                                   "face 2 1 1", "saveload 1", "panel 4 ゲームを始めますか？"}));
    EXPECT_EQ(s.Money, before.Money + 100);
    EXPECT_EQ(s.LastResult, before.LastResult);
    EXPECT_EQ(s.WinCount[3] + s.LostCount[3] + s.DrawCount[3],
              before.WinCount[3] + before.LostCount[3] + before.DrawCount[3]);
    EXPECT_EQ(s.YakuCount[9], before.YakuCount[9]);
    EXPECT_EQ(random.left(), 0u);
}

struct FoldCase {
    int opponent, own, player;
    int draws; // the numbers the raise draws
    const char* line;
    int eye, mouth;
};

// Guards the fold lines: opponent 0 always claims the win; 1 and 2 claim it when the player has no
// hand or the opponent's code is not greater than the player's (equal codes too).
TEST_F(Table, FoldLineByHandCodes) {
    const FoldCase cases[] = {
        {0, 9, 6, 1, "えへへ、勝っちゃった", 2, 2},
        {1, 0, 0, 2, "ほな、オレの勝ちって事やな", 2, 2},
        {1, 9, 6, 2, "CALLされたら負けるとこやったで", 4, 4},
        {2, 6, 9, 2, "じゃあ、俺の勝ちだな", 2, 2},
        {1, 7, 7, 1, "ほな、オレの勝ちって事やな", 2, 2}, // equal codes: the opponent claims it
        {2, 8, 8, 2, "じゃあ、俺の勝ちだな", 2, 2},
        {2, 9, 6, 2, "あぶねー", 4, 4},
        {2, 0, 9, 2, "あぶねー", 4, 4},
        {2, 0, 0, 2, "じゃあ、俺の勝ちだな", 2, 2},
    };
    for (const FoldCase& c : cases) {
        Seat(c.opponent, 500);
        s.HandCode[kOpponentSide] = static_cast<Flag>(c.own);
        s.HandCode[kPlayerSide] = static_cast<Flag>(c.player);
        for (int i = 0; i < c.draws; ++i)
            random.Add(0.4);
        flow->SetRaise();
        screen.calls.clear();
        flow->Fold();
        SCOPED_TRACE(::testing::Message()
                     << "opponent " << c.opponent << " codes " << c.own << "/" << c.player);
        EXPECT_EQ(screen.Said(), std::vector<std::string>{c.line});
        EXPECT_TRUE(screen.Has("face " + std::to_string(c.opponent) + " " + std::to_string(c.eye) + " " +
                               std::to_string(c.mouth)));
        EXPECT_EQ(s.Money, 500);
        EXPECT_EQ(random.left(), 0u);
    }
}

// Guards the "again" lines across games: a fold in between leaves the last showdown's result, and
// the table's load forgets it.
TEST_F(Table, AgainAcrossAFoldAndAfterTheLoad) {
    Seat(1, 1000);
    PlayToSecondBet(kNothing, kPairOfAces);
    random.OneOf(2, 1);
    flow->Call(Panel::SecondBet);
    EXPECT_EQ(screen.Said().back(), "とほほ・・・");

    StartWith(kNothing, kPairOfAces);
    flow->Bet();
    OpponentKeeps(Raises());
    random.OneOf(2, 1).OneOf(3, 2);
    flow->Call(Panel::Draw);
    flow->Fold();
    EXPECT_EQ(screen.Said().back(), "CALLされたら負けるとこやったで");
    EXPECT_EQ(s.LastResult, Outcome::PlayerWon);

    PlayToSecondBet(kNothing, kPairOfAces);
    random.OneOf(2, 1);
    flow->Call(Panel::SecondBet);
    EXPECT_EQ(screen.Said().back(), "あー、何でやぁ～");

    Seat(1, 1000); // a new visit to the table
    PlayToSecondBet(kNothing, kPairOfAces);
    random.OneOf(2, 1);
    flow->Call(Panel::SecondBet);
    EXPECT_EQ(screen.Said().back(), "とほほ・・・");
    EXPECT_EQ(s.WinCount[2], 3u);
    EXPECT_EQ(random.left(), 0u);
}

struct ShortageCase {
    int opponent;
    Amount money;
    bool dealt; // the ante was paid and the cards dealt before the refusal
    const char* line;
    int eye, mouth;
    Amount moneyAfter, tableAfter;
};

// Guards both refusals: the ante the player cannot pay (nothing moves; debt is refused too) and the
// minimum stake the money left cannot meet (the ante is not given back); each leaves the table.
TEST_F(Table, ShortagesLeaveTheTable) {
    const ShortageCase cases[] = {
        {0, 0, false, "まずアンティとして1円・・・って、足りないよぉ！\r\n最初からやりなおしてね", 4, 4, 0,
         0},
        {1, 4, false,
         "アンティは5円や！・・・って、足らへんやんけ！\r\nアンティの低いミルハちゃんと対戦するか、最初からや"
         "るしかないなぁ",
         2, 4, 4, 0},
        {2, 9, false,
         "アンティが足りないな\r\nミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ", 1, 4, 9,
         0},
        {0, -1, false, "まずアンティとして1円・・・って、足りないよぉ！\r\n最初からやりなおしてね", 4, 4, -1,
         0},
        {2, -150, false,
         "アンティが足りないな\r\nミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ", 1, 4, -150,
         0},
        {0, 4, true, "掛け金は少なくとも10円だけど、足りないね・・・\r\n最初からやりなおしてね", 3, 2, 3, 2},
        {1, 6, true,
         "掛け金は最低でも10円やねん、悪いなぁ\r\nアンティの低いミルハちゃんと対戦するか、最初からやるしかな"
         "いなぁ",
         4, 4, 1, 10},
        {2, 10, true,
         "所持金が掛け金の最低額以下だ\r\nミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ", 1,
         4, 0, 20},
    };
    for (const ShortageCase& c : cases) {
        Seat(c.opponent, c.money);
        screen.left = false;
        if (c.dealt)
            StartWith(kNothing, kPairOfAces);
        else
            flow->Start();
        SCOPED_TRACE(::testing::Message() << "opponent " << c.opponent << " money " << c.money);
        const std::string face = "face " + std::to_string(c.opponent) + " " + std::to_string(c.eye) + " " +
                                 std::to_string(c.mouth);
        const std::string rest = "face " + std::to_string(c.opponent) + " 1 3";
        const Calls tail(screen.calls.end() - 6, screen.calls.end());
        EXPECT_EQ(tail, (Calls{face, "msg " + std::string(c.line), "wait", rest, "hidemsg", "leave"}));
        EXPECT_EQ(screen.Has("card 0 down"), c.dealt);
        EXPECT_EQ(s.Money, c.moneyAfter);
        EXPECT_EQ(s.TableMoney, c.tableAfter);
        EXPECT_TRUE(flow->Finished());
        EXPECT_EQ(random.left(), 0u);
        flow = std::make_unique<Controller>(game, screen); // the next visit is a new table
    }
}

// Guards the ante's money and words: 99 yen against opponent 1 pays 5 (94 left, 10 on the table);
// 1000 against opponent 2 pays 100; the Bet panel names the preset stake in yen.
TEST_F(Table, AnteAndThePresetStake) {
    Seat(1, 99);
    StartWith(kNothing, kPairOfAces);
    EXPECT_EQ(screen.Said().at(0), "アンティは5円や！\r\nほな、カード配るで");
    EXPECT_EQ(s.Money, 94);
    EXPECT_EQ(s.TableMoney, 10);
    EXPECT_EQ(screen.calls.back(),
              "panel 0 掛け金を設定してください\r\n10円単位で最低10円を掛ける必要があります");
    EXPECT_EQ(flow->StakeText(Panel::Bet), "1");

    Seat(2, 1000);
    StartWith(kNothing, kPairOfAces);
    EXPECT_EQ(screen.Said().back(), "アンティは100円だ\r\nじゃあ、カードを配るぜ");
    EXPECT_EQ(s.Money, 900);
    EXPECT_EQ(s.TableMoney, 200);
    EXPECT_EQ(flow->StakeText(Panel::Bet), "9");
    EXPECT_FALSE(screen.saveLoad) << "SAVE and LOAD stay off through the game";
}

// Guards the window closed during each kind of wait: the handler stops at once, touching nothing
// more, and every later click is inert.
TEST_F(Table, ClosedDuringAWaitStopsEverything) {
    for (int closeAt = 1; closeAt <= 4; ++closeAt) {
        Seat(0, 1000);
        screen.waits = 0;
        screen.closeAtWait = closeAt;
        StartWith(kFlush, kPairOfAces);
        flow->Bet();
        OpponentKeeps(1); // she raises: a fourth wait
        random.OneOf(3, 1);
        flow->Call(Panel::Draw);
        random.OneOf(2, 1);
        flow->Call(Panel::AnswerRaise);
        SCOPED_TRACE(closeAt);
        ASSERT_EQ(screen.waits, closeAt);
        EXPECT_EQ(screen.calls.back().rfind("wait", 0), 0u) << screen.calls.back();
        EXPECT_TRUE(flow->Finished());
        const std::size_t count = screen.calls.size();
        flow->Start();
        flow->Title();
        flow->CardClick(0);
        flow->ShowNavi(Panel::Ready);
        EXPECT_EQ(screen.calls.size(), count);
        EXPECT_FALSE(screen.left) << "a closed window is not left for the title screen";
        random = testing::ScriptedRandom();
        flow = std::make_unique<Controller>(game, screen);
    }
}

// Guards the card marks: only in the Draw phase, toggled up and down; DRAW and CALL both
// put the row back while the marks stay.
TEST_F(Table, CardMarksAndTheRow) {
    Seat(0, 1000);
    flow->CardClick(2);
    EXPECT_TRUE(screen.calls.empty()) << "no marks in the Ready phase";
    StartWith(kFlush, kPairOfAces);
    flow->CardClick(2);
    EXPECT_EQ(s.CardUp[kPlayerSide][2], 0) << "no marks in the Bet phase";
    flow->Bet();
    flow->CardClick(2);
    flow->CardClick(3);
    EXPECT_TRUE(screen.cardMarked[2]);
    flow->CardClick(3);
    EXPECT_FALSE(screen.cardMarked[3]);
    EXPECT_EQ(s.CardUp[kPlayerSide][3], 0);
    OpponentKeeps(2);
    flow->Call(Panel::Draw);
    EXPECT_FALSE(screen.cardMarked[2]) << "CALL puts a raised card back into the row";
    EXPECT_EQ(s.CardUp[kPlayerSide][2], 1) << "but keeps its mark";
    EXPECT_EQ(s.CardRank[kPlayerSide][2], 4) << "and exchanges nothing";
}

// Guards stake arithmetic: BET and RAISE move the stake and its match, rounding halves to even;
// stakes whose win would pass the largest amount are refused, so that a payout is never cut.
TEST_F(Table, StakeMoneyAndTheEndsOfTheRange) {
    Seat(0, 505);
    StartWith(kNothing, kPairOfAces);
    flow->StakeChanged(Panel::Bet, "4.55"); // 45.5 yen
    screen.calls.clear();
    flow->Bet();
    EXPECT_EQ((Calls{screen.calls.begin() + 1, screen.calls.begin() + 4}),
              (Calls{"money 0 454", "money 1 102", "money 2 46"}));

    Seat(0, 505);
    StartWith(kNothing, kPairOfAces);
    flow->StakeChanged(Panel::Bet, "5");
    flow->Bet();
    EXPECT_EQ(s.Money, 450);
    EXPECT_EQ(s.TableMoney, 110);
    EXPECT_EQ(s.BetMoney, 50);
    OpponentKeeps(2);
    flow->Call(Panel::Draw);
    flow->StakeChanged(Panel::SecondBet, "3");
    random.OneOf(2, 1);
    screen.calls.clear();
    flow->PlayerRaise(Panel::SecondBet);
    EXPECT_EQ((Calls{screen.calls.begin() + 1, screen.calls.begin() + 4}),
              (Calls{"money 0 420", "money 1 170", "money 2 80"}));

    // Near it, the stake stops where a win still fits, and the win is paid to the yen.
    Seat(0, 2000000000);
    StartWith(kNothing, kPairOfAces);
    EXPECT_EQ(s.Money, 1980000000);
    flow->StakeChanged(Panel::Bet, "12748365"); // a win would pass the largest amount by 3 yen
    EXPECT_FALSE(flow->ActionEnabled(Panel::Bet));
    flow->StakeChanged(Panel::Bet, "12748364");
    EXPECT_TRUE(flow->ActionEnabled(Panel::Bet));
    flow->Bet();
    OpponentKeeps(2);
    flow->Call(Panel::Draw);
    random.OneOf(2, 1);
    flow->Call(Panel::SecondBet);
    EXPECT_EQ(s.Money, 2000000000 + 20000000 + 127483640) << "the payout is the whole table";

    // At the top of the range a win could not be paid: the deal is declined and nothing moves.
    Seat(0, std::numeric_limits<Amount>::max());
    flow->Start();
    EXPECT_TRUE(flow->Finished());
    EXPECT_EQ(s.Money, std::numeric_limits<Amount>::max());

    EXPECT_EQ(random.left(), 0u);
}

// Guards a fractional stake rounded more than once, which made money: the player pays p, the stake
// in yen rounded half to even once; the table grows by exactly 2p and the game's stake by p, for BET
// (990 yen after the ante) and for RAISE alike.
TEST_F(Table, FractionalStakeIsPaidOnceAndMatchedExactly) {
    const struct {
        const char* box;
        std::int64_t p;
    } cases[] = {{"0.25", 2}, {"0.05", 0}, {"0.15", 2}, {"0.45", 4}, {"4.55", 46}, {"7", 70}};
    for (const auto& c : cases) {
        for (const Panel panel : {Panel::Bet, Panel::SecondBet}) {
            Seat(0, 1000);
            if (panel == Panel::Bet)
                StartWith(kNothing, kPairOfAces);
            else
                PlayToSecondBet(kNothing, kPairOfAces);
            ASSERT_EQ(s.Money, panel == Panel::Bet ? 990 : 900);
            const std::int64_t money = s.Money, table = s.TableMoney, bet = s.BetMoney;
            flow->StakeChanged(panel, c.box);
            screen.calls.clear();
            if (panel == Panel::Bet) {
                flow->Bet();
            } else {
                random.OneOf(2, 1);
                flow->PlayerRaise(panel);
            }
            EXPECT_EQ(
                (Calls{screen.calls.begin() + 1, screen.calls.begin() + 4}),
                (Calls{"money 0 " + std::to_string(money - c.p), "money 1 " + std::to_string(table + 2 * c.p),
                       "money 2 " + std::to_string(bet + c.p)}))
                << c.box << (panel == Panel::Bet ? " BET" : " RAISE");
        }
    }
    EXPECT_EQ(random.left(), 0u);
}

// Guards the expression hook outliving its table: after a controller is gone the game must hold no
// hook into it, and a table going must not take down the hook of the table that came after it.
TEST(ExpressionHook, LeavesWithItsOwnTable) {
    testing::ScriptedRandom random;
    Game game(random);
    testing::RecordingScreen screen(game.state);
    std::make_unique<Controller>(game, screen).reset();
    EXPECT_FALSE(game.afterExchange) << "a hook into a destroyed table";

    auto older = std::make_unique<Controller>(game, screen);
    const Controller newer(game, screen);
    older.reset();
    ASSERT_TRUE(game.afterExchange) << "the newer table lost its hook";
    game.afterExchange();
    EXPECT_EQ(screen.calls, (Calls{"face 0 3 3"}))
        << "opponent 0's face for no hand, drawn by the newer table";
}

} // namespace
} // namespace varnok

namespace varnok {
namespace {

// Guards whole games end to end with real chance against each opponent: every game ends back in the
// Ready phase with the table cleared, and the money moves by the stakes alone (a win +(ante + stake),
// a loss -(ante + stake), a draw -ante), the opponent's raise included in the stake.
TEST(HeadlessGames, EveryGameEndsAndTheMoneyAddsUp) {
    for (int opponent = 0; opponent < 3; ++opponent) {
        ClockRandom random(1000 + static_cast<std::uint64_t>(opponent));
        Game game(random);
        GameState& s = game.state;
        HeadlessScreen screen(s);
        Controller flow(game, screen);
        s.Opponent = static_cast<Flag>(opponent);
        flow.Load();
        for (int round = 0; round < 3000; ++round) {
            s.Money = 100000; // rich enough never to be refused
            const Amount before = s.Money;
            const Amount ante = Ante(opponent, before);
            const std::uint64_t games =
                s.WinCount[opponent + 1] + s.LostCount[opponent + 1] + s.DrawCount[opponent + 1];
            flow.Start();
            ASSERT_EQ(flow.VisiblePanel(), Panel::Bet);
            flow.Bet();
            for (int slot = 0; slot < kSlots; ++slot)
                if (s.YakuCard[kPlayerSide][slot] == 0)
                    flow.CardClick(slot);
            flow.Draw();
            ASSERT_TRUE(flow.VisiblePanel() == Panel::SecondBet || flow.VisiblePanel() == Panel::AnswerRaise);
            const Amount stake = s.BetMoney;
            flow.Call(*flow.VisiblePanel());
            ASSERT_EQ(flow.VisiblePanel(), Panel::Ready);
            ASSERT_EQ(s.TableMoney, 0);
            ASSERT_EQ(s.BetMoney, 0);
            ASSERT_NE(s.LastResult, Outcome::None);
            const Amount expected = s.LastResult == Outcome::PlayerWon     ? before + ante + stake
                                    : s.LastResult == Outcome::OpponentWon ? before - ante - stake
                                                                           : before - ante;
            ASSERT_EQ(s.Money, expected) << "opponent " << opponent << " round " << round;
            ASSERT_EQ(s.WinCount[opponent + 1] + s.LostCount[opponent + 1] + s.DrawCount[opponent + 1],
                      games + 1);
        }
    }
}

// Guards the table against stakes typed with a fraction of a yen, over whole games with real chance:
// after every step the table holds exactly twice what the player has put in, whatever is typed for
// BET and RAISE and however the game ends.
TEST(HeadlessGames, TypedFractionsKeepTheTableTwiceThePlayersPart) {
    std::mt19937 typist(7);
    // Hundredths of a unit up to twice the first preset stake (9): tenths of a yen, halves among them.
    const auto typeStake = [&](Controller& flow, Panel panel) {
        const int hundredths = std::uniform_int_distribution<int>(0, 1800)(typist);
        flow.StakeChanged(panel, std::to_string(hundredths / 100) + "." +
                                     std::to_string(hundredths % 100 / 10) + std::to_string(hundredths % 10));
    };
    for (int opponent = 0; opponent < 3; ++opponent) {
        ClockRandom random(77 + static_cast<std::uint64_t>(opponent));
        Game game(random);
        GameState& s = game.state;
        testing::TableWatch watch(s);
        Controller flow(game, watch);
        s.Opponent = static_cast<Flag>(opponent);
        flow.Load();
        for (int round = 0; round < 3000; ++round) {
            s.Money = 1000;
            flow.Start();
            ASSERT_EQ(flow.VisiblePanel(), Panel::Bet);
            typeStake(flow, Panel::Bet);
            flow.Bet();
            if (flow.VisiblePanel() == Panel::Bet) { // more than the money: the preset then
                flow.StakeChanged(Panel::Bet, "9");
                flow.Bet();
            }
            flow.Call(Panel::Draw);
            const Panel panel = flow.VisiblePanel().value_or(Panel::Ready);
            ASSERT_TRUE(panel == Panel::SecondBet || panel == Panel::AnswerRaise);
            const int choice = std::uniform_int_distribution<int>(0, 2)(typist);
            if (choice == 0) {
                typeStake(flow, panel);
                flow.PlayerRaise(panel);
            }
            if (choice == 1 && panel == Panel::AnswerRaise)
                flow.Fold();
            flow.Call(panel); // inert once the game has ended
            ASSERT_EQ(flow.VisiblePanel(), Panel::Ready);
        }
        EXPECT_GT(watch.checks, 3000u * 20);
        EXPECT_EQ(watch.faults, 0u) << "opponent " << opponent << ", first at " << watch.firstFault;
    }
}

} // namespace
} // namespace varnok
