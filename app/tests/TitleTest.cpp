#define Q_TEST_QPIXMAPCACHE // QPixmapCache::totalUsed(): how much the cache of drawings holds
#include "app/LanguageChoice.h"
#include "app/Program.h"
#include "title/RankTitle.h"
#include "title/TitleWindow.h"

#include "screens/Help.h"
#include "table/TableWindow.h"
#include "tests/support/FocusRing.h"
#include "tests/support/HeldKey.h"
#include "ui/JapaneseFont.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <chrono>
#include <limits>
#include <memory>
#include <set>
#include <string_view>

namespace varnok {
namespace {

// Guards the rank by money at every boundary, debt included, and the four-line caption.
TEST(RankTitle, ByMoney) {
    const struct {
        Amount money;
        const char* title;
    } cases[] = {
        {std::numeric_limits<Amount>::min(), "ボンゾウなみ"},
        {-50, "ボンゾウなみ"},
        {9999, "ボンゾウなみ"},
        {10000, "普通のギャンブラー"},
        {99999, "普通のギャンブラー"},
        {100000, "博打王"},
        {999999, "博打王"},
        {1000000, "百万ドルキッド"},
        {std::numeric_limits<Amount>::max(), "百万ドルキッド"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankTitle(c.money), c.title) << c.money;
    EXPECT_EQ(RankCaption(12345), "所持金\r\n12345円\r\nランク\r\n普通のギャンブラー");
    EXPECT_EQ(RankCaption(-50), "所持金\r\n-50円\r\nランク\r\nボンゾウなみ");
}

struct TitleScreen : ::testing::Test {
    QTemporaryDir config;
    std::unique_ptr<Program> program;

    QString StoreFile() const { return config.path() + QStringLiteral("/Vk/Vk.ini"); }
    void Store(const QByteArray& ini) {
        QDir().mkpath(config.path() + QStringLiteral("/Vk"));
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    QByteArray Stored() const {
        QFile file(StoreFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Launch() {
        program = std::make_unique<Program>(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
        program->Start();
    }
    TitleWindow* Title() const { return program->title(); }
    template <typename T = QWidget> T* OnTitle(const char* name) const {
        return Title()->findChild<T*>(QString::fromUtf8(name));
    }
    template <typename T = QWidget> T* OnTable(const char* name) const {
        return program->table()->findChild<T*>(QString::fromUtf8(name));
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void Key(int key, bool repeat = false) {
        QKeyEvent press(QEvent::KeyPress, key, {}, QString(), repeat);
        QApplication::sendEvent(Title(), &press);
    }
    static HelpViewer* OpenHelpWindow() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpViewer*>(window); help && help->isVisible())
                return help;
        return nullptr;
    }
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void TearDown() override {
        UseLanguage(Language::Japanese); // the next test starts in the game's own language
        // Windows left open would lie over the next test's screens and take its pointer.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        Settle();
    }
};

// Guards NEW: a hundred yen and a clean record in memory, nothing written, the opponent list with
// its prompt; and the first run with an empty store.
TEST_F(TitleScreen, NewStartsWithAHundredYen) {
    Launch();
    EXPECT_EQ(program->game().state.Money, 0) << "an empty store loads as 0";
    program->game().state.WinCount[2] = 7;
    Click(OnTitle("lbl_Menu(0)"));
    EXPECT_EQ(program->game().state.Money, 100);
    EXPECT_EQ(program->game().state.WinCount[2], 0u);
    EXPECT_FALSE(OnTitle("lbl_Menu(0)")->isVisible());
    EXPECT_TRUE(OnTitle("lbl_Menu2(2)")->isVisible());
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(0)")->text(), QStringLiteral("対戦相手を選んでや"));
    EXPECT_FALSE(OnTitle("lbl_Rank")->isVisible());
    EXPECT_FALSE(QFile::exists(StoreFile())) << "NEW writes nothing";
}

// Guards LOAD: the stored money with its rank caption, debt included.
TEST_F(TitleScreen, LoadShowsTheRank) {
    for (const auto& [stored, caption] : {std::pair{"12345", "所持金\n12345円\nランク\n普通のギャンブラー"},
                                          std::pair{"-50", "所持金\n-50円\nランク\nボンゾウなみ"}}) {
        Store(QByteArray("[setting]\nMoney=") + stored + "\n");
        Launch();
        Click(OnTitle("lbl_Menu(1)"));
        EXPECT_EQ(OnTitle<QLabel>("lbl_Rank")->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(OnTitle("lbl_Rank")->isVisible());
        EXPECT_TRUE(OnTitle("lbl_Menu2(0)")->isVisible());
        Title()->close();
        Settle();
    }
}

// Guards the balloons: hints over the menu, the prompt and a comment over the opponents, both
// hidden when the pointer reaches the bare picture.
TEST_F(TitleScreen, BalloonsFollowThePointer) {
    Launch();
    auto* hint = OnTitle<QLabel>("lbl_Msg(0)");
    auto* comment = OnTitle<QLabel>("lbl_Msg(1)");
    QTest::mouseMove(OnTitle("lbl_Menu(1)"));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("続きから始めれるで"));
    QTest::mouseMove(Title(), QPoint(20, 260));
    EXPECT_FALSE(hint->isVisible());
    Click(OnTitle("lbl_Menu(0)"));
    QTest::mouseMove(OnTitle("lbl_Menu2(2)"));
    EXPECT_EQ(hint->text(), QStringLiteral("対戦相手を選んでや"));
    EXPECT_EQ(comment->text(), QStringLiteral("俺と勝負してみる？"));
    QTest::mouseMove(OnTitle("lbl_Menu2(0)"));
    EXPECT_EQ(comment->text(), QStringLiteral("ミルハちゃんは初心者向きだな"));
    QTest::mouseMove(Title(), QPoint(20, 260));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(comment->isVisible());
    EXPECT_FALSE(OnTitle("shp_Msg(1)")->isVisible());
}

// Guards the round trip: an opponent opens the table, money not saved is gone after TITLE, and the
// rank caption describes the stored money; SAVE writes all 19 keys and LOAD reads them back.
TEST_F(TitleScreen, TableAndBackWithSaveAndLoad) {
    Store("[setting]\nMoney=2500\nWin_1=4\n");
    Launch();
    Click(OnTitle("lbl_Menu(1)"));
    Click(OnTitle("lbl_Menu2(1)"));
    Settle();
    ASSERT_NE(program->table(), nullptr);
    EXPECT_EQ(program->game().state.Opponent, 1);
    EXPECT_EQ(program->title(), nullptr) << "the title screen closed";

    program->table()->flow().SetMoney(MoneyBox::Money, 1234);
    program->game().state.WinCount[2] = 5;
    Click(OnTable("Command1")); // SAVE
    const QByteArray saved = Stored();
    EXPECT_TRUE(saved.contains("[setting]"));
    EXPECT_TRUE(saved.contains("Money=1234"));
    EXPECT_TRUE(saved.contains("Win_2=5"));
    EXPECT_TRUE(saved.contains("Yaku_9=0"));

    program->table()->flow().SetMoney(MoneyBox::Money, 99999);
    Click(OnTable("Command2")); // LOAD
    EXPECT_EQ(OnTable<QLabel>("txt_Money")->text(), QStringLiteral("1234"));
    EXPECT_EQ(OnTable<QLabel>("txt_Money_Ba")->text(), QStringLiteral("0"));

    program->table()->flow().SetMoney(MoneyBox::Money, 777777); // won, never saved
    Click(OnTable("cmd_Title(1)"));
    Settle();
    ASSERT_NE(program->title(), nullptr);
    EXPECT_EQ(program->game().state.Money, 1234);
    EXPECT_EQ(OnTitle<QLabel>("lbl_Rank")->text(), QStringLiteral("所持金\n1234円\nランク\nボンゾウなみ"));
    EXPECT_TRUE(OnTitle("lbl_Rank")->isVisible());
    EXPECT_TRUE(OnTitle("lbl_Menu(0)")->isVisible());
}

// Guards the start-up check of the files: it waits for the title screen's first paint, runs once,
// and a table opens only after it has run and passed, however quickly the player clicks.
TEST_F(TitleScreen, FilesCheckFollowsTheFirstPaintAndPrecedesAnyTable) {
    for (const bool filesThere : {true, false}) {
        SCOPED_TRACE(filesThere);
        int checks = 0;
        program = std::make_unique<Program>(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
        program->Start([&] {
            ++checks;
            return filesThere;
        });
        EXPECT_EQ(checks, 0) << "ran before the title screen was painted";
        if (filesThere) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Title()));
            QTRY_COMPARE(checks, 1);
        }
        Click(OnTitle("lbl_Menu(0)"));
        Click(OnTitle("lbl_Menu2(0)")); // at once, before the check's turn in the event queue
        Settle();
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(program->table() != nullptr, filesThere);
        TearDown();
    }
}

// Guards the title's start opening no journal and writing nothing: the file is opened (its writer
// started, games an earlier run kept waiting taken in) when the player heads for a table, NEW first.
TEST_F(TitleScreen, JournalOpensOnTheWayToTheFirstTable) {
    const QTemporaryDir data;
    program = std::make_unique<Program>(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
    program->KeepJournal(
        QFile::encodeName(data.filePath(QStringLiteral("varnok/history.sqlite"))).toStdString());
    program->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Title()));
    QTest::qWait(50); // the first paint and the work that follows it
    EXPECT_EQ(program->journal(), nullptr) << "opened on the title";
    EXPECT_TRUE(QDir(data.path()).isEmpty()) << "written on the title";
    Click(OnTitle("lbl_Menu(0)")); // NEW
    ASSERT_NE(program->journal(), nullptr);
    ASSERT_TRUE(program->journal()->WaitIdle(std::chrono::seconds(60)));
    EXPECT_EQ(program->journal()->Status().written, 1u) << "NEW, its first row";
}

// Guards an evening of visits: each round trip title → NEW → opponent → TITLE must destroy its table
// window and leave none of its drawings cached, or the game grows with every visit.
TEST_F(TitleScreen, VisitsLeaveNothingBehind) {
    Launch();
    const qsizetype windows =
        QApplication::topLevelWidgets().size(); // the title screen and what the program keeps
    const auto trip = [this, windows] {
        Click(OnTitle("lbl_Menu(0)"));
        Click(OnTitle("lbl_Menu2(0)"));
        Settle();
        QPointer<TableWindow> table = program->table();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
        QApplication::processEvents(); // painted, as a player sees it
        Click(OnTable("cmd_Title(1)"));
        Settle();
        EXPECT_TRUE(table.isNull()) << "the table window outlived its visit";
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows) << "a window of the visit is left";
    };
    trip();
    const int cached = QPixmapCache::totalUsed(); // in whole MiB, rounded up
    for (int i = 0; i < 20; ++i)
        trip();
    EXPECT_LE(QPixmapCache::totalUsed(), cached) << "MiB of drawings kept by 20 more visits";
}

// Guards a SAVE that cannot be carried out: the player is told that nothing was saved.
TEST_F(TitleScreen, FailedSaveIsReported) {
    QFile blocker(config.path() + QStringLiteral("/Vk")); // a file where the store's folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Launch();
    Click(OnTitle("lbl_Menu(0)"));
    Click(OnTitle("lbl_Menu2(0)"));
    Settle();
    QString told;
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    Click(OnTable("Command1"));
    EXPECT_FALSE(told.isEmpty());
}

// Guards against SAVE replacing what another game saved after this one loaded, without a word: it
// asks, naming that record's money and games; キャンセル writes nothing, 置き換える writes, keeps
// the other record and says once where; the SAVE after that asks nothing.
TEST_F(TitleScreen, SaveOverAnotherGamesRecordAsksFirst) {
    Store("[setting]\nMoney=2500\nWin_1=4\n");
    Launch();
    Click(OnTitle("lbl_Menu(1)"));
    Click(OnTitle("lbl_Menu2(0)"));
    Settle();
    ASSERT_NE(program->table(), nullptr);
    Store("[setting]\nMoney=987654\nWin_1=150\nLost_2=50\n"); // another game's SAVE
    const QByteArray theirs = Stored();

    const char* answer = "cmd_Cancel";
    QStringList told;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        told << box->text();
        if (auto* button = box->findChild<QAbstractButton*>(QLatin1String(answer)))
            button->click();
        else
            box->buttons().first()->click();
    });
    answerer.start(5);
    Click(OnTable("Command1"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("所持金 987654円、対戦 200回"))) << told[0].toStdString();
    EXPECT_EQ(Stored(), theirs);

