#include "app/Program.h"

#include "app/LanguageChoice.h"
#include "history_window/HistoryTexts.h"
#include "screens/About.h"
#include "screens/Help.h"
#include "screens/ResultsDialog.h"
#include "screens/StoreMessages.h"
#include "table/TableWindow.h"
#include "title/RankTitle.h"
#include "title/TitleWindow.h"
#include "ui/DisplayText.h"
#include "ui/HeldKeys.h"
#include "ui/KeyTable.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include <utility>

namespace varnok {

Program::Program(const QString& programFolder, const SettingsStore& store)
    : folder_(programFolder), store_(store), helpOwner_(std::make_unique<QWidget>()) {}

Program::~Program() {
    if (qApp)
        qApp->removeEventFilter(this);
    // The sound's thread stops before the windows it plays for go.
    sound_.reset();
    // The history window's review hands its verdicts to the journal: it stops before the journal.
    delete history_;
    // The journal's writer thread stops first: it posts to this object.
    journalLog_.reset();
    journal_.reset();
    // A window still open when the program ends early (a failed check) goes with it.
    delete table_;
    delete title_;
}

void Program::Start(std::function<bool()> filesCheck) {
    filesCheck_ = std::move(filesCheck);
    ShowTitle(false);
    title_->installEventFilter(this);
    qApp->installEventFilter(this); // M, on every screen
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
    // The table's own changes of state and place are kept once it has been shown as it was left.
    if (watched == watchedTable_ && watchedTable_) {
        if (event->type() == QEvent::WindowStateChange)
            TableStateChanged();
        else if (event->type() == QEvent::Move && PlacesWindows() &&
                 table_->windowState() == Qt::WindowNoState)
            windows_.tablePlace = table_->pos();
        else if (event->type() == QEvent::Hide && windowsFolder_ && PlacesWindows() && windows_.tablePlace)
            KeepTablePlace(*windowsFolder_, *windows_.tablePlace);
    }
    // The first paint of the title screen goes out first; the check of the files follows at once.
    if (event->type() == QEvent::Paint && watched == title_) {
        title_->removeEventFilter(this);
        QMetaObject::invokeMethod(this, "CheckFiles", Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const QWidget* window = QApplication::activeWindow();
        // The title, the table and the results screen (the table's modal child) take M.
        const bool ours = window && (window == title_ || window == table_ ||
                                     (table_ && window->parentWidget() == table_ &&
                                      window->objectName() == QLatin1String("form_Data")));
        if (ours && key.key() == Qt::Key_M && ListsKey(KeyPlace::Title, key)) {
            if (!HeldKeys::IsRepeat(key))
                ToggleSound();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Program::UseSound(std::unique_ptr<PulseSound> output, SoundChoice choice, bool mutedForRun,
                       std::string soundPath, std::string volumePath) {
    sound_ = std::move(output);
    soundChoice_ = choice;
    soundOn_ = choice.on && !mutedForRun;
    soundPath_ = std::move(soundPath);
    volumePath_ = std::move(volumePath);
    ShowSoundState();
}

bool Program::ReadyForTable() {
    if (!CheckFiles())
        return false;
    OpenJournal();
    if (sound_)
        sound_->Start(); // once; the cues reach the server while the player chooses and presses START
    return true;
}

sound::SoundState Program::soundState() const {
    if (!sound_ || !soundAvailable_)
        return sound::SoundState::Unavailable;
    return soundOn_ ? sound::SoundState::On : sound::SoundState::Off;
}

void Program::ToggleSound() {
    soundOn_ = !soundOn_;
    soundChoice_.on = soundOn_;
    if (!soundPath_.empty())
        StoreSoundOn(soundPath_, soundOn_);
    ShowSoundState();
}

void Program::SetVolume(int volume) {
    soundChoice_.volume = volume;
    if (!volumePath_.empty())
        StoreVolume(volumePath_, volume);
    ShowSoundState();
}

void Program::SoundAvailability(bool available, const QString& reason) {
    soundAvailable_ = available;
    // One line for each time sound goes: the game plays on silent, and says so on no screen but the mark.
    if (!available)
        qWarning("%s", qUtf8Printable(
                           QCoreApplication::translate("Program", "音が出せません（%1）。音なしで続けます。")
                               .arg(reason)));
    ShowSoundState();
}

void Program::ShowSoundState() {
    if (sound_) {
        sound_->SetMuted(!soundOn_);
        sound_->SetVolume(soundChoice_.volume);
    }
    if (title_)
        title_->ShowSound(soundState(), soundChoice_.volume);
}

bool Program::CheckFiles() {
    if (filesCheck_ && !std::exchange(filesCheck_, {})())
        filesMissing_ = true;
    return !filesMissing_;
}

void Program::KeepJournal(const std::string& path, std::vector<std::string> waitingFolders) {
    journalPath_ = path;
    journalWaitingFolders_ = std::move(waitingFolders);
}

void Program::OpenJournal() {
    if (journal_ || journalPath_.empty())
        return;
    history::JournalOptions options;
    options.waitingFolders = journalWaitingFolders_;
    options.changed = [this] { QMetaObject::invokeMethod(this, "JournalChanged", Qt::QueuedConnection); };
    journal_ = std::make_unique<history::Journal>(journalPath_, std::move(options));
    journalLog_ = std::make_unique<history::JournalLog>(*journal_, game_.state);
}

void Program::JournalChanged() {
    if (history_ && history_->isVisible())
        history_->Refresh();
    if (!journal_)
        return;
    // The table tells once, quietly, and again only when what it tells changes.
    history::TableNotice notice = history::NoticeFor(journal_->Status());
    if (notice.mark != journalNotice_.mark || notice.full != journalNotice_.full) {
        journalNotice_ = std::move(notice);
        if (table_)
            table_->ShowJournalMark(journalNotice_.mark, journalNotice_.full);
    }
}

QString Program::FinishJournal(bool tell) {
    if (!journal_)
        return {};
    QString lost = history::LostNotice(journal_->Finish());
    if (!lost.isEmpty()) {
        qWarning("%s", qUtf8Printable(lost));
        if (tell)
            QMessageBox::warning(nullptr, history::texts::LostTitle(), lost);
    }
    return lost;
}

void Program::OpenHistory() {
    OpenJournal(); // the window shows this run's games too
    if (!history_) {
        history_ = new history::HistoryWindow(journal_.get(), journalPath_);
        history_->setAttribute(Qt::WA_DeleteOnClose);
        history_->SetJudge(history::JudgeLater);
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
        if (!ReadyForTable())
            return;
        if (journal_)
            journal_->AddMoment(item == 0 ? history::MomentKind::New : history::MomentKind::Load, -1,
                                game_.state.Money);
    });
    connect(title_, &TitleWindow::languageSwitched, this, [this](Language language) {
        if (languagePath_)
            StoreLanguage(*languagePath_, language);
    });
    connect(title_, &TitleWindow::soundToggled, this, &Program::ToggleSound);
    connect(title_, &TitleWindow::volumeChanged, this, &Program::SetVolume);
    title_->ShowSound(soundState(), soundChoice_.volume);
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
    if (!ReadyForTable())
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
    if (journalLog_) {
        table_->SetGameLog(journalLog_.get());
        table_->AlsoShowTo(journalLog_->review());
    }
    // Told afresh: the language may have changed on the title since it was last shown.
    if (journal_)
        journalNotice_ = history::NoticeFor(journal_->Status());
    if (!journalNotice_.mark.isEmpty())
        table_->ShowJournalMark(journalNotice_.mark, journalNotice_.full);
    table_->SetSoundOutput(sound_.get());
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
    watchedTable_ = table_; // from here on, what the player does with the window is kept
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
