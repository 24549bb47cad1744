// The table at every zoom step, in both languages: every control at its 1x rectangle times the zoom,
// a press at its centre reaching it through the window system's own routing, and a screen reader
// told the rectangle it is drawn in. A whole game by the mouse at 1.5x, and by keys after a zoom key;
// resizing the window while a line waits changes nothing in the game.
#include "TableScreen.h"

#include "i18n/Language.h"
#include "tests/support/PressCatcher.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace varnok {
namespace {

struct ZoomedTable : TableScreen {
    void TearDown() override {
        TableScreen::TearDown();
        Zoom::Instance().Set(1.0);
        UseLanguage(Language::Japanese);
    }
    // Where a point of the 1x layout is in the window now.
    QPoint At(QPoint base) const {
        const double z = ScaleOf(window.get());
        const QSize size = window->size();
        const QPoint offset((size.width() - ZoomedLength(770, z)) / 2,
                            (size.height() - ZoomedLength(493, z)) / 2);
        return QPoint(ZoomedLength(base.x(), z), ZoomedLength(base.y(), z)) + offset;
    }
    void ClickAt(QPoint base) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, At(base)); }
};

// The controls a player can press, on show now.
QList<QWidget*> Pressable(QWidget& window) {
    QList<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               w->objectName().startsWith(QLatin1String("img_Card2"))))
            found << w;
    return found;
}

// Guards a control drawn in one place and pressed or read in another at some zoom: every pressable
// control of every panel, at every step and in both languages, is its 1x rectangle times the step,
// takes a press at its centre, and is where the screen reader is told it is.
TEST_F(ZoomedTable, EveryControlAtEveryStepWhereItIsDrawn) {
    dismisser.stop();
    for (int k = 0; k < kSlots; ++k) {
        game.state.CardRank[kPlayerSide][k] = static_cast<Flag>(k + 1);
        game.state.CardSuit[kPlayerSide][k] = 1;
    }
    window->ShowCard(Side::Player, false);
    std::map<QString, QRect> base;
    for (QWidget* w : window->findChildren<QWidget*>())
        base[w->objectName()] = w->geometry();
    testing::PressCatcher catcher;
    for (const Language language : {Language::Japanese, Language::English}) {
        ASSERT_TRUE(UseLanguage(language));
        QCoreApplication::sendPostedEvents();
        for (const double step : kZoomSteps) {
            Zoom::Instance().Set(step);
            QCoreApplication::processEvents();
            ASSERT_EQ(window->size(), QSize(ZoomedLength(770, step), ZoomedLength(493, step)));
            for (int i = 0; i < 5; ++i) {
                window->HidePanels();
                window->ShowPanel(kPanels[i], Line{LineId::Hint, 0, static_cast<Flag>(i), false, 10});
                qApp->installEventFilter(&catcher);
                for (QWidget* w : Pressable(*window)) {
                    const std::string name = w->objectName().toStdString() + " at " + std::to_string(step);
                    const QRect was = base[w->objectName()];
                    EXPECT_EQ(w->size(),
                              QSize(ZoomedLength(was.x() + was.width(), step) - ZoomedLength(was.x(), step),
                                    ZoomedLength(was.y() + was.height(), step) - ZoomedLength(was.y(), step)))
                        << name;
                    const QPoint centre = w->mapTo(window.get(), w->rect().center());
                    catcher.reached = nullptr;
                    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, centre);
                    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, centre);
                    EXPECT_EQ(catcher.reached, w)
                        << name << " reached "
                        << (catcher.reached ? catcher.reached->objectName().toStdString() : "");
                    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
                    ASSERT_NE(read, nullptr) << name;
                    EXPECT_EQ(read->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size())) << name;
                }
                qApp->removeEventFilter(&catcher);
            }
        }
    }
}

