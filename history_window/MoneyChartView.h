#pragma once
// The money game by game, drawn with QPainter: one column of pixels per column of the reduced line
// (the extremes of the games on it kept), each opponent's stretch in its colour, the games a SAVE
// kept drawn strong and the others faint (dashed and thin, in the same colour, so that they stay
// readable), jumps between visits dotted grey, and the NEW, LOAD and CLEAR moments marked.

#include "history/HistoryReader.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace varnok::history {

// The chart's background, and each opponent's line colour on it.
QColor ChartBackground();
QColor OpponentColour(int opponent);
// The width left of the plot for the highest and lowest money: the wider of the two written as the
// screens' language writes yen, and never less than the chart's own margin.
int AmountRoom(std::int64_t high, std::int64_t low);
// The contrast ratio of two colours, as the accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

class MoneyChartView : public QWidget {
    Q_OBJECT

public:
    explicit MoneyChartView(QWidget* parent = nullptr);
    // The columns to draw, read for Columns() columns (or another width: they are spread out).
    void SetChart(Chart chart);
    const Chart& CurrentChart() const { return chart_; }
    // As many columns as the plot has device pixels: crisp at any scale.
    int Columns() const;
    // Whether it has been laid out: before that its width is no width to count for.
    bool Sized() const { return columns_ >= 0; }
    // Until the first chart arrives the chart says it is counting.
    void SetCounting(bool counting);

signals:
    // The plot's width in device pixels changed: the columns are to be read again.
    void columnsChanged(int columns);

public:
    QSize sizeHint() const override { return {560, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect PlotArea() const;
    Chart chart_;
    int columns_ = -1;
    bool counting_ = true;
    int amountRoom_ = AmountRoom(0, 0);
};

} // namespace varnok::history
