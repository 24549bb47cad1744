/*
 * Shows the journal's history in one window: a money chart with its key and summary, a table of
 * figures per opponent, the recent games, a status line, and any damaged copies set aside. Reload
 * reads the file at once with a HistoryReader for the status, the damaged copies and the last
 * games, then calls Count to ask the counting thread for the chart and figures. Answers come back
 * on that thread into answers_, and TakeAnswers hands them to ShowCounts, which drops any but the
 * latest generation. Refresh is the lighter path, where the games arrive with the next answer. A
 * late review and a forgetting each run on their own thread, and the destructor ends them before
 * the counting thread.
 */
#include "history_window/HistoryWindow.h"

#include "core/HandNames.h"
#include "history_window/FocusRing.h"
#include "history_window/HistoryTexts.h"
#include "history_window/JournalNotice.h"
#include "history_window/TextBox.h"
#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "store/UserFolders.h"
#include "ui/Announcement.h"
#include "ui/FocusButton.h"
#include "ui/JapaneseFont.h"
#include "ui/LayoutRect.h"
#include "ui/Palette.h"
#include "ui/WindowIcon.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace varnok::history {
namespace {

// A negative opponent stands for all opponents together; any other index goes to the roster's
// name, or to its number when it lies past the names known.
QString OpponentName(int opponent) {
    return opponent < 0 ? texts::Together() : texts::OpponentName(static_cast<std::size_t>(opponent));
}

// A negative best score means no best hand is known, shown as a dash. A code whose name is empty
// reads as "no hand"; any other name is translated in the "Hands" context.
QString BestHand(const Figures& f) {
    if (f.bestScore < 0)
        return QStringLiteral("—");
    const std::string_view name = HandName(f.bestCode);
    return name.empty() ? texts::NoHand() : Translate("Hands", name);
}

// A frame of the results screen: a groove with its title on the cloth, in bold.
QGroupBox* Frame(QWidget* parent, const char* name) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(ScreenFont(12, true));
    // The title sits in the frame's top margin, so margin-top leaves room for it above the groove,
    // and it is drawn black on the cloth.
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { border: 2px groove %1; margin-top: 10px; padding-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px;"
                       " color: black; }")
            .arg(kSilver.name()));
    return frame;
}

// The table's buttons: bold, ringed when they have the focus.
QPushButton* Button(QWidget* parent, const char* name) {
    // Made without words: Retranslate gives every button its text, and gives it again on each
    // change of language.
    auto* button = new FocusButton(QString(), parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(ScreenFont(12, true));
    button->setMinimumHeight(Px(495));
    return button;
}

// Where the export dialog starts: the player's documents, else the home folder (never the folder the
// program happened to be started in).
QString ExportStart() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is used only when its path is known and the folder exists.
    const QString folder = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("varnok.csv"));
}