// Guards a game that cannot be played at a zoom: START, BET, a card marked and DRAW, CALL, all by
// the mouse at 1.5x; the cards move by the step's share of their 16 pixels.
TEST_F(ZoomedTable, WholeGameByTheMouseAtOneAndAHalf) {
    dismisser.stop();
    Zoom::Instance().Set(1.5);
    QCoreApplication::processEvents();
    QTimer lines;
    lines.setInterval(5);
    QObject::connect(&lines, &QTimer::timeout, [this] {
        if (Visible("lbl_Msg(0)"))
            ClickAt(kBareTable);
    });
    lines.start();
    const auto press = [this](const char* name) {
        QWidget* w = Find(name);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(window.get(), w->rect().center()));
    };
    press("cmd_Start(0)");
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    press("cmd_Bet(0)");
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    press("img_Card2(2)");
    EXPECT_EQ(game.state.CardUp[kPlayerSide][2], 1);
    EXPECT_EQ(Find("img_Card2(2)")->y(), At({0, 336}).y());
    press("cmd_Draw(1)");
    EXPECT_EQ(Find("img_Card2(2)")->y(), At({0, 352}).y());
    ASSERT_TRUE(Visible("frm_Navi(2)") || Visible("frm_Navi(3)"));
    press(Visible("frm_Navi(2)") ? "cmd_Call(2)" : "cmd_Call(3)");
    EXPECT_TRUE(Visible("frm_Navi(4)"));
    EXPECT_EQ(Text("txt_Money"), QString::number(game.state.Money));
}

// Guards the zoom keys and F11: Ctrl+= and Ctrl++ (the keypad's too) step up, Ctrl+- down, Ctrl+0
// back to 1x, in any control of the table; a held key steps once; then a game goes on by keys.
TEST_F(ZoomedTable, ZoomKeysThenAGameByKeys) {
    QWidget* target = Find("cmd_Start(0)");
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(target, k, m); };
    key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Zoom::Instance().Value(), 1.25);
    key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Zoom::Instance().Value(), 1.5);
    key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(Zoom::Instance().Value(), 1.75);
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Zoom::Instance().Value(), 1.5);
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Zoom::Instance().Value(), 1.0);
    key(Qt::Key_Equal, Qt::ControlModifier);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Equal, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(target, &held);
    EXPECT_EQ(Zoom::Instance().Value(), 1.25) << "a held key steps once";
    EXPECT_EQ(window->size(), QSize(963, 616));

    key(Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    key(Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);

    QTest::keyClick(window.get(), Qt::Key_S);
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    QTest::keyClick(Find("txt_Bet(0)"), Qt::Key_B);
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    QTest::keyClick(window.get(), Qt::Key_1);
    EXPECT_EQ(game.state.CardUp[kPlayerSide][0], 1);
    QTest::keyClick(window.get(), Qt::Key_D);
    ASSERT_TRUE(Visible("frm_Navi(2)") || Visible("frm_Navi(3)"));
    QTest::keyClick(window.get(), Qt::Key_C);
    EXPECT_TRUE(Visible("frm_Navi(4)"));
}

// Guards a resize reaching the game: maximising and resizing while a handler waits on a line leaves
// the line, the wait and the money as they were, and the line then closes by a click on the cloth.
TEST_F(ZoomedTable, ResizingDuringALineChangesNothing) {
    dismisser.stop();
    bool stillWaiting = false;
    Amount money = -1;
    QTimer::singleShot(20, [&] {
        money = game.state.Money;
        window->showMaximized();
        QCoreApplication::processEvents();
        window->showNormal();
        window->resize(1200, 700);
        QCoreApplication::processEvents();
        stillWaiting = Visible("lbl_Msg(0)") && !window->BalloonClosed() && game.state.Money == money;
        EXPECT_GT(ScaleOf(window.get()), 1.4);
        ClickAt(kBareTable);
    });
    QTest::mouseClick(Find("cmd_Start(0)"), Qt::LeftButton);
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(Visible("frm_Navi(0)"));
    EXPECT_EQ(game.state.Money, money);
}

} // namespace
} // namespace varnok
