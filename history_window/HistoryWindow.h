#pragma once
// The history window: the money over time as a chart, the player's figures per opponent, the last
// games with their cards, a filter by opponent, CSV export and forgetting the history. Not modal:
// the table plays on beside it, and it reads the journal again whenever a game ends.

#include "history/Journal.h"
#include "history_window/GamesTable.h"
#include "history_window/MoneyChartView.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <mutex>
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

    // Reads the file again: what is wrong with it and the last games at once, the figures and the
    // chart (which read every game) on a thread of their own, shown when they are in.
    void Refresh();
    // Whether the figures and the chart of the last Refresh are shown.
    bool Counted() const { return counted_; }
    // Asks first; on yes every game and moment is forgotten, by the journal's thread: the window
    // reads the file again when it is done.
    void Forget();
    bool Forgetting() const { return forgetter_.joinable(); }
    // CSV of the games shown by the filter, to a file the player picks (or `path`, as tests pass).
    void ExportTo(const QString& path);

    static constexpr int kShownGames = 200;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every caption and name in the screens' language.
    void Retranslate();
    void ShowStatus(const HistoryReader& reader);
    // The damaged files set aside beside the journal, with their sizes.
    void ShowDamaged();
    void RemoveDamaged();
    void ShowFigures(const std::vector<Figures>& figures);
    void ShowGames(HistoryReader& reader);
    int Filter() const;
    struct Counts {
        std::uint64_t generation = 0;
        std::vector<Figures> figures;
        Chart chart;
    };
    void Count();
    void ShowCounts(Counts counts);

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
    QPushButton* forget_ = nullptr;
    QPushButton* close_ = nullptr;
    MoneyChartView* chart_ = nullptr;
    QLabel* chartText_ = nullptr;
    QTableWidget* figuresTable_ = nullptr;
    QComboBox* opponentFilter_ = nullptr;
    QTableView* gamesTable_ = nullptr;
    GamesModel* games_ = nullptr;
    // The counting thread, the reader it uses (to interrupt it) and which Refresh it answers.
    std::jthread counter_;
    std::mutex counting_;
    HistoryReader* countingReader_ = nullptr;
    std::uint64_t generation_ = 0;
    bool countAgain_ = false;
    bool counted_ = false;
};

} // namespace varnok::history