// The file name in the file system's own encoding, the form the reader and DisplayPath take paths
// in.
std::string Bytes(const QString& file) {
    const QByteArray bytes = QFile::encodeName(file);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

// journal may be null, and then forgetting and reviewing stay off and the status says no games are
// recorded. path_ is the file every reader, the counting thread and the late review open.
HistoryWindow::HistoryWindow(Journal* journal, std::string path, QWidget* parent)
    : QWidget(parent, Qt::Window), journal_(journal), path_(std::move(path)) {
    setObjectName(QStringLiteral("form_History"));
    SetWindowIcon(this);
    setFont(ScreenFont(9, false));
    resize(1100, 720);
    // The table's cloth round everything, black writing on it (6:1), white tables with black
    // writing, and a chosen row in the amounts' yellow on black.
    setAutoFillBackground(true);
    QPalette cloth = palette();
    cloth.setColor(QPalette::Window, kTableGreen);
    cloth.setColor(QPalette::WindowText, Qt::black);
    cloth.setColor(QPalette::Base, Qt::white);
    cloth.setColor(QPalette::AlternateBase, QColor(240, 240, 240));
    cloth.setColor(QPalette::Text, Qt::black);
    cloth.setColor(QPalette::Highlight, Qt::black);
    cloth.setColor(QPalette::HighlightedText, kYellow);
    setPalette(cloth);

    // Hidden until ShowStatus has at least one line to show.
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lbl_Status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status_->setFont(ScreenFont(9, true));
    status_->setAutoFillBackground(true);
    status_->setMargin(4);
    QPalette notice = status_->palette(); // the amounts' yellow on black: it is to be read
    notice.setColor(QPalette::Window, Qt::black);
    notice.setColor(QPalette::WindowText, kYellow);
    status_->setPalette(notice);
    status_->hide();

    // Damaged files set aside, with their sizes: the player may remove them here.
    damagedFrame_ = Frame(this, "frm_Damaged");
    // Several copies can be chosen and removed at once, and the list is at most two lines tall.
    damaged_ = new QListWidget(damagedFrame_);
    damaged_->setObjectName(QStringLiteral("lst_Damaged"));
    damaged_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    damaged_->setMaximumHeight(2 * damaged_->fontMetrics().lineSpacing() + 8);
    removeDamaged_ = Button(damagedFrame_, "cmd_RemoveDamaged");
    connect(removeDamaged_, &QPushButton::clicked, this, &HistoryWindow::RemoveDamaged);
    auto* damagedRow = new QHBoxLayout(damagedFrame_);
    damagedRow->setSpacing(2 * kFocusRingGap);
    damagedRow->addWidget(damaged_, 1);
    damagedRow->addWidget(removeDamaged_, 0, Qt::AlignTop);
    damagedFrame_->hide();

    auto* chartFrame = chartFrame_ = Frame(this, "frm_Chart");
    chart_ = new MoneyChartView(chartFrame);
    chartText_ = new QLabel(chartFrame);
    chartText_->setObjectName(QStringLiteral("lbl_ChartText"));
    chartText_->setWordWrap(true);
    chartText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The summary can take the focus and is in the tab order, so its figures can be reached and
    // selected from the keyboard.
    chartText_->setFocusPolicy(Qt::StrongFocus);
    // Two lines of figures at the chart's narrowest: a nested layout does not ask a wrapped label
    // for its height at its width, and would cut the second line.
    chartText_->setMinimumHeight(2 * chartText_->fontMetrics().lineSpacing() + 2);
    chartTextBox_ = new TextBox(chartText_, chartFrame);
    key_ = new ChartKey(chartFrame);

    auto* figuresFrame = figuresFrame_ = Frame(this, "frm_Figures");
    figuresTable_ = new QTableWidget(figuresFrame);
    figuresTable_->setObjectName(QStringLiteral("tbl_Figures"));
    figuresTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // 330 is also the floor that ShowFigures keeps when it widens the table to fit its figures.
    figuresTable_->setMinimumWidth(330);
    figuresTable_->setTabKeyNavigation(false);
    figuresTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figuresTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figuresTable_->horizontalHeader()->setFont(ScreenFont(9, true));
    figuresTable_->verticalHeader()->setFont(ScreenFont(9, true));

    auto* gamesFrame = gamesFrame_ = Frame(this, "frm_Games");
    auto* filterLabel = filterLabel_ = new QLabel(gamesFrame);
    opponentFilter_ = new QComboBox(gamesFrame);
    opponentFilter_->setObjectName(QStringLiteral("cmb_Opponent"));
    // Each item's data is an opponent: -1 for all, then each roster index. Filter reads this data,
    // and Retranslate writes the items' text from it.
    opponentFilter_->addItem(QString(), -1);
    for (std::size_t k = 0; k < kRoster.size(); ++k)
        opponentFilter_->addItem(QString(), static_cast<int>(k));
    filterLabel->setBuddy(opponentFilter_);
    // Any change of opponent reads everything afresh, as on opening.
    connect(opponentFilter_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });

    auto* exportButton = export_ = Button(gamesFrame, "cmd_Export");
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getSaveFileName(this, texts::ExportTitle(), ExportStart(), texts::ExportFilter());
        // An empty name means the dialog was cancelled, so nothing is written.
        if (!file.isEmpty())
            ExportTo(file);
    });
    review_ = Button(gamesFrame, "cmd_Review");
    review_->setEnabled(false); // until the program gives the coach's judging
    connect(review_, &QPushButton::clicked, this, &HistoryWindow::ReviewOlderGames);
    reviewText_ = new QLabel(gamesFrame);
    reviewText_->setObjectName(QStringLiteral("lbl_Review"));
    reviewText_->setWordWrap(true);
    reviewText_->hide();
    auto* forget = forget_ = Button(gamesFrame, "cmd_Forget");
    // Forgetting needs a journal; with none there is nothing to clear.
    forget->setEnabled(journal_ != nullptr);
    connect(forget, &QPushButton::clicked, this, &HistoryWindow::Forget);
    auto* close = close_ = Button(this, "cmd_Close");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    games_ = new GamesModel(this);
    gamesTable_ = new GamesView(gamesFrame);
    gamesTable_->setObjectName(QStringLiteral("tbl_Games"));
    gamesTable_->setVerticalHeader(new GameNumbers(gamesTable_));
    gamesTable_->setModel(games_);
    gamesTable_->setTabKeyNavigation(false);
    gamesTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gamesTable_->setWordWrap(false);
    gamesTable_->setAlternatingRowColors(true);
    gamesTable_->setItemDelegate(new TextDelegate(gamesTable_));
    // One CardsDelegate serves all three hand columns, so its cache of card pictures is shared by
    // them; every other column uses TextDelegate.
    auto* cards = new CardsDelegate(gamesTable_);
    for (const int column : {kDealt, kHand, kShown})
        gamesTable_->setItemDelegateForColumn(column, cards);
    // 38 is also the row height used just below for the table's smallest height.
    gamesTable_->verticalHeader()->setDefaultSectionSize(38);
    // Three games in view at the window's smallest, below the header and above a scroll bar.
    gamesTable_->setMinimumHeight(3 * 38 + 2 * gamesTable_->fontMetrics().height() + 24);
    gamesTable_->horizontalHeader()->setStretchLastSection(true);

    // The ringed widgets keep a gap round them for the ring.
    auto* chartColumn = new QVBoxLayout(chartFrame);
    chartColumn->setSpacing(2 * kFocusRingGap);
    chartColumn->addWidget(chart_, 1);
    chartColumn->addWidget(key_);
    chartColumn->addWidget(chartTextBox_);
    auto* figuresColumn = new QVBoxLayout(figuresFrame);
    figuresColumn->addWidget(figuresTable_);
    auto* top = new QHBoxLayout;
    top->setSpacing(2 * kFocusRingGap);
    top->addWidget(chartFrame, 3);
    top->addWidget(figuresFrame, 2);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2 * kFocusRingGap);
    bar->addWidget(filterLabel);
    bar->addWidget(opponentFilter_);
    bar->addStretch(1);
    bar->addWidget(review_);
    bar->addWidget(exportButton);
    bar->addWidget(forget);
    auto* gamesColumn = new QVBoxLayout(gamesFrame);
    gamesColumn->setSpacing(2 * kFocusRingGap);
    gamesColumn->addLayout(bar);
    gamesColumn->addWidget(reviewText_);
    gamesColumn->addWidget(gamesTable_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2 * kFocusRingGap);
    layout->addWidget(status_);
    layout->addWidget(damagedFrame_);
    layout->addLayout(top, 3);
    layout->addWidget(gamesFrame, 4);
    layout->addLayout(bottom);
    new FocusRing(this);
    // The frames' titles are bold and large; what they hold is written as the rest of the window.
    for (QGroupBox* frame : {chartFrame, figuresFrame, gamesFrame, damagedFrame_})
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QPushButton*>(child))
                child->setFont(ScreenFont(9, false));

    // Tab order runs chart, summary, figures, filter and the buttons, then Close, and ends on the
    // games table.
    setTabOrder(chart_, chartText_);
    setTabOrder(chartText_, figuresTable_);
    setTabOrder(figuresTable_, opponentFilter_);
    setTabOrder(opponentFilter_, review_);
    setTabOrder(review_, exportButton);
    setTabOrder(exportButton, forget);
    setTabOrder(forget, close);
    setTabOrder(close, gamesTable_);

    // The chart's columns follow its width, so each change of width asks for a new count at the
    // new number of columns.
    connect(chart_, &MoneyChartView::columnsChanged, this, [this] { Count(); });
    Retranslate();
    // Shown until the first answer replaces it.
    chartTextBox_->SetText(texts::Counting());
    // Answered on the reading thread, shown on this one: the destructor ends that thread first, so
    // the window is there for every answer.
    counting_ = std::make_unique<CountingThread>(
        path_, kShownGames, [this](CountAnswer answer) { answers_.Hand(std::move(answer)); });
    // Made before Reload: Reload asks counting_ to count once the chart has a size.
    Reload();
}

