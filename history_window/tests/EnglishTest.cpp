// The history window in English: every English text walked through the control that shows it, at
// the window's own size and with the widest amounts a game can hold (the Japanese only reported), no
// text of the window left without a check, and an open window that follows the language.
#include "tests/support/HistoryFolder.h"

#include "history_window/GamesTable.h"
#include "history_window/HistoryTexts.h"
#include "history_window/HistoryWindow.h"
#include "history_window/MoneyChartView.h"
#include "i18n/Language.h"
#include "tests/support/JapaneseFontEnvironment.h"
#include "tests/support/TextFit.h"
#include "tests/support/TranslationFile.h"
#include "ui/JapaneseFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>

using namespace varnok;
using namespace varnok::history;
using namespace std::chrono_literals;
using varnok::testing::ExpectFit;
using varnok::testing::Fit;

namespace {

const auto* const kFont = ::testing::AddGlobalTestEnvironment(new JapaneseFontEnvironment);

constexpr Amount kMost = std::numeric_limits<Amount>::max();
constexpr Amount kLeast = std::numeric_limits<Amount>::min();

// The English of every message of the window's context, as the translation file holds it.
QStringList EnglishOfHistory() {
    QStringList english;
    for (const auto& message : varnok::testing::ReadTranslations(QStringLiteral(VARNOK_TS_FILE)))
        if (message.context == QLatin1String("History"))
            english << message.translation;
    EXPECT_FALSE(english.isEmpty()) << VARNOK_TS_FILE;
    return english;
}

// A wrapped label grows downwards in its layout: only a word wider than its width spoils it.
Fit WidthOnly(Fit fit) {
    fit.needed.setHeight(std::min(fit.needed.height(), fit.room.height()));
    return fit;
}

// Games at the extremes: every opponent, every ending, the largest amounts and a hidden hand; the
// last four reviewed, each giving away more yen than any money holds.
void Play(Journal& journal) {
    const Ending endings[] = {Ending::PlayerWon, Ending::OpponentWon, Ending::Draw, Ending::Fold};
    for (int k = 0; k < 8; ++k) {
        EndedGame g;
        g.opponent = k % 3;
        for (std::size_t c = 0; c < 5; ++c) {
            g.dealt[c] = {static_cast<Flag>(13 - c), static_cast<Flag>(c % 4 + 1)};
            g.hand[c] = {static_cast<Flag>(10 + c % 4), static_cast<Flag>(c % 4 + 1)};
        }
        g.dealtCode = 0;
        g.code = 2;
        if (k % 2 == 0)
            g.shown = g.hand;
        g.shownCode = 1;
        g.ante = g.stake = g.raise = g.playerRaise = kMost;
        g.ending = endings[k % 4];
        g.before = k % 2 ? kLeast : kMost;
        g.after = k % 2 ? kMost : kLeast;
        if (k >= 4) {
            GameVerdict v;
            v.bestValue = 1e10;
            journal.AddGame(g, [v](const std::stop_token&) { return std::vector<GameVerdict>{v}; });
        } else {
            journal.AddGame(g);
        }
        if (k == 3)
            journal.MarkKept(kMost); // four games kept, two let go at the title, two still open
        if (k == 5)
            journal.MarkDiscarded(MomentKind::Title, kLeast);
    }
    ASSERT_TRUE(journal.WaitIdle(5s));
}

class InLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(UseLanguage(GetParam())); }
    void TearDown() override { UseLanguage(Language::Japanese); }
};

std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return info.param == Language::English ? "English" : "Japanese";
}

