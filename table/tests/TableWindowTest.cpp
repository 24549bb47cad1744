#include "TableScreen.h"

#include "i18n/Language.h"
#include "table/GameFiles.h"
#include "ui/ActionButton.h"
#include "ui/JapaneseFont.h"

#include "tests/support/JapaneseFontEnvironment.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace varnok {
namespace {

struct Place {
    const char* name;
    QRect rect; // in pixels, relative to the control's container
};

// Guards the layout: every control at its place and size (twips / 15, rounded), in its container.
TEST_F(TableScreen, EveryControlAtItsPlace) {
    EXPECT_EQ(window->size(), QSize(770, 493));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varnok"));
    const Place places[] = {
        {"img_Card1(0)", {0, 0, 100, 140}},   {"img_Card1(4)", {416, 0, 100, 140}},
        {"img_Card2(0)", {0, 352, 100, 140}}, {"img_Card2(3)", {312, 352, 100, 140}},
        {"lbl_Yaku(0)", {104, 144, 308, 33}}, {"lbl_Yaku(1)", {104, 320, 308, 33}},
        {"Label2", {8, 192, 98, 16}},         {"txt_Money_Ba", {8, 208, 145, 33}},
        {"Label5", {160, 224, 18, 16}},       {"Label6", {8, 248, 52, 16}},
        {"txt_Money_Bet", {8, 264, 145, 33}}, {"Label8", {160, 280, 18, 16}},
        {"shp_Navi", {184, 184, 313, 129}},   {"lbl_Navi", {192, 192, 295, 72}},
        {"shp_Msg(0)", {184, 184, 313, 129}}, {"lbl_Msg(0)", {192, 192, 295, 112}},
        {"img_Msg(0)", {496, 200, 16, 12}},   {"frm_Navi(0)", {192, 272, 297, 33}},
        {"frm_Navi(1)", {192, 272, 297, 33}}, {"frm_Navi(2)", {192, 232, 297, 73}},
        {"frm_Navi(3)", {192, 232, 297, 73}}, {"frm_Navi(4)", {192, 272, 297, 33}},
        {"Label4(0)", {0, 0, 145, 33}},       {"txt_Bet(0)", {1, 2, 129, 27}},
        {"Command6(0)", {144, 0, 25, 17}},    {"Command5(0)", {144, 16, 25, 17}},
        {"cmd_Bet(0)", {192, 0, 105, 33}},    {"cmd_Draw(1)", {24, 0, 105, 33}},
        {"cmd_Call(1)", {168, 0, 105, 33}},   {"cmd_Call(2)", {192, 0, 105, 33}},
        {"Label4(2)", {0, 40, 145, 33}},      {"txt_Bet(2)", {1, 42, 129, 27}},
        {"Command6(2)", {144, 40, 25, 17}},   {"Command5(2)", {144, 56, 25, 17}},
        {"cmd_Raise(2)", {192, 40, 105, 33}}, {"cmd_Call(3)", {24, 0, 105, 33}},
        {"cmd_Fault(3)", {168, 0, 105, 33}},  {"cmd_Raise(3)", {192, 40, 105, 33}},
        {"Command6(3)", {144, 40, 25, 17}},   {"cmd_Start(0)", {24, 0, 105, 33}},
        {"cmd_Title(1)", {168, 0, 105, 33}},  {"Frame1", {520, 0, 257, 497}},
        {"pic_Main", {0, 0, 250, 300}},       {"Label1", {8, 304, 52, 16}},
        {"txt_Money", {8, 320, 217, 33}},     {"Label3", {227, 336, 18, 16}},
        {"Command1", {16, 368, 105, 33}},     {"Command2", {136, 368, 105, 33}},
        {"Command7", {16, 408, 105, 33}},     {"Command3", {16, 448, 105, 33}},
        {"Command4", {136, 448, 105, 33}},
    };
    for (const Place& place : places)
        EXPECT_EQ(Find(place.name)->geometry(), place.rect) << place.name;
    EXPECT_EQ(Find<QPushButton>("cmd_Title(1)")->parentWidget(), Find("frm_Navi(4)"));
    EXPECT_EQ(Find<QPushButton>("Command4")->parentWidget(), Find("Frame1"));
}

// Guards a button going its own way from its command: a caption or an enabled state set on the
// button instead of its action, a handler on the click that the action's trigger misses, a shortcut
// that Qt would fire inside the stake box. Each button shows its action through a game in both
// languages, and the action alone plays.
TEST_F(TableScreen, EachButtonShowsItsCommand) {
    const auto action = [this](const char* name) {
        return qobject_cast<ActionButton*>(Find(name))->action();
    };
    const auto expectShown = [this](const char* when) {
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const std::string name = button->objectName().toStdString() + " " + when;
            const auto* shown = qobject_cast<const ActionButton*>(button);
            ASSERT_NE(shown, nullptr) << name;
            EXPECT_EQ(button->text(), shown->action()->text()) << name;
            EXPECT_EQ(button->isEnabled(), shown->action()->isEnabled()) << name;
            EXPECT_TRUE(shown->action()->shortcut().isEmpty()) << name;
        }
    };
    expectShown("as the table opens");
    action("cmd_Start(0)")->trigger();
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    Find<QLineEdit>("txt_Bet(0)")->setText(QStringLiteral("100000")); // more than the money
    EXPECT_FALSE(action("cmd_Bet(0)")->isEnabled());
    EXPECT_FALSE(action("Command1")->isEnabled()) << "no SAVE during a game";
    EXPECT_TRUE(action("cmd_Hint")->isEnabled());
    expectShown("in the Bet panel");
    ASSERT_TRUE(UseLanguage(Language::English));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(action("cmd_Fault(3)")->text(), QStringLiteral("FOLD"));
    expectShown("in English");
    ASSERT_TRUE(UseLanguage(Language::Japanese));
    QCoreApplication::sendPostedEvents();
    expectShown("back in Japanese");
    QSignalSpy data(window.get(), &TableWindow::dataClicked);
    action("Command7")->trigger();
    EXPECT_EQ(data.count(), 1);
}