// Drains every answer handed over by the counting thread and shows each on this thread. ShowCounts
// drops those of an older question.
void HistoryWindow::TakeAnswers() {
    for (CountAnswer& next : answers_.Take())
        ShowCounts(std::move(next));
}

// Drains the late review's reports in the order they were handed over and shows each on this
// thread.
void HistoryWindow::TakeReviewProgress() {
    for (const LateReviewProgress& next : progressWaiting_.Take())
        ShowReviewProgress(next);
}

// Writes every word of the window. The filter's items get their text from their data, so -1 gets
// the "all" text; the review button's words depend on whether a review is running.
void HistoryWindow::Retranslate() {
    setWindowTitle(texts::WindowTitle());
    chartFrame_->setTitle(texts::ChartName());
    figuresFrame_->setTitle(texts::FiguresName());
    gamesFrame_->setTitle(texts::GamesName());
    damagedFrame_->setTitle(texts::DamagedName());
    damaged_->setAccessibleName(texts::DamagedName());
    removeDamaged_->setText(texts::RemoveDamaged());
    figuresTable_->setAccessibleName(texts::FiguresName());
    chart_->setAccessibleName(texts::ChartName());
    gamesTable_->setAccessibleName(texts::GamesName());
    key_->Retranslate();
    filterLabel_->setText(texts::FilterLabel());
    for (int item = 0; item < opponentFilter_->count(); ++item) {
        const int opponent = opponentFilter_->itemData(item).toInt();
        opponentFilter_->setItemText(item, opponent < 0 ? texts::AllOpponents() : OpponentName(opponent));
    }
    export_->setText(texts::Export());
    review_->setText(Reviewing() ? texts::ReviewStop() : texts::ReviewOlder());
    // The last progress is written again in the new language while a review object exists, even
    // one that has ended.
    if (lateReview_)
        ShowReviewProgress(reviewProgress_);
    forget_->setText(texts::Forget());
    close_->setText(texts::Close());
}