TEST_P(InLanguage, HistoryWindowShowsEveryTextWhole) {
    const HistoryFolder folder;
    Journal journal(folder.Journal());
    Play(journal);
    HistoryFolder::Write(folder.Journal() + ".damaged", "not a database"); // its list and button show
    HistoryWindow window(&journal, folder.Journal());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    // Everything is checked at the window's smallest size.
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));

    if (const QByteArray shots = qgetenv("VARNOK_SHOTS"); !shots.isEmpty())
        window.grab().save(QStringLiteral("%1/history_%2.png")
                               .arg(QString::fromLocal8Bit(shots), GetParam() == Language::English
                                                                       ? QStringLiteral("en")
                                                                       : QStringLiteral("ja")));
    QStringList shown{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        // A label that names a control shows its mnemonic underlined, not as "&".
        const QString text = label->buddy() ? QString(label->text()).remove(QLatin1Char('&')) : label->text();
        const Fit fit = varnok::testing::FitInLabel(*label, text);
        ExpectFit(GetParam() == Language::English, text, label->wordWrap() ? WidthOnly(fit) : fit);
        shown << label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        ExpectFit(GetParam() == Language::English, button->text(),
                  varnok::testing::FitInButton(*button, button->text()));
        shown << button->text();
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        const QRect room(0, 0, frame->width() - 2 * (7 + 2), frame->fontMetrics().height() + 1);
        ExpectFit(GetParam() == Language::English, frame->title(),
                  varnok::testing::FitInBox(frame->font(), room, Qt::AlignLeft, frame->title()));
        shown << frame->title();
    }
    auto* filter = window.findChild<QComboBox*>(QStringLiteral("cmb_Opponent"));
    for (int item = 0; item < filter->count(); ++item) {
        const QString text = filter->itemText(item);
        ExpectFit(GetParam() == Language::English, text,
                  WidthOnly(varnok::testing::FitInBox(filter->font(), filter->rect().adjusted(4, 0, -20, 0),
                                                      Qt::AlignLeft, text)));
        shown << text;
    }
    // Every figure whole in its cell, and three games in view.
    const auto* figures = window.findChild<QTableWidget*>(QStringLiteral("tbl_Figures"));
    for (int r = 0; r < figures->rowCount(); ++r)
        for (int c = 0; c < figures->columnCount(); ++c) {
            const QString text = figures->item(r, c)->text();
            ExpectFit(GetParam() == Language::English, text,
                      WidthOnly(varnok::testing::FitInBox(figures->font(),
                                                          QRect(0, 0, figures->columnWidth(c) - 6, 99),
                                                          Qt::AlignRight, text)));
        }
    const auto* gamesTable = window.findChild<QTableView*>(QStringLiteral("tbl_Games"));
    EXPECT_GE(gamesTable->viewport()->height(), 3 * gamesTable->verticalHeader()->defaultSectionSize());
    // The tables size their columns to what they hold; every header and cell is read here.
    for (const auto* table : window.findChildren<QTableView*>()) {
        const QAbstractItemModel& model = *table->model();
        for (int c = 0; c < model.columnCount(); ++c) {
            const QString header = model.headerData(c, Qt::Horizontal).toString();
            shown << header;
            ExpectFit(
                GetParam() == Language::English, header,
                WidthOnly(varnok::testing::FitInBox(
                    table->horizontalHeader()->font(),
                    QRect(0, 0, table->horizontalHeader()->sectionSize(c), 99), Qt::AlignCenter, header)));
            for (int r = 0; r < model.rowCount(); ++r)
                shown << model.index(r, c).data().toString()
                      << model.index(r, c).data(Qt::AccessibleTextRole).toString();
        }
        for (int r = 0; r < model.rowCount(); ++r)
            shown << model.headerData(r, Qt::Vertical).toString();
    }
    // The coach's review of a game in every words it has: each kind of choice, made and advised,
    // judged the best and worse (a long review is cut in its cell and whole in its tooltip).
    {
        std::vector<GameVerdict> verdicts;
        const auto add = [&](int act, unsigned exchange, int bestAct, unsigned bestExchange, double value) {
            GameVerdict v;
            v.act = act;
            v.yen = 10;
            v.exchange = exchange;
            v.bestAct = bestAct;
            v.bestYen = 20;
            v.bestExchange = bestExchange;
            v.value = value;
            verdicts.push_back(v);
        };
        add(0, 0, 0, 0, -3);
        add(1, 0b1, 1, 0b11, -12);
        add(1, 0b11, 1, 0, -5);
        add(1, 0, 1, 0, 0);
        add(2, 0, 3, 0, -2);
        add(3, 0, 4, 0, -2);
        add(4, 0, 2, 0, -2);
        shown << ReviewText(verdicts) << ReviewText({});
    }
    // The chart writes its amounts in the room left of the plot, its games below it, and says it
    // is counting or empty across the whole of its smallest size.
    const auto* chart = window.findChild<MoneyChartView*>(QStringLiteral("pic_Chart"));
    const QFont small = ScreenFont(8, false);
    for (const Amount money : {kMost, kLeast}) {
        const QString text = texts::Yen().arg(money);
        ExpectFit(GetParam() == Language::English, text,
                  WidthOnly(varnok::testing::FitInBox(small, QRect(0, 0, AmountRoom(kMost, kLeast), 99),
                                                      Qt::AlignRight, text)));
        shown << text;
    }
    shown << texts::AxisGames().arg(std::numeric_limits<int>::max()) << chart->accessibleName()
          << chart->accessibleDescription() << chart->ColumnText(0) << texts::PointMany()
          << chart->ColumnText(chart->CurrentChart().columns.size() - 1);
    // The caption of the line of the yen given away, above it across the plot at its narrowest.
    ExpectFit(GetParam() == Language::English, texts::KeyGivenAway(),
              varnok::testing::FitInBox(small, QRect(0, 0, chart->minimumWidth() - AmountRoom(0, 0) - 16, 99),
                                        Qt::AlignLeft, texts::KeyGivenAway()));
    // The key writes every kind of line and every opponent on its own widget, at least as wide as it
    // asks to be.
    const auto* key = window.findChild<ChartKey*>(QStringLiteral("pic_ChartKey"));
    EXPECT_GE(key->width(), key->minimumSizeHint().width());
    EXPECT_GE(key->height(), key->minimumSizeHint().height());
    shown << key->accessibleName() << key->accessibleDescription();
    for (const QString& text : {texts::Counting(), texts::ChartEmpty()}) {
        ExpectFit(
            GetParam() == Language::English, text,
            varnok::testing::FitInBox(small, QRect(QPoint(), chart->minimumSize()), Qt::AlignCenter, text));
        shown << text;
    }

    // What the window says of its file, in its wrapped status line, and in its boxes, which grow.
    auto* status = window.findChild<QLabel*>(QStringLiteral("lbl_Status"));
    const QString path = QStringLiteral("/home/player/.local/share/varnok/history.sqlite");
    for (const QString& text :
         {texts::StatusWaiting().arg(kMost), texts::StatusNewer(),
          texts::StatusUnavailable().arg(QStringLiteral("disk I/O error")).arg(kMost).arg(path),
          texts::StatusSetAside().arg(path),
          texts::StatusUnreadable().arg(QStringLiteral("file is not a database"), path),
          texts::StatusNoHome(), texts::StatusTakenIn().arg(kMost), texts::StatusReadAside(),
          texts::Forgetting(), texts::TableMarkFull().arg(texts::CauseReadOnly(), path),
          texts::TableMarkNewer(), texts::LostText().arg(kMost).arg(texts::CauseFull(), path),
          texts::RemoveFailed().arg(path, QStringLiteral("Permission denied"))}) {
        status->setText(text);
        ExpectFit(GetParam() == Language::English, text,
                  WidthOnly(varnok::testing::FitInLabel(*status, text)));
        shown << text;
    }
    // The review of games without one: its command both ways, and each line it shows as it goes, with
    // the most games it takes and the longest wait.
    auto* reviewLine = window.findChild<QLabel*>(QStringLiteral("lbl_Review"));
    reviewLine->show();
    QApplication::processEvents();
    const QString cannot = texts::ReviewCannot().arg(1000);
    for (const QString& text :
         {texts::ReviewSearching(), texts::ReviewNothing(),
          texts::TwoSentences().arg(
              texts::ReviewRunning().arg(999).arg(1000).arg(texts::ReviewLeft().arg(kMost)), cannot),
          texts::TwoSentences().arg(texts::ReviewRunning().arg(0).arg(1000).arg(texts::ReviewEstimating()),
                                    cannot),
          texts::TwoSentences().arg(texts::ReviewDone().arg(1000), cannot),
          texts::TwoSentences().arg(texts::ReviewStopped().arg(999), cannot)}) {
        reviewLine->setText(text);
        ExpectFit(GetParam() == Language::English, text,
                  WidthOnly(varnok::testing::FitInLabel(*reviewLine, text)));
        shown << text;
    }
    const auto* reviewCommand = window.findChild<QAbstractButton*>(QStringLiteral("cmd_Review"));
    ExpectFit(GetParam() == Language::English, texts::ReviewStop(),
              varnok::testing::FitInButton(*reviewCommand, texts::ReviewStop()));
    shown << texts::ReviewStop();
    // Qt's own dialogs (the export's) speak the game's language.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_EQ(cancel == QStringLiteral("Cancel"), GetParam() == Language::English) << cancel.toStdString();
    shown << texts::ExportTitle() << texts::ExportFailed() << texts::ForgetTitle()
          << texts::ForgetQuestion().arg(kMost) << texts::CauseHeld() << texts::CauseDamaged()
          << texts::LostTitle() << texts::TableMark() << texts::DamagedName() << texts::DamagedItem()
          << texts::RemoveDamaged();

    if (GetParam() != Language::English)
        return;
    for (const QString& english : EnglishOfHistory()) {
        QStringList pieces = english.split(QRegularExpression(QStringLiteral("%\\d")));
        pieces.removeAll(QString());
        for (const QString& piece : pieces)
            EXPECT_TRUE(
                std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(piece); }))
                << "the window shows no \"" << piece.toStdString() << "\" of \"" << english.toStdString()
                << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(History, InLanguage, ::testing::Values(Language::Japanese, Language::English),
                         LanguageName);

