// The table played with keys, and the clicks a double-click must not make.
#include "TableScreen.h"

#include "table/TableKeys.h"
#include "tests/support/FocusRing.h"
#include "tests/support/HeldKey.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <functional>

namespace varnok {
namespace {

struct TableKeys : TableScreen {
    // A key pressed where the focus is, as the window would deliver it.
    void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QApplication::sendEvent(target, &press);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { Key(window.get(), key, modifiers); }
    QLineEdit* Box(int panel) { return Find<QLineEdit>(QStringLiteral("txt_Bet(%1)").arg(panel).toUtf8()); }
};

// Guards a whole game played with keys alone: letters press the buttons on show, Return closes each
// line, 1 to 5 mark cards, and in the stake box the arrows step and Return bets.
TEST_F(TableKeys, WholeGameWithKeys) {
    dismisser.stop();
    // Return closes each line the moment it shows, whatever has the focus.
    QTimer returner;
    QObject::connect(&returner, &QTimer::timeout, [&] {
        if (Visible("lbl_Msg(0)"))
            Key(Find("Command4"), Qt::Key_Return);
    });
    returner.start(5);
    Key(Qt::Key_S);
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    EXPECT_EQ(Box(0)->text(), "9");
    Key(Box(0), Qt::Key_Up);
    Key(Box(0), Qt::Key_Up);
    Key(Box(0), Qt::Key_Down);
    EXPECT_EQ(Box(0)->text(), "10");
    Key(Box(0), Qt::Key_S); // a bound letter is never typed into the box
    Key(Box(0), Qt::Key_Return);
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    EXPECT_EQ(Text("txt_Money_Bet"), "100");

    Key(Qt::Key_2);
    Key(Qt::Key_5);
    Key(Qt::Key_5);
    EXPECT_EQ(game.state.CardUp[kPlayerSide][1], 1);
    EXPECT_EQ(game.state.CardUp[kPlayerSide][4], 0);
    EXPECT_EQ(Find("img_Card2(1)")->y(), 336);
    Key(Qt::Key_D);
    ASSERT_TRUE(Visible("frm_Navi(2)") || Visible("frm_Navi(3)"));
    Key(Qt::Key_C);
    EXPECT_TRUE(Visible("frm_Navi(4)"));
    EXPECT_EQ(Text("txt_Money_Ba"), "0");
}

// Guards BET left disabled with no reason given when a Japanese input method commits full-width
// digits into the stake box: they are the plain digits.
TEST_F(TableKeys, FullWidthStakeFromAnInputMethodBets) {
    dismisser.stop();
    QTimer returner;
    QObject::connect(&returner, &QTimer::timeout, [&] {
        if (Visible("lbl_Msg(0)"))
            Key(Find("Command4"), Qt::Key_Return);
    });
    returner.start(5);
    Key(Qt::Key_S);
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    Box(0)->setFocus();
    Box(0)->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u3000１２"));
    QApplication::sendEvent(Box(0), &commit);
    EXPECT_EQ(Box(0)->text(), QStringLiteral("\u3000１２"));
    EXPECT_TRUE(Find<QPushButton>("cmd_Bet(0)")->isEnabled());
    Key(Box(0), Qt::Key_Return);
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    EXPECT_EQ(Text("txt_Money_Bet"), "120");
}

// Guards keys acting where they must not: on a hidden or disabled button, a held key repeating, a
// digit outside the Draw phase, Return pressing a button while a line is shown.
TEST_F(TableKeys, KeysActOnlyOnWhatIsOffered) {
    dismisser.stop();
    Key(Qt::Key_B); // BET is hidden in the Ready phase
    Key(Qt::Key_C);
    Key(Qt::Key_1);
    EXPECT_TRUE(Visible("frm_Navi(4)"));
    EXPECT_EQ(game.state.CardUp[kPlayerSide][0], 0);

    bool returnOnlyClosed = false;
    QTimer::singleShot(20, [&] {
        Key(Find("Command1"), Qt::Key_S, {}, true); // held: nothing
        Key(Find("cmd_Start(0)"), Qt::Key_Space);   // on a hidden button: only closes the line
        returnOnlyClosed = !Visible("lbl_Msg(0)") && window->BalloonClosed();
    });
    Key(Qt::Key_S);
    EXPECT_TRUE(returnOnlyClosed);
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    Box(0)->setText(QStringLiteral("100000")); // more than the money: BET disabled
    Key(Box(0), Qt::Key_Return);
    Key(Qt::Key_B);
    Key(Qt::Key_S, Qt::ControlModifier); // SAVE is disabled during a game
    EXPECT_TRUE(Visible("frm_Navi(0)"));
    Key(Box(0), Qt::Key_B, {}, true);
    Key(Box(0), Qt::Key_Down, {}, true);
    EXPECT_TRUE(Visible("frm_Navi(0)"));
    EXPECT_EQ(Box(0)->text(), "100000");
    EXPECT_FALSE(Box(0)->testAttribute(Qt::WA_InputMethodEnabled)) << "an input method would take the keys";
}

// Guards a held key acting more than once, its repeats marked by Qt or (as most come on X11) not:
// each key by the phase it is held in. Return, Space, letters and digits act once; ↑/↓ in the stake
// box step on, but never into a phase they were not pressed in.
TEST_F(TableKeys, HeldKeyActsOnce) {
    struct After {
        bool line;                  // a line is on show
        std::optional<Panel> panel; // the panel on show, if any
        QString stake;              // the Bet panel's stake box
        Amount bet;                 // the stake on the table
        int firstCardUp;            // the first card pushed up
    };
    struct Case {
        const char* name;
        int phase;         // where the hold starts: 4 Ready, 0 Bet, 1 Draw
        const char* focus; // given the focus first, or nullptr
        bool fromLine;     // held from the ante line (S pressed) into what follows it
        int key;
        After after;
        bool closeLineMidway = false; // a click closes the line while the key is held
    };
    const Case cases[] = {
        {"Space on START", 4, "cmd_Start(0)", false, Qt::Key_Space, {true, std::nullopt, "", 0, 0}},
        {"S in Ready", 4, nullptr, false, Qt::Key_S, {true, std::nullopt, "", 0, 0}},
        {"Return from a line", 4, nullptr, true, Qt::Key_Return, {false, Panel::Bet, "9", 0, 0}},
        {"Space from a line", 4, nullptr, true, Qt::Key_Space, {false, Panel::Bet, "9", 0, 0}},
        {"Return in the stake box", 0, "txt_Bet(0)", false, Qt::Key_Return, {false, Panel::Draw, "9", 90, 0}},
        {"1 in Draw", 1, nullptr, false, Qt::Key_1, {false, Panel::Draw, "9", 90, 1}},
        {"Up in the stake box", 0, "txt_Bet(0)", false, Qt::Key_Up, {false, Panel::Bet, "15", 0, 0}},
        {"Up from a line", 4, nullptr, true, Qt::Key_Up, {false, Panel::Bet, "9", 0, 0}, true},
    };
    for (const bool marked : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (marked ? ", repeats marked" : ", repeats unmarked"));
            window = std::make_unique<TableWindow>(game, DatFolder());
            game.state.Money = 1000;
            window->show();
            window->flow().Load();
            dismisser.start();
            if (c.phase != 4)
                Click("cmd_Start(0)");
            if (c.phase == 1)
                Click("cmd_Bet(0)");
            dismisser.stop();
            ASSERT_TRUE(Visible(c.phase == 1 ? "frm_Navi(1)" : c.phase == 0 ? "frm_Navi(0)" : "frm_Navi(4)"));
            if (c.focus)
                Find(c.focus)->setFocus();
            After seen{};
            bool finished = false;
            testing::Hold hold{c.key, 5, marked};
            if (c.closeLineMidway)
                hold.during = [this](int k) {
                    if (k == 1)
                        QTest::mouseClick(window.get(), Qt::LeftButton, {}, kBareTable);
                };
            testing::StartHold(
                hold, [this] { return testing::KeyTarget(window.get()); },
                [&] {
                    seen = {Visible("lbl_Msg(0)"), window->flow().VisiblePanel(), Box(0)->text(),
                            game.state.BetMoney, game.state.CardUp[kPlayerSide][0]};
                    finished = true;
                    dismisser.start(); // whatever is still waiting goes on
                });
            if (c.fromLine)
                Key(Qt::Key_S);
            ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
            EXPECT_EQ(seen.line, c.after.line);
            EXPECT_EQ(seen.panel, c.after.panel);
            EXPECT_EQ(seen.stake.toStdString(), c.after.stake.toStdString());
            EXPECT_EQ(seen.bet, c.after.bet);
            EXPECT_EQ(seen.firstCardUp, c.after.firstCardUp);
            QTest::qWait(20);
        }
    }
}

