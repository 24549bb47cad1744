#include "history_window/HistoryWindow.h"

#include "core/HandNames.h"
#include "history_window/FocusRing.h"
#include "history_window/HistoryTexts.h"
#include "opponents/Roster.h"
#include "ui/FocusButton.h"
#include "ui/JapaneseFont.h"
#include "ui/TableColours.h"
#include "ui/Twips.h"
#include "ui/WindowIcon.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnok::history {
namespace {

QString Name(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString OpponentName(int opponent) {
    return opponent < 0 ? texts::Together() : Name(kRoster[static_cast<std::size_t>(opponent)].name);
}

QString BestHand(const Figures& f) {
    if (f.bestScore < 0)
        return QStringLiteral("—");
    const std::string_view name = HandName(f.bestCode);
    return name.empty() ? texts::NoHand() : Name(name);
}

// A frame of the results screen: a groove with its title on the cloth, in bold.
QGroupBox* Frame(QWidget* parent, const char* name, const QString& title) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(ScreenFont(12, true));
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { border: 2px groove %1; margin-top: 10px; padding-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px;"
                       " color: black; }")
            .arg(colours::kGroove.name()));
    return frame;
}

// The table's buttons: bold, ringed when they have the focus.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new FocusButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(ScreenFont(12, true));
    button->setMinimumHeight(Px(495));
    return button;
}

