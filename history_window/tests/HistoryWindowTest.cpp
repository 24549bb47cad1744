// The history window over a real journal, and the program's round writing it: ten games played by
// clicks, some saved and some not, appear with their marks.
#include "tests/support/HistoryFolder.h"

#include "app/JournalLog.h"
#include "app/Program.h"
#include "history/GameInsert.h"
#include "history/HandCodec.h"
#include "history/HistoryReader.h"
#include "history/Schema.h"
#include "history_window/GamesTable.h"
#include "history_window/HistoryTexts.h"
#include "history_window/HistoryWindow.h"
#include "history_window/MoneyChartView.h"
#include "tests/support/HistoryGenerator.h"
#include "ui/FocusButton.h"
#include "ui/JapaneseFont.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

using namespace varnok;
using namespace varnok::history;
using namespace std::chrono_literals;

namespace {

const QPoint kBareTable(50, 160);

EndedGame AGame(int opponent, Amount before, Amount after, Ending ending) {
    EndedGame g;
    g.opponent = opponent;
    for (std::size_t k = 0; k < 5; ++k) {
        g.dealt[k] = {static_cast<Flag>(k + 1), 1};
        g.hand[k] = {static_cast<Flag>(k + 2), static_cast<Flag>(k % 4 + 1)};
    }
    g.code = 9;
    g.score = 12;
    g.shown = g.dealt;
    g.ante = 1;
    g.stake = 10;
    g.before = before;
    g.after = after;
    g.ending = ending;
    return g;
}

// Saves a picture of `widget` when VARNOK_SHOTS names a folder (looked at by hand).
void Shot(QWidget* widget, const char* name) {
    const QByteArray folder = qgetenv("VARNOK_SHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

// Accepts the next message box as soon as it shows.
void AnswerNextBox(QMessageBox::StandardButton button) {
    QTimer::singleShot(20, [button] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}

} // namespace

// Guards the chart's colours against a line that cannot be told from its background.
TEST(MoneyChart, EachOpponentsColourStandsOutAtThreeToOne) {
    for (int k = 0; k < 3; ++k)
        EXPECT_GE(ContrastRatio(OpponentColour(k), ChartBackground()), 3.0) << k;
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
}

// Guards the game numbers along the bottom: each written whole inside the chart (the last one at the
// right end was cut in half) and none touching the next, whatever the count and the width.
TEST(MoneyChart, GameNumbersAreWholeAndApart) {
    const QFontMetrics metrics(ScreenFont(8, false));
    for (const std::int64_t games : {7LL, 999LL, 12345LL, 5000000LL, 2147483647LL})
        for (const int width : {200, 333, 560, 1111}) {
            MoneyChartView chart;
            chart.resize(width, 260);
            Chart line;
            line.games = games;
            line.high = 5000000;
            for (std::int64_t c = 0; c < 40; ++c) {
                ChartColumn column;
                column.firstGame = 1 + c * games / 40;
                column.lastGame = (c + 1) * games / 40;
                column.close = column.high = static_cast<Amount>(1000 * c);
                line.columns.push_back(column);
            }
            chart.SetChart(line);
            std::vector<QRect> numbers;
            for (const auto& label : chart.Labels()) {
                bool number = false;
                label.text.toLongLong(&number);
                if (!number || label.box.top() < chart.height() / 2)
                    continue;
                const std::string where = std::to_string(games) + " games, " + std::to_string(width) +
                                          " px: " + label.text.toStdString();
                EXPECT_TRUE(chart.rect().contains(label.box)) << where;
                const int textWidth = metrics.horizontalAdvance(label.text);
                EXPECT_GE(label.box.width(), textWidth) << where;
                numbers.emplace_back(label.box.left() + (label.box.width() - textWidth) / 2, label.box.top(),
                                     textWidth, label.box.height()); // where it is written
            }
            ASSERT_GE(numbers.size(), 2U) << games << " games, " << width << " px";
            for (std::size_t i = 1; i < numbers.size(); ++i)
                EXPECT_LT(numbers[i - 1].right(), numbers[i].left()) << games << " games, " << width << " px";
        }
}

// Guards the chart's dates: written as the games table writes them, whatever the system's locale
// (they followed it: "14.12.26" beside the table's "2026-12-14", in either language).
TEST(MoneyChart, DatesAreWrittenAsTheGamesTableWritesThem) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MoneyChartView chart;
    chart.resize(560, 260);
    Chart line;
    line.games = 2;
    line.high = 1000;
    line.firstAt = QDateTime(QDate(2026, 12, 14), QTime(12, 0)).toSecsSinceEpoch();
    line.lastAt = QDateTime(QDate(2027, 1, 2), QTime(12, 0)).toSecsSinceEpoch();
    for (std::int64_t game = 1; game <= 2; ++game) {
        ChartColumn column;
        column.firstGame = column.lastGame = game;
        column.close = column.high = 1000;
        line.columns.push_back(column);
    }
    chart.SetChart(line);
    QStringList texts;
    for (const auto& label : chart.Labels())
        texts << label.text;
    QLocale::setDefault(before);
    EXPECT_TRUE(texts.contains(QStringLiteral("2026-12-14"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("2027-01-02"))) << texts.join(QLatin1Char('|')).toStdString();
}

// Guards the window's contents: figures per opponent from the file, the games newest first with
// their cards spoken in words, the filter, the chart's figures as text, CSV export, and forgetting
// only after the player says yes.
TEST(HistoryWindow, ShowsFiguresGamesChartAndForgetsOnlyWhenAsked) {
    const HistoryFolder folder;
    Journal journal(folder.Journal());
    Amount money = 1000;
    for (int i = 0; i < 30; ++i) {
        const Ending ending = i % 3 == 0 ? Ending::OpponentWon : Ending::PlayerWon;
        const Amount after = money + (ending == Ending::PlayerWon ? 40 : -60);
        journal.AddGame(AGame(i % 2, money, after, ending));
        money = after;
        if (i == 9)
            journal.MarkKept(money);
        if (i == 19)
            journal.MarkDiscarded(MomentKind::Title, 1400);
    }
    ASSERT_TRUE(journal.WaitIdle(5s));
    HistoryWindow window(&journal, folder.Journal());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    Shot(&window, "history.png");

    auto* figures = window.findChild<QTableWidget*>(QStringLiteral("tbl_Figures"));
    ASSERT_EQ(figures->columnCount(), 3); // ミルハ, タイガ, all
    EXPECT_EQ(figures->horizontalHeaderItem(2)->text(), texts::Together());
    EXPECT_EQ(figures->item(0, 2)->text(), QStringLiteral("30"));
    EXPECT_EQ(figures->item(1, 2)->text(), QStringLiteral("20"));
    auto* games = window.findChild<QTableView*>(QStringLiteral("tbl_Games"));
    ASSERT_EQ(games->model()->rowCount(), 30);
    const QString dealt = games->model()->index(0, kDealt).data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(dealt.startsWith(QStringLiteral("スペードのA、スペードの2"))) << dealt.toStdString();
    EXPECT_EQ(games->model()->index(29, kKept).data().toString(), texts::KeptYes());
    EXPECT_EQ(games->model()->index(5, kKept).data().toString(), texts::KeptOpen());
    EXPECT_EQ(games->model()->index(15, kKept).data().toString(), texts::KeptNo());

    auto* chartText = window.findChild<QLabel*>(QStringLiteral("lbl_ChartText"));
    EXPECT_TRUE(chartText->text().contains(QStringLiteral("30戦"))) << chartText->text().toStdString();
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("pic_Chart"))->accessibleDescription(),
              chartText->text());
    // The money under the keyboard's cursor, for the eye and for a screen reader; and under the pointer.
    auto* chart = window.findChild<MoneyChartView*>(QStringLiteral("pic_Chart"));
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    EXPECT_EQ(chart->Cursor(), 0);
    EXPECT_EQ(chart->accessibleDescription(),
              texts::PointOne().arg(1).arg(texts::OpponentName(0)).arg(1000).arg(940));
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_TRUE(chart->accessibleDescription().startsWith(texts::PointOne().arg(2).left(3)))
        << chart->accessibleDescription().toStdString();
    QTest::mouseMove(chart, QPoint(chart->width() - 12, chart->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), chart->ColumnText(chart->CurrentChart().columns.size() - 1));

    auto* filter = window.findChild<QComboBox*>(QStringLiteral("cmb_Opponent"));
    filter->setCurrentIndex(2); // タイガ
    EXPECT_EQ(games->model()->rowCount(), 15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    const QString csv = QString::fromStdString(folder.Path("games.csv"));
    window.ExportTo(csv);
    const std::string written = HistoryFolder::Read(folder.Path("games.csv"));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 16); // the header and タイガ's 15

    AnswerNextBox(QMessageBox::No);
    window.findChild<QPushButton*>(QStringLiteral("cmd_Forget"))->click();
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), 30);
    AnswerNextBox(QMessageBox::Yes);
    window.findChild<QPushButton*>(QStringLiteral("cmd_Forget"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Forgetting(); }));
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), 0);
    EXPECT_EQ(games->model()->rowCount(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    EXPECT_EQ(chartText->text(), texts::ChartEmpty());
}

namespace {

// What the window shows, one line a cell: the status, the figures, the chart's columns, marks and
// text, and every game of the list.
std::string Shown(const HistoryWindow& window) {
    std::string out = window.findChild<QLabel*>(QStringLiteral("lbl_Status"))->text().toStdString() + '\n';
    const auto* figures = window.findChild<QTableWidget*>(QStringLiteral("tbl_Figures"));
    for (int c = 0; c < figures->columnCount(); ++c) {
        out += figures->horizontalHeaderItem(c)->text().toStdString();
        for (int r = 0; r < figures->rowCount(); ++r)
            out += ' ' + figures->verticalHeaderItem(r)->text().toStdString() + '=' +
                   figures->item(r, c)->text().toStdString();
        out += '\n';
    }
    const auto* chart = window.findChild<MoneyChartView*>(QStringLiteral("pic_Chart"));
    const Chart& line = chart->CurrentChart();
    out += "chart " + std::to_string(chart->Columns()) + ' ' + std::to_string(line.games) + ' ' +
           std::to_string(line.undecided) + ' ' + std::to_string(line.low) + ' ' + std::to_string(line.high) +
           ' ' + std::to_string(line.firstAt) + ' ' + std::to_string(line.lastAt) + '\n';
    for (std::size_t c = 0; c < line.columns.size(); ++c)
        out += chart->ColumnText(c).toStdString() + ' ' + std::to_string(line.columns[c].kept) + ' ' +
               std::to_string(line.columns[c].jump) + '\n';
    for (const ChartMark& mark : line.marks)
        out += "mark " + std::to_string(mark.kind) + ' ' + std::to_string(mark.column) + '\n';
    out += window.findChild<QLabel*>(QStringLiteral("lbl_ChartText"))->text().toStdString() + '\n';
    const QAbstractItemModel* games = window.findChild<QTableView*>(QStringLiteral("tbl_Games"))->model();
    for (int r = 0; r < games->rowCount(); ++r) {
        out += games->headerData(r, Qt::Vertical).toString().toStdString();
        for (int c = 0; c < games->columnCount(); ++c)
            out += " | " + games->index(r, c).data(Qt::AccessibleTextRole).toString().toStdString();
        out += '\n';
    }
    return out;
}

} // namespace

// Guards against a window that drifts from the file while it follows the table: after each game
// (and each mark and moment), added one by one as the program tells the window, it shows exactly what
// a window opened afresh on the file shows.
TEST(HistoryWindow, FollowsEachGameAsAFreshWindowShowsIt) {
    const HistoryFolder folder;
    Journal journal(folder.Journal());
    HistoryWindow window(&journal, folder.Journal());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    Amount money = 1000;
    const auto play = [&](int opponent, Amount change, Ending ending, Amount stake = 10) {
        EndedGame g = AGame(opponent, money, money + change, ending);
        g.stake = stake;
        journal.AddGame(g);
        money += change;
    };
    struct Case {
        const char* name;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"the first game", [&] { play(0, 40, Ending::PlayerWon); }},
        {"against the second opponent", [&] { play(1, -60, Ending::OpponentWon); }},
        {"against the third opponent", [&] { play(2, 0, Ending::Draw); }},
        {"a fold", [&] { play(0, -11, Ending::Fold); }},
        {"kept by SAVE", [&] { journal.MarkKept(money); }},
        {"undecided", [&] { play(1, 40, Ending::PlayerWon); }},
        {"not kept: let go at the title",
         [&] {
             journal.MarkDiscarded(MomentKind::Title, 1000);
             money = 1000;
         }},
        {"after NEW",
         [&] {
             journal.AddMoment(MomentKind::New, -1, 100);
             money = 100;
             play(2, 30, Ending::PlayerWon);
         }},
        {"a new biggest pot", [&] { play(1, 900, Ending::PlayerWon, 450); }},
        {"a winning run",
         [&] {
             play(1, 40, Ending::PlayerWon);
             window.Refresh(); // a game at a time, the second while the first is read
             play(1, 40, Ending::PlayerWon);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        ASSERT_TRUE(journal.WaitIdle(5s));
        window.Refresh(); // as the program does whenever the journal wrote something
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
        HistoryWindow fresh(&journal, folder.Journal());
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.Counted(); }));
        EXPECT_EQ(Shown(window), Shown(fresh));
    }
    EXPECT_EQ(window.findChild<QTableView*>(QStringLiteral("tbl_Games"))->model()->rowCount(), 9);
}

