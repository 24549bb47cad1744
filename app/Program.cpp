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

#include <QEvent>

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

bool Program::eventFilter(QObject* watched, QEvent* event) {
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
    table_->show();
    table_->activateWindow();
    table_->Open();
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
