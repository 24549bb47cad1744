// HINT at the table: offered only with a game panel, shown on the worker's answer, taken away by a
// second press or a new phase, and never a step of the game itself.
#include "TableScreen.h"

#include "table/CoachTexts.h"
#include "table/TableCoach.h"

#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>

#include <cstring>
#include <vector>

namespace varnok {
namespace {

struct CoachHint : TableScreen {
    void Key(QWidget* target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, {}, QString());
        QApplication::sendEvent(target, &press);
    }
    // HINT by its key, and the whole advice once the worker has it (past a first answer).
    QString AskAndWait(QWidget* where) {
        QSignalSpy shown(&window->coach(), &TableCoach::adviceShown);
        Key(where, Qt::Key_H);
        EXPECT_TRUE(Visible("lbl_Coach"));
        // At once when worked out already.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return shown.count() > 0 && !window->coach().ShowingFirstAnswer(); }, 20000));
        return Text("lbl_Coach");
    }
    unsigned MarksOnCards() {
        unsigned marks = 0;
        for (int k = 0; k < kSlots; ++k)
            marks |= static_cast<unsigned>(Visible(QStringLiteral("lbl_CoachMark(%1)").arg(k).toUtf8())) << k;
        return marks;
    }
    QPushButton* Hint() { return Find<QPushButton>("cmd_Hint"); }
};

// Guards HINT offered outside a game panel, advice that outlives its phase, and the draw's marks
// touching the player's own.
TEST_F(CoachHint, AdviceInEveryPhaseAndGoneWithIt) {
    EXPECT_TRUE(Hint()->isVisible());
    EXPECT_FALSE(Hint()->isEnabled()) << "nothing to advise in the Ready phase";
    EXPECT_EQ(Hint()->geometry(), QRect(136, 408, 105, 33));
    EXPECT_EQ(Hint()->accessibleName(), QStringLiteral("HINT 助言を見る"));
    Key(window.get(), Qt::Key_H);
    EXPECT_FALSE(Visible("lbl_Coach"));

    Click("cmd_Start(0)");
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    ASSERT_TRUE(Hint()->isEnabled());
    // Asked while typing a stake: H is no digit of the stake.
    QLineEdit* box = Find<QLineEdit>("txt_Bet(0)");
    const QString before = box->text();
    EXPECT_TRUE(AskAndWait(box).contains(QStringLiteral("勝つ見込み")));
    EXPECT_EQ(box->text(), before);
    Key(window.get(), Qt::Key_H); // the second press takes it away
    EXPECT_FALSE(Visible("lbl_Coach"));
    AskAndWait(window.get());
    Click("cmd_Bet(0)"); // a new phase takes it away too
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    EXPECT_FALSE(Visible("lbl_Coach"));

    Click("img_Card2(0)");
    const QString draw = AskAndWait(window.get());
    EXPECT_TRUE(draw.contains(QStringLiteral("おすすめ")) && draw.contains(QStringLiteral("いまの選択")));
    const unsigned advised = MarksOnCards();
    EXPECT_EQ(game.state.CardUp[kPlayerSide][0], 1) << "the player's own mark stays";
    for (int k = 1; k < kSlots; ++k)
        EXPECT_EQ(game.state.CardUp[kPlayerSide][k], 0);
    Click("img_Card2(0)"); // unmarked: the figures of the current marking follow
    EXPECT_EQ(MarksOnCards(), advised);
    EXPECT_NE(Text("lbl_Coach"), draw);
    Click("cmd_Call(1)");
    ASSERT_TRUE(Visible("frm_Navi(2)") || Visible("frm_Navi(3)"));
    EXPECT_FALSE(Visible("lbl_Coach"));
    EXPECT_EQ(MarksOnCards(), 0u);

    const Panel panel = window->flow().VisiblePanel().value_or(Panel::Ready);
    const QString later = AskAndWait(window.get());
    EXPECT_TRUE(later.contains(QStringLiteral("CALL ")));
    QLineEdit* raise = Find<QLineEdit>(QStringLiteral("txt_Bet(%1)").arg(Index(panel)).toUtf8());
    raise->setText(QStringLiteral("3"));
    EXPECT_TRUE(Text("lbl_Coach").contains(QStringLiteral("RAISE 30円"))) << Text("lbl_Coach").toStdString();
    Click(panel == Panel::SecondBet ? "cmd_Call(2)" : "cmd_Call(3)");
    EXPECT_TRUE(Visible("frm_Navi(4)"));
    EXPECT_FALSE(Hint()->isEnabled());
}

// Guards the coach drawing from the game's generator: the same seed plays the same game whether
// HINT was pressed at every panel or never.
TEST(CoachHintReplay, SameGameWithAndWithoutHint) {
    GameState ends[2];
    double next[2] = {};
    for (const bool ask : {false, true}) {
        ClockRandom random(4242);
        Game game(random);
        game.state.Money = 1000;
        TableWindow window(game, DatFolder());
        window.show();
        window.flow().Load();
        QTimer dismisser;
        QObject::connect(&dismisser, &QTimer::timeout, [&] {
            if (window.findChild<QWidget*>(QStringLiteral("lbl_Msg(0)"))->isVisible())
                QTest::mouseClick(&window, Qt::LeftButton, {}, kBareTable);
        });
        dismisser.start(5);
        auto press = [&](const char* name) {
            if (ask) {
                QSignalSpy shown(&window.coach(), &TableCoach::adviceShown);
                window.coach().Ask();
                EXPECT_TRUE(shown.wait(20000));
            }
            QTest::mouseClick(window.findChild<QWidget*>(QString::fromUtf8(name)), Qt::LeftButton);
        };
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("cmd_Start(0)")), Qt::LeftButton);
            press("cmd_Bet(0)");
            QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("img_Card2(2)")), Qt::LeftButton);
            press("cmd_Draw(1)");
            press(window.flow().VisiblePanel() == Panel::SecondBet ? "cmd_Call(2)" : "cmd_Call(3)");
        }
        ends[ask] = game.state;
        next[ask] = random.Next(); // the generator stands at the same number
    }
    EXPECT_EQ(next[0], next[1]);
    EXPECT_EQ(ends[0].Money, ends[1].Money);
    EXPECT_EQ(0, std::memcmp(ends[0].CardRank, ends[1].CardRank, sizeof ends[0].CardRank));
    EXPECT_EQ(0, std::memcmp(ends[0].CardSuit, ends[1].CardSuit, sizeof ends[0].CardSuit));
}

} // namespace
} // namespace varnok

