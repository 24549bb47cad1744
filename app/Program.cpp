#include "app/Program.h"

#include "app/LanguageChoice.h"
#include "screens/About.h"
#include "screens/Help.h"
#include "screens/ResultsDialog.h"
#include "screens/StoreMessages.h"
#include "table/TableWindow.h"
#include "title/RankTitle.h"
#include "title/TitleWindow.h"
#include "ui/DisplayText.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace varnok {

Program::Program(const QString& programFolder, const SettingsStore& store)
    : folder_(programFolder), store_(store), helpOwner_(std::make_unique<QWidget>()) {}

Program::~Program() {
    // The journal's writer thread stops first: it posts to this object.
    journalLog_.reset();
    journal_.reset();
    delete history_;
    // A window still open when the program ends early (a failed check) goes with it.
    delete table_;
    delete title_;
}

void Program::Start(std::function<bool()> filesCheck) {
    filesCheck_ = std::move(filesCheck);
    ShowTitle(false);
    if (filesCheck_)
        title_->installEventFilter(this);
}

namespace {

constexpr QSize kTableSize(770, 493); // the table's client size at 1x

// Only an X11 client may place its own windows; a Wayland compositor places them itself.
bool PlacesWindows() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

void Program::RememberWindowsIn(const std::string& configFolder) {
    windowsFolder_ = configFolder;
    windows_ = ReadWindowChoices(configFolder);
    double zoom = 1.0;
    if (windows_.zoom) {
        zoom = *windows_.zoom;
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Not kept: nothing is written before the game's files are found; a zoom key keeps one.
        zoom = FirstZoom(kTableSize.height(), screen->availableGeometry().height());
    }
    Zoom::Instance().Set(zoom);
    connect(&Zoom::Instance(), &Zoom::changed, this, [this](double step) {
        if (windowsFolder_)
            KeepZoom(*windowsFolder_, step);
    });
}

bool Program::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && table_) {
        if (event->type() == QEvent::WindowStateChange)
            TableStateChanged();
        else if (event->type() == QEvent::Move && PlacesWindows() &&
                 table_->windowState() == Qt::WindowNoState)
            windows_.tablePlace = table_->pos();
        else if (event->type() == QEvent::Hide && windowsFolder_ && PlacesWindows() && windows_.tablePlace)
            KeepTablePlace(*windowsFolder_, *windows_.tablePlace);
        return QObject::eventFilter(watched, event);
    }
    // The first paint of the title screen goes out first; the check of the files follows at once.
    if (event->type() == QEvent::Paint && watched == title_) {
        title_->removeEventFilter(this);
        QMetaObject::invokeMethod(this, "CheckFiles", Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

bool Program::CheckFiles() {
    if (filesCheck_ && !std::exchange(filesCheck_, {})())
        filesMissing_ = true;
    return !filesMissing_;
}

void Program::KeepJournal(const std::string& path) {
    journalPath_ = path;
    history::JournalOptions options;
    options.changed = [this] { QMetaObject::invokeMethod(this, "JournalChanged", Qt::QueuedConnection); };
    journal_ = std::make_unique<history::Journal>(path, std::move(options));
    journalLog_ = std::make_unique<history::JournalLog>(*journal_);
}

void Program::JournalChanged() {
    if (history_ && history_->isVisible())
        history_->Refresh();
}

void Program::OpenHistory() {
    if (!history_) {
        history_ = new history::HistoryWindow(journal_.get(), journalPath_);
        history_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        history_->Refresh();
    }
    history_->show();
    history_->raise();
    history_->activateWindow();
}

void Program::ShowTitle(bool fromTable) {
    StoreNotice notice;
    // Every visit of the title screen starts afresh: new chance, and the saved game read again, so
    // whatever was not saved is gone.
    title_ = new TitleWindow(game_, [&] {
        random_.SeedFromClock();
        notice = store_.LoadData(game_.state);
    });
    connect(title_, &TitleWindow::opponentChosen, this, &Program::OpenTable);
    connect(title_, &TitleWindow::menuChosen, this, [this](int item) {
        if (item == 0)
            store_.NewGameStarted();
        if (journal_)
            journal_->AddMoment(item == 0 ? history::MomentKind::New : history::MomentKind::Load, -1,
                                game_.state.Money);
    });
    connect(title_, &TitleWindow::languageSwitched, this, [this](Language language) {
        if (languagePath_)
            StoreLanguage(*languagePath_, language);
    });
    // Back from the table the stored money replaced what was played: the unsaved games are gone.
    if (fromTable && journal_)
        journal_->MarkDiscarded(history::MomentKind::Title, game_.state.Money);
    if (fromTable) // the money the player really keeps, as just loaded
        title_->ShowRank(DisplayText(RankCaption(game_.state.Money)));
    title_->show();
    title_->activateWindow(); // the keys go to the screen on show
    ShowStoreNotice(title_, notice);
}

void Program::OpenTable() {
    if (!CheckFiles())
        return;
    table_ = new TableWindow(game_, folder_);
    table_->setAttribute(Qt::WA_DeleteOnClose);
    connect(table_, &TableWindow::leftTable, this, [this] { ShowTitle(true); });
    connect(table_, &TableWindow::saveClicked, this, &Program::Save);
    connect(table_, &TableWindow::loadClicked, this, &Program::Load);
    connect(table_, &TableWindow::dataClicked, this, &Program::Data);
    connect(table_, &TableWindow::helpClicked, this, [this] { OpenHelp(helpOwner_.get(), folder_); });
    connect(table_, &TableWindow::aboutClicked, this, [this] { ShowAbout(table_); });
    connect(table_, &TableWindow::historyRequested, this, &Program::OpenHistory);
    if (journalLog_)
        table_->SetGameLog(journalLog_.get());
    ShowTable();
    table_->activateWindow();
    table_->Open();
}

void Program::ShowTable() {
    if (windows_.tablePlace && PlacesWindows()) {
        std::vector<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.push_back(screen->availableGeometry());
        if (const std::optional<QPoint> place = PlaceOnScreens(*windows_.tablePlace, table_->size(), screens))
            table_->move(*place);
    }
    if (windows_.fullScreen)
        table_->showFullScreen();
    else if (windows_.maximised)
        table_->showMaximized();
    else
        table_->show();
    table_->installEventFilter(this); // from here on, what the player does with the window is kept
}

void Program::TableStateChanged() {
    const Qt::WindowStates state = table_->windowState();
    const bool fullScreen = state.testFlag(Qt::WindowFullScreen);
    // Full screen keeps whether the window was maximised beneath it.
    const bool maximised = fullScreen ? windows_.maximised : state.testFlag(Qt::WindowMaximized);
    if (fullScreen == windows_.fullScreen && maximised == windows_.maximised)
        return;
    windows_.fullScreen = fullScreen;
    windows_.maximised = maximised;
    if (windowsFolder_)
        KeepTableState(*windowsFolder_, maximised, fullScreen);
}

void Program::Save() {
    const StoreNotice notice =
        WriteAndTell(table_, [this](WriteMode mode) { return store_.SaveData(game_.state, mode); });
    if (notice.Saved() && journal_)
        journal_->MarkKept(game_.state.Money);
}

void Program::Data() {
    ResultsDialog results(game_.state, store_, table_);
    results.ShowData();
    connect(&results, &ResultsDialog::cleared, this, [this] {
        if (journal_)
            journal_->AddMoment(history::MomentKind::Clear, -1, game_.state.Money);
    });
    // The results are modal; the history window is not, so the results close before it opens.
    bool history = false;
    connect(&results, &ResultsDialog::historyClicked, &results, [&] {
        history = true;
        results.accept();
    });
    results.exec(); // the table takes no input until the results are closed
    if (history)
        OpenHistory();
}

void Program::Load() {
    const StoreNotice notice = store_.LoadData(game_.state);
    table_->ShowLoadedMoney();
    if (journal_)
        journal_->MarkDiscarded(history::MomentKind::TableLoad, game_.state.Money);
    ShowStoreNotice(table_, notice);
}

} // namespace varnok