// Guards the chart as a game is followed at length, when the games spread over the columns anew
// and most of it is not painted again: what is on the screen is what the chart paints afresh, game
// after game, and the keyboard's cursor stays on the game it was put on.
TEST(HistoryWindow, ChartPaintsWhatEachGameChangedAndKeepsItsCursor) {
    const HistoryFolder folder;
    ASSERT_EQ(GenerateHistory(folder.Journal(), 3000, 3), "");
    Journal journal(folder.Journal());
    ASSERT_TRUE(journal.WaitIdle(10s));
    HistoryWindow window(&journal, folder.Journal());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }, 60000));
    auto* chart = window.findChild<MoneyChartView*>(QStringLiteral("pic_Chart"));
    ASSERT_LT(chart->Columns(), 3000); // more games than columns: each game moves some of them
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    for (int k = 0; k < 4; ++k)
        QTest::keyClick(chart, Qt::Key_PageDown);
    const auto gameAtCursor = [&] {
        return chart->CurrentChart().columns[static_cast<std::size_t>(chart->Cursor())].firstGame;
    };
    const std::int64_t game = gameAtCursor();
    const Chart& first = chart->CurrentChart();
    const Amount money = first.columns.back().close;
    // The chart's pixels on the screen (the window's backing store) and as a fresh paint draws them.
    const auto same = [&] {
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        const QImage fresh = chart->grab().toImage().convertToFormat(shown.format());
        const QRect at(chart->mapTo(&window, QPoint(0, 0)) * window.devicePixelRatio(), fresh.size());
        return shown.copy(at) == fresh;
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        journal.AddGame(AGame(i % 3, money, money + (i % 2 ? 10 : -10), Ending::PlayerWon));
        ASSERT_TRUE(journal.WaitIdle(10s));
        window.Refresh();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }, 60000));
        ASSERT_TRUE(QTest::qWaitFor(same, 10000));
        ASSERT_GE(chart->Cursor(), 0);
        const ChartColumn& at = chart->CurrentChart().columns[static_cast<std::size_t>(chart->Cursor())];
        EXPECT_LE(at.firstGame, game);
        EXPECT_GE(at.lastGame, game);
    }
    if (const QByteArray shots = qgetenv("VARNOK_SHOTS"); !shots.isEmpty()) // as the screen shows it
        window.screen()
            ->grabWindow(window.winId())
            .save(QString::fromLocal8Bit(shots) + "/history_followed.png");
    // After the games, the cursor moves on from where it stayed.
    const int cursor = chart->Cursor();
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(chart->Cursor(), cursor + 1);
}