    answer = "cmd_Replace";
    Click(OnTable("Command1"));
    EXPECT_TRUE(Stored().contains("Money=2500\nWin_1=4\n"));
    const QStringList kept = QDir(config.path() + QStringLiteral("/varnok")).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile previous(config.path() + QStringLiteral("/varnok/") + kept[0]);
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), theirs);
    // The one word after replacing: where the replaced record was kept.
    ASSERT_EQ(told.size(), 3);
    EXPECT_TRUE(told[2].contains(kept[0])) << told[2].toStdString();

    Click(OnTable("Command1"));
    EXPECT_EQ(told.size(), 3) << "asked again over its own save";
}

// Guards the side buttons: DATA opens the results modally with the figures in memory, HELP opens
// the help beside the program, ABOUT the version box, even while a line waits for its click.
TEST_F(TitleScreen, SideButtonsAnswerEvenDuringALine) {
    Launch();
    Click(OnTitle("lbl_Menu(0)"));
    Click(OnTitle("lbl_Menu2(0)"));
    Settle();
    program->game().state.WinCount[1] = 3;
    QString shown;
    QTimer::singleShot(50, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* wins = modal ? modal->findChild<QLabel*>(QStringLiteral("lbl_cnt_Win(0)")) : nullptr)
            shown = wins->text();
        if (modal)
            modal->close();
    });
    Click(OnTable("Command7")); // DATA
    EXPECT_EQ(shown, QStringLiteral("3"));

    Click(OnTable("Command3")); // HELP
    EXPECT_NE(OpenHelpWindow(), nullptr);

    QString about;
    bool waitWentOn = false;
    QTimer::singleShot(30, [&] {
        QTimer::singleShot(30, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                about = box->text();
                box->accept();
            }
        });
        Click(OnTable("Command4")); // ABOUT inside the wait for the ante line
        waitWentOn = OnTable("lbl_Msg(0)")->isVisible();
        QTest::mouseClick(program->table(), Qt::LeftButton, {}, QPoint(50, 160));
    });
    Click(OnTable("cmd_Start(0)"));
    EXPECT_EQ(about, QStringLiteral("Varnok Ver.1.00"));
    EXPECT_TRUE(waitWentOn);
    EXPECT_TRUE(OnTable("frm_Navi(0)")->isVisible());
}