// Guards the screen as it opens: 0 on the table and the stake, the money box empty, START and TITLE.
TEST_F(TableScreen, OpensReadyWithEmptyMoney) {
    EXPECT_EQ(Text("txt_Money_Ba"), "0");
    EXPECT_EQ(Text("txt_Money_Bet"), "0");
    EXPECT_EQ(Text("txt_Money"), "");
    EXPECT_TRUE(Visible("frm_Navi(4)"));
    EXPECT_FALSE(Visible("frm_Navi(0)"));
    EXPECT_EQ(Text("lbl_Navi"), QStringLiteral("ゲームを始めますか？"));
    window->flow().SetMoney(MoneyBox::Money, 250);
    EXPECT_EQ(Text("txt_Money"), "250");
    window->flow().SetMoney(MoneyBox::Stake, -30);
    EXPECT_EQ(Text("txt_Money_Bet"), "-30");
    EXPECT_EQ(game.state.Money, 250);
}

// Guards the amount boxes' single border drawn in the yellow of their digits instead of black.
TEST_F(TableScreen, AmountBoxesHaveABlackBorder) {
    window->flow().SetMoney(MoneyBox::Money, 88888888);
    Click("cmd_Start(0)");
    for (const char* name : {"txt_Money_Ba", "txt_Money_Bet", "txt_Money", "Label4(0)"}) {
        const QImage box = Find(name)->grab().toImage();
        int yellow = 0;
        for (int x = 0; x < box.width(); ++x)
            for (int y : {0, box.height() - 1})
                yellow += box.pixelColor(x, y) != QColor(Qt::black);
        for (int y = 0; y < box.height(); ++y)
            for (int x : {0, box.width() - 1})
                yellow += box.pixelColor(x, y) != QColor(Qt::black);
        EXPECT_EQ(yellow, 0) << name;
        bool digits = false;
        for (int x = 0; x < box.width(); ++x)
            digits = digits || box.pixelColor(x, box.height() / 2).red() > 128;
        EXPECT_TRUE(digits) << name << " shows its yellow digits";
    }
}

// Guards a whole game played with the mouse: START, BET, marking cards (16 pixels up and back),
// DRAW, then CALL wherever it stands, back to START and TITLE with the money settled.
TEST_F(TableScreen, WholeGameWithTheMouse) {
    Click("cmd_Start(0)");
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    EXPECT_EQ(Text("txt_Money"), "990");
    EXPECT_EQ(Find<QLineEdit>("txt_Bet(0)")->text(), "9");
    EXPECT_FALSE(Find<QPushButton>("Command1")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("img_Card1(0)")->pixmap().isNull());

    Click("cmd_Bet(0)");
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    EXPECT_EQ(Text("txt_Money_Ba"), "200");
    auto* card = Find<QLabel>("img_Card2(1)");
    Click("img_Card2(1)");
    EXPECT_EQ(card->y(), 336);
    EXPECT_EQ(game.state.CardUp[kPlayerSide][1], 1);
    Click("img_Card2(1)");
    EXPECT_EQ(card->y(), 352);
    Click("img_Card2(2)");
    EXPECT_EQ(Find("img_Card2(2)")->y(), 336);

    Click("cmd_Draw(1)");
    EXPECT_EQ(Find("img_Card2(2)")->y(), 352);
    ASSERT_TRUE(Visible("frm_Navi(2)") || Visible("frm_Navi(3)"));
    Click(Visible("frm_Navi(2)") ? "cmd_Call(2)" : "cmd_Call(3)");
    EXPECT_TRUE(Visible("frm_Navi(4)"));
    EXPECT_TRUE(Find<QPushButton>("Command1")->isEnabled());
    EXPECT_EQ(Text("txt_Money_Ba"), "0");
    EXPECT_EQ(Text("txt_Money"), QString::number(game.state.Money));
    EXPECT_GE(dismissed, 3);
    EXPECT_TRUE(Find<QLabel>("img_Card1(0)")->pixmap().isNull()) << "the table is cleared";
}

