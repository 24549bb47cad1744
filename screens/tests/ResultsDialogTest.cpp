// The results screen, driven as the player does.
#include "BoxWatcher.h"
#include "tests/support/StoreFolder.h"

#include "screens/ResultsDialog.h"
#include "tests/support/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using varnok::Counter;
using varnok::GameState;
using varnok::ResultsDialog;

namespace {

// Looks a widget up by object name among all descendants and records a non-fatal failure naming it
// when none is found; the caller still gets nullptr, so only the place test, which asserts on the
// result, stops there.
template <typename W = QWidget> W* Find(const QWidget& root, const QString& name) {
    W* widget = root.findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// The one label that shows `text`.
QLabel* LabelShowing(const QWidget& root, const QString& text) {
    // found stays nullptr until the first label with exactly this text. A second match records a
    // failure but still replaces it, so with duplicates the last label in findChildren order is
    // returned.
    QLabel* found = nullptr;
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (label->text() != text)
            continue;
        EXPECT_EQ(found, nullptr) << "two labels show " << text.toStdString();
        found = label;
    }
    // When no label matches, this records a failure and returns nullptr; CaptionsReadAsDrawn
    // asserts on that before using the label.
    EXPECT_NE(found, nullptr) << "no label shows " << text.toStdString();
    return found;
}

// Maps the widget's origin into root's coordinates and keeps its size, so labels inside different
// group boxes can be compared on one plane.
QRect OnScreen(const QWidget& root, const QWidget* widget) {
    return {widget->mapTo(&root, QPoint(0, 0)), widget->size()};
}

// Indexed("lbl_cnt_Yaku", 8) gives "lbl_cnt_Yaku(8)", the object-name form the dialog's count
// labels are looked up by.
QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Which counter each label shows: lbl_cnt_Win(i - 1) shows WinCount(i), lbl_cnt_Yaku(j - 1) YakuCount(j).
struct CountLabel {
    QString name;
    // The GameState array index, one more than the number in the label's name.
    int index;
};

// Builds 18 entries: Win, Lost and Draw for indices 1 to 3 (9 labels), then Yaku for 1 to 9. Index
// 0 of every array is never listed, so no label is expected to show it.
std::vector<CountLabel> AllCountLabels() {
    std::vector<CountLabel> labels;
    for (int i = 1; i <= 3; ++i) {
        labels.push_back({Indexed("lbl_cnt_Win", i - 1), i});
        labels.push_back({Indexed("lbl_cnt_Lost", i - 1), i});
        labels.push_back({Indexed("lbl_cnt_Draw", i - 1), i});
    }
    for (int j = 1; j <= 9; ++j)
        labels.push_back({Indexed("lbl_cnt_Yaku", j - 1), j});
    return labels;
}

// Chooses the array by the name's prefix and returns a reference, so callers can both set and read
// through it. A name that starts with none of the three prefixes falls through to YakuCount, and
// index is used as given.
Counter& CounterOf(GameState& s, const QString& name, int index) {
    if (name.startsWith(QLatin1String("lbl_cnt_Win")))
        return s.WinCount[index];
    if (name.startsWith(QLatin1String("lbl_cnt_Lost")))
        return s.LostCount[index];
    if (name.startsWith(QLatin1String("lbl_cnt_Draw")))
        return s.DrawCount[index];
    return s.YakuCount[index];
}

} // namespace

