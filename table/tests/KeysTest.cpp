// The table played with keys, and the clicks a double-click must not make.
#include "TableScreen.h"

#include "table/TableKeys.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace varnok {
namespace {

struct TableKeys : TableScreen {
    // A key pressed where the focus is, as the window would deliver it.
    void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QApplication::sendEvent(target, &press);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { Key(form.get(), key, modifiers); }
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
        returnOnlyClosed = !Visible("lbl_Msg(0)") && game.state.MsgClosed == -1;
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
        SecondPress(form.get(), kBareTable);
        SecondPress(Find("lbl_Msg(0)"), QPoint(10, 10));
        lineStayed = Visible("lbl_Msg(0)") && game.state.MsgClosed == 0;
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, kBareTable);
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

// Guards the help and the README leaving out a key of the table.
TEST(KeyMap, HelpAndReadmeNameEveryKey) {
    for (const QString& path :
         {DatFolder() + QStringLiteral("/vk.hlp"), QStringLiteral(VARNOK_SOURCE_DIR "/README.md")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const KeyBinding& binding : kTableKeys)
            EXPECT_TRUE(text.contains(QLatin1String(binding.label)))
                << path.toStdString() << ": " << binding.label;
        EXPECT_TRUE(text.contains(QLatin1String(kHistoryKey.label))) << path.toStdString();
        for (const char* other : {"F1", "Tab", "Esc"})
            EXPECT_TRUE(text.contains(QLatin1String(other))) << path.toStdString() << ": " << other;
    }
}

} // namespace
} // namespace varnok