// Guards against a fault that the window keeps to itself: a later version's file is named as such.
TEST(HistoryWindow, SaysWhatIsWrongWithTheFile) {
    const HistoryFolder folder;
    HistoryFolder::Write(folder.Journal(), "");
    sqlite3* db = nullptr;
    sqlite3_open(folder.Journal().c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Journal journal(folder.Journal());
    journal.AddGame(AGame(0, 1, 2, Ending::PlayerWon));
    journal.WaitIdle(5s);
    HistoryWindow window(&journal, folder.Journal());
    auto* status = window.findChild<QLabel*>(QStringLiteral("lbl_Status"));
    EXPECT_FALSE(status->isHidden());
    EXPECT_EQ(status->text(), texts::StatusNewer());
    HistoryWindow none(nullptr, folder.Journal());
    EXPECT_EQ(none.findChild<QLabel*>(QStringLiteral("lbl_Status"))->text(), texts::StatusNoHome());
}

// Guards against rows lost, or kept silently, while another game holds the file: the window says
// how many wait, and they are written once the lock is let go.
TEST(HistoryWindow, SaysHowManyGamesWaitForTheLock) {
    const HistoryFolder folder;
    JournalOptions options;
    options.busyMs = 20;
    options.retry = std::chrono::milliseconds(50);
    Journal journal(folder.Journal(), options);
    ASSERT_TRUE(journal.WaitIdle(5s));
    sqlite3* other = nullptr; // another game, in the middle of its write
    ASSERT_EQ(sqlite3_open(folder.Journal().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    journal.AddGame(AGame(0, 1, 2, Ending::PlayerWon));
    journal.AddGame(AGame(0, 2, 3, Ending::PlayerWon));
    ASSERT_TRUE(QTest::qWaitFor([&] { return journal.Status().state == JournalState::Waiting; }));
    HistoryWindow window(&journal, folder.Journal());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lbl_Status"))->text(), texts::StatusWaiting().arg(2));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(journal.WaitIdle(5s));
    EXPECT_EQ(journal.Status().state, JournalState::Ready);
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), 2);
    window.Refresh();
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lbl_Status"))->isHidden());
}

// Guards the window's look and keys against a window that stands apart from the game: the table's
// cloth, the table's buttons, a ring round every other widget the keys reach, and a chart with a
// column of pixels per column at the screen's real pixel ratio (run again at scale 2).
TEST(HistoryWindow, LooksAsTheTableAndRingsTheFocus) {
    const HistoryFolder folder;
    ASSERT_EQ(GenerateHistory(folder.Journal(), 300, 3, true), "");
    HistoryWindow window(nullptr, folder.Journal());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    EXPECT_EQ(window.palette().color(QPalette::Window), kTableGreen);
    for (const char* name : {"cmd_Export", "cmd_Forget", "cmd_Close"})
        EXPECT_NE(dynamic_cast<FocusButton*>(window.findChild<QPushButton*>(QLatin1String(name))), nullptr)
            << name;
    auto* chart = window.findChild<MoneyChartView*>(QStringLiteral("pic_Chart"));
    EXPECT_EQ(chart->Columns(), qRound((chart->width() - 80) * chart->devicePixelRatioF()));
    EXPECT_EQ(chart->CurrentChart().columns.size(), std::min<std::size_t>(300, chart->Columns()));
    // The games were reviewed: the line of the yen given away is in the key, the pointer's text and
    // the summary the screen reader reads, with the figures of the last 100 games.
    const ChartColumn& last = chart->CurrentChart().columns.back();
    EXPECT_EQ(last.reviewFrom, 201);
    EXPECT_EQ(last.reviewed, 100);
    const QString review =
        texts::PointReview().arg(201).arg(300).arg(100).arg(last.GivenAwayPerGame(), 0, 'f', 1);
    EXPECT_TRUE(chart->ColumnText(chart->CurrentChart().columns.size() - 1).endsWith(review));
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("pic_ChartKey"))
                    ->accessibleDescription()
                    .contains(texts::KeyGivenAway()));
    EXPECT_TRUE(chart->accessibleDescription().endsWith(
        texts::SummaryReview().arg(201).arg(300).arg(100).arg(last.GivenAwayPerGame(), 0, 'f', 1)));

    auto* ring = window.findChild<QWidget*>(QStringLiteral("focus_Ring"));
    ASSERT_NE(ring, nullptr);
    window.activateWindow();
    chart->setFocus(Qt::TabFocusReason);
    // Along the Tab order: the chart, its figures as text, the figures, the filter, the three
    // buttons (which ring themselves) and the games.
    const char* const order[] = {"pic_Chart",  "lbl_ChartText", "tbl_Figures", "cmb_Opponent",
                                 "cmd_Export", "cmd_Close",     "tbl_Games"};
    for (const char* name : order) {
        SCOPED_TRACE(name);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QLatin1String(name));
        if (qobject_cast<QPushButton*>(focus)) {
            EXPECT_TRUE(ring->isHidden());
        } else {
            EXPECT_TRUE(ring->isVisible());
            EXPECT_TRUE(ring->geometry().contains(
                QRect(focus->mapTo(&window, QPoint(0, 0)), focus->size()).adjusted(-2, -2, 2, 2)));
        }
        if (std::string_view(name) == "pic_Chart")
            Shot(&window,
                 qFuzzyCompare(window.devicePixelRatioF(), 2.0) ? "history_look_2x.png" : "history_look.png");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// Guards the review's words: the choice made, the yen given away against the best and the best