// Guards against a figure shown in another opponent's row, another column or beside another hand.
TEST(ResultsDialog, ShowDataPutsTheExampleFiguresWhereThePlayerLooks) {
    const StoreFolder folder;
    GameState s;
    // The three figures differ from each other and from the "0" every other count shows, so
    // LabelShowing finds each on exactly one label. WinCount[1] belongs to the first opponent row,
    // LostCount[3] to the third, YakuCount[9] to the last hand label.
    s.WinCount[1] = 3;
    s.LostCount[3] = 12;
    s.YakuCount[9] = 40;
    ResultsDialog data(s, folder.Store());
    data.ShowData();

    // An empty column skips the header check; the hand figure is matched only against its hand
    // name.
    struct Case {
        QString figure, row, column;
    };
    for (const Case& c :
         {Case{"3", "ミルハ", "勝ち"}, Case{"12", "リオン", "負け"}, Case{"40", "ワンペア", ""}}) {
        const QRect figure = OnScreen(data, LabelShowing(data, c.figure));
        const QRect row = OnScreen(data, LabelShowing(data, c.row));
        // Equal tops put the figure on its name's row.
        EXPECT_EQ(figure.top(), row.top()) << c.figure.toStdString();
        // right() is left + width - 1, so the -1 lets the figure begin up to two pixel columns
        // inside the name's box but no further left.
        EXPECT_GE(figure.left(), row.right() - 1) << c.figure.toStdString() << " stands left of its name";
        if (!c.column.isEmpty()) {
            const QRect column = OnScreen(data, LabelShowing(data, c.column));
            // The header's left edge must fall within the figure's span. A figure at left 96 with
            // width 49 has right() 144, so the header must start between 96 and 143.
            EXPECT_TRUE(figure.left() <= column.left() && column.left() < figure.right())
                << c.figure.toStdString() << " is not under " << c.column.toStdString();
        }
    }
}

// Guards against a label showing another counter, a counter left out, or a large count cut short.
TEST(ResultsDialog, ShowDataFillsEveryCountLabelFromItsCounter) {
    const StoreFolder folder;
    GameState s;
    // Every counter gets its own value, 1000 up to 1017 over the 18 labels, so a label wired to a
    // neighbouring counter shows a wrong number and fails.
    Counter next = 1000;
    for (const CountLabel& c : AllCountLabels())
        CounterOf(s, c.name, c.index) = next++;
    // The largest Counter checks that the full decimal string appears, not a shortened one.
    s.YakuCount[5] = std::numeric_limits<Counter>::max();
    ResultsDialog data(s, folder.Store());
    // Labels read "0" here although every counter is non-zero, so constructing the dialog alone
    // must not fill them; only ShowData does.
    for (const CountLabel& c : AllCountLabels())
        EXPECT_EQ(Find<QLabel>(data, c.name)->text(), QStringLiteral("0")) << "before ShowData";
    data.ShowData();
    for (const CountLabel& c : AllCountLabels())
        EXPECT_EQ(Find<QLabel>(data, c.name)->text(), QString::number(CounterOf(s, c.name, c.index)))
            << c.name.toStdString();
}

