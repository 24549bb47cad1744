#include "history_window/MoneyChartView.h"

#include "history_window/HistoryTexts.h"
#include "opponents/Roster.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace varnok::history {
namespace {

double Channel(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

constexpr int kMarginLeft = 70, kMarginRight = 10, kMarginTop = 18, kMarginBottom = 22;

} // namespace

QColor ChartBackground() {
    return {24, 32, 40};
}

QColor OpponentColour(int opponent) {
    if (opponent < 0 || opponent >= static_cast<int>(kRoster.size()))
        return {230, 230, 230};
    const Rgb rgb = kRoster[static_cast<std::size_t>(opponent)].background;
    return {rgb.r, rgb.g, rgb.b};
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

MoneyChartView::MoneyChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pic_Chart"));
    setMinimumSize(360, 200);
    setFocusPolicy(Qt::StrongFocus); // reachable with Tab; its figures are read as its description
    setAccessibleName(texts::ChartName());
}

void MoneyChartView::SetChart(Chart chart) {
    chart_ = std::move(chart);
    counting_ = false;
    update();
}

void MoneyChartView::SetCounting(bool counting) {
    counting_ = counting;
    update();
}

int MoneyChartView::Columns() const {
    return std::max(1, static_cast<int>(PlotArea().width() * devicePixelRatioF()));
}

QRect MoneyChartView::PlotArea() const {
    return rect().adjusted(kMarginLeft, kMarginTop, -kMarginRight, -kMarginBottom);
}

void MoneyChartView::resizeEvent(QResizeEvent*) {
    if (Columns() != columns_) {
        columns_ = Columns();
        emit columnsChanged(columns_);
    }
}

void MoneyChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ChartBackground());
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRect plot = PlotArea();
    QFont small = font();
    small.setPointSizeF(8);
    p.setFont(small);
    p.setPen(QColor(200, 200, 200));
    if (chart_.columns.empty()) {
        p.drawText(rect(), Qt::AlignCenter, counting_ ? texts::Counting() : texts::ChartEmpty());
        return;
    }
    const double low = chart_.low, high = chart_.high == chart_.low ? chart_.low + 1.0 : chart_.high;
    const auto n = static_cast<double>(chart_.columns.size());
    const auto x = [&](std::size_t column) {
        return plot.left() +
               (n <= 1 ? plot.width() / 2.0 : plot.width() * static_cast<double>(column) / (n - 1));
    };
    const auto y = [&](double money) { return plot.bottom() - (money - low) / (high - low) * plot.height(); };

    // The axes: the lowest and highest money, zero when it is in view, the number of games.
    p.setPen(QColor(90, 100, 110));
    p.drawRect(QRectF(plot).adjusted(-0.5, -0.5, 0.5, 0.5));
    if (low < 0 && high > 0)
        p.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));
    p.setPen(QColor(220, 220, 220));
    const QRect labels(0, plot.top() - 8, kMarginLeft - 6, plot.height() + 16);
    p.drawText(labels, Qt::AlignRight | Qt::AlignTop, texts::Yen().arg(chart_.high));
    p.drawText(labels, Qt::AlignRight | Qt::AlignBottom, texts::Yen().arg(chart_.low));
    p.drawText(QRect(plot.left(), plot.bottom() + 3, plot.width(), kMarginBottom - 3), Qt::AlignRight,
               texts::AxisGames().arg(chart_.games));

    // The moments, under the line.
    for (const ChartMark& mark : chart_.marks) {
        const double mx = x(mark.column);
        const QString label = mark.kind == 1   ? texts::MarkNew()
                              : mark.kind == 2 ? texts::MarkLoad()
                                               : texts::MarkClear();
        p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DotLine));
        p.drawLine(QPointF(mx, plot.top()), QPointF(mx, plot.bottom()));
        p.setPen(QColor(220, 220, 220));
        p.drawText(QPointF(mx + 2, plot.top() - 4), label);
    }

    const double dpr = devicePixelRatioF();
    const double strong = 2.0, faint = std::max(1.0, 1.0 / dpr) * 1.0;
    for (std::size_t c = 0; c < chart_.columns.size(); ++c) {
        const ChartColumn& col = chart_.columns[c];
        const QColor colour = OpponentColour(col.opponent);
        QPen pen(colour, col.kept == 1 ? strong : faint, col.kept == 1 ? Qt::SolidLine : Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        const double cx = x(c);
        if (c > 0) {
            const ChartColumn& prev = chart_.columns[c - 1];
            if (col.jump && prev.close != col.open) {
                // Money replaced between games (the title, LOAD, NEW): a dotted grey step.
                p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DotLine));
                p.drawLine(QPointF(x(c - 1), y(prev.close)), QPointF(cx, y(col.open)));
            } else {
                p.setPen(pen);
                p.drawLine(QPointF(x(c - 1), y(prev.close)), QPointF(cx, y(col.open)));
            }
        }
        p.setPen(pen);
        if (col.low != col.high)
            p.drawLine(QPointF(cx, y(col.low)), QPointF(cx, y(col.high)));
        else if (chart_.columns.size() == 1)
            p.drawPoint(QPointF(cx, y(col.close)));
    }
}

} // namespace varnok::history
