#include "history_window/MoneyChartView.h"

#include "art/PortraitLooks.h"
#include "core/GameState.h"
#include "history_window/HistoryTexts.h"
#include "opponents/Roster.h"
#include "ui/JapaneseFont.h"
#include "ui/Palette.h"

#include <QAccessible>
#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace varnok::history {
namespace {

double Channel(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

constexpr int kMarginLeft = 70, kMarginRight = 10, kMarginTop = 18, kMarginBottom = 30;
constexpr int kLabelGap = 6; // between the amounts and the plot

QFont LabelFont() {
    return ScreenFont(8, false);
}

// As the games table beside the chart writes its dates, in either language: the system's own short
// form followed the system's locale, not the window's language.
QString Date(std::int64_t at) {
    return QDateTime::fromSecsSinceEpoch(at).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

LineKind KindOf(int kept) {
    return kept == 1 ? LineKind::Kept : kept == 2 ? LineKind::LetGo : LineKind::Undecided;
}

QPen LinePen(LineKind kind, const QColor& colour, int hair) {
    QPen pen;
    switch (kind) {
    case LineKind::Kept:
        pen = QPen(colour, 2 * hair, Qt::SolidLine);
        break;
    case LineKind::LetGo:
        pen = QPen(colour, hair, Qt::DashLine);
        break;
    case LineKind::Undecided:
        pen = QPen(colour, hair, Qt::SolidLine);
        break;
    case LineKind::Jump:
        pen = QPen(QColor(kSilver), hair, Qt::DotLine);
        break;
    case LineKind::GivenAway:
        pen = QPen(GivenAwayColour(), 2 * hair, Qt::SolidLine);
        break;
    }
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

std::vector<std::int64_t> RoundTicks(std::int64_t low, std::int64_t high, int most) {
    std::vector<std::int64_t> ticks;
    if (high < low || most < 1)
        return ticks;
    std::int64_t step = 1;
    for (std::int64_t power = 1;; power *= 10) {
        const std::int64_t candidates[] = {power, 2 * power, 5 * power};
        const auto fits = std::find_if(std::begin(candidates), std::end(candidates),
                                       [&](std::int64_t c) { return (high - low) / c + 1 <= most; });
        if (fits != std::end(candidates)) {
            step = *fits;
            break;
        }
    }
    // The first multiple of the step at or above `low`.
    std::int64_t tick = low >= 0 ? (low + step - 1) / step * step : -((-low) / step * step);
    for (; tick <= high; tick += step)
        ticks.push_back(tick);
    return ticks;
}

ChartKey::ChartKey(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pic_ChartKey"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    Retranslate();
}

std::vector<std::vector<ChartKey::Entry>> ChartKey::Rows() const {
    std::vector<Entry> opponents;
    for (std::size_t k = 0; k < kRoster.size(); ++k)
        opponents.push_back({texts::OpponentName(k), LineKind::Kept, static_cast<int>(k)});
    return {{{texts::KeyKept(), LineKind::Kept}, {texts::KeyUndecided(), LineKind::Undecided}},
            {{texts::KeyLetGo(), LineKind::LetGo}, {texts::KeyJump(), LineKind::Jump}},
            opponents,
            {{texts::KeyGivenAway(), LineKind::GivenAway}}};
}

namespace {
constexpr int kSample = 28, kKeyGap = 6, kKeyPad = 4;

// The entries line up in columns, each as wide as its widest entry; a row of one entry spans them
// (and widens none).
template <class Rows> std::vector<int> KeyColumns(const Rows& rows, const QFontMetrics& metrics) {
    std::vector<int> columns;
    for (const auto& row : rows)
        for (std::size_t k = 0; row.size() > 1 && k < row.size(); ++k) {
            columns.resize(std::max(columns.size(), k + 1));
            columns[k] = std::max(columns[k], kSample + kKeyGap + metrics.horizontalAdvance(row[k].text));
        }
    return columns;
}
} // namespace

QSize ChartKey::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const auto rows = Rows();
    int widest = 0;
    // Entries line up in columns: each column as wide as its widest entry.
    const std::vector<int> columns = KeyColumns(rows, metrics);
    for (const int c : columns)
        widest += c + 3 * kKeyGap;
    for (const auto& row : rows) // a row of one entry spans the columns
        if (row.size() == 1)
            widest = std::max(widest, kSample + kKeyGap + metrics.horizontalAdvance(row.front().text));
    const int lines = static_cast<int>(rows.size());
    return {widest + 2 * kKeyPad, lines * (metrics.height() + 2) + 2 * kKeyPad};
}

void ChartKey::Retranslate() {
    QStringList words;
    for (const auto& row : Rows())
        for (const Entry& entry : row)
            words << entry.text;
    setAccessibleName(texts::KeyName());
    setAccessibleDescription(words.join(texts::CardSeparator()));
    updateGeometry();
    update();
}

void ChartKey::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ChartBackground());
    const QFontMetrics metrics(font());
    const auto rows = Rows();
    const std::vector<int> columns = KeyColumns(rows, metrics);
    const double dpr = devicePixelRatioF();
    const int hair = std::max(1, static_cast<int>(std::lround(dpr)));
    const int lineHeight = metrics.height() + 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int x = kKeyPad;
        const int top = kKeyPad + static_cast<int>(r) * lineHeight;
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            const Entry& entry = rows[r][k];
            const int middle = top + lineHeight / 2;
            if (entry.opponent >= 0) {
                p.fillRect(QRect(x, middle - 4, kSample, 8), OpponentColour(entry.opponent));
            } else {
                // The sample in device pixels, as the chart strokes its lines.
                p.save();
                p.scale(1 / dpr, 1 / dpr);
                const QPen pen = LinePen(entry.kind, Qt::white, hair);
                p.setPen(pen);
                const double y = std::floor(middle * dpr) + (pen.width() % 2 ? 0.5 : 0.0);
                p.drawLine(QPointF(x * dpr, y), QPointF((x + kSample) * dpr, y));
                p.restore();
            }
            p.setPen(QColor(kSilver));
            p.drawText(
                QRect(x + kSample + kKeyGap, top, rows[r].size() == 1 ? width() : columns[k], lineHeight),
                Qt::AlignLeft | Qt::AlignVCenter, entry.text);
            x += columns[k] + 3 * kKeyGap;
        }
    }
}