namespace varnok {
namespace {

// Guards the look back: it names a better exchange after a showdown in which the player's cost five
// points of chance, and never follows a game in which the player asked and took the advice.
TEST_F(CoachHint, LookingBackOnlyWhenTheExchangeCostChance) {
    int lookedBack = 0;
    for (int g = 0; g < 12 && lookedBack == 0; ++g) {
        Click("cmd_Start(0)");
        ASSERT_TRUE(Visible("frm_Navi(0)"));
        Click("cmd_Bet(0)");
        for (int k = 0; k < kSlots; ++k) // all five away: seldom the best
            Click(QStringLiteral("img_Card2(%1)").arg(k).toUtf8());
        Click("cmd_Draw(1)");
        const std::optional<Panel> panel = window->flow().VisiblePanel();
        QSignalSpy decided(&window->coach(), &TableCoach::lookBackDecided);
        Click(panel == Panel::SecondBet ? "cmd_Call(2)" : "cmd_Call(3)");
        ASSERT_TRUE(Visible("frm_Navi(4)"));
        ASSERT_TRUE(decided.count() == 1 || decided.wait(20000)); // the draw's advice may come later
        EXPECT_EQ(decided.count(), 1);
        EXPECT_EQ(decided.front().front().toBool(), Visible("lbl_Coach"));
        if (Visible("lbl_Coach")) {
            EXPECT_TRUE(Text("lbl_Coach").startsWith(QStringLiteral("振り返り")));
            ++lookedBack;
        }
    }
    EXPECT_EQ(lookedBack, 1);

    for (int g = 0; g < 3; ++g) {
        Click("cmd_Start(0)");
        EXPECT_FALSE(Visible("lbl_Coach")) << "a new deal takes the look back away";
        Click("cmd_Bet(0)");
        AskAndWait(window.get());
        const unsigned advised = MarksOnCards();
        for (int k = 0; k < kSlots; ++k)
            if ((advised >> k) & 1)
                Click(QStringLiteral("img_Card2(%1)").arg(k).toUtf8());
        Click(advised ? "cmd_Draw(1)" : "cmd_Call(1)");
        const std::optional<Panel> panel = window->flow().VisiblePanel();
        QSignalSpy decided(&window->coach(), &TableCoach::lookBackDecided);
        Click(panel == Panel::SecondBet ? "cmd_Call(2)" : "cmd_Call(3)");
        ASSERT_EQ(decided.count(), 1) << "the advice of the draw was known when it was asked";
        EXPECT_FALSE(decided.front().front().toBool()) << "the advice was taken";
        EXPECT_FALSE(Visible("lbl_Coach"));
    }
}

} // namespace
} // namespace varnok

