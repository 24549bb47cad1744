#pragma once
// Thin lines drawn over a container, below its labels: the grid of the results screen.

#include <QColor>
#include <QLine>
#include <QWidget>

#include <vector>

namespace varnok {

class GridLines : public QWidget {
public:
    // Covers `parent` whole and takes no clicks; create it before the labels so that it lies beneath.
    GridLines(QWidget* parent, QColor colour, std::vector<QLine> lines);

    const std::vector<QLine>& Lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    std::vector<QLine> lines_;
};

} // namespace varnok
