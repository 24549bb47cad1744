#include "history_window/HistoryWindow.h"

#include "core/HandNames.h"
#include "history_window/FocusRing.h"
#include "history_window/HistoryTexts.h"
#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "ui/FocusButton.h"
#include "ui/JapaneseFont.h"
#include "ui/LayoutRect.h"
#include "ui/Palette.h"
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

QString OpponentName(int opponent) {
    return opponent < 0 ? texts::Together() : texts::OpponentName(static_cast<std::size_t>(opponent));
}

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
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { border: 2px groove %1; margin-top: 10px; padding-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px;"
                       " color: black; }")
            .arg(kSilver.name()));
    return frame;
}

// The table's buttons: bold, ringed when they have the focus.
QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = new FocusButton(QString(), parent);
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

    auto* chartFrame = chartFrame_ = Frame(this, "frm_Chart");
    chart_ = new MoneyChartView(chartFrame);
    chartText_ = new QLabel(chartFrame);
    chartText_->setObjectName(QStringLiteral("lbl_ChartText"));
    chartText_->setWordWrap(true);
    chartText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    chartText_->setFocusPolicy(Qt::StrongFocus);
    // Two lines of figures at the chart's narrowest: a nested layout does not ask a wrapped label
    // for its height at its width, and would cut the second line.
    chartText_->setMinimumHeight(2 * chartText_->fontMetrics().lineSpacing() + 2);
    auto* legend = legend_ = new QLabel(chartFrame);
    legend->setObjectName(QStringLiteral("lbl_Legend"));

    auto* figuresFrame = figuresFrame_ = Frame(this, "frm_Figures");
    figuresTable_ = new QTableWidget(figuresFrame);
    figuresTable_->setObjectName(QStringLiteral("tbl_Figures"));
    figuresTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    opponentFilter_->addItem(QString(), -1);
    for (std::size_t k = 0; k < kRoster.size(); ++k)
        opponentFilter_->addItem(QString(), static_cast<int>(k));
    filterLabel->setBuddy(opponentFilter_);
    connect(opponentFilter_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });

    auto* exportButton = export_ = Button(gamesFrame, "cmd_Export");
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(
            this, texts::ExportTitle(), QStringLiteral("varnok.csv"), texts::ExportFilter());
        if (!file.isEmpty())
            ExportTo(file);
    });
    auto* forget = forget_ = Button(gamesFrame, "cmd_Forget");
    forget->setEnabled(journal_ != nullptr);
    connect(forget, &QPushButton::clicked, this, &HistoryWindow::Forget);
    auto* close = close_ = Button(this, "cmd_Close");
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    games_ = new GamesModel(this);
    gamesTable_ = new QTableView(gamesFrame);
    gamesTable_->setObjectName(QStringLiteral("tbl_Games"));
    gamesTable_->setModel(games_);
    gamesTable_->setTabKeyNavigation(false);
    gamesTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gamesTable_->setWordWrap(false);
    gamesTable_->setAlternatingRowColors(true);
    auto* cards = new CardsDelegate(gamesTable_);
    for (const int column : {kDealt, kHand, kShown})
        gamesTable_->setItemDelegateForColumn(column, cards);
    gamesTable_->verticalHeader()->setDefaultSectionSize(38);
    gamesTable_->horizontalHeader()->setStretchLastSection(true);

    // The ringed widgets keep a gap round them for the ring.
    auto* chartColumn = new QVBoxLayout(chartFrame);
    chartColumn->setSpacing(2 * kFocusRingGap);
    chartColumn->addWidget(chart_, 1);
    chartColumn->addWidget(legend);
    chartColumn->addWidget(chartText_);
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
    bar->addWidget(exportButton);
    bar->addWidget(forget);
    auto* gamesColumn = new QVBoxLayout(gamesFrame);
    gamesColumn->setSpacing(2 * kFocusRingGap);
    gamesColumn->addLayout(bar);
    gamesColumn->addWidget(gamesTable_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2 * kFocusRingGap);
    layout->addWidget(status_);
    layout->addLayout(top, 3);
    layout->addWidget(gamesFrame, 4);
    layout->addLayout(bottom);
    new FocusRing(this);
    // The frames' titles are bold and large; what they hold is written as the rest of the window.
    for (QGroupBox* frame : {chartFrame, figuresFrame, gamesFrame})
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QPushButton*>(child))
                child->setFont(ScreenFont(9, false));

    setTabOrder(chart_, chartText_);
    setTabOrder(chartText_, figuresTable_);
    setTabOrder(figuresTable_, opponentFilter_);
    setTabOrder(opponentFilter_, exportButton);
    setTabOrder(exportButton, forget);
    setTabOrder(forget, close);
    setTabOrder(close, gamesTable_);

    connect(chart_, &MoneyChartView::columnsChanged, this, [this] { Count(); });
    Retranslate();
    chartText_->setText(texts::Counting());
    Refresh();
}

void HistoryWindow::Retranslate() {
    setWindowTitle(texts::WindowTitle());
    chartFrame_->setTitle(texts::ChartName());
    figuresFrame_->setTitle(texts::FiguresName());
    gamesFrame_->setTitle(texts::GamesName());
    figuresTable_->setAccessibleName(texts::FiguresName());
    chart_->setAccessibleName(texts::ChartName());
    gamesTable_->setAccessibleName(texts::GamesName());
    legend_->setText(texts::ChartLegend());
    filterLabel_->setText(texts::FilterLabel());
    for (int item = 0; item < opponentFilter_->count(); ++item) {
        const int opponent = opponentFilter_->itemData(item).toInt();
        opponentFilter_->setItemText(item, opponent < 0 ? texts::AllOpponents() : OpponentName(opponent));
    }
    export_->setText(texts::Export());
    forget_->setText(texts::Forget());
    close_->setText(texts::Close());
}

void HistoryWindow::changeEvent(QEvent* event) {
    // Everything written in words is written again; the figures, the games and the chart's summary
    // come with the next reading of the file.
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        chart_->update();
        Refresh();
    }
    QWidget::changeEvent(event);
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
    return opponentFilter_->currentData().toInt();
}

void HistoryWindow::Refresh() {
    HistoryReader reader(path_);
    ShowStatus(reader);
    ShowGames(reader);
    if (chart_->Sized())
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
    const int columns = chart_->Columns();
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
    chart_->SetChart(std::move(counts.chart));
    chartText_->setText(text);
    chart_->setAccessibleDescription(text);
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
    status_->setText(lines.join(QLatin1Char('\n')));
    status_->setVisible(!lines.isEmpty());
}

void HistoryWindow::ShowFigures(const std::vector<Figures>& figures) {
    const QStringList rows{texts::FigureGames(),    texts::FigureWins(),  texts::FigureLosses(),
                           texts::FigureDraws(),    texts::FigureFolds(), texts::FigurePerGame(),
                           texts::FigureBestHand(), texts::FigureRun(),   texts::FigurePot()};
    figuresTable_->clear();
    figuresTable_->setRowCount(static_cast<int>(rows.size()));
    figuresTable_->setColumnCount(static_cast<int>(figures.size()));
    figuresTable_->setVerticalHeaderLabels(rows);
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
            figuresTable_->setItem(r, static_cast<int>(c), item);
        }
    }
    figuresTable_->setHorizontalHeaderLabels(columns);
    figuresTable_->resizeColumnsToContents();
}

void HistoryWindow::ShowGames(HistoryReader& reader) {
    games_->SetRows(reader.LastGames(Filter(), kShownGames));
    gamesTable_->resizeColumnsToContents();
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