namespace varnok {
namespace {

// Guards RAISE figures that only typing updated: the table writes the stake box itself for "+", "-"
// and the arrow keys, and each of those changes the band as typing does.
TEST_F(CoachHint, RaiseFiguresFollowEveryChangeOfTheStakeBox) {
    Click("cmd_Start(0)");
    Click("cmd_Bet(0)");
    Click("cmd_Call(1)");
    const Panel panel = window->flow().VisiblePanel().value_or(Panel::Ready);
    ASSERT_TRUE(panel == Panel::SecondBet || panel == Panel::AnswerRaise);
    const int i = Index(panel);
    QLineEdit* box = Find<QLineEdit>(QStringLiteral("txt_Bet(%1)").arg(i).toUtf8());
    AskAndWait(window.get());
    auto raiseShown = [&] {
        const QString raise = QStringLiteral("RAISE %1円").arg(box->text().toInt() * 10);
        return Text("lbl_Coach").contains(raise);
    };
    const QByteArray plus = QStringLiteral("Command6(%1)").arg(i).toUtf8();
    const QByteArray minus = QStringLiteral("Command5(%1)").arg(i).toUtf8();
    for (int step = 0; step < 3; ++step) {
        Click(plus);
        EXPECT_TRUE(raiseShown()) << "after + the box holds " << box->text().toStdString() << ": "
                                  << Text("lbl_Coach").toStdString();
    }
    Click(minus);
    EXPECT_TRUE(raiseShown()) << "after -: " << Text("lbl_Coach").toStdString();
    box->setFocus();
    Key(box, Qt::Key_Up);
    EXPECT_TRUE(raiseShown()) << "after the up arrow: " << Text("lbl_Coach").toStdString();
    Key(box, Qt::Key_Down);
    Key(box, Qt::Key_Down);
    EXPECT_TRUE(raiseShown()) << "after the down arrow: " << Text("lbl_Coach").toStdString();
}

// Guards the look back judging the player's marks rather than the exchange made: CALL at the draw
// keeps all five cards however many are marked; nor the cards that differ after DRAW, as a discarded
// card may come back into its own slot.
TEST_F(CoachHint, LookBackJudgesTheExchangeMade) {
    Click("cmd_Start(0)");
    Click("cmd_Bet(0)");
    for (int k = 0; k < kSlots; ++k)
        Click(QStringLiteral("img_Card2(%1)").arg(k).toUtf8());
    Click("cmd_Call(1)"); // all five marked, none exchanged
    const std::optional<Panel> panel = window->flow().VisiblePanel();
    QSignalSpy decided(&window->coach(), &TableCoach::lookBackDecided);
    Click(panel == Panel::SecondBet ? "cmd_Call(2)" : "cmd_Call(3)");
    ASSERT_TRUE(decided.count() == 1 || decided.wait(20000));
    EXPECT_EQ(decided.front().at(1).toUInt(), 0u) << "the exchange judged is the one made: none";

    Click("cmd_Start(0)");
    Click("cmd_Bet(0)");
    Click("img_Card2(1)");
    Click("img_Card2(3)");
    Click("cmd_Draw(1)");
    const std::optional<Panel> next = window->flow().VisiblePanel();
    QSignalSpy again(&window->coach(), &TableCoach::lookBackDecided);
    Click(next == Panel::SecondBet ? "cmd_Call(2)" : "cmd_Call(3)");
    ASSERT_TRUE(again.count() == 1 || again.wait(20000));
    EXPECT_EQ(again.front().at(1).toUInt(), 0b01010u);

    // All five exchanged, in deals until a discarded card comes back into its own slot: still five.
    bool cameBack = false;
    for (int deal = 0; deal < 40 && !cameBack; ++deal) {
        Click("cmd_Start(0)");
        Click("cmd_Bet(0)");
        const GameState before = game.state;
        for (int k = 0; k < kSlots; ++k)
            Click(QStringLiteral("img_Card2(%1)").arg(k).toUtf8());
        Click("cmd_Draw(1)");
        for (int k = 0; k < kSlots; ++k)
            cameBack |= before.CardRank[kPlayerSide][k] == game.state.CardRank[kPlayerSide][k] &&
                        before.CardSuit[kPlayerSide][k] == game.state.CardSuit[kPlayerSide][k];
        const std::optional<Panel> last = window->flow().VisiblePanel();
        QSignalSpy judged(&window->coach(), &TableCoach::lookBackDecided);
        Click(last == Panel::SecondBet ? "cmd_Call(2)" : "cmd_Call(3)");
        if (cameBack) {
            ASSERT_TRUE(judged.count() == 1 || judged.wait(20000));
            EXPECT_EQ(judged.front().at(1).toUInt(), 0b11111u);
        }
    }
    EXPECT_TRUE(cameBack) << "no deal brought a discarded card back";
}

// Guards the wait at HINT once the player has asked in this run: each panel's advice is worked out as
// the panel opens, so the key shows it at once, and a panel's work does not outlive it.
TEST_F(CoachHint, OnceAskedTheAdviceIsWorkedOutAsEachPanelOpens) {
    Click("cmd_Start(0)");
    AskAndWait(window.get()); // asked once in this run
    Key(window.get(), Qt::Key_H);
    QSignalSpy ready(&window->coach(), &TableCoach::adviceReady);
    Click("cmd_Bet(0)");
    Click("cmd_Call(1)"); // the draw's work is cancelled as its panel closes
    ASSERT_TRUE(ready.count() > 0 || ready.wait(20000)) << "the later panel's advice is worked out unasked";
    EXPECT_FALSE(Visible("lbl_Coach")) << "worked out, not shown";
    QSignalSpy shown(&window->coach(), &TableCoach::adviceShown);
    Key(window.get(), Qt::Key_H);
    EXPECT_EQ(shown.count(), 1) << "shown within the key's own handling";
    EXPECT_TRUE(Text("lbl_Coach").contains(QStringLiteral("CALL ")));
}

// Guards a first answer left on screen, or one that comes after the whole answer and replaces it: asked
// the moment a panel opens, whatever comes first (a first answer from a share of the deals, grey and
// described as rough, or the whole one) ends in the whole one, black and described as advice.
TEST_F(CoachHint, FirstAnswerGivesWayToTheWholeOne) {
    struct Shown {
        bool first;
        QString description;
        QColor colour;
    };
    std::vector<Shown> shown;
    auto* label = Find<QLabel>("lbl_Coach");
    QObject::connect(&window->coach(), &TableCoach::adviceShown, [&] {
        shown.push_back({window->coach().ShowingFirstAnswer(), label->accessibleDescription(),
                         label->palette().color(QPalette::WindowText)});
    });
    for (const char* next : {"cmd_Start(0)", "cmd_Bet(0)"}) {
        shown.clear();
        Click(next);
        Key(window.get(), Qt::Key_H);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty() && !shown.back().first; }, 20000)) << next;
        QTest::qWait(100); // nothing comes after the whole answer
        ASSERT_FALSE(shown.back().first) << next;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool last = i + 1 == shown.size();
            EXPECT_EQ(shown[i].first, !last) << next;
            EXPECT_EQ(shown[i].description,
                      last ? QStringLiteral("助言") : QStringLiteral("助言（概算、計算中）"));
            EXPECT_EQ(shown[i].colour == QColor(Qt::black), last) << next;
        }
        EXPECT_EQ(label->accessibleDescription(), QStringLiteral("助言"));
        Key(window.get(), Qt::Key_H); // away
    }
}

// Guards equal yen joined by a sign that says one is more: choices worth the same whole yen are said
// to be equal, and the order still runs from the most yen.
TEST(CoachTexts, EqualYenAreSaidEqual) {
    coach::Advice advice;
    advice.phase = coach::Phase::AnswerRaise;
    advice.call = {0.4, 0.2, -89.2, 1000, 0.4, 0.2};
    advice.lose = 0.4; // a raise gains as much as it risks: worth the call's yen whatever its size
    advice.canFold = true;
    advice.fold = -120;
    const QString text = LaterAdviceText(advice, 800, true);
    EXPECT_TRUE(text.contains(QStringLiteral("CALL -89円 ＝ RAISE 800円は -89円 ＞ FAULT -120円")))
        << text.toStdString();
    advice.fold = -89.4;
    EXPECT_FALSE(LaterAdviceText(advice, 800, true).contains(QStringLiteral("＞")));
}

} // namespace
} // namespace varnok
