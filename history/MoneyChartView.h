#pragma once
// The money game by game, drawn with QPainter: one column of pixels per column of the reduced line
// (the extremes of the games on it kept), each opponent's stretch in its colour, the games a SAVE
// kept drawn strong and the others faint (dashed and thin, in the same colour, so that they stay
// readable), jumps between visits dotted grey, and the NEW, LOAD and CLEAR moments marked.

#include "history/HistoryReader.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace varnok::history {

// The chart's background, and each opponent's line colour on it.
QColor ChartBackground();
QColor OpponentColour(int opponent);
// The contrast ratio of two colours, as the accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

class MoneyChartView : public QWidget {
    Q_OBJECT

public:
    explicit MoneyChartView(QWidget* parent = nullptr);
    // How the chart gets its columns: called with the width in columns it has.
    void SetSource(std::function<Chart(int columns)> source);
    // The columns are read again (a game ended, the history was forgotten).
    void Reload();
    const Chart& CurrentChart() const { return chart_; }
    QSize sizeHint() const override { return {560, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect PlotArea() const;
    std::function<Chart(int)> source_;
    Chart chart_;
    int loadedColumns_ = -1;
};

} // namespace varnok::history