// Guards against a control out of its place or size (twips / 15), or in the wrong frame.
TEST(ResultsDialog, ControlsStandWhereTheScreenWasDrawn) {
    const StoreFolder folder;
    GameState s;
    ResultsDialog data(s, folder.Store());
    // Fixed size in pixels, before any show().
    EXPECT_EQ(data.size(), QSize(321, 482));
    EXPECT_EQ(data.windowTitle(), QStringLiteral("対戦結果"));

    struct Place {
        QString name, container;
        QRect rect;
    };
    // geometry() is relative to the parent, so rectangles for labels inside a frame are measured
    // from that frame, not from the form.
    std::vector<Place> places{{"frm_Data1", "form_Data", {8, 8, 305, 145}},
                              {"frm_Data2", "form_Data", {8, 160, 305, 273}},
                              {"Command2", "form_Data", {8, 440, 105, 33}},
                              {"cmd_History", "form_Data", {120, 440, 81, 33}},
                              {"Command1", "form_Data", {208, 440, 105, 33}}};
    for (int k = 0; k < 3; ++k) {
        // Opponent rows are 32 pixels apart from 56: k = 0, 1, 2 gives tops 56, 88, 120.
        const int top = 56 + 32 * k;
        places.push_back({Indexed("lbl_cnt_Win", k), "frm_Data1", {96, top, 49, 16}});
        places.push_back({Indexed("lbl_cnt_Lost", k), "frm_Data1", {160, top, 49, 16}});
        places.push_back({Indexed("lbl_cnt_Draw", k), "frm_Data1", {232, top, 49, 16}});
    }
    // The first four hand labels stack in the right column at tops 56, 88, 120 and 152. The
    // remaining five alternate between left (96) and right (232) columns on rows 184, 216 and 248.
    for (int j = 0; j < 4; ++j)
        places.push_back({Indexed("lbl_cnt_Yaku", j), "frm_Data2", {232, 56 + 32 * j, 49, 16}});
    places.push_back({Indexed("lbl_cnt_Yaku", 4), "frm_Data2", {96, 184, 49, 16}});
    places.push_back({Indexed("lbl_cnt_Yaku", 5), "frm_Data2", {232, 184, 49, 16}});
    places.push_back({Indexed("lbl_cnt_Yaku", 6), "frm_Data2", {96, 216, 49, 16}});
    places.push_back({Indexed("lbl_cnt_Yaku", 7), "frm_Data2", {232, 216, 49, 16}});
    places.push_back({Indexed("lbl_cnt_Yaku", 8), "frm_Data2", {96, 248, 49, 16}});

    for (const Place& p : places) {
        const QWidget* widget = Find(data, p.name);
        // A missing widget stops the test here, because the next lines dereference it.
        ASSERT_NE(widget, nullptr);
        // Only the direct parent's name is compared, so a label moved onto the form or into the
        // other frame fails even if its rectangle matches.
        EXPECT_EQ(widget->parentWidget()->objectName(), p.container) << p.name.toStdString();
        EXPECT_EQ(widget->geometry(), p.rect) << p.name.toStdString();
    }
    for (const CountLabel& c : AllCountLabels()) {
        const QLabel* label = Find<QLabel>(data, c.name);
        // Masking drops the vertical flags, so only horizontal right alignment is required.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << c.name.toStdString();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << c.name.toStdString();
    }
}

// Guards against a caption with the wrong text (the plus of 東西コンビ+1 is half-width here), colour,
// size or frame.
TEST(ResultsDialog, CaptionsReadAsDrawn) {
    const StoreFolder folder;
    GameState s;
    ResultsDialog data(s, folder.Store());
    EXPECT_EQ(Find<QGroupBox>(data, "frm_Data1")->title(), QStringLiteral("勝敗"));
    EXPECT_EQ(Find<QGroupBox>(data, "frm_Data2")->title(), QStringLiteral("役"));
    EXPECT_EQ(Find<QPushButton>(data, "Command2")->text(), QStringLiteral("CLEAR"));
    EXPECT_EQ(Find<QPushButton>(data, "Command1")->text(), QStringLiteral("CLOSE"));

    struct Caption {
        QString text;
        QColor colour;
        int pixels;
        QString frame;
    };
    // lightBlue serves the five lower hand captions and equals リオン's colour.
    const QColor white(255, 255, 255), lightBlue(192, 192, 255);
    // Sizes are read through QFont::pixelSize, which returns -1 for a font set in points, so each
    // caption must be sized in pixels to pass. Texts are matched exactly, including the half-width
    // plus.
    const Caption captions[] = {
        {"対戦相手", white, 16, "frm_Data1"},
        {"勝ち", {192, 0, 0}, 16, "frm_Data1"},
        {"負け", {0, 0, 192}, 16, "frm_Data1"},
        {"引き分け", {0, 64, 0}, 16, "frm_Data1"},
        {"ミルハ", {255, 192, 255}, 16, "frm_Data1"},
        {"タイガ", {192, 255, 192}, 16, "frm_Data1"},
        {"リオン", {192, 192, 255}, 16, "frm_Data1"},
        {"役の名前", white, 16, "frm_Data2"},
        {"回数", white, 16, "frm_Data2"},
        {"ワンパク団", {255, 128, 128}, 16, "frm_Data2"},
        {"東西コンビ+1", {128, 255, 255}, 16, "frm_Data2"},
        {"ガールズ", {255, 192, 128}, 16, "frm_Data2"},
        {"幼なじみ", {128, 255, 128}, 16, "frm_Data2"},
        {"フォアカード", lightBlue, 13, "frm_Data2"},
        {"フラッシュ", lightBlue, 13, "frm_Data2"},
        {"スリーカード", lightBlue, 13, "frm_Data2"},
        {"ツーペア", lightBlue, 13, "frm_Data2"},
        {"ワンペア", lightBlue, 13, "frm_Data2"},
    };
    for (const Caption& c : captions) {
        const QLabel* label = LabelShowing(data, c.text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour) << c.text.toStdString();
        EXPECT_EQ(label->font().pixelSize(), c.pixels) << c.text.toStdString();
        EXPECT_TRUE(label->font().bold()) << c.text.toStdString();
        EXPECT_EQ(label->parentWidget()->objectName(), c.frame) << c.text.toStdString();
    }
}

