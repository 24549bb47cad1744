#pragma once
// The program's round: the title screen, a table with the chosen opponent, back to the title. It
// owns the game, its chance and the settings store, and answers the table's side buttons.

#include "app/JournalLog.h"
#include "app/PulseSound.h"
#include "app/SoundChoice.h"
#include "app/WindowChoices.h"
#include "core/Game.h"
#include "history/Journal.h"
#include "history_window/HistoryWindow.h"
#include "history_window/JournalNotice.h"
#include "store/SettingsStore.h"
#include "table/TableWindow.h"
#include "title/TitleWindow.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace varnok {

class Program : public QObject {
    Q_OBJECT

public:
    Program(const QString& programFolder, const SettingsStore& store);
    ~Program() override;

    // Opens the title screen. `filesCheck` runs once, as soon as the title screen has been painted
    // and in any case before the player heads for a table; when it answers false, no table opens.
    void Start(std::function<bool()> filesCheck = {});

    // Keeps the journal of play at `path` (bytes): every game that ends, the moments that move the
    // money, and what SAVE kept. Without it nothing is journalled and the history window says so.
    // Rows still waiting at the end go to a waiting file in the journal's folder, else in the first of
    // `waitingFolders` that can be written. The title plays no game: the file is opened (and the rows
    // of earlier runs taken in) when the player first heads for a table (NEW or LOAD) or one opens.
    void KeepJournal(const std::string& path, std::vector<std::string> waitingFolders = {});
    // At the end of the program: the journal writes what it can and keeps the rest for a later run;
    // games it could do neither with are told to the player (a message box) before the program ends.
    // The text told, or empty.
    QString FinishJournal(bool tell = true);
    // Ctrl+H on the table and HISTORY on the results: the history window, opened once and raised.
    void OpenHistory();
    // Keeps the player's choice of language on the title screen in the file at `path` (bytes).
    void RememberLanguageIn(const std::string& path) { languagePath_ = path; }
    // Opens the windows as the player left them (the zoom, the table maximised or full screen, and its
    // place on X11), kept in `configFolder` (bytes), and keeps every change there. Call before Start.
    // Without a kept zoom, the start picks one for the primary screen (kept once a zoom key is pressed).
    void RememberWindowsIn(const std::string& configFolder);
    // The game's sounds through `output` (none: silent), as the player chose them, kept in the files
    // at `soundPath` and `volumePath` (bytes; empty: kept nowhere) when the player changes them.
    // `mutedForRun`: silent until the player turns the sound on. The title plays no sound: the client
    // starts, and uploads every cue, when the player first heads for a table (NEW or LOAD) or one opens,
    // well before the first deal (START on the table); until then the title's mark shows the choice.
    void UseSound(std::unique_ptr<PulseSound> output, SoundChoice choice, bool mutedForRun,
                  std::string soundPath, std::string volumePath);
    // M, and the title's sound mark: sound on or off, kept for the next run.
    void ToggleSound();
    sound::SoundState soundState() const;
    // The client reached the server or lost it (queued from the client's thread).
    Q_INVOKABLE void SoundAvailability(bool available, const QString& reason);
    history::Journal* journal() const { return journal_.get(); }
    history::HistoryWindow* historyWindow() const { return history_; }

    Game& game() { return game_; }
    TitleWindow* title() const { return title_; }
    TableWindow* table() const { return table_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Invoked by name, queued: a call that names no functor leaves the analyzer nothing to follow.
    Q_INVOKABLE bool CheckFiles();
    // The journal wrote rows or changed its state: the history window reads it again.
    Q_INVOKABLE void JournalChanged();
    // NEW or LOAD on the title, or a table opening: what a table needs and the title does not.
    // False when the game's files are missing (no table opens).
    bool ReadyForTable();
    void OpenJournal();
    void SetVolume(int volume);
    void ShowSoundState();
    void ShowTitle(bool fromTable);
    void OpenTable();
    void Save();
    void Load();
    void Data();
    // The table as the player left it: its place, then maximised, full screen or neither.
    void ShowTable();
    void TableStateChanged();

    QString folder_;
    SettingsStore store_;
    ClockRandom random_;
    Game game_{random_};
    QPointer<TitleWindow> title_;
    QPointer<TableWindow> table_;
    // Holds the help window, which outlives every table and closes when the program ends.
    std::unique_ptr<QWidget> helpOwner_;
    std::function<bool()> filesCheck_;
    std::string journalPath_; // empty: no journal is kept
    std::vector<std::string> journalWaitingFolders_;
    std::unique_ptr<history::Journal> journal_; // opened when first needed
    std::unique_ptr<history::JournalLog> journalLog_;
    QPointer<history::HistoryWindow> history_;
    std::optional<std::string> languagePath_;
    std::optional<std::string> windowsFolder_;
    WindowChoices windows_;
    QPointer<QWidget> watchedTable_;     // the table whose state and place are kept
    history::TableNotice journalNotice_; // as the table last showed it
    bool filesMissing_ = false;
    std::unique_ptr<PulseSound> sound_;
    SoundChoice soundChoice_;
    bool soundOn_ = true;        // this run's: the choice, or off for --mute until M
    bool soundAvailable_ = true; // until the client says otherwise
    std::string soundPath_;
    std::string volumePath_;
};

} // namespace varnok