// Guards END: the title screen closes and nothing is written.
TEST_F(TitleScreen, EndCloses) {
    Launch();
    QPointer<TitleWindow> title = Title();
    Click(OnTitle("lbl_Menu(2)"));
    Settle();
    EXPECT_TRUE(title.isNull());
    EXPECT_FALSE(QFile::exists(StoreFile()));
}

// Guards the title screen without a mouse: the first item lit from the start and again as the
// opponents come (no balloon until a key moves), the arrows light one white with its balloons
// (wrapping round), a held key does nothing, Return or Space chooses the lit item; Tab goes through
// the items and the language mark (no item lit there, and Return switches the language).
TEST_F(TitleScreen, ArrowsLightAnItemAndReturnChoosesIt) {
    Store("[setting]\nMoney=500\n");
    Launch();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Title()));
    const auto colour = [&](const char* name) {
        return OnTitle<QLabel>(name)->palette().color(QPalette::WindowText);
    };
    const QColor grey(224, 224, 224), white(255, 255, 255);
    EXPECT_EQ(colour("lbl_Menu(0)"), white) << "NEW lit from the start";
    for (const char* item : {"lbl_Menu(1)", "lbl_Menu(2)"})
        EXPECT_EQ(colour(item), grey) << item;
    EXPECT_FALSE(OnTitle("lbl_Msg(0)")->isVisible()) << "no balloon before a key";
    Key(Qt::Key_Up);
    EXPECT_EQ(colour("lbl_Menu(2)"), white);
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(0)")->text(), QStringLiteral("終わるんかいな？"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down, true);
    EXPECT_EQ(colour("lbl_Menu(0)"), white);
    EXPECT_EQ(colour("lbl_Menu(2)"), grey);
    Key(Qt::Key_Tab);
    EXPECT_EQ(colour("lbl_Menu(1)"), white) << "Tab lit LOAD";
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(0)")->text(), QStringLiteral("続きから始めれるで"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(OnTitle("cmd_Language")->hasFocus()) << "Tab went on to the language mark";
    for (const char* item : {"lbl_Menu(0)", "lbl_Menu(1)", "lbl_Menu(2)"})
        EXPECT_EQ(colour(item), grey) << item << " lit beside the mark's focus";
    EXPECT_FALSE(OnTitle("lbl_Msg(0)")->isVisible()) << "the balloon of an item no longer lit";
    Key(Qt::Key_Tab);
    EXPECT_TRUE(OnTitle("cmd_Sound")->hasFocus()) << "Tab went on to the sound mark";
    Key(Qt::Key_Tab); // past the volume, disabled with no sound to be had
    EXPECT_EQ(colour("lbl_Menu(0)"), white) << "Tab came round to NEW";
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Backtab);
    EXPECT_EQ(colour("lbl_Menu(2)"), white) << "Shift+Tab back past the marks to END";
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(colour("lbl_Menu(1)"), white);
    Key(Qt::Key_Return); // LOAD
    EXPECT_EQ(program->game().state.Money, 500);
    ASSERT_TRUE(OnTitle("lbl_Menu2(0)")->isVisible());
    EXPECT_EQ(colour("lbl_Menu2(0)"), white) << "the first opponent lit as the list comes";
    EXPECT_TRUE(OnTitle("lbl_Menu2(0)")->hasFocus());
    Key(Qt::Key_Down);
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(1)")->text(), QStringLiteral("タイガは手強いぜ"));
    Key(Qt::Key_Space);
    Settle();
    ASSERT_NE(program->table(), nullptr);
    EXPECT_EQ(program->game().state.Opponent, 1);

    program->table()->close();
    Settle();
    Launch();
    Key(Qt::Key_Return);
    EXPECT_EQ(program->game().state.Money, 100) << "Return on the lit NEW: NEW";
    Key(Qt::Key_Return);
    Settle();
    ASSERT_NE(program->table(), nullptr);
    EXPECT_EQ(program->game().state.Opponent, 0);
}