// Guards against CLEAR leaving a figure, touching Money or index 0, or not storing the zeros at once.
TEST(ResultsDialog, ClearZeroesAndStoresTheStatisticsButNotMoney) {
    const StoreFolder folder;
    GameState s;
    // 777 is what gets stored. Money then changes to 1234 in memory only, so the file and the
    // state disagree: the checks below expect memory to keep 1234 and the file to keep 777,
    // meaning CLEAR does not store the in-memory money.
    s.Money = 777;
    Counter next = 1;
    for (const CountLabel& c : AllCountLabels())
        CounterOf(s, c.name, c.index) = next++;
    // An empty result from SaveData is taken as a save with nothing to report.
    ASSERT_TRUE(folder.Store().SaveData(s).IsEmpty());
    s.Money = 1234; // unsaved
    // Index 0 has no label; setting it to 5 lets the checks show CLEAR leaves it alone.
    s.WinCount[0] = s.YakuCount[0] = 5;

    ResultsDialog data(s, folder.Store());
    data.ShowData();
    data.show();
    // The watcher exists only around the click, so Seen() holds just the boxes that CLEAR raises.
    const BoxWatcher watcher;
    QTest::mouseClick(Find(data, "Command2"), Qt::LeftButton);

    // The one word a successful CLEAR says: where the record it replaced is kept.
    ASSERT_EQ(watcher.Seen().size(), 1u);
    // Vk.ini.prev- is the prefix of the replaced record's kept copy.
    EXPECT_TRUE(watcher.Seen()[0].text.contains(QStringLiteral("Vk.ini.prev-")))
        << watcher.Seen()[0].text.toStdString();
    for (const CountLabel& c : AllCountLabels()) {
        EXPECT_EQ(Find<QLabel>(data, c.name)->text(), QStringLiteral("0")) << c.name.toStdString();
        EXPECT_EQ(CounterOf(s, c.name, c.index), 0u) << c.name.toStdString();
    }
    EXPECT_EQ(s.Money, 1234);
    EXPECT_EQ(s.WinCount[0], 5u);
    EXPECT_EQ(s.YakuCount[0], 5u);

    const QByteArray ini = folder.ReadIni();
    // Each key is searched with a newline on both sides, so "Money=777" cannot match inside a
    // longer key or value such as "Money=7770".
    EXPECT_TRUE(ini.contains("\nMoney=777\n"));
    for (const char* prefix : {"Win_", "Lost_", "Draw_"})
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(ini.contains(QByteArray("\n") + prefix + QByteArray::number(i) + "=0\n"))
                << prefix << i;
    for (int j = 1; j <= 9; ++j)
        EXPECT_TRUE(ini.contains("\nYaku_" + QByteArray::number(j) + "=0\n")) << j;

    // A second dialog over the same state shows the zeros as well.
    ResultsDialog reopened(s, folder.Store());
    reopened.ShowData();
    EXPECT_EQ(Find<QLabel>(reopened, "lbl_cnt_Win(0)")->text(), QStringLiteral("0"));
}