void HistoryWindow::changeEvent(QEvent* event) {
    // Everything written in words is written again; the figures, the games and the chart's summary
    // come with the next reading of the file.
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        chart_->update();
        Reload();
    }
    QWidget::changeEvent(event);
}

HistoryWindow::~HistoryWindow() {
    lateReview_.reset(); // stopped, and done with the journal, before the window goes
    // The forgetting thread checks its stop token between waits of at most 100 ms, so it returns
    // and the join ends soon after the request.
    if (forgetter_.joinable()) {
        forgetter_.request_stop();
        forgetter_.join();
    }
    // Last: its answers are handed into answers_, a member, until the thread ends.
    counting_.reset();
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close(); // as every window of the game
    else
        QWidget::keyPressEvent(event);
}

// -1 for all opponents, else a roster index, taken from the filter's current item.
int HistoryWindow::Filter() const {
    return opponentFilter_->currentData().toInt();
}

// A full, synchronous read. figuresStale_ makes the next ShowFigures rebuild its table, the games
// replace the model's rows and are measured afresh, and the counting is asked only once the chart
// knows its width.
void HistoryWindow::Reload() {
    figuresStale_ = true; // everything anew, as on opening
    HistoryReader reader(path_);
    NoteReading(reader.Error(), reader.Cause(), reader.ReadAside());
    ShowDamaged();
    ShowGames(reader.LastGames(Filter(), kShownGames), true);
    // The games were just read, so the next answer need not carry them.
    gamesOwed_ = false;
    if (chart_->Sized())
        Count(true); // else at the first layout, for the width the chart then has
}

// The lighter path after a game: the status at once, the damaged list only when the journal has
// set a file aside that is not yet listed, and the games later with the counting's answer.
void HistoryWindow::Refresh() {
    if (!chart_->Sized()) { // never laid out: read as when it opens
        Reload();
        return;
    }
    ShowStatus();
    if (journal_ && journal_->Status().setAside != setAsideSeen_)
        ShowDamaged();
    // The games are owed: the next question asks the counting thread to bring them too.
    gamesOwed_ = true;
    Count();
}