QString Local(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace

HistoryWindow::HistoryWindow(Journal* journal, std::string path, QWidget* parent)
    : QWidget(parent, Qt::Window), journal_(journal), path_(std::move(path)) {
    setObjectName(QStringLiteral("form_History"));
    setWindowTitle(texts::WindowTitle());
    SetWindowIcon(this);
    setFont(ScreenFont(9, false));
    resize(1100, 720);
    // The table's cloth round everything, black writing on it (6:1), white tables with black
    // writing, and a chosen row in the amounts' yellow on black.
    setAutoFillBackground(true);
    QPalette cloth = palette();
    cloth.setColor(QPalette::Window, colours::kTableGreen);
    cloth.setColor(QPalette::WindowText, Qt::black);
    cloth.setColor(QPalette::Base, Qt::white);
    cloth.setColor(QPalette::AlternateBase, QColor(240, 240, 240));
    cloth.setColor(QPalette::Text, Qt::black);
    cloth.setColor(QPalette::Highlight, Qt::black);
    cloth.setColor(QPalette::HighlightedText, colours::kAmountYellow);
    setPalette(cloth);

    lbl_Status_ = new QLabel(this);
    lbl_Status_->setObjectName(QStringLiteral("lbl_Status"));
    lbl_Status_->setWordWrap(true);
    lbl_Status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lbl_Status_->setFont(ScreenFont(9, true));
    lbl_Status_->setAutoFillBackground(true);
    lbl_Status_->setMargin(4);
    QPalette notice = lbl_Status_->palette(); // the amounts' yellow on black: it is to be read
    notice.setColor(QPalette::Window, Qt::black);
    notice.setColor(QPalette::WindowText, colours::kAmountYellow);
    lbl_Status_->setPalette(notice);
    lbl_Status_->hide();

    auto* chartFrame = Frame(this, "frm_Chart", texts::ChartName());
    pic_Chart_ = new MoneyChartView(chartFrame);
    lbl_ChartText_ = new QLabel(chartFrame);
    lbl_ChartText_->setObjectName(QStringLiteral("lbl_ChartText"));
    lbl_ChartText_->setWordWrap(true);
    lbl_ChartText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lbl_ChartText_->setFocusPolicy(Qt::StrongFocus);
    lbl_ChartText_->setText(texts::Counting());
    // Two lines of figures at the chart's narrowest: a nested layout does not ask a wrapped label
    // for its height at its width, and would cut the second line.
    lbl_ChartText_->setMinimumHeight(2 * lbl_ChartText_->fontMetrics().lineSpacing() + 2);
    auto* legend = new QLabel(texts::ChartLegend(), chartFrame);
    legend->setObjectName(QStringLiteral("lbl_Legend"));

    auto* figuresFrame = Frame(this, "frm_Figures", texts::FiguresName());
    tbl_Figures_ = new QTableWidget(figuresFrame);
    tbl_Figures_->setObjectName(QStringLiteral("tbl_Figures"));
    tbl_Figures_->setAccessibleName(texts::FiguresName());
    tbl_Figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_Figures_->setMinimumWidth(330);
    tbl_Figures_->setTabKeyNavigation(false);
    tbl_Figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tbl_Figures_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tbl_Figures_->horizontalHeader()->setFont(ScreenFont(9, true));
    tbl_Figures_->verticalHeader()->setFont(ScreenFont(9, true));

    auto* gamesFrame = Frame(this, "frm_Games", texts::GamesName());
    auto* filterLabel = new QLabel(texts::FilterLabel(), gamesFrame);
    cmb_Opponent_ = new QComboBox(gamesFrame);
    cmb_Opponent_->setObjectName(QStringLiteral("cmb_Opponent"));
    cmb_Opponent_->addItem(texts::AllOpponents(), -1);
    for (std::size_t k = 0; k < kRoster.size(); ++k)
        cmb_Opponent_->addItem(Name(kRoster[k].name), static_cast<int>(k));
    filterLabel->setBuddy(cmb_Opponent_);
    connect(cmb_Opponent_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });

    auto* exportButton = Button(gamesFrame, "cmd_Export", texts::Export());
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(
            this, texts::ExportTitle(), QStringLiteral("varnok.csv"), texts::ExportFilter());
        if (!file.isEmpty())
            ExportTo(file);
    });
    auto* forget = Button(gamesFrame, "cmd_Forget", texts::Forget());
    forget->setEnabled(journal_ != nullptr);
    connect(forget, &QPushButton::clicked, this, &HistoryWindow::Forget);
    auto* close = Button(this, "cmd_Close", texts::Close());
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    games_ = new GamesModel(this);
    tbl_Games_ = new QTableView(gamesFrame);
    tbl_Games_->setObjectName(QStringLiteral("tbl_Games"));
    tbl_Games_->setAccessibleName(texts::GamesName());
    tbl_Games_->setModel(games_);
    tbl_Games_->setTabKeyNavigation(false);
    tbl_Games_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbl_Games_->setWordWrap(false);
    tbl_Games_->setAlternatingRowColors(true);
    auto* cards = new CardsDelegate(tbl_Games_);
    for (const int column : {kDealt, kHand, kShown})
        tbl_Games_->setItemDelegateForColumn(column, cards);
    tbl_Games_->verticalHeader()->setDefaultSectionSize(38);
    tbl_Games_->horizontalHeader()->setStretchLastSection(true);

    // The ringed widgets keep a gap round them for the ring.
    auto* chartColumn = new QVBoxLayout(chartFrame);
    chartColumn->setSpacing(2 * kFocusRingGap);
    chartColumn->addWidget(pic_Chart_, 1);
    chartColumn->addWidget(legend);
    chartColumn->addWidget(lbl_ChartText_);
    auto* figuresColumn = new QVBoxLayout(figuresFrame);
    figuresColumn->addWidget(tbl_Figures_);
    auto* top = new QHBoxLayout;
    top->setSpacing(2 * kFocusRingGap);
    top->addWidget(chartFrame, 3);
    top->addWidget(figuresFrame, 2);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2 * kFocusRingGap);
    bar->addWidget(filterLabel);
    bar->addWidget(cmb_Opponent_);
    bar->addStretch(1);
    bar->addWidget(exportButton);
    bar->addWidget(forget);
    auto* gamesColumn = new QVBoxLayout(gamesFrame);
    gamesColumn->setSpacing(2 * kFocusRingGap);
    gamesColumn->addLayout(bar);
    gamesColumn->addWidget(tbl_Games_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2 * kFocusRingGap);
    layout->addWidget(lbl_Status_);
    layout->addLayout(top, 3);
    layout->addWidget(gamesFrame, 4);
    layout->addLayout(bottom);
    new FocusRing(this);
    // The frames' titles are bold and large; what they hold is written as the rest of the window.
    for (QGroupBox* frame : {chartFrame, figuresFrame, gamesFrame})
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QPushButton*>(child))
                child->setFont(ScreenFont(9, false));

    setTabOrder(pic_Chart_, lbl_ChartText_);
    setTabOrder(lbl_ChartText_, tbl_Figures_);
    setTabOrder(tbl_Figures_, cmb_Opponent_);
    setTabOrder(cmb_Opponent_, exportButton);
    setTabOrder(exportButton, forget);
    setTabOrder(forget, close);
    setTabOrder(close, tbl_Games_);

    connect(pic_Chart_, &MoneyChartView::columnsChanged, this, [this] { Count(); });
    Refresh();
}

HistoryWindow::~HistoryWindow() {
    {
        const std::lock_guard lock(counting_);
        if (countingReader_)
            countingReader_->Interrupt();
    }
    if (counter_.joinable())
        counter_.join();
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close(); // as every window of the game
    else
        QWidget::keyPressEvent(event);
}

int HistoryWindow::Filter() const {
    return cmb_Opponent_->currentData().toInt();
}