// Guards a held key acting more than once on the title screen and on the results screen, its
// repeats unmarked (as most come on X11) or marked: Return and Space choose once, a held arrow lights
// one item, Space held on DATA opens the results once and does not close them; held on ABOUT it
// opens the About box once and leaves it open; held on HELP it opens the help at its top.
TEST_F(TitleScreen, HeldKeyActsOnce) {
    struct Case {
        const char* name;
        int key;
        const char* button; // held on this button of the table
    };
    const Case cases[] = {
        {"Return on NEW", Qt::Key_Return, nullptr},
        {"Space on NEW", Qt::Key_Space, nullptr},
        {"Down", Qt::Key_Down, nullptr},
        {"Space on DATA", Qt::Key_Space, "Command7"},
        {"Space on ABOUT", Qt::Key_Space, "Command4"},
        {"Space on HELP", Qt::Key_Space, "Command3"},
    };
    for (const bool marked : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (marked ? ", repeats marked" : ", repeats unmarked"));
            Launch();
            QWidget* window = Title();
            const bool onTable = c.button != nullptr;
            const bool help = onTable && QLatin1String(c.button) == QLatin1String("Command3");
            if (onTable) {
                Click(OnTitle("lbl_Menu(0)"));
                Click(OnTitle("lbl_Menu2(0)"));
                Settle();
                window = program->table();
                OnTable(c.button)->setFocus();
            }
            int resultsShown = 0;
            QPointer<QWidget> results;
            bool finished = false, tableOpened = false, listShown = false, resultsOpen = false;
            int helpScrolled = -1;
            QStringList lit;
            QTimer watch; // counts each results screen that comes up
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && modal != results) {
                    results = modal;
                    ++resultsShown;
                }
            });
            watch.start(1);
            testing::StartHold(
                {c.key, 5, marked}, [window] { return testing::KeyTarget(window); },
                [&] {
                    tableOpened = program->table() != nullptr;
                    if (!onTable && Title()) {
                        listShown = OnTitle("lbl_Menu2(0)")->isVisible();
                        for (QLabel* item : Title()->findChildren<QLabel*>())
                            if (item->isVisible() && item->palette().color(QPalette::WindowText) == Qt::white)
                                lit << item->objectName();
                    }
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* browser = top->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")))
                            if (top->isVisible())
                                helpScrolled = browser->verticalScrollBar()->value();
                    resultsOpen = results && results->isVisible();
                    if (results)
                        results->close(); // lets the table's wait for it end
                    finished = true;
                });
            ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
            if (help) {
                EXPECT_EQ(helpScrolled, 0) << "the repeats scrolled the help";
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->objectName() == QLatin1String("HelpViewer"))
                        top->close();
                QTest::qWait(20);
            } else if (onTable) {
                EXPECT_EQ(resultsShown, 1);
                EXPECT_TRUE(resultsOpen) << "the repeats closed the window Space opened";
                QTest::qWait(20);
            } else {
                EXPECT_FALSE(tableOpened);
                EXPECT_EQ(listShown, c.key != Qt::Key_Down);
                if (c.key == Qt::Key_Down) {
                    EXPECT_EQ(lit, QStringList{QStringLiteral("lbl_Menu(1)")})
                        << "NEW lit first, one step down";
                }
            }
            watch.stop();
            TearDown();
        }
    }
}