// Each question gets the next generation, and ShowCounts shows only an answer with the latest one.
// counted_ stays false until that answer comes.
void HistoryWindow::Count(bool afresh) {
    counted_ = false;
    CountQuestion question;
    question.generation = ++generation_;
    question.columns = chart_->Columns();
    question.opponent = Filter();
    question.lastGames = gamesOwed_;
    question.afresh = afresh;
    question.reviewLater = !chartShown_; // on opening the money comes first, the review's strip after
    counting_->Ask(question);
}

// For example, if questions 5 and 6 are both asked and answer 5 arrives after 6 was asked, answer
// 5 is dropped and the window waits for 6.
void HistoryWindow::ShowCounts(CountAnswer counts) {
    if (counts.generation != generation_)
        return; // a later question is on its way: its answer is the one to show
    NoteReading(counts.error, counts.cause, counts.readAside);
    if (counts.lastGames) {
        ShowGames(std::move(*counts.lastGames), false);
        gamesOwed_ = false;
    }
    ShowFigures(counts.figures);
    const Chart& chart = counts.chart;
    QString text = texts::ChartEmpty();
    QString spoken; // and for a screen reader, with the review's figures of the last games
    // The summary needs both a chart and figures; otherwise the "no games yet" text stands. The
    // last column of figures gives the kept counts.
    if (!chart.columns.empty() && !counts.figures.empty()) {
        const Figures& all = counts.figures.back();
        // The games not kept are those neither kept nor undecided: with 50 games, 30 kept and 5
        // undecided, 15 are shown as not kept.
        text = texts::ChartSummary()
                   .arg(chart.games)
                   .arg(chart.columns.front().open)
                   .arg(chart.low)
                   .arg(chart.high)
                   .arg(chart.columns.back().close)
                   .arg(all.kept)
                   .arg(all.games - all.kept - chart.undecided)
                   .arg(chart.undecided);
        // The review's sentence goes only into the spoken description, and only when the chart's
        // last column has reviewed games in it.
        if (const ChartColumn& last = chart.columns.back(); last.reviewed > 0)
            spoken = texts::TwoSentences().arg(text, texts::SummaryReview()
                                                         .arg(last.reviewFrom)
                                                         .arg(last.lastGame)
                                                         .arg(last.reviewed)
                                                         .arg(last.GivenAwayPerGame(), 0, 'f', 1));
    }
    if (spoken.isEmpty())
        spoken = text;
    // The number of games the forgetting question names.
    countedGames_ = counts.figures.empty() ? 0 : counts.figures.back().games;
    reviewOwed_ = chart.reviewOwed;
    chartShown_ = true;
    chart_->SetChart(std::move(counts.chart));
    // Set only on a change, so the label is not laid out again and a screen reader is not told the
    // same again.
    if (chartText_->text() != text)
        chartTextBox_->SetText(text);
    if (spoken != spokenSummary_) {
        spokenSummary_ = spoken;
        chart_->setAccessibleDescription(spoken);
    }
    counted_ = true;
}

// Kept so that ShowStatus, which Refresh also calls without reading, still shows what the last
// reading found.
void HistoryWindow::NoteReading(const std::string& error, FailureCause cause, bool readAside) {
    readError_ = error;
    readCause_ = cause;
    readAside_ = readAside;
    ShowStatus();
}