int AmountRoom(std::int64_t high, std::int64_t low) {
    // Asked after every game, mostly for the same amounts.
    struct Measured {
        std::int64_t high = 0, low = 0;
        QString language;
        int room = -1;
    };
    thread_local Measured measured;
    const QString language = texts::Yen();
    if (measured.room >= 0 && measured.high == high && measured.low == low && measured.language == language)
        return measured.room;
    const QFontMetrics metrics(LabelFont());
    const int widest = std::max(metrics.horizontalAdvance(texts::Yen().arg(high)),
                                metrics.horizontalAdvance(texts::Yen().arg(low)));
    measured = {high, low, language, std::max(kMarginLeft - kLabelGap, widest + 2)};
    return measured.room;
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

QColor GivenAwayColour() {
    return {255, 170, 60}; // orange: none of the opponents' pastels, and bright on black
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

MoneyChartView::MoneyChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pic_Chart"));
    setMinimumSize(360, 200);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel its own: nothing beneath is painted first
    setFocusPolicy(Qt::StrongFocus);       // reachable with Tab; its figures are read as its description
    setMouseTracking(true);                // the money under the pointer, as a tooltip
    setAccessibleName(texts::ChartName());
}

void MoneyChartView::SetChart(Chart chart) {
    Chart old = std::exchange(chart_, std::move(chart));
    const bool wasCounting = std::exchange(counting_, false);
    const int oldCursor = cursor_;
    const int oldRoom = amountRoom_;
    // The strip keeps its room while its line is still being read (the money comes first on opening).
    const bool hadReview = std::exchange(hasReview_, chart_.reviewed > 0 && !chart_.columns.empty());
    // The keyboard's cursor stays on its game, wherever the new columns put it.
    if (cursor_ >= 0)
        cursor_ = ColumnOf(cursorGame_);
    // Amounts wider than the margin narrow the plot: its columns are read again for the new width.
    amountRoom_ = chart_.columns.empty() ? AmountRoom(0, 0) : AmountRoom(chart_.high, chart_.low);
    if (Sized() && Columns() != columns_) {
        columns_ = Columns();
        emit columnsChanged(columns_);
    }
    std::vector<Label> oldLabels = std::exchange(labels_, Labels());
    labelsFor_ = size();
    // Only what changed is painted again: after a game at a million games, a few columns and the
    // count of games, not the whole chart.
    const bool sameFrame = !wasCounting && oldRoom == amountRoom_ && oldCursor == cursor_ &&
                           hadReview == hasReview_ && SameFrame(old, chart_);
    if (!sameFrame) {
        update();
        return;
    }
    QRegion changed;
    for (const Label& label : oldLabels)
        if (std::find(labels_.begin(), labels_.end(), label) == labels_.end())
            changed += label.box;
    for (const Label& label : labels_)
        if (std::find(oldLabels.begin(), oldLabels.end(), label) == oldLabels.end())
            changed += label.box;
    for (std::size_t c = 0; c < chart_.columns.size(); ++c)
        if (!(chart_.columns[c] == old.columns[c]))
            changed += ColumnStrip(c);
    update(changed);
}

bool MoneyChartView::SameFrame(const Chart& a, const Chart& b) {
    // What places every column and grid line: the columns' number, the amounts' span and the marks.
    const auto sameMark = [](const ChartMark& x, const ChartMark& y) {
        return x.kind == y.kind && x.column == y.column;
    };
    return a.columns.size() == b.columns.size() && a.low == b.low && a.high == b.high &&
           ReviewScale(a) == ReviewScale(b) && a.reviewOwed == b.reviewOwed &&
           std::equal(a.marks.begin(), a.marks.end(), b.marks.begin(), b.marks.end(), sameMark);
}

int MoneyChartView::ColumnOf(std::int64_t game) const {
    const auto found = std::lower_bound(chart_.columns.begin(), chart_.columns.end(), game,
                                        [](const ChartColumn& c, std::int64_t g) { return c.lastGame < g; });
    if (found == chart_.columns.end())
        return chart_.columns.empty() ? -1 : static_cast<int>(chart_.columns.size()) - 1;
    return static_cast<int>(found - chart_.columns.begin());
}

double MoneyChartView::ColumnX(std::size_t column) const {
    const QRect plot = PlotArea();
    const auto n = static_cast<double>(chart_.columns.size());
    return plot.left() + (n <= 1 ? plot.width() / 2.0 : plot.width() * static_cast<double>(column) / (n - 1));
}

int MoneyChartView::ColumnAt(double x) const {
    const QRect plot = PlotArea();
    const auto n = static_cast<int>(chart_.columns.size());
    if (n == 0 || x < plot.left() - 2 || x > plot.right() + 2)
        return -1;
    if (n == 1)
        return 0;
    const double at = (x - plot.left()) / plot.width() * (n - 1);
    return std::clamp(static_cast<int>(std::lround(at)), 0, n - 1);
}

QString MoneyChartView::ColumnText(std::size_t column) const {
    if (column >= chart_.columns.size())
        return {};
    const ChartColumn& c = chart_.columns[column];
    const QString opponent = texts::OpponentName(static_cast<std::size_t>(std::max(c.opponent, 0)));
    QString text = c.firstGame == c.lastGame
                       ? texts::PointOne().arg(c.firstGame).arg(opponent).arg(c.open).arg(c.close)
                       : texts::PointMany()
                             .arg(c.firstGame)
                             .arg(c.lastGame)
                             .arg(opponent)
                             .arg(c.open)
                             .arg(c.close)
                             .arg(c.low)
                             .arg(c.high);
    if (!HasReview() || chart_.reviewOwed)
        return text;
    const QString review = c.reviewed > 0 ? texts::PointReview()
                                                .arg(c.reviewFrom)
                                                .arg(c.lastGame)
                                                .arg(c.reviewed)
                                                .arg(c.GivenAwayPerGame(), 0, 'f', 1)
                                          : texts::PointNoReview().arg(c.reviewFrom).arg(c.lastGame);
    return text + QLatin1Char('\n') + review;
}

void MoneyChartView::SetCursor(int column) {
    if (chart_.columns.empty())
        return;
    cursor_ = std::clamp(column, 0, static_cast<int>(chart_.columns.size()) - 1);
    cursorGame_ = chart_.columns[static_cast<std::size_t>(cursor_)].firstGame;
    const QString text = ColumnText(static_cast<std::size_t>(cursor_));
    setAccessibleDescription(text);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    const QRect plot = PlotArea();
    QToolTip::showText(
        mapToGlobal(QPoint(static_cast<int>(ColumnX(static_cast<std::size_t>(cursor_))), plot.center().y())),
        text, this);
    update();
}

void MoneyChartView::mouseMoveEvent(QMouseEvent* event) {
    const int column = ColumnAt(event->position().x());
    if (column < 0)
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), ColumnText(static_cast<std::size_t>(column)),
                           this);
    QWidget::mouseMoveEvent(event);
}