// Guards a lit item told from the others by its white alone (1.3:1 against their light grey): it
// stands in a ring at least 2 pixels thick at 3:1 against the picture, and holds the keyboard focus,
// which a screen reader follows.
TEST_F(TitleScreen, LitItemStandsOutAndHoldsTheFocus) {
    Launch();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Title()));
    EXPECT_EQ(QApplication::focusWidget(), OnTitle("lbl_Menu(0)")) << "NEW holds the focus from the start";
    for (const char* item : {"lbl_Menu(1)", "lbl_Menu(2)"}) {
        SCOPED_TRACE(item);
        const QImage without = Title()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Key(Qt::Key_Down);
        const QImage with = Title()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect around = OnTitle(item)->geometry().adjusted(-7, -5, 7, 5);
        EXPECT_GE(testing::RingWidth(without, with, around), 2);
        EXPECT_EQ(QApplication::focusWidget(), OnTitle(item));
    }
}

// Guards a title screen that tells a screen reader nothing: the items by Japanese name with their
// hints, the opponents with their comments, the rank on one line.
TEST_F(TitleScreen, ScreenReaderNamesTheItems) {
    Store("[setting]\nMoney=12345\n");
    Launch();
    const auto text = [&](const char* name, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(OnTitle(name))->text(kind);
    };
    EXPECT_EQ(text("lbl_Menu(0)", QAccessible::Name), QStringLiteral("NEW 新しく始める"));
    EXPECT_EQ(text("lbl_Menu(0)", QAccessible::Description), QStringLiteral("所持金は百円からスタートやで"));
    EXPECT_EQ(text("lbl_Menu(2)", QAccessible::Name), QStringLiteral("END 終わる"));
    Click(OnTitle("lbl_Menu(1)"));
    EXPECT_EQ(text("lbl_Menu2(1)", QAccessible::Name), QStringLiteral("タイガ"));
    EXPECT_EQ(text("lbl_Menu2(1)", QAccessible::Description), QStringLiteral("タイガは手強いぜ"));
    EXPECT_EQ(text("lbl_Rank", QAccessible::Name),
              QStringLiteral("所持金 12345円 ランク 普通のギャンブラー"));
    EXPECT_EQ(text("lbl_Msg(0)", QAccessible::Name), QStringLiteral("対戦相手を選んでや"));
}