// Gathers a line for each thing to report, joins them, and hides the label when there are none.
void HistoryWindow::ShowStatus() {
    QStringList lines;
    if (Forgetting())
        lines << texts::Forgetting();
    if (!journal_) {
        lines << texts::StatusNoHome();
    } else {
        const JournalStatus s = journal_->Status();
        switch (s.state) {
        case JournalState::Ready:
            break;
        case JournalState::Waiting:
            lines << texts::StatusWaiting().arg(s.waiting);
            break;
        case JournalState::NewerVersion:
            lines << texts::StatusNewer();
            break;
        case JournalState::Unavailable:
            // The cause, the games waiting to be written, and the path at fault, or the journal's
            // own path when none is named.
            lines << texts::StatusUnavailable()
                         .arg(CauseText(s.cause, s.failure))
                         .arg(s.waiting)
                         .arg(DisplayPath(s.atFault.empty() ? path_ : s.atFault));
            break;
        }
        if (s.takenIn > 0)
            lines << texts::StatusTakenIn().arg(s.takenIn);
        if (!s.setAside.empty())
            lines << texts::StatusSetAside().arg(DisplayPath(s.setAside));
    }
    // An error in reading takes the place of the note that a copy was read.
    if (!readError_.empty())
        lines << texts::StatusUnreadable().arg(CauseText(readCause_, readError_), DisplayPath(path_));
    else if (readAside_)
        lines << texts::StatusReadAside();
    const QString text = lines.join(QLatin1Char('\n'));
    if (status_->text() != text)
        status_->setText(text);
    status_->setVisible(!lines.isEmpty());
}

// Lists the files in the journal's folder whose names start with the journal's name plus
// ".damaged" and have no '-' after that. For a journal "j.db", "j.db.damaged.1" is listed while
// "j.db.damaged.1-wal" is not listed, but its size is added to that copy's.
void HistoryWindow::ShowDamaged() {
    namespace fs = std::filesystem;
    // Noted so that Refresh can tell when the journal has set aside a new file.
    setAsideSeen_ = journal_ ? journal_->Status().setAside : std::string();
    const fs::path journal(path_);
    const std::string prefix = journal.filename().string() + ".damaged";
    std::vector<std::pair<std::string, std::uintmax_t>> copies;
    std::error_code error;
    // The error_code form gives an empty listing for a missing or unreadable folder instead of
    // throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(journal.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || name.find('-', prefix.size()) != std::string::npos)
            continue;
        std::uintmax_t size = 0;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code missing;
            const std::uintmax_t part = fs::file_size(entry.path().string() + suffix, missing);
            // A side file that is missing adds nothing.
            size += missing ? 0 : part;
        }
        copies.emplace_back(entry.path().string(), size);
    }
    std::sort(copies.begin(), copies.end());
    damaged_->clear();
    for (const auto& [file, size] : copies) {
        auto* item = new QListWidgetItem(
            texts::DamagedItem().arg(DisplayPath(file),
                                     QLocale().formattedDataSize(static_cast<qint64>(size))),
            damaged_);
        // The path is kept as its raw bytes, so RemoveDamaged gets back exactly the name it
        // listed.
        item->setData(Qt::UserRole, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    }
    // A copy is made current so that the remove button has one to act on.
    if (damaged_->count() > 0 && damaged_->selectedItems().isEmpty())
        damaged_->setCurrentRow(0);
    damagedFrame_->setVisible(!copies.empty());
}

// The side files go first, with errors ignored. The copy itself counts as removed when it is
// already gone (ENOENT), and any other failure is collected and shown after the list is read
// again.
void HistoryWindow::RemoveDamaged() {
    QStringList failures;
    for (const QListWidgetItem* item : damaged_->selectedItems()) {
        const QByteArray bytes = item->data(Qt::UserRole).toByteArray();
        const std::string file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            ::unlink((file + suffix).c_str());
        if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            failures << texts::RemoveFailed().arg(DisplayPath(file),
                                                  QString::fromLocal8Bit(std::strerror(errno)));
    }
    ShowDamaged();
    if (!failures.isEmpty())
        QMessageBox::warning(this, texts::DamagedName(), failures.join(QLatin1Char('\n')));
}