// Guards against a CLEAR that cannot be stored failing silently.
TEST(ResultsDialog, ClearThatCannotBeStoredSaysSo) {
    const StoreFolder folder;
    // "blocker" is a plain file, and the store below is given that file's path as its folder, so
    // no record can be written under it.
    folder.Write(QStringLiteral("blocker"), "a file, not a folder");
    GameState s;
    s.WinCount[1] = 3;
    ResultsDialog data(s, varnok::SettingsStore(folder.Path(QStringLiteral("blocker"))));
    data.ShowData();
    data.show();
    const BoxWatcher watcher;
    QTest::mouseClick(Find(data, "Command2"), Qt::LeftButton);

    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_TRUE(watcher.Seen()[0].text.contains(QStringLiteral("何も保存されていません")));
    // Even though storing failed, the counters and labels are zeroed and the dialog stays open
    // after the single box.
    EXPECT_EQ(s.WinCount[1], 0u);
    EXPECT_EQ(Find<QLabel>(data, "lbl_cnt_Win(0)")->text(), QStringLiteral("0"));
    EXPECT_TRUE(data.isVisible());
}

// Guards a large count losing its leading digits: the font shrinks until the figure fits its label,
// while a small count keeps the screen's 12 point.
TEST(ResultsDialog, LargeCountsShowWhole) {
    const StoreFolder folder;
    GameState s;
    // 7 needs no shrinking and must keep 16 pixels. 99999 and the largest Counter must still fit
    // inside their 49-pixel labels.
    s.WinCount[1] = 7;
    s.LostCount[2] = 99999;
    s.YakuCount[9] = std::numeric_limits<Counter>::max();
    ResultsDialog data(s, folder.Store());
    data.ShowData();
    for (const char* name : {"lbl_cnt_Win(0)", "lbl_cnt_Lost(1)", "lbl_cnt_Yaku(8)"}) {
        const QLabel* count = Find<QLabel>(data, name);
        // The text's advance in the label's own font must fit the contents rectangle, which
        // excludes frame and margins.
        EXPECT_LE(QFontMetrics(count->font()).horizontalAdvance(count->text()), count->contentsRect().width())
            << name;
    }
    // 16 pixels is the 12 point of the comment above, at 96 pixels per inch (12 × 96 / 72).
    EXPECT_EQ(Find<QLabel>(data, "lbl_cnt_Win(0)")->font().pixelSize(), 16);
    EXPECT_LT(Find<QLabel>(data, "lbl_cnt_Yaku(8)")->font().pixelSize(), 16);
}

// Guards a dialog that Escape does not close, or a Return that clears the record, whichever button
// has the focus.
TEST(ResultsDialog, EscapeClosesAndReturnNeverClears) {
    const StoreFolder folder;
    GameState s;
    s.WinCount[1] = 3;
    ResultsDialog data(s, folder.Store());
    data.ShowData();
    // Return goes to each push button in turn. show() is repeated every round because Return on
    // CLOSE hides the dialog.
    for (QPushButton* button : data.findChildren<QPushButton*>()) {
        data.show();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(s.WinCount[1], 3u) << "Return on " << button->objectName().toStdString();
    }
    data.show();
    QTest::keyClick(&data, Qt::Key_Escape);
    EXPECT_FALSE(data.isVisible());
}