// choice, each choice of a game in turn; a game written before the review says it has none.
TEST(HistoryWindow, ReviewSaysWhatEachChoiceGaveAway) {
    GameVerdict stake;
    stake.act = stake.bestAct = 0;
    stake.yen = stake.bestYen = 30;
    stake.value = stake.bestValue = -4.2;
    GameVerdict exchange;
    exchange.act = exchange.bestAct = 1;
    exchange.exchange = 0b00110;
    exchange.bestExchange = 0b10110;
    exchange.value = -20.4;
    exchange.bestValue = -8.3;
    GameVerdict fold;
    fold.act = 4;
    fold.bestAct = 2;
    fold.value = -50;
    fold.bestValue = -49.6;
    EXPECT_EQ(
        ReviewText({stake, exchange, fold}),
        QStringLiteral(
            "賭け30円：最善、2枚交換：最善より−12円（最善は3枚交換）、降り：最善より−0円（最善はコール）"));
    EXPECT_EQ(ReviewText({}), QStringLiteral("評価なし"));
}

// Guards against games that cannot be reviewed after the fact, or are judged from less than the
// player saw: a file of the version before reviews (what its games showed was never kept) is brought
// up to date, and games kept without their review (as a waiting file or the program's end leaves
// them) follow. The window's command, pressed by keyboard, reviews the newest of them with the very
// verdicts the review at the game's end gives, says that the older ones cannot be reviewed, in its
// line and in each game's row; pressed again it stops, and the games reviewed so far stay reviewed.
TEST(HistoryWindow, ReviewsOlderGamesByCommandAndStopsWhenAsked) {
    const HistoryFolder folder;
    std::filesystem::create_directories(folder.Path("varnok"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.Journal().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(Migrate(db, 4), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, kInsertGame, -1, &st, nullptr), SQLITE_OK);
        for (int k = 0; k < 3; ++k) {
            BindGame(st, AGame(k, 1000, 990, Ending::OpponentWon), k + 1, 7, 1);
            ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // The stake and the exchange of a game against ミルハ, as the table showed them.
    EndedGame game = AGame(0, 1000, 980, Ending::OpponentWon);
    game.ante = 10;
    std::vector<coach::Choice> choices(2);
    for (coach::Choice& c : choices) {
        c.seen.opponent = 0;
        c.seen.ante = 10;
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto k = static_cast<std::size_t>(slot);
            c.seen.dealt[slot] = c.seen.cards[slot] = {game.dealt[k].rank, game.dealt[k].suit};
        }
        c.seen.afterDeal = kSmiling;
    }
    choices[0].seen.phase = coach::Phase::Bet;
    choices[0].seen.money = 990;
    choices[0].chosen = {coach::Act::Bet, 10, 0};
    choices[1].seen.phase = coach::Phase::Draw;
    choices[1].seen.money = 980;
    choices[1].seen.stake = 10;
    choices[1].chosen = {coach::Act::Exchange, 0, 0b00011};
    const std::stop_source never;
    const std::vector<GameVerdict> atTheEnd = ReviewAside(choices, never.get_token());
    ASSERT_EQ(atTheEnd.size(), 2u);

    Journal journal(folder.Journal());
    for (int k = 0; k < 2; ++k)
        journal.AddGame(game, {}, SeenChoices(choices));
    ASSERT_TRUE(journal.WaitIdle(10s));
    HistoryWindow window(&journal, folder.Journal());
    window.SetJudge(JudgeLater);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* command = window.findChild<QPushButton*>(QStringLiteral("cmd_Review"));
    auto* line = window.findChild<QLabel*>(QStringLiteral("lbl_Review"));
    ASSERT_TRUE(command->isEnabled());
    EXPECT_EQ(command->text(), texts::ReviewOlder());
    command->setFocus();
    QTest::keyClick(command, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ReviewProgress().finished; }, 300000));
    EXPECT_FALSE(window.ReviewProgress().cancelled);
    EXPECT_EQ(window.ReviewProgress().found, 5);
    EXPECT_EQ(window.ReviewProgress().reviewable, 2);
    EXPECT_EQ(window.ReviewProgress().done, 2);
    EXPECT_EQ(line->text(),
              texts::TwoSentences().arg(texts::ReviewDone().arg(2), texts::ReviewCannot().arg(3)));
    EXPECT_EQ(command->accessibleDescription(), line->text());
    ASSERT_TRUE(journal.WaitIdle(10s));
    {
        HistoryReader reader(folder.Journal());
        const std::vector<GameRow> rows = reader.LastGames(-1, 10);
        ASSERT_EQ(rows.size(), 5u);
        for (std::size_t r = 0; r < 2; ++r) {
            ASSERT_EQ(rows[r].verdicts.size(), 2u);
            for (std::size_t k = 0; k < 2; ++k) {
                const GameVerdict &late = rows[r].verdicts[k], &now = atTheEnd[k];
                EXPECT_EQ(late.act, now.act);
                EXPECT_EQ(late.yen, now.yen);
                EXPECT_EQ(late.exchange, now.exchange);
                EXPECT_DOUBLE_EQ(late.value, now.value);
                EXPECT_EQ(late.bestAct, now.bestAct);
                EXPECT_EQ(late.bestExchange, now.bestExchange);
                EXPECT_DOUBLE_EQ(late.bestValue, now.bestValue);
            }
        }
        for (std::size_t r = 2; r < 5; ++r)
            EXPECT_TRUE(rows[r].verdicts.empty() && !rows[r].seenKept);
        EXPECT_EQ(reader.PlayerFigures().back().reviewed, 2);
    }
    window.Refresh(); // as the program has it do when the journal wrote
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    const QAbstractItemModel* shown = window.findChild<QTableView*>(QStringLiteral("tbl_Games"))->model();
    EXPECT_EQ(shown->index(0, kReview).data().toString(), ReviewText(atTheEnd));
    EXPECT_EQ(shown->index(4, kReview).data().toString(), texts::CannotReview());

    // Three more kept without their review; the first judged at once, the next until stopped.
    for (int k = 0; k < 3; ++k)
        journal.AddGame(game, {}, SeenChoices(choices));
    ASSERT_TRUE(journal.WaitIdle(10s));
    std::atomic<int> judged{0};
    window.SetJudge([&](const GameRow&, const std::atomic<bool>& cancel) {
        if (judged++ == 0)
            return std::vector<GameVerdict>(1);
        while (!cancel)
            std::this_thread::sleep_for(1ms);
        return std::vector<GameVerdict>{};
    });
    QTest::keyClick(command, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ReviewProgress().done == 1 && judged == 2; }, 240000));
    EXPECT_TRUE(window.Reviewing());
    EXPECT_EQ(command->text(), texts::ReviewStop());
    Shot(&window, "history_review.png");
    QTest::keyClick(command, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ReviewProgress().finished; }, 240000));
    EXPECT_TRUE(window.ReviewProgress().cancelled);
    EXPECT_EQ(window.ReviewProgress().done, 1);
    EXPECT_EQ(line->text().left(texts::ReviewStopped().arg(1).size()), texts::ReviewStopped().arg(1));
    EXPECT_EQ(command->text(), texts::ReviewOlder());
    ASSERT_TRUE(journal.WaitIdle(10s));
    HistoryReader reader(folder.Journal());
    const std::vector<GameRow> rows = reader.LastGames(-1, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].verdicts.size(), 1u) << "the game finished before the stop stays reviewed";
    for (std::size_t r = 1; r < 3; ++r)
        EXPECT_TRUE(rows[r].verdicts.empty() && rows[r].seenKept) << "kept for the next review";
}