// An open window follows the language: its title, frames, buttons, filter, games and chart.
TEST(HistoryWindowLanguage, OpenWindowFollowsTheLanguage) {
    const HistoryFolder folder;
    Journal journal(folder.Journal());
    Play(journal);
    HistoryWindow window(&journal, folder.Journal());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
    auto* games = window.findChild<QTableView*>(QStringLiteral("tbl_Games"));
    struct Seen {
        Language language;
        QString title, frame, close, all, column, opponent, result;
    };
    for (const Seen& c : {Seen{Language::English, "Game history", "Money over time", "Close", "All", "When",
                               "Miruha", "Fold"},
                          Seen{Language::Japanese, "対戦の記録", "所持金の推移", "閉じる", "すべて", "日時",
                               "ミルハ", "降り"}}) {
        ASSERT_TRUE(UseLanguage(c.language));
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Counted(); }));
        EXPECT_EQ(window.windowTitle(), c.title);
        EXPECT_EQ(window.findChild<QGroupBox*>(QStringLiteral("frm_Chart"))->title(), c.frame);
        EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("pic_Chart"))->accessibleName(), c.frame);
        EXPECT_EQ(window.findChild<QAbstractButton*>(QStringLiteral("cmd_Close"))->text(), c.close);
        EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("cmb_Opponent"))->itemText(0), c.all);
        EXPECT_EQ(games->model()->headerData(kWhen, Qt::Horizontal).toString(), c.column);
        QStringList opponents, results;
        for (int r = 0; r < games->model()->rowCount(); ++r) {
            opponents << games->model()->index(r, kOpponent).data().toString();
            results << games->model()->index(r, kResult).data().toString();
        }
        EXPECT_TRUE(opponents.contains(c.opponent)) << opponents.join(',').toStdString();
        EXPECT_TRUE(results.contains(c.result)) << results.join(',').toStdString();
        const QString summary = window.findChild<QLabel*>(QStringLiteral("lbl_ChartText"))->text();
        EXPECT_TRUE(summary.contains(texts::AxisGames().arg(8))) << summary.toStdString();
    }
}

} // namespace