// The table is rebuilt when the figures are marked stale or the opponents' columns differ from
// those shown. Otherwise only the cells whose text changed are set, and the widths are measured
// again only when a text changed its length.
void HistoryWindow::ShowFigures(const std::vector<Figures>& figures) {
    std::vector<int> opponents;
    opponents.reserve(figures.size());
    for (const Figures& f : figures)
        opponents.push_back(f.opponent);
    const bool rebuild = figuresStale_ || opponents != figuresShown_;
    const QStringList rows{texts::FigureGames(),    texts::FigureWins(),  texts::FigureLosses(),
                           texts::FigureDraws(),    texts::FigureFolds(), texts::FigurePerGame(),
                           texts::FigureBestHand(), texts::FigureRun(),   texts::FigurePot(),
                           texts::FigureGivenAway()};
    if (rebuild) {
        figuresTable_->clear();
        figuresTable_->setRowCount(static_cast<int>(rows.size()));
        figuresTable_->setColumnCount(static_cast<int>(figures.size()));
        figuresTable_->setVerticalHeaderLabels(rows);
        figuresShown_ = opponents;
        figuresStale_ = false;
    }
    QStringList columns;
    bool changed = rebuild;
    for (std::size_t c = 0; c < figures.size(); ++c) {
        const Figures& f = figures[c];
        columns << OpponentName(f.opponent);
        const QString cells[] = {QString::number(f.games),
                                 QString::number(f.wins),
                                 QString::number(f.losses),
                                 QString::number(f.draws),
                                 QString::number(f.folds),
                                 texts::SignedYen().arg(f.PerGame(), 0, 'f', 1),
                                 BestHand(f),
                                 QString::number(f.longestRun),
                                 texts::Yen().arg(f.biggestPot),
                                 f.reviewed ? texts::Yen().arg(f.GivenAwayPerGame(), 0, 'f', 1)
                                            : texts::NotReviewed()};
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            if (!rebuild) { // only the cells that changed; the width only when one grew longer
                QTableWidgetItem* item = figuresTable_->item(r, static_cast<int>(c));
                if (item->text() != cells[r]) {
                    // A change of length is what marks the width for measuring again; a text of
                    // the same length leaves it as it was.
                    changed = changed || item->text().size() != cells[r].size();
                    item->setText(cells[r]);
                }
                continue;
            }
            auto* item = new QTableWidgetItem(cells[r]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figuresTable_->setItem(r, static_cast<int>(c), item);
        }
    }
    // Nothing changed that could need more width.
    if (!changed)
        return;
    if (rebuild) {
        figuresTable_->setHorizontalHeaderLabels(columns);
        figuresTable_->resizeColumnsToContents();
    }
    // Never narrower than its figures: the window's smallest size grows with them, so that no figure
    // is cut.
    int width = figuresTable_->verticalHeader()->sizeHint().width() + 2 * figuresTable_->frameWidth() + 4;
    const QFontMetrics metrics(figuresTable_->font());
    for (int c = 0; c < figuresTable_->columnCount(); ++c) {
        int column = figuresTable_->horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < figuresTable_->rowCount(); ++r)
            column = std::max(column, metrics.horizontalAdvance(figuresTable_->item(r, c)->text()) + 14);
        width += column;
    }
    figuresTable_->setMinimumWidth(std::max(330, width));
}

// Afresh, the model takes all the rows and every column is measured. Otherwise Update keeps the
// rows that stay; when it returns -1 all were replaced and all are measured, and else only the
// added rows at the top are measured.
void HistoryWindow::ShowGames(std::vector<GameRow> rows, bool afresh) {
    if (afresh) {
        games_->SetRows(std::move(rows));
        gamesTable_->resizeColumnsToContents();
        return;
    }
    // The games added come in at the top, as wide as they need; the rest keep their widths.
    const int added = games_->Update(std::move(rows));
    if (added < 0) {
        gamesTable_->resizeColumnsToContents();
        return;
    }
    const int grid = gamesTable_->showGrid() ? 1 : 0;
    // The last column stretches to fill the view, so it is not measured.
    for (int c = 0; c + 1 < games_->columnCount(); ++c) {
        int width = gamesTable_->columnWidth(c);
        // With 2 games added, rows 0 and 1 are measured, and a column only ever grows here; a
        // drawn grid adds one pixel.
        for (int r = 0; r < added; ++r)
            width = std::max(width, gamesTable_->sizeHintForIndex(games_->index(r, c)).width() + grid);
        if (width != gamesTable_->columnWidth(c))
            gamesTable_->setColumnWidth(c, width);
    }
    // Laid out now rather than at the view's own timer: painted with the rest, in one pass.
    gamesTable_->doItemsLayout();
}