// Guards the balloon's dismissal: a click on the money box or a card keeps it, a click on the bare
// table closes it, and so does its timer (which leaves the text for the waiting handler to hide).
TEST_F(TableScreen, BalloonClosesOnTheTableOrItsTimer) {
    dismisser.stop();
    bool sawBalloon = false, keptOnLabel = false;
    QTimer::singleShot(20, [&] {
        sawBalloon = Visible("lbl_Msg(0)");
        QTest::mouseClick(Find("txt_Money"), Qt::LeftButton);
        QTest::mouseClick(Find("img_Card1(2)"), Qt::LeftButton);
        keptOnLabel = Visible("lbl_Msg(0)") && !window->BalloonClosed();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, kBareTable);
    });
    Click("cmd_Start(0)");
    EXPECT_TRUE(sawBalloon);
    EXPECT_TRUE(keptOnLabel);
    EXPECT_TRUE(window->BalloonClosed());
    EXPECT_TRUE(Visible("frm_Navi(0)"));

    // Ten seconds by a precise timer: a coarse one may fire up to 5% early (a line closed after 9.6 s).
    EXPECT_EQ(Find<QTimer>("timer_Next")->interval(), 10000);
    EXPECT_EQ(Find<QTimer>("timer_Next")->timerType(), Qt::PreciseTimer);
    // The timer: made short rather than waited for.
    Find<QTimer>("timer_Next")->setInterval(1);
    bool textStayed = false;
    QObject::connect(Find<QTimer>("timer_Next"), &QTimer::timeout,
                     [&] { textStayed = Visible("lbl_Msg(0)"); });
    Click("cmd_Bet(0)");
    Click("cmd_Call(1)");
    EXPECT_TRUE(textStayed) << "the timer leaves the line for the handler to hide";
    EXPECT_FALSE(Visible("lbl_Msg(0)"));
    EXPECT_TRUE(Visible("frm_Navi(2)") || Visible("frm_Navi(3)"));
}

// Guards closing the window while a handler waits for the balloon: the wait ends at once and the
// flow touches nothing more.
TEST_F(TableScreen, ClosingTheWindowInsideAWait) {
    dismisser.stop();
    QTimer::singleShot(20, [&] { window->close(); });
    Click("cmd_Start(0)");
    EXPECT_TRUE(window->flow().Finished());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Find<QLabel>("img_Card1(0)")->pixmap().isNull()) << "no cards were dealt after the close";
}

// Guards the composed portrait: the opponent's colour around the figure and the eye and mouth
// frames taken from the right place in the strips.
TEST_F(TableScreen, PortraitFramesComeFromTheStrips) {
    window->ShowFace(1, {4, 4});
    const QImage shown = Find<QLabel>("pic_Main")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(250, 300));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(192, 255, 192));
    const QImage eyes = QImage(QStringLiteral(":/art/eyes1.png")).convertToFormat(QImage::Format_RGB32);
    const QImage mouth = QImage(QStringLiteral(":/art/mouth1.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(62, 65, 125, 70), eyes.copy(375, 0, 125, 70));
    EXPECT_EQ(shown.copy(120, 150, 35, 25), mouth.copy(105, 0, 35, 25));
    window->ShowFace(1, {4, 4});
    EXPECT_EQ(Find<QLabel>("pic_Main")->pixmap().toImage().convertToFormat(QImage::Format_RGB32), shown);
}

// Guards the start-up check and a file that vanishes during play: the check names exactly the
// missing and the damaged files; a missing card leaves its picture empty and the game goes on.
TEST(GameFiles, MissingAndDamagedFilesAreNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Dat")));
    const QDir source(DatFolder() + QStringLiteral("/Dat"));
    for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), dir.path() + QStringLiteral("/Dat/") + name));
    EXPECT_TRUE(MissingGameFiles(dir.path()).isEmpty());

    QFile::remove(CardFaceFile(dir.path(), 13, 4));
    QFile damaged(PortraitFile(dir.path(), 1));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture at all");
    damaged.close();
    EXPECT_EQ(MissingGameFiles(dir.path()),
              (QStringList{CardFaceFile(dir.path(), 13, 4), PortraitFile(dir.path(), 1)}));

    ClockRandom random(1);
    Game game(random);
    TableWindow window(game, dir.path());
    game.state.CardRank[kPlayerSide][0] = 13;
    game.state.CardSuit[kPlayerSide][0] = 4;
    game.state.CardRank[kPlayerSide][1] = 1;
    game.state.CardSuit[kPlayerSide][1] = 1;
    window.ShowCard(Side::Player, false);
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("img_Card2(0)"))->pixmap().isNull());
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("img_Card2(1)"))->pixmap().isNull());
    window.ShowFace(1, {1, 1}); // a damaged portrait shows the plain colour
    const QImage shown = window.findChild<QLabel*>(QStringLiteral("pic_Main"))->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(125, 150), QColor(192, 255, 192));
}

} // namespace
} // namespace varnok

const auto* const kJapaneseFont = ::testing::AddGlobalTestEnvironment(new varnok::JapaneseFontEnvironment);