// Guards the second press of a double-click on NEW picking the opponent that appears under it.
TEST_F(TitleScreen, DoubleClickOnNewPicksNoOpponent) {
    Launch();
    Click(OnTitle("lbl_Menu(0)"));
    QWidget* under = OnTitle("lbl_Menu2(0)");
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPoint(5, 5), under->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                          type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(under, &event);
    }
    Settle();
    EXPECT_EQ(program->table(), nullptr);
    EXPECT_TRUE(under->isVisible());
}

// Guards the frameless window moved by a drag: it follows the pointer, whether the drag begins on
// the picture or on an item, and a drag that ends on an item chooses nothing; a click still does.
TEST_F(TitleScreen, DragMovesTheWindowAndChoosesNothing) {
    Launch();
    const auto send = [](QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
        QMouseEvent event(type, local, widget->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(widget, &event);
    };
    for (const char* from : {"form_Title", "lbl_Menu(0)"}) {
        QWidget* widget = std::string_view(from) == "form_Title" ? Title() : OnTitle(from);
        const QPoint before = Title()->pos();
        send(widget, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        send(widget, QEvent::MouseMove, QPoint(45, 35), Qt::LeftButton);
        EXPECT_EQ(Title()->pos(), before + QPoint(40, 30)) << from;
        // The window has moved under the pointer: the release falls where the press was.
        send(widget, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        EXPECT_TRUE(OnTitle("lbl_Menu(0)")->isVisible()) << from << ": the drag chose NEW";
    }
    EXPECT_EQ(program->game().state.Money, 0);
    Click(OnTitle("lbl_Menu(0)"));
    EXPECT_TRUE(OnTitle("lbl_Menu2(0)")->isVisible());
}

// Guards names at visibly different sizes: one font per list, every item inside its place (the
// opponents' as they are shown).
TEST_F(TitleScreen, OneFontSizePerList) {
    Launch();
    Click(OnTitle("lbl_Menu(0)")); // NEW
    for (const char* list : {"lbl_Menu", "lbl_Menu2"}) {
        std::set<int> sizes;
        for (int i = 0; i < 3; ++i) {
            auto* item = OnTitle<QLabel>(QStringLiteral("%1(%2)").arg(QLatin1String(list)).arg(i).toUtf8());
            sizes.insert(item->font().pixelSize());
            EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(item->text()), item->width()) << list << i;
        }
        EXPECT_EQ(sizes.size(), 1u) << list;
        EXPECT_LE(*sizes.begin(), 24) << "never above bold 18 point";
    }
}

// Guards names shrunk further than they must be: one size up, some item of the list leaves its place.
TEST_F(TitleScreen, ListsTakeTheLargestSizeThatFits) {
    Launch();
    Click(OnTitle("lbl_Menu(0)")); // NEW
    for (const char* list : {"lbl_Menu", "lbl_Menu2"}) {
        const auto item = [&](int i) {
            return OnTitle<QLabel>(QStringLiteral("%1(%2)").arg(QLatin1String(list)).arg(i).toUtf8());
        };
        QFont larger = item(0)->font();
        if (larger.pixelSize() >= 24)
            continue; // bold 18 point is the top
        larger.setPixelSize(larger.pixelSize() + 1);
        bool overflows = false;
        for (int i = 0; i < 3; ++i)
            overflows =
                overflows || QFontMetrics(larger).horizontalAdvance(item(i)->text()) > item(i)->width();
        EXPECT_TRUE(overflows) << list << " fits at " << larger.pixelSize() << " px too";
    }
}

// Guards a store message that comes up over the table it is leaving: TITLE hides the table first,
// and the message stands over the title screen.
TEST_F(TitleScreen, TitleHidesTheTableBeforeTheMessage) {
    Launch();
    Click(OnTitle("lbl_Menu(0)"));
    Click(OnTitle("lbl_Menu2(0)"));
    Settle();
    QPointer<TableWindow> table = program->table();
    Store("[setting]\nMoney=5000\nWin_1 5\n"); // damaged: the title screen says so
    bool tableHidden = false, overTitle = false;
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            tableHidden = table && !table->isVisible();
            overTitle =
                program->title() && box->parentWidget() == program->title() && program->title()->isVisible();
            box->accept();
        }
    });
    Click(OnTable("cmd_Title(1)"));
    EXPECT_TRUE(tableHidden);
    EXPECT_TRUE(overTitle);
}

