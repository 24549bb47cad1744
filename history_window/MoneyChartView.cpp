#include "history_window/MoneyChartView.h"

#include "art/PortraitLooks.h"
#include "core/GameState.h"
#include "history_window/HistoryTexts.h"
#include "opponents/Roster.h"
#include "ui/JapaneseFont.h"
#include "ui/Palette.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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
constexpr int kLabelGap = 6; // between the amounts and the plot

QFont LabelFont() {
    return ScreenFont(8, false);
}

} // namespace

int AmountRoom(std::int64_t high, std::int64_t low) {
    const QFontMetrics metrics(LabelFont());
    const int widest = std::max(metrics.horizontalAdvance(texts::Yen().arg(high)),
                                metrics.horizontalAdvance(texts::Yen().arg(low)));
    return std::max(kMarginLeft - kLabelGap, widest + 2);
}

QColor ChartBackground() {
    return Qt::black; // as the boxes the table shows its amounts in
}

QColor OpponentColour(int opponent) {
    if (opponent < 0 || opponent >= static_cast<int>(kRoster.size()))
        return {230, 230, 230};
    const Rgb rgb = kPortraits[static_cast<std::size_t>(opponent)].background;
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
    // Amounts wider than the margin narrow the plot: its columns are read again for the new width.
    amountRoom_ = chart_.columns.empty() ? AmountRoom(0, 0) : AmountRoom(chart_.high, chart_.low);
    if (Sized() && Columns() != columns_) {
        columns_ = Columns();
        emit columnsChanged(columns_);
    }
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
    // The amounts' room follows the language's way of writing yen.
    return rect().adjusted(amountRoom_ + kLabelGap, kMarginTop, -kMarginRight, -kMarginBottom);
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
    const QRect plot = PlotArea();
    p.setFont(LabelFont());
    const QColor quiet(kSilver);
    p.setPen(quiet);
    if (chart_.columns.empty()) {
        p.drawText(rect(), Qt::AlignCenter, counting_ ? texts::Counting() : texts::ChartEmpty());
        return;
    }
    const double low = chart_.low, high = chart_.high == chart_.low ? chart_.low + 1.0 : chart_.high;
    const auto n = static_cast<double>(chart_.columns.size());

    // The writing, in the window's own units: the highest and lowest money in the amounts' yellow,
    // the number of games and the moments in grey.
    p.setPen(kYellow);
    const QRect labels(0, plot.top() - 8, plot.left() - kLabelGap, plot.height() + 16);
    p.drawText(labels, Qt::AlignRight | Qt::AlignTop, texts::Yen().arg(chart_.high));
    p.drawText(labels, Qt::AlignRight | Qt::AlignBottom, texts::Yen().arg(chart_.low));
    p.setPen(quiet);
    p.drawText(QRect(plot.left(), plot.bottom() + 3, plot.width(), kMarginBottom - 3), Qt::AlignRight,
               texts::AxisGames().arg(chart_.games));
    const auto logicalX = [&](std::size_t column) {
        return plot.left() +
               (n <= 1 ? plot.width() / 2.0 : plot.width() * static_cast<double>(column) / (n - 1));
    };
    for (const ChartMark& mark : chart_.marks) {
        const QString label = mark.kind == 1   ? texts::MarkNew()
                              : mark.kind == 2 ? texts::MarkLoad()
                                               : texts::MarkClear();
        p.drawText(QPointF(logicalX(mark.column) + 2, plot.top() - 4), label);
    }

    // The lines, in device pixels: one column of the chart on one column of pixels at any scale,
    // each stroke on whole pixels so that it stays sharp.
    const double dpr = devicePixelRatioF();
    p.save();
    p.scale(1 / dpr, 1 / dpr);
    const QRectF area(plot.left() * dpr, plot.top() * dpr, plot.width() * dpr, plot.height() * dpr);
    const auto x = [&](std::size_t column) {
        return std::floor(area.left() + (n <= 1
                                             ? area.width() / 2.0
                                             : (area.width() - 1) * static_cast<double>(column) / (n - 1)));
    };
    const auto y = [&](double money) {
        return area.top() + (high - money) / (high - low) * (area.height() - 1);
    };
    // A pen of even width is centred on a pixel's edge, one of odd width on its middle.
    const auto centre = [](double pixel, int width) { return pixel + (width % 2 ? 0.5 : 0.0); };
    const int hair = std::max(1, static_cast<int>(std::lround(dpr)));
    const int strong = 2 * hair;

    p.setPen(QPen(quiet, hair));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(area).adjusted(-0.5 * hair, -0.5 * hair, 0.5 * hair, 0.5 * hair));
    if (low < 0 && high > 0)
        p.drawLine(QPointF(area.left(), centre(std::floor(y(0)), hair)),
                   QPointF(area.right(), centre(std::floor(y(0)), hair)));
    for (const ChartMark& mark : chart_.marks) {
        const double mx = centre(x(mark.column), hair);
        p.setPen(QPen(quiet, hair, Qt::DotLine));
        p.drawLine(QPointF(mx, area.top()), QPointF(mx, area.bottom()));
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t c = 0; c < chart_.columns.size(); ++c) {
        const ChartColumn& col = chart_.columns[c];
        const bool kept = col.kept == 1;
        const int width = kept ? strong : hair;
        QPen pen(OpponentColour(col.opponent), width, kept ? Qt::SolidLine : Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        const double cx = centre(x(c), width);
        if (c > 0) {
            const ChartColumn& prev = chart_.columns[c - 1];
            const double px = centre(x(c - 1), width);
            if (col.jump && prev.close != col.open) {
                // Money replaced between games (the title, LOAD, NEW): a dotted grey step.
                p.setPen(QPen(quiet, hair, Qt::DotLine));
                p.drawLine(QPointF(px, y(prev.close)), QPointF(cx, y(col.open)));
            } else {
                p.setPen(pen);
                p.drawLine(QPointF(px, y(prev.close)), QPointF(cx, y(col.open)));
            }
        }
        p.setPen(pen);
        if (col.low != col.high)
            p.drawLine(QPointF(cx, y(col.high)), QPointF(cx, y(col.low)));
        else if (chart_.columns.size() == 1)
            p.drawPoint(QPointF(cx, y(col.close)));
    }
    p.restore();
}

} // namespace varnok::history