// Guards a look that lies about the keys: Tab put the focus on CLEAR with a 1-pixel outline while
// CLOSE kept the default look, and Space then cleared everything. The default look follows the focus,
// and each button shows its focus in a ring at least 2 pixels thick at 3:1.
TEST(ResultsDialog, FocusShowsWhereSpaceActs) {
    const StoreFolder folder;
    GameState s;
    ResultsDialog data(s, folder.Store());
    data.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&data));
    auto* close = Find<QPushButton>(data, "Command1");
    auto* clear = Find<QPushButton>(data, "Command2");
    auto* history = Find<QPushButton>(data, "cmd_History");
    // All three are compared on each step, so only the focused one may be the default button.
    const QPushButton* const buttons[] = {close, clear, history};
    // Tab goes CLOSE (on opening), CLEAR, HISTORY and round to CLOSE.
    for (QPushButton* focused : {close, clear, history, close}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        EXPECT_EQ(QApplication::focusWidget(), focused);
        for (const QPushButton* button : buttons)
            EXPECT_EQ(button->isDefault(), button == focused) << button->objectName().toStdString();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_GE(varnok::testing::FocusRingWidth(clear, close), 2);
    EXPECT_GE(varnok::testing::FocusRingWidth(history, close), 2);
    EXPECT_GE(varnok::testing::FocusRingWidth(close, clear), 2);
    EXPECT_EQ(s.WinCount[1], 0u);
}

