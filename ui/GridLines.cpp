#include "ui/GridLines.h"

#include <QPainter>

namespace varnok {

GridLines::GridLines(QWidget* parent, QColor colour, std::vector<QLine> lines)
    : QWidget(parent), colour_(colour), lines_(std::move(lines)) {
    setObjectName(QStringLiteral("GridLines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
}

void GridLines::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    for (const QLine& line : lines_)
        painter.drawLine(line);
}

} // namespace varnok