void MoneyChartView::keyPressEvent(QKeyEvent* event) {
    const int last = static_cast<int>(chart_.columns.size()) - 1;
    const int page = std::max(1, static_cast<int>(chart_.columns.size()) / 10);
    const int from = cursor_ < 0 ? 0 : cursor_;
    switch (event->key()) {
    case Qt::Key_Left:
        SetCursor(cursor_ < 0 ? last : from - 1);
        break;
    case Qt::Key_Right:
        SetCursor(cursor_ < 0 ? 0 : from + 1);
        break;
    case Qt::Key_PageUp:
        SetCursor(from - page);
        break;
    case Qt::Key_PageDown:
        SetCursor(from + page);
        break;
    case Qt::Key_Home:
        SetCursor(0);
        break;
    case Qt::Key_End:
        SetCursor(last);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MoneyChartView::SetCounting(bool counting) {
    counting_ = counting;
    update();
}

int MoneyChartView::Columns() const {
    return std::max(1, static_cast<int>(PlotArea().width() * devicePixelRatioF()));
}

namespace {

// The strip of the review: a quarter of the height, never less than room for its caption and a
// line; a caption's height between it and the money.
QRect Whole(const QRect& rect, int amountRoom) {
    return rect.adjusted(amountRoom + kLabelGap, kMarginTop, -kMarginRight, -kMarginBottom);
}
int StripHeight(const QRect& whole) {
    return std::max(36, whole.height() / 4);
}
int StripGap() {
    return QFontMetrics(LabelFont()).height() + 6;
}

} // namespace

bool MoneyChartView::HasReview() const {
    return hasReview_;
}

QRect MoneyChartView::PlotArea() const {
    // The amounts' room follows the language's way of writing yen.
    const QRect whole = Whole(rect(), amountRoom_);
    return HasReview() ? whole.adjusted(0, 0, 0, -(StripHeight(whole) + StripGap())) : whole;
}

QRect MoneyChartView::ReviewArea() const {
    if (!HasReview())
        return {};
    const QRect whole = Whole(rect(), amountRoom_);
    return whole.adjusted(0, whole.height() - StripHeight(whole), 0, 0);
}

void MoneyChartView::changeEvent(QEvent* event) {
    // The writing is kept for the size it was made for: another language or font writes it anew.
    const QEvent::Type type = event->type();
    if (type == QEvent::LanguageChange || type == QEvent::LocaleChange || type == QEvent::FontChange) {
        labelsFor_ = QSize();
        update();
    }
    QWidget::changeEvent(event);
}

void MoneyChartView::resizeEvent(QResizeEvent*) {
    if (Columns() != columns_) {
        columns_ = Columns();
        emit columnsChanged(columns_);
    }
}

MoneyChartView::Pixels MoneyChartView::DevicePixels() const {
    const QRect plot = PlotArea();
    Pixels d;
    d.dpr = devicePixelRatioF();
    d.area = QRectF(plot.left() * d.dpr, plot.top() * d.dpr, plot.width() * d.dpr, plot.height() * d.dpr);
    d.n = static_cast<double>(chart_.columns.size());
    d.low = chart_.low;
    d.high = chart_.high == chart_.low ? chart_.low + 1.0 : chart_.high;
    d.hair = std::max(1, static_cast<int>(std::lround(d.dpr)));
    return d;
}

double MoneyChartView::Pixels::X(std::size_t column) const {
    return std::floor(area.left() + (n <= 1 ? area.width() / 2.0
                                            : (area.width() - 1) * static_cast<double>(column) / (n - 1)));
}

double MoneyChartView::Pixels::Y(double money) const {
    return area.top() + (high - money) / (high - low) * (area.height() - 1);
}

QRect MoneyChartView::ColumnStrip(std::size_t column) const {
    // A column's lines reach from the one before it to the one after it, a pen's width and the
    // smoothing's pixel beyond.
    const Pixels d = DevicePixels();
    const std::size_t last = chart_.columns.size() - 1;
    const double left = d.X(column > 0 ? column - 1 : 0) - 2 * d.hair - 1;
    const double right = d.X(std::min(column + 1, last)) + 2 * d.hair + 1;
    const QRect plot = PlotArea();
    const int margin = 2 * d.hair;
    const int bottom = HasReview() ? ReviewArea().bottom() : plot.bottom(); // its review too
    return QRect(QPoint(static_cast<int>(std::floor(left / d.dpr)), plot.top() - margin),
                 QPoint(static_cast<int>(std::ceil(right / d.dpr)), bottom + margin));
}

std::vector<std::int64_t> MoneyChartView::Amounts() const {
    const int lineHeight = QFontMetrics(LabelFont(), this).height();
    return RoundTicks(chart_.low, chart_.high, std::max(2, PlotArea().height() / (2 * lineHeight)));
}

std::vector<MoneyChartView::Label> MoneyChartView::Labels() const {
    std::vector<Label> labels;
    if (chart_.columns.empty())
        return labels;
    const QFontMetrics metrics(LabelFont(), this);
    const QRect plot = PlotArea();
    const double low = chart_.low, high = chart_.high == chart_.low ? chart_.low + 1.0 : chart_.high;
    const auto n = static_cast<double>(chart_.columns.size());
    const int lineHeight = metrics.height();
    // Round amounts up the side.
    for (const std::int64_t amount : Amounts()) {
        const int ty = static_cast<int>(
            std::lround(plot.top() + (high - static_cast<double>(amount)) / (high - low) * plot.height()));
        labels.push_back({QRect(0, ty - lineHeight / 2, plot.left() - kLabelGap, lineHeight),
                          Qt::AlignRight | Qt::AlignVCenter, texts::Yen().arg(amount)});
    }
    // Game numbers along the bottom, below the strip of the review when there is one. Each is written
    // whole: one that would stick out past an end of the plot is moved inward, and a number it would
    // then touch gives way to it (the ends say the most).
    const int axis = HasReview() ? ReviewArea().bottom() : plot.bottom();
    const int numberRoom = metrics.horizontalAdvance(QString::number(chart_.games)) + 16;
    const int bandLeft = plot.left() - kLabelGap;
    const int bandRight = std::max(bandLeft + numberRoom, plot.right() + 1 + kLabelGap);
    const auto ticks = RoundTicks(1, chart_.games, std::max(2, plot.width() / numberRoom));
    std::vector<Label> numbers;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const std::int64_t game = ticks[i];
        const auto column =
            static_cast<std::size_t>((game - 1) * static_cast<std::int64_t>(n) / chart_.games);
        const int tx = static_cast<int>(std::lround(ColumnX(column)));
        const QString text = QString::number(game);
        const int width = metrics.horizontalAdvance(text) + 8; // the text and a little air
        const int left = std::clamp(tx - width / 2, bandLeft, bandRight - width);
        Label number{QRect(left, axis + 3, width, lineHeight), Qt::AlignCenter, text};
        const auto touches = [&] {
            return !numbers.empty() && numbers.back().box.right() >= number.box.left();
        };
        if (touches() && i + 1 < ticks.size())
            continue; // an inner number gives way
        while (touches())
            numbers.pop_back(); // the last is kept
        numbers.push_back(number);
    }
    labels.insert(labels.end(), numbers.begin(), numbers.end());
    // Under them the first and the last dates at the ends and the count of games in the middle, each
    // in a box as wide as it is, so that a new count does not paint the dates again.
    const QRect dates(plot.left(), axis + 3 + lineHeight, plot.width(), lineHeight);
    const auto along = [&](const QString& text, int flags) {
        const int width = std::min(dates.width(), metrics.horizontalAdvance(text) + 2);
        const int left = flags & Qt::AlignLeft    ? dates.left()
                         : flags & Qt::AlignRight ? dates.right() + 1 - width
                                                  : dates.left() + (dates.width() - width) / 2;
        labels.push_back({QRect(left, dates.top(), width, lineHeight), flags | Qt::AlignTop, text});
    };
    if (chart_.firstAt > 0) {
        along(Date(chart_.firstAt), Qt::AlignLeft);
        along(Date(chart_.lastAt), Qt::AlignRight);
    }
    along(texts::AxisGames().arg(chart_.games), Qt::AlignHCenter);
    // The moments, above the plot at their dashed lines.
    for (const ChartMark& mark : chart_.marks) {
        const QString text = mark.kind == 1   ? texts::MarkNew()
                             : mark.kind == 2 ? texts::MarkLoad()
                                              : texts::MarkClear();
        const int left = static_cast<int>(std::lround(ColumnX(mark.column))) + 2;
        labels.push_back(
            {QRect(left, plot.top() - 4 - metrics.ascent(), metrics.horizontalAdvance(text) + 2, lineHeight),
             Qt::AlignLeft | Qt::AlignTop, text});
    }
    return labels;
}

void MoneyChartView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(rect(), ChartBackground());
    p.setFont(LabelFont());
    const QColor quiet(kSilver);
    p.setPen(quiet);
    if (chart_.columns.empty()) {
        p.drawText(rect(), Qt::AlignCenter, counting_ ? texts::Counting() : texts::ChartEmpty());
        return;
    }
    // Only what the region asks for: the writing whose box it meets, the columns whose lines it meets
    // (the painter keeps everything else as it was).
    const QRegion& region = event->region();
    if (labelsFor_ != size()) {
        labels_ = Labels();
        labelsFor_ = size();
    }
    for (const Label& label : labels_)
        if (region.intersects(label.box))
            p.drawText(label.box, label.flags, label.text);

    // The lines, in device pixels: one column of the chart on one column of pixels at any scale,
    // each stroke on whole pixels so that it stays sharp.
    const Pixels d = DevicePixels();
    p.save();
    p.scale(1 / d.dpr, 1 / d.dpr);
    const QRectF& area = d.area;
    // A pen of even width is centred on a pixel's edge, one of odd width on its middle.
    const auto centre = [](double pixel, int width) { return pixel + (width % 2 ? 0.5 : 0.0); };
    const int hair = d.hair;

    p.setPen(QPen(QColor(60, 60, 60), hair));
    for (const std::int64_t amount : Amounts()) {
        const double gy = centre(std::floor(d.Y(static_cast<double>(amount))), hair);
        p.drawLine(QPointF(area.left(), gy), QPointF(area.right(), gy));
    }
    p.setPen(QPen(quiet, hair));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(area).adjusted(-0.5 * hair, -0.5 * hair, 0.5 * hair, 0.5 * hair));
    if (d.low < 0 && d.high > 0)
        p.drawLine(QPointF(area.left(), centre(std::floor(d.Y(0)), hair)),
                   QPointF(area.right(), centre(std::floor(d.Y(0)), hair)));
    for (const ChartMark& mark : chart_.marks) {
        const double mx = centre(d.X(mark.column), hair);
        p.setPen(QPen(quiet, hair, Qt::DashDotLine));
        p.drawLine(QPointF(mx, area.top()), QPointF(mx, area.bottom()));
    }
    if (cursor_ >= 0 && static_cast<std::size_t>(cursor_) < chart_.columns.size()) {
        const double cx = centre(d.X(static_cast<std::size_t>(cursor_)), hair);
        p.setPen(QPen(Qt::white, hair));
        p.drawLine(QPointF(cx, area.top()),
                   QPointF(cx, HasReview() ? ReviewArea().bottom() * d.dpr : area.bottom()));
    }

    // The columns the region meets, and two on either side whose lines reach into it.
    const std::size_t count = chart_.columns.size();
    std::vector<char> wanted(count, 0);
    const auto columnAt = [&](double pixel) {
        const double at = d.n <= 1 ? 0 : (pixel - area.left()) * (d.n - 1) / std::max(1.0, area.width() - 1);
        return static_cast<std::int64_t>(std::floor(at));
    };
    const QRect lines = PlotArea().adjusted(-2 * hair, -2 * hair, 2 * hair, 2 * hair);
    for (const QRect& r : region) {
        if (!r.intersects(lines))
            continue; // writing round the plot
        const std::int64_t first = std::max<std::int64_t>(0, columnAt(r.left() * d.dpr) - 2);
        const std::int64_t last = std::min<std::int64_t>(static_cast<std::int64_t>(count) - 1,
                                                         columnAt((r.right() + 1) * d.dpr) + 2);
        for (std::int64_t c = first; c <= last; ++c)
            wanted[static_cast<std::size_t>(c)] = 1;
    }
    // Each column's extremes: upright on whole pixels, drawn without smoothing (which costs as much
    // as the rest of the chart at a million games and changes nothing there but the ends).
    for (std::size_t c = 0; c < count; ++c) {
        const ChartColumn& col = chart_.columns[c];
        if (!wanted[c] || col.low == col.high)
            continue;
        const QPen pen = LinePen(KindOf(col.kept), OpponentColour(col.opponent), hair);
        const double cx = centre(d.X(c), pen.width());
        p.setPen(pen);
        p.drawLine(QPointF(cx, d.Y(col.high)), QPointF(cx, d.Y(col.low)));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t c = 0; c < count; ++c) {
        if (!wanted[c])
            continue;
        const ChartColumn& col = chart_.columns[c];
        const QPen pen = LinePen(KindOf(col.kept), OpponentColour(col.opponent), hair);
        const int width = pen.width();
        const double cx = centre(d.X(c), width);
        if (c > 0) {
            const ChartColumn& prev = chart_.columns[c - 1];
            const double px = centre(d.X(c - 1), width);
            if (col.jump && prev.close != col.open) {
                // Money replaced between games (the title, LOAD, NEW): a dotted grey step.
                p.setPen(LinePen(LineKind::Jump, quiet, hair));
                p.drawLine(QPointF(px, d.Y(prev.close)), QPointF(cx, d.Y(col.open)));
            } else {
                p.setPen(pen);
                p.drawLine(QPointF(px, d.Y(prev.close)), QPointF(cx, d.Y(col.open)));
            }
        }
        if (col.low == col.high && count == 1) {
            p.setPen(pen);
            p.drawPoint(QPointF(cx, d.Y(col.close)));
        }
    }
    p.restore();
    const QRect review = ReviewArea(); // with its caption above it and its scale beside it
    if (HasReview() && region.intersects(QRect(0, review.top() - StripGap(), width(),
                                               review.height() + StripGap() + 2 * hair)))
        PaintReview(p, d.dpr, hair);
}