// Guards the help closing with the table: it stays open after TITLE, the next table's HELP reuses
// it, and it goes when the program ends.
TEST_F(TitleScreen, HelpOutlivesTheTable) {
    Launch();
    Click(OnTitle("lbl_Menu(0)"));
    Click(OnTitle("lbl_Menu2(0)"));
    Settle();
    Click(OnTable("Command3"));
    QPointer<HelpViewer> help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    Click(OnTable("cmd_Title(1)"));
    Settle();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
    Click(OnTitle("lbl_Menu(1)"));
    Click(OnTitle("lbl_Menu2(2)"));
    Settle();
    Click(OnTable("Command3"));
    EXPECT_EQ(OpenHelpWindow(), help.data());
    program.reset();
    Settle();
    EXPECT_TRUE(help.isNull());
}

} // namespace
} // namespace varnok

// Title screens come and go between the tests: the application outlives its last window.
class TitleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        varnok::InstallJapaneseFont();
    }
};
const auto* const kTitleEnvironment = ::testing::AddGlobalTestEnvironment(new TitleEnvironment);

namespace varnok {
namespace {

struct LanguageMark : TitleScreen {
    std::string LanguageFile() const {
        return LanguagePreferencePath(QFile::encodeName(config.path()).toStdString());
    }
    QByteArray Kept() const {
        QFile file(config.path() + QStringLiteral("/Vk/language"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    void LaunchKeeping() {
        Launch();
        program->RememberLanguageIn(LanguageFile());
    }
    QString Described(const char* name) const {
        return QAccessible::queryAccessibleInterface(OnTitle(name))->text(QAccessible::Description);
    }
};

// Guards the switch: the mark names the other language in that language, a click and L each switch
// every text on show at once (the lit item's balloon, the names for screen readers, the rank), the
// choice is kept beside the record for the next run, and the record itself is never written.
TEST_F(LanguageMark, ClickAndLSwitchAtOnceAndTheChoiceIsKept) {
    Store("[setting]\nMoney=12345\n");
    const QByteArray record = Stored();
    LaunchKeeping();
    auto* mark = OnTitle<QPushButton>("cmd_Language");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), QStringLiteral("English"));
    EXPECT_EQ(mark->accessibleName(), QStringLiteral("English"));
    EXPECT_FALSE(mark->accessibleDescription().isEmpty());
    Click(OnTitle("lbl_Menu(1)")); // LOAD: the rank and the opponents on show
    Key(Qt::Key_Down);
    Key(Qt::Key_Up); // back to the first, with its balloons
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(1)")->text(), QStringLiteral("ミルハちゃんは初心者向きだな"));

    Click(mark);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(mark->text(), QStringLiteral("日本語"));
    EXPECT_EQ(Kept(), "en\n");
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(0)")->text(), QStringLiteral("Pick your opponent!"));
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(1)")->text(), QStringLiteral("Miruha's the one for beginners."));
    EXPECT_EQ(OnTitle<QLabel>("lbl_Menu2(0)")->text(), QStringLiteral("Miruha"));
    EXPECT_EQ(OnTitle<QLabel>("lbl_Rank")->text(), QStringLiteral("Money\n12345 yen\nRank\nAverage Gambler"));
    EXPECT_EQ(Described("lbl_Menu(0)"), QStringLiteral("Ya start out with 100 yen!"));
    EXPECT_EQ(Title()->accessibleName(), QStringLiteral("Varnok title screen"));
    EXPECT_EQ(StartLanguage({}, LanguageFile()), Language::English) << "the next run starts in English";

    Key(Qt::Key_L);
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
    EXPECT_EQ(mark->text(), QStringLiteral("English"));
    EXPECT_EQ(Kept(), "ja\n");
    EXPECT_EQ(OnTitle<QLabel>("lbl_Msg(0)")->text(), QStringLiteral("対戦相手を選んでや"));
    EXPECT_EQ(OnTitle<QLabel>("lbl_Rank")->text(),
              QStringLiteral("所持金\n12345円\nランク\n普通のギャンブラー"));
    EXPECT_EQ(Described("lbl_Menu(0)"), QStringLiteral("所持金は百円からスタートやで"));
    EXPECT_EQ(Stored(), record) << "the record is never written for the language";
}

// Guards the mark acting more than once per act: a held L (repeats marked or not), a double-click's
// second press, and L on a title screen that is no longer shown.
TEST_F(LanguageMark, ActsOncePerActAndNotWhileHidden) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        LaunchKeeping();
        int switches = 0;
        QObject::connect(Title(), &TitleWindow::languageSwitched, [&] { ++switches; });
        bool finished = false;
        testing::StartHold(
            {Qt::Key_L, 5, marked}, [this] { return testing::KeyTarget(Title()); }, [&] { finished = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
        EXPECT_EQ(switches, 1);
        EXPECT_EQ(CurrentLanguage(), Language::English);
        TearDown();
    }

    LaunchKeeping();
    int switches = 0;
    QObject::connect(Title(), &TitleWindow::languageSwitched, [&] { ++switches; });
    QWidget* mark = OnTitle("cmd_Language");
    const QPoint middle = mark->rect().center();
    QTest::mousePress(mark, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(mark, Qt::LeftButton, {}, middle);
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, middle, mark->mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(mark, &event);
    }
    EXPECT_EQ(switches, 1) << "a double-click switched twice";
    EXPECT_EQ(Kept(), "en\n");

    Title()->hide();
    Key(Qt::Key_L);
    EXPECT_EQ(switches, 1) << "a hidden title screen switched";
    EXPECT_EQ(CurrentLanguage(), Language::English);
}

// Guards the mark's focus: taken by a click, it shows as a ring at least 2 pixels thick.
TEST_F(LanguageMark, FocusShows) {
    Launch();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Title()));
    QWidget* mark = OnTitle("cmd_Language");
    const QImage without = Title()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    mark->setFocus(Qt::MouseFocusReason);
    const QImage with = Title()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QApplication::focusWidget(), mark);
    EXPECT_GE(testing::RingWidth(without, with, mark->geometry()), 2);
}

} // namespace
} // namespace varnok