// Guards the journal's marks in the real program: ten games played by clicks, three saved, two left
// behind at the title, three more saved after LOAD, and two still open; Ctrl+H and HISTORY open one
// window, which shows them all with their marks; the record is only what SAVE wrote.
TEST(HistoryRound, TenGamesPlayedAppearWithTheirMarks) {
    QTemporaryDir config;
    const HistoryFolder data;
    QDir().mkpath(config.path() + QStringLiteral("/Vk"));
    {
        QFile ini(config.path() + QStringLiteral("/Vk/Vk.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[setting]\nMoney=1000\n");
    }
    Program program(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
    program.KeepJournal(data.Journal());
    program.Start();
    QTimer dismisser; // the player's click on each line the opponent says
    dismisser.setInterval(5);
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        if (TableWindow* table = program.table();
            table && table->findChild<QWidget*>(QStringLiteral("lbl_Msg(0)"))->isVisible())
            QTest::mouseClick(table, Qt::LeftButton, {}, kBareTable);
    });
    dismisser.start();
    const auto click = [&](const char* name) {
        auto* button = program.table()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto onTitle = [&](const char* name) {
        QTest::mouseClick(program.title()->findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto playOne = [&] {
        click("cmd_Start(0)");
        click("cmd_Bet(0)");
        click("cmd_Call(1)");
        const bool raised = program.table()->findChild<QWidget*>(QStringLiteral("frm_Navi(3)"))->isVisible();
        click(raised ? "cmd_Call(3)" : "cmd_Call(2)");
    };
    onTitle("lbl_Menu(1)");  // LOAD: 1000 yen
    onTitle("lbl_Menu2(0)"); // ミルハ, the smallest ante
    for (int i = 0; i < 3; ++i)
        playOne();
    click("Command1"); // SAVE
    playOne();
    playOne();
    click("cmd_Title(1)"); // the two unsaved games are let go
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    onTitle("lbl_Menu(1)");
    onTitle("lbl_Menu2(1)"); // タイガ
    for (int i = 0; i < 3; ++i)
        playOne();
    click("Command1");
    const QByteArray saved = [&] {
        QFile ini(config.path() + QStringLiteral("/Vk/Vk.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }();
    playOne();
    playOne();
    dismisser.stop();
    // Each game waits for the coach's review of it, worked out at the lowest priority: minutes under
    // ThreadSanitizer on a loaded machine, and the wait ends as soon as the last is in.
    ASSERT_TRUE(program.journal()->WaitIdle(240s));
    // Every game was reviewed from what the table showed: the stake bet, all five cards kept (CALL
    // at the exchange), then a call.
    for (const GameRow& row : HistoryReader(data.Journal()).LastGames(-1, 20)) {
        ASSERT_EQ(row.verdicts.size(), 3u) << row.id;
        EXPECT_EQ(row.verdicts[0].act, 0);
        EXPECT_EQ(row.verdicts[0].yen, row.game.stake);
        EXPECT_EQ(row.verdicts[1].act, 1);
        EXPECT_EQ(row.verdicts[1].exchange, 0u);
        EXPECT_EQ(HandText(row.verdicts[1].cards), HandText(row.game.dealt));
        EXPECT_EQ(row.verdicts[2].act, 2);
        for (const GameVerdict& v : row.verdicts)
            EXPECT_LE(v.value, v.bestValue + 1e-9);
    }

    QKeyEvent ctrlH(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier);
    QApplication::sendEvent(program.table(), &ctrlH);
    HistoryWindow* window = program.historyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* games = window->findChild<QTableView*>(QStringLiteral("tbl_Games"));
    ASSERT_EQ(games->model()->rowCount(), 10);
    QStringList marks;
    for (int r = 9; r >= 0; --r)
        marks << games->model()->index(r, kKept).data().toString();
    const QString y = texts::KeptYes(), n = texts::KeptNo(), o = texts::KeptOpen();
    EXPECT_EQ(marks, (QStringList{y, y, y, n, n, y, y, y, o, o}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Counted(); }));
    auto* figures = window->findChild<QTableWidget*>(QStringLiteral("tbl_Figures"));
    ASSERT_EQ(figures->columnCount(), 3); // ミルハ, タイガ, all
    EXPECT_EQ(figures->item(0, 2)->text(), QStringLiteral("10"));
    EXPECT_EQ(games->model()->index(0, kOpponent).data().toString(), QStringLiteral("タイガ"));
    // Each game's review in its row, and the yen given away per game among the figures.
    for (int r = 0; r < 10; ++r) {
        const QString review = games->model()->index(r, kReview).data(Qt::AccessibleTextRole).toString();
        EXPECT_TRUE(review.startsWith(QStringLiteral("賭け")) && review.contains(QStringLiteral("交換なし")))
            << review.toStdString();
    }
    const int givenRow = figures->rowCount() - 1;
    EXPECT_EQ(figures->verticalHeaderItem(givenRow)->text(), texts::FigureGivenAway());
    EXPECT_TRUE(figures->item(givenRow, 2)->text().endsWith(QStringLiteral("円")));
    Shot(window, "history_round.png");

    // The window follows the table: one more game, and it is there.
    dismisser.start();
    playOne();
    dismisser.stop();
    // The game is written once its review is done, at the lowest priority: slow under the sanitizers.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return games->model()->rowCount() == 11 && window->Counted(); }, 240000));
    EXPECT_EQ(games->model()->index(0, kKept).data().toString(), o);

    // HISTORY on the results screen closes them and brings the same window up.
    QTimer::singleShot(50, [] {
        if (QWidget* results = QApplication::activeModalWidget())
            QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmd_History")),
                              Qt::LeftButton);
    });
    click("Command7");
    EXPECT_EQ(program.historyWindow(), window);
    QFile ini(config.path() + QStringLiteral("/Vk/Vk.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), saved) << "only SAVE writes the record";
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
}

// Guards against a journal that grows beyond its budget, or a window that cannot open a long history:
// ten thousand games take at most 200 bytes each, and the window shows them all.
TEST(HistoryScale, TenThousandGamesFitAndTheWindowOpens) {
    const HistoryFolder folder;
    ASSERT_EQ(GenerateHistory(folder.Journal(), 10000, 5), "");
    const auto bytes = std::filesystem::file_size(folder.Journal()) +
                       (std::filesystem::exists(folder.Journal() + "-wal")
                            ? std::filesystem::file_size(folder.Journal() + "-wal")
                            : 0);
    const long long games = HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games");
    ASSERT_EQ(games, 10000);
    std::printf("%.1f bytes per game\n", static_cast<double>(bytes) / static_cast<double>(games));
    EXPECT_LE(bytes, 200u * static_cast<unsigned long long>(games));

    HistoryWindow window(nullptr, folder.Journal());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.findChild<QTableView*>(QStringLiteral("tbl_Games"))->model()->rowCount(),
              HistoryWindow::kShownGames);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }, 60000));
    auto* figures = window.findChild<QTableWidget*>(QStringLiteral("tbl_Figures"));
    EXPECT_EQ(figures->item(0, figures->columnCount() - 1)->text(), QStringLiteral("10000"));
    const Chart& chart = window.findChild<MoneyChartView*>(QStringLiteral("pic_Chart"))->CurrentChart();
    EXPECT_EQ(chart.games, 10000);
    EXPECT_LE(static_cast<int>(chart.columns.size()), window.findChild<MoneyChartView*>()->Columns());
    Shot(&window, "history_10000.png");
}

// Guards against games lost while the player looks only at the table: the table marks, once, that the
// journal cannot write (its folder's place is a file), and the end of the program says how many
// games were given up and why.
TEST(HistoryRound, TableMarksAJournalThatCannotWriteAndTheEndSaysWhatWasLost) {
    QTemporaryDir config;
    const HistoryFolder data;
    HistoryFolder::Write(data.Path("file"), "a file where the journal's folder would be");
    Program program(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
    program.KeepJournal(data.Path("file/varnok/history.sqlite"));
    program.Start();
    QTest::mouseClick(program.title()->findChild<QWidget*>(QStringLiteral("lbl_Menu(0)")), Qt::LeftButton);
    QTest::mouseClick(program.title()->findChild<QWidget*>(QStringLiteral("lbl_Menu2(0)")), Qt::LeftButton);
    ASSERT_NE(program.table(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* mark = program.table()->findChild<QLabel*>(QStringLiteral("lbl_Journal"));
        return mark && mark->isVisible();
    }));
    auto* mark = program.table()->findChild<QLabel*>(QStringLiteral("lbl_Journal"));
    Shot(program.table(), "table_mark.png");
    EXPECT_EQ(mark->text(), texts::TableMark());
    EXPECT_EQ(mark->accessibleDescription(), mark->toolTip());
    EXPECT_TRUE(mark->toolTip().contains(QString::fromStdString(data.Path("file"))))
        << mark->toolTip().toStdString();
    // Nothing overlaps it on the cloth: it sits in the gap left of the player's hand name.
    for (const QWidget* other : program.table()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = other->objectName();
        if (other != mark &&
            (name.startsWith(QLatin1String("lbl_Yaku")) || name.startsWith(QLatin1String("txt_")) ||
             name.startsWith(QLatin1String("Label")))) {
            EXPECT_FALSE(other->geometry().intersects(mark->geometry())) << name.toStdString();
        }
    }
    EXPECT_LE(mark->geometry().right(), program.table()->width());

    program.journal()->AddGame(AGame(0, 1000, 1100, Ending::PlayerWon));
    program.journal()->AddGame(AGame(0, 1100, 1200, Ending::PlayerWon));
    const QString lost = program.FinishJournal(false);
    EXPECT_TRUE(lost.startsWith(QStringLiteral("2 "))) << lost.toStdString();
    EXPECT_TRUE(lost.contains(QString::fromStdString(data.Path("file")))) << lost.toStdString();
}

// Guards against damaged copies that fill the folder unseen: each is listed with its size, and the
// chosen ones are removed with their companions.
TEST(HistoryWindow, ListsDamagedCopiesAndRemovesThem) {
    const HistoryFolder folder;
    HistoryFolder::Write(folder.Journal(), std::string(3000, 'x')); // damaged: moved aside by the journal
    Journal journal(folder.Journal());
    journal.AddGame(AGame(0, 1, 2, Ending::PlayerWon));
    ASSERT_TRUE(journal.WaitIdle(5s));
    ASSERT_EQ(journal.Status().setAside, folder.Journal() + ".damaged");
    HistoryWindow window(&journal, folder.Journal());
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lst_Damaged"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("history.sqlite.damaged")));
    EXPECT_TRUE(list->item(0)->text().contains(QLocale().formattedDataSize(3000)))
        << list->item(0)->text().toStdString();
    list->setCurrentRow(0);
    window.findChild<QPushButton*>(QStringLiteral("cmd_RemoveDamaged"))->click();
    EXPECT_FALSE(std::filesystem::exists(folder.Journal() + ".damaged"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("frm_Damaged"))->isHidden());
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), 1);
}