// Guards the focus hidden with the control that had it: it went on to DATA, which Space then
// pressed, and a screen reader said "DATA" as the line came. Each phase in turn, played with the keys
// on whatever has the focus; a control the player chose keeps it.
TEST_F(TableKeys, FocusFollowsThePhases) {
    dismisser.stop();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QStringList duringLines; // where the focus was while each line was shown
    QTimer lines;
    QObject::connect(&lines, &QTimer::timeout, [&] {
        if (Visible("lbl_Msg(0)")) {
            duringLines << QApplication::focusWidget()->objectName();
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, kBareTable);
        }
    });
    lines.start(5);
    const auto focus = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    const auto press = [](int key) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    };
    EXPECT_EQ(focus(), "cmd_Start(0)") << "as the table opens";
    press(Qt::Key_Space); // START
    EXPECT_EQ(duringLines, QStringList{"form_Main"});
    EXPECT_EQ(focus(), "txt_Bet(0)") << "Bet";
    press(Qt::Key_Return); // BET
    EXPECT_EQ(focus(), "cmd_Draw(1)") << "Draw";
    duringLines.clear();
    press(Qt::Key_Space); // DRAW
    EXPECT_FALSE(duringLines.isEmpty());
    EXPECT_EQ(duringLines.filter(QStringLiteral("form_Main")), duringLines);
    ASSERT_TRUE(focus() == "cmd_Call(2)" || focus() == "cmd_Call(3)") << "Second bet or Answer raise";
    duringLines.clear();
    press(Qt::Key_Space); // CALL
    EXPECT_EQ(duringLines.filter(QStringLiteral("form_Main")), duringLines);
    EXPECT_EQ(focus(), "cmd_Start(0)") << "Ready again";

    press(Qt::Key_S);
    EXPECT_EQ(focus(), "txt_Bet(0)") << "the table took the focus for the line";
    Find("Command3")->setFocus(); // the player moved to HELP: that choice stays
    press(Qt::Key_B);
    EXPECT_EQ(focus(), "Command3");
    EXPECT_TRUE(Visible("frm_Navi(1)"));
}

