#pragma once
// The money game by game, drawn with QPainter: one column of pixels per column of the reduced line
// (the extremes of the games on it kept), each opponent's stretch in its colour, the games a SAVE
// kept drawn strong, those let go dashed and thin, those not yet decided thin (in the same colour, so
// that they stay readable), jumps between visits dotted grey, and the NEW, LOAD and CLEAR moments
// marked; round amounts of yen up the side, game numbers and the first and last dates along the
// bottom. The pointer and the keyboard's cursor (arrow keys) tell the money of the games under them.
// Below it, once any game was reviewed, the yen given away per game over time (the coach's review,
// averaged over 100 games at least) on a scale of its own, in a colour no opponent has.
// ChartKey draws each kind of line with the very pens of the chart, and each opponent's colour.

#include "history/HistoryReader.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace varnok::history {

// The chart's background, and each opponent's line colour on it.
QColor ChartBackground();
QColor OpponentColour(int opponent);
// The line of the yen given away per game.
QColor GivenAwayColour();
// The width left of the plot for the highest and lowest money: the wider of the two written as the
// screens' language writes yen, and never less than the chart's own margin.
int AmountRoom(std::int64_t high, std::int64_t low);
// The contrast ratio of two colours, as the accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

// The kinds of line the chart draws, and the pen of each (`hair`: a thin line's width in device
// pixels); the key draws its samples with the same pens.
enum class LineKind { Kept, LetGo, Undecided, Jump, GivenAway };
LineKind KindOf(int kept);
QPen LinePen(LineKind kind, const QColor& colour, int hair);
// At most `most` round values (1, 2 or 5 times a power of ten apart) from `low` to `high`.
std::vector<std::int64_t> RoundTicks(std::int64_t low, std::int64_t high, int most);

class ChartKey : public QWidget {
    Q_OBJECT

public:
    explicit ChartKey(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }
    // The key's words again, in the screens' language.
    void Retranslate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        QString text;
        LineKind kind = LineKind::Kept;
        int opponent = -1; // a colour's swatch, not a line
    };
    std::vector<std::vector<Entry>> Rows() const;
};

class MoneyChartView : public QWidget {
    Q_OBJECT

public:
    explicit MoneyChartView(QWidget* parent = nullptr);
    // The columns to draw, read for Columns() columns (or another width: they are spread out). Only
    // what differs from the chart shown is painted again.
    void SetChart(Chart chart);
    const Chart& CurrentChart() const { return chart_; }
    // As many columns as the plot has device pixels: crisp at any scale.
    int Columns() const;
    // Whether it has been laid out: before that its width is no width to count for.
    bool Sized() const { return columns_ >= 0; }
    // Until the first chart arrives the chart says it is counting.
    void SetCounting(bool counting);
    // The games of a column and their money, as the tooltip and a screen reader say it.
    QString ColumnText(std::size_t column) const;
    // The keyboard's cursor: a column, or -1. A new chart keeps it on the same game.
    int Cursor() const { return cursor_; }
    void SetCursor(int column);

signals:
    // The plot's width in device pixels changed: the columns are to be read again.
    void columnsChanged(int columns);

public:
    QSize sizeHint() const override { return {560, 260}; }

    // A piece of the chart's writing: the box it is written in, how, and what.
    struct Label {
        QRect box;
        int flags = 0;
        QString text;
        bool operator==(const Label&) const = default;
    };
    // All the writing round the plot.
    std::vector<Label> Labels() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the lines go, in device pixels.
    struct Pixels {
        QRectF area; // the plot
        double dpr = 1, n = 0, low = 0, high = 1;
        int hair = 1; // a thin line's width
        double X(std::size_t column) const;
        double Y(double money) const;
    };
    QRect PlotArea() const;
    // The strip of the yen given away per game below the money (empty when no game was reviewed),
    // and its drawing.
    QRect ReviewArea() const;
    bool HasReview() const;
    void PaintReview(QPainter& p, double dpr, int hair) const;
    Pixels DevicePixels() const;
    // The round amounts up the side, and all the writing round the plot.
    std::vector<std::int64_t> Amounts() const;
    // Whether every grid line, mark and column stands where it stood in the other chart.
    static bool SameFrame(const Chart& a, const Chart& b);
    // The top of the review's scale: the round amount at or above the most given away.
    static double ReviewScale(const Chart& chart);
    // What a column's lines may touch, in the window's units.
    QRect ColumnStrip(std::size_t column) const;
    // The column at a logical x, or -1; the logical x of a column; the column holding a game.
    int ColumnAt(double x) const;
    double ColumnX(std::size_t column) const;
    int ColumnOf(std::int64_t game) const;
    int cursor_ = -1;
    std::int64_t cursorGame_ = 0; // the first game of the cursor's column when it was put there
    Chart chart_;
    int columns_ = -1;
    bool counting_ = true;
    bool hasReview_ = false; // a game of the chart was reviewed: the strip is drawn
    int amountRoom_ = AmountRoom(0, 0);
    std::vector<Label> labels_; // for the size in labelsFor_
    QSize labelsFor_;
};

} // namespace varnok::history
