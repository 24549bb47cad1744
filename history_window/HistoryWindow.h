#pragma once
// The history window: the money over time as a chart, the player's figures per opponent, the last
// games with their cards, a filter by opponent, CSV export and forgetting the history. Not modal:
// the table plays on beside it, and whenever a game ends it reads only what changed, on its reading
// thread, and changes only what that changed.

#include "history/CountingThread.h"
#include "history/Journal.h"
#include "history/LateReview.h"
#include "history_window/GamesTable.h"
#include "history_window/MoneyChartView.h"
#include "history_window/TextBox.h"
#include "ui/Handover.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QTableWidget;

namespace varnok::history {

class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    // `journal` may be null (no home folder: nothing is kept); `path` is its file, as bytes.
    HistoryWindow(Journal* journal, std::string path, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // After a game or a moment was written: the journal's state at once; what changed in the file
    // (the games added, marks, the figures) read on the reading thread, and shown when it is in.
    void Refresh();
    // Reads the whole file again, as on opening: what is wrong with it and the last games at once,
    // the figures and the chart on the reading thread.
    void Reload();
    // Whether the figures, the chart and the games of the last Refresh or Reload are shown.
    bool Counted() const { return counted_; }
    // And the review's strip too (on opening it may follow the money a moment later).
    bool ReviewCounted() const { return counted_ && !reviewOwed_; }
    // Asks first; on yes every game and moment is forgotten, by the journal's thread: the window
    // reads the file again when it is done.
    void Forget();
    bool Forgetting() const { return forgetter_.joinable(); }
    // CSV of the games shown by the filter, to a file the player picks (or `path`, as tests pass).
    void ExportTo(const QString& path);
    // How games without a review are judged (the coach's, given by the program): until it is given,
    // older games cannot be reviewed from the window.
    void SetJudge(LateJudge judge);
    // Reviews the newest games without a review on a thread of its own, the progress shown as it
    // goes; called again while it runs, stops it (the games done are kept). Closing the window stops
    // it too.
    void ReviewOlderGames();
    bool Reviewing() const { return lateReview_ != nullptr && !reviewProgress_.finished; }
    const LateReviewProgress& ReviewProgress() const { return reviewProgress_; }

    static constexpr int kShownGames = 200;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every caption and name in the screens' language.
    void Retranslate();
    void ShowStatus();
    // How the file could be read at the last reading.
    void NoteReading(const std::string& error, FailureCause cause, bool readAside);
    // The damaged files set aside beside the journal, with their sizes.
    void ShowDamaged();
    void RemoveDamaged();
    // In place, cell by cell, unless the columns or the language changed.
    void ShowFigures(const std::vector<Figures>& figures);
    void ShowGames(std::vector<GameRow> rows, bool afresh);
    int Filter() const;
    // Asks the reading thread for the figures and the chart (and the last games, when owed).
    void Count(bool afresh = false);
    void ShowCounts(CountAnswer counts);
    void ShowReviewProgress(const LateReviewProgress& progress);
    // What the reading thread and the review left under the lock, shown; called by name through Qt's
    // queue, so that nothing made on their threads crosses it.
    Q_INVOKABLE void TakeAnswers();
    Q_INVOKABLE void TakeReviewProgress();

    Journal* journal_;
    std::string path_;
    QLabel* status_ = nullptr;
    QGroupBox* damagedFrame_ = nullptr;
    QListWidget* damaged_ = nullptr;
    QPushButton* removeDamaged_ = nullptr;
    std::int64_t countedGames_ = 0; // of the last counting, for the question before forgetting
    std::jthread forgetter_;
    QGroupBox* chartFrame_ = nullptr;
    QGroupBox* figuresFrame_ = nullptr;
    QGroupBox* gamesFrame_ = nullptr;
    ChartKey* key_ = nullptr;
    QLabel* filterLabel_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* review_ = nullptr;
    QLabel* reviewText_ = nullptr;
    LateJudge judge_;
    LateReviewProgress reviewProgress_;
    std::unique_ptr<LateReview> lateReview_; // hands its verdicts to the journal, its progress here
    QPushButton* forget_ = nullptr;
    QPushButton* close_ = nullptr;
    MoneyChartView* chart_ = nullptr;
    QLabel* chartText_ = nullptr;
    QString spokenSummary_;           // the chart's description: its summary, and the review's figures
    TextBox* chartTextBox_ = nullptr; // its box
    QTableWidget* figuresTable_ = nullptr;
    QComboBox* opponentFilter_ = nullptr;
    QTableView* gamesTable_ = nullptr;
    GamesModel* games_ = nullptr;
    std::string readError_; // the last reading's
    FailureCause readCause_ = FailureCause::None;
    bool readAside_ = false;
    std::string setAsideSeen_;      // the journal's damaged copy when the list of them was last read
    std::vector<int> figuresShown_; // the opponents of the figures' columns (-1: all together)
    bool figuresStale_ = true;      // rebuild the figures' table: its words changed
    // Which question the answer shown is to answer; whether the last games are to come with it.
    std::uint64_t generation_ = 0;
    bool gamesOwed_ = false;
    bool counted_ = false;
    bool reviewOwed_ = false; // the chart shown waits for its review's strip (a second answer)
    bool chartShown_ = false; // a chart was shown: a later reading brings its review with it
    // The reading thread's answers and the review's reports, taken on this thread as they come.
    Handover<CountAnswer> answers_{*this, "TakeAnswers"};
    Handover<LateReviewProgress> progressWaiting_{*this, "TakeReviewProgress"};
    std::unique_ptr<CountingThread> counting_; // last: its answers reach the members above
};

} // namespace varnok::history