// Guards against CLOSE leaving the screen open.
TEST(ResultsDialog, CloseClosesTheScreen) {
    const StoreFolder folder;
    GameState s;
    ResultsDialog data(s, folder.Store());
    data.show();
    ASSERT_TRUE(data.isVisible());
    QTest::mouseClick(Find(data, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(data.isVisible());
    // CLOSE accepts the dialog rather than rejecting it.
    EXPECT_EQ(data.result(), QDialog::Accepted);
}

// Guards against one key press clearing every statistic: CLOSE has the focus and is the default
// button, Return, Enter and Escape close, and CLEAR acts on Space only once the player has moved the
// focus to it; Return never presses CLEAR. Tab goes CLEAR, HISTORY, CLOSE along the row.
TEST(ResultsDialog, KeysCloseAndOnlyAChosenClearClears) {
    struct Case {
        const char* keys;
        std::vector<Qt::Key> presses;
        bool clears, closes;
        // Defaults to false, so the cases that do not press HISTORY leave it out.
        bool history = false; // HISTORY was pressed
    };
    // Outcomes follow the focus order CLOSE, CLEAR, HISTORY for Tab and the reverse for Backtab.
    // For "Backtab Backtab Space", one Backtab reaches HISTORY and the second CLEAR, so Space
    // clears and the dialog stays open. For "Tab Space Return", Space clears on CLEAR and Return
    // then closes.
    const Case cases[] = {
        {"Return", {Qt::Key_Return}, false, true},
        {"Enter", {Qt::Key_Enter}, false, true},
        {"Escape", {Qt::Key_Escape}, false, true},
        {"Space", {Qt::Key_Space}, false, true},
        {"Tab Return", {Qt::Key_Tab, Qt::Key_Return}, false, true},
        {"Tab Enter", {Qt::Key_Tab, Qt::Key_Enter}, false, true},
        {"Tab Tab Tab Space", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, false, true},
        {"Tab Tab Space", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, false, false, true},
        {"Tab Space", {Qt::Key_Tab, Qt::Key_Space}, true, false},
        {"Backtab Space", {Qt::Key_Backtab, Qt::Key_Space}, false, false, true},
        {"Backtab Backtab Space", {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Space}, true, false},
        {"Tab Space Return", {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case gets a fresh folder, state and dialog, so a file written in one case cannot
        // satisfy another.
        const StoreFolder folder;
        GameState s;
        s.WinCount[1] = 3;
        s.YakuCount[9] = 40;
        ResultsDialog data(s, folder.Store());
        data.ShowData();
        bool history = false;
        QObject::connect(&data, &ResultsDialog::historyClicked, [&] { history = true; });
        data.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&data));
        auto* close = Find<QPushButton>(data, "Command1");
        EXPECT_EQ(QApplication::focusWidget(), close);
        EXPECT_TRUE(close->isDefault());
        for (const Qt::Key key : c.presses)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(s.WinCount[1], c.clears ? 0u : 3u);
        EXPECT_EQ(s.YakuCount[9], c.clears ? 0u : 40u);
        EXPECT_EQ(Find<QLabel>(data, "lbl_cnt_Win(0)")->text(), c.clears ? "0" : "3");
        // The folder starts empty, so an ini file exists only if the keys pressed CLEAR.
        EXPECT_EQ(QFile::exists(folder.IniFile()), c.clears) << "only CLEAR writes";
        EXPECT_EQ(data.isVisible(), !c.closes);
        EXPECT_EQ(history, c.history);
    }
}

// Guards against CLEAR wiping what another game saved after this one loaded, without a word: it asks,
// naming that record's money and games; キャンセル writes nothing (and says the file keeps its
// counters), 置き換える writes the zeros and keeps the replaced record.
TEST(ResultsDialog, ClearOverAnotherGamesRecordAsksFirst) {
    for (const char* answer : {"cmd_Cancel", "cmd_Replace"}) {
        SCOPED_TRACE(answer);
        const StoreFolder folder;
        // Loading this gives s Money 10 and WinCount[1] 1. The next save overwrites the file with
        // another game's record, so the file no longer matches what s loaded.
        folder.WriteIni("[setting]\nMoney=10\nWin_1=1\n");
        const varnok::SettingsStore store = folder.Store();
        GameState s;
        store.LoadData(s);
        GameState other;
        other.Money = 5000;
        other.WinCount[1] = 1;
        other.WinCount[2] = 7;
        other.DrawCount[3] = 2;
        ASSERT_TRUE(folder.Store().SaveData(other).IsEmpty()); // another game's SAVE
        // The other game's bytes, compared against the file after キャンセル and against the kept copy
        // after 置き換える.
        const QByteArray theirs = folder.ReadIni();

        ResultsDialog data(s, store);
        data.ShowData();
        data.show();
        QStringList texts;
        // The CLEAR click runs modal boxes that would block mouseClick. Every 5 ms this timer
        // takes the active modal message box, records its text, and presses the named answer, or
        // the first button when the box has none by that name, as with the closing notice.
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            texts << box->text();
            auto* button = box->findChild<QAbstractButton*>(QLatin1String(answer));
            if (button != nullptr)
                button->click();
            else
                box->buttons().first()->click();
        });
        answerer.start(5);
        QTest::mouseClick(Find(data, "Command2"), Qt::LeftButton);

        ASSERT_GE(texts.size(), 1);
        // 10 games is the other record's 1 + 7 wins and 2 draws, not the 1 game s loaded.
        EXPECT_TRUE(texts[0].contains(QStringLiteral("所持金 5000円、対戦 10回"))) << texts[0].toStdString();
        // The screen is zeroed whichever answer is given; only the file differs.
        EXPECT_EQ(Find<QLabel>(data, "lbl_cnt_Win(0)")->text(), QStringLiteral("0"));
        if (QByteArray(answer) == "cmd_Cancel") {
            ASSERT_EQ(texts.size(), 2);
            EXPECT_TRUE(texts[1].contains(QStringLiteral("何も保存されていません")));
            EXPECT_EQ(folder.ReadIni(), theirs);
        } else {
            ASSERT_EQ(texts.size(), 2)
                << "a successful CLEAR tells only of the kept record: " << texts.join("|").toStdString();
            EXPECT_TRUE(texts[1].contains(QStringLiteral("Vk.ini.prev-"))) << texts[1].toStdString();
            // 置き換える keeps the file's Money of 5000 and writes the zeros.
            EXPECT_TRUE(folder.ReadIni().contains("\nMoney=5000\nWin_1=0\n"));
            // Exactly one kept record is expected in the varnok folder, holding the replaced bytes
            // unchanged.
            const QStringList kept = QDir(folder.Path(QStringLiteral("varnok"))).entryList(QDir::Files);
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(folder.Read(QStringLiteral("varnok/") + kept[0]), theirs);
        }
    }
}