void HistoryWindow::Refresh() {
    HistoryReader reader(path_);
    ShowStatus(reader);
    ShowGames(reader);
    if (pic_Chart_->Sized())
        Count(); // else at the first layout, for the width the chart then has
}

void HistoryWindow::Count() {
    ++generation_;
    counted_ = false;
    if (counter_.joinable()) {
        countAgain_ = true; // one at a time: the next starts when this one is in
        return;
    }
    const std::uint64_t generation = generation_;
    const int columns = pic_Chart_->Columns();
    counter_ = std::jthread([this, generation, columns, path = path_] {
        HistoryReader reader(path);
        {
            const std::lock_guard lock(counting_);
            countingReader_ = &reader;
        }
        auto [figures, chart] = reader.CountAll(columns);
        Counts counts{generation, std::move(figures), std::move(chart)};
        {
            const std::lock_guard lock(counting_);
            countingReader_ = nullptr;
        }
        // Posted to this window: the destructor joins this thread first, so the window is there.
        QMetaObject::invokeMethod(
            this, [this, counts = std::move(counts)]() mutable { ShowCounts(std::move(counts)); },
            Qt::QueuedConnection);
    });
}

void HistoryWindow::ShowCounts(Counts counts) {
    counter_.join();
    if (countAgain_ || counts.generation != generation_) {
        countAgain_ = false;
        Count();
        return;
    }
    ShowFigures(counts.figures);
    const Chart& chart = counts.chart;
    QString text = texts::ChartEmpty();
    if (!chart.columns.empty() && !counts.figures.empty()) {
        const Figures& all = counts.figures.back();
        text = texts::ChartSummary()
                   .arg(chart.games)
                   .arg(chart.columns.front().open)
                   .arg(chart.low)
                   .arg(chart.high)
                   .arg(chart.columns.back().close)
                   .arg(all.kept)
                   .arg(all.games - all.kept);
    }
    pic_Chart_->SetChart(std::move(counts.chart));
    lbl_ChartText_->setText(text);
    pic_Chart_->setAccessibleDescription(text);
    counted_ = true;
}

void HistoryWindow::ShowStatus(const HistoryReader& reader) {
    QStringList lines;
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
            lines << texts::StatusUnavailable()
                         .arg(QString::fromUtf8(s.failure.c_str()))
                         .arg(s.waiting)
                         .arg(Local(path_));
            break;
        }
        if (!s.setAside.empty())
            lines << texts::StatusSetAside().arg(Local(s.setAside));
    }
    if (!reader.Ok())
        lines << texts::StatusUnreadable().arg(QString::fromUtf8(reader.Error().c_str()), Local(path_));
    lbl_Status_->setText(lines.join(QLatin1Char('\n')));
    lbl_Status_->setVisible(!lines.isEmpty());
}

void HistoryWindow::ShowFigures(const std::vector<Figures>& figures) {
    const QStringList rows{texts::FigureGames(),    texts::FigureWins(),  texts::FigureLosses(),
                           texts::FigureDraws(),    texts::FigureFolds(), texts::FigurePerGame(),
                           texts::FigureBestHand(), texts::FigureRun(),   texts::FigurePot()};
    tbl_Figures_->clear();
    tbl_Figures_->setRowCount(static_cast<int>(rows.size()));
    tbl_Figures_->setColumnCount(static_cast<int>(figures.size()));
    tbl_Figures_->setVerticalHeaderLabels(rows);
    QStringList columns;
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
                                 texts::Yen().arg(f.biggestPot)};
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            auto* item = new QTableWidgetItem(cells[r]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbl_Figures_->setItem(r, static_cast<int>(c), item);
        }
    }
    tbl_Figures_->setHorizontalHeaderLabels(columns);
    tbl_Figures_->resizeColumnsToContents();
}

void HistoryWindow::ShowGames(HistoryReader& reader) {
    games_->SetRows(reader.LastGames(Filter(), kShownGames));
    tbl_Games_->resizeColumnsToContents();
}

void HistoryWindow::Forget() {
    if (!journal_)
        return;
    HistoryReader reader(path_);
    const auto answer =
        QMessageBox::question(this, texts::ForgetTitle(), texts::ForgetQuestion().arg(reader.GameCount()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    journal_->Forget();
    journal_->WaitIdle(std::chrono::seconds(2));
    Refresh();
}

void HistoryWindow::ExportTo(const QString& file) {
    HistoryReader reader(path_);
    const QByteArray bytes = QFile::encodeName(file);
    const std::string failure =
        reader.ExportCsv(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), Filter());
    if (!failure.empty())
        QMessageBox::warning(this, texts::ExportTitle(),
                             texts::ExportFailed().arg(file, QString::fromUtf8(failure.c_str())));
}

} // namespace varnok::history