// Guards a focus nobody can see: every control that can take it, in each phase, shows a ring at
// least 2 pixels thick at 3:1 against itself without the focus; so does the table itself, round the
// middle panel, while it holds the focus.
TEST_F(TableKeys, FocusShowsOnEveryControl) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto checkPanel = [&](int panel) {
        std::vector<QWidget*> controls;
        for (QWidget* w : Find(QStringLiteral("frm_Navi(%1)").arg(panel).toUtf8())->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible())
                controls.push_back(w);
        for (QWidget* w : Find("Frame1")->findChildren<QPushButton*>())
            if (w->isEnabled())
                controls.push_back(w);
        EXPECT_GE(controls.size(), 5u);
        for (QWidget* w : controls) {
            // The stake box's ring frames the whole amount, the fixed "0" after its tens with it.
            QWidget* framed = w->objectName().startsWith(QLatin1String("txt_Bet"))
                                  ? Find(QStringLiteral("Label4(%1)").arg(panel).toUtf8())
                                  : nullptr;
            EXPECT_GE(testing::FocusRingWidth(w, window.get(), 0, framed), 2)
                << w->objectName().toStdString();
        }
    };
    checkPanel(4);
    Click("cmd_Start(0)");
    checkPanel(0);
    Click("cmd_Bet(0)");
    checkPanel(1);

    QWidget* draw = Find("cmd_Draw(1)");
    draw->setFocus();
    const QImage without = window->grab().toImage();
    window->setFocus();
    const QImage with = window->grab().toImage();
    const QRect around = Find("shp_Navi")->geometry().adjusted(-4, -4, 4, 4);
    EXPECT_GE(testing::RingWidth(without, with, around), 2) << "the table's own focus";
}

// What the window hands a widget for the second press of a double-click and its release.
void SecondPress(QWidget* widget, const QPoint& at) {
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(widget, &event);
    }
}

// Guards the second press of a double-click acting as a click: a card toggled back, a line that came
// up between the two presses closed unread.
TEST_F(TableKeys, SecondPressOfADoubleClickIsNoClick) {
    dismisser.stop();
    bool lineStayed = false;
    QTimer::singleShot(20, [&] {
        SecondPress(window.get(), kBareTable);
        SecondPress(Find("lbl_Msg(0)"), QPoint(10, 10));
        lineStayed = Visible("lbl_Msg(0)") && !window->BalloonClosed();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, kBareTable);
    });
    Click("cmd_Start(0)");
    EXPECT_TRUE(lineStayed);
    Click("cmd_Bet(0)");
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    QWidget* card = Find("img_Card2(3)");
    QTest::mouseClick(card, Qt::LeftButton);
    SecondPress(card, QPoint(10, 10));
    EXPECT_EQ(game.state.CardUp[kPlayerSide][3], 1) << "marked once, not marked and unmarked";
    EXPECT_EQ(card->y(), 336);
}

} // namespace
} // namespace varnok