double MoneyChartView::ReviewScale(const Chart& chart) {
    double most = 0;
    for (const ChartColumn& c : chart.columns)
        if (c.reviewed > 0)
            most = std::max(most, c.GivenAwayPerGame());
    // From nothing given away to the round amount (1, 2 or 5 times a power of ten) at or above the
    // most.
    double high = 1;
    for (double power = 1; high < most; power *= 10)
        for (const double round : {power, 2 * power, 5 * power})
            if (high < most)
                high = round;
    return high;
}

void MoneyChartView::PaintReview(QPainter& p, double dpr, int hair) const {
    const QRect strip = ReviewArea();
    const auto n = static_cast<double>(chart_.columns.size());
    const double high = ReviewScale(chart_);

    // The writing: its caption above it in its colour, the scale's ends beside it in grey.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(LabelFont());
    const int lineHeight = p.fontMetrics().height();
    p.setPen(GivenAwayColour());
    p.drawText(QRect(strip.left(), strip.top() - lineHeight - 3, strip.width(), lineHeight),
               Qt::AlignLeft | Qt::AlignBottom, texts::KeyGivenAway());
    p.setPen(QColor(kSilver));
    for (const double amount : {0.0, high}) {
        if (chart_.reviewOwed)
            break; // no scale yet for the line still to come
        const int ty = amount == 0 ? strip.bottom() : strip.top();
        p.drawText(QRect(0, ty - lineHeight / 2, strip.left() - kLabelGap, lineHeight),
                   Qt::AlignRight | Qt::AlignVCenter, texts::Yen().arg(static_cast<std::int64_t>(amount)));
    }

    // The lines in device pixels, on whole pixels as the money's are.
    p.save();
    p.scale(1 / dpr, 1 / dpr);
    const QRectF area(strip.left() * dpr, strip.top() * dpr, strip.width() * dpr, strip.height() * dpr);
    p.setPen(QPen(QColor(kSilver), hair));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(area).adjusted(-0.5 * hair, -0.5 * hair, 0.5 * hair, 0.5 * hair));
    const auto x = [&](std::size_t column) {
        return std::floor(area.left() + (n <= 1
                                             ? area.width() / 2.0
                                             : (area.width() - 1) * static_cast<double>(column) / (n - 1)));
    };
    const auto y = [&](double yen) { return area.top() + (high - yen) / high * (area.height() - 1); };
    // Joined from column to column; a column with no game reviewed in its window leaves a gap. As
    // thick as the key's sample (two hairs), drawn as hair-thin lines on whole pixels side by side:
    // as sharp, and far cheaper than a smoothed wide line, which every game's repaint would pay.
    const int thickness = LinePen(LineKind::GivenAway, GivenAwayColour(), hair).width();
    p.setPen(QPen(GivenAwayColour(), 0));
    p.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF run;
    const auto flush = [&] {
        for (int k = 0; k < thickness && !run.isEmpty(); ++k) {
            const int below = k - thickness / 2; // device pixels below the line's own
            const QPolygonF line = run.translated(0, below);
            if (line.size() == 1)
                p.drawPoint(line.front());
            else
                p.drawPolyline(line);
        }
        run.clear();
    };
    for (std::size_t c = 0; c < chart_.columns.size(); ++c) {
        const ChartColumn& col = chart_.columns[c];
        if (col.reviewed == 0) {
            flush();
            continue;
        }
        run << QPointF(x(c) + 0.5, std::floor(y(col.GivenAwayPerGame())) + 0.5);
    }
    flush();
    p.restore();
}

} // namespace varnok::history
