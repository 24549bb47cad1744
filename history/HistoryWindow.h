#pragma once
// The history window: the money over time as a chart, the player's figures per opponent, the last
// games with their cards, a filter by opponent, CSV export and forgetting the history. Not modal:
// the table plays on beside it, and it reads the journal again whenever a game ends.

#include "history/GamesTable.h"
#include "history/Journal.h"
#include "history/MoneyChartView.h"

#include <QWidget>

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace varnok::history {

class HistoryWindow : public QWidget {
    Q_OBJECT

public:
    // `journal` may be null (no home folder: nothing is kept); `path` is its file, as bytes.
    HistoryWindow(Journal* journal, std::string path, QWidget* parent = nullptr);

    // Reads the file again: figures, chart, games, and what is wrong with it.
    void Refresh();
    // Asks first; on yes every game and moment is forgotten.
    void Forget();
    // CSV of the games shown by the filter, to a file the player picks (or `path`, as tests pass).
    void ExportTo(const QString& path);

    static constexpr int kShownGames = 200;

private:
    void ShowStatus(const HistoryReader& reader);
    void ShowFigures(const std::vector<Figures>& figures);
    void ShowGames(HistoryReader& reader);
    int Filter() const;

    Journal* journal_;
    std::string path_;
    QLabel* lbl_Status_ = nullptr;
    MoneyChartView* pic_Chart_ = nullptr;
    QLabel* lbl_ChartText_ = nullptr;
    QTableWidget* tbl_Figures_ = nullptr;
    QComboBox* cmb_Opponent_ = nullptr;
    QTableView* tbl_Games_ = nullptr;
    GamesModel* games_ = nullptr;
};

} // namespace varnok::history