// Guards against a review's strip that never comes when the chart is read from the blocks: on
// opening the money may come first, and the review's line follows in the same window, as a window
// opened afresh would show it.
TEST(HistoryWindow, ReviewStripFollowsTheMoneyReadFromTheBlocks) {
    const HistoryFolder folder;
    ASSERT_EQ(GenerateHistory(folder.Journal(), 20000, 5, true), "");
    HistoryWindow window(nullptr, folder.Journal());
    window.resize(window.minimumSizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ReviewCounted(); }, 60000));
    auto* chart = window.findChild<MoneyChartView*>(QStringLiteral("pic_Chart"));
    ASSERT_LE(chart->Columns() * kChartBlock, 20000); // read from the blocks
    const Chart& shown = chart->CurrentChart();
    EXPECT_FALSE(shown.reviewOwed);
    HistoryReader fresh(folder.Journal());
    const Chart expected = fresh.MoneyChart(chart->Columns());
    ASSERT_EQ(shown.columns.size(), expected.columns.size());
    EXPECT_TRUE(shown.columns == expected.columns);
    const ChartColumn& last = shown.columns.back();
    ASSERT_GT(last.reviewed, 0);
    EXPECT_TRUE(chart->accessibleDescription().endsWith(texts::SummaryReview()
                                                            .arg(last.reviewFrom)
                                                            .arg(last.lastGame)
                                                            .arg(last.reviewed)
                                                            .arg(last.GivenAwayPerGame(), 0, 'f', 1)));
}

// Guards against forgetting that keeps the space: the file and its -wal shrink to almost nothing.
TEST(HistoryWindow, ForgettingGivesTheSpaceBack) {
    const HistoryFolder folder;
    ASSERT_EQ(GenerateHistory(folder.Journal(), 20000, 5), "");
    Journal journal(folder.Journal());
    ASSERT_TRUE(journal.WaitIdle(5s));
    const auto before = std::filesystem::file_size(folder.Journal());
    HistoryWindow window(&journal, folder.Journal());
    AnswerNextBox(QMessageBox::Yes);
    window.Forget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Forgetting(); }, 20000));
    EXPECT_EQ(HistoryFolder::Number(folder.Journal(), "SELECT COUNT(*) FROM games"), 0);
    EXPECT_LT(std::filesystem::file_size(folder.Journal()), before / 10);
    EXPECT_EQ(std::filesystem::file_size(folder.Journal() + "-wal"), 0u);
}