// Asks first and names the counted games. The journal's thread clears the file; a second thread
// only waits, in steps of 100 ms, until the journal is idle, then queues a call back to this
// thread.
void HistoryWindow::Forget() {
    if (!journal_ || Forgetting())
        return;
    const auto answer =
        QMessageBox::question(this, texts::ForgetTitle(), texts::ForgetQuestion().arg(countedGames_),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    journal_->Forget();
    forget_->setEnabled(false);
    // The journal's thread forgets and gives the space back; this one only waits to read again.
    forgetter_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested() && !journal_->WaitIdle(std::chrono::milliseconds(100))) {
        }
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued as the thread's last step, so this join waits only for that function to
                // return.
                forgetter_.join();
                forget_->setEnabled(true);
                // Read afresh once the journal is idle.
                Reload();
            },
            Qt::QueuedConnection);
    });
    // Shown at once, before the journal has finished.
    ShowStatus(); // "forgetting…" at once
}

// Writes through a new reader, with the same opponent filter as the games table. A failure is told
// with the path and its cause.
void HistoryWindow::ExportTo(const QString& file) {
    HistoryReader reader(path_);
    const HistoryReader::ExportFailure failure = reader.ExportCsv(Bytes(file), Filter());
    if (failure.cause != FailureCause::None)
        QMessageBox::warning(
            this, texts::ExportTitle(),
            texts::ExportFailed().arg(DisplayPath(Bytes(file)), CauseText(failure.cause, failure.detail)));
}

void HistoryWindow::SetJudge(LateJudge judge) {
    judge_ = std::move(judge);
    // Reviewing needs both a journal to write to and a judge.
    review_->setEnabled(journal_ != nullptr && judge_ != nullptr);
}

// The button both starts and stops a review: while one runs, a click cancels it.
void HistoryWindow::ReviewOlderGames() {
    if (Reviewing()) {
        lateReview_->Cancel();
        return;
    }
    if (!journal_ || !judge_)
        return;
    // Any earlier review is ended before a new one starts on the same journal.
    lateReview_.reset();
    reviewProgress_ = {};
    // Reported on the review's thread, shown on this one; the destructor ends that thread first.
    // Handed over under a lock of our own, as the counting's answers are: Qt's queue only says when.
    lateReview_ = std::make_unique<LateReview>(
        path_, *journal_, judge_, [this](const LateReviewProgress& p) { progressWaiting_.Hand(p); });
    // The progress starts from its empty state and is shown at once.
    ShowReviewProgress(reviewProgress_);
}

// started is the step out of searching and ended the first report with finished set; both are
// found by comparing with the last report before it is replaced.
void HistoryWindow::ShowReviewProgress(const LateReviewProgress& progress) {
    const bool started = reviewProgress_.searching && !progress.searching;
    const bool ended = !reviewProgress_.finished && progress.finished;
    reviewProgress_ = progress;
    QString text;
    if (progress.searching) {
        text = texts::ReviewSearching();
    } else if (progress.found == 0) {
        text = texts::ReviewNothing();
    } else {
        if (progress.cancelled)
            text = texts::ReviewStopped().arg(progress.done);
        else if (progress.finished)
            text = texts::ReviewDone().arg(progress.done);
        else if (progress.secondsLeft < 0)
            text = texts::ReviewRunning()
                       .arg(progress.done)
                       .arg(progress.reviewable)
                       .arg(texts::ReviewEstimating());
        else
            text = texts::ReviewRunning()
                       .arg(progress.done)
                       .arg(progress.reviewable)
                       .arg(texts::ReviewLeft().arg(
                           std::max(1, static_cast<int>(std::ceil(progress.secondsLeft / 60)))));
        // Games found but not reviewable get their own sentence: with 10 found and 7 reviewable, 3
        // cannot be reviewed.
        if (progress.found > progress.reviewable)
            text = texts::TwoSentences().arg(text,
                                             texts::ReviewCannot().arg(progress.found - progress.reviewable));
    }
    reviewText_->setText(text);
    reviewText_->show();
    review_->setText(Reviewing() ? texts::ReviewStop() : texts::ReviewOlder());
    review_->setAccessibleDescription(text);
    // A screen reader hears when it starts and ends, not every game.
    if (started || ended || progress.searching)
        Announce(this, text);
    // Once a review ends, the window is refreshed so that the new verdicts show in the table, the
    // figures and the chart.
    if (ended)
        Refresh();
}

} // namespace varnok::history
